// The goal actions and their factory: what each action fires on the player, in order, and the
// user-interface states it sets, given the player's mission records; the factory's warnings
// and fatal reports.
#include "../player/PlayerRecordsTestKit.h"

#include "shared/goal/GoalActionFactory.h"

#include "shared/userInterface/UiStateRegistry.h"

#include "shared/goal/action/GoToMissionGoalActionTemplate.h"
#include "shared/goal/action/GoToNextCampaignMissionGoalActionTemplate.h"
#include "shared/goal/action/MissingGoalActionTemplate.h"
#include "shared/goal/action/QuickJoinDungeonGoalActionTemplate.h"
#include "shared/goal/action/ReplayMissionGoalActionTemplate.h"
#include "shared/goal/action/ShowStatusWindowGoalActionTemplate.h"
#include "shared/mission/GetMissionProgressQuery.h"
#include "shared/mission/MissionTemplateList.h"

#include "shared/data/DataFileReadInterface.h"

using namespace PlayerRecordsTestKitNamespace;

namespace GoalActionTestNamespace
{
	// A template of the kind read from its form.
	template <typename Kind>
	std::shared_ptr<GoalActionTemplate const> readTemplate(DataFileBuilder const & form)
	{
		// Serialises the form to bytes, opens a reader over them and constructs the template kind
		// from that reader. The bytes and the reader exist only during this call.
		std::string const bytes = form.toIff();
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("test", bytes.data(), static_cast<int32>(bytes.size()));
		return std::make_shared<Kind const>(*reader);
	}

	// Each builder below writes its kind's tag form with a "0000" chunk holding that kind's
	// strings; only the status-window form uses "0001".
	std::shared_ptr<GoalActionTemplate const> goToMission(char const * const mission)
	{
		return readTemplate<GoToMissionGoalActionTemplate>(DataFileBuilder().form("MISA").chunk("0000").str(mission).end().end());
	}

	std::shared_ptr<GoalActionTemplate const> goToNextCampaignMission(char const * const campaign)
	{
		return readTemplate<GoToNextCampaignMissionGoalActionTemplate>(DataFileBuilder().form("NCMA").chunk("0000").str(campaign).end().end());
	}

	std::shared_ptr<GoalActionTemplate const> quickJoin(char const * const dungeon, char const * const spawnLocation)
	{
		return readTemplate<QuickJoinDungeonGoalActionTemplate>(DataFileBuilder().form("QJDA").chunk("0000").str(dungeon).str(spawnLocation).end().end());
	}

	std::shared_ptr<GoalActionTemplate const> showStatusWindow(char const * const stateControl, int32 const value)
	{
		// The status-window form fixes the page to "menu", "inventory" and "object/plain.obt",
		// followed by the state control's name and its value. The rows expect the window event for
		// every form, and a "ui:tab=value" entry only when the name is not empty.
		return readTemplate<ShowStatusWindowGoalActionTemplate>(
			DataFileBuilder().form("SSWA").chunk("0001").str("menu").str("inventory").str("object/plain.obt").str(stateControl).i32(value).end().end());
	}

	std::shared_ptr<GoalActionTemplate const> replayMission()
	{
		return readTemplate<ReplayMissionGoalActionTemplate>(DataFileBuilder().form("RMSA").chunk("0000").end().end());
	}

	std::shared_ptr<GoalActionTemplate const> missing()
	{
		return readTemplate<MissingGoalActionTemplate>(DataFileBuilder().form("MGAT").chunk("0000").end().end());
	}

	// One mission record: "asked" is the name the log answers under, "mission" is the template
	// fetched from MissionTemplateList, and the iterations and state go into the MissionProgress
	// unchanged.
	struct Record
	{
		char const * asked;
		char const * mission;
		int32 iterations;
		int32 state;
	};

	// The player's mission log as the actions ask it: the records by the name asked (a record
	// may stand under a name that no campaign lists) and the campaigns' current ranks (1
	// unless given). Only the actions' own events reach the log.
	class MissionLogStandIn
	{
	public:
		// Builds one progress record per Record, keyed by its asked name, so a later record under
		// the same name replaces an earlier one. It then answers both queries on the player until
		// it is destroyed.
		MissionLogStandIn(Object & player, std::vector<Record> const & records, std::map<std::string, int32> const & ranks) :
			m_player(player),
			m_ranks(ranks)
		{
			for (Record const & record : records)
				m_records[record.asked] = std::make_shared<MissionProgress>(CrcString(), MissionTemplateList::fetch(CrcString(record.mission)), record.iterations, record.state, 0, Timestamp(), 0);
			GetMissionProgressQuery::get().subscribe(m_player, this, &MissionLogStandIn::answerRecord);
			GetDungeonCategoryRankQuery::get().subscribe(m_player, this, &MissionLogStandIn::answerRank);
		}

