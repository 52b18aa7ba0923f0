// Sound templates (".snd", form "SNDT"): reading both versions, writing the current one, the
// choice of a sample, the validation warnings; and the sounds that play them.
#include "AudioTestKit.h"

#include "shared/audio/Sample.h"

#include "shared/core/CallChain.h"
#include "shared/math/Vector.h"
#include "shared/random/Random.h"

#include "clientTestSupport/RecordingAudio.h"
#include "starterDataKit/StarterDataKit.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/DataFileBuilderWriter.h"

namespace SoundTemplateTestNamespace
{
	// Sample file names; SetUp writes each as a 4-byte "OggS" file, so only names not written,
	// such as sample/gone.ogg, count as missing.
	char const * const cms_one = "sample/one.ogg";
	char const * const cms_two = "sample/two.ogg";

	class SoundTemplateTest : public AudioTestKit::AudioFixture
	{
	protected:
		void SetUp() override
		{
			AudioTestKit::AudioFixture::SetUp();
			kit.writeFile(cms_one, "OggS");
			kit.writeFile(cms_two, "OggS");
		}

		std::shared_ptr<SoundTemplate const> saveAndFetch(SoundTemplate const & made, char const * const fileName)
		{
			// The template is saved through a data file writer into the named file and read back
			// through SoundTemplateList, so the fetched template takes the file name, not its own.
			kit.writeFile(fileName, StarterDataKit::makeDataFile([&made](DataFileWriteInterface & writer) { made.save(writer); }));
			return SoundTemplateList::fetch(CrcString(fileName));
		}

		// How often each of the two samples plays over the draws.
		std::pair<int, int> countDraws(RecordingAudio const & audio, Sound & sound, int const sampleIndex, int const draws)
		{
			// Value-initialised to (0,0).
			std::pair<int, int> counts;
			for (int draw = 0; draw < draws; ++draw)
			{
				// Play context 0; sampleIndex -1 picks by weight, and an index within the entries
				// picks that entry.
				sound.play(0, sampleIndex);
				// Each play stops the instance before it, so the last playing instance is the one
				// just started.
				CrcString const played = audio.getPlayingInstances().back().sampleName;
				// Anything other than cms_one is counted as the second sample.
				++(played == CrcString(cms_one) ? counts.first : counts.second);
			}
			return counts;
		}
	};
}

using namespace SoundTemplateTestNamespace;

TEST_F(SoundTemplateTest, aSavedTemplateReadsBackAndAPositionalOneIsHeardFromAtLeast1OverAtLeast1More)
{
	struct Case
	{
		char const * name;
		bool is3d;
		float minimumRange;
		float maximumRange;
		float readMinimumRange;
		float readMaximumRange;
	};
	// For 3-D templates, the read minimum is at least 1 and the read maximum at least the minimum
	// plus 1: near 0.5/1.2 reads 1/2, short 4/4.5 reads 4/5, and far is unchanged. The 2-D flat
	// template keeps 0.5/1.2.
	Case const cases[] = {
		{"sound/near.snd", true, 0.5f, 1.2f, 1.0f, 2.0f},
		{"sound/far.snd", true, 4.0f, 10.0f, 4.0f, 10.0f},
		{"sound/short.snd", true, 4.0f, 4.5f, 4.0f, 5.0f},
		{"sound/flat.snd", false, 0.5f, 1.2f, 0.5f, 1.2f},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.name);
		// Made under a name of its own: the one read takes the file's.
		SoundTemplate made(CrcString("sound/made.snd"), c.is3d, true, true, c.minimumRange, c.maximumRange);
		made.addSample(CrcString(cms_one), 2.0f);
		made.addSample(CrcString(cms_two), 0.5f);
		std::shared_ptr<SoundTemplate const> const read = saveAndFetch(made, c.name);
		EXPECT_EQ(read->is3d(), c.is3d);
		EXPECT_TRUE(read->isLooping());
		EXPECT_TRUE(read->isStreaming());
		EXPECT_FLOAT_EQ(read->getMinimumRange(), c.readMinimumRange);
		EXPECT_FLOAT_EQ(read->getMaximumRange(), c.readMaximumRange);
		ASSERT_EQ(read->getSamples().size(), 2u);
		EXPECT_EQ(read->getSamples()[1].name, CrcString(cms_two));
		// The entry holds the same sample that SampleList::fetch returns for its name.
		EXPECT_EQ(read->getSamples()[1].sample, SampleList::fetch(CrcString(cms_two)));
		EXPECT_FLOAT_EQ(read->getSamples()[0].weight, 2.0f);
		// 2.0 plus 0.5.
		EXPECT_FLOAT_EQ(read->getTotalWeight(), 2.5f);
		EXPECT_FALSE(read->isOutOfDate());
	}
	// Raising the ranges produces no warning.
	EXPECT_TRUE(errors.warnings().empty());
}

