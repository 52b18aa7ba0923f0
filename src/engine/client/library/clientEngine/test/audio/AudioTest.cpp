// The facade: what every back end shares (the composed gains, the listener, the clock, the
// audio world, the one-shots), its install and its removal.
#include "AudioTestKit.h"

#include "shared/audio/AudioWorld.h"
#include "shared/audio/Sample.h"
#include "shared/nullAudio/NullAudio.h"

#include "shared/core/CallChain.h"
#include "shared/core/DebugFlags.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectNotification.h"
#include "shared/world/World.h"

#include "clientTestSupport/RecordingAudio.h"
#include "starterDataKit/AudioKitFiles.h"
#include "testSupport/LinearVelocitySource.h"

#include <algorithm>
#include <functional>

namespace AudioTestNamespace
{
	using AudioTest = AudioTestKit::AudioFixture;

	// An instance that notes each alter it is given, made with or without the frame's alter.
	class AlterNotingInstance : public Audio::InstanceData
	{
	public:
		// The recorded-alters vector is held by reference, so it must outlive every instance made
		// with it; the test declares it before the instances, so the instances are destroyed
		// first.
		AlterNotingInstance(SoundTemplate const & soundTemplate, FrameAlter const frameAlter, std::vector<std::pair<AlterNotingInstance const *, float>> & alters) :
			Audio::InstanceData(0, soundTemplate, frameAlter),
			m_alters(alters)
		{
		}

		// Always reports playing and ignores pause, position, stop and gain, so the only trace an
		// instance leaves is its alter calls.
		bool isPlaying() const override { return true; }
		void setPaused(bool) override {}
		void setPositionAndVelocity(Vector const &, Vector const &) override {}
		void stop() override {}
		// Records the instance's own address with the elapsed time, so a test can check which
		// instances were altered, in what order and with what step.
		void alter(float const elapsedTime) override { m_alters.emplace_back(this, elapsedTime); }
		void applyGain(float) override {}

	private:
		std::vector<std::pair<AlterNotingInstance const *, float>> & m_alters;
	};

	// Collects, in the registry's index order, every debug flag whose name begins with
	// "ClientEngine/Audio/"; rfind with position 0 only matches at the start, so it acts as a
	// prefix test, and the expected list elsewhere depends on that order.
	std::vector<std::string> getAudioFlagNames()
	{
		std::vector<std::string> names;
		for (int index = 0; index < DebugFlags::getNumberOfFlags(); ++index)
			if (DebugFlags::getFlagName(index).rfind("ClientEngine/Audio/", 0) == 0)
				names.push_back(DebugFlags::getFlagName(index));
		return names;
	}
}

using namespace AudioTestNamespace;

