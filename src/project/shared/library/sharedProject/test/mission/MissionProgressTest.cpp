// Mission progress: baseline records read from hand-written bytes against an injected clock,
// the state predicates, activation by level, progress and action points, and the property
// template's check for the player property.
#include "shared/mission/MissionProgress.h"

#include "testSupport/MissionTestFiles.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/mission/GetMissionProgressQuery.h"
#include "shared/mission/MissionProgressPropertyTemplate.h"
#include "shared/mission/MissionTemplate.h"
#include "shared/mission/MissionTemplateList.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/PlayerPropertyTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/event/EventContext.h"
#include "shared/message/MessageReader.h"
#include "shared/object/ObjectTemplate.h"

#include "testSupport/InjectedClock.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

using namespace MissionTestFiles;

namespace MissionProgressTestNamespace
{
	// Shorthand for makeProgressRecord with every field exposed, including the iteration choice
	// index.
	std::string record(uint32 const crc, uint32 const iterations, uint8 const state, uint8 const choice, int64 const elapsed)
	{
		return makeProgressRecord(crc, iterations, state, choice, elapsed);
	}

	// Crc of the one mission file that SetUp writes; records carrying it resolve to that template
	// under the tag hunting.
	uint32 const cs_missionCrc = CrcString("mission/hunt.mis").getCrc();

	// Answers the action-point and mission-progress queries for one player context, so canActivate
	// can be driven from the test. It subscribes on construction and unsubscribes on destruction,
	// holds the player by reference and so must not outlive it, and cannot be copied. Every
	// mission tag gets the same record, the one held in progress.
	class Answers
	{
	public:
		explicit Answers(LocalEventContext & player) :
			m_player(player)
		{
			GetActionPointsQuery::get().subscribe(m_player, this, &Answers::getActionPoints);
			GetMissionProgressQuery::get().subscribe(m_player, this, &Answers::getProgress);
		}

		~Answers()
		{
			GetActionPointsQuery::get().unsubscribe(m_player, this, &Answers::getActionPoints);
			GetMissionProgressQuery::get().unsubscribe(m_player, this, &Answers::getProgress);
		}

		Answers(Answers const &) = delete;
		Answers & operator=(Answers const &) = delete;

		// Set directly by the test before each query.
		int32 actionPoints = 0;
		// Null answers that the player has no record of the mission, which the activation test
		// uses to show a locked mission.
		std::shared_ptr<MissionProgress> progress;

	private:
		int32 getActionPoints() { return actionPoints; }
		std::shared_ptr<MissionProgress> getProgress(CrcString const &) { return progress; }

		LocalEventContext & m_player;
	};

	class MissionProgressTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
			Mission hunt;
			hunt.iterations = 3;
			hunt.actionPointCost = 2;
			// The mission has three iterations and costs 2 action points. The campaign table files
			// it in category tutorial under the tag hunting, and both files are written before the
			// installs below.
			m_kit.writeFile("mission/hunt.mis", makeMission(hunt).toIff());
			m_kit.writeFile(DungeonCategoryMissionsTable::cms_fileName, makeCampaignTable({{"tutorial", 1, "", "", {{{"hunting", "mission/hunt.mis"}}}}}).toIff());
			ProjectInitializeChain::install();
			SharedGameConfig::install();
			DungeonCategoryTable::install();
			MissionTemplateList::install();
			DungeonCategoryMissionsTable::install();
			// Runs each entry of the initialize chain by index once all the installs above have
			// been called.
			for (int index = 0; index < ProjectInitializeChain::getNumberOfEntries(); ++index)
				ProjectInitializeChain::runEntry(index);
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		std::shared_ptr<MissionProgress> progress(int32 const iterations, int32 const state)
		{
			// Builds a record of the hunt mission under the tag hunting, with choice 0, the timer
			// starting at the injected now, and loot 0, so that only iterations and state vary.
			return std::make_shared<MissionProgress>(CrcString("hunting"), MissionTemplateList::fetch(CrcString("mission/hunt.mis")), iterations, state, 0, Timestamp::now(), 0);
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
		InjectedClock m_clock;
	};
}

using namespace MissionProgressTestNamespace;

