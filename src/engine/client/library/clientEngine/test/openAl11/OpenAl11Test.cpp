// The OpenAL back end heard on OpenAL Soft's loopback device: each case renders what the
// facade plays and compares its level with the same buffer through a plain source.
#include "OpenAl11TestKit.h"

#include "shared/audio/OggVorbis.h"
#include "shared/audio/Sample.h"
#include "shared/core/CallChain.h"
#include "shared/math/Transform.h"

#include <cmath>
#include <functional>

namespace OpenAl11TestNamespace
{
	using OpenAl11Test = OpenAl11TestKit::OpenAl11Fixture;
	using namespace OpenAl11TestKit;
	using AudioTestKit::claimOggLength;


	std::string makeToneOgg(float const seconds = 1.0f)
	{
		return AudioKitFiles::encodeOggVorbis(AudioKitFiles::makeTone(cms_toneFrequency, seconds, AlLoopbackDevice::cms_sampleRate, cms_toneAmplitude), AlLoopbackDevice::cms_sampleRate);
	}

	// The buffer's size as OpenAL holds it.
	int getBufferBytes(uint32 const buffer)
	{
		ALint bytes = -1;
		alGetBufferi(buffer, AL_SIZE, &bytes);
		return bytes;
	}
}

using namespace OpenAl11TestNamespace;

// Gain g under master volume v: g × v² of the reference, v once as the listener gain and once
// in the facade's composition; at 0 the context is suspended and nothing is heard.
TEST_F(OpenAl11Test, aToneIsHeardAtItsGainTimesTheSquareOfTheMasterVolume)
{
	struct Kind
	{
		char const * what;
		char const * sampleName;
		std::string bytes;
		float tolerance;
	};
	Kind const kinds[] = {
		{"16-bit mono WAVE in a file named .ogg", "sample/tonewave.ogg", makeToneWave(), 0.02f},
		{"Ogg Vorbis", "sample/tone.ogg", makeToneOgg(), 0.05f},
	};
	for (Kind const & kind : kinds)
	{
		SCOPED_TRACE(kind.what);
		std::shared_ptr<SoundTemplate> const tone = makeSound("sound/tone.snd", kind.sampleName, kind.bytes, false, true);
		std::shared_ptr<Sound> const sound = tone->createSound();
		ASSERT_NE(getSampleData(*tone), nullptr);
		ASSERT_TRUE(getSampleData(*tone)->isLoaded());
		float const reference = listenToReference(getSampleData(*tone)->getBuffer());
		ASSERT_GT(reference, 0.1f);

		sound->setVolume(0.5f);
		sound->play(0, -1);
		for (float const volume : {1.0f, 0.5f})
		{
			Audio::setVolume(volume);
			EXPECT_NEAR(listen() / reference, 0.5f * volume * volume, kind.tolerance) << "volume " << volume;
		}
		sound->setVolume(1.0f);
		Audio::setVolume(0.0f);
		EXPECT_LT(listen(), cms_silence);
		Audio::setVolume(0.5f);
		EXPECT_NEAR(listen() / reference, 0.25f, kind.tolerance);
		Audio::setVolume(1.0f);
		sound->stop();
	}
	EXPECT_TRUE(errors.warnings().empty());
}