// The hum plays in context 0 at volume 0.5 and the voice in context 1: the expected gain is the
// sound's volume times the master volume in the current sound mode's context and 0 in the other,
// for example 0.5 × 0.5 = 0.25 after master volume 0.5.
TEST_F(AudioTest, theFinalGainIsTheGainTimesTheVolumeInTheSoundsPlayContextAndNothingOutsideIt)
{
	RecordingAudio audio;
	std::shared_ptr<Sound> const sound = makeTemplate("sound/hum.snd", false, true)->createSound();
	sound->setVolume(0.5f);
	sound->play(0, -1);
	std::shared_ptr<Sound> const cutsceneSound = makeTemplate("sound/voice.snd", false, true)->createSound();
	cutsceneSound->play(1, -1);
	struct Step
	{
		char const * what;
		std::function<void()> act;
		float finalGain;
		float cutsceneFinalGain;
		// Gains given to the sound's instance after its start.
		int gainsGiven;
	};
	// Going by the counts, each setVolume call gives the hum a new gain even when the value is
	// unchanged (the first step keeps 1), while repeating the current sound mode gives none (5
	// stays 5, 6 stays 6).
	Step const steps[] = {
		{"master volume 1", [] { Audio::setVolume(1.0f); }, 0.5f, 0.0f, 1},
		{"master volume 0", [] { Audio::setVolume(0.0f); }, 0.0f, 0.0f, 2},
		{"master volume 1 again", [] { Audio::setVolume(1.0f); }, 0.5f, 0.0f, 3},
		{"master volume 0.5", [] { Audio::setVolume(0.5f); }, 0.25f, 0.0f, 4},
		{"sound mode 1", [] { Audio::setSoundMode(1); }, 0.0f, 0.5f, 5},
		{"sound mode 1 again", [] { Audio::setSoundMode(1); }, 0.0f, 0.5f, 5},
		{"sound mode 0", [] { Audio::setSoundMode(0); }, 0.25f, 0.0f, 6},
		{"sound mode 0 again", [] { Audio::setSoundMode(0); }, 0.25f, 0.0f, 6},
		{"the sound's own gain", [&sound] { sound->setVolume(1.0f); }, 0.5f, 0.0f, 7},
	};
	for (Step const & step : steps)
	{
		SCOPED_TRACE(step.what);
		step.act();
		EXPECT_FLOAT_EQ(audio.getPlaying(CrcString("sound/hum.snd")).finalGain, step.finalGain);
		EXPECT_FLOAT_EQ(audio.getPlaying(CrcString("sound/voice.snd")).finalGain, step.cutsceneFinalGain);
		// Silent or not, both play on.
		EXPECT_EQ(audio.getPlayingInstances().size(), 2u);
		// volumeChanges counts every gain handed to the hum's instance, so it separates a call
		// that re-sends a gain from one that sends nothing.
		EXPECT_EQ(audio.getSoundCounts("sound/hum.snd").volumeChanges, step.gainsGiven);
	}
	// The facade answers the last volume given; the back end keeps its own.
	EXPECT_FLOAT_EQ(Audio::getVolume(), 0.5f);
	// Both the facade and the recording back end hold 0.5, the last master volume given in the
	// table.
	EXPECT_FLOAT_EQ(audio.getVolume(), 0.5f);
}

// Restarts the engine with audio disabled: install still marks the facade installed, but no
// implementation is kept, so none of the calls below reach the back end.
TEST_F(AudioTest, withAudioDisabledByConfigurationNothingIsCreatedAndNothingIsReported)
{
	start("[ClientEngine/Audio]\nenabled=false\n");
	RecordingAudio audio;
	Audio::install(&audio);
	EXPECT_TRUE(Audio::isInstalled());
	EXPECT_EQ(Audio::getImplementation(), nullptr);

	std::shared_ptr<Object> const listener = std::make_shared<Object>();
	Audio::setListenerObjects(listener, listener, listener);
	std::shared_ptr<SoundTemplate> const flat = makeTemplate("sound/flat.snd", false, false);
	std::shared_ptr<Sound> const sound = makeTemplate("sound/step.snd", true, false)->createSound();
	sound->play(0, -1);
	sound->playAt(0, Vector(1.0f, 2.0f, 3.0f), Vector::zero);
	Audio::playOneShot(0, flat, false);
	Audio::setVolume(0.5f);
	Audio::setSoundMode(1);
	Audio::setSoundMode(0);
	Audio::alter(0.25f);

	EXPECT_FALSE(sound->isPlaying());
	EXPECT_EQ(sound->getInstance(), nullptr);
	EXPECT_EQ(Audio::getNumberOfInstances(), 0);
	EXPECT_EQ(Audio::createSampleData(CrcString(SampleList::cms_defaultFileName)), nullptr);
	EXPECT_TRUE(audio.getSampleDataMade().empty());
	EXPECT_TRUE(audio.getPlayed().empty());
	EXPECT_TRUE(audio.getCalls().empty());
	EXPECT_EQ(audio.getListenerUpdates(), 0);
	// Stays at its starting 1 because the setVolume call above never reached this back end.
	EXPECT_FLOAT_EQ(audio.getVolume(), 1.0f);
	// The one-shot that started nothing went at the sweep.
	EXPECT_EQ(Audio::getNumberOfOneShots(), 0);
	EXPECT_TRUE(errors.warnings().empty());
}

