// The client's mission log: what its records and campaign ranks fire as the zone server's
// progress arrives, what it answers, its baselines (counts bounded by the bytes there), and
// the selections kept in step with the character options through the server.
#include "../player/PlayerRecordsTestKit.h"

#include "shared/mission/GetMissionProgressQuery.h"

#include "shared/message/MessageReader.h"

#include <algorithm>
#include <limits>

using namespace PlayerRecordsTestKitNamespace;

namespace ClientMissionProgressPropertyTestNamespace
{
	ZoneFrame campaignProgress(char const * const campaign, int32 const rank)
	{
		// The rank is cast to uint32, so the frame carries the int32's bits as an unsigned word.
		return ZoneFrames::objectValue("DungeonCategoryProgress", wireTypeId(campaign), static_cast<uint32>(rank));
	}

	ZoneFrame progress(char const * const mission, int32 const iterations, uint32 const state, int32 const choice = 0)
	{
		// The last two fields of the mission progress frame are always zero here.
		return ZoneFrames::missionProgress(wireTypeId(mission), iterations, state, choice, 0, 0);
	}

	std::vector<std::string> missionsOf(GetMissionsReadyForIterationCompletionQuery::Missions const & records)
	{
		std::vector<std::string> missions;
		for (std::shared_ptr<MissionProgress> const & record : records)
			missions.push_back(record->getMissionTemplate()->FileResource::getName().getStdString());
		// Sorted so the comparison does not depend on the order in which the query returns its
		// records.
		std::sort(missions.begin(), missions.end());
		return missions;
	}
}

using namespace ClientMissionProgressPropertyTestNamespace;

