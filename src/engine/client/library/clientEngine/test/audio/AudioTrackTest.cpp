// The music tracks: one template at a time, faded out completely before the next fades in.
#include "AudioTestKit.h"

#include "shared/time/DebugOutput.h"

#include "clientTestSupport/RecordingAudio.h"

#include <cstdio>

namespace AudioTrackTestNamespace
{
	using AudioTrackTest = AudioTestKit::AudioFixture;

	class TrackReportLines : public DebugOutput::Sink
	{
	public:
		void beginFrame() override {}
		void write(char const * const text) override { lines.push_back(text); }
		std::vector<std::string> lines;
	};

	// "<template> <volume>" of the track's sound, or "silent".
	std::string describeTrack(Audio::Track const & track)
	{
		if (!track.getSound())
			return "silent";
		char volume[16];
		snprintf(volume, sizeof(volume), "%.2f", static_cast<double>(track.getVolume()));
		return track.getSound()->getSoundTemplate()->getName().getStdString() + " " + volume;
	}
}

using namespace AudioTrackTestNamespace;

// At the default rate a change takes ten seconds to silence, and the next template starts in
// the frame after at 0 and takes ten more to full volume.
TEST_F(AudioTrackTest, aChangeOfTemplateFadesTheOldOutCompletelyBeforeTheNewFadesIn)
{
	RecordingAudio audio;
	std::shared_ptr<SoundTemplate> const town = makeTemplate("sound/town.snd", false, true);
	std::shared_ptr<SoundTemplate> const crypt = makeTemplate("sound/crypt.snd", false, true);
	Audio::Track track;
	EXPECT_TRUE(track.isEnabled());
	track.setSoundTemplate(town);
	struct Frame
	{
		float elapsed;
		char const * heard;
		// The playing instances' gains: the old one's, then the new one's.
		std::vector<float> gains;
	};
	std::vector<Frame> const frames = {
		{0.5f, "sound/town.snd 0.00", {0.0f}},
		{2.5f, "sound/town.snd 0.25", {0.25f}},
		{5.0f, "sound/town.snd 0.75", {0.75f}},
		{2.5f, "sound/town.snd 1.00", {1.0f}},
		{2.5f, "sound/town.snd 1.00", {1.0f}},
	};
	auto const run = [&audio, &track](std::vector<Frame> const & steps) {
		float time = 0.0f;
		for (Frame const & frame : steps)
		{
			time += frame.elapsed;
			SCOPED_TRACE(time);
			Audio::alter(frame.elapsed);
			EXPECT_EQ(describeTrack(track), frame.heard);
			std::vector<float> gains;
			for (RecordingAudio::Instance const & instance : audio.getPlayingInstances())
				gains.push_back(instance.finalGain);
			EXPECT_EQ(gains, frame.gains);
		}
	};
	run(frames);

	track.setSoundTemplate(crypt);
	run({
		{2.5f, "sound/town.snd 0.75", {0.75f}},
		{5.0f, "sound/town.snd 0.25", {0.25f}},
		// Ten seconds: silent, and the old sound released.
		{2.5f, "silent", {}},
		{0.5f, "sound/crypt.snd 0.00", {0.0f}},
		{5.0f, "sound/crypt.snd 0.50", {0.5f}},
		{5.0f, "sound/crypt.snd 1.00", {1.0f}},
	});
	EXPECT_EQ(audio.getSoundCounts("sound/town.snd").stopped, 1);
	// Tracks play in play context 0, from the start of their template.
	EXPECT_EQ(audio.getPlaying(CrcString("sound/crypt.snd")).playContext, 0);
	EXPECT_EQ(audio.getSoundCounts("sound/crypt.snd").started, 1);
}