// Position always comes from the position object; the axes come from the orientation object when
// one is given, otherwise from the position object; the velocity is zero unless the velocity
// object has a velocity source.
TEST_F(AudioTest, theListenerTakesThePositionObjectsPlaceAndTheOrientationObjectsAxesUntilThePositionObjectGoes)
{
	RecordingAudio audio;
	std::shared_ptr<Object> position = std::make_shared<Object>();
	position->setPosition_p(Vector(1.0f, 2.0f, 3.0f));
	position->yaw_o(0.5f);
	std::shared_ptr<Object> const orientation = std::make_shared<Object>();
	orientation->setPosition_p(Vector(9.0f, 9.0f, 9.0f));
	orientation->yaw_o(-1.25f);
	std::shared_ptr<Object> const moving = std::make_shared<Object>();
	// Gives the moving object a velocity source of (0, 0, 4); the orientation object has none,
	// which is the case where the velocity object does not answer.
	LinearVelocitySource velocity(*moving);
	velocity.velocity = Vector(0.0f, 0.0f, 4.0f);
	Transform const positionFrame = position->getTransform_o2w();
	Transform const orientationFrame = orientation->getTransform_o2w();

	struct Case
	{
		char const * what;
		std::shared_ptr<Object> velocityObject;
		std::shared_ptr<Object> orientationObject;
		Transform const * axes;
		Vector velocity;
	};
	Case const cases[] = {
		{"only a position object", nullptr, nullptr, &positionFrame, Vector::zero},
		{"a velocity object that answers", moving, nullptr, &positionFrame, Vector(0.0f, 0.0f, 4.0f)},
		{"a velocity object that does not", orientation, nullptr, &positionFrame, Vector::zero},
		{"an orientation object", moving, orientation, &orientationFrame, Vector(0.0f, 0.0f, 4.0f)},
	};
	int updates = 0;
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.what);
		Audio::setListenerObjects(position, c.velocityObject, c.orientationObject);
		Audio::alter(0.125f);
		// Exactly one listener update per alter while the position object lives; ASSERT stops the
		// loop at once, since the checks below would read a stale transform.
		ASSERT_EQ(audio.getListenerUpdates(), ++updates);
		Transform const & listener = audio.getListenerTransform();
		EXPECT_EQ(listener.getPosition(), Vector(1.0f, 2.0f, 3.0f));
		EXPECT_EQ(listener.getAxisI(), c.axes->getAxisI());
		EXPECT_EQ(listener.getAxisJ(), c.axes->getAxisJ());
		EXPECT_EQ(listener.getAxisK(), c.axes->getAxisK());
		EXPECT_EQ(audio.getListenerVelocity(), c.velocity);
	}
	// The two frames really differ, so the axis checks above tell the position frame from the
	// orientation frame.
	EXPECT_NE(positionFrame.getAxisI(), orientationFrame.getAxisI());

	// Gone: the back end keeps the last listener.
	position.reset();
	Audio::alter(0.125f);
	EXPECT_EQ(audio.getListenerUpdates(), updates);
	EXPECT_EQ(audio.getListenerTransform().getPosition(), Vector(1.0f, 2.0f, 3.0f));
	// Five alters in all: one per case plus the one after the position object went, which still
	// reached the back end.
	EXPECT_EQ(audio.getAlterTimes().size(), 5u);
}

