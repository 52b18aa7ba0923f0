/*
 * Times the OpenAL back end, each case beside a reference doing the same work through plain
 * OpenAL, libvorbisfile or libmpg123 calls. Scene installs the engine over a data kit, the sample
 * and sound template lists and an OpenAl11 on a loopback device, and is built afresh by each
 * benchmark. makeSound writes encoded bytes into the kit and returns a template holding them as
 * its single sample. renderFrame mixes one main-loop frame on the device, and both sides of every
 * pair call it, so mixing costs the same on each side. The encoded tones are made once per process
 * by function statics, so their cost never falls inside the timing.
 */
#include "shared/audio/Audio.h"
#include "shared/audio/AudioImplementation.h"
#include "shared/audio/Sample.h"
#include "shared/audio/SampleList.h"
#include "shared/audio/Sound.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/openAl11/OpenAl11.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/AlLoopbackDevice.h"
#include "starterDataKit/AudioKitFiles.h"
#include "testSupport/TestDataKit.h"

#include <AL/al.h>
#include <mpg123.h>
#include <vorbis/vorbisfile.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

// The OpenAL back end against OpenAL Soft (and the decoders) used by plain calls, on the
// loopback device, in the same run:
//   one second of 32 playing Ogg sounds with the facade's frame and a listener update at 60
//   frames, against the same 32 sources set up by plain AL calls and rendered alike (goal:
//   at most 1.2 times);
//   a minute of Ogg Vorbis loaded into the back end's sample data, against plain libvorbisfile
//   decoding the same bytes into one buffer (goal: at most 1.1 times);
//   a minute of MP3 through the music player's frames with the rendering between them, against
//   plain libmpg123 decoding queued on a plain source and rendered alike (goal: at most 1.2
//   times).

namespace OpenAl11BenchmarkNamespace
{
	// Also the instance count the playing benchmark requires before it measures anything.
	int const cms_sounds = 32;
	int const cms_framesPerSecond = 60;
	int const cms_sampleRate = 44100;
	// About 0.0167 s; 60 of these add up to exactly one second of Audio::alter per iteration.
	float const cms_frameTime = 1.0f / cms_framesPerSecond;

	// Any duration over one second gets the minute and anything else gets the second: getOgg(1.0f)
	// returns the second, because 1.0 > 1.0 is false. Both statics are encoded on the first call,
	// since control passes both declarations then.
	std::string const & getOgg(float const seconds)
	{
		static std::string const second = AudioKitFiles::encodeOggVorbis(AudioKitFiles::makeTone(440.0f, 1.0f, cms_sampleRate, 0.3f), cms_sampleRate);
		static std::string const minute = AudioKitFiles::encodeOggVorbis(AudioKitFiles::makeTone(440.0f, 60.0f, cms_sampleRate, 0.3f), cms_sampleRate);
		return seconds > 1.0f ? minute : second;
	}

	// Encoded on the first call and shared by both MP3 benchmarks.
	std::string const & getMinuteOfMp3()
	{
		static std::string const minute = AudioKitFiles::encodeMp3(AudioKitFiles::makeTone(440.0f, 60.0f, cms_sampleRate, 0.3f), cms_sampleRate);
		return minute;
	}

	// The engine over a kit, the lists, and the back end on a loopback device.
	struct Scene
	{
		// ExitChain::run first takes down whatever an earlier benchmark left. The engine goes in
		// before the lists, and the back end takes over the device's handle, so the device must
		// already be built (it is declared before backEnd).
		Scene()
		{
			ExitChain::run();
			kit.installEngine();
			SampleList::install();
			SoundTemplateList::install();
			SoundTemplate::install();
			backEnd = std::make_unique<OpenAl11>(device.handOver(), AlLoopbackDevice::getContextAttributes());
			Audio::setImplementation(backEnd.get());
			Audio::setVolume(1.0f);
			Audio::setSoundMode(0);
		}