TEST_F(AudioTrackTest, disablingFadesOutAndReleasesAndTheSameTemplateWhileSteadyChangesNothing)
{
	RecordingAudio audio;
	std::shared_ptr<SoundTemplate> const town = makeTemplate("sound/town.snd", false, true);
	Audio::Track track;
	track.setSoundTemplate(town);
	Audio::alter(0.0f);
	Audio::alter(2.0f);
	Audio::alter(2.0f);
	EXPECT_EQ(describeTrack(track), "sound/town.snd 0.40");

	track.disable();
	Audio::alter(2.0f);
	EXPECT_EQ(describeTrack(track), "sound/town.snd 0.20");
	Audio::alter(2.0f);
	EXPECT_EQ(describeTrack(track), "silent");
	EXPECT_EQ(audio.getSoundCounts("sound/town.snd").stopped, 1);
	EXPECT_TRUE(audio.getInstances().empty());
	// Disabled, it stays silent.
	Audio::alter(2.0f);
	EXPECT_EQ(describeTrack(track), "silent");

	// Enabled again, the template starts from its beginning and comes up to full.
	track.enable();
	Audio::alter(0.0f);
	Audio::alter(10.0f);
	EXPECT_EQ(describeTrack(track), "sound/town.snd 1.00");
	EXPECT_EQ(audio.getSoundCounts("sound/town.snd").started, 2);
	std::shared_ptr<Sound> const steady = track.getSound();
	int const gainsGiven = audio.getSoundCounts("sound/town.snd").volumeChanges;
	track.setSoundTemplate(town);
	Audio::alter(2.0f);
	EXPECT_EQ(track.getSound(), steady);
	EXPECT_EQ(describeTrack(track), "sound/town.snd 1.00");
	EXPECT_EQ(audio.getSoundCounts("sound/town.snd").started, 2);
	EXPECT_EQ(audio.getSoundCounts("sound/town.snd").volumeChanges, gainsGiven);
}

TEST_F(AudioTrackTest, theClientsFadeRateSetsEveryTracksPace)
{
	RecordingAudio audio;
	Audio::setTrackFadeRate(0.5f);
	EXPECT_FLOAT_EQ(Audio::getTrackFadeRate(), 0.5f);
	Audio::Track first;
	Audio::Track second;
	first.setSoundTemplate(makeTemplate("sound/town.snd", false, true));
	second.setSoundTemplate(makeTemplate("sound/wind.snd", false, true));
	Audio::alter(0.0f);
	Audio::alter(1.0f);
	EXPECT_EQ(describeTrack(first), "sound/town.snd 0.50");
	EXPECT_EQ(describeTrack(second), "sound/wind.snd 0.50");
	// A track that goes takes its sound with it.
	{
		Audio::Track gone;
		gone.setSoundTemplate(makeTemplate("sound/gone.snd", false, true));
		Audio::alter(0.0f);
		EXPECT_TRUE(audio.getPlaying(CrcString("sound/gone.snd")).playing);
	}
	EXPECT_FALSE(audio.getPlaying(CrcString("sound/gone.snd")).playing);
	EXPECT_EQ(audio.getSoundCounts("sound/gone.snd").stopped, 1);
}

TEST_F(AudioTrackTest, withDebugReportEveryTrackPrintsOneLineAFrame)
{
	start("[ClientEngine/Audio]\ndebugReport=true\n");
	RecordingAudio audio;
	Audio::install(&audio);
	std::shared_ptr<TrackReportLines> const report = std::make_shared<TrackReportLines>();
	DebugOutput::setSink(report);
	Audio::Track playing;
	Audio::Track silent;
	playing.setSoundTemplate(makeTemplate("sound/town.snd", false, true));
	Audio::alter(0.0f);
	silent.disable();
	Audio::alter(2.5f);
	DebugOutput::setSink(nullptr);
	std::vector<std::string> lines = report->lines;
	ASSERT_EQ(lines.size(), 4u);
	// The tracks report in the order of their addresses.
	std::sort(lines.begin(), lines.begin() + 2);
	std::sort(lines.begin() + 2, lines.end());
	EXPECT_EQ(lines, (std::vector<std::string>{
		"audio track: current:<none> next:<none> volume:0.00 enabled:1\n",
		"audio track: current:<none> next:sound/town.snd volume:0.00 enabled:1\n",
		"audio track: current:<none> next:<none> volume:0.00 enabled:0\n",
		"audio track: current:sound/town.snd next:sound/town.snd volume:0.00 enabled:1\n",
	}));
}
