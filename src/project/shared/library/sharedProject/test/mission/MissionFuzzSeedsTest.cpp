// Writes the seeds of the missions' fuzz target into QM_WRITE_MISSION_CORPUS: the byte that
// chooses (0 template, 1 types, 2 reward effects, 3 campaigns, 4 progress records, 5 an action
// list, 6 a prerequisite list), then the content.
#include "testSupport/MissionTestFiles.h"

#include "shared/core/CrcString.h"

#include "starterDataKit/MissionKitFiles.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzSeeds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using namespace MissionTestFiles;

TEST(MissionFuzzCorpus, writeSeeds)
{
	// Runs only on demand: without the variable the test is skipped, so ordinary runs write
	// nothing.
	char const * const directory = getenv("QM_WRITE_MISSION_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_MISSION_CORPUS not set";

	// A hand-built template in form version 0000, so the fuzzer gets an older layout beside the
	// seeds made by makeMission.
	DataFileBuilder oldVersion;
	oldVersion.form("MIST").form("0000").chunk("DATA").str("Name").str("Desc").str("story").str("").i32(1).i32(60).i32(2).str("").end();
	// Two reward forms in different versions: 0000 with an item-list chunk after DATA, and 0001
	// with an extra string in DATA.
	oldVersion.form("REWD").form("0000").chunk("DATA").i32(5).i32(6).end().chunk("ITMS").str("item/a.itm").str("item/b.itm").end().end().end();
	oldVersion.form("REWD").form("0001").chunk("DATA").i32(7).i32(8).str("").end().end().end();
	// Closes the version form and the MIST form opened at the start.
	oldVersion.end().end();
	DataFileBuilder types;
	types.form("MTYP").form("0000").chunk("DATA").str("story").str("Story").str("Play").str("").end().end().end();
	DataFileBuilder effects;
	// The effect chunk names item/a.itm twice, so a repeated item reaches the fuzzer.
	effects.form("MIRE").chunk("0000").str("item/a.itm").str("fx/a").str("item/a.itm").str("fx/b").end().end();
	// A dungeon and a required mission, so one seed carries those fields filled in.
	Mission withDungeon;
	withDungeon.dungeon = "dungeon/one.dng";
	withDungeon.requiredMissions = {"mission/default.mis"};
	// The second campaign's third field repeats the first campaign's name, so the seeds include
	// one campaign referring to another.
	std::vector<Campaign> const campaigns = {
		{"tutorial", 1, "", "ui/scene", {{{"first", "mission/fuzz.mis"}, {"second", "mission/default.mis"}}, {}}},
		{"later", 5, "tutorial", "", {{{"again", "mission/default.mis"}}}},
	};
	// Fixes the choice byte at 0, so each progress seed varies only crc, iterations, state and
	// elapsed seconds.
	auto const record = [](uint32 const crc, uint32 const iterations, uint8 const state, int64 const elapsed) {
		return makeProgressRecord(crc, iterations, state, 0, elapsed);
	};
	uint32 const kitMission = CrcString(MissionKitFiles::cms_defaultMissionName).getCrc();
	// Each seed's first character is the choosing byte, and char + std::string prepends it to the
	// content. The progress seeds mix the kit mission's crc with an unknown one, all-ones
	// iterations, state 7 and INT64_MIN elapsed seconds, and progress-cut keeps only 11 bytes of a
	// record.
	std::vector<std::pair<std::string, std::string>> seeds{
		{"template-0011", '\0' + makeMission(withDungeon).toIff()},
		{"template-0011-xml", '\0' + makeMission(Mission()).toXml()},
		{"template-0000", '\0' + oldVersion.toIff()},
		{"template-kit", '\0' + MissionKitFiles::makeDefaultMission()},
		{"types", '\1' + types.toIff()},
		{"reward-effects", '\2' + effects.toIff()},
		{"campaigns", '\3' + makeCampaignTable(campaigns).toIff()},
		{"campaigns-unknown-rank-version", '\3' + makeCampaignTable(campaigns, "0002").toIff()},
		{"progress", '\4' + record(kitMission, 0xFFFFFFFFu, 7, 90) + record(0x12345678u, 1, 1, -5) + record(kitMission, 1, 2, INT64_MIN)},
		{"progress-cut", '\4' + record(kitMission, 1, 1, 1).substr(0, 11)},
	};
	// Every mission, quest and notification action, and every mission and quest prerequisite.
	DataFileBuilder actions;
	// AQTA and GNOA each appear in two chunk versions, so the readers of both versions get a seed.
	actions.form("ACTL");
	// These three take an empty version form with no chunk.
	for (char const * const tag : {"CDMA", "DMNA", "SDMA"})
		actions.form(tag).form("0000").end().end();
	actions.form("FCMO").form("0000").chunk("DATA").str("mission/fuzz.mis", "MissionTemplate").end().end().end();
	actions.form("AQTA").chunk("0001").str("goblin", "quest tag").i8(0, "affect self").i8(1, "affect zone spawners").end().end();
	actions.form("AQTA").chunk("0000").str("goblin").end().end();
	actions.form("CNQA").chunk("0000").end().end();
	actions.form("CQOA").chunk("0000").str("quest/a.qst", "quest").end().end();
	actions.form("GQOA").chunk("0000").str("quest/a.qst", "quest").end().end();
	actions.form("DQTA").chunk("0000").str("goblin", "quest tag").end().end();
	actions.form("EDQC").chunk("0000").str("tutorial", "dungeon category").end().end();
	actions.form("OQCA").chunk("0000").str("quest/a.qst", "Quest to Complete").str("icon/a.icn", "Portrait Icon").str("Done", "Display Name").end().end();
	actions.form("OQOA").chunk("0000").str("quest/a.qst", "Quest to Offer").str("icon/a.icn", "Display Icon").str("", "Display Name").end().end();
	actions.form("GNOA").chunk("0001").str("Gate open", "notificationText").str("icon/a.icn", "icon").str("sound/a.snd", "soundTemplate").end().end();
	actions.form("GNOA").chunk("0000").str("Gate open").str("icon/a.icn").end().end();
	actions.end();
	DataFileBuilder prerequisites;
	prerequisites.form("PRQL");
	prerequisites.form("HCMP").chunk("0000").str("mission/fuzz.mis").end().end();
	prerequisites.form("MRDC").chunk("0000").str("tutorial", "dungeon category").end().end();
	prerequisites.form("MRDP").chunk("0000").str("dungeon/one.dng", "dungeon").end().end();
	prerequisites.form("MRMP").chunk("0000").str("mission/default.mis", "mission").end().end();
	for (char const * const tag : {"HAQO", "HCAQ", "HCQO", "QFQO"})
		prerequisites.form(tag).chunk("0000").str("quest/a.qst").end().end();
	// An empty string, so one prerequisite names nothing.
	prerequisites.form("HQFC").chunk("0000").str("").end().end();
	prerequisites.end();
	// The action and prerequisite lists go out through both toIff and toXml under the same
	// choosing byte.
	seeds.push_back({"actions", '\5' + actions.toIff()});
	seeds.push_back({"actions-xml", '\5' + actions.toXml()});
	seeds.push_back({"prerequisites", '\6' + prerequisites.toIff()});
	seeds.push_back({"prerequisites-xml", '\6' + prerequisites.toXml()});
	std::string failedPath;
	// On failure, the message names the path that could not be written.
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