TEST_F(OpenAl11Test, stoppedPausedOutOfModeAndInterruptedSoundsAreSilentAndComeBack)
{
	std::shared_ptr<SoundTemplate> const tone = makeSound("sound/tone.snd", "sample/tone.ogg", makeToneWave(), false, true);
	float const reference = listenToReference(getSampleData(*tone)->getBuffer());
	std::shared_ptr<Sound> const sound = tone->createSound();
	sound->play(0, -1);
	Audio::InstanceData & instance = *sound->getInstance();
	struct Step
	{
		char const * what;
		std::function<void()> act;
		float heard;
		// Out of its mode it plays on unheard; while interrupted no context is current and
		// nothing answers playing.
		bool playing;
	};
	Step const steps[] = {
		{"playing", [] {}, 1.0f, true},
		{"paused", [&instance] { instance.setPaused(true); }, 0.0f, false},
		{"resumed", [&instance] { instance.setPaused(false); }, 1.0f, true},
		{"sound mode 1", [] { Audio::setSoundMode(1); }, 0.0f, true},
		{"sound mode 0", [] { Audio::setSoundMode(0); }, 1.0f, true},
		{"an interruption begins", [] { OpenAl11::interruptionListener(1); }, 0.0f, false},
		{"the interruption ends", [] { OpenAl11::interruptionListener(0); }, 1.0f, true},
		{"an unknown interruption state", [] { OpenAl11::interruptionListener(7); }, 1.0f, true},
		{"stopped", [&instance] { instance.stop(); }, 0.0f, false},
	};
	for (Step const & step : steps)
	{
		SCOPED_TRACE(step.what);
		step.act();
		EXPECT_NEAR(listen() / reference, step.heard, 0.02f);
		EXPECT_EQ(instance.isPlaying(), step.playing);
	}
}

// Linear and clamped: full up to the minimum range, half half-way, nothing past the maximum;
// a 2-D sound is at the listener wherever it is.
TEST_F(OpenAl11Test, distanceFollowsTheLinearClampedModelAndA2dSoundFollowsTheListener)
{
	float const minimumRange = 2.0f;
	float const maximumRange = 10.0f;
	std::shared_ptr<SoundTemplate> const positional = makeSound("sound/far.snd", "sample/tone.ogg", makeToneWave(), true, true, minimumRange, maximumRange);
	ASSERT_FLOAT_EQ(positional->getMinimumRange(), minimumRange);
	ASSERT_FLOAT_EQ(positional->getMaximumRange(), maximumRange);
	// Ahead of the listener at the origin looks down -z.
	Vector const atMinimum(0.0f, 0.0f, -minimumRange);
	float const reference = listenToReference(getSampleData(*positional)->getBuffer(), &atMinimum, minimumRange, maximumRange);
	ASSERT_GT(reference, 0.05f);
	for (auto const & [distance, heard] : {std::pair{minimumRange, 1.0f}, std::pair{6.0f, 0.5f}, std::pair{12.0f, 0.0f}})
	{
		SCOPED_TRACE(distance);
		std::shared_ptr<Sound> const sound = positional->createSound();
		sound->playAt(0, Vector(0.0f, 0.0f, -distance), Vector::zero);
		ASSERT_TRUE(sound->getInstance());
		EXPECT_NEAR(listen() / reference, heard, 0.02f);
	}

	std::shared_ptr<SoundTemplate> const flat = makeSound("sound/flat.snd", "sample/tone.ogg", makeToneWave(), false, true);
	float const flatReference = listenToReference(getSampleData(*flat)->getBuffer());
	backEnd->setListener(Transform(Vector(1000.0f, 0.0f, 500.0f)), Vector::zero);
	std::shared_ptr<Sound> const sound = flat->createSound();
	sound->play(0, -1);
	EXPECT_NEAR(listen() / flatReference, 1.0f, 0.02f);
}

// The facade's fade of 0.1 a second: half-way through a switch the old tune is at half.
TEST_F(OpenAl11Test, aTrackSwitchFadesOverTenSecondsAndIsAtHalfAfterFive)
{
	std::shared_ptr<SoundTemplate> const tune = makeSound("sound/tune.snd", "sample/tone.ogg", makeToneWave(), false, true);
	std::shared_ptr<SoundTemplate> const next = makeSound("sound/next.snd", "sample/tone.ogg", makeToneWave(), false, true);
	float const reference = listenToReference(getSampleData(*tune)->getBuffer());
	Audio::Track track;
	track.setSoundTemplate(tune);
	for (int step = 0; step < 22; ++step)
		Audio::alter(0.5f);
	ASSERT_FLOAT_EQ(track.getVolume(), 1.0f);
	EXPECT_NEAR(listen() / reference, 1.0f, 0.02f);

	track.setSoundTemplate(next);
	for (int step = 0; step < 10; ++step)
		Audio::alter(0.5f);
	EXPECT_NEAR(listen(2) / reference, 0.5f, 0.03f);
}

