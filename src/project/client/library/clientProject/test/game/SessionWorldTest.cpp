/*
 * Tests of the session model's per-frame world update. WorldFixture::frame moves the engine to a
 * new frame number before calling alterWorld, so each call counts as one frame. The tests cover
 * the countdown, the traffic and frame histories, system messages with their sound, a cutscene's
 * heads-up display flag, the target marker, client effects, and ending the program through the
 * exit chain. FlagsLog and AbilityTarget are subscribed to the session's or the player's event and
 * query, and each test that subscribes one unsubscribes it before it ends. s_dropSession and
 * dropSession let an exit-chain entry release the model.
 */
#include "InitializedSessionFixture.h"

#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/cutscene/Cutscene.h"
#include "shared/cutscene/CutsceneEvents.h"
#include "shared/cutscene/CutsceneList.h"
#include "shared/setup/SetupClientEngine.h"

#include "shared/core/Os.h"

#include "clientTestSupport/ClientEffectFiles.h"
#include "clientTestSupport/CutsceneFiles.h"
#include "clientTestSupport/PlayedSounds.h"
#include "clientTestSupport/RecordingClientEffectKinds.h"

using namespace SessionTestKitNamespace;

namespace SessionWorldTestNamespace
{
	// Whether the heads-up display is hidden, now and before.
	struct FlagsLog
	{
		// Both flags are negated, so {true, false} means the display has just been hidden and
		// {false, true} means it has just come back.
		void onChanged(CameraFlags const & current, CameraFlags const & previous) { changes.push_back({!current.isHudVisible(), !previous.isHudVisible()}); }
		std::vector<std::pair<bool, bool>> changes;
	};

	// Answers the player's ability target.
	struct AbilityTarget
	{
		// The query reads the field each time it runs, so a test can change the target between
		// frames. A target of 0 means none.
		uint32 answer() { return target; }
		uint32 target = 0;
	};

	// Adds no player id or player. Tests that need a player set the id and create the player
	// themselves.
	class WorldFixture : public InitializedSessionFixture
	{
	protected:
		TestDynamicData & makeInitializedModel()
		{
			TestDynamicData & model = makeModel();
			model.initialize(makeGameData());
			return model;
		}

		// One frame of the engine, then the model's update.
		void frame(float const elapsedSeconds)
		{
			// The frame number moves first. A second alterWorld in the same frame only warns about
			// a "double alter", as the first test shows.
			Os::incrementFrameNumber();
			m_model->alterWorld(elapsedSeconds);
		}
	};
}

using namespace SessionWorldTestNamespace;

// ======================================================================

TEST_F(WorldFixture, aSecondUpdateInOneFrameWarnsAndRunsAgainAndTheCountdownStopsAtZero)
{
	TestDynamicData & model = makeInitializedModel();
	float const countdown = model.startCountdown();
	ASSERT_GT(countdown, 1.0f);
	EXPECT_FALSE(model.isCountdownElapsed());

	frame(0.5f);
	EXPECT_TRUE(m_errors.warnings().empty());
	// This second update in the same frame still runs and still spends its 0.25 seconds. The
	// countdown has now lost 0.75 in total.
	model.alterWorld(0.25f);
	EXPECT_TRUE(m_errors.hasWarningContaining("DynamicData::alterWorld: double alter"));
	EXPECT_FALSE(model.isCountdownElapsed());

	// This leaves 0.001 on the countdown: countdown − 0.75 − 0.001 + 0.75 = countdown − 0.001. The
	// next 1.0 second crosses zero.
	frame(countdown - 0.75f - 0.001f);
	EXPECT_FALSE(model.isCountdownElapsed());
	frame(1.0f);
	EXPECT_TRUE(model.isCountdownElapsed());
	// Once elapsed, the countdown stays elapsed. It does not restart or go negative in a way that
	// clears the flag.
	frame(1.0f);
	EXPECT_TRUE(model.isCountdownElapsed());
}

