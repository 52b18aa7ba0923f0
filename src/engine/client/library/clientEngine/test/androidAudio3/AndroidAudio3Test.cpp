// The second platform back end's books: which player a file goes to, the batches of pooled
// samples under their budget, the panning law, and the two kinds of instance.
#include "../audio/AudioTestKit.h"

#include "shared/androidAudio3/AndroidAudio3.h"
#include "shared/audio/OggVorbis.h"

#include "shared/math/Transform.h"
#include "shared/math/Vector.h"

#include "starterDataKit/AudioKitFiles.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace AndroidAudio3TestNamespace
{
	// Passed to startBackEnd by the tests that look for the back end's information lines ("Using
	// AndroidAudio3", "Created …", "Skipped playing …"). The other tests start it with no
	// configuration.
	char const * const cms_debugReport = "[ClientEngine/AndroidAudio3]\ndebugReport=true\n";

	// Each test swaps an AndroidAudio3 in as the Audio implementation and keeps the sample data it
	// creates in m_data. Dropping an entry is how a test releases a sample.
	class AndroidAudio3Test : public AudioTestKit::AudioFixture
	{
	protected:
		void TearDown() override
		{
			// The back end stops before the base tear down, so samples are released and the
			// previous implementation restored while the rest of the fixture is still up.
			stopBackEnd();
			AudioFixture::TearDown();
		}

		// The back end put in by a swap, its table read, with the configuration text.
		AndroidAudio3 & startBackEnd(std::string const & configuration = std::string())
		{
			// Stopping first lets one test start twice. Without it, setImplementation would hand
			// back the first back end as m_previous, and that back end is destroyed when m_backEnd
			// is replaced.
			stopBackEnd();
			start(configuration);
			m_backEnd = std::make_unique<AndroidAudio3>();
			m_previous = Audio::setImplementation(m_backEnd.get());
			m_backEnd->initialize();
			return *m_backEnd;
		}

		void stopBackEnd()
		{
			// The samples go first, while the back end still exists. The test that calls
			// stopBackEnd then sees the batched total fall to 0.
			m_data.clear();
			if (!m_backEnd)
				return;
			// The old implementation goes back before the reset, so Audio never points at a
			// destroyed back end.
			Audio::setImplementation(m_previous);
			m_backEnd.reset();
		}

		// Kept until released, or until the test ends or the back end goes.
		Audio::SampleData * create(char const * const name)
		{
			// createSampleData can give null for a sample the budget refuses. Null is returned but
			// not kept. A pointer handed out is valid only while m_data holds its entry.
			std::shared_ptr<Audio::SampleData> const data = m_backEnd->createSampleData(CrcString(name));
			if (data)
				m_data.push_back(data);
			return data.get();
		}

		// -1 marks anything that is not a pooled sample: null from a refused create, or a media
		// player sample.
		static int poolIdOf(Audio::SampleData const * const data)
		{
			AndroidAudio3::SoundPoolSampleData const * const pooled = dynamic_cast<AndroidAudio3::SoundPoolSampleData const *>(data);
			return pooled ? pooled->getPoolId() : -1;
		}

		// Ids come in the order getBatches holds them, which shows when a later batch moves into
		// an emptied batch's place.
		std::vector<int> batchIds() const
		{
			std::vector<int> ids;
			for (std::shared_ptr<AndroidAudio3::Batch> const & batch : m_backEnd->getBatches())
				ids.push_back(batch->getId());
			return ids;
		}

		// Removes every fixture hold on the sample at that address. The tests then see its bytes
		// leave the batched total.
		void release(Audio::SampleData const * const data)
		{
			m_data.erase(std::remove_if(m_data.begin(), m_data.end(), [data](std::shared_ptr<Audio::SampleData> const & held) { return held.get() == data; }), m_data.end());
		}

		std::unique_ptr<AndroidAudio3> m_backEnd;
		Audio::Implementation * m_previous = nullptr;
		std::vector<std::shared_ptr<Audio::SampleData>> m_data;
	};
}

