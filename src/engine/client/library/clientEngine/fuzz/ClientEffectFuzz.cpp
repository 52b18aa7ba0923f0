// Reads any bytes as a client effect: the input is the one file of a FuzzFileSet, written as
// "clienteffect/fuzz.cef" (left out when empty), with the recording kinds bound. The template
// is fetched through the object template list, validated and saved; an effect made from it,
// attached to an object and aimed at another, runs 50 updates with elapsed times from the
// input (NaN, infinite and negative ones among them), while the input kills it, adds child
// objects under it, sends it targets and replacements and moves or destroys what it follows.
#include "InputBytes.h"

#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/clientEffect/ClientEffectObjectTemplate.h"
#include "shared/clientEffect/KillClientEffectEvent.h"
#include "shared/clientEffect/ParticleTargetLocationEvent.h"
#include "shared/clientEffect/ParticleTargetObjectEvent.h"
#include "shared/clientEffect/ReplaceParticleEmitterObjectTemplateEvent.h"

#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplateList.h"

#include "clientTestSupport/NullClientData.h"
#include "clientTestSupport/RecordingClientEffectKinds.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/FuzzFileSet.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace ClientEffectFuzzNamespace
{
	char const * const cms_fileName = "clienteffect/fuzz.cef";
	int const cms_updates = 50;

	std::string getFileName(int)
	{
		return cms_fileName;
	}

	TestDataKit & install()
	{
		TestDataKit & kit = FuzzDataKit::get();
		RecordingClientEffectKinds::installClientEffects();
		return kit;
	}

	float elapsedFrom(uint8_t const byte)
	{
		switch (byte)
		{
		case 255:
			return std::numeric_limits<float>::quiet_NaN();
		case 254:
			return std::numeric_limits<float>::infinity();
		case 253:
			return -1.0f;
		default:
			return static_cast<float>(byte) / 64.0f;
		}
	}

	void drive(std::shared_ptr<Object> const & effect, std::shared_ptr<Object> & target, std::shared_ptr<Object> const & aim, InputBytes & input)
	{
		for (int update = 0; update < cms_updates && effect->isInWorld(); ++update)
		{
			switch (input.next() % 16)
			{
			case 0:
				KillClientEffectEvent::fire(*effect);
				break;
			case 1:
				effect->addChildObject(std::make_shared<Object>(), CrcString());
				break;
			case 2:
				ParticleTargetLocationEvent::fire(*effect, Vector(input.nextFloat(), input.nextFloat(), input.nextFloat()));
				break;
			case 3:
				ParticleTargetObjectEvent::fire(*effect, aim);
				break;
			case 4:
				ReplaceParticleEmitterObjectTemplateEvent::fire(*effect, CrcString("emitter" + std::to_string(input.next())), CrcString("object/spark.obt"));
				break;
			case 5:
				if (target)
					target->setPosition_p(Vector(input.nextFloat(), input.nextFloat(), input.nextFloat()));
				break;
			case 6:
				if (target)
					target->removeFromWorld();
				target.reset();
				break;
			default:
				break;
			}
			if (effect->alter(elapsedFrom(input.next())) == -1.0f)
				effect->removeFromWorld();
		}
	}

	// Whatever happens, nothing is left in the world: an object destroyed there is fatal.
	void play(std::shared_ptr<ClientEffectObjectTemplate const> const & effectTemplate, InputBytes & input)
	{
		std::shared_ptr<NullClientData> const data = std::make_shared<NullClientData>();
		std::shared_ptr<Object> target = std::make_shared<Object>();
		std::shared_ptr<Object> const aim = std::make_shared<Object>();
		std::shared_ptr<Object> effect;
		auto leave = [&effect, &target] {
			for (std::shared_ptr<Object> const & object : {effect, target})
				if (object && object->isInWorld())
					object->removeFromWorld();
		};
		try
		{
			target->addToWorld();
			effect = ClientEffectObject::createAttached(*data, effectTemplate, target, aim, Transform::identity);
			if (effect)
			{
				effect->addToWorld();
				drive(effect, target, aim, input);
			}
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
	using namespace ClientEffectFuzzNamespace;
	static TestDataKit & kit = install();
	if (size > 64 * 1024)
		return 0;

	FuzzFileSet::writeInto(kit, data, size, 1, getFileName);
	ClientEffectObject::clearPlayedOncePerSession();
	ClientEffectObject::clearPlayedOncePerZoneEntry();
	InputBytes input(data, size);
	try
	{
		std::shared_ptr<ClientEffectObjectTemplate const> const effectTemplate = std::dynamic_pointer_cast<ClientEffectObjectTemplate const>(ObjectTemplateList::fetch(CrcString(cms_fileName)));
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
