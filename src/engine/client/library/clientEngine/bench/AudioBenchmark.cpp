#include "shared/audio/Audio.h"
#include "shared/audio/AudioImplementation.h"
#include "shared/audio/SampleList.h"
#include "shared/audio/Sound.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/math/Vector.h"
#include "shared/object/Object.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/RecordingAudio.h"
#include "testSupport/TestDataKit.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// One frame of the audio step on the recording back end: 64 sounds playing (half of them
// positioned), 8 one-shots still playing and 2 steady music tracks, with a listener object.
// The reference calls the per-frame operation of the same 74 instances, held in a plain
// vector. Goal: within 3 times the reference.

namespace AudioBenchmarkNamespace
{
	int const cms_sounds = 64;
	int const cms_oneShots = 8;
	float const cms_frameTime = 1.0f / 60.0f;
	// The recording back end notes each frame; forgotten now and then so that it stays small.
	int const cms_framesBetweenClears = 4096;

	std::shared_ptr<SoundTemplate> makeTemplate(char const * const name, bool const is3d, bool const looping)
	{
		std::shared_ptr<SoundTemplate> const made = std::make_shared<SoundTemplate>(CrcString(name), is3d, looping, false, 2.0f, 20.0f);
		made->addSample(CrcString(SampleList::cms_defaultFileName), 1.0f);
		return made;
	}

	// The lists over the kit, the recording back end and the sounds, with the tracks brought
	// to full volume.
	struct Scene
	{
		Scene()
		{
			// Benchmarks share one process: take down whatever an earlier one left installed.
			ExitChain::run();
			kit.installEngine();
			SampleList::install();
			SoundTemplateList::install();
			SoundTemplate::install();
			audio = std::make_unique<RecordingAudio>();
			Audio::setTrackFadeRate(0.1f);
			listener->setPosition_p(Vector(1.0f, 2.0f, 3.0f));
			Audio::setListenerObjects(listener, listener, listener);

			std::shared_ptr<SoundTemplate> const hum = makeTemplate("sound/hum.snd", true, true);
			std::shared_ptr<SoundTemplate> const voice = makeTemplate("sound/voice.snd", false, true);
			for (int i = 0; i < cms_sounds; ++i)
			{
				std::shared_ptr<Sound> const sound = (i % 2 ? hum : voice)->createSound();
				if (i % 2)
					sound->playAt(0, Vector(static_cast<float>(i), 0.0f, 0.0f), Vector::zero);
				else
					sound->play(0, -1);
				sounds.push_back(sound);
			}
			std::shared_ptr<SoundTemplate> const click = makeTemplate("sound/click.snd", false, false);
			for (int i = 0; i < cms_oneShots; ++i)
				Audio::playOneShot(0, click, false);
			music->setSoundTemplate(makeTemplate("sound/music.snd", false, true));
			ambient->setSoundTemplate(makeTemplate("sound/ambient.snd", false, true));
			// Started, then steady at full volume.
			Audio::alter(0.0f);
			Audio::alter(10.0f);
		}

		~Scene()
		{
			// Everything that holds a template goes before the lists do.
			sounds.clear();
			music.reset();
			ambient.reset();
			Audio::clearSounds();
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
		}

		TestDataKit kit;
		std::unique_ptr<RecordingAudio> audio;
		std::shared_ptr<Object> listener = std::make_shared<Object>();
		std::vector<std::shared_ptr<Sound>> sounds;
		std::unique_ptr<Audio::Track> music = std::make_unique<Audio::Track>();
		std::unique_ptr<Audio::Track> ambient = std::make_unique<Audio::Track>();
	};
}

using namespace AudioBenchmarkNamespace;

static void BM_AudioFrameOfSeventyFourInstances(benchmark::State & state)
{
	Scene scene;
	if (Audio::getNumberOfInstances() != cms_sounds + cms_oneShots + 2 || Audio::getNumberOfOneShots() != cms_oneShots)
	{
		state.SkipWithError("the scene did not start its sounds");
		return;
	}
	int frames = 0;
	for (auto _ : state)
	{
		Audio::alter(cms_frameTime);
		if (++frames == cms_framesBetweenClears)
		{
			frames = 0;
			scene.audio->clearCalls();
		}
	}
	state.SetItemsProcessed(state.iterations() * (cms_sounds + cms_oneShots + 2));
}
BENCHMARK(BM_AudioFrameOfSeventyFourInstances)->Unit(benchmark::kNanosecond);

// The reference: the instances' own per-frame operation, called from a plain vector (the one-
// shots' instances among them).
static void BM_AudioFrameReferencePlainVectorOfInstances(benchmark::State & state)
{
	Scene scene;
	std::vector<Audio::InstanceData *> const instances = scene.audio->getInstanceData();
	if (static_cast<int>(instances.size()) != cms_sounds + cms_oneShots + 2)
	{
		state.SkipWithError("the scene did not start its sounds");
		return;
	}
	for (auto _ : state)
	{
		for (Audio::InstanceData * const instance : instances)
			instance->alter(cms_frameTime);
		benchmark::ClobberMemory();
	}
	state.SetItemsProcessed(state.iterations() * (cms_sounds + cms_oneShots + 2));
}
BENCHMARK(BM_AudioFrameReferencePlainVectorOfInstances)->Unit(benchmark::kNanosecond);