		// Sounds are released before the engine is removed. Audio is detached from the back end
		// before the back end is destroyed, so Audio never holds a pointer to a dead back end.
		~Scene()
		{
			sounds.clear();
			Audio::clearSounds();
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
			Audio::setImplementation(nullptr);
			backEnd.reset();
		}

		// The template does not own the file: the bytes stay in the kit under sampleName, and the
		// template adds them as its one sample with weight 1.0.
		std::shared_ptr<SoundTemplate> makeSound(char const * const sampleName, std::string const & bytes)
		{
			kit.writeFile(sampleName, bytes);
			std::shared_ptr<SoundTemplate> const made = std::make_shared<SoundTemplate>(CrcString("sound/bench.snd"), false, true);
			made->addSample(CrcString(sampleName), 1.0f);
			return made;
		}

		// The rendered result is discarded; only the cost of mixing matters here.
		void renderFrame()
		{
			static_cast<void>(device.render(AlLoopbackDevice::cms_framesPerMainLoopFrame));
		}

		TestDataKit kit;
		AlLoopbackDevice device;
		std::unique_ptr<OpenAl11> backEnd;
		std::vector<std::shared_ptr<Sound>> sounds;
	};

	// Returns the AL buffer name the back end filled for the template's first sample, or 0 (no
	// buffer in AL) when that sample's data is not the back end's SampleData. The template must
	// have at least one sample, as makeSound guarantees.
	uint32 getBuffer(SoundTemplate const & soundTemplate)
	{
		auto const * const data = dynamic_cast<OpenAl11::SampleData const *>(soundTemplate.getSamples().front().sample->getSampleData().get());
		return data ? data->getBuffer() : 0u;
	}

	struct Memory
	{
		unsigned char const * data;
		size_t size;
		size_t position;
	};

	// A fread-style callback that copies only whole items and clamps to the bytes left. With size
	// 1, count 16384 and 100 bytes left it copies 100 and returns 100. At the end it returns 0,
	// which vorbisfile reads as end of stream.
	size_t readMemory(void * const destination, size_t const size, size_t const count, void * const source)
	{
		Memory & memory = *static_cast<Memory *>(source);
		size_t const wanted = std::min(count, (memory.size - memory.position) / size);
		memcpy(destination, memory.data + memory.position, wanted * size);
		memory.position += wanted * size;
		return wanted;
	}

	// Plain libvorbisfile from memory, not seekable, into one growing buffer.
	std::vector<int16> decodePlainly(std::string const & bytes)
	{
		Memory memory{reinterpret_cast<unsigned char const *>(bytes.data()), bytes.size(), 0};
		// With no seek, close or tell callbacks, vorbisfile treats the stream as unseekable and
		// leaves the stack-held Memory alone.
		ov_callbacks const callbacks = {&readMemory, nullptr, nullptr, nullptr};
		OggVorbis_File file;
		std::vector<int16> samples;
		// If the stream cannot be opened, an empty vector comes back.
		if (ov_open_callbacks(&memory, &file, nullptr, 0, callbacks) != 0)
			return samples;
		char chunk[16384];
		int section = 0;
		// The arguments ask for little-endian, 2-byte, signed samples. The loop stops at 0 (end of
		// stream) or on a negative error code, keeping whatever was decoded so far.
		for (long got; (got = ov_read(&file, chunk, sizeof(chunk), 0, 2, 1, &section)) > 0;)
		{
			size_t const start = samples.size();
			// Each pass grows the buffer by got / 2 samples; for example, 4096 bytes adds 2048
			// int16 values.
			samples.resize(start + static_cast<size_t>(got) / 2);
			memcpy(samples.data() + start, chunk, static_cast<size_t>(got));
		}
		ov_clear(&file);
		return samples;
	}
}

using namespace OpenAl11BenchmarkNamespace;