TEST_F(WorldFixture, eachHistoryKeepsTheLastHundredSecondsAndTheBytesComeFromTheZoneConnection)
{
	TestDynamicData & model = makeInitializedModel();
	connect();
	serverCreates(5, "object/plain.obt");
	ZoneConnection & connection = *model.getZoneConnection();
	NetworkConnection::TrafficCounters const traffic = connection.getTrafficCounters(false);
	ASSERT_GT(traffic.bytesReceived, 0u);
	ASSERT_GT(traffic.bytesSent, 0u);

	frame(1.0f);
	ASSERT_EQ(model.getBytesReceivedHistory().size(), 1u);
	// No traffic passes between the snapshot and this frame, so the first sample equals the
	// snapshot.
	EXPECT_EQ(model.getBytesReceivedHistory()[0], traffic.bytesReceived);
	EXPECT_EQ(model.getBytesSentHistory()[0], traffic.bytesSent);
	EXPECT_EQ(model.getFrameTimeHistory()[0][0], 1.0f);

	// Frames 2 to 100 fill every history to one sample per second.
	for (int second = 2; second <= 100; ++second)
		frame(1.0f);
	EXPECT_EQ(model.getFrameRateHistory().size(), 100u);
	EXPECT_EQ(model.getBytesSentHistory().size(), 100u);
	EXPECT_EQ(model.getBytesReceivedHistory().size(), 100u);
	EXPECT_EQ(model.getFrameTimeHistory().size(), 100u);
	// The counters were reset by the first reading: the oldest sample goes next.
	EXPECT_EQ(model.getBytesReceivedHistory()[0], traffic.bytesReceived);
	// The 101st sample pushes the oldest out. The new front was read after the reset with nothing
	// sent since, so it is 0.
	frame(1.0f);
	EXPECT_EQ(model.getBytesReceivedHistory().size(), 100u);
	EXPECT_EQ(model.getBytesReceivedHistory()[0], 0u);
}

TEST_F(WorldFixture, aSystemMessagePlaysItsSoundOnceAndLeavesWhenItsTimeGoesBelowZero)
{
	PlayedSounds sounds;
	TestDynamicData & model = makeInitializedModel();
	model.addSystemMessage("first", 1.0f);
	model.addSystemMessage("second", 5.0f);

	// Only the front message is shown and sounded. "second" waits until "first" has gone.
	frame(0.5f);
	EXPECT_EQ(sounds.getNames(), std::vector<std::string>{"sound/system.snd"});
	ASSERT_EQ(model.getSystemMessages().size(), 2u);
	EXPECT_TRUE(model.getSystemMessages().front().shown);
	// Exactly 0 left keeps it one more frame.
	frame(0.5f);
	EXPECT_EQ(model.getSystemMessages().size(), 2u);
	EXPECT_EQ(sounds.total(), 1);
	frame(0.01f);
	ASSERT_EQ(model.getSystemMessages().size(), 1u);
	EXPECT_EQ(model.getSystemMessages().front().text, "second");
	EXPECT_EQ(sounds.total(), 1);
	// "second" is shown one frame after "first" leaves, and its sound brings the total to 2.
	frame(0.01f);
	EXPECT_EQ(sounds.total(), 2);
}

