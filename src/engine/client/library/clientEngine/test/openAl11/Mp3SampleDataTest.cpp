// MP3 music through the OpenAL back end: a tone encoded by LAME, heard on the loopback device
// against the same tone decoded by plain libmpg123.
#include "OpenAl11TestKit.h"

#include "shared/core/Os.h"
#include "shared/openAl11/Mp3SampleData.h"

#include <mpg123.h>

namespace Mp3SampleDataTestNamespace
{
	using Mp3SampleDataTest = OpenAl11TestKit::OpenAl11Fixture;
	using namespace OpenAl11TestKit;

	char const * const cms_sampleName = "sample/music/tone.mp3";
	// The encoder's and the decoder's delay, silent, lie in the first frames of a file.
	int const cms_pastTheEncoderDelay = 4;

	std::string makeToneMp3(float const seconds)
	{
		return AudioKitFiles::encodeMp3(AudioKitFiles::makeTone(cms_toneFrequency, seconds, AlLoopbackDevice::cms_sampleRate, cms_toneAmplitude), AlLoopbackDevice::cms_sampleRate);
	}

	// The whole file by plain libmpg123, fed at once, in one OpenAL buffer.
	uint32 decodeIntoBuffer(std::string const & mp3)
	{
		mpg123_handle * const handle = mpg123_new(nullptr, nullptr);
		mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
		mpg123_format_none(handle);
		mpg123_format(handle, AlLoopbackDevice::cms_sampleRate, MPG123_MONO, MPG123_ENC_SIGNED_16);
		mpg123_open_feed(handle);
		mpg123_feed(handle, reinterpret_cast<unsigned char const *>(mp3.data()), mp3.size());
		std::vector<unsigned char> pcm;
		unsigned char chunk[8192];
		for (;;)
		{
			size_t got = 0;
			int const result = mpg123_read(handle, chunk, sizeof(chunk), &got);
			pcm.insert(pcm.end(), chunk, chunk + got);
			if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
				break;
		}
		mpg123_delete(handle);
		ALuint buffer = 0;
		alGenBuffers(1, &buffer);
		alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size()), AlLoopbackDevice::cms_sampleRate);
		EXPECT_EQ(alGetError(), AL_NO_ERROR);
		return buffer;
	}

	void deleteBuffer(uint32 const buffer)
	{
		ALuint const name = buffer;
		alDeleteBuffers(1, &name);
	}
}

using namespace Mp3SampleDataTestNamespace;

TEST_F(Mp3SampleDataTest, anMp3IsHeardAtTheLevelOfItsPlainDecodingAndStartsOncePerFrame)
{
	std::string const mp3 = makeToneMp3(1.0f);
	ASSERT_FALSE(mp3.empty());
	std::shared_ptr<SoundTemplate> const music = makeSound("sound/music.snd", cms_sampleName, mp3, false, true);
	std::shared_ptr<Audio::SampleData> const data = music->getSamples().front().sample->getSampleData();
	ASSERT_TRUE(dynamic_cast<Mp3SampleData const *>(data.get()));
	EXPECT_STREQ(data->getKind(), "mp3");
	EXPECT_TRUE(data->isLoaded());
	EXPECT_NEAR(data->getLength(), 1.0f, 0.1f);
	EXPECT_EQ(data->getMemorySize(), static_cast<int>(mp3.size()));
	uint32 const buffer = decodeIntoBuffer(mp3);
	float const reference = listenToReference(buffer, nullptr, 1.0f, 1.0f, cms_pastTheEncoderDelay);
	deleteBuffer(buffer);
	ASSERT_GT(reference, 0.1f);

	std::shared_ptr<Sound> const first = music->createSound();
	std::shared_ptr<Sound> const second = music->createSound();
	first->play(0, -1);
	second->play(0, -1);
	EXPECT_TRUE(first->getInstance());
	EXPECT_FALSE(second->getInstance());
	EXPECT_NEAR(listen(6, cms_frameTime, cms_pastTheEncoderDelay) / reference, 1.0f, 0.05f);
	// Its position changes nothing.
	first->setPositionAndVelocity(Vector(100.0f, 0.0f, 0.0f), Vector::zero);
	EXPECT_NEAR(listen() / reference, 1.0f, 0.05f);

	Os::incrementFrameNumber();
	second->play(0, -1);
	EXPECT_TRUE(second->getInstance());
	EXPECT_TRUE(errors.warnings().empty());
}