TEST_F(OpenAl11Test, samplesLoadByTheirContentWhateverTheirName)
{
	std::string const eightBit = makeWave(1, 8000, 8, std::string(800, '\x80'), 800);
	struct Case
	{
		char const * name;
		std::string bytes;
		bool loaded;
		int format;
		char const * warning;
	};
	Case const cases[] = {
		{"sample/eight.ogg", eightBit, true, AL_FORMAT_MONO8, nullptr},
		{"sample/stereo.ogg", makeWave(2, 8000, 16, std::string(3200, '\0'), 3200), true, AL_FORMAT_STEREO16, nullptr},
		{"sample/three.ogg", makeWave(3, 8000, 16, std::string(4800, '\0'), 4800), false, -1, "Failed to load sample/three.ogg"},
		{"sample/text.ogg", "not a sound at all, but long enough to look at its header", false, -1, "Failed to load sample/text.ogg"},
		{"sample/tone.wav", eightBit, true, AL_FORMAT_MONO8, "Sound file sample/tone.wav should have .mp3 or .ogg extension."},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.name);
		errors.clear();
		kit.writeFile(c.name, c.bytes);
		std::shared_ptr<Sample const> const sample = SampleList::fetch(CrcString(c.name));
		auto const * const data = dynamic_cast<OpenAl11::SampleData const *>(sample->getSampleData().get());
		ASSERT_NE(data, nullptr);
		EXPECT_EQ(data->isLoaded(), c.loaded);
		EXPECT_EQ(data->getFormat(), c.format);
		EXPECT_EQ(data->getBuffer() == ~0u, !c.loaded);
		if (c.warning)
		{
			EXPECT_EQ(errors.countWarningsContaining(c.warning), 1u);
		}
		EXPECT_EQ(errors.warnings().size(), c.warning ? 1u : 0u);
	}
	EXPECT_FLOAT_EQ(SampleList::fetch(CrcString("sample/eight.ogg"))->getLength(), 0.1f);
}

// A header that claims more than the file holds gives only what is there; a rate, channel
// count or sample size that would divide by zero is refused and told.
TEST_F(OpenAl11Test, aSampleLoadsOnlyWhatItsFileHolds)
{
	std::string const tenthOfASecond(9600, '\0');
	struct Case
	{
		char const * name;
		std::string bytes;
		bool loaded;
		float length;
		int memorySize;
	};
	Case const cases[] = {
		{"sample/long.ogg", makeWave(1, 48000, 16, tenthOfASecond + "x", 1000000000), true, 0.1f, 9600},
		{"sample/norate.ogg", makeWave(1, 0, 16, tenthOfASecond, 9600), false, 0.0f, 9600},
		{"sample/nochannels.ogg", makeWave(0, 48000, 16, tenthOfASecond, 9600), false, 0.0f, 9600},
		{"sample/fourbits.ogg", makeWave(1, 48000, 4, tenthOfASecond, 9600), false, 0.0f, 9600},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.name);
		errors.clear();
		kit.writeFile(c.name, c.bytes);
		std::shared_ptr<Audio::SampleData> const data = backEnd->createSampleData(CrcString(c.name));
		EXPECT_EQ(data->isLoaded(), c.loaded);
		EXPECT_FLOAT_EQ(data->getLength(), c.length);
		EXPECT_TRUE(std::isfinite(data->getLength()));
		EXPECT_EQ(data->getMemorySize(), c.memorySize);
		EXPECT_EQ(errors.countWarningsContaining(std::string("Failed to load ") + c.name), c.loaded ? 0u : 1u);
		EXPECT_EQ(errors.warnings().size(), c.loaded ? 0u : 1u);
	}
}