TEST_F(WorldFixture, aCutsceneLeavesAfterItsDurationAndItsHudFlagIsToldWhenItComesAndGoes)
{
	TestDynamicData & model = makeInitializedModel();
	model.setPlayerId(2);
	ASSERT_TRUE(fireCreate(2, "object/avatar.obt"));
	FlagsLog flags;
	CameraFlagsChangedEvent::get().subscribe(*m_session, &flags, &FlagsLog::onChanged);

	// Two seconds, hiding the heads-up display.
	CutsceneFiles::Canvas canvas;
	// flags[0] is the flag that hides the heads-up display, as the expected changes show.
	canvas.flags[0] = true;
	m_data.writeFile("cutscene/hud.cut", CutsceneFiles::lasting(2.0f, canvas));
	SetupClientEngine::installCutscenes();

	frame(0.1f);
	EXPECT_TRUE(flags.changes.empty());
	// The flag change is not told at once. It arrives with the next frame's update.
	CutsceneStartEvent::fire(*m_session, CutsceneList::fetch(CrcString("cutscene/hud.cut")));
	frame(1.0f);
	EXPECT_EQ(flags.changes, (std::vector<std::pair<bool, bool>>{{true, false}}));
	EXPECT_FALSE(model.getCameraFlags().isHudVisible());
	// Elapsed time is now 1.0 + 1.0 = 2.0, exactly the duration.
	frame(1.0f);
	// Exactly its duration: it still plays.
	ASSERT_TRUE(model.getCutscene());
	EXPECT_EQ(flags.changes.size(), 1u);
	// At 2.01 seconds the cutscene is gone. The display's return is only told on the frame after
	// this one.
	frame(0.01f);
	EXPECT_FALSE(model.getCutscene());
	frame(0.01f);
	EXPECT_EQ(flags.changes, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}}));
	EXPECT_TRUE(model.getCameraFlags().isHudVisible());
	CameraFlagsChangedEvent::get().unsubscribe(*m_session, &flags, &FlagsLog::onChanged);
}

TEST_F(WorldFixture, theTargetMarkerFollowsThePlayersAbilityTarget)
{
	TestDynamicData & model = makeInitializedModel();
	model.setPlayerId(2);
	std::shared_ptr<Object> const player = fireCreate(2, "object/avatar.obt");
	ASSERT_TRUE(player);
	Vector const position(4.0f, 0.0f, 7.0f);
	// Twelve zero bytes serve as the creature's baselines.
	std::string const baselines(12, '\0');
	MessageReader reader("test", baselines.data(), baselines.size());
	CreateObjectEvent::fire(*m_session, 9, CrcString("object/creature.obt"), Transform(position), reader);
	std::shared_ptr<Object> const creature = model.getObjectById(9);
	ASSERT_TRUE(creature);
	AbilityTarget target;
	GetAbilityTargetQuery::get().subscribe(*player, &target, &AbilityTarget::answer);
	std::shared_ptr<Object> const & marker = model.getTargetMarker();
	ASSERT_TRUE(marker);

	frame(0.1f);
	EXPECT_FALSE(marker->isInWorld());
	// 9 is the creature's id. The marker takes the creature's current position on each frame.
	target.target = 9;
	frame(0.1f);
	EXPECT_TRUE(marker->isInWorld());
	EXPECT_EQ(marker->getPosition_w(), position);
	creature->setPosition_p(Vector(1.0f, 2.0f, 3.0f));
	frame(0.1f);
	EXPECT_EQ(marker->getPosition_w(), Vector(1.0f, 2.0f, 3.0f));
	// A target that is gone, or none, takes the marker away.
	target.target = 77;
	frame(0.1f);
	EXPECT_FALSE(marker->isInWorld());
	target.target = 9;
	frame(0.1f);
	target.target = 0;
	frame(0.1f);
	EXPECT_FALSE(marker->isInWorld());
	GetAbilityTargetQuery::get().unsubscribe(*player, &target, &AbilityTarget::answer);
}