TEST_F(PlayerRecordsFixture, theMissionLogFiresWhatTheServersProgressCompletesAndAnswersFromIt)
{
	HeroBaselines baselines;
	// b two iterations in and ready, c ready but failed (state 4); hills at a rank past the
	// int32 range.
	baselines.missions = MissionBlock{{{"mission/b.mis", 2, 2, 0}, {"mission/c.mis", 0, 4, 0}}, {{"hills", 0xFFFFFFFFu}}}.bytes();
	Object & hero = createHero(baselines);
	ClientMissionProgressProperty const & log = *ClientMissionProgressProperty::find(hero);
	// A state-4 record waits for its first progress event.
	EXPECT_EQ(missionsOf(GetMissionsReadyForIterationCompletionQuery::ask(hero)), std::vector<std::string>{"mission/b.mis"});
	// The stored 0xFFFFFFFF is clamped to the int32 maximum rather than read as a negative rank.
	EXPECT_EQ(log.getCampaignRanks().at(CrcString("hills")), std::numeric_limits<int32>::max());

	struct Row
	{
		char const * what;
		std::vector<ZoneFrame> frames;
		std::vector<std::string> heard;
	};
	// The rows run in order on one hero, and each row's lines follow from the rank left by the row
	// before. Forest going to 3 fires ranks 1 and 2, and going to 5 fires 3 and 4. Desert's 10
	// fires only the two ranks the campaign has, and hidden fires only its first. Going back to 4
	// lowers the stored rank without firing anything.
	Row const rows[] = {
		{"a new campaign at rank 3 completed ranks 1 and 2", {campaignProgress("forest", 3)}, {"RankCompleted(forest,1)", "RankCompleted(forest,2)"}},
		{"rank 3 again", {campaignProgress("forest", 3)}, {}},
		{"rank 5", {campaignProgress("forest", 5)}, {"RankCompleted(forest,3)", "RankCompleted(forest,4)"}},
		{"past the two ranks the campaign has", {campaignProgress("desert", 10)}, {"RankCompleted(desert,1)", "RankCompleted(desert,2)"}},
		{"as far as the rank goes", {campaignProgress("hidden", 2000000000)}, {"RankCompleted(hidden,1)"}},
		{"back to rank 4 only lowers it", {campaignProgress("forest", 4)}, {}},
		{"b from 2 to 3 iterations, still ready", {progress("mission/b.mis", 3, 2)}, {"IterationCompleted(mission/b.mis,other)", "ReadyForCompletion(mission/b.mis)"}},
		{"c's first progress, still failed", {progress("mission/c.mis", 0, 4)}, {"ReadyForCompletion(mission/c.mis)"}},
		{"b back to 1 iteration, idle", {progress("mission/b.mis", 1, 0)}, {}},
		{"c from state 4 to 5 iterations", {progress("mission/c.mis", 5, 0)}, {"IterationCompleted(mission/c.mis,state 4)"}},
		// The thresholds: 2032 action points, 2031 seconds (choice 0; choice 1 takes 2030).
		{"both thresholds reached", {ZoneFrames::updateActionPoints(2032, 60), progress("mission/long.mis", 0, 1, 0)}, {"WaitingForLongTimer()"}},
		{"a second short of the timer", {progress("mission/long.mis", 0, 1, 1)}, {}},
		{"an action point short", {ZoneFrames::updateActionPoints(2031, 60), progress("mission/long.mis", 0, 1, 0)}, {}},
	};
	for (Row const & row : rows)
	{
		SCOPED_TRACE(row.what);
		// exchange sends the row's frames through the test zone server and returns what the log's
		// subscribers heard, in order.
		EXPECT_EQ(exchange(row.frames), row.heard);
	}

	// Forest's ranks 3 and 4 hold no missions; a campaign never heard of is at rank 1, and one
	// stored past its ranks at its last that holds missions.
	EXPECT_EQ(GetDungeonCategoryRankQuery::ask(hero, CrcString("forest"), -1), 2);
	EXPECT_EQ(GetDungeonCategoryRankQuery::ask(hero, CrcString("nowhere"), -1), 1);
	EXPECT_EQ(GetDungeonCategoryRankQuery::ask(hero, CrcString("hills"), -1), 1);
	EXPECT_EQ(GetDungeonCategoryRankQuery::ask(hero, CrcString("desert"), -1), 2);
	// Forest's rank 2: b 1 of 3, c 5 of 3 counted as 3.
	EXPECT_NEAR(GetDungeonCategoryProgressQuery::ask(hero, CrcString("forest"), 2, -1.0f), 4.0f / 6.0f, 1e-6f);
	// A rank with no missions answers 0, not the -1.0f passed in.
	EXPECT_EQ(GetDungeonCategoryProgressQuery::ask(hero, CrcString("forest"), 3, -1.0f), 0.0f);
	GetMostRecentlyCompletedMissionIterationQuery::Answer const last = GetMostRecentlyCompletedMissionIterationQuery::ask(hero, {});
	EXPECT_EQ(last.mission.getStdString(), "mission/c.mis");
	// The most recent completion is c's move from state 4 to five iterations, so it is flagged as
	// coming from state 4.
	EXPECT_TRUE(last.fromState4);
	// b went idle and c left state 4, so nothing is ready any more.
	EXPECT_EQ(missionsOf(GetMissionsReadyForIterationCompletionQuery::ask(hero)), std::vector<std::string>());
}

TEST_F(PlayerRecordsFixture, aRecordIsMadeOnRequestOnlyForAMissionWhoseFileExists)
{
	Object & hero = createHero();
	// A record that did not exist is made at state 0 with no iterations, and it takes its tag from
	// the mission's file.
	std::shared_ptr<MissionProgress> const made = GetMissionProgressQuery::ask(hero, CrcString("mission/d.mis"));
	ASSERT_TRUE(made);
	EXPECT_EQ(made->getState(), 0);
	EXPECT_EQ(made->getNumberOfIterationsCompleted(), 0);
	EXPECT_EQ(made->getMissionTag().getStdString(), "d_tag");
	// A second request returns the same shared record rather than making another.
	EXPECT_EQ(GetMissionProgressQuery::ask(hero, CrcString("mission/d.mis")), made);
	// A mission without a file and an empty name both give null, and neither produces a warning or
	// any other line.
	EXPECT_EQ(heard([&] {
		EXPECT_FALSE(GetMissionProgressQuery::ask(hero, CrcString("mission/none.mis")));
		EXPECT_FALSE(GetMissionProgressQuery::ask(hero, CrcString()));
	}),
		std::vector<std::string>());
}