// A second install is fatal, and the exit chain removes the facade; the one live instance gives
// exactly one warning.
TEST_F(AudioTest, installRegistersTheFlagsAndChainsAndRemovalWithAnInstanceAliveWarnsOnceAndForgetsTheBackEnd)
{
	RecordingAudio audio;
	Audio::install(&audio);
	EXPECT_FATAL(Audio::install(&audio), "already installed");
	EXPECT_EQ(Audio::getImplementation(), &audio);
	// Exactly these four audio flags, in registry order, and Audio appears once in the initialize
	// chain.
	EXPECT_EQ(getAudioFlagNames(), (std::vector<std::string>{"ClientEngine/Audio/debugLogNextFrame", "ClientEngine/Audio/debugReport", "ClientEngine/Audio/expandInstances", "ClientEngine/Audio/expandSounds"}));
	std::vector<std::string> const initializing = InitializeChain::getEntryNames();
	EXPECT_EQ(std::count(initializing.begin(), initializing.end(), "Audio"), 1);
	ASSERT_NE(Audio::getAudioWorldNotification(), nullptr);

	std::shared_ptr<Sound> sound = makeTemplate("sound/hum.snd", false, true)->createSound();
	sound->play(0, -1);
	ASSERT_EQ(Audio::getNumberOfInstances(), 1);
	ExitChain::run();
	EXPECT_EQ(errors.countWarningsContaining("AudioNamespace::remove: instance set not empty"), 1u);
	EXPECT_EQ(errors.warnings().size(), 1u);
	EXPECT_FALSE(Audio::isInstalled());
	EXPECT_EQ(Audio::getImplementation(), nullptr);
	EXPECT_EQ(Audio::getAudioWorldNotification(), nullptr);

	// The instance was left alone; it leaves the registry when it goes.
	EXPECT_TRUE(sound->isPlaying());
	// The instance is still counted after removal and is taken out of the registry only when its
	// sound is destroyed.
	sound.reset();
	EXPECT_EQ(Audio::getNumberOfInstances(), 0);
}

TEST_F(AudioTest, theAudioWorldHoldsTheObjectsWithItsNotificationWhileTheyAreInTheGameWorld)
{
	// Even with no back end, install creates the audio world and its notification.
	Audio::install(nullptr);
	ASSERT_NE(Audio::getAudioWorld(), nullptr);
	World const * const audioWorld = &Audio::getAudioWorld()->getWorld();
	EXPECT_EQ(audioWorld->getName(), "Audio::ms_audioWorld");
	std::shared_ptr<Object> const carrier = std::make_shared<Object>();
	std::shared_ptr<Object> const plain = std::make_shared<Object>();
	ObjectNotification * const notification = Audio::getAudioWorldNotification();
	// Only objects carrying the notification enter the audio world; plain is added to the game
	// world below but is never counted.
	carrier->addNotification(notification, false);
	EXPECT_EQ(audioWorld->getObjectCount(), 0);
	carrier->addToWorld();
	plain->addToWorld();
	EXPECT_EQ(audioWorld->getObjectCount(), 1);
	// Leaving the game world also takes the object out of the audio world, and re-adding puts it
	// back, so the count follows game-world membership.
	carrier->removeFromWorld();
	EXPECT_EQ(audioWorld->getObjectCount(), 0);
	carrier->addToWorld();
	EXPECT_EQ(audioWorld->getObjectCount(), 1);

	// The removal takes the notification off the object, which stays in the game world.
	ExitChain::run();
	EXPECT_FALSE(carrier->hasNotification(notification));
	EXPECT_TRUE(carrier->isInWorld());
	EXPECT_TRUE(errors.warnings().empty());
	// Both objects leave the game world so the test ends with no object still added.
	carrier->removeFromWorld();
	plain->removeFromWorld();
}

TEST_F(AudioTest, theAudioStepAdvancesTheClockThenUpdatesTheBackEndAndEveryInstance)
{
	// Times are taken relative to this start because the fixture does not reset the process-wide
	// clock.
	float const start = Audio::getTime();
	// Without a back end only the clock moves.
	Audio::alter(0.25f);
	EXPECT_FLOAT_EQ(Audio::getTime() - start, 0.25f);

	RecordingAudio audio;
	Audio::alter(0.5f);
	Audio::alter(0.125f);
	EXPECT_FLOAT_EQ(Audio::getTime() - start, 0.875f);
	// Only the two alters made after the recording back end existed reach it, each with its own
	// elapsed time; the first 0.25 step only moved the clock.
	EXPECT_EQ(audio.getCalls(), (std::vector<std::string>{"alter", "alter"}));
	EXPECT_EQ(audio.getAlterTimes(), (std::vector<float>{0.5f, 0.125f}));
}