using namespace AndroidAudio3TestNamespace;

TEST_F(AndroidAudio3Test, theMusicAndAmbientPrefixesGoToTheMediaPlayersAndEveryOtherNameToAPool)
{
	kit.writeFile("sample/music/theme.ogg", AudioKitFiles::makeTutorialMusicSample());
	kit.writeFile("sample/ambient/wind.ogg", AudioKitFiles::makeTutorialMusicSample());
	AndroidAudio3 & backEnd = startBackEnd(cms_debugReport);
	EXPECT_TRUE(errors.hasInformationContaining("Using AndroidAudio3"));
	// The default volume is 0.5 before any setVolume, and a set volume reads back unchanged.
	EXPECT_FLOAT_EQ(backEnd.getDefaultVolume(), 0.5f);
	backEnd.setVolume(0.25f);
	EXPECT_FLOAT_EQ(backEnd.getVolume(), 0.25f);

	struct Case
	{
		char const * name;
		char const * kind;
	};
	// Only the exact lowercase prefixes "sample/music/" and "sample/ambient/" at the start choose
	// a media player. A leading "sound/", "musical", capitals, or "ambient" without a following
	// slash all fall back to a pool.
	Case const cases[] = {
		{"sample/music/theme.ogg", "music"},
		{"sample/ambient/wind.ogg", "ambient"},
		{AudioKitFiles::cms_clickSampleName, "default"},
		{"sound/sample/music/theme.ogg", "default"},
		{"sample/musical.ogg", "default"},
		{"Sample/Music/theme.ogg", "default"},
		{"sample/ambient", "default"},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.name);
		Audio::SampleData * const data = create(c.name);
		ASSERT_TRUE(data);
		EXPECT_STREQ(data->getKind(), c.kind);
		// A kind other than "default" must come with the media player type, and "default" with the
		// pool type.
		bool const media = strcmp(c.kind, "default") != 0;
		EXPECT_EQ(dynamic_cast<AndroidAudio3::MediaPlayerSampleData const *>(data) != nullptr, media);
		EXPECT_EQ(dynamic_cast<AndroidAudio3::SoundPoolSampleData const *>(data) != nullptr, !media);
		if (media)
		{
			EXPECT_TRUE(errors.hasInformationContaining(std::string(c.name) + ": using " + c.kind + " media player"));
			// Both media files were written above, so both load.
			EXPECT_TRUE(data->isLoaded());
		}
		else
			// No pool here: a pooled sample never loads.
			EXPECT_FALSE(data->isLoaded());
	}
	EXPECT_TRUE(errors.hasInformationContaining("Created MediaPlayerSampleData for sample/music/theme.ogg"));
	EXPECT_TRUE(errors.hasInformationContaining(std::string("Created SoundPoolSampleData for ") + AudioKitFiles::cms_clickSampleName + ", soundId=0"));
}