// The format and the data are found by walking the chunks, whatever comes between; only 8- or
// 16-bit integer PCM of 1 or 2 channels is handed to OpenAL, anything else is told.
TEST_F(OpenAl11Test, aWaveIsReadByItsChunks)
{
	using namespace WaveChunks;
	std::string const tone = makeTonePcm();
	std::string const monoFormat = chunk("fmt ", format(1, 1, AlLoopbackDevice::cms_sampleRate, 16));
	std::string const toneData = chunk("data", tone);
	// What common tools write before the data: 13 bytes of metadata, padded to 14.
	std::string const list = chunk("LIST", std::string("INFOISFT\x05\0\0\0Lavf\0", 17));
	float const canonical = listenToReference(getSampleData(*makeSound("sound/canonical.snd", "sample/canonical.ogg", makeToneWave(), false, true))->getBuffer());
	ASSERT_GT(canonical, 0.1f);
	struct Case
	{
		char const * name;
		std::string bytes;
		int format;
		float length;
	};
	int const refused = -1;
	Case const cases[] = {
		{"sample/wave/canonical.ogg", makeToneWave(), AL_FORMAT_MONO16, 1.0f},
		{"sample/wave/list.ogg", riff(monoFormat + list + toneData), AL_FORMAT_MONO16, 1.0f},
		{"sample/wave/junk.ogg", riff(chunk("JUNK", std::string(28, '\0')) + monoFormat + toneData), AL_FORMAT_MONO16, 1.0f},
		{"sample/wave/format18.ogg", riff(chunk("fmt ", format(1, 1, AlLoopbackDevice::cms_sampleRate, 16) + little(0, 2)) + chunk("odd ", "odd") + toneData), AL_FORMAT_MONO16, 1.0f},
		{"sample/wave/datafirst.ogg", riff(toneData + monoFormat), AL_FORMAT_MONO16, 1.0f},
		// Held to the file's bytes, in whole frames.
		{"sample/wave/short.ogg", riff(monoFormat + list + "data" + little(0xfffffff0u, 4) + tone + "x"), AL_FORMAT_MONO16, 1.0f},
		{"sample/wave/extensible.ogg", riff(chunk("fmt ", extensibleFormat(1, 2, AlLoopbackDevice::cms_sampleRate, 16)) + toneData), AL_FORMAT_STEREO16, 0.5f},
		{"sample/wave/24bit.ogg", riff(chunk("fmt ", format(1, 1, AlLoopbackDevice::cms_sampleRate, 24)) + toneData), refused, 0.0f},
		{"sample/wave/float.ogg", riff(chunk("fmt ", format(3, 1, AlLoopbackDevice::cms_sampleRate, 32)) + toneData), refused, 0.0f},
		{"sample/wave/float16.ogg", riff(chunk("fmt ", format(3, 1, AlLoopbackDevice::cms_sampleRate, 16)) + toneData), refused, 0.0f},
		{"sample/wave/extensiblefloat.ogg", riff(chunk("fmt ", extensibleFormat(3, 1, AlLoopbackDevice::cms_sampleRate, 32)) + toneData), refused, 0.0f},
		{"sample/wave/extensiblefloat16.ogg", riff(chunk("fmt ", extensibleFormat(3, 1, AlLoopbackDevice::cms_sampleRate, 16)) + toneData), refused, 0.0f},
		{"sample/wave/shortextensible.ogg", riff(chunk("fmt ", extensibleFormat(1, 1, AlLoopbackDevice::cms_sampleRate, 16).substr(0, 24)) + toneData), refused, 0.0f},
		{"sample/wave/nodata.ogg", riff(monoFormat + list), refused, 0.0f},
		{"sample/wave/shortformat.ogg", riff(chunk("fmt ", format(1, 1, AlLoopbackDevice::cms_sampleRate, 16).substr(0, 14)) + toneData), refused, 0.0f},
		{"sample/wave/marks.ogg", std::string("RIFF\x04\0\0\0WAVE", 12), refused, 0.0f},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.name);
		errors.clear();
		std::shared_ptr<SoundTemplate> const sound = makeSound("sound/wave.snd", c.name, c.bytes, false, true);
		OpenAl11::SampleData const * const data = getSampleData(*sound);
		ASSERT_NE(data, nullptr);
		bool const loaded = c.format != refused;
		EXPECT_EQ(data->isLoaded(), loaded);
		EXPECT_EQ(data->getFormat(), c.format);
		EXPECT_FLOAT_EQ(data->getLength(), c.length);
		EXPECT_EQ(errors.countWarningsContaining(std::string("Failed to load ") + c.name), loaded ? 0u : 1u);
		if (!loaded)
			continue;
		EXPECT_EQ(data->getMemorySize(), static_cast<int>(tone.size()));
		EXPECT_EQ(getBufferBytes(data->getBuffer()), static_cast<int>(tone.size()));
		// The tone, nothing of the chunks around it.
		if (c.format == AL_FORMAT_MONO16)
			EXPECT_NEAR(listenToReference(data->getBuffer()) / canonical, 1.0f, 0.01f);
	}
}