		~MissionLogStandIn()
		{
			GetMissionProgressQuery::get().unsubscribe(m_player, this, &MissionLogStandIn::answerRecord);
			GetDungeonCategoryRankQuery::get().unsubscribe(m_player, this, &MissionLogStandIn::answerRank);
		}

		// Both subscriptions are made with this object's address, so it cannot be copied or
		// assigned.
		MissionLogStandIn(MissionLogStandIn const &) = delete;
		MissionLogStandIn & operator=(MissionLogStandIn const &) = delete;

	private:
		// An unknown name gets null. The row "a mission without a record" shows that the action
		// then fires nothing.
		std::shared_ptr<MissionProgress> answerRecord(CrcString const & mission)
		{
			std::map<std::string, std::shared_ptr<MissionProgress>>::const_iterator const found = m_records.find(mission.getStdString());
			return found != m_records.end() ? found->second : nullptr;
		}

		// A campaign not in the map counts as rank 1.
		int32 answerRank(CrcString const & campaign)
		{
			std::map<std::string, int32>::const_iterator const found = m_ranks.find(campaign.getStdString());
			return found != m_ranks.end() ? found->second : 1;
		}

		Object & m_player;
		std::map<std::string, std::shared_ptr<MissionProgress>> m_records;
		std::map<std::string, int32> const m_ranks;
	};

	// The user-interface state that selecting a mission sets to 1, seen as
	// "ui:-shared:mission_info=1". Each row resets it to 0 beforehand.
	CrcString const cs_missionInfo("-shared:mission_info");
	CrcString const cs_tabState("tab");
}

using namespace GoalActionTestNamespace;

TEST_F(PlayerRecordsFixture, eachGoalActionFiresItsEventsInOrderFromThePlayersRecords)
{
	struct Row
	{
		char const * what;
		std::shared_ptr<GoalActionTemplate const> actionTemplate;
		std::vector<Record> records;
		std::map<std::string, int32> ranks;
		std::vector<std::string> heard;
	};
	// The events of every row that ends on mission e of the hills campaign at rank 1: the
	// campaign, the mission, and then the info state.
	std::vector<std::string> const goToE{"CampaignSelected(hills,1)", "MissionSelected(mission/e.mis)", "ui:-shared:mission_info=1"};
	std::vector<std::string> const hillsHost{"CampaignSelected(hills,1)", "ShowStatusWindow(lobby_host,hills,,0)"};
	// Traced on the first row, mission d has one iteration and e has none, so e is the next
	// mission and goToE follows. In the second row, d's state makes it ready to complete, so the
	// hills lobby host window opens instead of a mission being chosen.
	Row const rows[] = {
		{"the next campaign mission: the second of three, the first complete", goToNextCampaignMission("hills"),
			{{"mission/d.mis", "mission/d.mis", 1, 0}, {"mission/e.mis", "mission/e.mis", 0, 0}, {"mission/f.mis", "mission/f.mis", 0, 0}}, {}, goToE},
		{"the next campaign mission ready to complete", goToNextCampaignMission("hills"), {{"mission/d.mis", "mission/d.mis", 0, 2}}, {}, hillsHost},
		{"no mission of the campaign's rank left: the campaign at the rank asked", goToNextCampaignMission("desert"),
			{{"mission/g.mis", "mission/g.mis", 0, 0}, {"mission/long.mis", "mission/long.mis", 3, 0}}, {{"desert", 2}},
			{"CampaignSelected(desert,2)", "ShowStatusWindow(lobby_host,desert,,0)"}},
		{"a mission the campaign does not need is passed over", goToNextCampaignMission("desert"), {{"mission/g.mis", "mission/g.mis", 0, 0}}, {},
			{"CampaignSelected(desert,1)", "ShowStatusWindow(lobby_host,desert,,0)"}},
		{"a mission", goToMission("mission/e.mis"), {{"mission/e.mis", "mission/e.mis", 0, 1}}, {}, goToE},
		{"a mission ready to complete, failed", goToMission("mission/e.mis"), {{"mission/e.mis", "mission/e.mis", 0, 4}}, {}, hillsHost},
		{"a mission without a record", goToMission("mission/none.mis"), {}, {}, {}},
		{"a mission no campaign lists", goToMission("mission/x.mis"), {{"mission/x.mis", "mission/a.mis", 0, 0}}, {},
			{"CampaignSelected(,0)", "MissionSelected(mission/x.mis)", "ui:-shared:mission_info=1"}},
		{"quick join", quickJoin("a", "b"), {}, {}, {"ShowStatusWindow(quickjoin_specific,a:b,,0)"}},
		{"quick join without names", quickJoin("", ""), {}, {}, {"ShowStatusWindow(quickjoin_specific,:,,0)"}},
		{"a status page that removes a state", showStatusWindow("tab", 0), {}, {}, {"ShowStatusWindow(menu,inventory,object/plain.obt,0)", "ui:tab=0"}},
		{"a status page that sets a state", showStatusWindow("tab", 2), {}, {}, {"ShowStatusWindow(menu,inventory,object/plain.obt,0)", "ui:tab=2"}},
		{"a status page without a state", showStatusWindow("", 2), {}, {}, {"ShowStatusWindow(menu,inventory,object/plain.obt,0)"}},
		{"replay without a completed mission", replayMission(), {{"mission/a.mis", "mission/a.mis", 0, 0}, {"mission/d.mis", "mission/d.mis", 0, 0}}, {}, {}},
		// Of the visible campaigns' ranks (forest's 1, hills', desert's 1), the last played.
		{"replay: the last mission played", replayMission(),
			{{"mission/a.mis", "mission/a.mis", 1, 0}, {"mission/d.mis", "mission/d.mis", 1, 0}, {"mission/e.mis", "mission/e.mis", 2, 0}, {"mission/h.mis", "mission/h.mis", 1, 0}}, {},
			goToE},
		{"replay: the last mission played is ready to complete", replayMission(), {{"mission/a.mis", "mission/a.mis", 1, 0}, {"mission/e.mis", "mission/e.mis", 1, 2}}, {}, {}},
		{"the missing action", missing(), {}, {}, {}},
	};
	for (Row const & row : rows)
	{
		SCOPED_TRACE(row.what);
		Object player;
		MissionLogStandIn const log(player, row.records, row.ranks);
		RecordsRecorder const recorder(player, m_log);
		// Both states are reset for each row. The tab starts at 3, a value no row sets, so any
		// "ui:tab" entry that is heard comes from the action.
		UiStateRegistry::setStateIndex(cs_missionInfo, 0);
		UiStateRegistry::setStateIndex(cs_tabState, 3);
		// The setup above may have logged entries, so clearing here leaves only what the action
		// fires for the comparison.
		m_log.clear();
		std::shared_ptr<GoalAction> const action = GoalActionFactory::create(row.actionTemplate);
		ASSERT_TRUE(action);
		// Compares the events fired during execute alone, in order, with the row's expectation.
		EXPECT_EQ(heard([&] { action->execute(player); }), row.heard);
	}
	// Leaves the tab state at 0 after the loop rather than at the last row's value.
	UiStateRegistry::setStateIndex(cs_tabState, 0);
}

