// The first byte chooses what the rest is: even, the baseline block of an object's client
// scripted motion (start position, packed rotation, elapsed time, scale), after which the
// object plays its curves for a few frames; odd, an obsolete death-effect form ("DEFP") read
// as a data file. Whatever the baselines hold, the object never stands at a position that is
// not finite; a form may raise the readers' exceptions or fatal reports, and one that reads
// makes no property.
#include "shared/motion/ClientScriptedMotionProperty.h"
#include "shared/motion/ClientScriptedMotionPropertyTemplate.h"
#include "shared/property/DeprecatedDeathEffectPropertyTemplate.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/object/Object.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/FuzzDataFile.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/ObjectBaselines.h"
#include "testSupport/WireBytes.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace ClientMotionDeathFormsFuzzNamespace
{
	void check(bool const condition, char const * const what)
	{
		if (!condition)
		{
			fprintf(stderr, "%s\n", what);
			abort();
		}
	}

	// Curves that move the object: x offset a unit a second, yaw 9 degrees a second, the rest 0.
	std::shared_ptr<PropertyTemplate> const & getScriptedTemplate()
	{
		static std::shared_ptr<PropertyTemplate> const scriptedTemplate = [] {
			DataFileBuilder tree;
			tree.form("SMOT").form("0000");
			for (float const end : {10.0f, 0.0f, 0.0f, 90.0f, 0.0f, 0.0f})
				tree.form("PLCF").chunk("0001").i8(0).i8(0).f32(0.0f).f32(1.0f).f32(0.0f).f32(1.0f).i32(2).f32(0.0f).f32(0.0f).f32(10.0f).f32(end).end().end();
			tree.end().end();
			std::string const bytes = tree.toIff();
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("property/scriptedmotion/fuzz.mps", bytes.data(), static_cast<int32>(bytes.size()));
			return ClientScriptedMotionPropertyTemplate::create(CrcString("property/scriptedmotion/fuzz.mps"), *reader);
		}();
		return scriptedTemplate;
	}

	void playBaselines(uint8_t const * const data, size_t const size)
	{
		std::shared_ptr<Object> const object = std::make_shared<Object>();
		object->addProperty(getScriptedTemplate()->createProperty(*object));
		object->addToWorld();
		std::string const bytes(reinterpret_cast<char const *>(data), size);
		// Twice: the second block's fields fall back on the first's.
		size_t const half = size / 2;
		ObjectBaselines::unpack(*object, bytes.substr(0, half));
		ObjectBaselines::unpack(*object, bytes.substr(half));
		for (int frame = 0; frame < 3; ++frame)
		{
			object->alter(0.25f);
			Vector const position = object->getPosition_w();
			check(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z), "the scripted motion put its object at a position that is not finite");
		}
		object->removeFromWorld();
	}

	void readDeprecatedForm(uint8_t const * const data, size_t const size)
	{
		readFuzzDataFile(data, size, [](DataFileReadInterface & reader) {
			std::shared_ptr<PropertyTemplate> const read = DeprecatedDeathEffectPropertyTemplate::create(CrcString("property/fuzz.dfp"), reader);
			Object owner;
			check(read && !read->createProperty(owner), "a deprecated death effect made a property");
		});
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace ClientMotionDeathFormsFuzzNamespace;
	FuzzDataKit::get();
	if (size == 0 || size > 64 * 1024)
		return 0;
	if (data[0] % 2 == 0)
		playBaselines(data + 1, size - 1);
	else
		readDeprecatedForm(data + 1, size - 1);
	return 0;
}
