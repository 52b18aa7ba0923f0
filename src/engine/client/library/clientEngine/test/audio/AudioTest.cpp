#include "shared/audio/Audio.h"
#include "shared/audio/NullAudio.h"
#include "shared/audio/Sample.h"
#include "shared/audio/SampleList.h"
#include "shared/audio/Sound.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/object/Object.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/PlayedSounds.h"
#include "clientTestSupport/RecordingAudio.h"
#include "starterDataKit/AudioKitFiles.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

namespace AudioTestNamespace
{
	class AudioTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			kit.installEngine();
			SoundTemplateList::install();
			SoundTemplate::install();
		}

		void TearDown() override
		{
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
		}

		ScopedThrowingErrorHandler errors;
		TestDataKit kit;
	};
}

using namespace AudioTestNamespace;

TEST_F(AudioTest, soundTemplatesReadBothVersionsAndGivePositionalSoundsARange)
{
	DataFileBuilder current;
	current.form("SNDT").form("0002").chunk("TYPE").i8(1).i8(0).i8(1).f32(0.5f).f32(1.2f).end();
	current.chunk("SAMP").str("sample/a.ogg").f32(2.0f).end().chunk("SAMP").str("sample/b.ogg").f32(1.0f).end().end().end();
	kit.writeFile("sound/current.snd", current.toIff());
	DataFileBuilder older;
	older.form("SNDT").form("0001").chunk("TYPE").i8(0).i8(1).end();
	older.chunk("SAMP").str("sample/c.ogg").f32(1.0f).end().chunk("RANG").f32(3.0f).f32(9.0f).end().end().end();
	kit.writeFile("sound/older.snd", older.toXml());

	std::shared_ptr<SoundTemplate const> const positional = SoundTemplateList::fetch(CrcString("sound/current.snd"));
	EXPECT_TRUE(positional->is3d());
	EXPECT_FALSE(positional->isLooping());
	EXPECT_TRUE(positional->isStreaming());
	// A 3-D sound is heard from at least 1 and fades over at least 1 more.
	EXPECT_FLOAT_EQ(1.0f, positional->getMinimumRange());
	EXPECT_FLOAT_EQ(2.0f, positional->getMaximumRange());
	ASSERT_EQ(2u, positional->getSamples().size());
	EXPECT_EQ("sample/b.ogg", positional->getSamples()[1].name.getStdString());
	EXPECT_FLOAT_EQ(2.0f, positional->getSamples()[0].weight);
	EXPECT_FALSE(positional->isOutOfDate());
	// One object per name while held.
	EXPECT_EQ(positional, SoundTemplateList::fetch(CrcString("sound/current.snd")));

	std::shared_ptr<SoundTemplate const> const looping = SoundTemplateList::fetch(CrcString("sound/older.snd"));
	EXPECT_FALSE(looping->is3d());
	EXPECT_TRUE(looping->isLooping());
	EXPECT_FLOAT_EQ(3.0f, looping->getMinimumRange());
	EXPECT_FLOAT_EQ(9.0f, looping->getMaximumRange());
	EXPECT_TRUE(looping->isOutOfDate());

	DataFileBuilder future;
	future.form("SNDT").form("0003").end().end();
	kit.writeFile("sound/future.snd", future.toIff());
	EXPECT_THROW(SoundTemplateList::fetch(CrcString("sound/future.snd")), FatalReport);
}

TEST_F(AudioTest, aMissingSoundGivesTheDefaultSoundWithAWarning)
{
	std::shared_ptr<SoundTemplate const> const missing = SoundTemplateList::fetch(CrcString("sound/missing.snd"));
	ASSERT_TRUE(missing);
	EXPECT_FALSE(missing->is3d());
	EXPECT_FALSE(errors.warnings().empty());
	EXPECT_TRUE(errors.hasWarningContaining("sound/missing.snd"));
}