TEST_F(PlayerRecordsFixture, missionBaselineCountsAreBoundedByTheBytesThereAndRanksByTheInt32Range)
{
	Object & hero = createHero();
	ClientMissionProgressProperty & log = *ClientMissionProgressProperty::find(hero);
	// One serialized record of mission/a.mis with one iteration. Rows repeat it to promise more
	// records than the block holds.
	std::string const record = MissionTestFiles::makeProgressRecord(wireTypeId("mission/a.mis"), 1, 0, 0, 0);
	struct Row
	{
		char const * what;
		std::string block;
		size_t records;
		std::map<std::string, int32> ranks;
		bool failed;
	};
	// Each block is a u8 flag, a u32 record count, the records, a u16 pair count, then
	// name-and-rank pairs. A count of 0xFFFFFFFF or 0x8000 is read as negative and skips its
	// section without failing the read. A promised count larger than the records present fails the
	// read and keeps nothing. Ranks of 0x80000000 are clamped to the int32 maximum.
	Row const rows[] = {
		{"three records promised, two there", WireBuilder().u8(1).u32(3).raw(record).raw(record).bytes(), 0, {}, true},
		{"a negative record count", WireBuilder().u8(1).u32(0xFFFFFFFFu).u16(1).str("forest").u32(2).bytes(), 0, {{"forest", 2}}, false},
		{"three pairs promised, one there", WireBuilder().u8(1).u32(0).u16(3).str("forest").u32(2).bytes(), 0, {}, true},
		{"a negative pair count", WireBuilder().u8(1).u32(0).u16(0x8000).str("forest").u32(2).bytes(), 0, {}, false},
		{"ranks past the int32 range", WireBuilder().u8(1).u32(0).u16(2).str("forest").u32(0x80000000u).str("hills").u32(0x7FFFFFFFu).bytes(), 0,
			{{"forest", 2147483647}, {"hills", 2147483647}}, false},
		{"a mission twice keeps the first", WireBuilder().u8(1).u32(2).raw(record).raw(MissionTestFiles::makeProgressRecord(wireTypeId("mission/a.mis"), 0, 2, 0, 0)).u16(0).bytes(), 1, {},
			false},
	};
	for (Row const & row : rows)
	{
		SCOPED_TRACE(row.what);
		// On an object of its own: a query has one answerer per object.
		Object owner;
		ClientMissionProgressProperty fresh(owner, log.getPropertyTemplate());
		MessageReader reader("test", row.block.data(), row.block.size());
		// The lines heard while unpacking are dropped; only the reader's failure flag and the
		// property's contents are checked.
		static_cast<void>(heard([&] { fresh.unpackBaselines(reader); }));
		EXPECT_EQ(reader.hasFailed(), row.failed);
		EXPECT_EQ(fresh.getMissionProgress().size(), row.records);
		std::map<std::string, int32> ranks;
		for (auto const & [campaign, rank] : fresh.getCampaignRanks())
			ranks[campaign.getStdString()] = rank;
		EXPECT_EQ(ranks, row.ranks);
		// Only the duplicate row keeps a record. Its one iteration shows the first copy won over
		// the second copy's zero.
		if (row.records == 1)
		{
			EXPECT_EQ(fresh.getMissionProgress().begin()->second->getNumberOfIterationsCompleted(), 1);
		}
	}
}

