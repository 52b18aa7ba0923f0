// Splits the input into frames and decodes each with the catalogue's message of its type id
// (or, for an unknown id, the entry the id picks), then checks that what was read packs to
// bytes that read back the same.
#include "shared/message/MessageCatalogue.h"

#include "testSupport/FuzzFrameFeeder.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace MessageCatalogueFuzzNamespace
{
	void decode(MessageCatalogue::Entry const & entry, unsigned char const * const payload, uint32_t const length)
	{
		// The rotation of an object (created, or a debug motion's) and a caster's heading go
		// through their axes, which may move them by a step; the action points' and the mission
		// timer's times are held within the calendar and packed against a clock that moves.
		bool const repacksExactly = strcmp(entry.className, "CreateObjectMessage") != 0 && strcmp(entry.className, "DebugMotionMessage") != 0
			&& strcmp(entry.className, "CastAbilityMessage") != 0 && strcmp(entry.className, "UpdateActionPointsMessage") != 0
			&& strcmp(entry.className, "MissionProgressMessage") != 0;
		FuzzFrameFeeder::checkMessage(entry.getType(), entry.read, payload, length, repacksExactly);
	}

	void handleFrame(uint32_t const type, unsigned char const * const payload, uint32_t const length)
	{
		MessageCatalogue::Entry const * const entries = MessageCatalogue::getEntries();
		size_t const count = MessageCatalogue::getNumberOfEntries();
		bool known = false;
		for (size_t i = 0; i < count; ++i)
			if (entries[i].getType() == type)
			{
				known = true;
				decode(entries[i], payload, length);
			}
		if (!known)
			decode(entries[type % count], payload, length);
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * data, size_t size)
{
	static bool const installed = (FuzzFrameFeeder::installQuietErrorHandler(), true);
	static_cast<void>(installed);
	FuzzFrameFeeder::feed(data, size, &MessageCatalogueFuzzNamespace::handleFrame);
	return 0;
}
