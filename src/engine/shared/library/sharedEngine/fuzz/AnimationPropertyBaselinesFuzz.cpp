// Reads any bytes as an animation property's baselines (the first byte chooses fencing),
// packs what was read and reads the packed bytes again: they must give the same modifiers.
// Malformed input may raise fatal reports, never touch memory it should not or loop.
#include "shared/animation/AnimationProperty.h"
#include "shared/animation/AnimationPropertyTemplate.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/event/Event.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"
#include "shared/object/Object.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace AnimationPropertyBaselinesFuzzNamespace
{
	EventType<MessageReader &> const s_unpackBaselines("UnpackBaselinesEvent");
	EventType<MessageWriter &> const s_packBaselines("PackBaselinesEvent");

	class KeepingWriter : public MessageWriter
	{
	public:
		void write(void const * const data, size_t const count) override { bytes.append(static_cast<char const *>(data), count); }
		std::string bytes;
	};

	bool install()
	{
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		ConfigFile::install(nullptr, nullptr, "");
		DebugFlags::install();
		Object::install();
		return true;
	}

	std::shared_ptr<Object> makeObject()
	{
		std::shared_ptr<Object> const object = std::make_shared<Object>();
		object->addProperty(AnimationPropertyTemplate::create()->createProperty(*object));
		return object;
	}

	AnimationProperty::Modifiers const & modifiers(Object & object)
	{
		return static_cast<AnimationProperty const &>(*object.getProperty(AnimationProperty::getClassPropertyId())).getModifiers();
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace AnimationPropertyBaselinesFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size < 1 || size > 1024 * 1024)
		return 0;

	Property::setBaselineFencing((data[0] & 1) != 0);
	std::shared_ptr<Object> const object = makeObject();
	try
	{
		MessageReader reader("fuzz", data + 1, size - 1);
		s_unpackBaselines.fire(*object, reader);
	}
	catch (FatalReport const &)
	{
	}

	// Packing writes no framing: read back without it.
	Property::setBaselineFencing(false);
	KeepingWriter writer;
	s_packBaselines.fire(*object, writer);
	std::shared_ptr<Object> const copy = makeObject();
	MessageReader reader("fuzz", writer.bytes.data(), writer.bytes.size());
	s_unpackBaselines.fire(*copy, reader);
	if (reader.hasFailed() || reader.getBytesRemaining() != 0 || modifiers(*copy) != modifiers(*object))
		abort();
	return 0;
}
