// The silent back end: everything loads and is accepted, nothing plays, every gain is 0.
#include "shared/audio/Audio.h"
#include "shared/audio/AudioImplementation.h"
#include "shared/audio/Sample.h"
#include "shared/audio/SampleList.h"
#include "shared/audio/Sound.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/nullAudio/NullAudio.h"

#include "shared/core/CrcString.h"
#include "shared/core/DebugFlags.h"
#include "shared/math/Transform.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

namespace NullAudioTestNamespace
{
	// Linear search of the registered debug flags by name.
	bool isFlagRegistered(std::string const & name)
	{
		for (int index = 0; index < DebugFlags::getNumberOfFlags(); ++index)
			if (DebugFlags::getFlagName(index) == name)
				return true;
		return false;
	}

	class NullAudioTest : public ::testing::Test
	{
	protected:
		// The engine over the data kit comes first, then the sample list, the sound template list
		// and the sound template, in that order. Sound mode, volume and the sound list are then
		// reset so each test starts alike.
		void SetUp() override
		{
			kit.installEngine();
			SampleList::install();
			SoundTemplateList::install();
			SoundTemplate::install();
			Audio::setSoundMode(0);
			Audio::setVolume(1.0f);
			Audio::clearSounds();
		}

		void TearDown() override
		{
			// Sounds are cleared while the engine is still installed, before it is removed.
			Audio::clearSounds();
			SetupSharedEngine::remove();
		}

		ScopedThrowingErrorHandler errors;
		TestDataKit kit;
	};
}

using namespace NullAudioTestNamespace;

TEST_F(NullAudioTest, everySampleLoadsAndEveryInstanceIsTakenButNothingPlaysAndEveryGainIs0)
{
	Audio::Implementation * previous = nullptr;
	{
		NullAudio silent;
		// The previous implementation is kept and put back before silent leaves its scope, so
		// Audio is not left holding a destroyed object.
		previous = Audio::setImplementation(&silent);
		EXPECT_TRUE(isFlagRegistered("ClientEngine/NullAudio/debugReport"));
		// A second one leaves the flag to the first.
		{
			// A second instance is built and destroyed; the flag stays registered, so it belongs
			// to the first one.
			NullAudio another;
		}
		EXPECT_TRUE(isFlagRegistered("ClientEngine/NullAudio/debugReport"));
		EXPECT_FLOAT_EQ(silent.getDefaultVolume(), 0.5f);
		silent.setVolume(1.0f);
		// Asking for volume 1 still reads back 0.
		EXPECT_FLOAT_EQ(silent.getVolume(), 0.0f);
		silent.setListener(Transform::identity, Vector::zero);
		silent.alter(0.5f);

		std::shared_ptr<Audio::SampleData> const data = Audio::createSampleData(CrcString("sample/anything.ogg"));
		ASSERT_NE(data, nullptr);
		EXPECT_TRUE(data->isLoaded());
		// Any name gives a loaded sample one second long that takes no memory.
		EXPECT_FLOAT_EQ(data->getLength(), 1.0f);
		EXPECT_EQ(data->getMemorySize(), 0);
		EXPECT_EQ(data->getFileName(), CrcString("sample/anything.ogg"));

		std::shared_ptr<SoundTemplate> const hum = std::make_shared<SoundTemplate>(CrcString("sound/hum.snd"), true, true, false, 1.0f, 5.0f);
		hum->addSample(CrcString(SampleList::cms_defaultFileName), 1.0f);
		hum->addSample(CrcString(SampleList::cms_defaultFileName), 2.0f);
		// Both samples are the null one-second sample, so the longest is 1.
		EXPECT_FLOAT_EQ(hum->getMaximumSampleLength(), 1.0f);
		for (bool const startPaused : {false, true})
		{
			// An instance is created whether it starts paused or not, and it never plays, even
			// after unpausing.
			std::shared_ptr<Audio::InstanceData> const instance = data->createInstanceData(1, *hum, startPaused);
			ASSERT_NE(instance, nullptr);
			EXPECT_EQ(instance->getPlayContext(), 1);
			EXPECT_EQ(instance->getSoundTemplate(), hum.get());
			instance->setPaused(false);
			instance->setPositionAndVelocity(Vector(1.0f, 2.0f, 3.0f), Vector::zero);
			instance->setGain(0.5f);
			EXPECT_FALSE(instance->isPlaying());
			instance->stop();
		}

		std::shared_ptr<Sound> const sound = hum->createSound();
		// Playing creates an instance, but the sound still reports that it is not playing.
		sound->playAt(0, Vector(1.0f, 2.0f, 3.0f), Vector::zero);
		EXPECT_NE(sound->getInstance(), nullptr);
		EXPECT_FALSE(sound->isPlaying());
		Audio::setImplementation(previous);
	}
	// Destroying the first instance removed the flag.
	EXPECT_FALSE(isFlagRegistered("ClientEngine/NullAudio/debugReport"));
	EXPECT_TRUE(errors.warnings().empty());
}
