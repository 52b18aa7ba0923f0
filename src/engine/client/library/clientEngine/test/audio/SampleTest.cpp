// Samples: the back end's data for one sound file, asked for a limited number of times, and
// the list that hands them out.
#include "AudioTestKit.h"

#include "shared/audio/Sample.h"
#include "shared/nullAudio/NullAudio.h"

#include "shared/core/CallChain.h"

#include "clientTestSupport/RecordingAudio.h"

#include <algorithm>

namespace SampleTestNamespace
{
	using SampleTest = AudioTestKit::AudioFixture;
}

using namespace SampleTestNamespace;

TEST_F(SampleTest, withTheNullBackEndTheDataLoadsAtTheFirstAttemptAndLastsASecond)
{
	NullAudio silent;
	Audio::Implementation * const previous = Audio::setImplementation(&silent);
	std::shared_ptr<SoundTemplate> const flat = makeTemplate("sound/flat.snd", false, false);
	Sample const & sample = *flat->getSamples().front().sample;
	EXPECT_EQ(sample.getLoadAttempts(), 1);
	ASSERT_NE(sample.getSampleData(), nullptr);
	EXPECT_TRUE(sample.getSampleData()->isLoaded());
	EXPECT_STREQ(sample.getSampleData()->getKind(), "default");
	EXPECT_FLOAT_EQ(sample.getLength(), 1.0f);
	EXPECT_FLOAT_EQ(flat->getMaximumSampleLength(), 1.0f);
	EXPECT_NE(sample.createInstance(0, *flat, false), nullptr);
	EXPECT_EQ(sample.getLoadAttempts(), 1);
	Audio::setImplementation(previous);
}

// Without a back end (audio disabled), one attempt at construction and one at each of the next
// two starts, then no more until a reload.
TEST_F(SampleTest, aSampleThatDoesNotLoadTriesThreeTimesInAllUntilItIsReloaded)
{
	Audio::Implementation * const previous = Audio::setImplementation(nullptr);
	std::shared_ptr<SoundTemplate> const flat = makeTemplate("sound/flat.snd", false, false);
	Sample & sample = const_cast<Sample &>(*flat->getSamples().front().sample);
	EXPECT_EQ(sample.getLoadAttempts(), 1);
	EXPECT_FLOAT_EQ(sample.getLength(), 0.0f);
	EXPECT_FLOAT_EQ(flat->getMaximumSampleLength(), 0.0f);
	for (int const attempts : {2, 3, 3, 3})
	{
		EXPECT_EQ(sample.createInstance(0, *flat, false), nullptr);
		EXPECT_EQ(sample.getLoadAttempts(), attempts);
	}

	// Given up: a back end that would load it is not asked, until the sample reloads.
	NullAudio silent;
	Audio::setImplementation(&silent);
	EXPECT_EQ(sample.createInstance(0, *flat, false), nullptr);
	EXPECT_EQ(sample.getLoadAttempts(), 3);
	sample.reload();
	EXPECT_EQ(sample.getLoadAttempts(), 1);
	EXPECT_NE(sample.createInstance(0, *flat, false), nullptr);
	EXPECT_EQ(sample.getLoadAttempts(), 1);
	Audio::setImplementation(previous);
}

TEST_F(SampleTest, samplesAreOnePerNameAndAMissingOneIsTheDefaultSampleWithAWarning)
{
	EXPECT_FATAL(SampleList::install(), "already installed");
	kit.writeFile("sample/hit.ogg", "OggS");

	RecordingAudio audio;
	std::shared_ptr<Sample const> const hit = SampleList::fetch(CrcString("sample/hit.ogg"));
	EXPECT_EQ(hit, SampleList::fetch(CrcString("sample/hit.ogg")));
	EXPECT_EQ(hit->getFileName(), CrcString("sample/hit.ogg"));
	EXPECT_TRUE(errors.warnings().empty());

	std::shared_ptr<Sample const> const missing = SampleList::fetch(CrcString("sample/missing.ogg"));
	EXPECT_EQ(missing->getName(), CrcString("sample/missing.ogg"));
	EXPECT_EQ(missing->getFileName(), CrcString(SampleList::cms_defaultFileName));
	EXPECT_TRUE(errors.hasWarningContaining("sample/missing.ogg"));
	EXPECT_EQ(audio.getSampleDataMade(), (std::vector<CrcString>{CrcString("sample/hit.ogg"), CrcString(SampleList::cms_defaultFileName)}));

	// A reload drops the data, released to the back end, and asks for the file that was read
	// again: the back end would open the missing one.
	SampleList::reloadAll();
	std::vector<CrcString> const & made = audio.getSampleDataMade();
	ASSERT_EQ(made.size(), 4u);
	EXPECT_EQ(std::count(made.begin(), made.end(), CrcString("sample/missing.ogg")), 0);
	EXPECT_EQ(audio.getSampleDataReleased().size(), 2u);

	ExitChain::run();
	EXPECT_FALSE(SampleList::isInstalled());
	EXPECT_FATAL(SampleList::fetch(CrcString("sample/hit.ogg")), "not installed");
}
