#include "AnimationStateHierarchyTestKit.h"

#include "testSupport/FuzzFileSet.h"
#include "testSupport/FuzzSeeds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using namespace AnimationStateHierarchyTestKit;

// Writes the seed corpus of the hierarchy's fuzz target into QM_WRITE_HIERARCHY_CORPUS: the
// tests' event tables, a hierarchy of the three loop kinds with guarded transitions, events,
// fidgets and mood transitions, and tables of each version naming it, then the steps' bytes.
TEST(AnimationStateHierarchyFuzzCorpus, write)
{
	char const * const directory = getenv("QM_WRITE_HIERARCHY_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_HIERARCHY_CORPUS not set";

	DataFileBuilder events;
	events.form("AEVT").form("0001").chunk("DATA").str("swing").str("footstep").end().chunk("DEPR").str("old").end().end().end();
	DataFileBuilder effects;
	effects.form("CEVT").chunk("0000").str("hit").str("B").end().end();

	StateEntry stand;
	stand.name = "stand";
	stand.loops = {{{"default", {"idle"}, {"scratch"}}, {"combat", directions("walk", 8), {}}}};
	TransitionEntry toSwim;
	toSwim.destination = "swim";
	toSwim.moods = {{"default", "dive"}, {"combat", "missing"}};
	toSwim.prerequisites = {modifierPrerequisite("swimming"), velocityPrerequisite(3, "greater", 0.5f)};
	stand.transitions = {toSwim};
	stand.events = {{"swing", "attack"}, {"footstep", ""}};
	stand.minimumTimeBeforeFidget = 1.0f;
	stand.fidgetChancePerSecond = 80.0f;
	stand.stateFidgets = {"scratch", ""};
	stand.moodTransitions = {{"default", "combat", "draw"}, {"combat", "default", "sheathe"}};
	StateEntry swim;
	swim.name = "swim";
	swim.loops = {{{"default", directions("swim", 10), {}}}};
	TransitionEntry back;
	back.destination = "stand";
	back.prerequisites = {modifierPrerequisite("swimming", 0)};
	swim.transitions = {back};
	DataFileBuilder const hierarchy = hierarchyFile({stand, swim}, 0.0f);

	std::vector<TableEntry> entries;
	for (char const * const name : {"idle", "scratch", "walk0", "walk3", "dive", "attack", "draw", "swim9"})
	{
		TableEntry entry;
		entry.name = name;
		entry.animation = "animation/defaultanimation.ans";
		entries.push_back(entry);
	}
	entries[1].mask = "skeletalmask/defaultskeletalbonemask.msk";
	entries[2].priority = -4;

	// The steps' bytes follow the table in the last file's place, read round and round.
	std::vector<std::pair<std::string, std::string>> seeds;
	for (std::string const version : {"0002", "0003", "0004"})
	{
		DataFileBuilder const table = tableFile(version, entries, "animationstatehierarchy/fuzz.ash");
		seeds.emplace_back("table_" + version, FuzzFileSet::join({events.toIff(), effects.toIff(), hierarchy.toIff(), table.toIff()}));
	}
	DataFileBuilder const table = tableFile("0004", entries, "animationstatehierarchy/fuzz.ash");
	seeds.emplace_back("xml", FuzzFileSet::join({events.toXml(), effects.toXml(), hierarchy.toXml(), table.toXml()}));
	seeds.emplace_back("no_table", FuzzFileSet::join({events.toIff(), effects.toIff(), hierarchy.toIff(), ""}));
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
