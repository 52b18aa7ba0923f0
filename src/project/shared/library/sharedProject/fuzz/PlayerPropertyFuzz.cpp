// The first byte chooses: even reads the rest as a player property's baseline block into a
// live property; a block it refuses leaves the property answering as a fresh one, and one it
// reads packs in full and reads into a second property, which must answer every query alike;
// odd reads the rest as a player template file ("PLAY"). Bad files may raise the data file's
// fatal reports; a baseline block never may.
#include "shared/advancement/AdvancementTableList.h"
#include "shared/player/CharacterFlagList.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/PlayerProperty.h"
#include "shared/player/PlayerPropertyTemplate.h"

#include "shared/core/Exception.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"
#include "shared/object/Object.h"

#include "testSupport/FuzzDataKit.h"
#include "testSupport/InjectedClock.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace PlayerPropertyFuzzNamespace
{
	// Appends every written chunk to bytes, so a packed baseline can be fed straight back into a
	// MessageReader.
	class KeepingWriter : public MessageWriter
	{
	public:
		void write(void const * const data, size_t const count) override { bytes.append(static_cast<char const *>(data), count); }
		std::string bytes;
	};

	// Gathers every query answer of object into one string, so two objects compare equal exactly
	// when their strings match. Each query gets a fallback as its second argument. Numbers are
	// separated by spaces and the texts by "|", followed by character flag ids, title ids and kill
	// continuity.
	std::string answers(Object & object)
	{
		std::string text;
		// std::to_string formats floats with six decimals, so 0.1234567f and 0.1234571f both give
		// "0.123457" and compare equal. A bool is promoted and prints "0" or "1".
		auto const add = [&text](auto const value) { text += std::to_string(value) + " "; };
		add(GetLevelQuery::query(object, -1));
		add(GetLevelFractionQuery::ask(object, -1.0f));
		add(GetHealthRatioQuery::ask(object, -1.0f));
		add(GetManaRatioQuery::ask(object, -1.0f));
		add(GetCashQuery::ask(object, -1));
		add(GetKillsQuery::ask(object, -1));
		add(GetDmKillsQuery::ask(object, -1));
		add(GetInventorySlotsQuery::query(object, -1));
		add(GetActionPointLimitQuery::ask(object, -1));
		add(GetAchievementPointsQuery::ask(object, -1));
		add(GetIgnoreDamageQuery::ask(object, false));
		add(IsBusyQuery::ask(object, false));
		add(GetNameColorOverrideQuery::ask(object, 1));
		add(GetNextActionPointTimeQuery::query(object, Timestamp()).getSecondsSinceEpoch());
		add(GetAvatarPageCustomizationQuery::ask(object, 0, -1));
		text += GetNameQuery::query(object, "?") + "|" + GetGuildNameQuery::query(object, "?") + "|" + GetCharacterIdQuery::query(object, UniqueId()).getString(true) + "|";
		for (uint32 const id : GetCharacterFlagsQuery::query(object, CharacterFlagList::cms_empty).getIds())
			add(id);
		// Dereferenced without a check: callers only pass objects that were given a property from
		// the player template.
		PlayerProperty const & player = *PlayerProperty::find(object);
		for (int i = 0; i < player.getNumberOfTitles(); ++i)
			add(player.getTitleId(i));
		add(player.getKillContinuity());
		return text;
	}

	void check(bool const condition, char const * const what)
	{
		if (!condition)
		{
			fprintf(stderr, "%s\n", what);
			abort();
		}
	}

	// The bytes are unpacked into a property on a fresh object. A failed reader means the block
	// was refused, and the property must then answer as a property that was never unpacked.
	// Otherwise its full pack is unpacked into a third object, which must read the pack exactly
	// and answer the same.
	void unpackBlock(uint8_t const * const data, size_t const size)
	{
		// Built once and shared by every input; each object still gets its own property from it.
		static std::shared_ptr<PropertyTemplate const> const playerTemplate = PlayerPropertyTemplate::create();
		std::shared_ptr<Object> const first = std::make_shared<Object>();
		first->addProperty(playerTemplate->createProperty(*first));
		MessageReader reader("PlayerPropertyFuzz", data, size);
		PlayerProperty::find(*first)->unpackBaselines(reader);
		if (reader.hasFailed())
		{
			std::shared_ptr<Object> const fresh = std::make_shared<Object>();
			fresh->addProperty(playerTemplate->createProperty(*fresh));
			check(answers(*first) == answers(*fresh), "a refused block changed the property");
			return;
		}

		KeepingWriter writer;
		PlayerProperty::find(*first)->packBaselines(true, writer);
		std::shared_ptr<Object> const second = std::make_shared<Object>();
		second->addProperty(playerTemplate->createProperty(*second));
		MessageReader again("PlayerPropertyFuzz", writer.bytes.data(), writer.bytes.size());
		PlayerProperty::find(*second)->unpackBaselines(again);
		// The full pack must be consumed exactly, with neither a failure nor trailing bytes.
		check(!again.hasFailed() && again.getBytesRemaining() == 0, "the full form did not read back whole");
		check(answers(*first) == answers(*second), "the full form answered differently");
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace PlayerPropertyFuzzNamespace;
	FuzzDataKit::get();
	// Runs once; the clock is a static inside the lambda, so it outlives every input.
	static bool const installed = [] {
		AdvancementTableList::install();
		// Packing and unpacking read the clock: it must stand still between them.
		static InjectedClock s_clock;
		return true;
	}();
	static_cast<void>(installed);
	// An empty input has no selector byte.
	if (size == 0 || size > 1024 * 1024)
		return 0;

	// The selector byte is consumed, so both branches see size - 1 bytes starting at data + 1.
	if (data[0] % 2 == 0)
	{
		unpackBlock(data + 1, size - 1);
		return 0;
	}
	try
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("property/fuzz.ppt", data + 1, static_cast<int32>(size - 1));
		if (reader)
		{
			// The template is read on the stack and discarded; getLevelEntry(3) makes one look-up
			// over what was read.
			PlayerPropertyTemplate const playerTemplate(CrcString("property/fuzz.ppt"), *reader);
			static_cast<void>(playerTemplate.getLevelEntry(3));
		}
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	return 0;
}