TEST_F(PlayerRecordsFixture, aMissionBlockShorterThanItsFieldsChangesNothingWithOneWarning)
{
	Object & hero = createHero();
	ClientMissionProgressProperty const & log = *ClientMissionProgressProperty::find(hero);
	Object owner;
	ClientMissionProgressProperty fresh(owner, log.getPropertyTemplate());
	std::string const first = MissionBlock{{{"mission/a.mis", 1, 0, 0}}, {{"hills", 5}}}.bytes();
	MessageReader firstReader("test", first.data(), first.size());
	// A complete block first, so the cut blocks below have a known state to leave untouched.
	fresh.unpackBaselines(firstReader);
	ASSERT_FALSE(firstReader.hasFailed());
	auto const state = [&fresh]() {
		std::string text;
		for (auto const & [name, record] : fresh.getMissionProgress())
			text += name.getStdString() + " ";
		for (auto const & [campaign, rank] : fresh.getCampaignRanks())
			text += campaign.getStdString() + "=" + std::to_string(rank) + " ";
		return text;
	};
	ASSERT_EQ(state(), "mission/a.mis hills=5 ");

	// Flag, record count, one record of 18 bytes, pair count, then two pairs.
	std::string const whole = MissionBlock{{{"mission/b.mis", 2, 2, 0}}, {{"hills", 9}, {"forest", 3}}}.bytes();
	// By the sizes, the record ends at byte 23 and the pair count at 25. The hills pair ends at 36
	// and the forest pair at 48, so each string takes a two-byte length. The cuts therefore fall
	// before the flag, inside the count, inside the record, right after it, inside the pair count,
	// in the first pair's name and in its rank, in the second pair's name, and one byte short of
	// the end.
	ASSERT_EQ(whole.size(), 48u);
	for (size_t const length : {size_t(0), size_t(3), size_t(10), size_t(23), size_t(24), size_t(30), size_t(34), size_t(40), whole.size() - 1})
	{
		SCOPED_TRACE(length);
		MessageReader reader("test", whole.data(), length);
		std::vector<std::string> const lines = heard([&] { fresh.unpackBaselines(reader); });
		EXPECT_TRUE(reader.hasFailed());
		// A cut anywhere leaves the earlier record and rank in place, so nothing read before the
		// failure is applied.
		EXPECT_EQ(state(), "mission/a.mis hills=5 ");
		// Exactly one warning per failed block, however far the read got.
		EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](std::string const & line) { return line.rfind("warning:", 0) == 0; }), 1);
	}
}

TEST_F(PlayerRecordsFixture, theSelectionsEnterTheWorldFromTheCharacterOptions)
{
	struct Row
	{
		char const * what;
		// Option id and value; a name's wire id is cast to int32 to fit the value.
		std::vector<std::pair<uint32_t, int32_t>> options;
		char const * campaign;
		char const * tag;
	};
	Row const rows[] = {
		{"none chosen: the first campaign", {}, "forest", ""},
		{"a campaign and a tag of its current rank", {{wireTypeId("selected_campaign"), static_cast<int32>(wireTypeId("hills"))}, {wireTypeId("selected_mission_tag"), static_cast<int32>(wireTypeId("e_tag"))}},
			"hills", "e_tag"},
		{"a hidden campaign, for a player without administrator access", {{wireTypeId("selected_campaign"), static_cast<int32>(wireTypeId("hidden"))}}, "forest", ""},
		{"a tag of another campaign", {{wireTypeId("selected_mission_tag"), static_cast<int32>(wireTypeId("e_tag"))}}, "forest", ""},
	};
	// Each row creates a new character under the next id, starting at 30.
	uint32 id = 30;
	for (Row const & row : rows)
	{
		SCOPED_TRACE(row.what);
		HeroBaselines baselines;
		baselines.player.options = row.options;
		Object * character = nullptr;
		// Creating the character must produce only this line and nothing from the mission records.
		std::string const created = "session:CreateObjectEvent(" + std::to_string(id) + ",object/hero.obt,(0 0 0),unread 0)";
		// Entering the world fires nothing of the records.
		EXPECT_EQ(heard([&] { character = &createCharacter(id++, baselines); }), std::vector<std::string>{created});
		EXPECT_EQ(GetSelectedCampaignQuery::ask(*character).getStdString(), row.campaign);
		EXPECT_EQ(GetSelectedMissionTagQuery::ask(*character).getStdString(), row.tag);
	}
}

