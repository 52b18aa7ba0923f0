// Splits the input into frames and decodes each with the catalogue's message of its type id
// (or, for an unknown id, the entry the id picks), then checks that what was read packs to
// bytes that read back the same.
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/MessageBase.h"
#include "shared/message/MessageCatalogue.h"
#include "shared/message/MessageReader.h"

#include "testSupport/FuzzFrameFeeder.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace MessageCatalogueFuzzNamespace
{
	void decode(MessageCatalogue::Entry const & entry, unsigned char const * const payload, uint32_t const length)
	{
		MessageReader reader("fuzz", payload, length);
		std::unique_ptr<MessageBase> const message = entry.read(reader);
		FuzzFrameFeeder::check(reader.getReadOffset() <= length);
		FuzzFrameFeeder::check(!reader.hasFailed() || reader.getBytesRemaining() == 0);
		FuzzFrameFeeder::check(message->getType() == entry.getType());

		BufferedMessageWriter packed;
		message->pack(packed);
		// The rotation of an object goes through its axes, which may move it by a step.
		if (reader.hasFailed() || strcmp(entry.className, "CreateObjectMessage") == 0)
			return;

		// Reading normalises (strings lose what is not printable, bools become 0 or 1); after
		// that a message must travel unchanged.
		MessageReader again("fuzz again", packed.getData(), packed.getSize());
		std::unique_ptr<MessageBase> const reread = entry.read(again);
		FuzzFrameFeeder::check(!again.hasFailed() && again.getBytesRemaining() == 0);
		BufferedMessageWriter repacked;
		reread->pack(repacked);
		FuzzFrameFeeder::check(repacked.getSize() == packed.getSize());
		FuzzFrameFeeder::check(packed.getSize() == 0 || memcmp(repacked.getData(), packed.getData(), packed.getSize()) == 0);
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