// An Ogg stream of more than two channels is refused before it decodes, with no length.
TEST_F(OpenAl11Test, anOggStreamOfMoreThanTwoChannelsIsRefused)
{
	std::vector<float> const tone = AudioKitFiles::makeTone(cms_toneFrequency, 0.1f, AlLoopbackDevice::cms_sampleRate, cms_toneAmplitude);
	struct Case
	{
		char const * name;
		int channels;
		int format;
	};
	Case const cases[] = {
		{"sample/ogg/mono.ogg", 1, AL_FORMAT_MONO16},
		{"sample/ogg/stereo.ogg", 2, AL_FORMAT_STEREO16},
		{"sample/ogg/three.ogg", 3, -1},
		// Not six: libvorbisenc's 5.1 set-up leaks.
		{"sample/ogg/eight.ogg", 8, -1},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.name);
		errors.clear();
		std::string const bytes = AudioKitFiles::encodeOggVorbis(tone, AlLoopbackDevice::cms_sampleRate, c.channels);
		ASSERT_FALSE(bytes.empty());
		OggVorbis::Header header;
		ASSERT_TRUE(OggVorbis::readHeader(bytes.data(), bytes.size(), header));
		EXPECT_EQ(header.channels, c.channels);
		kit.writeFile(c.name, bytes);
		std::shared_ptr<Audio::SampleData> const data = backEnd->createSampleData(CrcString(c.name));
		auto const * const openAl = dynamic_cast<OpenAl11::SampleData const *>(data.get());
		ASSERT_NE(openAl, nullptr);
		bool const loaded = c.format != -1;
		EXPECT_EQ(data->isLoaded(), loaded);
		EXPECT_EQ(openAl->getFormat(), c.format);
		EXPECT_FLOAT_EQ(data->getLength(), loaded ? static_cast<float>(header.frames) / 48000.0f : 0.0f);
		EXPECT_EQ(data->getMemorySize(), loaded ? static_cast<int>(header.frames) * c.channels * 2 : static_cast<int>(bytes.size()));
		EXPECT_EQ(errors.countWarningsContaining(std::string("Failed to load ") + c.name), loaded ? 0u : 1u);
	}
}