TEST_F(AudioTest, oneShotsReachTheBackEndOnlyForTwoDimensionalNonLoopingSounds)
{
	PlayedSounds sounds;
	Audio::playOneShot(0, nullptr, true);
	Audio::playOneShot(0, std::make_shared<SoundTemplate const>(CrcString("sound/flat.snd"), false, false), true);
	Audio::playOneShot(1, std::make_shared<SoundTemplate const>(CrcString("sound/flat.snd"), false, false), false);
	EXPECT_TRUE(errors.warnings().empty());
	Audio::playOneShot(0, std::make_shared<SoundTemplate const>(CrcString("sound/3d.snd"), true, false), true);
	Audio::playOneShot(0, std::make_shared<SoundTemplate const>(CrcString("sound/loop.snd"), false, true), true);
	EXPECT_EQ((std::vector<std::string>{"sound/flat.snd", "sound/flat.snd"}), sounds.getNames());
	EXPECT_EQ(2, sounds.count("sound/flat.snd"));
	ASSERT_EQ(2u, errors.warnings().size());
	EXPECT_TRUE(errors.hasWarningContaining("Audio::playOneShot(sound/3d.snd): can only play 2d, non-looping sounds"));
	EXPECT_TRUE(errors.hasWarningContaining("Audio::playOneShot(sound/loop.snd): can only play 2d, non-looping sounds"));
	sounds.clear();
	EXPECT_EQ(0, sounds.total());
}

TEST_F(AudioTest, theListenerFollowsTheFirstObjectStillAlive)
{
	std::shared_ptr<Object> first = std::make_shared<Object>();
	std::shared_ptr<Object> const second = std::make_shared<Object>();
	Audio::setListenerObjects(first, second, nullptr);
	EXPECT_EQ(first, Audio::getListenerObject());
	first.reset();
	EXPECT_EQ(second, Audio::getListenerObject());
	Audio::setListenerObjects(nullptr, nullptr, nullptr);
	EXPECT_FALSE(Audio::getListenerObject());
}

TEST(AudioWithoutList, fetchingBeforeTheListIsInstalledIsFatal)
{
	ScopedThrowingErrorHandler errors;
	EXPECT_THROW(SoundTemplateList::fetch(CrcString("sound/any.snd")), FatalReport);
}

TEST_F(AudioTest, tracksPlayTheirTemplateWhileEnabledAndTheVolumeReachesTheBackEnd)
{
	NullAudio audio;
	Audio::Implementation * const previous = Audio::getImplementation();
	Audio::install(&audio);
	auto const music = std::make_shared<SoundTemplate const>(CrcString("sound/music.snd"), false, true);
	auto const ambient = std::make_shared<SoundTemplate const>(CrcString("sound/ambient.snd"), false, true);
	{
		Audio::Track first;
		Audio::Track second;
		// Enabled without a template: silent until one is given.
		first.enable();
		EXPECT_TRUE(first.isEnabled());
		EXPECT_TRUE(audio.getPlayingTracks().empty());
		first.setSoundTemplate(music);
		second.setSoundTemplate(ambient);
		EXPECT_EQ(audio.getPlayingTracks(), (std::vector<CrcString>{CrcString("sound/music.snd")}));
		second.enable();
		EXPECT_EQ(audio.getPlayingTracks(), (std::vector<CrcString>{CrcString("sound/ambient.snd"), CrcString("sound/music.snd")}));

		// A playing track switches to its new template, and stops for none.
		first.setSoundTemplate(ambient);
		EXPECT_EQ(audio.getPlayingTracks(), (std::vector<CrcString>{CrcString("sound/ambient.snd"), CrcString("sound/ambient.snd")}));
		first.setSoundTemplate(nullptr);
		EXPECT_EQ(audio.getPlayingTracks(), (std::vector<CrcString>{CrcString("sound/ambient.snd")}));
		second.disable();
		EXPECT_FALSE(second.isEnabled());
		EXPECT_TRUE(audio.getPlayingTracks().empty());
		second.enable();

		EXPECT_FLOAT_EQ(Audio::getVolume(), 1.0f);
		Audio::setVolume(0.0f);
		EXPECT_FLOAT_EQ(audio.getVolume(), 0.0f);
		EXPECT_FLOAT_EQ(Audio::getVolume(), 0.0f);
		Audio::setVolume(1.0f);
		EXPECT_FLOAT_EQ(audio.getVolume(), 1.0f);
	}
	// A track that goes stops what it played.
	EXPECT_TRUE(audio.getPlayingTracks().empty());
	// Without a back end a track keeps its state and nothing plays.
	Audio::install(nullptr);
	Audio::Track silent;
	silent.setSoundTemplate(music);
	silent.enable();
	EXPECT_TRUE(silent.isEnabled());
	EXPECT_TRUE(audio.getPlayingTracks().empty());
	silent.disable();
	Audio::install(previous);
	EXPECT_TRUE(errors.warnings().empty());
}