TEST_F(AudioTest, theAudioStepAltersInRegistryOrderEveryLiveInstanceThatAskedForItAndNoOther)
{
	RecordingAudio audio;
	std::shared_ptr<SoundTemplate> const hum = makeTemplate("sound/test/hum.snd", true, true);
	typedef Audio::InstanceData::FrameAlter FrameAlter;
	std::vector<std::pair<AlterNotingInstance const *, float>> alters;
	std::vector<std::unique_ptr<AlterNotingInstance>> instances;
	// Five instances alternate between asking for the frame's alter and skipping it; only indices
	// 0, 2 and 4 ask.
	for (FrameAlter const frameAlter : {FrameAlter::called, FrameAlter::skipped, FrameAlter::called, FrameAlter::skipped, FrameAlter::called})
		instances.push_back(std::make_unique<AlterNotingInstance>(*hum, frameAlter, alters));
	std::vector<AlterNotingInstance const *> asked = {instances[0].get(), instances[2].get(), instances[4].get()};
	// The expected order is address order, matching the order in which the step walks its
	// registry.
	std::sort(asked.begin(), asked.end());

	Audio::alter(0.25f);
	std::vector<std::pair<AlterNotingInstance const *, float>> expected;
	for (AlterNotingInstance const * const instance : asked)
		expected.emplace_back(instance, 0.25f);
	EXPECT_EQ(alters, expected);

	// One that goes leaves the walk; the others are altered once a frame.
	asked.erase(std::find(asked.begin(), asked.end(), instances[2].get()));
	// Destroying instance 2 removes it from the walk; the next step alters only the remaining
	// askers.
	instances[2].reset();
	alters.clear();
	Audio::alter(0.5f);
	expected.clear();
	for (AlterNotingInstance const * const instance : asked)
		expected.emplace_back(instance, 0.5f);
	EXPECT_EQ(alters, expected);
	// Four instances stay registered, including the two that skip alters: skipping affects only
	// the step, not the registry.
	EXPECT_EQ(Audio::getNumberOfInstances(), 4);
}

// Restart matches only the identical template object, so the last step adds a third one-shot even
// though the name is the same.
TEST_F(AudioTest, aOneShotWithRestartPlaysTheOneKeptAgainAndWithoutRestartAddsAnother)
{
	RecordingAudio audio;
	std::shared_ptr<SoundTemplate> const click = makeTemplate("sound/click.snd", false, false);
	struct Step
	{
		char const * what;
		std::shared_ptr<SoundTemplate const> soundTemplate;
		bool restart;
		int oneShots;
		int started;
		int stopped;
	};
	Step const steps[] = {
		{"the first", click, true, 1, 1, 0},
		// The kept one starts a new instance; the playing one stops.
		{"restarted", click, true, 1, 2, 1},
		{"another copy", click, false, 2, 3, 1},
		// Only the very template matches.
		{"a template of the same name", makeTemplate("sound/click.snd", false, false), true, 3, 4, 1},
	};
	for (Step const & step : steps)
	{
		SCOPED_TRACE(step.what);
		Audio::playOneShot(1, step.soundTemplate, step.restart);
		EXPECT_EQ(Audio::getNumberOfOneShots(), step.oneShots);
		EXPECT_EQ(audio.getSoundCounts("sound/click.snd").started, step.started);
		EXPECT_EQ(audio.getSoundCounts("sound/click.snd").stopped, step.stopped);
		// Each one-shot plays in the play context passed to playOneShot, here 1.
		EXPECT_EQ(audio.getPlayingInstances().back().playContext, 1);
	}
	// Kept while they play; released, with their instances, at the first sweep after.
	Audio::alter(0.5f);
	EXPECT_EQ(Audio::getNumberOfOneShots(), 3);
	audio.endSounds();
	Audio::alter(0.5f);
	EXPECT_EQ(Audio::getNumberOfOneShots(), 0);
	EXPECT_TRUE(audio.getInstances().empty());
}