TEST_F(SoundTemplateTest, theSaveWritesTheCurrentVersionAsLaidOutByHand)
{
	// 3-D, not looping, streaming: the TYPE chunk below is expected to hold 1, 0, 1.
	SoundTemplate made(CrcString("sound/steps.snd"), true, false, true, 2.0f, 12.0f);
	made.addSample(CrcString(cms_one), 1.0f);
	made.addSample(CrcString(cms_two), 3.0f);
	DataFileBuilderWriter writer;
	made.save(writer);
	DataFileBuilder expected;
	expected.form("SNDT").form("0002");
	expected.chunk("TYPE").i8(1, "3d").i8(0, "looping").i8(1, "streaming").f32(2.0f, "minimumRange").f32(12.0f, "maximumRange").end();
	expected.chunk("SAMP").str(cms_one, "sampleName").f32(1.0f, "weight").end();
	expected.chunk("SAMP").str(cms_two, "sampleName").f32(3.0f, "weight").end();
	expected.end().end();
	// The recorded tree must match the hand-built one in both encodings.
	EXPECT_EQ(writer.getTree().toXml(), expected.toXml());
	EXPECT_EQ(writer.getTree().toIff(), expected.toIff());
}

TEST_F(SoundTemplateTest, theOlderVersionReadsWithoutItsOptionalChunksAndIsOutOfDateAndOthersAreFatal)
{
	DataFileBuilder bare;
	bare.form("SNDT").form("0001").chunk("SAMP").str(cms_one).f32(1.0f).end().end().end();
	kit.writeFile("sound/bare.snd", bare.toIff());
	DataFileBuilder full;
	full.form("SNDT").form("0001").chunk("TYPE").i8(1).i8(1).end();
	// In version "0001", TYPE holds only the 3-D and looping bytes, and ranges come from an
	// optional RANG chunk after the samples; this file is written as XML.
	full.chunk("SAMP").str(cms_one).f32(1.0f).end().chunk("RANG").f32(3.0f).f32(9.0f).end().end().end();
	kit.writeFile("sound/full.snd", full.toXml());

	std::shared_ptr<SoundTemplate const> const plain = SoundTemplateList::fetch(CrcString("sound/bare.snd"));
	// With no TYPE chunk, every flag reads false.
	EXPECT_FALSE(plain->is3d());
	EXPECT_FALSE(plain->isLooping());
	EXPECT_FALSE(plain->isStreaming());
	EXPECT_EQ(plain->getSamples().size(), 1u);
	EXPECT_TRUE(plain->isOutOfDate());
	std::shared_ptr<SoundTemplate const> const ranged = SoundTemplateList::fetch(CrcString("sound/full.snd"));
	EXPECT_TRUE(ranged->is3d());
	EXPECT_TRUE(ranged->isLooping());
	EXPECT_FLOAT_EQ(ranged->getMinimumRange(), 3.0f);
	EXPECT_FLOAT_EQ(ranged->getMaximumRange(), 9.0f);
	EXPECT_TRUE(ranged->isOutOfDate());

	DataFileBuilder future;
	future.form("SNDT").form("0003").end().end();
	kit.writeFile("sound/future.snd", future.toIff());
	// Version "0003" is unknown and fetching it throws FatalReport.
	EXPECT_THROW(SoundTemplateList::fetch(CrcString("sound/future.snd")), FatalReport);
}

TEST_F(SoundTemplateTest, aSampleIsChosenByItsWeightUnlessAnIndexWithinTheEntriesNamesIt)
{
	RecordingAudio audio;
	std::shared_ptr<Sound> const sound = makeTemplate("sound/steps.snd", false, false, {{cms_one, 1.0f}, {cms_two, 3.0f}})->createSound();
	// A fixed seed makes the draw counts repeatable.
	Random::setSeed(12345);
	std::pair<int, int> const weighted = countDraws(audio, *sound, -1, 4000);
	// Weights 1 and 3 share 4000 draws about 1000 to 3000; the bounds accept a ratio from 2.6 to
	// 3.4.
	EXPECT_GT(weighted.first, 800);
	EXPECT_GT(weighted.second, 2.6f * static_cast<float>(weighted.first));
	EXPECT_LT(weighted.second, 3.4f * static_cast<float>(weighted.first));
	EXPECT_EQ(countDraws(audio, *sound, 1, 50), std::make_pair(0, 50));
	EXPECT_EQ(countDraws(audio, *sound, 0, 50), std::make_pair(50, 0));
	// Out of range: by weight.
	std::pair<int, int> const outside = countDraws(audio, *sound, 5, 400);
	EXPECT_GT(outside.first, 40);
	EXPECT_GT(outside.second, 2 * outside.first);
	// Each play stops the instance before.
	EXPECT_EQ(audio.getPlayingInstances().size(), 1u);
}

