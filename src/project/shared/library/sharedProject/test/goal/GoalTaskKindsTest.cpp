// The eighteen goal task kinds of the game library over the starter kit: their defaults, their
// forms written by hand in both encodings read and written back, the account reward task's
// nested form, the fatal version; validation as one table of kind to warnings; the editing
// entries, with a stored number outside a choice list and the mission choice's cache.
#include "GoalTestKit.h"
#include "../usable/InteractionTestKit.h"

#include "shared/goal/GoalTaskFactory.h"
#include "shared/goal/GoalTask.h"
#include "shared/goal/task/AccountRewardGoalTask.h"
#include "shared/goal/task/CampaignCompletionGoalTask.h"
#include "shared/goal/task/GoalTaskKinds.h"
#include "shared/goal/task/MissionChoiceGoalTask.h"
#include "shared/mission/MissionTemplate.h"
#include "shared/mission/MissionTemplateList.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"

#include "starterDataKit/MissionKitFiles.h"

#include "testSupport/DataEncoderText.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzSeeds.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace GoalTestKit;

namespace GoalTaskKindsTestNamespace
{
	// A kind's form: FORM tag > CHUNK "0000" with the values the builder adds.
	struct KindForm
	{
		// The kind's form tag, which the task also reports from getTag.
		std::string tag;
		// The name passed to GoalTaskFactory::createDefaultByName.
		std::string className;
		// The defaults' values, then others.
		void (*defaults)(DataFileBuilder &);
		void (*values)(DataFileBuilder &);
	};

	// Used by kinds whose version chunk holds no values.
	void nothing(DataFileBuilder &)
	{
	}

	// "ARGT" has a nested form "0000" instead of a chunk, so its values add whole chunks of their
	// own; every other kind's values go into a chunk "0000". The two end() calls close the inner
	// part and the outer form.
	DataFileBuilder kindForm(std::string const & tag, void (*values)(DataFileBuilder &))
	{
		DataFileBuilder tree;
		if (tag == "ARGT")
		{
			tree.form("ARGT").form("0000");
			values(tree);
			tree.end().end();
			return tree;
		}
		tree.form(tag).chunk("0000");
		values(tree);
		tree.end().end();
		return tree;
	}