// 32 instances of one template are started once, outside the timing. Each iteration then runs 60
// frames of alter, listener update and rendering.
static void BM_OpenAl11SecondOf32OggSounds(benchmark::State & state)
{
	Scene scene;
	std::shared_ptr<SoundTemplate> const tone = scene.makeSound("sample/bench.ogg", getOgg(1.0f));
	for (int i = 0; i < cms_sounds; ++i)
	{
		scene.sounds.push_back(tone->createSound());
		scene.sounds.back()->play(0, -1);
	}
	// Unless all 32 instances are playing, the comparison with 32 plain sources would be
	// meaningless, so the benchmark is skipped.
	if (Audio::getNumberOfInstances() != cms_sounds)
	{
		state.SkipWithError("the sounds did not start");
		return;
	}
	// Placed at (1, 2, 3), the same position the reference sets with alListener3f.
	Transform listener(Vector(1.0f, 2.0f, 3.0f));
	for (auto _ : state)
		for (int frame = 0; frame < cms_framesPerSecond; ++frame)
		{
			Audio::alter(cms_frameTime);
			scene.backEnd->setListener(listener, Vector::zero);
			scene.renderFrame();
		}
}
BENCHMARK(BM_OpenAl11SecondOf32OggSounds)->Unit(benchmark::kMillisecond);

// The sources play the same AL buffer the back end decoded for the template, so both sides mix
// identical data. They are relative and looping, and each frame sets the listener with three plain
// calls.
static void BM_OpenAl11SecondOf32OggSoundsReferencePlainAl(benchmark::State & state)
{
	Scene scene;
	std::shared_ptr<SoundTemplate> const tone = scene.makeSound("sample/bench.ogg", getOgg(1.0f));
	ALuint sources[cms_sounds];
	alGenSources(cms_sounds, sources);
	for (ALuint const source : sources)
	{
		alSourcei(source, AL_BUFFER, static_cast<ALint>(getBuffer(*tone)));
		alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
		alSourcei(source, AL_LOOPING, AL_TRUE);
		alSourcePlay(source);
	}
	// Facing -Z with +Y up.
	ALfloat const orientation[6] = {0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f};
	for (auto _ : state)
		for (int frame = 0; frame < cms_framesPerSecond; ++frame)
		{
			alListener3f(AL_POSITION, 1.0f, 2.0f, 3.0f);
			alListener3f(AL_VELOCITY, 0.0f, 0.0f, 0.0f);
			alListenerfv(AL_ORIENTATION, orientation);
			scene.renderFrame();
		}
	// Deleted while the scene and its context still exist; Scene's destructor runs only after
	// this.
	alDeleteSources(cms_sounds, sources);
}
BENCHMARK(BM_OpenAl11SecondOf32OggSoundsReferencePlainAl)->Unit(benchmark::kMillisecond);

// Each iteration creates the sample data from the kit file anew, so the whole read and decode is
// inside the timing.
static void BM_OpenAl11LoadMinuteOfOgg(benchmark::State & state)
{
	Scene scene;
	scene.kit.writeFile("sample/minute.ogg", getOgg(60.0f));
	for (auto _ : state)
	{
		std::shared_ptr<Audio::SampleData> const data = scene.backEnd->createSampleData(CrcString("sample/minute.ogg"));
		if (!data->isLoaded())
			state.SkipWithError("the minute did not load");
		benchmark::DoNotOptimize(data.get());
	}
}
BENCHMARK(BM_OpenAl11LoadMinuteOfOgg)->Unit(benchmark::kMillisecond);

// No Scene is needed here: this only decodes, with no AL calls.
static void BM_OpenAl11LoadMinuteOfOggReferencePlainVorbisfile(benchmark::State & state)
{
	std::string const & bytes = getOgg(60.0f);
	for (auto _ : state)
	{
		std::vector<int16> const samples = decodePlainly(bytes);
		benchmark::DoNotOptimize(samples.data());
	}
}
BENCHMARK(BM_OpenAl11LoadMinuteOfOggReferencePlainVorbisfile)->Unit(benchmark::kMillisecond);

