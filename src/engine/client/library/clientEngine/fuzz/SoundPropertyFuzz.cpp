// Reads any bytes as an object template, "object/fuzz.obt", whose property list may embed
// sound property templates ("SNDP", the one property kind bound besides the file references),
// over the null back end with the audio world: the object made of it enters the world, moves
// (its root's position events), leaves and is destroyed. Sound templates it names are
// fetched through the list (the default sound stands in for missing ones). Malformed input may
// raise the readers' exceptions or the fatal reports (unknown version, unknown tag), never
// touch memory it should not.
#include "shared/audio/Audio.h"
#include "shared/audio/SampleList.h"
#include "shared/audio/SoundPropertyTemplate.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/nullAudio/NullAudio.h"

#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplateList.h"

#include "testSupport/FuzzDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <memory>

namespace SoundPropertyFuzzNamespace
{
	char const * const cms_objectTemplateName = "object/fuzz.obt";

	bool install()
	{
		FuzzDataKit::get();
		SampleList::install();
		SoundTemplateList::install();
		SoundTemplate::install();
		static NullAudio s_audio;
		Audio::install(&s_audio);
		SoundPropertyTemplate::install();
		return true;
	}

	void play(Object & object)
	{
		object.setPosition_p(Vector(10.0f, 0.0f, 5.0f));
		object.addToWorld();
		object.move_p(Vector(1.0f, 0.0f, 0.0f));
		object.setTransform_o2p(Transform(Vector(2.0f, 3.0f, 4.0f)));
		Audio::alter(1.0f / 60.0f);
		object.removeFromWorld();
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace SoundPropertyFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size > 64 * 1024)
		return 0;

	FuzzDataKit::writeInput(cms_objectTemplateName, data, size);
	std::shared_ptr<Object> object;
	try
	{
		object = ObjectTemplateList::createObject(CrcString(cms_objectTemplateName));
		if (object)
			play(*object);
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	if (object && object->isInWorld())
		object->removeFromWorld();
	return 0;
}