TEST_F(AndroidAudio3Test, listedSamplesShareABatchUpToItsSizeAndAnEmptiedBatchGoes)
{
	// The header row is not an entry, and sample/a.ogg is listed twice. No sample file is written,
	// since the batch totals follow the listed sizes.
	kit.writeFile(AndroidAudio3::cms_sampleTableName, "name\tsize\nsample/a.ogg\t1\nsample/b.ogg\t500000\nsample/c.ogg\t100000\nsample/a.ogg\t400000\nsample/d.ogg\t900000\n");
	AndroidAudio3 & backEnd = startBackEnd();
	// A later row replaces an earlier one.
	EXPECT_EQ(AndroidAudio3::getListedSize(CrcString("sample/a.ogg")), 400000);
	EXPECT_EQ(AndroidAudio3::getListedSize(CrcString("name")), -1);

	Audio::SampleData * const a = create("sample/a.ogg");
	Audio::SampleData * const b = create("sample/b.ogg");
	Audio::SampleData * const c = create("sample/c.ogg");
	// a (400000) and b (500000) fill batch 1 to 900000. Adding c's 100000 would reach 1000000,
	// which a batch does not take, so c opens batch 2. The total is 400000 + 500000 + 100000.
	EXPECT_EQ(poolIdOf(a), 1);
	EXPECT_EQ(poolIdOf(b), 1);
	EXPECT_EQ(poolIdOf(c), 2);
	EXPECT_EQ(AndroidAudio3::getTotalBatchedBytes(), 1000000);
	ASSERT_EQ(backEnd.getBatches().size(), 2u);
	AndroidAudio3::Batch const & first = *backEnd.getBatches().front();
	EXPECT_EQ(first.getTotal(), 900000);
	std::vector<AndroidAudio3::Batch::Entry> expected{{CrcString("sample/a.ogg").getCrc(), 400000}, {CrcString("sample/b.ogg").getCrc(), 500000}};
	// The batch holds its entries sorted, so the expected pairs are sorted before comparing.
	std::sort(expected.begin(), expected.end());
	EXPECT_EQ(first.getEntries(), expected);

	// The third batch; then the first, emptied, takes the last's place.
	Audio::SampleData * const d = create("sample/d.ogg");
	// d's 900000 fits neither batch 1 (900000) nor batch 2 (100000), since each sum would reach
	// 1000000, so d takes id 3 and the total becomes 1900000.
	EXPECT_EQ(poolIdOf(d), 3);
	EXPECT_EQ(batchIds(), (std::vector<int>{1, 2, 3}));
	release(a);
	EXPECT_EQ(batchIds(), (std::vector<int>{1, 2, 3}));
	// Batch 1 still holds b, so it stays: 1900000 − 400000 = 1500000.
	EXPECT_EQ(AndroidAudio3::getTotalBatchedBytes(), 1500000);
	release(b);
	EXPECT_EQ(batchIds(), (std::vector<int>{3, 2}));
	// 1500000 − 500000 = 1000000, which is c's and d's sizes together.
	EXPECT_EQ(AndroidAudio3::getTotalBatchedBytes(), 1000000);
	// Releasing c and then d leaves 900000 and then 0, and each emptied batch goes.
	release(c);
	EXPECT_EQ(batchIds(), (std::vector<int>{3}));
	EXPECT_EQ(AndroidAudio3::getTotalBatchedBytes(), 900000);
	release(d);
	EXPECT_TRUE(backEnd.getBatches().empty());
	EXPECT_EQ(AndroidAudio3::getTotalBatchedBytes(), 0);
}

TEST_F(AndroidAudio3Test, unlistedSamplesTakeABatchEachAndTheBudgetStopsTheFifth)
{
	kit.writeFile(AndroidAudio3::cms_sampleTableName, "name\tsize\nsample/small.ogg\t200000\nsample/medium.ogg\t300000\n");
	AndroidAudio3 & backEnd = startBackEnd();
	for (int index = 1; index <= 4; ++index)
		EXPECT_EQ(poolIdOf(create(("sample/unlisted" + std::to_string(index) + ".ogg").c_str())), index);
	EXPECT_EQ(AndroidAudio3::getTotalBatchedBytes(), 3800000);
	// A fifth unlisted sample would make 4750000, and medium would make 3800000 + 300000 =
	// 4100000. Both are over the budget, so both are refused and nothing is kept.
	EXPECT_FALSE(create("sample/unlisted5.ogg"));
	EXPECT_FALSE(create("sample/medium.ogg"));
	// Exactly up to the budget: no batch has room, so a new one.
	EXPECT_EQ(poolIdOf(create("sample/small.ogg")), 5);
	EXPECT_EQ(AndroidAudio3::getTotalBatchedBytes(), 4000000);
	EXPECT_EQ(backEnd.getBatches().size(), 5u);

	// The back end going takes its batches' bytes with it.
	stopBackEnd();
	EXPECT_EQ(AndroidAudio3::getTotalBatchedBytes(), 0);

	// Without the table every sample is unlisted.
	kit.removeFile(AndroidAudio3::cms_sampleTableName);
	startBackEnd();
	EXPECT_EQ(AndroidAudio3::getListedSize(CrcString("sample/small.ogg")), -1);
	// A new back end counts batch ids from 1 again.
	EXPECT_EQ(poolIdOf(create("sample/small.ogg")), 1);
	EXPECT_EQ(poolIdOf(create("sample/medium.ogg")), 2);
	// Both samples now count as unlisted: 2 × 950000 = 1900000.
	EXPECT_EQ(AndroidAudio3::getTotalBatchedBytes(), 1900000);
}

