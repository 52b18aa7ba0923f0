// The first byte chooses what the rest is: 0 a motion template's form ("CMOT"), 1 a scripted
// motion template's form ("SMOT"), 2 the baselines of an object with a motion property, 3 a
// run of orders to a walker (the zone server's values, not finite ones among them) with
// frames between them. A form may raise the readers' exceptions or the fatal report of an
// unknown version; the property of a motion template read then walks a path, is pushed and
// charges, and a scripted motion plays a few frames. Baselines never raise; what was read packs
// to bytes that read back the same.
#include "shared/collision/Collision.h"
#include "shared/collision/CollisionEvents.h"
#include "shared/motion/MotionEvents.h"
#include "shared/motion/MotionPropertyTemplate.h"
#include "shared/motion/ScriptedMotionProperty.h"
#include "shared/motion/ScriptedMotionPropertyTemplate.h"

#include "shared/core/Exception.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/object/GetLinearVelocityQuery.h"
#include "shared/object/Object.h"

#include "testSupport/FuzzDataKit.h"
#include "testSupport/ObjectBaselines.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace MotionFuzzNamespace
{
	// This prints the broken rule and aborts, so the fuzzer records the input as a crash.
	void check(bool const condition, char const * const what)
	{
		if (!condition)
		{
			fprintf(stderr, "%s\n", what);
			abort();
		}
	}

	// Every query the property answers.
	void ask(Object & object)
	{
		static_cast<void>(GetDestinationQuery::ask(object, Vector2d()));
		static_cast<void>(GetLinearVelocityQuery::ask(object));
		static_cast<void>(GetSpeedQuery::ask(object, 0.0f));
		static_cast<void>(IsChargingQuery::ask(object));
		static_cast<void>(GetCollisionRadiusQuery::query(object, 0.0f));
	}

	// A walker in the world, taken out again when it goes.
	class Walker
	{
	public:
		// The property comes from the given template, and the object enters the world at once. The
		// destructor takes it out on every path, including when an exception leaves the scope.
		explicit Walker(PropertyTemplate const & motionTemplate) :
			object(std::make_shared<Object>())
		{
			object->addProperty(motionTemplate.createProperty(*object));
			object->addToWorld();
		}

		~Walker()
		{
			object->removeFromWorld();
		}

		// Copies are forbidden so that exactly one Walker removes its object from the world.
		Walker(Walker const &) = delete;
		Walker & operator=(Walker const &) = delete;

		std::shared_ptr<Object> const object;
	};

	std::shared_ptr<DataFileReadInterface> open(uint8_t const * const data, size_t const size)
	{
		// The entry point caps the size at 1 MiB, so it fits in an int32.
		return DataFileReadInterface::openFromMemory("property/fuzz.mpc", data, static_cast<int32>(size));
	}

	void readMotionTemplate(uint8_t const * const data, size_t const size)
	{
		try
		{
			std::shared_ptr<DataFileReadInterface> const reader = open(data, size);
			if (!reader)
				return;
			std::shared_ptr<PropertyTemplate> const read = MotionPropertyTemplate::create(CrcString("property/fuzz.mpc"), *reader);
			Walker walker(*read);
			Object & object = *walker.object;
			// The path has two points and is followed by four frames of 0.25 s, which is one
			// second of walking before the push.
			SetMotionPathEvent::fire(object, MotionPath{Vector2d(3.0f, 4.0f), Vector2d(-2.0f, 6.0f)}, Vector2d(0.0f, -1.0f));
			for (int frame = 0; frame < 4; ++frame)
				object.alter(0.25f);
			AddExternalVelocityEvent::fire(object, Vector(2.0f, 0.0f, -1.0f), Vector(1.0f, 0.0f, 0.0f));
			object.alter(0.25f);
			StartChargeEvent::fire(object, MotionPath{Vector2d(1.0f, 1.0f)}, Vector2d(1.0f, 2.0f), 12.0f);
			object.alter(0.25f);
			ask(object);
		}
		catch (NonFatalException const &)
		{
		}
		catch (FatalReport const &)
		{
		}
	}

	void readScriptedMotionTemplate(uint8_t const * const data, size_t const size)
	{
		try
		{
			std::shared_ptr<DataFileReadInterface> const reader = open(data, size);
			if (!reader)
				return;
			// The result of create is cast to the scripted template with no check of its type.
			std::shared_ptr<ScriptedMotionPropertyTemplate const> const read = std::static_pointer_cast<ScriptedMotionPropertyTemplate const>(
				ScriptedMotionPropertyTemplate::create(CrcString("property/fuzz.mps"), *reader));
			std::shared_ptr<Object> const object = std::make_shared<Object>();
			object->addProperty(std::shared_ptr<Property>(new ScriptedMotionProperty(*object, read)));
			// Four frames of 0.5 s each play two seconds of the scripted motion.
			for (int frame = 0; frame < 4; ++frame)
				object->getProperty(ScriptedMotionProperty::getClassPropertyId())->alter(0.5f);
		}
		catch (NonFatalException const &)
		{
		}
		catch (FatalReport const &)
		{
		}
	}

	PropertyTemplate const & getDefaultTemplate()
	{
		// This is built once and shared by every Walker made for baselines and orders.
		static std::shared_ptr<PropertyTemplate> const motionTemplate = MotionPropertyTemplate::create();
		return *motionTemplate;
	}

	void readBaselines(uint8_t const * const data, size_t const size)
	{
		Walker first(getDefaultTemplate());
		// The input is allowed to be cut short here, so the result is not checked. Only the
		// repacked bytes must read back fully and pack again to the same string.
		ObjectBaselines::unpack(*first.object, std::string(reinterpret_cast<char const *>(data), size));
		std::string const packed = ObjectBaselines::pack(*first.object);
		Walker second(getDefaultTemplate());
		check(!ObjectBaselines::unpack(*second.object, packed), "the baselines packed were cut short");
		check(ObjectBaselines::pack(*second.object) == packed, "the baselines packed did not read back the same");
		ask(*first.object);
	}

	// Reads the input's values in order; past its end everything is 0.
	class Values
	{
	public:
		// The data pointer is kept, not copied, so the caller's buffer must outlive this reader.
		Values(uint8_t const * const data, size_t const size) : m_data(data), m_size(size), m_offset(0) {}

		bool atEnd() const { return m_offset >= m_size; }

		uint8_t byte()
		{
			return m_offset < m_size ? m_data[m_offset++] : 0;
		}

		float number()
		{
			// The four bytes go into the float in host byte order, so any bit pattern can come
			// out, NaN and infinities included. For example, 00 00 80 3F gives 1.0f on a
			// little-endian host. Past the end the missing bytes are 0.
			uint8_t bytes[4] = {byte(), byte(), byte(), byte()};
			float value;
			memcpy(&value, bytes, sizeof(value));
			return value;
		}

		Vector vector() { return Vector(number(), number(), number()); }
		Vector2d point() { return Vector2d(number(), number()); }

		MotionPath path()
		{
			MotionPath path;
			// The first byte gives 0 to 7 points. For example, a byte of 10 gives 10 % 8 = 2
			// points.
			for (int count = byte() % 8; count > 0; --count)
				path.push_back(point());
			return path;
		}

	private:
		uint8_t const * const m_data;
		size_t const m_size;
		size_t m_offset;
	};

	void giveOrders(uint8_t const * const data, size_t const size)
	{
		Walker walker(getDefaultTemplate());
		Object & object = *walker.object;
		Values values(data, size);
		// An even first byte leaves the walker with no collision, and an odd one gives it a
		// default Collision.
		SetCollisionEvent::fire(object, values.byte() % 2 == 0 ? std::shared_ptr<Collision>() : std::make_shared<Collision>());
		// At most 256 orders are read, and reading stops early at the end of the input. Each order
		// starts with an opcode byte taken modulo 8.
		for (int orders = 0; orders < 256 && !values.atEnd(); ++orders)
			switch (values.byte() % 8)
			{
			case 0: SetMotionPathEvent::fire(object, values.path(), values.point()); break;
			case 1: AddExternalVelocityEvent::fire(object, values.vector(), values.vector()); break;
			case 2: SetExternalVelocityEvent::fire(object, values.vector()); break;
			case 3: FreezeEvent::fire(object, values.point(), values.point()); break;
			case 4: SetSpeedMultiplierEvent::fire(object, values.number()); break;
			case 5: SetTurnRateMultiplierEvent::fire(object, values.number()); break;
			case 6: StartChargeEvent::fire(object, values.path(), values.point(), values.number()); break;
			// Opcode 7 runs one frame of byte / 30 seconds, from 0 to 8.5 s. For example, a byte
			// of 15 gives 0.5 s.
			default: object.alter(static_cast<float>(values.byte()) / 30.0f); break;
			}
		ask(object);
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace MotionFuzzNamespace;
	FuzzDataKit::get();
	if (size == 0 || size > 1024 * 1024)
		return 0;
	// The first byte picks the reader, and the rest of the input goes to it.
	switch (data[0] % 4)
	{
	case 0: readMotionTemplate(data + 1, size - 1); break;
	case 1: readScriptedMotionTemplate(data + 1, size - 1); break;
	case 2: readBaselines(data + 1, size - 1); break;
	default: giveOrders(data + 1, size - 1); break;
	}
	return 0;
}