TEST_F(MissionProgressTest, baselineRecordsReadTheirFieldsAgainstTheClock)
{
	// The injected clock's time, so rows can state exact expected starts.
	Timestamp const now = Timestamp::now();
	int32 const most = std::numeric_limits<int32>::max();
	struct Case
	{
		char const * what;
		uint32 iterations;
		uint8 state;
		int64 elapsed;
		int32 expectedIterations;
		int32 expectedState;
		Timestamp expectedStart;
	};
	// 0xFFFFFFFF completed iterations would be -1 as int32 and clamps to the int32 maximum
	// instead. The largest span clamps the start to 0 rather than wrapping.
	Case const cases[] = {
		{"state 7 reads idle", 2, 7, 0, 2, 0, now},
		{"state 4 stays failed", 1, 4, 0, 1, 4, now},
		{"90 s elapsed", 0, 1, 90, 0, 1, Timestamp(now.getSecondsSinceEpoch() - 90)},
		{"every iteration", 0xFFFFFFFFu, 0, 0, most, 0, now},
		{"a span beyond the calendar", 0, 3, std::numeric_limits<int64>::max(), 0, 3, Timestamp(0)},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.what);
		// Choice index 9 passes straight through into the record, as the getIterationChoiceIndex
		// check shows.
		std::string const bytes = record(cs_missionCrc, row.iterations, row.state, 9, row.elapsed);
		MessageReader reader("MissionProgress", bytes.data(), bytes.size());
		std::shared_ptr<MissionProgress> const progress = MissionProgress::unpack(reader);
		ASSERT_TRUE(progress);
		EXPECT_EQ(progress->getMissionTag(), CrcString("hunting"));
		EXPECT_EQ(progress->getMissionTemplate(), MissionTemplateList::fetch(CrcString("mission/hunt.mis")));
		EXPECT_EQ(progress->getNumberOfIterationsCompleted(), row.expectedIterations);
		EXPECT_EQ(progress->getState(), row.expectedState);
		EXPECT_EQ(progress->getIterationChoiceIndex(), 9);
		EXPECT_EQ(progress->getTimerStart(), row.expectedStart);
		EXPECT_EQ(progress->getLootItemCrc(), 0u);
		// Each record is consumed in full, the elapsed span included.
		EXPECT_EQ(reader.getBytesRemaining(), 0u);
	}

	// The timer of a 300-second choice started 90 seconds ago ends 210 seconds from now.
	std::string const bytes = record(cs_missionCrc, 0, 1, 0, 90);
	MessageReader reader("MissionProgress", bytes.data(), bytes.size());
	std::shared_ptr<MissionProgress> const waiting = MissionProgress::unpack(reader);
	ASSERT_TRUE(waiting);
	MissionTemplate::IterationChoice const & choice = waiting->getMissionTemplate()->getIterationChoice(waiting->getIterationChoiceIndex());
	EXPECT_EQ((waiting->getTimerStart() + choice.getDuration()) - now, TimeSpan(210));
}

TEST_F(MissionProgressTest, anUnknownMissionConsumesItsRecordAndACutRecordGivesNone)
{
	// Two records back to back, the first for a crc that no template answers to.
	std::string const bytes = record(0x12345678u, 1, 1, 0, 5) + record(cs_missionCrc, 1, 2, 0, 5);
	MessageReader reader("MissionProgress", bytes.data(), bytes.size());
	// The unknown record yields null, yet its bytes are consumed. The next unpack therefore starts
	// at the second record and reads state 2 without failing the reader.
	EXPECT_FALSE(MissionProgress::unpack(reader));
	std::shared_ptr<MissionProgress> const next = MissionProgress::unpack(reader);
	ASSERT_TRUE(next);
	EXPECT_EQ(next->getState(), 2);
	EXPECT_FALSE(reader.hasFailed());

	// The record is cut to its first 17 bytes, so unpack returns null and marks the reader failed.
	std::string const cut = record(cs_missionCrc, 1, 2, 0, 5).substr(0, 17);
	MessageReader cutReader("MissionProgress", cut.data(), cut.size());
	EXPECT_FALSE(MissionProgress::unpack(cutReader));
	EXPECT_TRUE(cutReader.hasFailed());
}