	std::vector<KindForm> const & getKindForms()
	{
		// Built once and kept; the tests below index into it (1 "ARGT", 8 "FIGT", 11 "KTGT"), so
		// inserting or reordering entries shifts those indices.
		static std::vector<KindForm> const forms = {
			{"AFGT", "AcceptedAsFriendGoalTask", &nothing, &nothing},
			{"ARGT", "AccountRewardGoalTask",
				[](DataFileBuilder & t) { t.chunk("ANYR").end().chunk("ALLR").end(); },
				[](DataFileBuilder & t) { t.chunk("ANYR").str("gift", "reward id").str("bonus", "reward id").end().chunk("ALLR").str("vip", "reward id").end(); }},
			{"BIGT", "BuyItemForSlotGoalTask", [](DataFileBuilder & t) { t.str("", "equipment slot"); }, [](DataFileBuilder & t) { t.str("head", "equipment slot"); }},
			{"CCGT", "CampaignCompletionGoalTask", [](DataFileBuilder & t) { t.str("", "campaign").i32(1, "rank"); },
				[](DataFileBuilder & t) { t.str("tutorial", "campaign").i32(-2, "rank"); }},
			{"CDRT", "ConsecutiveDailyRewardsGoalTask", [](DataFileBuilder & t) { t.i32(1, "requiredDays"); }, [](DataFileBuilder & t) { t.i32(6, "requiredDays"); }},
			{"DTGT", "EnterDungeonTypeGoalTask", [](DataFileBuilder & t) { t.i32(0, "dungeon type"); }, [](DataFileBuilder & t) { t.i32(9, "dungeon type"); }},
			{"DSGT", "EnterSpecificDungeonGoalTask", [](DataFileBuilder & t) { t.str("", "dungeon"); }, [](DataFileBuilder & t) { t.str("dungeon/cave.dng", "dungeon"); }},
			{"EIGT", "EquipItemInSlotGoalTask", [](DataFileBuilder & t) { t.str("", "equipment slot"); }, [](DataFileBuilder & t) { t.str("chest", "equipment slot"); }},
			{"FIGT", "FindItemGoalTask", [](DataFileBuilder & t) { t.str("", "itm"); }, [](DataFileBuilder & t) { t.str("item/sword.itm", "itm"); }},
			{"IFGT", "InviteFriendGoalTask", &nothing, &nothing},
			{"JGGT", "JoinGuildGoalTask", &nothing, &nothing},
			{"KTGT", "KillTemplateGoalTask", [](DataFileBuilder & t) { t.str("", "spawned obt"); }, [](DataFileBuilder & t) { t.str("object/spawned/wolf.obt", "spawned obt"); }},
			{"MHGT", "MissionChoiceGoalTask", [](DataFileBuilder & t) { t.str("", "mission").i32(0, "choice"); },
				[](DataFileBuilder & t) { t.str("mission/hunt.mis", "mission").i32(3, "choice"); }},
			{"MCGT", "MissionCompletionGoalTask", [](DataFileBuilder & t) { t.str("", "mission"); }, [](DataFileBuilder & t) { t.str("mission/hunt.mis", "mission"); }},
			{"RMGT", "ReplayMissionGoalTask", &nothing, &nothing},
			{"SEGT", "ServerTrackedEventGoalTask", [](DataFileBuilder & t) { t.str("", "event name"); }, [](DataFileBuilder & t) { t.str("opened_map", "event name"); }},
			{"TTGT", "SetTitleGoalTask", &nothing, &nothing},
			{"WPGT", "WinPvpTypeGoalTask", [](DataFileBuilder & t) { t.i32(0, "pvp type"); }, [](DataFileBuilder & t) { t.i32(2, "pvp type"); }},
		};
		return forms;
	}

	std::shared_ptr<GoalTask const> readTask(std::string const & bytes)
	{
		// Opens the bytes in memory under the name "goal/test.gol"; their size is cast to int32 as
		// the reader asks.
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("goal/test.gol", bytes.data(), static_cast<int32>(bytes.size()));
		// The factory picks the task kind from the form's tag.
		return GoalTaskFactory::create(*reader);
	}

	std::string written(GoalTask const & task)
	{
		DataFileBuilderWriter writer;
		// Writing into a DataFileBuilderWriter yields a tree whose description can be compared
		// with a hand-built form's.
		task.write(writer);
		return writer.getTree().describe();
	}

	template <typename Kind>
	std::shared_ptr<Kind const> readKind(DataFileBuilder const & form)
	{
		// dynamic_pointer_cast gives null when the task is of another kind; EXPECT_TRUE records
		// the failure but the null is still returned, so callers assert before use.
		std::shared_ptr<Kind const> const kind = std::dynamic_pointer_cast<Kind const>(readTask(form.toIff()));
		EXPECT_TRUE(kind);
		return kind;
	}

	// A mission of version "0011" with that many iteration choices.
	DataFileBuilder makeMissionWithChoices(int const choices)
	{
		DataFileBuilder tree;
		// The mission header, the requirements, the reward and the empty activation and completion
		// forms are fixed; only the number of choices changes.
		tree.form("MIST").form("0011").chunk("DATA").str("Name").str("Desc").str("").str("Done").str("story").str("").i8(1).i32(1).i32(1).i32(10).str("").str("").str("").end();
		tree.chunk("REQS").i32(1).end();
		tree.form("REWD").form("0002").chunk("DATA").i32(0).i32(0).str("").end().end().end();
		tree.form("ACTV").end().form("RCOM").end();
		// Each choice adds a "CHOI" form with its own reward form, so a count of 3 gives the
		// choices 0, 1 and 2.
		for (int choice = 0; choice < choices; ++choice)
		{
			tree.form("CHOI").form("0000").chunk("DATA").str("").i32(300).str("").i32(5).end();
			tree.form("REWD").form("0002").chunk("DATA").i32(0).i32(0).str("").end().end().end();
			tree.end().end();
		}
		// Closes the version form and the "MIST" form.
		tree.end().end();
		return tree;
	}