// Listed sizes near 2^31 add up in 64 bits: they cannot wrap past the budget.
TEST_F(AndroidAudio3Test, listedSizesNear2To31AreRefusedByTheBudget)
{
	// 1000 + 2147483647 = 2147484647 is past the largest 32-bit signed value. Vast gives
	// 2147001000, which still fits but is over the 4000000 budget.
	kit.writeFile(AndroidAudio3::cms_sampleTableName, "name\tsize\nsample/small.ogg\t1000\nsample/huge.ogg\t2147483647\nsample/vast.ogg\t2147000000\n");
	AndroidAudio3 & backEnd = startBackEnd();
	EXPECT_EQ(AndroidAudio3::getListedSize(CrcString("sample/huge.ogg")), 2147483647);
	EXPECT_EQ(poolIdOf(create("sample/small.ogg")), 1);
	for (char const * const name : {"sample/huge.ogg", "sample/vast.ogg"})
	{
		SCOPED_TRACE(name);
		EXPECT_FALSE(create(name));
		// Each refusal leaves small's 1000 bytes and its single batch as they were.
		EXPECT_EQ(AndroidAudio3::getTotalBatchedBytes(), 1000);
		EXPECT_EQ(backEnd.getBatches().size(), 1u);
	}
}

// A music or ambient file is measured by its headers, not decoded: one that declares ten hours
// in a few kilobytes answers ten hours.
TEST_F(AndroidAudio3Test, aMediaPlayerSampleTakesTheLengthItsHeadersDeclare)
{
	// The declared count 22050 × 3600 × 10 = 793800000 reads back as 36000 s, so the headers give
	// 22050 a second.
	std::string const hours = AudioTestKit::claimOggLength(AudioKitFiles::makeTutorialMusicSample(), 22050ull * 3600 * 10);
	kit.writeFile("sample/ambient/hours.ogg", hours);
	kit.writeFile("sample/hours.ogg", hours);
	startBackEnd();
	EXPECT_FLOAT_EQ(create("sample/ambient/hours.ogg")->getLength(), 36000.0f);
	// sample/hours.ogg has no music or ambient prefix, so a pooled sample also answers the length
	// its headers declare.
	EXPECT_FLOAT_EQ(create("sample/hours.ogg")->getLength(), 36000.0f);
}