TEST_F(SoundTemplateTest, theMostSamplesATemplateKeepsComeFromTheConfiguration)
{
	// The configuration caps a template at one sample.
	start("[ClientEngine/SoundTemplate]\nmaximumNumberOfSamples=1\n");
	kit.writeFile(cms_one, "OggS");
	kit.writeFile(cms_two, "OggS");
	DataFileBuilder file;
	file.form("SNDT").form("0002").chunk("TYPE").i8(0).i8(0).i8(0).f32(1.0f).f32(2.0f).end();
	file.chunk("SAMP").str(cms_one).f32(1.0f).end().chunk("SAMP").str(cms_two).f32(3.0f).end().end().end();
	kit.writeFile("sound/two.snd", file.toIff());
	std::shared_ptr<SoundTemplate const> const read = SoundTemplateList::fetch(CrcString("sound/two.snd"));
	ASSERT_EQ(read->getSamples().size(), 1u);
	// Only the first SAMP chunk is kept, so the total weight is 1, not 1+3, and dropping the
	// second raises no warning.
	EXPECT_EQ(read->getSamples()[0].name, CrcString(cms_one));
	EXPECT_FLOAT_EQ(read->getTotalWeight(), 1.0f);
	EXPECT_TRUE(errors.warnings().empty());
}

TEST_F(SoundTemplateTest, validationWarnsOfNoSamplesBadRangesAndMissingOrRepeatedSamples)
{
	struct Case
	{
		char const * what;
		std::shared_ptr<SoundTemplate> made;
		std::vector<std::string> warnings;
	};
	// A constructor given no ranges leaves both at 0, which the third case's warnings show.
	// Minimum 5 above maximum 2 warns of invalid ranges but not of a zero minimum.
	std::vector<Case> const cases = {
		{"a sound", makeTemplate("sound/good.snd", false, false, {{cms_one, 1.0f}}), {}},
		{"no samples", makeTemplate("sound/none.snd", false, false, {}), {"WARNING No samples specified"}},
		{"a positional sound without range", std::make_shared<SoundTemplate>(CrcString("sound/flat.snd"), true, false), {
			"WARNING No samples specified",
			"WARNING SoundTemplate::load: [sound/flat.snd] minimum range cannot be 0",
			"WARNING SoundTemplate::load: [sound/flat.snd] is a 3d sound with invalid ranges, minimum=0.00, maximum=0.00"}},
		{"ranges the wrong way", std::make_shared<SoundTemplate>(CrcString("sound/odd.snd"), true, false, false, 5.0f, 2.0f), {
			"WARNING No samples specified",
			"WARNING SoundTemplate::load: [sound/odd.snd] is a 3d sound with invalid ranges, minimum=5.00, maximum=2.00"}},
		{"samples missing and repeated", makeTemplate("sound/twice.snd", false, false, {{cms_one, 1.0f}, {"sample/gone.ogg", 1.0f}, {cms_one, 1.0f}}), {
			"WARNING Missing sample sample/gone.ogg",
			"WARNING Sample sample/one.ogg specified more than once"}},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.what);
		// Cleared for each case so that warnings do not pile up from one case to the next.
		errors.clear();
		c.made->validate();
		EXPECT_EQ(errors.warningTexts(), c.warnings);
	}
}