TEST_F(AudioTest, aOneShotMustBeTwoDimensionalAndNotLooping)
{
	RecordingAudio audio;
	// A null template is ignored without a warning; a 3D or looping one warns whatever restart is,
	// and nothing is kept or played.
	Audio::playOneShot(0, nullptr, true);
	EXPECT_TRUE(errors.warnings().empty());
	Audio::playOneShot(0, makeTemplate("sound/3d.snd", true, false), true);
	Audio::playOneShot(0, makeTemplate("sound/loop.snd", false, true), false);
	EXPECT_EQ(errors.warnings().size(), 2u);
	EXPECT_TRUE(errors.hasWarningContaining("Audio::playOneShot(sound/3d.snd): can only play 2d, non-looping sounds"));
	EXPECT_TRUE(errors.hasWarningContaining("Audio::playOneShot(sound/loop.snd): can only play 2d, non-looping sounds"));
	EXPECT_EQ(Audio::getNumberOfOneShots(), 0);
	EXPECT_TRUE(audio.getPlayed().empty());
}

TEST_F(AudioTest, aOneShotThatNeverPlaysIsSweptAtTheNextFrame)
{
	// The null back end is swapped in, and the previous implementation is restored at the end so
	// later tests are unaffected.
	NullAudio silent;
	Audio::Implementation * const previous = Audio::setImplementation(&silent);
	std::shared_ptr<SoundTemplate> const click = makeTemplate("sound/click.snd", false, false);
	Audio::playOneShot(0, click, false);
	Audio::playOneShot(0, click, false);
	// Kept, each with its instance, until the sweep.
	EXPECT_EQ(Audio::getNumberOfOneShots(), 2);
	EXPECT_EQ(Audio::getNumberOfInstances(), 2);
	// With this back end the instances are not playing at the next step, so one alter sweeps both
	// one-shots and their instances.
	Audio::alter(1.0f / 60.0f);
	EXPECT_EQ(Audio::getNumberOfOneShots(), 0);
	EXPECT_EQ(Audio::getNumberOfInstances(), 0);
	Audio::setImplementation(previous);
}

// The kit's default sample: an Ogg stream whose first page holds the Vorbis identification
// header of one channel at 8 kHz, and whose last page ends the stream.
TEST(AudioKitFiles, theDefaultSampleIsAMonoOggVorbisStream)
{
	std::string const sample = AudioKitFiles::makeDefaultSample();
	// 58 is 28 bytes before the packet plus the 30-byte Vorbis identification header, so the reads
	// below stay inside the string.
	ASSERT_GT(sample.size(), 58u);
	EXPECT_EQ(sample.compare(0, 4, "OggS"), 0);
	// The first page: 27 bytes of header, one lacing value, then the identification packet.
	size_t const packet = 28;
	EXPECT_EQ(sample.compare(packet, 7, "\x01vorbis"), 0);
	// Byte 11 of the packet, after the 7-byte type and signature and the 4-byte version, is the
	// channel count.
	EXPECT_EQ(static_cast<uint8>(sample[packet + 11]), 1u);
	uint32 rate = 0;
	// The sample rate is four little-endian bytes at offset 12, built from the highest byte down.
	for (int i = 3; i >= 0; --i)
		rate = rate << 8 | static_cast<uint8>(sample[packet + 12 + static_cast<size_t>(i)]);
	EXPECT_EQ(rate, 8000u);
	// The last page is found by searching backwards for its "OggS" capture pattern; byte 5 of a
	// page header is its type flag.
	size_t const lastPage = sample.rfind("OggS");
	// Header type flag 4: the end of the stream.
	EXPECT_EQ(static_cast<uint8>(sample[lastPage + 5]) & 4u, 4u);
	// Two calls give identical bytes, so the default sample does not vary between calls.
	EXPECT_EQ(sample, AudioKitFiles::makeDefaultSample());
}