TEST_F(MissionProgressTest, thePredicatesFollowTheStateAndTheCompletedIterations)
{
	// Three iterations. Columns: waiting, ready, complete, complete or finishing.
	struct Case
	{
		int32 iterations;
		int32 state;
		bool waiting;
		bool ready;
		bool complete;
		bool finishing;
	};
	// With two of three iterations done, states 1, 2 and 4 count as finishing but 3 does not. -5
	// done in state 2 is not finishing either, so finishing depends on the count as well as the
	// state. Every row with three or more done is complete.
	Case const cases[] = {
		{2, 0, false, false, false, false}, {2, 1, true, false, false, true}, {2, 2, false, true, false, true}, {2, 3, true, false, false, false},
		{2, 4, false, true, false, true}, {3, 0, false, false, true, true}, {3, 3, true, false, true, true},
		{std::numeric_limits<int32>::max(), 1, true, false, true, true}, {-5, 2, false, true, false, false},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(std::to_string(row.iterations) + " in state " + std::to_string(row.state));
		std::shared_ptr<MissionProgress> const record = progress(row.iterations, row.state);
		EXPECT_EQ(record->isWaiting(), row.waiting);
		EXPECT_EQ(record->isReadyToComplete(), row.ready);
		EXPECT_EQ(record->isMissionComplete(), row.complete);
		EXPECT_EQ(record->isCompleteOrFinishing(), row.finishing);
	}
	// Without a template, even 9 completed iterations give neither complete nor finishing, and
	// there is no dungeon.
	MissionProgress const withoutTemplate(CrcString(), std::shared_ptr<MissionTemplate const>(), 9, 2, 0, Timestamp(), 0);
	EXPECT_FALSE(withoutTemplate.isMissionComplete());
	EXPECT_FALSE(withoutTemplate.isCompleteOrFinishing());
	EXPECT_FALSE(withoutTemplate.hasDungeon());

	// A fresh record is idle and starts now; set changes all but the tag and template.
	MissionProgress fresh(CrcString("hunting"), MissionTemplateList::fetch(CrcString("mission/hunt.mis")));
	EXPECT_EQ(fresh.getState(), 0);
	EXPECT_EQ(fresh.getTimerStart(), Timestamp::now());
	// The arguments are, in order, iterations, state, choice index, timer start and loot crc.
	fresh.set(2, 4, 1, Timestamp(7), 99);
	EXPECT_EQ(fresh.getNumberOfIterationsCompleted(), 2);
	EXPECT_EQ(fresh.getState(), 4);
	EXPECT_EQ(fresh.getIterationChoiceIndex(), 1);
	EXPECT_EQ(fresh.getTimerStart(), Timestamp(7));
	EXPECT_EQ(fresh.getLootItemCrc(), 99u);
	EXPECT_EQ(fresh.getMissionTag(), CrcString("hunting"));
}

TEST_F(MissionProgressTest, anIdleUnlockedMissionActivatesWhenTheActionPointsReachTheCost)
{
	LocalEventContext player;
	// Declared after player, so it is destroyed first and unsubscribes while player still exists.
	Answers answers(player);
	// The mission costs 2.
	struct Case
	{
		int32 state;
		int32 actionPoints;
		bool activates;
	};
	// Only state 0 activates, and only with at least the cost of 2. States 1 to 4 never activate,
	// even with 9 points.
	Case const cases[] = {{0, 1, false}, {0, 2, true}, {0, 3, true}, {1, 9, false}, {2, 9, false}, {3, 9, false}, {4, 9, false}};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(std::to_string(row.state) + " with " + std::to_string(row.actionPoints));
		answers.progress = progress(0, row.state);
		answers.actionPoints = row.actionPoints;
		EXPECT_EQ(answers.progress->canActivate(player), row.activates);
		// Affordability depends on the points alone, whatever the state.
		EXPECT_EQ(answers.progress->isActionPointCostAffordable(player), row.actionPoints >= 2);
	}
	// Without its own record the mission is locked.
	std::shared_ptr<MissionProgress> const record = progress(0, 0);
	// Action points are still 9 from the last row, so only the missing record blocks activation.
	answers.progress.reset();
	EXPECT_FALSE(record->canActivate(player));
}

TEST_F(MissionProgressTest, thePropertyTemplateWantsThePlayerPropertyBesideIt)
{
	std::shared_ptr<MissionProgressPropertyTemplate> const missionProgress = std::make_shared<MissionProgressPropertyTemplate>(CrcString("object/player.obt"));
	std::shared_ptr<ObjectTemplate> const objectTemplate = std::make_shared<ObjectTemplate>(CrcString("object/player.obt"));
	// Only the mission progress template is attached, so validation warns once.
	objectTemplate->addBasePropertyTemplate(missionProgress, false);
	missionProgress->validateForObjectTemplate(*objectTemplate);
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_NE(m_errors.warnings()[0].find("MissionProgressPropertyTemplate should only be added to objects that have a PlayerProperty"), std::string::npos);

	objectTemplate->addBasePropertyTemplate(std::make_shared<PlayerPropertyTemplate>(CrcString("object/player.obt")), false);
	// The warnings are cleared after the player template is added, so the check below sees only
	// what the second validation reports.
	m_errors.clear();
	missionProgress->validateForObjectTemplate(*objectTemplate);
	EXPECT_TRUE(m_errors.warnings().empty());
}
