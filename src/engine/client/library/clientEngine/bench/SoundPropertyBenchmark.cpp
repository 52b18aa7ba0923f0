#include "shared/audio/Audio.h"
#include "shared/audio/SampleList.h"
#include "shared/audio/SoundProperty.h"
#include "shared/audio/SoundPropertyTemplate.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/math/Vector.h"
#include "shared/object/Object.h"
#include "shared/property/PropertyTemplateList.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/RecordingAudio.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// One frame of 500 objects in the world, each moved once (its root's position event), then
// the audio step, on the recording back end: objects that carry a 3-D looping sound property
// (each move also moves its sound) against the same objects without it. Goal: within 1.5
// times the reference.

namespace SoundPropertyBenchmarkNamespace
{
	int const cms_objects = 500;
	float const cms_frameTime = 1.0f / 60.0f;

	struct Scene
	{
		explicit Scene(bool const withSound)
		{
			// Benchmarks share one process: take down whatever an earlier one left installed.
			ExitChain::run();
			DataFileBuilder soundFile;
			soundFile.form("SNDT").form("0002").chunk("TYPE").i8(1).i8(1).i8(0).f32(2.0f).f32(12.0f).end();
			soundFile.chunk("SAMP").str(SampleList::cms_defaultFileName).f32(1.0f).end().end().end();
			kit.writeFile("sound/bench/hum.snd", soundFile.toIff());
			DataFileBuilder propertyFile;
			propertyFile.form("SNDP").form("0000").chunk("SNDT").str("sound/bench/hum.snd").end().end().end();
			kit.writeFile("property/bench/hum.sndp", propertyFile.toIff());
			kit.installEngine();
			SampleList::install();
			SoundTemplateList::install();
			SoundTemplate::install();
			audio = std::make_unique<RecordingAudio>();
			Audio::install(audio.get());
			SoundPropertyTemplate::install();
			std::shared_ptr<PropertyTemplate const> const hum = PropertyTemplateList::fetch(CrcString("property/bench/hum.sndp"));
			for (int i = 0; i < cms_objects; ++i)
			{
				std::shared_ptr<Object> const object = std::make_shared<Object>();
				if (withSound)
					object->addProperty(hum->createProperty(*object));
				object->setPosition_p(Vector(static_cast<float>(i), 0.0f, 0.0f));
				object->addToWorld();
				objects.push_back(object);
			}
		}

		~Scene()
		{
			for (std::shared_ptr<Object> const & object : objects)
				object->removeFromWorld();
			objects.clear();
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
			audio.reset();
		}

		void frame(float const step)
		{
			for (std::shared_ptr<Object> const & object : objects)
				object->move_p(Vector(0.0f, 0.0f, step));
			Audio::alter(cms_frameTime);
		}

		TestDataKit kit;
		std::unique_ptr<RecordingAudio> audio;
		std::vector<std::shared_ptr<Object>> objects;
	};

	void runFrames(benchmark::State & state, bool const withSound)
	{
		Scene scene(withSound);
		if (Audio::getNumberOfInstances() != (withSound ? cms_objects : 0))
		{
			state.SkipWithError("the scene did not start its sounds");
			return;
		}
		float step = 0.01f;
		for (auto _ : state)
		{
			scene.frame(step);
			step = -step;
			benchmark::ClobberMemory();
		}
		state.SetItemsProcessed(state.iterations() * cms_objects);
	}
}

using namespace SoundPropertyBenchmarkNamespace;

static void BM_SoundPropertyFrameOfFiveHundredMovingObjects(benchmark::State & state)
{
	runFrames(state, true);
}
BENCHMARK(BM_SoundPropertyFrameOfFiveHundredMovingObjects)->Unit(benchmark::kMicrosecond);

// The reference: the same objects and frame without the property.
static void BM_SoundPropertyFrameReferenceWithoutTheProperty(benchmark::State & state)
{
	runFrames(state, false);
}
BENCHMARK(BM_SoundPropertyFrameReferenceWithoutTheProperty)->Unit(benchmark::kMicrosecond);
