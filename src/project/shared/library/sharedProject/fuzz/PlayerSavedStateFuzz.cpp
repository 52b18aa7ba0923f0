// The first byte chooses: even reads the rest as a saved form ("MAPP") and hands it to a live
// player property with "DepersistEvent", whose form written back must restore the same
// fields; odd reads the rest as an intended-for-player baseline block, then asks the query.
// A bad form or version may raise a fatal report; a baseline block never may.
#include "shared/player/IntendedForPlayerProperty.h"
#include "shared/player/IntendedForPlayerPropertyTemplate.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/PlayerProperty.h"
#include "shared/player/PlayerPropertyTemplate.h"

#include "shared/core/Exception.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Mapping.h"
#include "shared/message/MessageReader.h"
#include "shared/object/Object.h"
#include "shared/property/DepersistEvent.h"

#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace PlayerSavedStateFuzzNamespace
{
	void check(bool const condition, char const * const what)
	{
		if (!condition)
		{
			fprintf(stderr, "%s\n", what);
			abort();
		}
	}

	std::string bytes(Mapping const & mapping)
	{
		DataFileBuilderWriter writer;
		mapping.write(writer);
		return writer.getTree().toIff();
	}

	std::shared_ptr<Object> makePlayer()
	{
		static std::shared_ptr<PropertyTemplate const> const playerTemplate = PlayerPropertyTemplate::create();
		std::shared_ptr<Object> const object = std::make_shared<Object>();
		object->addProperty(playerTemplate->createProperty(*object));
		return object;
	}

	void depersist(uint8_t const * const data, size_t const size)
	{
		Mapping saved;
		try
		{
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("saved/fuzz.iff", data, static_cast<int32>(size));
			if (!reader)
				return;
			saved.read(*reader);
			std::shared_ptr<Object> const first = makePlayer();
			DepersistEvent::fire(*first, saved);
			Mapping written;
			PlayerProperty::find(*first)->persist(written);
			std::shared_ptr<Object> const second = makePlayer();
			DepersistEvent::fire(*second, written);
			Mapping again;
			PlayerProperty::find(*second)->persist(again);
			// Bit for bit: a NaN kept from the saved form is unequal to itself.
			check(bytes(again) == bytes(written), "the written form did not restore the same fields");
		}
		catch (NonFatalException const &)
		{
		}
		catch (FatalReport const &)
		{
		}
	}

	void intendedFor(uint8_t const * const data, size_t const size)
	{
		static std::shared_ptr<PropertyTemplate const> const markTemplate = IntendedForPlayerPropertyTemplate::create();
		std::shared_ptr<Object> const marked = std::make_shared<Object>();
		marked->addProperty(markTemplate->createProperty(*marked));
		MessageReader reader("PlayerSavedStateFuzz", data, size);
		IntendedForPlayerProperty & property = static_cast<IntendedForPlayerProperty &>(*marked->getProperty(IntendedForPlayerProperty::getPropertyClassId()));
		property.unpackBaselines(reader);
		check(property.getCharacterIds().size() * UniqueId::cms_size <= size, "more ids than the bytes could hold");
		std::shared_ptr<Object> const player = makePlayer();
		check(!IntendedForPlayerQuery::ask(*marked, true, player), "a player without a character id was answered true");
		static_cast<void>(IntendedForPlayerQuery::ask(*marked, true, nullptr));
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace PlayerSavedStateFuzzNamespace;
	FuzzDataKit::get();
	if (size == 0 || size > 1024 * 1024)
		return 0;
	if (data[0] % 2 == 0)
		depersist(data + 1, size - 1);
	else
		intendedFor(data + 1, size - 1);
	return 0;
}
