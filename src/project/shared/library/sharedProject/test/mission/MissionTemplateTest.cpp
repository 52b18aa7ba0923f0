// Mission templates read from ".mis" files laid out by hand in every version, saved in the
// newest and read back, reloaded, described to the editor and decoded, validated against
// the configured timer buy-off prices and the dungeon table, and their choices and rewards.
#include "shared/mission/MissionTemplate.h"

#include "shared/clientEffect/ClientEffectEventTable.h"
#include "shared/clientEffect/PlayClientEffectEventObjectAction.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/dungeon/DungeonTable.h"
#include "shared/mission/MissionTypeTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/Exception.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/XmlDataFileWriter.h"

#include "starterDataKit/MissionKitFiles.h"
#include "starterDataKit/SharedGameKitFiles.h"

#include "testSupport/DataEncoderText.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/DungeonTableFiles.h"
#include "testSupport/EventNameTableBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace MissionTemplateTestNamespace
{
	// Two timer buy-off price rows: 60 to 600 seconds at 1 to 5, 600 to 3600 at 5 to 20.
	char const * const cs_priceRows =
		"[SharedProject/MissionTemplate]\n"
		"validateTimerBuyOffStartSeconds0=60\nvalidateTimerBuyOffEndSeconds0=600\nvalidateTimerBuyOffCostMinimum0=1\nvalidateTimerBuyOffCostMaximum0=5\n"
		"validateTimerBuyOffStartSeconds1=600\nvalidateTimerBuyOffEndSeconds1=3600\nvalidateTimerBuyOffCostMinimum1=5\nvalidateTimerBuyOffCostMaximum1=20\n";

	// Writes count actions into an ACTL form. Each action names "boom", the only event in the
	// event table SetUp writes.
	void actionList(DataFileBuilder & tree, int const count)
	{
		tree.form("ACTL");
		for (int index = 0; index < count; ++index)
			tree.form("PCEE").chunk("0000").str("boom", "cef").end().end();
		tree.end();
	}

	// One reward as written to a file. actions is the number of actions appended after the data.
	struct RewardFile
	{
		int32 experience = 0;
		int32 cash = 0;
		std::string item;
		int actions = 0;
	};

	// Version "0000" keeps the item in its own ITMS chunk after DATA. Later versions put it at the
	// end of DATA. The final two ends close the version form and the REWD form.
	void reward(DataFileBuilder & tree, RewardFile const & values, std::string const & version = "0002")
	{
		tree.form("REWD").form(version).chunk("DATA").i32(values.experience).i32(values.cash);
		if (version != "0000")
			tree.str(values.item);
		tree.end();
		if (version == "0000")
			tree.chunk("ITMS").str(values.item).end();
		if (values.actions > 0)
			actionList(tree, values.actions);
		tree.end().end();
	}

	// One iteration choice: its name, duration in seconds, level loot table, timer buy-off price
	// and reward.
	struct ChoiceFile
	{
		std::string name;
		int32 seconds = 0;
		std::string lootTable;
		int32 price = 0;
		RewardFile reward;
	};

	// Every value differs from its default; each version writes those it holds.
	struct MissionFile
	{
		// Version 11 is the newest layout: every field below is written, including the required
		// flag and the per-choice forms.
		int version = 11;
		std::string name = "Name";
		std::string description = "Desc";
		std::string iterationSuccess = "Iter";
		std::string missionSuccess = "Miss";
		std::string type = "story";
		std::string icon = "icon/m.icn";
		// Only version 11 writes this flag. Files without it read as required, as the expected
		// strings for versions 0 to 10 show ("required=1").
		bool required = false;
		int32 actionPointCost = 3;
		int32 iterations = 3;
		int32 iterationBuyOff = 40;
		std::string dungeon = "dungeon/d.dng";
		std::string iterationEffect = "clienteffect/a.cef";
		std::string finalEffect = "clienteffect/f.cef";
		int32 level = 4;
		std::vector<std::string> requiredMissions = {"mission/r.mis"};
		// Experience 100, cash 150, one item and no actions. It gives the "
		// reward=100/150/item/m.itm/0" shared by every version.
		RewardFile missionReward = {100, 150, "item/m.itm", 0};
		int onActivation = 1;
		int readyForCompletion = 2;
		// Before "0010" only the first is written, as the single choice.
		std::vector<ChoiceFile> choices = {{"fast", 120, "levelloot/l.llt", 7, {10, 15, "item/i.itm", 0}}, {"slow", 600, "", 9, {20, 30, "", 1}}};
		// Only the fatal test changes these two, to write tags the reader doesn't know.
		std::string choiceVersion = "0000";
		std::string missionRewardVersion = "0002";

		DataFileBuilder tree() const
		{
			// Four digits and a terminator, for example 3 written as "0003".
			char version[5];
			std::snprintf(version, sizeof(version), "%04d", this->version);
			int const v = this->version;
			// Versions before 10 have room for only one choice. With the choice list cleared, a
			// default ChoiceFile supplies zeros and empty strings.
			ChoiceFile const single = choices.empty() ? ChoiceFile() : choices.front();
			DataFileBuilder tree;
			tree.form("MIST").form(version).chunk("DATA").str(name).str(description);
			if (v >= 5)
				tree.str(iterationSuccess).str(missionSuccess);
			tree.str(type).str(icon);
			// A single byte, 1 or 0.
			if (v == 11)
				tree.i8(required ? 1 : 0);
			tree.i32(actionPointCost);
			// Before version 10 the one choice's duration sits in DATA. From 10 on, each choice
			// carries its own in its CHOI form.
			if (v < 10)
				tree.i32(single.seconds);
			tree.i32(iterations);
			// Versions 7 to 9 hold the loot table in DATA. Case 7 is the first where
			// "levelloot/l.llt" shows in the choice.
			if (v >= 7 && v < 10)
				tree.str(single.lootTable);
			// Without this field (versions 0 to 5) the read template's iteration buy-off is 5, per
			// the expected "buyOff=5".
			if (v >= 6)
				tree.i32(iterationBuyOff);
			// Without it (versions 0 to 2) the choice's timer buy-off price reads as 5 instead of
			// 7.
			if (v >= 3 && v < 10)
				tree.i32(single.price);
			tree.str(dungeon);
			// Versions 2 to 4 have one effect, which the reader returns as both iteration and
			// final effect ("clienteffect/a.cef,clienteffect/a.cef").
			if (v >= 2 && v <= 4)
				tree.str(iterationEffect);
			if (v >= 5)
				tree.str(iterationEffect).str(finalEffect);
			tree.end();
			if (v >= 1)
			{
				// The level requirement followed by the required mission names. Version 0 has no
				// REQS chunk and reads as level 1 with no required missions.
				tree.chunk("REQS").i32(level);
				for (std::string const & mission : requiredMissions)
					tree.str(mission);
				tree.end();
			}
			// The single choice's reward comes before the mission reward, so the reader tells them
			// apart by order.
			if (v < 10)
				reward(tree, single.reward);
			reward(tree, missionReward, missionRewardVersion);
			// Version 8 has a bare action list after the mission reward; it becomes the
			// ready-for-completion actions ("actions=0,2").
			if (v == 8)
				actionList(tree, readyForCompletion);
			// From version 9, activation and ready-for-completion actions sit in their own forms,
			// which are left empty when the count is zero.
			if (v >= 9)
			{
				tree.form("ACTV");
				if (onActivation > 0)
					actionList(tree, onActivation);
				tree.end().form("RCOM");
				if (readyForCompletion > 0)
					actionList(tree, readyForCompletion);
				tree.end();
			}
			if (v >= 10)
				for (ChoiceFile const & choice : choices)
				{
					// One CHOI form per choice, with its reward inside. The two ends after the
					// reward close the version form and the CHOI form.
					tree.form("CHOI").form(choiceVersion).chunk("DATA").str(choice.name).i32(choice.seconds).str(choice.lootTable).i32(choice.price).end();
					reward(tree, choice.reward);
					tree.end().end();
				}
			// Closes the version form and the MIST form.
			tree.end().end();
			return tree;
		}
	};

	// experience/cash/item/number of actions, for example "10/15/item/i.itm/0".
	std::string describeReward(MissionTemplate::Reward const & reward)
	{
		return std::to_string(reward.getExperience()) + "/" + std::to_string(reward.getCash()) + "/" + reward.getItem().getStdString() + "/" +
			std::to_string(reward.getObjectActions().size());
	}

	// Puts every getter into one line, so a whole template can be checked against an expected
	// string or another template. Booleans print as 1 or 0. An empty name or loot table leaves two
	// spaces in a row, as in " [ 120  5 10/15/item/i.itm/0]".
	std::string describe(MissionTemplate const & mission)
	{
		std::ostringstream out;
		out << "name=" << mission.getName() << " desc=" << mission.getDescription() << " iter=" << mission.getIterationSuccessDescription()
			<< " miss=" << mission.getMissionSuccessDescription() << " type=" << mission.getType().getStdString() << " icon=" << mission.getIcon().getStdString()
			<< " required=" << mission.isRequiredForCampaignCompletion() << " cost=" << mission.getActionPointCost() << " n=" << mission.getNumberOfIterations()
			<< " buyOff=" << mission.getIterationBuyOffPrice() << " dungeon=" << mission.getDungeon().getStdString()
			<< " effects=" << mission.getIterationActivationEffect().getStdString() << "," << mission.getFinalActivationEffect().getStdString()
			<< " level=" << mission.getLevelRequirement() << " requires=";
		for (CrcString const & required : mission.getRequiredMissions())
			out << required.getStdString() << ";";
		out << " reward=" << describeReward(mission.getMissionReward()) << " actions=" << mission.getOnActivationObjectActions().size() << ","
			<< mission.getReadyForCompletionObjectActions().size();
		// Each choice is added as a bracketed group: name, seconds, loot table, price, reward.
		for (int index = 0; index < mission.getNumberOfChoices(); ++index)
		{
			MissionTemplate::IterationChoice const & choice = mission.getIterationChoice(index);
			out << " [" << choice.getName() << " " << choice.getDuration().getTotalSeconds() << " " << choice.getLevelLootTable().getStdString() << " "
				<< choice.getTimerBuyOffPrice() << " " << describeReward(choice.getIterationReward()) << "]";
		}
		return out.str();
	}

	class MissionTemplateTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The two price rows go into the configuration here, so validate can judge timer
			// buy-off prices.
			m_kit.installEngine(SetupSharedEngine::Data(), cs_priceRows);
			// Written before InitializeChain::run, so the event table holds "boom", the name every
			// action from actionList refers to.
			m_kit.writeFile(ClientEffectEventTable::cms_fileName, makeEventNameTableFile("CEVT", "0000", {"boom"}, {}).toIff());
			InitializeChain::run();
			PlayClientEffectEventObjectAction::install();
			ProjectInitializeChain::install();
			SharedGameConfig::install();
			MissionTypeTable::install();
			DungeonTable::install();
			// Loads the configuration, mission types and dungeon table that reading and validation
			// use.
			runProjectChain();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		// Runs every entry in order. Tests call it again after rewriting the configuration or the
		// dungeon table, so the new file is read.
		void runProjectChain()
		{
			for (int index = 0; index < ProjectInitializeChain::getNumberOfEntries(); ++index)
				ProjectInitializeChain::runEntry(index);
		}

		// Each call constructs a new template from the file just written, so the same name can be
		// reused with different contents.
		std::shared_ptr<MissionTemplate> read(std::string const & name, DataFileBuilder const & tree, bool const iff = true)
		{
			m_kit.writeFile(name, iff ? tree.toIff() : tree.toXml());
			return std::make_shared<MissionTemplate>(CrcString(name.c_str()));
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace MissionTemplateTestNamespace;

TEST_F(MissionTemplateTest, eachVersionReadsItsValuesAndFillsInTheOthers)
{
	// The mission reward, which every version reads the same way.
	std::string const tail = " reward=100/150/item/m.itm/0";
	// The single choice as versions 0 to 2 read it: no name, no loot table, and the price filled
	// in as 5.
	std::string const fast = " [ 120  5 10/15/item/i.itm/0]";
	struct Case
	{
		int version;
		std::string expected;
	};
	// The missing fields are filled in differently per version. Version 0 leaves both success
	// texts empty and reads level 1 with no required missions. Versions 1 to 4 copy the
	// description into both. From version 10, the second choice appears with its own action
	// ("20/30//1").
	Case const cases[] = {
		{0, "name=Name desc=Desc iter= miss= type=story icon=icon/m.icn required=1 cost=3 n=3 buyOff=5 dungeon=dungeon/d.dng effects=, level=1 requires=" + tail + " actions=0,0" + fast},
		{1, "name=Name desc=Desc iter=Desc miss=Desc type=story icon=icon/m.icn required=1 cost=3 n=3 buyOff=5 dungeon=dungeon/d.dng effects=, level=4 requires=mission/r.mis;" + tail + " actions=0,0" + fast},
		{2, "name=Name desc=Desc iter=Desc miss=Desc type=story icon=icon/m.icn required=1 cost=3 n=3 buyOff=5 dungeon=dungeon/d.dng effects=clienteffect/a.cef,clienteffect/a.cef level=4 requires=mission/r.mis;" + tail + " actions=0,0" + fast},
		{3, "name=Name desc=Desc iter=Desc miss=Desc type=story icon=icon/m.icn required=1 cost=3 n=3 buyOff=5 dungeon=dungeon/d.dng effects=clienteffect/a.cef,clienteffect/a.cef level=4 requires=mission/r.mis;" + tail + " actions=0,0 [ 120  7 10/15/item/i.itm/0]"},
		{4, "name=Name desc=Desc iter=Desc miss=Desc type=story icon=icon/m.icn required=1 cost=3 n=3 buyOff=5 dungeon=dungeon/d.dng effects=clienteffect/a.cef,clienteffect/a.cef level=4 requires=mission/r.mis;" + tail + " actions=0,0 [ 120  7 10/15/item/i.itm/0]"},
		{5, "name=Name desc=Desc iter=Iter miss=Miss type=story icon=icon/m.icn required=1 cost=3 n=3 buyOff=5 dungeon=dungeon/d.dng effects=clienteffect/a.cef,clienteffect/f.cef level=4 requires=mission/r.mis;" + tail + " actions=0,0 [ 120  7 10/15/item/i.itm/0]"},
		{6, "name=Name desc=Desc iter=Iter miss=Miss type=story icon=icon/m.icn required=1 cost=3 n=3 buyOff=40 dungeon=dungeon/d.dng effects=clienteffect/a.cef,clienteffect/f.cef level=4 requires=mission/r.mis;" + tail + " actions=0,0 [ 120  7 10/15/item/i.itm/0]"},
		{7, "name=Name desc=Desc iter=Iter miss=Miss type=story icon=icon/m.icn required=1 cost=3 n=3 buyOff=40 dungeon=dungeon/d.dng effects=clienteffect/a.cef,clienteffect/f.cef level=4 requires=mission/r.mis;" + tail + " actions=0,0 [ 120 levelloot/l.llt 7 10/15/item/i.itm/0]"},
		{8, "name=Name desc=Desc iter=Iter miss=Miss type=story icon=icon/m.icn required=1 cost=3 n=3 buyOff=40 dungeon=dungeon/d.dng effects=clienteffect/a.cef,clienteffect/f.cef level=4 requires=mission/r.mis;" + tail + " actions=0,2 [ 120 levelloot/l.llt 7 10/15/item/i.itm/0]"},
		{9, "name=Name desc=Desc iter=Iter miss=Miss type=story icon=icon/m.icn required=1 cost=3 n=3 buyOff=40 dungeon=dungeon/d.dng effects=clienteffect/a.cef,clienteffect/f.cef level=4 requires=mission/r.mis;" + tail + " actions=1,2 [ 120 levelloot/l.llt 7 10/15/item/i.itm/0]"},
		{10, "name=Name desc=Desc iter=Iter miss=Miss type=story icon=icon/m.icn required=1 cost=3 n=3 buyOff=40 dungeon=dungeon/d.dng effects=clienteffect/a.cef,clienteffect/f.cef level=4 requires=mission/r.mis;" + tail + " actions=1,2 [fast 120 levelloot/l.llt 7 10/15/item/i.itm/0] [slow 600  9 20/30//1]"},
		{11, "name=Name desc=Desc iter=Iter miss=Miss type=story icon=icon/m.icn required=0 cost=3 n=3 buyOff=40 dungeon=dungeon/d.dng effects=clienteffect/a.cef,clienteffect/f.cef level=4 requires=mission/r.mis;" + tail + " actions=1,2 [fast 120 levelloot/l.llt 7 10/15/item/i.itm/0] [slow 600  9 20/30//1]"},
	};
	int index = 0;
	for (Case const & row : cases)
		for (bool const iff : {true, false})
		{
			SCOPED_TRACE(std::to_string(row.version) + (iff ? " IFF" : " XML"));
			MissionFile file;
			file.version = row.version;
			// Each read gets its own file name.
			std::shared_ptr<MissionTemplate> const mission = read("mission/case" + std::to_string(index++) + ".mis", file.tree(), iff);
			EXPECT_EQ(describe(*mission), row.expected);
		}
	// No version, in either format, draws a warning while being read.
	EXPECT_TRUE(m_errors.warnings().empty());

	// One iteration: the old versions leave the iteration success description empty.
	MissionFile single;
	// In case 3, with three iterations, both success texts take the description. With one
	// iteration only the mission success text does.
	single.version = 3;
	single.iterations = 1;
	std::shared_ptr<MissionTemplate> const mission = read("mission/single.mis", single.tree());
	EXPECT_EQ(mission->getIterationSuccessDescription(), "");
	EXPECT_EQ(mission->getMissionSuccessDescription(), "Desc");
}

TEST_F(MissionTemplateTest, aTemplateWithoutChoicesGetsOneDefaultChoice)
{
	for (int const version : {10, 11})
	{
		MissionFile file;
		file.version = version;
		// With no choices, the version 10 and 11 layouts write no CHOI forms at all.
		file.choices.clear();
		std::shared_ptr<MissionTemplate> const mission = read("mission/bare" + std::to_string(version) + ".mis", file.tree());
		ASSERT_EQ(mission->getNumberOfChoices(), 1);
		// The one default choice has no name, 0 seconds, no loot table, price 5 and an empty
		// reward.
		EXPECT_NE(describe(*mission).find(" [ 0  5 0/0//0]"), std::string::npos) << describe(*mission);
	}
}

TEST_F(MissionTemplateTest, anOldRewardKeepsTheFirstOfSeveralItemsAndWarnsOnce)
{
	MissionFile file;
	DataFileBuilder tree;
	// A version 0 DATA chunk with an empty icon, cost 1, 0 seconds, 1 iteration and an empty
	// dungeon.
	tree.form("MIST").form("0000").chunk("DATA").str("Name").str("Desc").str("story").str("").i32(1).i32(0).i32(1).str("").end();
	// The single choice's reward in version 0000, with three items in its ITMS chunk.
	tree.form("REWD").form("0000").chunk("DATA").i32(5).i32(6).end().chunk("ITMS").str("item/a.itm").str("item/b.itm").str("item/c.itm").end().end().end();
	// The mission reward in version 0001, with its item inside DATA.
	tree.form("REWD").form("0001").chunk("DATA").i32(7).i32(8).str("item/m.itm").end().end().end();
	tree.end().end();
	std::shared_ptr<MissionTemplate> const mission = read("mission/items.mis", tree);
	// Only "item/a.itm", the first of the three items, is kept.
	EXPECT_EQ(describeReward(mission->getIterationChoice(0).getIterationReward()), "5/6/item/a.itm/0");
	EXPECT_EQ(describeReward(mission->getMissionReward()), "7/8/item/m.itm/0");
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_NE(m_errors.warnings()[0].find("MissionTemplate mission/items.mis has multiple item rewards, but only a single item reward is supported.  Additional item rewards will not be saved."),
		std::string::npos) << m_errors.warnings()[0];
}

TEST_F(MissionTemplateTest, anUnknownTemplateChoiceOrRewardVersionIsFatal)
{
	MissionFile file;
	// Each step below puts exactly one unknown tag in the file and restores the one before it, so
	// the expected tag is the only one the reader can meet.
	file.version = 12;
	EXPECT_FATAL(read("mission/bad.mis", file.tree()), "[mission/bad.mis] unknown version tag 0012, path=[");
	file.version = 11;
	file.choiceVersion = "0001";
	EXPECT_FATAL(read("mission/bad.mis", file.tree()), "[mission/bad.mis] unknown version tag 0001, path=[");
	file.choiceVersion = "0000";
	file.missionRewardVersion = "0003";
	EXPECT_FATAL(read("mission/bad.mis", file.tree()), "[mission/bad.mis] unknown version tag 0003, path=[");
}

TEST_F(MissionTemplateTest, aSavedTemplateReadsBackEqualAndReloadingKeepsTheActionCounts)
{
	// A template read from the full version 11 file.
	std::shared_ptr<MissionTemplate> const mission = read("mission/full.mis", MissionFile().tree());
	DataFileBuilderWriter writer;
	mission->save(writer);
	// The writer lays out "0011" byte for byte as the file written by hand.
	EXPECT_EQ(writer.getTree().toIff(), MissionFile().tree().toIff());

	// Written into the kit's directory, so the name "mission/saved.mis" reads it back.
	XmlDataFileWriter xmlWriter((m_kit.getPath() + "/mission/saved.mis").c_str());
	mission->save(xmlWriter);
	std::shared_ptr<MissionTemplate> const saved = std::make_shared<MissionTemplate>(CrcString("mission/saved.mis"));
	EXPECT_EQ(describe(*saved), describe(*mission));

	// Repeated reloads must not add to the action lists: the counts stay 1, 2 and 1 below.
	for (int run = 0; run < 3; ++run)
		saved->reloadAndNotify();
	EXPECT_EQ(describe(*saved), describe(*mission));
	EXPECT_EQ(saved->getOnActivationObjectActions().size(), 1u);
	EXPECT_EQ(saved->getReadyForCompletionObjectActions().size(), 2u);
	EXPECT_EQ(saved->getIterationChoice(1).getIterationReward().getObjectActions().size(), 1u);

	// A file cut short raises and leaves the template as it was.
	DataFileBuilder cut;
	// A DATA chunk holding only a name, so reading runs out of data partway through.
	cut.form("MIST").form("0011").chunk("DATA").str("Other").end().end().end();
	m_kit.writeFile("mission/saved.mis", cut.toIff());
	// reload, unlike reloadAndNotify, is expected to throw here.
	EXPECT_THROW(saved->reload(), FormatErrorException);
	EXPECT_EQ(describe(*saved), describe(*mission));

	// The kit's template, saved, reads the same fields back.
	std::shared_ptr<MissionTemplate> const kit = std::make_shared<MissionTemplate>(CrcString(MissionKitFiles::cms_defaultMissionName));
	XmlDataFileWriter kitWriter((m_kit.getPath() + "/mission/kit.mis").c_str());
	kit->save(kitWriter);
	// The saved copy of the kit's template must describe the same as the template it was saved
	// from.
	EXPECT_EQ(describe(*std::make_shared<MissionTemplate>(CrcString("mission/kit.mis"))), describe(*kit));
	EXPECT_EQ(kit->getType(), CrcString(MissionKitFiles::cms_missionType));
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(MissionTemplateTest, theEditorSeesEveryFieldAndDecodingLeavesEveryFieldEqual)
{
	// Two sources: the full template, and one whose first choice has no name.
	std::shared_ptr<MissionTemplate> const mission = read("mission/full.mis", MissionFile().tree());
	MissionFile unnamed;
	unnamed.choices.front().name = "";
	std::shared_ptr<MissionTemplate> const withDefault = read("mission/unnamed.mis", unnamed.tree());
	for (std::shared_ptr<MissionTemplate> const & source : {mission, withDefault})
	{
		DataEncoder encoder;
		// The encoding is decoded into a template read from the kit's default file, so every field
		// must be overwritten to match the source.
		source->encodeData(encoder);
		std::shared_ptr<MissionTemplate> const other = std::make_shared<MissionTemplate>(CrcString(MissionKitFiles::cms_defaultMissionName));
		other->decodeData(encoder);
		EXPECT_EQ(describe(*other), describe(*source));
	}

	DataEncoder encoder;
	withDefault->encodeData(encoder);
	std::string const text = DataEncoderText::describe(encoder);
	// The encoded text must show the unnamed choice as the line "iteration choice name=string
	// default", and the icon and loot table entries with their paths.
	for (char const * const line : {"iteration choice name=string default\n", "icon=file(Select Icon,icon,0)=icon/m.icn\n", "iterationLevelLootTable=file(Select LevelLootTable,levelloot,0)=levelloot/l.llt\n"})
		EXPECT_NE(text.find(line), std::string::npos) << line << text;
	// "name" is the first entry in the encoding.
	EXPECT_EQ(encoder.getEntryName(0), "name");

	// Absent entries leave their fields; an empty choice list leaves one default choice.
	DataEncoder partial;
	// Only these two entries are given. Every other field keeps its value from the full file.
	partial.setInteger("actionPointCost", 9);
	// Decoding an empty choice list still leaves one default choice, priced 5.
	partial.setList("iteration choices", DataEncoder(), {});
	mission->decodeData(partial);
	EXPECT_EQ(mission->getActionPointCost(), 9);
	EXPECT_EQ(mission->getName(), "Name");
	ASSERT_EQ(mission->getNumberOfChoices(), 1);
	EXPECT_EQ(mission->getIterationChoice(0).getTimerBuyOffPrice(), 5);
}

TEST_F(MissionTemplateTest, anIndexOutsideTheChoicesGivesTheFirstAndScaledRewardsStayInRange)
{
	std::shared_ptr<MissionTemplate> const mission = read("mission/full.mis", MissionFile().tree());
	// With two choices, both -1 and 2 are outside the list and return the same object as index 0.
	for (int const index : {-1, 0, 2})
		EXPECT_EQ(&mission->getIterationChoice(index), &mission->getIterationChoice(0)) << index;
	// A valid index other than 0 still answers its own choice.
	EXPECT_EQ(mission->getIterationChoice(1).getName(), "slow");

	struct Case
	{
		int32 cash;
		float factor;
		bool scaled;
		int expected;
	};
	float const notANumber = std::numeric_limits<float>::quiet_NaN();
	// At factor 1.5: 15 gives 22 and -15 gives -22 (from 22.5 and -22.5). 2000000000 gives
	// 3000000000, which is capped at the int32 maximum, and -2000000000 at the minimum. NaN gives
	// 0. Without scaling the cash stays 15.
	Case const cases[] = {
		{15, 1.5f, true, 22}, {15, 0.0f, true, 0}, {15, 1.5f, false, 15}, {-15, 1.5f, true, -22},
		{2000000000, 1.5f, true, std::numeric_limits<int32>::max()}, {-2000000000, 1.5f, true, std::numeric_limits<int32>::min()},
		{15, notANumber, true, 0},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(std::to_string(row.cash) + " x " + std::to_string(row.factor));
		// The configuration is rewritten with this multiplier, and the chain is rerun so the new
		// value is read before the template.
		m_kit.writeFile(SharedGameKitFiles::cms_configurationName, SharedGameKitFiles::makeConfigurationChanging("reducedCashRewardMultiplier", row.factor));
		runProjectChain();
		MissionFile file;
		file.choices.front().reward.cash = row.cash;
		// Experience gets the same value, so the unscaled case can check it against row.cash.
		file.choices.front().reward.experience = row.cash;
		std::shared_ptr<MissionTemplate> const scaled = read("mission/scaled.mis", file.tree());
		int cash = 0;
		int experience = 0;
		// Both results come back through the two out parameters.
		scaled->getIterationChoice(0).getReward(row.scaled, cash, experience);
		EXPECT_EQ(cash, row.expected);
		// The kit's experience multiplier is 0.
		EXPECT_EQ(experience, row.scaled ? 0 : row.cash);
	}
}

TEST_F(MissionTemplateTest, validationWarnsOfEachFaultOnce)
{
	DungeonTableFiles::Row hidden = DungeonTableFiles::row("dungeon/hidden.dng", 2);
	// This row stays in the table but is marked not visible, which draws the "not visible"
	// warning.
	hidden.visible = false;
	// Only "dungeon/d.dng" and "dungeon/hidden.dng" are in the table.
	m_kit.writeFile(DungeonTableFiles::cms_dungeonTableName, DungeonTableFiles::makeDungeonTable("0021", {DungeonTableFiles::row("dungeon/d.dng", 2), hidden}).toIff());
	runProjectChain();
	// These paths get small files so they exist. "dungeon/offtable.dng" exists but is absent from
	// the table, while "dungeon/none.dng" has neither a file nor a row and draws both warnings.
	for (char const * const file : {"dungeon/d.dng", "dungeon/hidden.dng", "dungeon/offtable.dng", "levelloot/l.llt"})
		m_kit.writeFile(file, "x");

	typedef void (*Change)(MissionFile & file);
	struct Case
	{
		char const * what;
		Change change;
		std::vector<std::string> warnings;
	};
	// 600 s ends the first price row and starts the second, so it is checked against both. Price 6
	// fails the first (1-5) and 4 fails the second (5-20). At 700 s only the second row applies,
	// so price 10 is valid. An iteration buy-off equal to it passes, and 9 warns.
	Case const cases[] = {
		{"valid", [](MissionFile &) {}, {}},
		{"600 s priced 6", [](MissionFile & file) { file.choices[1].price = 6; }, {"MissionTemplate mission/check.mis specifies invalid buyoff platinum price 6 for duration 600 (1-5 expected)"}},
		{"600 s priced 4", [](MissionFile & file) { file.choices[1].price = 4; }, {"MissionTemplate mission/check.mis specifies invalid buyoff platinum price 4 for duration 600 (5-20 expected)"}},
		{"no time priced 0", [](MissionFile & file) { file.choices[1].seconds = 0; file.choices[1].price = 0; }, {}},
		{"no time priced 3", [](MissionFile & file) { file.choices[1].seconds = 0; file.choices[1].price = 3; }, {"MissionTemplate mission/check.mis should not specify a timer buy-off platinum price (3)."}},
		{"negative timer price", [](MissionFile & file) { file.choices[1].price = -1; }, {"MissionTemplate mission/check.mis does not specify a valid timer buy-off platinum price (-1)."}},
		{"negative time", [](MissionFile & file) { file.choices[1].seconds = -5; }, {"MissionTemplate mission/check.mis has a negative interval."}},
		{"buy-off 10 against 10", [](MissionFile & file) { file.choices[0].seconds = 700; file.choices[0].price = 10; file.iterationBuyOff = 10; }, {}},
		{"buy-off 9 against 10", [](MissionFile & file) { file.choices[0].seconds = 700; file.choices[0].price = 10; file.iterationBuyOff = 9; },
			{"MissionTemplate mission/check.mis does not specify a valid iteration buy off platinum price (9).  It should be at least zero and greater than the timer buy off platinum price (10)."}},
		{"dungeon not in the table", [](MissionFile & file) { file.dungeon = "dungeon/offtable.dng"; },
			{"MissionTemplate mission/check.mis specifies dungeon template dungeon/offtable.dng which does not exist in the dungeon table."}},
		{"dungeon not visible", [](MissionFile & file) { file.dungeon = "dungeon/hidden.dng"; }, {"MissionTemplate mission/check.mis specifies dungeon template dungeon/hidden.dng which is not visible."}},
		{"dungeon nowhere", [](MissionFile & file) { file.dungeon = "dungeon/none.dng"; },
			{"MissionTemplate mission/check.mis specifies dungeon template dungeon/none.dng that does not exist.",
				"MissionTemplate mission/check.mis specifies dungeon template dungeon/none.dng which does not exist in the dungeon table."}},
		{"no dungeon", [](MissionFile & file) { file.dungeon = ""; }, {}},
		{"unknown type", [](MissionFile & file) { file.type = "raid"; }, {"'mission/check.mis' specifies unknown mission type: 'raid'"}},
		{"texts missing", [](MissionFile & file) { file.name = file.description = file.iterationSuccess = file.missionSuccess = ""; },
			{"MissionTemplate mission/check.mis has missing name.", "MissionTemplate mission/check.mis has missing description.",
				"MissionTemplate mission/check.mis has multiple iterations, but no iteration success description.", "MissionTemplate mission/check.mis has no mission success description."}},
		{"one iteration needs no iteration text", [](MissionFile & file) { file.iterations = 1; file.iterationSuccess = ""; }, {}},
		{"counts out of range", [](MissionFile & file) { file.actionPointCost = -1; file.iterations = 0; file.level = 0; },
			{"MissionTemplate mission/check.mis has a negative action point cost.", "MissionTemplate mission/check.mis has fewer than one required iterations.",
				"MissionTemplate mission/check.mis specifies a level requirement less than 1"}},
		{"unnamed second choice", [](MissionFile & file) { file.choices[1].name = ""; }, {"MissionTemplate mission/check.mis has missing name for iteration choice."}},
		{"loot table missing", [](MissionFile & file) { file.choices[0].lootTable = "levelloot/none.llt"; },
			{"MissionTemplate mission/check.mis specifies iteration loot table 'levelloot/none.llt' that does not exist."}},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.what);
		MissionFile file;
		// Price 5 lies in both rows, so the unchanged file is valid. The first choice's 120 s
		// falls in the 1-5 row, the second's 600 s in both rows, and the iteration buy-off of 40
		// is above 5.
		file.choices[0].price = 5;
		file.choices[1].price = 5;
		row.change(file);
		std::shared_ptr<MissionTemplate> const mission = read("mission/check.mis", file.tree());
		// Cleared after reading, so only validate's warnings are counted.
		m_errors.clear();
		mission->validate();
		// Warnings are compared by position, so they must come in the order listed for each case.
		ASSERT_EQ(m_errors.warnings().size(), row.warnings.size()) << (m_errors.warnings().empty() ? std::string() : m_errors.warnings()[0]);
		for (size_t index = 0; index < row.warnings.size(); ++index)
			EXPECT_NE(m_errors.warnings()[index].find(row.warnings[index]), std::string::npos) << m_errors.warnings()[index];
	}
}