// The size a sample takes decoded is known before anything is decoded, from the length an Ogg
// stream declares or the data a WAVE file holds, and one past the configured maximum is
// refused; a stream holding more than it declares stops at its declared length.
TEST_F(OpenAl11Test, aSampleLargerDecodedThanTheMaximumIsRefusedBeforeItDecodes)
{
	// Ten hours, 3.5 GB decoded, declared by the last of the pages of three seconds (of a
	// single audio page, the library would take the claim for where the stream begins): past
	// the default maximum.
	std::string const hours = claimOggLength(makeToneOgg(3.0f), 48000ull * 3600 * 10);
	OggVorbis::Header header;
	ASSERT_TRUE(OggVorbis::readHeader(hours.data(), hours.size(), header));
	EXPECT_EQ(header.frames, 48000ll * 3600 * 10);
	EXPECT_FLOAT_EQ(header.length, 36000.0f);
	EXPECT_EQ(Audio::getMaximumSampleBytes(), 256ll * 1024 * 1024);
	kit.writeFile("sample/hours.ogg", hours);
	std::shared_ptr<Audio::SampleData> const refusedHours = backEnd->createSampleData(CrcString("sample/hours.ogg"));
	EXPECT_FALSE(refusedHours->isLoaded());
	EXPECT_FLOAT_EQ(refusedHours->getLength(), 0.0f);
	EXPECT_EQ(errors.countWarningsContaining("Failed to load sample/hours.ogg"), 1u);
	// Allowed, only what is there is decoded: the storage follows the stream, not its claim.
	OggVorbis::Decoded decoded;
	ASSERT_TRUE(OggVorbis::decode(hours.data(), hours.size(), OggVorbis::Limits{2, 1ll << 40}, decoded));
	EXPECT_NEAR(decoded.length, 3.0f, 0.03f);
	EXPECT_EQ(decoded.samples.size(), static_cast<size_t>(decoded.length * 48000.0f + 0.5f));
	EXPECT_LE(decoded.samples.capacity(), 2 * decoded.samples.size() + 8192);

	// A second declared as a tenth: what follows the tenth is not decoded.
	std::string const tenth = claimOggLength(makeToneOgg(1.0f), 4800);
	ASSERT_TRUE(OggVorbis::readHeader(tenth.data(), tenth.size(), header));
	EXPECT_EQ(header.frames, 4800);
	kit.writeFile("sample/tenth.ogg", tenth);
	std::shared_ptr<Audio::SampleData> const cut = backEnd->createSampleData(CrcString("sample/tenth.ogg"));
	EXPECT_TRUE(cut->isLoaded());
	EXPECT_FLOAT_EQ(cut->getLength(), 0.1f);
	EXPECT_EQ(cut->getMemorySize(), 9600);
	EXPECT_EQ(getBufferBytes(dynamic_cast<OpenAl11::SampleData const &>(*cut).getBuffer()), 9600);

	// A second of the tone is 96,000 bytes decoded, in either kind; a WAVE file that claims a
	// gigabyte but holds a tenth of a second counts what it holds.
	kit.writeFile("sample/second.ogg", makeToneOgg(1.0f));
	kit.writeFile("sample/secondwave.ogg", makeToneWave());
	kit.writeFile("sample/claims.ogg", makeWave(1, 48000, 16, std::string(9600, '\0'), 1000000000));
	for (auto const & [maximum, secondLoads] : {std::pair{96000, true}, std::pair{95998, false}})
	{
		SCOPED_TRACE(maximum);
		start("[ClientEngine/Audio]\nmaximumSampleBytes=" + std::to_string(maximum) + "\n");
		Audio::install(backEnd.get());
		EXPECT_EQ(Audio::getMaximumSampleBytes(), maximum);
		for (char const * const name : {"sample/second.ogg", "sample/secondwave.ogg"})
		{
			SCOPED_TRACE(name);
			std::shared_ptr<Audio::SampleData> const data = backEnd->createSampleData(CrcString(name));
			EXPECT_EQ(data->isLoaded(), secondLoads);
			EXPECT_EQ(errors.countWarningsContaining(std::string("Failed to load ") + name), secondLoads ? 0u : 1u);
		}
		EXPECT_TRUE(backEnd->createSampleData(CrcString("sample/claims.ogg"))->isLoaded());
	}
}

TEST_F(OpenAl11Test, sourcesBeyondThePoolAreMadeOnDemandAndTold)
{
	std::shared_ptr<SoundTemplate> const tone = makeSound("sound/tone.snd", "sample/tone.ogg", makeToneWave(), false, true);
	std::vector<std::shared_ptr<Sound>> sounds;
	for (int count = 1; count <= 34; ++count)
	{
		sounds.push_back(tone->createSound());
		sounds.back()->play(0, -1);
		ASSERT_TRUE(sounds.back()->getInstance()) << count;
		EXPECT_EQ(backEnd->getNumberOfSourcesMadeOnDemand(), std::max(0, count - 32));
	}
	EXPECT_TRUE(errors.hasInformationContaining("openal: 1 sources"));
	EXPECT_TRUE(errors.hasInformationContaining("openal: 2 sources"));
	// Released sources serve again: no more are made.
	sounds.clear();
	std::shared_ptr<Sound> const again = tone->createSound();
	again->play(0, -1);
	EXPECT_EQ(backEnd->getNumberOfSourcesMadeOnDemand(), 2);
}