// The session's data source puts an effect into the world's list of effects, whose update
// drops it once its timeline is over.
TEST_F(WorldFixture, aClientEffectPlaysInTheSessionWorldUntilItsTimelineEnds)
{
	RecordingClientEffectKinds::installClientEffects();
	ClientEffectFiles::Effect burst;
	// The burst track holds one "flare" span from 0 to 1. The log shows it applied at each frame's
	// running time: 0.5, then 1.5.
	burst.tracks = {{"burst", {{"flare", 0.0f, 1.0f}}}};
	m_data.writeFile("clienteffect/burst.cef", ClientEffectFiles::makeFile(burst).toIff());
	TestDynamicData & model = makeInitializedModel();
	Transform placed;
	placed.setPosition(Vector(1.0f, 2.0f, 3.0f));
	std::shared_ptr<Object> const effect = model.playClientEffect(CrcString("clienteffect/burst.cef"), placed, nullptr);
	ASSERT_NE(std::dynamic_pointer_cast<ClientEffectObject>(effect), nullptr);
	EXPECT_TRUE(effect->isInWorld());
	EXPECT_EQ(effect->getPosition_w(), Vector(1.0f, 2.0f, 3.0f));
	std::shared_ptr<World> const & world = model.getWorld();
	// The effect list is list 3. Its count drops to 0 when the effect is removed.
	ASSERT_EQ(world->getNumberOfObjects(3), 1);
	EXPECT_EQ(world->getObject(0, 3), effect);

	frame(0.5f);
	frame(1.0f);
	EXPECT_EQ(RecordingClientEffectKinds::log(), (std::vector<std::string>{"created burst", "applied flare [0 1] at 0.5", "applied flare [0 1] at 1.5"}));
	EXPECT_TRUE(effect->isInWorld());
	// After 1.75 seconds the timeline is over, so the update removes the effect from the world and
	// from list 3.
	frame(0.25f);
	EXPECT_EQ(RecordingClientEffectKinds::log().back(), "removed burst");
	EXPECT_FALSE(effect->isInWorld());
	EXPECT_EQ(world->getNumberOfObjects(3), 0);
}

namespace SessionWorldTestNamespace
{
	// The windows own the session; their removes, added after the engine's set-up, drop it
	// before the engine's own removes run.
	std::function<void()> s_dropSession;

	// Runs the stored action at most once. Clearing it makes any later call a no-op.
	void dropSession()
	{
		if (s_dropSession)
			s_dropSession();
		s_dropSession = nullptr;
	}

	// Each track has one "on" span from 0 to 5 seconds using ActivateSubEffectModifier. Every
	// sub-effect is therefore still active at 0.5 seconds.
	ClientEffectFiles::Track realTrack(char const * const name, char const * const className, char const * const form, char const * const version, DataFileBuilder const & data)
	{
		return {name, {{"on", 0.0f, 5.0f, false, false, "ActivateSubEffectModifier"}}, className, -1, form, version, data};
	}
}

// The effect's sub-effects are alive when the exit chain starts; the session goes first and
// takes them along, before their kinds' pools are removed.
TEST_F(WorldFixture, theProgramEndsThroughTheExitChainWithAnEffectPlayingInTheSessionWorld)
{
	RecordingClientEffectKinds::installClientEffects();
	ClientEffectFiles::Effect effect;
	DataFileBuilder object;
	object.chunk("DATA").str("object/plain.obt").str("").end();
	DataFileBuilder light;
	light.form("HARD").chunk("0000").str("").f32(2.0f).end().end();
	effect.tracks = {
		realTrack("thing", "ObjectSubEffectTemplate", "OSET", "0000", object),
		realTrack("light", "LightSubEffectTemplate", "SFTL", "0000", light),
		realTrack("tint", "ColorMultiplierSubEffectTemplate", "SETC", "0000", DataFileBuilder()),
		realTrack("camera", "CameraSubEffectTemplate", "", "0000", DataFileBuilder()),
		realTrack("cheer", "GameEventSubEffectTemplate", "", "0000", DataFileBuilder()),
	};
	m_data.writeFile("clienteffect/lasting.cef", ClientEffectFiles::makeFile(effect).toIff());
	TestDynamicData & model = makeInitializedModel();
	std::weak_ptr<Object> const playing = model.playClientEffect(CrcString("clienteffect/lasting.cef"), Transform::identity, nullptr);
	ASSERT_FALSE(playing.expired());
	frame(0.5f);
	// At least one sub-effect has been made as a child by now.
	ASSERT_GE(playing.lock()->getNumberOfChildObjects(), 1);
	EXPECT_TRUE(playing.lock()->isInWorld());

	// Resetting m_model releases the model and the session it holds.
	s_dropSession = [this] { m_model.reset(); };
	ExitChain::add(dropSession, "session");
	ExitChain::run();
	// The effect expiring shows that dropping the session freed it during the chain. No fatal
	// errors means no sub-effect outlived its kind's pool.
	EXPECT_TRUE(playing.expired());
	EXPECT_TRUE(m_errors->fatals.empty());
}