// A looping tune plays on past its end; a one-off one falls silent and its one-shot goes.
TEST_F(Mp3SampleDataTest, aLoopingTuneIsHeardPastItsEndAndAOneOffOneEnds)
{
	std::string const mp3 = makeToneMp3(0.5f);
	uint32 const buffer = decodeIntoBuffer(mp3);
	float const reference = listenToReference(buffer, nullptr, 1.0f, 1.0f, cms_pastTheEncoderDelay);
	deleteBuffer(buffer);
	std::shared_ptr<SoundTemplate> const looping = makeSound("sound/loop.snd", "sample/music/loop.mp3", mp3, false, true);
	std::shared_ptr<Sound> const tune = looping->createSound();
	tune->play(0, -1);
	listen(60);
	EXPECT_TRUE(tune->isPlaying());
	// Where it starts again, the encoder's silence may fall in what is measured.
	EXPECT_GT(listen() / reference, 0.5f);
	tune->stop();

	std::shared_ptr<SoundTemplate> const once = makeSound("sound/once.snd", "sample/music/once.mp3", mp3, false, false);
	Os::incrementFrameNumber();
	Audio::playOneShot(0, once, false);
	EXPECT_EQ(Audio::getNumberOfOneShots(), 1);
	listen(60);
	EXPECT_LT(listen(), cms_silence);
	EXPECT_EQ(Audio::getNumberOfOneShots(), 0);
}

// Started paused it is silent until unpaused; a frame of two seconds, longer than what is
// queued, does not end it.
TEST_F(Mp3SampleDataTest, startPausedWaitsAndALongFrameDoesNotEndIt)
{
	std::string const mp3 = makeToneMp3(4.0f);
	uint32 const buffer = decodeIntoBuffer(mp3);
	float const reference = listenToReference(buffer, nullptr, 1.0f, 1.0f, cms_pastTheEncoderDelay);
	deleteBuffer(buffer);
	std::shared_ptr<SoundTemplate> const music = makeSound("sound/music.snd", cms_sampleName, mp3, false, false);
	std::shared_ptr<Sound> const holder = music->createSound();
	std::shared_ptr<Audio::InstanceData> const instance = music->createInstance(0, true, -1);
	ASSERT_TRUE(instance);
	EXPECT_FALSE(instance->isPlaying());
	EXPECT_LT(listen(), cms_silence);
	instance->setPaused(false);
	EXPECT_TRUE(instance->isPlaying());
	EXPECT_NEAR(listen(6, cms_frameTime, cms_pastTheEncoderDelay) / reference, 1.0f, 0.05f);
	instance->setPaused(true);
	EXPECT_FALSE(instance->isPlaying());
	EXPECT_LT(listen(), cms_silence);
	instance->setPaused(false);

	static_cast<void>(device.render(AlLoopbackDevice::cms_sampleRate * 2));
	Audio::alter(2.0f);
	EXPECT_TRUE(instance->isPlaying());
	EXPECT_NEAR(listen() / reference, 1.0f, 0.05f);
}

// The sample loaded, then its file changed: the start warns and yields nothing.
TEST_F(Mp3SampleDataTest, aPlayerThatCannotBeMadeWarnsAndYieldsNoInstance)
{
	std::shared_ptr<SoundTemplate> const music = makeSound("sound/music.snd", cms_sampleName, makeToneMp3(0.5f), false, true);
	ASSERT_TRUE(music->getSamples().front().sample->getSampleData()->isLoaded());
	kit.writeFile(cms_sampleName, "no longer music");
	std::shared_ptr<Sound> const sound = music->createSound();
	sound->play(0, -1);
	EXPECT_FALSE(sound->getInstance());
	EXPECT_EQ(errors.countWarningsContaining("Could not create MP3 player"), 1u);

	kit.writeFile("sample/music/text.mp3", "not music either");
	std::shared_ptr<Audio::SampleData> const text = backEnd->createSampleData(CrcString("sample/music/text.mp3"));
	EXPECT_FALSE(text->isLoaded());
}

// With every source of the device taken the player warns once and yields nothing: it never
// queues on source 0, which is no source. With a source free again it plays.
TEST_F(Mp3SampleDataTest, withNoSourceLeftThePlayerWarnsOnceAndYieldsNothing)
{
	std::shared_ptr<SoundTemplate> const music = makeSound("sound/music.snd", cms_sampleName, makeToneMp3(0.5f), false, true);
	ASSERT_TRUE(music->getSamples().front().sample->getSampleData()->isLoaded());
	static_cast<void>(alGetError());
	std::vector<ALuint> taken;
	for (;;)
	{
		ALuint source = 0;
		alGenSources(1, &source);
		if (alGetError() != AL_NO_ERROR)
			break;
		taken.push_back(source);
		ASSERT_LT(taken.size(), 65536u) << "OpenAL Soft gives sources without end";
	}
	std::shared_ptr<Sound> const sound = music->createSound();
	sound->play(0, -1);
	EXPECT_FALSE(sound->getInstance());
	EXPECT_EQ(errors.countWarningsContaining("Could not create MP3 player"), 1u);
	EXPECT_EQ(errors.warnings().size(), 1u);

	alDeleteSources(static_cast<ALsizei>(taken.size()), taken.data());
	ASSERT_EQ(alGetError(), AL_NO_ERROR);
	Os::incrementFrameNumber();
	sound->play(0, -1);
	EXPECT_TRUE(sound->getInstance());
	EXPECT_EQ(errors.warnings().size(), 1u);
}