TEST_F(AndroidAudio3Test, thePanningLawFadesWithDistanceAndLeansTowardsEachEar)
{
	startBackEnd();
	// Turned a quarter about y and moved: i = (0, 0, -1), k = (1, 0, 0).
	Transform listener(Vector(1.0f, 2.0f, 3.0f));
	listener.setAxes(Vector(0.0f, 0.0f, -1.0f), Vector(0.0f, 1.0f, 0.0f), Vector(1.0f, 0.0f, 0.0f));
	m_backEnd->setListener(listener, Vector(9.0f, 9.0f, 9.0f));
	Vector const at = AndroidAudio3::getListenerPosition();
	EXPECT_EQ(at, Vector(1.0f, 2.0f, 3.0f));
	Vector const earA = AndroidAudio3::getEarA();
	Vector const earB = AndroidAudio3::getEarB();
	// The ears are 0.1 k ± 0.9 i, normalised. With k = (1, 0, 0) and i = (0, 0, −1), that is (0.1,
	// 0, ∓0.9) / √0.82. Ear A leans towards i and ear B away from it.
	float const side = 0.9f / std::sqrt(0.82f);
	float const front = 0.1f / std::sqrt(0.82f);
	EXPECT_TRUE(earA.withinEpsilon(Vector(front, 0.0f, -side), 1.0e-5f));
	EXPECT_TRUE(earB.withinEpsilon(Vector(front, 0.0f, side), 1.0e-5f));
	// earA · earB = (0.01 − 0.81) / 0.82 ≈ −0.976, so across ≈ 0.012. That is the lower of the two
	// gains for a source lying straight along either ear.
	float const across = earA.dot(earB) * 0.5f + 0.5f;

	struct Case
	{
		char const * what;
		Vector position;
		float gainA;
		float gainB;
	};
	float const minimum = 2.0f;
	float const maximum = 12.0f;
	// The expected pairs fit first = (d · earB) × 0.5 + 0.5 and second = (d · earA) × 0.5 + 0.5
	// for direction d. Each is multiplied by a fade: 1 inside the minimum, (12 − distance) / 10
	// between the ranges, 0 from the maximum on. For example, 7 along ear A gives across × 0.5 and
	// 0.5, and 4 behind gives (0.5 − front × 0.5) × 0.8.
	Case const cases[] = {
		{"at the listener", at, 1.0f, 1.0f},
		{"along ear A within the minimum", at + earA * 1.5f, across, 1.0f},
		{"along ear B within the minimum", at + earB * 1.5f, 1.0f, across},
		{"along ear A between the ranges", at + earA * 7.0f, across * 0.5f, 0.5f},
		{"behind, between the ranges", at + Vector(-4.0f, 0.0f, 0.0f), (0.5f - front * 0.5f) * 0.8f, (0.5f - front * 0.5f) * 0.8f},
		{"at the maximum", at + earB * 12.0f, 0.0f, 0.0f},
		{"past the maximum", at + earB * 12.5f, 0.0f, 0.0f},
	};
	for (Case const & c : cases)
	{
		std::pair<float, float> const gains = AndroidAudio3::pan(c.position, minimum, maximum);
		EXPECT_NEAR(gains.first, c.gainA, 1.0e-5f) << c.what;
		EXPECT_NEAR(gains.second, c.gainB, 1.0e-5f) << c.what;
	}

	// A 3-D pooled instance takes them at each frame of the facade.
	std::shared_ptr<SoundTemplate> const positioned = std::make_shared<SoundTemplate>(CrcString("sound/test/pan.snd"), true, true, false, minimum, maximum);
	AndroidAudio3::SoundPoolInstanceData instance(0, *positioned, nullptr, 0, false, 1.0f);
	instance.setPositionAndVelocity(at + earA * 7.0f, Vector(5.0f, 0.0f, 0.0f));
	// One frame of Audio::alter is enough for the instance to take the pair for 7 along ear A, the
	// first as channel A and the second as channel B.
	Audio::alter(0.1f);
	EXPECT_NEAR(instance.getChannelGainA(), across * 0.5f, 1.0e-5f);
	EXPECT_NEAR(instance.getChannelGainB(), 0.5f, 1.0e-5f);
}