// One 3-D, non-looping sample does not start again within the replay interval of its last
// start; every other sound starts every time.
TEST_F(OpenAl11Test, aPositionalOneOffSampleStartsOnceWithinTheReplayInterval)
{
	Audio::alter(1.0f);
	std::shared_ptr<SoundTemplate> const hit = makeSound("sound/hit.snd", "sample/hit.ogg", makeToneWave(), true, false, 2.0f, 10.0f);
	std::shared_ptr<SoundTemplate> const click = makeSound("sound/click.snd", "sample/click.ogg", makeToneWave(), false, false);
	std::shared_ptr<Sound> const first = hit->createSound();
	std::shared_ptr<Sound> const second = hit->createSound();
	first->playAt(0, Vector::zero, Vector::zero);
	second->playAt(0, Vector::zero, Vector::zero);
	EXPECT_TRUE(first->getInstance());
	EXPECT_FALSE(second->getInstance());
	Audio::alter(0.6f);
	second->playAt(0, Vector::zero, Vector::zero);
	EXPECT_TRUE(second->getInstance());

	std::shared_ptr<Sound> const firstClick = click->createSound();
	std::shared_ptr<Sound> const secondClick = click->createSound();
	firstClick->play(0, -1);
	secondClick->play(0, -1);
	EXPECT_TRUE(firstClick->getInstance());
	EXPECT_TRUE(secondClick->getInstance());
}

// The first start of the process, at audio time 0, is not taken for a restart.
TEST_F(OpenAl11Test, aPositionalOneOffSampleStartsAtTheVeryBeginning)
{
	std::shared_ptr<SoundTemplate> const hit = makeSound("sound/hit.snd", "sample/hit.ogg", makeToneWave(), true, false, 2.0f, 10.0f);
	std::shared_ptr<Sound> const first = hit->createSound();
	first->playAt(0, Vector::zero, Vector::zero);
	EXPECT_TRUE(first->getInstance());
}

// The removal warns that instances live on; when they go, they touch neither OpenAL nor the
// pool of the back end that is gone, and the next back end has its own.
TEST_F(OpenAl11Test, anInstanceThatOutlivesItsBackEndReleasesNothingIntoIt)
{
	std::shared_ptr<SoundTemplate> const tone = makeSound("sound/tone.snd", "sample/tone.ogg", makeToneWave(), false, true);
	std::shared_ptr<Sound> sound = tone->createSound();
	sound->play(0, -1);
	std::shared_ptr<Audio::InstanceData> const instance = sound->getInstance();
	ASSERT_TRUE(instance);
	AudioFixture::TearDown();
	EXPECT_EQ(errors.countWarningsContaining("instance set not empty"), 1u);
	backEnd.reset();
	EXPECT_FALSE(instance->isPlaying());
	instance->setPaused(false);
	instance->applyGain(1.0f);

	AlLoopbackDevice second;
	OpenAl11 next(second.handOver(), AlLoopbackDevice::getContextAttributes());
	sound.reset();
	EXPECT_EQ(next.getNumberOfSourcesMadeOnDemand(), 0);
	AudioFixture::SetUp();
	Audio::install(&next);
	std::shared_ptr<SoundTemplate> const again = makeSound("sound/tone.snd", "sample/tone.ogg", makeToneWave(), false, true);
	std::vector<std::shared_ptr<Sound>> sounds;
	for (int count = 0; count < 32; ++count)
	{
		sounds.push_back(again->createSound());
		sounds.back()->play(0, -1);
	}
	EXPECT_EQ(next.getNumberOfSourcesMadeOnDemand(), 0);
	sounds.clear();
	AudioFixture::TearDown();
}