TEST_F(PlayerRecordsFixture, theFactoryWarnsOfWhatItCannotBuildAndDiesOfBindingsMisused)
{
	std::shared_ptr<GoalAction> action;
	// A null template yields no action and a single warning.
	EXPECT_EQ(heard([&] { action = GoalActionFactory::create(nullptr); }), std::vector<std::string>{"warning:GoalActionFactory::create:  Attempted to create an action from a null action template"});
	EXPECT_FALSE(action);

	// A kind whose builder is not bound: the tag's first letter is its low byte.
	Tag const missingTag = makeTag("MGAT");
	// Once unbound, the missing kind's tag is named in a warning and no action is built. Rebinding
	// a typed builder for MissingGoalActionTemplate restores creation.
	GoalActionFactory::unbind(missingTag);
	EXPECT_EQ(heard([&] { action = GoalActionFactory::create(missing()); }), std::vector<std::string>{"warning:GoalActionFactory::create:  No builder registered for action template type [MGAT]"});
	EXPECT_FALSE(action);
	GoalActionFactory::bind(missingTag, std::make_shared<GoalActionFactory::TypedGoalActionBuilder<MissingGoalActionTemplate>>(&MissingGoalAction::construct));
	EXPECT_TRUE(GoalActionFactory::create(missing()));

	// Installing GoToMission a second time binds MISA again, which is fatal. Unbinding a tag that
	// was never bound is fatal too.
	EXPECT_FATAL(GoToMissionGoalAction::install(), "Attempted to bind action template with tag [MISA] which has already been bound");
	EXPECT_FATAL(GoalActionFactory::unbind(makeTag("NONE")), "Attempted to unbind action template with tag [NONE] which has not been bound");
	// Each kind makes its own action.
	EXPECT_TRUE(dynamic_cast<GoToMissionGoalAction *>(GoalActionFactory::create(goToMission("mission/a.mis")).get()));
	EXPECT_TRUE(dynamic_cast<ShowStatusWindowGoalAction *>(GoalActionFactory::create(showStatusWindow("", 0)).get()));
}