TEST_F(AndroidAudio3Test, aPooledInstanceCountsItsLengthOnceAFrameAndOnlyWhileUnpaused)
{
	startBackEnd(cms_debugReport);
	std::shared_ptr<SoundTemplate> const flat = makeTemplate("sound/test/flat.snd", false, false);
	{
		AndroidAudio3::SoundPoolInstanceData paused(0, *flat, nullptr, 0, true, 1.0f);
		EXPECT_EQ(AndroidAudio3::getNumberOfPooledInstances(), 1);
		// The expire time of 1.2 s is what the eleven frames below stay under and the twelfth
		// reaches.
		EXPECT_FLOAT_EQ(paused.getTimer().getExpireTime(), 1.2f);
		EXPECT_FALSE(paused.wasPlayed());
		EXPECT_FALSE(errors.hasInformationContaining("Played SoundPoolInstanceData"));
		EXPECT_TRUE(errors.hasInformationContaining("Created SoundPoolInstanceData for sound/test/flat.snd, soundId=0, streamId=0, playContext=0"));
		// Five paused frames leave the timer at 0, so starting paused holds the count back.
		for (int frame = 0; frame < 5; ++frame)
			Audio::alter(0.1f);
		EXPECT_FLOAT_EQ(paused.getTimer().getElapsedTime(), 0.0f);

		paused.setPaused(false);
		EXPECT_TRUE(paused.wasPlayed());
		EXPECT_TRUE(errors.hasInformationContaining("Played SoundPoolInstanceData for sound/test/flat.snd, soundId=0, streamId=0, playContext=0"));
		// Once a frame: its length and 0.2 s pass in twelve frames of 0.1 s, not six.
		for (int frame = 1; frame <= 11; ++frame)
		{
			Audio::alter(0.1f);
			// After frame n the timer reads 0.1 × n. At the eleventh frame, 1.1 is still short of
			// 1.2.
			EXPECT_NEAR(paused.getTimer().getElapsedTime(), 0.1f * static_cast<float>(frame), 1.0e-5f) << "frame " << frame;
			EXPECT_FALSE(paused.getTimer().isExpired()) << "frame " << frame;
		}
		Audio::alter(0.1f);
		// The twelfth frame brings 1.2 and the timer expires.
		EXPECT_TRUE(paused.getTimer().isExpired());
		// Without a stream it never counts as playing.
		EXPECT_FALSE(paused.isPlaying());

		paused.setPaused(true);
		EXPECT_FALSE(paused.isActive());
		paused.applyGain(0.25f);
		// applyGain records the gain given even while the instance is paused.
		EXPECT_FLOAT_EQ(paused.getAppliedGain(), 0.25f);
		// 2-D: the channel gains stay as they were.
		EXPECT_FLOAT_EQ(paused.getChannelGainA(), 1.0f);
		EXPECT_FLOAT_EQ(paused.getChannelGainB(), 1.0f);
	}
	// Leaving the scope destroys the instance, which brings the pooled count back to 0 and logs
	// the destruction.
	EXPECT_EQ(AndroidAudio3::getNumberOfPooledInstances(), 0);
	EXPECT_TRUE(errors.hasInformationContaining("Destroyed SoundPoolInstanceData for sound/test/flat.snd"));
}

TEST_F(AndroidAudio3Test, everyPooledStartIsSkippedAndSaysSoWithDebugReport)
{
	startBackEnd(cms_debugReport);
	std::shared_ptr<SoundTemplate> const click = makeTemplate("sound/test/click.snd", false, false, {{AudioKitFiles::cms_clickSampleName, 1.0f}});
	std::shared_ptr<SoundTemplate> const step = makeTemplate("sound/test/step.snd", true, true, {{AudioKitFiles::cms_clickSampleName, 1.0f}});
	std::string const skipped = std::string("Skipped playing ") + AudioKitFiles::cms_clickSampleName + ", soundId=0";
	// Counts information lines that contain the skip text, one per line however often the text
	// appears in it.
	auto countSkipped = [this, &skipped] {
		size_t count = 0;
		for (std::string const & information : errors.informations())
			count += information.find(skipped) != std::string::npos ? 1 : 0;
		return count;
	};
	std::shared_ptr<Sound> const flat = click->createSound();
	flat->play(0, -1);
	// A plain play and a positioned playAt of the same sample are skipped alike, adding one line
	// each.
	EXPECT_EQ(countSkipped(), 1u);
	std::shared_ptr<Sound> const looping = step->createSound();
	looping->playAt(0, Vector(1.0f, 0.0f, 0.0f), Vector::zero);
	EXPECT_EQ(countSkipped(), 2u);
	// Neither skipped start leaves an instance on its sound.
	EXPECT_FALSE(flat->getInstance());
	EXPECT_FALSE(looping->getInstance());

	// The sample's length comes from its Ogg Vorbis stream's headers.
	Audio::SampleData * const data = create(AudioKitFiles::cms_clickSampleName);
	OggVorbis::Header header;
	std::string const bytes = AudioKitFiles::makeClickSample();
	ASSERT_TRUE(OggVorbis::readHeader(bytes.data(), bytes.size(), header));
	EXPECT_GT(header.length, 0.0f);
	EXPECT_FLOAT_EQ(data->getLength(), header.length);
	// The memory size is the byte count of the click stream, not a decoded size.
	EXPECT_EQ(data->getMemorySize(), static_cast<int>(bytes.size()));
	// Asking the sample for an instance directly is skipped too and returns null, giving the third
	// line.
	EXPECT_FALSE(data->createInstanceData(0, *click, false));
	EXPECT_EQ(countSkipped(), 3u);
}

