// Reads any bytes as a client effect with the client engine's kinds, the recording kinds and
// the client game's hide-equipment-slot kinds bound: the input is the one file of a
// FuzzFileSet, written as "clienteffect/fuzz.cef" (left out when empty). The template is
// fetched, validated and saved; an effect made from it plays attached to a wearer with a
// helmet on (whose slots its hide tracks may hide), running 50 updates with elapsed times from
// the input while the wearer alters, takes the helmet off and on, or leaves before the effect.
// Whatever the file holds, nothing is left hidden once the effect and the wearer are gone.
#include "../test/inventory/WornEquipmentTestKit.h"

#include "shared/clientEffect/HideEquipmentSlotSubEffect.h"
#include "shared/clientEffect/HideEquipmentSlotSubEffectTemplate.h"

#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/clientEffect/ClientEffectObjectTemplate.h"
#include "shared/clientEffect/KillClientEffectEvent.h"
#include "shared/core/CallChain.h"
#include "shared/core/Exception.h"
#include "shared/math/Transform.h"

#include "clientTestSupport/NullClientData.h"
#include "clientTestSupport/RecordingClientEffectKinds.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/FuzzFileSet.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace HideEquipmentSlotEffectFuzzNamespace
{
	char const * const cms_fuzzEffectName = "clienteffect/fuzz.cef";
	int const cms_fuzzUpdates = 50;

	std::string getFuzzFileName(int)
	{
		return cms_fuzzEffectName;
	}

	TestDataKit & installFuzzWorld()
	{
		TestDataKit & kit = FuzzDataKit::get();
		RecordingClientEffectKinds::installClientEffects();
		WornEquipmentTestKit::writeWorld(kit);
		WornEquipmentTestKit::installWorld();
		HideEquipmentSlotSubEffectTemplate::install();
		HideEquipmentSlotSubEffectModifier::install();
		HideEquipmentSlotSubEffect::install();
		return kit;
	}

	// The input's bytes one by one, round and round.
	class FuzzBytes
	{
	public:
		FuzzBytes(uint8_t const * const data, size_t const size) : m_data(data), m_size(size), m_next(0) {}

		uint8_t next()
		{
			return m_size == 0 ? 0 : m_data[m_next++ % m_size];
		}

	private:
		uint8_t const * const m_data;
		size_t const m_size;
		size_t m_next;
	};

	float elapsedFrom(uint8_t const byte)
	{
		return byte == 255 ? std::nanf("") : byte == 254 ? -1.0f : static_cast<float>(byte) / 64.0f;
	}

	void leave(std::shared_ptr<Object> const & object)
	{
		if (object && object->isInWorld())
			object->removeFromWorld();
	}

	void drive(std::shared_ptr<Object> const & effect, std::shared_ptr<Object> & wearer, std::shared_ptr<Item> const & helmet, FuzzBytes & input)
	{
		for (int update = 0; update < cms_fuzzUpdates && effect->isInWorld(); ++update)
		{
			switch (input.next() % 8)
			{
			case 0:
				KillClientEffectEvent::fire(*effect);
				break;
			case 1:
				if (wearer)
					InventoryProperty::Handle(*wearer).unequip(helmet);
				break;
			case 2:
				if (wearer)
					InventoryProperty::Handle(*wearer).equip(helmet);
				break;
			case 3:
				leave(wearer);
				wearer.reset();
				break;
			default:
				break;
			}
			if (effect->alter(elapsedFrom(input.next())) == -1.0f)
				effect->removeFromWorld();
			if (wearer)
				wearer->alter(0.1f);
		}
	}

	void play(std::shared_ptr<ClientEffectObjectTemplate const> const & effectTemplate, FuzzBytes & input)
	{
		std::shared_ptr<NullClientData> const data = std::make_shared<NullClientData>();
		std::shared_ptr<Object> wearer = WornEquipmentTestKit::makeOwner(WornEquipmentTestKit::cs_headOwner);
		std::shared_ptr<Item> const helmet = WornEquipmentTestKit::equip(*wearer, "helmet");
		std::shared_ptr<Object> effect;
		try
		{
			effect = ClientEffectObject::createAttached(*data, effectTemplate, wearer, nullptr, Transform::identity);
			if (effect)
			{
				effect->addToWorld();
				drive(effect, wearer, helmet, input);
			}
		}
		catch (...)
		{
			leave(effect);
			leave(wearer);
			throw;
		}
		leave(effect);
		effect.reset();
		// Every request the effect made is withdrawn with it: a slot left hidden is a fault the
		// fuzzer must see, not a report the input may raise.
		if (wearer && WornEquipmentTestKit::inventoryOf(*wearer).isEquipmentSlotHidden(CrcString("helm").getCrc()))
			std::abort();
		leave(wearer);
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace HideEquipmentSlotEffectFuzzNamespace;
	static TestDataKit & kit = installFuzzWorld();
	if (size > 64 * 1024)
		return 0;

	FuzzFileSet::writeInto(kit, data, size, 1, getFuzzFileName);
	ClientEffectObject::clearPlayedOncePerSession();
	ClientEffectObject::clearPlayedOncePerZoneEntry();
	FuzzBytes input(data, size);
	try
	{
		std::shared_ptr<ClientEffectObjectTemplate const> const effectTemplate = std::dynamic_pointer_cast<ClientEffectObjectTemplate const>(ObjectTemplateList::fetch(CrcString(cms_fuzzEffectName)));
		if (effectTemplate)
		{
			effectTemplate->validate();
			DataFileBuilderWriter writer;
			effectTemplate->save(writer);
			play(effectTemplate, input);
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