	std::string describeEncoded(GoalTask const & task)
	{
		DataEncoder encoder;
		task.encodeData(encoder);
		return DataEncoderText::describe(encoder);
	}

	class GoalTaskKindsTest : public GoalTest
	{
	protected:
		std::vector<std::string> validate(GoalTask const & task)
		{
			// Every task validates as the goal "first" of "goal/main.gol", which is the context
			// each expected warning names.
			task.validate(CrcString("goal/main.gol"), CrcString("first"));
			// Returns the warnings gathered so far, and each case compares only its own.
			return m_errors.takeWarnings();
		}
	};
}

using namespace GoalTaskKindsTestNamespace;

TEST_F(GoalTaskKindsTest, eachKindHasItsDefaultsAndReadsAndWritesItsFormInBothEncodings)
{
	// The factory knows one name more than this table lists.
	EXPECT_EQ(GoalTaskFactory::getNames().size(), getKindForms().size() + 1);
	for (KindForm const & kind : getKindForms())
	{
		SCOPED_TRACE(kind.tag);
		std::shared_ptr<GoalTask> const defaults = GoalTaskFactory::createDefaultByName(kind.className);
		ASSERT_TRUE(defaults);
		EXPECT_EQ(TagString(defaults->getTag()).c_str(), kind.tag);
		// A default task must write exactly the form built from the kind's defaults.
		EXPECT_EQ(written(*defaults), kindForm(kind.tag, kind.defaults).describe());

		DataFileBuilder const form = kindForm(kind.tag, kind.values);
		// The same values, once as IFF and once as XML, must read to a task that writes the same
		// tree.
		for (std::string const & bytes : {form.toIff(), form.toXml()})
		{
			std::shared_ptr<GoalTask const> const read = readTask(bytes);
			ASSERT_TRUE(read);
			EXPECT_EQ(written(*read), form.describe());
		}
	}

	// Two empty lists: two empty chunks, read back as empty lists.
	std::shared_ptr<AccountRewardGoalTask const> const rewards = readKind<AccountRewardGoalTask>(kindForm("ARGT", getKindForms()[1].defaults));
	ASSERT_TRUE(rewards);
	EXPECT_TRUE(rewards->getAnyOfRewards().empty());
	EXPECT_TRUE(rewards->getAllOfRewards().empty());
	// A mission completion task gives the mission it was made with as its name.
	EXPECT_EQ(MissionCompletionGoalTask(CrcString("mission/hunt.mis")).getName(), CrcString("mission/hunt.mis"));
}

TEST_F(GoalTaskKindsTest, aVersionOtherThan0000IsFatal)
{
	for (KindForm const & kind : getKindForms())
	{
		SCOPED_TRACE(kind.tag);
		DataFileBuilder tree;
		// The version is a nested form for "ARGT" and a chunk for every other kind, so both
		// layouts get the "0001" check.
		if (kind.tag == "ARGT")
			tree.form("ARGT").form("0001").end().end();
		else
			tree.form(kind.tag).chunk("0001").end().end();
		// The fatal message includes the path within the file.
		EXPECT_FATAL(readTask(tree.toIff()), "unknown version tag 0001, path=[");
	}
}