TEST_F(AndroidAudio3Test, aMediaPlayerInstancePausesOnAZeroGainAndResumesOnAnyOther)
{
	kit.writeFile("sample/music/theme.ogg", AudioKitFiles::makeTutorialMusicSample());
	kit.writeFile("sample/music/broken.ogg", "not a vorbis stream");
	startBackEnd("[ClientEngine/AndroidAudio3]\nsampleLengthPadding=0.5\ndebugReport=true\n");
	Audio::SampleData * const theme = create("sample/music/theme.ogg");
	OggVorbis::Header header;
	std::string const bytes = AudioKitFiles::makeTutorialMusicSample();
	ASSERT_TRUE(OggVorbis::readHeader(bytes.data(), bytes.size(), header));
	EXPECT_NEAR(header.length, 4.0f, 0.01f);
	// sampleLengthPadding=0.5 adds half a second to the media sample's header length: about 4.0 +
	// 0.5.
	EXPECT_NEAR(theme->getLength(), header.length + 0.5f, 1.0e-5f);
	EXPECT_TRUE(theme->isLoaded());

	Audio::SampleData * const broken = create("sample/music/broken.ogg");
	// A file that is not a Vorbis stream still yields sample data. It stays unloaded, has length
	// 0, and gives a warning.
	EXPECT_FALSE(broken->isLoaded());
	EXPECT_FLOAT_EQ(broken->getLength(), 0.0f);
	EXPECT_TRUE(errors.hasWarningContaining("sample/music/broken.ogg is not a valid vorbis file"));

	std::shared_ptr<SoundTemplate> const music = makeTemplate("sound/test/music.snd", false, true);
	// Start paused is ignored.
	std::shared_ptr<Audio::InstanceData> const instance = theme->createInstanceData(0, *music, true);
	ASSERT_TRUE(instance);
	EXPECT_TRUE(errors.hasInformationContaining("Constructing MediaPlayerInstanceData for sound/test/music.snd"));
	EXPECT_TRUE(instance->isPlaying());
	struct Step
	{
		float gain;
		bool playing;
	};
	// Gain 0 pauses and any other gain resumes, back and forth, as isPlaying shows after each
	// step.
	Step const steps[] = {{0.0f, false}, {0.3f, true}, {0.0f, false}, {1.0f, true}};
	for (Step const & step : steps)
	{
		instance->applyGain(step.gain);
		EXPECT_EQ(instance->isPlaying(), step.playing) << "gain " << step.gain;
	}
	instance->setPaused(true);
	EXPECT_FALSE(instance->isPlaying());
	instance->setPaused(false);
	EXPECT_TRUE(instance->isPlaying());
	// After stop the instance no longer plays.
	instance->stop();
	EXPECT_FALSE(instance->isPlaying());
}