TEST_F(AudioTest, theAudioStepAdvancesTheAudioClockAndUpdatesTheBackEnd)
{
	float const start = Audio::getTime();
	// Without a back end only the clock moves.
	Audio::alter(0.25f);
	Audio::clearSounds();
	EXPECT_FLOAT_EQ(Audio::getTime() - start, 0.25f);

	RecordingAudio audio;
	Audio::alter(0.5f);
	Audio::alter(0.125f);
	Audio::clearSounds();
	EXPECT_FLOAT_EQ(Audio::getTime() - start, 0.875f);
	EXPECT_EQ(audio.getCalls(), (std::vector<std::string>{"alter", "alter", "clearSounds"}));
	EXPECT_EQ(audio.getAlterTimes(), (std::vector<float>{0.5f, 0.125f}));
}

TEST_F(AudioTest, samplesAreOnePerNameAndAMissingOneIsTheDefaultSampleWithAWarning)
{
	EXPECT_FATAL(SampleList::fetch(CrcString("sample/hit.ogg")), "not installed");
	SampleList::install();
	EXPECT_FATAL(SampleList::install(), "already installed");
	kit.writeFile("sample/hit.ogg", "OggS");
	kit.writeFile(SampleList::cms_defaultFileName, "OggS");

	std::shared_ptr<Sample const> const hit = SampleList::fetch(CrcString("sample/hit.ogg"));
	EXPECT_EQ(hit, SampleList::fetch(CrcString("sample/hit.ogg")));
	EXPECT_EQ(hit->getFileName(), CrcString("sample/hit.ogg"));
	EXPECT_TRUE(errors.warnings().empty());

	std::shared_ptr<Sample const> const missing = SampleList::fetch(CrcString("sample/missing.ogg"));
	EXPECT_EQ(missing->getName(), CrcString("sample/missing.ogg"));
	EXPECT_EQ(missing->getFileName(), CrcString(SampleList::cms_defaultFileName));
	EXPECT_TRUE(errors.hasWarningContaining("sample/missing.ogg"));

	ExitChain::run();
	EXPECT_FALSE(SampleList::isInstalled());
}

// The kit's default sample: an Ogg stream whose first page holds the Vorbis identification
// header of one channel at 8 kHz, and whose last page ends the stream.
TEST(AudioKitFiles, theDefaultSampleIsAMonoOggVorbisStream)
{
	std::string const sample = AudioKitFiles::makeDefaultSample();
	ASSERT_GT(sample.size(), 58u);
	EXPECT_EQ(sample.compare(0, 4, "OggS"), 0);
	// The first page: 27 bytes of header, one lacing value, then the identification packet.
	size_t const packet = 28;
	EXPECT_EQ(sample.compare(packet, 7, "\x01vorbis"), 0);
	EXPECT_EQ(static_cast<uint8>(sample[packet + 11]), 1u);
	uint32 rate = 0;
	for (int i = 3; i >= 0; --i)
		rate = rate << 8 | static_cast<uint8>(sample[packet + 12 + static_cast<size_t>(i)]);
	EXPECT_EQ(rate, 8000u);
	size_t const lastPage = sample.rfind("OggS");
	// Header type flag 4: the end of the stream.
	EXPECT_EQ(static_cast<uint8>(sample[lastPage + 5]) & 4u, 4u);
	EXPECT_EQ(sample, AudioKitFiles::makeDefaultSample());
}