TEST_F(GoalTaskKindsTest, eachKindValidatesWhatItRefersTo)
{
	// Installs a validator that turns each file check into a warning "file(path,context)", so the
	// file references show in the expected lists.
	FileResourceExistsValidator::install(std::make_shared<InteractionTestKit::WarningFileValidator>());
	// The choice count comes from the default mission, so the cases below test -1, the count
	// itself and the count less one.
	int const choices = MissionTemplateList::fetch(CrcString("mission/default.mis"))->getNumberOfChoices();
	std::string const context = "Goal Sequence (goal/main.gol) Template (first)";
	std::string const notInCampaign = context + ":  Mission template (mission/hunt.mis) does not exist in the dungeon category missions table, ";
	struct Case
	{
		char const * name;
		DataFileBuilder form;
		std::vector<std::string> warnings;
	};
	// Like kindForm, but takes a std::function so that capturing lambdas, such as those using
	// choices, can give the values.
	auto const form = [](std::string const & tag, std::function<void(DataFileBuilder &)> const & values) {
		DataFileBuilder tree;
		if (tag == "ARGT")
			tree.form(tag).form("0000");
		else
			tree.form(tag).chunk("0000");
		values(tree);
		tree.end().end();
		return tree;
	};
	// found.mis exists on disk but belongs to no campaign, unlike hunt.mis, which exists nowhere;
	// the two give different endings of the same warning.
	m_kit.writeFile("mission/found.mis", MissionKitFiles::makeDefaultMission());
	std::vector<Case> const cases = {
		{"nothing checked", form("AFGT", [](DataFileBuilder &) {}), {}},
		{"rewards against an empty table", form("ARGT", [](DataFileBuilder & t) { t.chunk("ANYR").str("gift").end().chunk("ALLR").str("vip").str("gift").end(); }),
			{context + ": invalid account reward id 'gift'", context + ": invalid account reward id 'vip'", context + ": invalid account reward id 'gift'"}},
		{"a known slot", form("BIGT", [](DataFileBuilder & t) { t.str("consumable"); }), {}},
		{"an unknown slot", form("EIGT", [](DataFileBuilder & t) { t.str("tail"); }), {"[" + context + "] references bad equipment slot [tail]"}},
		{"an empty slot", form("BIGT", [](DataFileBuilder & t) { t.str(""); }), {"[" + context + "] references bad equipment slot []"}},
		{"a rank the campaign has", form("CCGT", [](DataFileBuilder & t) { t.str("tutorial").i32(1); }), {}},
		{"rank 0 passes", form("CCGT", [](DataFileBuilder & t) { t.str("tutorial").i32(0); }), {}},
		{"a rank past the campaign's", form("CCGT", [](DataFileBuilder & t) { t.str("tutorial").i32(2); }), {context + ":  Campaign tutorial does not have a rank 2"}},
		{"an unknown campaign", form("CCGT", [](DataFileBuilder & t) { t.str("moon").i32(1); }), {context + ":  Unknown campaign moon"}},
		{"no days", form("CDRT", [](DataFileBuilder & t) { t.i32(0); }),
			{"ConsecutiveDailyRewardsGoalTask:  Goal (first) in sequence (goal/main.gol) should require a positive number of consecutive daily rewards."}},
		{"more days than the table's", form("CDRT", [](DataFileBuilder & t) { t.i32(8); }),
			{"ConsecutiveDailyRewardsGoalTask:  Goal (first) in sequence (goal/main.gol) requires 8 days, but the consecutive day count will reset after 7 days (when the 'special' reward is granted)."}},
		{"exactly the table's days", form("CDRT", [](DataFileBuilder & t) { t.i32(7); }), {}},
		{"a dungeon type", form("DTGT", [](DataFileBuilder & t) { t.i32(9); }), {}},
		{"a dungeon file", form("DSGT", [](DataFileBuilder & t) { t.str("dungeon/cave.dng"); }), {"file(dungeon/cave.dng," + context + ")"}},
		{"an item file", form("FIGT", [](DataFileBuilder & t) { t.str("item/sword.itm"); }), {"file(item/sword.itm," + context + ")"}},
		{"an object file", form("KTGT", [](DataFileBuilder & t) { t.str("object/wolf.obt"); }), {"file(object/wolf.obt," + context + ")"}},
		{"choice -1", form("MHGT", [](DataFileBuilder & t) { t.str("mission/default.mis").i32(-1); }),
			{context + ":  Choice index -1 is out of range - mission has " + std::to_string(choices) + " choice(s), starting with index 0"}},
		{"choice at the count", form("MHGT", [choices](DataFileBuilder & t) { t.str("mission/default.mis").i32(choices); }),
			{context + ":  Choice index " + std::to_string(choices) + " is out of range - mission has " + std::to_string(choices) + " choice(s), starting with index 0"}},
		{"the last choice", form("MHGT", [choices](DataFileBuilder & t) { t.str("mission/default.mis").i32(choices - 1); }), {}},
		{"a campaign's mission", form("MCGT", [](DataFileBuilder & t) { t.str("mission/default.mis"); }), {}},
		{"a mission in no campaign, on disk", form("MCGT", [](DataFileBuilder & t) { t.str("mission/found.mis"); }),
			{context + ":  Mission template (mission/found.mis) does not exist in the dungeon category missions table, but was found in the file system."}},
		{"a mission in no campaign, nowhere", form("MCGT", [](DataFileBuilder & t) { t.str("mission/hunt.mis"); }), {notInCampaign + "and could not be found in the file system."}},
		{"a known event", form("SEGT", [](DataFileBuilder & t) { t.str("opened_map"); }), {}},
		{"an unknown event", form("SEGT", [](DataFileBuilder & t) { t.str("sneezed"); }), {context + ":  Event name sneezed does not exist in ServerTrackedEventTable"}},
		{"a pvp type", form("WPGT", [](DataFileBuilder & t) { t.i32(-4); }), {}},
	};
	// Each case reads its form from IFF and compares the full warning list, order included.
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.name);
		std::shared_ptr<GoalTask const> const task = readTask(c.form.toIff());
		ASSERT_TRUE(task);
		EXPECT_EQ(validate(*task), c.warnings);
	}
}