TEST_F(PlayerRecordsFixture, aSelectionGoesToTheServerOnceAndComesBackAsTheSameSelection)
{
	Object & hero = createHero();
	// The result is discarded so that later sent calls see only frames sent after this point, as
	// the empty expectations below rely on.
	static_cast<void>(sent("SetCharacterOption"));

	// A new campaign: the option is set with the send flag, and its change selects the campaign
	// once more, at its rank, which finds nothing new.
	EXPECT_EQ(heard([&] { CampaignSelectedEvent::fire(hero, CrcString("hills"), 1); }),
		(std::vector<std::string>{"CampaignSelected(hills,1)", "CharacterOptionChanged(selected_campaign,hills)", "SetCharacterOption(selected_campaign,hills,send)",
			"CampaignSelected(hills,1)"}));
	// A single frame carrying the hero's id, the option's name and the campaign's wire id.
	EXPECT_EQ(sent("SetCharacterOption"), std::vector<std::string>{optionPayload(cs_heroId, "selected_campaign", wireTypeId("hills"))});
	// The server's echo of the value changes nothing.
	EXPECT_EQ(exchange({ZoneFrames::setCharacterOption(cs_heroId, wireTypeId("selected_campaign"), wireTypeId("hills"))}),
		std::vector<std::string>{"SetCharacterOption(selected_campaign,hills)"});
	EXPECT_EQ(sent("SetCharacterOption"), std::vector<std::string>());
	// Selecting the campaign already selected.
	EXPECT_EQ(heard([&] { CampaignSelectedEvent::fire(hero, CrcString("hills"), 1); }), std::vector<std::string>{"CampaignSelected(hills,1)"});
	EXPECT_EQ(sent("SetCharacterOption"), std::vector<std::string>());

	// A mission of the selected campaign: its tag goes the same way.
	EXPECT_EQ(heard([&] { MissionSelectedEvent::fire(hero, CrcString("mission/e.mis")); }),
		(std::vector<std::string>{"MissionSelected(mission/e.mis)", "CharacterOptionChanged(selected_mission_tag,e_tag)", "SetCharacterOption(selected_mission_tag,e_tag,send)",
			"MissionSelected(mission/e.mis)"}));
	EXPECT_EQ(sent("SetCharacterOption"), std::vector<std::string>{optionPayload(cs_heroId, "selected_mission_tag", wireTypeId("e_tag"))});
	EXPECT_EQ(GetSelectedMissionTagQuery::ask(hero).getStdString(), "e_tag");
	// The mission's tag is already selected, so firing the event again sends nothing.
	EXPECT_EQ(heard([&] { MissionSelectedEvent::fire(hero, CrcString("mission/e.mis")); }), std::vector<std::string>{"MissionSelected(mission/e.mis)"});
	EXPECT_EQ(sent("SetCharacterOption"), std::vector<std::string>());

	// The server's own choice of a campaign selects it, and is not sent back.
	EXPECT_EQ(exchange({ZoneFrames::setCharacterOption(cs_heroId, wireTypeId("selected_campaign"), wireTypeId("desert"))}),
		(std::vector<std::string>{"CampaignSelected(desert,1)", "CharacterOptionChanged(selected_campaign,desert)", "SetCharacterOption(selected_campaign,desert)"}));
	EXPECT_EQ(GetSelectedCampaignQuery::ask(hero).getStdString(), "desert");
	EXPECT_EQ(sent("SetCharacterOption"), std::vector<std::string>());
}
