// Writes the seeds of the goals' fuzz target into QM_WRITE_GOAL_CORPUS: the byte that chooses
// (0 a sequence file, 1 a goal, 2 an action, 3 a task), then the content.
#include "GoalTestKit.h"

#include "starterDataKit/GoalKitFiles.h"

#include "testSupport/FuzzSeeds.h"

#include <cstdlib>
#include <utility>

using namespace GoalTestKit;

// Runs only when QM_WRITE_GOAL_CORPUS names a directory, so ordinary test runs write nothing and
// report a skip rather than a failure.
TEST(GoalFuzzCorpus, writeSeeds)
{
	char const * const directory = getenv("QM_WRITE_GOAL_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_GOAL_CORPUS not set";

	// The kit's default dungeon template, which the game library reads alone.
	DataFileBuilder quickJoin;
	// Each builder chain opens a form, then a versioned chunk, adds the values and closes the
	// chunk and the form with the two end() calls; quickJoin is used twice, as the first goal's
	// action and as an action seed of its own.
	quickJoin.form("QJDA").chunk("0000").str("dungeon/default.dng", "dungeonTemplate").str("start", "spawnLocation").end().end();
	DataFileBuilder statusWindow;
	statusWindow.form("SSWA").chunk("0001").str("inventory").str("ctx").str("object/chest.obt").str("tab").i32(2).end().end();
	DataFileBuilder oldStatusWindow;
	oldStatusWindow.form("SSWA").chunk("0000").str("inventory").str("").str("").end().end();
	DataFileBuilder mission;
	mission.form("MISA").chunk("0000").str("mission/default.mis", "mission").end().end();
	DataFileBuilder campaign;
	campaign.form("NCMA").chunk("0000").str("tutorial", "campaign").end().end();
	// Two goals share the id "first", so the sequence seeds include a duplicated id.
	std::vector<Goal> const goals = {
		{"first", "First", "icon/a.icn", "0003", 1, true, "MIST", "", nullptr, &quickJoin},
		{"second", "Second", "", "0000"},
		{"third", "Third", "icon/c.icn", "0001", 0, true},
		{"fourth", "Fourth", "icon/d.icn", "0002", 0, false, "MIST", "RMSA"},
		{"first", "Again", "icon/e.icn", "0003", 0, false, "MIST", "", nullptr, &statusWindow},
	};

	// Adding a char to a std::string yields a std::string with that byte first, so each seed is
	// the chooser byte followed by the file's bytes; '\0' is kept as a real byte.
	std::vector<std::pair<std::string, std::string>> seeds{
		{"sequence", '\0' + sequenceFile(goals).toIff()},
		{"sequence-xml", '\0' + sequenceFile(goals).toXml()},
		{"sequence-empty", '\0' + sequenceFile({}).toIff2()},
		{"sequence-kit", '\0' + GoalKitFiles::makeDefaultGoalSequence()},
		{"goal-0000", '\1' + goalForm(goals[1]).toIff()},
		{"goal-0003", '\1' + goalForm(goals[0]).toXml()},
		{"action-quick-join", '\2' + quickJoin.toIff()},
		{"action-status-window", '\2' + statusWindow.toIff()},
		{"action-status-window-0000", '\2' + oldStatusWindow.toXml()},
		{"action-mission", '\2' + mission.toIff()},
		{"action-campaign", '\2' + campaign.toIff()},
		{"action-replay", '\2' + emptyKindForm("RMSA").toIff()},
		{"task-missing", '\3' + emptyKindForm("MIST").toIff()},
	};
	// FuzzSeeds::write fills failedPath when a write fails, and the path is streamed into the
	// failure message.
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