TEST_F(AudioTest, aSoundPlaysOneInstanceAtItsVolumeUntilStoppedAndTheRecordingBackEndCountsIt)
{
	RecordingAudio audio;
	std::shared_ptr<SoundTemplate const> const loop = std::make_shared<SoundTemplate const>(CrcString("sound/loop.snd"), false, true);
	std::shared_ptr<Sound> const sound = loop->createSound();
	EXPECT_EQ(sound->getSoundTemplate(), loop);
	EXPECT_TRUE(sound->isLooping());
	EXPECT_FALSE(sound->is3d());
	EXPECT_FALSE(sound->isPlaying());
	EXPECT_FLOAT_EQ(sound->getVolume(), 1.0f);

	// The volume given before playing is the instance's gain; playing again replaces the
	// instance.
	sound->setVolume(0.25f);
	sound->play(1, -1);
	EXPECT_TRUE(sound->isPlaying());
	ASSERT_EQ(audio.getPlayingSounds().size(), 1u);
	NullAudio::PlayingSound const & first = audio.getPlayingSounds().begin()->second;
	EXPECT_EQ(first.templateName, CrcString("sound/loop.snd"));
	EXPECT_EQ(first.start.soundMode, 1);
	EXPECT_EQ(first.start.sampleIndex, -1);
	EXPECT_FALSE(first.start.positioned);
	EXPECT_FLOAT_EQ(first.volume, 0.25f);
	sound->play(0, 2);
	ASSERT_EQ(audio.getPlayingSounds().size(), 1u);
	EXPECT_EQ(audio.getPlayingSounds().begin()->second.start.sampleIndex, 2);
	sound->setVolume(0.5f);
	EXPECT_FLOAT_EQ(audio.getPlayingSounds().begin()->second.volume, 0.5f);

	// A positioned instance, moved; stopping releases it, and a stopped sound takes no volume.
	sound->playAt(0, Vector(1.0f, 2.0f, 3.0f), Vector(0.0f, 0.0f, 1.0f));
	sound->setPositionAndVelocity(Vector(4.0f, 5.0f, 6.0f), Vector::zero);
	NullAudio::PlayingSound const & placed = audio.getPlayingSounds().begin()->second;
	EXPECT_TRUE(placed.start.positioned);
	EXPECT_EQ(placed.start.soundMode, 0);
	EXPECT_EQ(placed.start.position, Vector(4.0f, 5.0f, 6.0f));
	sound->stop();
	EXPECT_FALSE(sound->isPlaying());
	EXPECT_TRUE(audio.getPlayingSounds().empty());
	sound->setVolume(0.75f);
	sound->stop();

	RecordingAudio::SoundCounts const counts = audio.getSoundCounts("sound/loop.snd");
	EXPECT_EQ(counts.started, 3);
	EXPECT_EQ(counts.stopped, 3);
	EXPECT_EQ(counts.volumeChanges, 1);
	EXPECT_EQ(audio.getSoundCounts().started, 3);
	EXPECT_EQ(audio.getSoundCounts("sound/other.snd").started, 0);

	// Destroying a playing sound stops it.
	sound->play(0, -1);
	std::shared_ptr<Sound> second = loop->createSound();
	second->play(0, -1);
	EXPECT_EQ(audio.getPlayingSounds().size(), 2u);
	second.reset();
	EXPECT_EQ(audio.getPlayingSounds().size(), 1u);
}

TEST_F(AudioTest, aSoundIsMadeByTemplateNameAndWithoutABackEndPlaysNothing)
{
	std::shared_ptr<Sound> const missing = Sound::create(CrcString("sound/missing.snd"));
	ASSERT_TRUE(missing);
	EXPECT_EQ(missing->getSoundTemplate()->getFileName(), CrcString(SoundTemplateList::cms_defaultFileName));
	EXPECT_TRUE(errors.hasWarningContaining("sound/missing.snd which does not exist"));

	Audio::Implementation * const previous = Audio::getImplementation();
	Audio::install(nullptr);
	missing->play(0, -1);
	EXPECT_FALSE(missing->isPlaying());
	Audio::install(previous);
}