TEST_F(SoundTemplateTest, aSoundPlaysOneInstanceAtItsGainPlacesAPositionedOneBeforeItIsHeardAndStopsWhenItGoes)
{
	RecordingAudio audio;
	std::shared_ptr<SoundTemplate> const loop = makeTemplate("sound/loop.snd", true, true);
	std::shared_ptr<Sound> sound = loop->createSound();
	EXPECT_EQ(sound->getSoundTemplate(), loop);
	EXPECT_TRUE(sound->isLooping());
	EXPECT_TRUE(sound->is3d());
	EXPECT_FALSE(sound->isPlaying());
	EXPECT_FLOAT_EQ(sound->getVolume(), 1.0f);

	// The gain given before playing is the instance's; playing again replaces the instance.
	sound->setVolume(0.25f);
	// The first argument is recorded as the instance's play context; a plain play leaves even a
	// 3-D sound unpositioned.
	sound->play(1, -1);
	EXPECT_TRUE(sound->isPlaying());
	ASSERT_EQ(audio.getPlayingInstances().size(), 1u);
	RecordingAudio::Instance const first = audio.getPlayingInstances().front();
	EXPECT_EQ(first.templateName, CrcString("sound/loop.snd"));
	EXPECT_EQ(first.playContext, 1);
	EXPECT_FALSE(first.positioned);
	EXPECT_FLOAT_EQ(first.gain, 0.25f);
	sound->play(0, -1);
	ASSERT_EQ(audio.getPlayingInstances().size(), 1u);
	EXPECT_EQ(audio.getPlayingInstances().front().playContext, 0);
	EXPECT_EQ(audio.getSoundCounts("sound/loop.snd").stopped, 1);

	// Positioned while paused, then heard.
	sound->playAt(0, Vector(1.0f, 2.0f, 3.0f), Vector(0.0f, 0.0f, 1.0f));
	RecordingAudio::Instance const placed = audio.getPlayingInstances().front();
	EXPECT_TRUE(placed.positioned);
	EXPECT_EQ(placed.position, Vector(1.0f, 2.0f, 3.0f));
	EXPECT_EQ(placed.velocity, Vector(0.0f, 0.0f, 1.0f));
	EXPECT_FLOAT_EQ(placed.gain, 0.25f);
	// Three starts, the last by playAt, so two were without a position; the gain carries over.
	EXPECT_EQ(audio.getSoundCounts("sound/loop.snd").started, 3);
	EXPECT_EQ(audio.getSoundCounts("sound/loop.snd").startedWithoutPosition, 2);
	sound->setPositionAndVelocity(Vector(4.0f, 5.0f, 6.0f), Vector::zero);
	EXPECT_EQ(audio.getPlayingInstances().front().position, Vector(4.0f, 5.0f, 6.0f));

	// Stopped, the instance goes; a stopped sound takes a gain for its next instance.
	sound->stop();
	EXPECT_FALSE(sound->isPlaying());
	EXPECT_EQ(sound->getInstance(), nullptr);
	EXPECT_TRUE(audio.getInstances().empty());
	sound->setVolume(0.75f);
	sound->stop();
	// Three stops: the replay, playAt and the first stop. A stop on a sound that is already
	// stopped adds none.
	EXPECT_EQ(audio.getSoundCounts("sound/loop.snd").stopped, 3);

	// An instance that ended is kept until the next play or stop; one that plays is stopped
	// when its sound goes.
	sound->play(0, -1);
	audio.endSounds();
	EXPECT_FALSE(sound->isPlaying());
	// endSounds ends the instance, so the sound no longer plays but keeps the ended instance.
	EXPECT_NE(sound->getInstance(), nullptr);
	sound->play(0, -1);
	EXPECT_EQ(audio.getInstances().size(), 1u);
	// The new instance takes the 0.75 gain that was set while the sound was stopped.
	EXPECT_FLOAT_EQ(audio.getInstances().front().gain, 0.75f);
	sound.reset();
	EXPECT_EQ(audio.getSoundCounts("sound/loop.snd").stopped, 4);
	// Destroying the sound stops its playing instance and leaves none recorded.
	EXPECT_TRUE(audio.getInstances().empty());
}

TEST_F(SoundTemplateTest, aSoundIsMadeByTemplateNameAndWithoutABackEndPlaysNothing)
{
	std::shared_ptr<Sound> const missing = Sound::create(CrcString("sound/missing.snd"));
	ASSERT_TRUE(missing);
	// A missing template name falls back to the list's default template and warns.
	EXPECT_EQ(missing->getSoundTemplate()->getFileName(), CrcString(SoundTemplateList::cms_defaultFileName));
	EXPECT_TRUE(errors.hasWarningContaining("sound/missing.snd which does not exist"));

	// With no implementation, play and playAt create no instance; the previous implementation is
	// restored afterwards.
	Audio::Implementation * const previous = Audio::setImplementation(nullptr);
	missing->play(0, -1);
	missing->playAt(0, Vector::zero, Vector::zero);
	EXPECT_FALSE(missing->isPlaying());
	EXPECT_EQ(missing->getInstance(), nullptr);
	Audio::setImplementation(previous);
}