TEST_F(GoalTaskKindsTest, theEditingEntriesOfferTheTablesChoicesAndKeepWhatNoChoiceNames)
{
	// A campaign's ranks "1" to N; decoded without "rank" the rank is 1.
	CampaignCompletionGoalTask campaign;
	// A default task offers the campaign "tutorial" with nothing selected and no ranks to choose
	// from.
	EXPECT_EQ(describeEncoded(campaign), "campaign=selection[tutorial]=<none>\nrank=selection[]=<none>\n");
	DataEncoder campaignOnly;
	campaignOnly.setStringSelection("campaign", {CrcString("tutorial")}, CrcString("tutorial"));
	campaignOnly.setStringSelection("rank", {CrcString("1"), CrcString("2"), CrcString("3")}, CrcString("3"));
	campaign.decodeData(campaignOnly);
	EXPECT_EQ(campaign.getRank(), 3);
	EXPECT_EQ(describeEncoded(campaign), "campaign=selection[tutorial]=tutorial\nrank=selection[1]=<none>\n");
	DataEncoder noRank;
	noRank.setStringSelection("campaign", {CrcString("tutorial")}, CrcString("tutorial"));
	// Decoding without a "rank" entry sets the rank back to 1.
	campaign.decodeData(noRank);
	EXPECT_EQ(campaign.getCampaign(), CrcString("tutorial"));
	EXPECT_EQ(campaign.getRank(), 1);

	// A stored number outside the list selects nothing, and a text of no choice keeps the number.
	struct Case
	{
		std::string tag;
		int32 stored;
		std::string encoded;
		char const * decodedText;
		int32 decoded;
	};
	std::vector<Case> const cases = {
		{"DTGT", 3, "dungeon type=selection[towne,pve,pvp (any),pvp (deathmatch),pvp (capture the flag)]=pvp (deathmatch)\n", "pve", 1},
		{"DTGT", 9, "dungeon type=selection[towne,pve,pvp (any),pvp (deathmatch),pvp (capture the flag)]=<none>\n", "pvp", 9},
		{"DTGT", -1, "dungeon type=selection[towne,pve,pvp (any),pvp (deathmatch),pvp (capture the flag)]=<none>\n", "towne", 0},
		{"WPGT", 2, "pvp type=selection[any,deathmatch,capture the flag]=capture the flag\n", "", 2},
		{"WPGT", 3, "pvp type=selection[any,deathmatch,capture the flag]=<none>\n", "Deathmatch", 3},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.tag + " " + std::to_string(c.stored));
		DataFileBuilder form;
		form.form(c.tag).chunk("0000").i32(c.stored).end().end();
		std::string const bytes = form.toIff();
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("goal/test.gol", bytes.data(), static_cast<int32>(bytes.size()));
		// Built directly from the reader, not through the factory, to reach the
		// NumberFieldGoalTask interface with getValue.
		std::unique_ptr<NumberFieldGoalTask> const task = c.tag == "DTGT" ? std::unique_ptr<NumberFieldGoalTask>(new EnterDungeonTypeGoalTask(*reader))
			: std::unique_ptr<NumberFieldGoalTask>(new WinPvpTypeGoalTask(*reader));
		DataEncoder encoder;
		task->encodeData(encoder);
		EXPECT_EQ(DataEncoderText::describe(encoder), c.encoded);
		// Its own entries give the number back, also when nothing was selected.
		task->decodeData(encoder);
		EXPECT_EQ(task->getValue(), c.stored);
		std::string const name = c.tag == "DTGT" ? "dungeon type" : "pvp type";
		DataEncoder chosen;
		chosen.setStringSelection(name, {CrcString(c.decodedText)}, CrcString(c.decodedText));
		task->decodeData(chosen);
		EXPECT_EQ(task->getValue(), c.decoded);
	}

	// The plain kinds' entries, under their value names.
	EXPECT_EQ(describeEncoded(*readTask(kindForm("FIGT", getKindForms()[8].values).toIff())), "itm=file(Select ItemTemplate,item,0)=item/sword.itm\n");
	EXPECT_EQ(describeEncoded(*readTask(kindForm("KTGT", getKindForms()[11].values).toIff())), "spawned obt=file(Select ObjectTemplate,object/spawned,0)=object/spawned/wolf.obt\n");
	EXPECT_EQ(describeEncoded(ConsecutiveDailyRewardsGoalTask()), "requiredDays=integer 1\n");
}

