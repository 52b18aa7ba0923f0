// Reads any bytes as a client-effect event template and the client effect it may name: the
// input is two files of a FuzzFileSet, "property/clienteffectevent/fuzz.cep" and
// "clienteffect/fuzz.cef" (each left out when empty), with the recording kinds bound. The
// template is fetched through the property template list and validated; an object holding
// its property, under a networked parent, enters the world (playing "_onCreate"), hears every
// listed event with disables and enables chosen by the input, and leaves (playing
// "_onDestroy"); the effects made are taken out of the world again.
#include "InputBytes.h"

#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/clientEffect/property/ClientDataProperty.h"
#include "shared/clientEffect/property/ClientEffectEventProperty.h"
#include "shared/clientEffect/property/ClientEffectEventPropertyTemplate.h"

#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/object/Object.h"
#include "shared/property/PropertyTemplateList.h"
#include "shared/random/Random.h"

#include "clientTestSupport/NullClientData.h"
#include "clientTestSupport/RecordingClientEffectKinds.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/FuzzFileSet.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ClientEffectEventFuzzNamespace
{
	char const * const cms_templateName = "property/clienteffectevent/fuzz.cep";
	char const * const cms_effectName = "clienteffect/fuzz.cef";

	std::string getFileName(int const index)
	{
		return index == 0 ? cms_templateName : cms_effectName;
	}

	TestDataKit & install()
	{
		TestDataKit & kit = FuzzDataKit::get();
		RecordingClientEffectKinds::installClientEffects();
		ClientEffectEventPropertyTemplate::install();
		return kit;
	}

	void play(ClientEffectEventPropertyTemplate const & events, InputBytes & input)
	{
		std::shared_ptr<NullClientData> const data = std::make_shared<NullClientData>();
		std::shared_ptr<Object> const parent = std::make_shared<Object>();
		parent->setNetworkId(1);
		ClientDataProperty::addIfMissing(*parent);
		ClientDataProperty::getSetClientDataInterfaceEvent().fire(*parent, std::shared_ptr<ClientDataProperty::ClientDataInterface>(data));
		std::shared_ptr<Object> const holder = std::make_shared<Object>();
		holder->addProperty(events.createProperty(*holder));
		parent->addChildObject(holder, CrcString());
		auto leave = [&data, &parent] {
			for (std::shared_ptr<Object> const & effect : data->added)
				if (effect->isInWorld())
					effect->removeFromWorld();
			if (parent->isInWorld())
				parent->removeFromWorld();
			for (std::shared_ptr<Object> const & effect : data->added)
				if (effect->isInWorld())
					effect->removeFromWorld();
		};
		try
		{
			parent->addToWorld();
			for (auto const & [eventId, entry] : events.getEvents())
			{
				switch (input.next() % 4)
				{
				case 0:
					DisableClientEffectEventEvent::fire(*holder, eventId);
					break;
				case 1:
					EnableClientEffectEventEvent::fire(*holder, eventId);
					break;
				default:
					break;
				}
				GetClientEffectEventLengthQuery::query(*holder, eventId);
				PlayClientEffectEventEvent::fire(input.next() % 2 ? *parent : *holder, holder, eventId);
			}
			parent->removeFromWorld();
		}
		catch (...)
		{
			leave();
			throw;
		}
		leave();
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace ClientEffectEventFuzzNamespace;
	static TestDataKit & kit = install();
	if (size > 64 * 1024)
		return 0;

	FuzzFileSet::writeInto(kit, data, size, 2, getFileName);
	ClientEffectObject::clearPlayedOncePerSession();
	ClientEffectObject::clearPlayedOncePerZoneEntry();
	Random::setSeed(static_cast<int32>(size));
	InputBytes input(data, size);
	try
	{
		std::shared_ptr<ClientEffectEventPropertyTemplate const> const events = std::dynamic_pointer_cast<ClientEffectEventPropertyTemplate const>(PropertyTemplateList::fetch(CrcString(cms_templateName)));
		if (events)
		{
			events->validate();
			play(*events, input);
		}
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	RecordingClientEffectKinds::log().clear();
	return 0;
}