// Each iteration starts a new instance of the music template and drives it through a full minute
// of frames.
static void BM_OpenAl11MinuteOfMp3(benchmark::State & state)
{
	Scene scene;
	std::shared_ptr<SoundTemplate> const music = scene.makeSound("sample/minute.mp3", getMinuteOfMp3());
	for (auto _ : state)
	{
		Os::incrementFrameNumber();
		std::shared_ptr<Audio::InstanceData> const instance = music->createInstance(0, false, -1);
		if (!instance)
		{
			state.SkipWithError("the music did not start");
			return;
		}
		// 60 × 60 = 3,600 frames of cms_frameTime, that is 60 seconds of playback.
		for (int frame = 0; frame < cms_framesPerSecond * 60; ++frame)
		{
			instance->alter(cms_frameTime);
			scene.renderFrame();
		}
	}
}
BENCHMARK(BM_OpenAl11MinuteOfMp3)->Unit(benchmark::kMillisecond);

// The same decoding by plain libmpg123 (fed the whole file), about a second queued in four
// buffers, refilled after each frame's rendering.
static void BM_OpenAl11MinuteOfMp3ReferencePlainMpg123(benchmark::State & state)
{
	// The scene is built only for its loopback device and context, which the plain AL calls below
	// need.
	Scene scene;
	std::string const & bytes = getMinuteOfMp3();
	for (auto _ : state)
	{
		// A new handle each iteration restarts decoding from the first byte. Output is limited to
		// 44,100 Hz mono signed 16-bit, so it matches AL_FORMAT_MONO16 at cms_sampleRate.
		mpg123_handle * const handle = mpg123_new(nullptr, nullptr);
		mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
		mpg123_format_none(handle);
		mpg123_format(handle, cms_sampleRate, MPG123_MONO, MPG123_ENC_SIGNED_16);
		mpg123_open_feed(handle);
		// The whole file is fed at once, so reads run out only at the end of the stream.
		mpg123_feed(handle, reinterpret_cast<unsigned char const *>(bytes.data()), bytes.size());
		ALuint source = 0;
		alGenSources(1, &source);
		alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
		ALuint buffers[4];
		alGenBuffers(4, buffers);
		// 11,025 samples × 2 bytes = 22,050 bytes, a quarter second at 44,100 Hz; four buffers
		// make about one second queued.
		std::vector<unsigned char> pcm(11025 * 2);
		auto fill = [&](ALuint const buffer) {
			size_t got = 0;
			mpg123_read(handle, pcm.data(), pcm.size(), &got);
			// When nothing was decoded (end of stream or error), the buffer is left unqueued, so
			// the source drains and stops.
			if (got == 0)
				return;
			alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(got), cms_sampleRate);
			alSourceQueueBuffers(source, 1, &buffer);
		};
		for (ALuint const buffer : buffers)
			fill(buffer);
		alSourcePlay(source);
		// Every frame, each buffer the source has finished is unqueued and refilled before that
		// frame is rendered.
		for (int frame = 0; frame < cms_framesPerSecond * 60; ++frame)
		{
			ALint processed = 0;
			alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
			for (; processed > 0; --processed)
			{
				ALuint buffer = 0;
				alSourceUnqueueBuffers(source, 1, &buffer);
				fill(buffer);
			}
			scene.renderFrame();
		}
		// Stopping the source and setting AL_BUFFER to 0 releases its queued buffers, so they are
		// no longer in use when alDeleteBuffers runs.
		alSourceStop(source);
		alSourcei(source, AL_BUFFER, 0);
		alDeleteSources(1, &source);
		alDeleteBuffers(4, buffers);
		mpg123_delete(handle);
	}
}
BENCHMARK(BM_OpenAl11MinuteOfMp3ReferencePlainMpg123)->Unit(benchmark::kMillisecond);