TEST_F(GoalTaskKindsTest, theMissionChoiceOffersTheMissionsChoicesAndRefreshesItsCacheWhenTheMissionChanges)
{
	m_kit.writeFile("mission/three.mis", makeMissionWithChoices(3).toIff());
	m_kit.writeFile("mission/two.mis", makeMissionWithChoices(2).toIff());
	MissionChoiceGoalTask task;
	DataEncoder three;
	three.setFileName("mission", "Select MissionTemplate", "mission", CrcString("mission/three.mis"), false);
	three.setStringSelection("choice", {CrcString("2")}, CrcString("2"));
	// The choice list comes from the mission's choice count, so "mission/three.mis" offers 0, 1
	// and 2, and "2" is a valid pick.
	task.decodeData(three);
	EXPECT_EQ(task.getChoice(), 2);
	EXPECT_EQ(describeEncoded(task), "mission=file(Select MissionTemplate,mission,0)=mission/three.mis\nchoice=selection[0,1,2]=2\n");

	DataEncoder two;
	two.setFileName("mission", "Select MissionTemplate", "mission", CrcString("mission/two.mis"), false);
	task.decodeData(two);
	// Without a "choice" entry the choice stays.
	EXPECT_EQ(task.getChoice(), 2);
	EXPECT_EQ(describeEncoded(task), "mission=file(Select MissionTemplate,mission,0)=mission/two.mis\nchoice=selection[0,1]=<none>\n");
}

// Adds a seed per task kind, defaults and other values, to the goals' fuzz corpus in
// QM_WRITE_GOAL_CORPUS (the byte 3 chooses a task).
TEST(GoalTaskKindsFuzzCorpus, writeSeeds)
{
	char const * const directory = getenv("QM_WRITE_GOAL_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_GOAL_CORPUS not set";
	std::vector<std::pair<std::string, std::string>> seeds;
	for (KindForm const & kind : getKindForms())
	{
		// Each kind gives two seeds, its defaults as IFF and its other values as XML, each
		// starting with the byte 3.
		seeds.emplace_back("task-" + kind.tag + "-defaults", '\3' + kindForm(kind.tag, kind.defaults).toIff());
		seeds.emplace_back("task-" + kind.tag + "-values", '\3' + kindForm(kind.tag, kind.values).toXml());
	}
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
