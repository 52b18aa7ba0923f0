// Quest templates read from ".qst" files written by hand in each version, saved in the newest
// and read back, reloaded, validated against the files and tables they name, described to the
// editor and read back from it, and fetched through their list.
#include "../usable/InteractionTestKit.h"

#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/player/AccountFlagTable.h"
#include "shared/player/CharacterFlagTable.h"
#include "shared/quest/QuestTagTable.h"
#include "shared/quest/QuestTemplate.h"
#include "shared/quest/QuestTemplateList.h"

#include "shared/core/Exception.h"
#include "shared/data/DataEncoder.h"
#include "shared/file/FileSystem.h"

#include "testSupport/DataEncoderText.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzSeeds.h"
#include "testSupport/ItemTemplateFile.h"

#include <cstdlib>

#include <map>

// This file is compiled together with others of its folder: its names stay apart.
namespace QuestTemplateTestScope
{

using namespace InteractionTestKit;

namespace QuestTemplateTestNamespace
{
	typedef std::vector<std::string> Texts;

	// The list chunks in file order.
	char const * const cs_listChunks[] = {"PRQQ", "PRQC", "PRQA", "RWCH", "RWAW", "QTAG", "QTTM", "DCAT", "CFLG", "TITM"};
	// The action forms in the order questTree writes them; the validation cases show the template
	// checks grant, complete and abandon actions in this same order.
	char const * const cs_actionForms[] = {"GROA", "COOA", "ABOA"};

	// A quest file: the "DATA" values (those the version lacks are not written), the list chunks
	// present (an empty list is an empty chunk) and the action forms present.
	struct QuestFile
	{
		// "0013" is the only version that writes the hint dungeon, and only "0012" and "0013"
		// write the reminder time, so a "0010" or "0011" file carries neither.
		std::string version = "0013";
		int32 priority = 2;
		int32 minimumLevel = 3;
		int32 rewardLevel = 4;
		int32 rewardGold = 5;
		// Validation compares this count with the QTAG list: a count of 3 or -1 with no tags, or
		// tags with a count of 0 or -1, each draws a warning.
		int32 questTagCount = 6;
		float triggerChance = 0.5f;
		std::string name = "Hunt";
		std::string category = "tutorial";
		// The five texts in file order: grant, complete, active, ready to complete, hint, which is
		// also the order describe lists them in.
		Texts texts = {"grant", "complete", "active", "ready", "hint"};
		std::string activeDungeon = "dungeon/active.dng";
		std::string completeDungeon = "dungeon/complete.dng";
		std::string hintDungeon = "dungeon/hint.dng";
		int32 repeatable = 1;
		float reminderTime = 30.0f;
		// Keyed by chunk tag. questTree writes a chunk for each key it finds, leaves out a chunk
		// whose key is absent, and writes an empty chunk for an empty list.
		std::map<std::string, Texts> lists;
		// Each key is an action form; each event name becomes one action inside that form's ACTL
		// form, in vector order.
		std::map<std::string, std::vector<char const *>> actions;
	};

	// Builds QSTT, then the version form holding the DATA chunk, the list chunks and the action
	// forms; the caller picks IFF or XML from the returned tree.
	DataFileBuilder questTree(QuestFile const & file)
	{
		DataFileBuilder tree;
		tree.form("QSTT").form(file.version).chunk("DATA").i32(file.priority).i32(file.minimumLevel).i32(file.rewardLevel).i32(file.rewardGold)
			.i32(file.questTagCount).f32(file.triggerChance).str(file.name).str(file.category);
		for (std::string const & text : file.texts)
			tree.str(text);
		tree.str(file.activeDungeon).str(file.completeDungeon);
		// Leaving the hint dungeon out of older versions keeps the DATA chunk laid out as each
		// version's reader expects; the "0010" to "0012" cases then read back an empty hint
		// dungeon.
		if (file.version == "0013")
			tree.str(file.hintDungeon);
		tree.i32(file.repeatable);
		if (file.version == "0012" || file.version == "0013")
			tree.f32(file.reminderTime);
		// Closes DATA; the list chunks and action forms follow as its siblings inside the version
		// form.
		tree.end();
		// Walking the fixed tag array rather than the map keeps the chunk order independent of
		// std::map's alphabetical order, which would put CFLG first.
		for (char const * const chunk : cs_listChunks)
		{
			auto const found = file.lists.find(chunk);
			if (found == file.lists.end())
				continue;
			tree.chunk(chunk);
			for (std::string const & value : found->second)
				tree.str(value);
			tree.end();
		}
		for (char const * const form : cs_actionForms)
		{
			auto const found = file.actions.find(form);
			if (found == file.actions.end())
				continue;
			// Two levels, the action form and its ACTL form, closed by the two end() calls below.
			tree.form(form).form("ACTL");
			for (char const * const event : found->second)
				action(tree, event);
			tree.end().end();
		}
		// Closes the version form, then QSTT.
		tree.end().end();
		return tree;
	}

	// Joins with commas inside brackets: {"a","b"} gives "[a,b]" and an empty vector gives "[]". A
	// comma goes in only after a non-empty result, so {"a",""} gives "[a,]" while {"","c"} gives
	// "[c]".
	std::string join(Texts const & values)
	{
		std::string result;
		for (std::string const & value : values)
			result += (result.empty() ? "" : ",") + value;
		return "[" + result + "]";
	}

	// "%g" drops trailing zeros: 0.5f gives "0.5", 30.0f gives "30" and 0.0f gives "0", the forms
	// the expected strings use.
	std::string number(float const value)
	{
		char buffer[32];
		snprintf(buffer, sizeof(buffer), "%g", static_cast<double>(value));
		return buffer;
	}

	// Flattens every read field into one line in a fixed order: the DATA values, then the lists in
	// chunk-tag order, then the grant, complete and abandon action events, so that one string
	// comparison checks a whole template.
	std::string describe(QuestTemplate const & quest)
	{
		QuestTemplate::Data const & d = quest.getData();
		return "priority=" + std::to_string(d.priority) + " level=" + std::to_string(d.minimumLevel) + " xp=" + std::to_string(d.rewardLevel) + " gold=" + std::to_string(d.rewardGold)
			+ " count=" + std::to_string(d.questTagCount) + " chance=" + number(d.questTagTriggerChance) + " name=" + d.name + " category=" + d.category.getStdString()
			+ " texts=" + join({d.grantText, d.completeText, d.activeText, d.readyToCompleteText, d.hint})
			+ " dungeons=" + join({d.activeAssociatedDungeon.getStdString(), d.completeAssociatedDungeon.getStdString(), d.hintAssociatedDungeon.getStdString()})
			+ " repeatable=" + std::to_string(d.repeatability) + " reminder=" + number(d.reminderTime)
			+ " PRQQ=" + join(texts(d.prerequisiteQuests)) + " PRQC=" + join(texts(d.prerequisiteCharacterFlags)) + " PRQA=" + join(texts(d.prerequisiteAccountFlags))
			+ " RWCH=" + join(texts(d.rewardChoiceItems)) + " RWAW=" + join(texts(d.rewardAlwaysItems)) + " QTAG=" + join(texts(d.validQuestTags))
			+ " QTTM=" + join(d.questTagTriggerMessages) + " DCAT=" + join(texts(d.restrictedDungeonCategories)) + " CFLG=" + join(texts(d.characterFlags))
			+ " TITM=" + join(texts(d.temporaryItems)) + " GROA=" + join(actionEvents(d.grantActions)) + " COOA=" + join(actionEvents(d.completeActions))
			+ " ABOA=" + join(actionEvents(d.abandonActions));
	}

	// One or two entries for every list chunk. QTAG names the two tags SetUp writes into the tag
	// table; the validation cases write some of these files and leave item/b.itm unwritten.
	std::map<std::string, Texts> const cs_everyList = {
		{"PRQQ", {"quest/first.qst"}}, {"PRQC", {"tutorial_completed"}}, {"PRQA", {"tutorial_skipped"}}, {"RWCH", {"item/a.itm", "item/b.itm"}},
		{"RWAW", {"item/c.itm"}}, {"QTAG", {"goblin", "troll"}}, {"QTTM", {"One down", "Two down"}}, {"DCAT", {"tutorial"}}, {"CFLG", {"town_visited"}},
		{"TITM", {"item/torch.itm"}},
	};

	// What describe gives for cs_everyList. It starts with a space so it can follow the reminder
	// field directly.
	std::string const cs_everyListText = " PRQQ=[quest/first.qst] PRQC=[tutorial_completed] PRQA=[tutorial_skipped] RWCH=[item/a.itm,item/b.itm] RWAW=[item/c.itm]"
		" QTAG=[goblin,troll] QTTM=[One down,Two down] DCAT=[tutorial] CFLG=[town_visited] TITM=[item/torch.itm]";

	// The newest version, with every list chunk and all three action forms.
	QuestFile newest()
	{
		QuestFile file;
		file.lists = cs_everyList;
		file.actions = {{"GROA", {"boom"}}, {"COOA", {"spark", "boom"}}, {"ABOA", {"spark"}}};
		return file;
	}

	// Counts the saved events delivered to onSaved.
	class SaveCounter
	{
	public:
		void onSaved() { ++saves; }
		int saves = 0;
	};

	class QuestTemplateTest : public InteractionTest
	{
	protected:
		// Installs the tables and the quest and item lists, writes a tag table holding goblin and
		// troll, then runs each initialize chain entry in index order.
		void SetUp() override
		{
			InteractionTest::SetUp();
			AccountFlagTable::install();
			CharacterFlagTable::install();
			DungeonCategoryTable::install();
			QuestTagTable::install();
			QuestTemplateList::install();
			ItemTemplateList::install();
			m_kit.writeFile(QuestTagTable::cms_fileName, tagTable({"goblin", "troll"}));
			for (int entry = 0; entry < ProjectInitializeChain::getNumberOfEntries(); ++entry)
				ProjectInitializeChain::runEntry(entry);
		}

		// A QTGT form with one 0000 chunk holding each tag as a string, returned as IFF bytes.
		static std::string tagTable(std::vector<char const *> const & tags)
		{
			DataFileBuilder tree;
			tree.form("QTGT").chunk("0000");
			for (char const * const tag : tags)
				tree.str(tag);
			tree.end().end();
			return tree.toIff();
		}

		// Writes the tree under name in the chosen encoding, then returns the template the list
		// fetches for that name.
		std::shared_ptr<QuestTemplate const> write(char const * const name, QuestFile const & file, bool const iff = true)
		{
			DataFileBuilder const tree = questTree(file);
			m_kit.writeFile(name, iff ? tree.toIff() : tree.toXml());
			return QuestTemplateList::fetch(CrcString(name));
		}
	};
}

using namespace QuestTemplateTestNamespace;

TEST_F(QuestTemplateTest, eachVersionReadsItsFieldsInBothEncodings)
{
	// What describe gives when the file has no list chunks at all.
	std::string const lists = " PRQQ=[] PRQC=[] PRQA=[] RWCH=[] RWAW=[] QTAG=[] QTTM=[] DCAT=[] CFLG=[] TITM=[]";
	// The DATA values that every version shares.
	std::string const head = "priority=2 level=3 xp=4 gold=5 count=6 chance=0.5 name=Hunt category=tutorial texts=[grant,complete,active,ready,hint]";
	struct Case
	{
		QuestFile file;
		std::string expected;
	};
	auto version = [](char const * const tag, bool const withLists, bool const withActions) {
		QuestFile file;
		file.version = tag;
		if (withLists)
			file.lists = cs_everyList;
		if (withActions)
			file.actions = {{"GROA", {"boom"}}, {"COOA", {"spark", "boom"}}, {"ABOA", {"spark"}}};
		return file;
	};
	// "0010" gets lists but no actions, because its action forms are not read; "0011" gets actions
	// but no lists. Before "0013" the hint dungeon stays empty, which leaves a trailing comma in
	// dungeons, and before "0012" the reminder reads 0.
	Case const cases[] = {
		{version("0010", true, false), head + " dungeons=[dungeon/active.dng,dungeon/complete.dng,] repeatable=1 reminder=0" + cs_everyListText + " GROA=[] COOA=[] ABOA=[]"},
		{version("0011", false, true), head + " dungeons=[dungeon/active.dng,dungeon/complete.dng,] repeatable=1 reminder=0" + lists + " GROA=[boom] COOA=[spark,boom] ABOA=[spark]"},
		{version("0012", true, true), head + " dungeons=[dungeon/active.dng,dungeon/complete.dng,] repeatable=1 reminder=30" + cs_everyListText + " GROA=[boom] COOA=[spark,boom] ABOA=[spark]"},
		{version("0013", true, true),
			head + " dungeons=[dungeon/active.dng,dungeon/complete.dng,dungeon/hint.dng] repeatable=1 reminder=30" + cs_everyListText + " GROA=[boom] COOA=[spark,boom] ABOA=[spark]"},
	};
	int index = 0;
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.file.version);
		// Each version is read once as IFF and once as XML, and both reads must describe the same.
		for (bool const iff : {true, false})
		{
			// index runs from 0 to 7, so each read gets its own file: "0010" as IFF is case0.qst,
			// as XML case1.qst, and so on.
			std::string const name = "quest/case" + std::to_string(index++) + ".qst";
			std::shared_ptr<QuestTemplate const> const quest = write(name.c_str(), row.file, iff);
			EXPECT_EQ(describe(*quest), row.expected);
		}
	}
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(QuestTemplateTest, anUnknownVersionIsFatalAndActionFormsBeforeVersion0011AreNotRead)
{
	// One tag below and one above the read versions "0010" to "0013".
	for (char const * const version : {"0000", "0014"})
	{
		QuestFile file;
		file.version = version;
		EXPECT_FATAL(write("quest/future.qst", file), std::string("[quest/future.qst] unknown version tag ") + version + ", path=[");
	}
	// A "0010" file's action form is left unread: the version form does not end where expected.
	QuestFile old;
	old.version = "0010";
	old.actions = {{"GROA", {"boom"}}};
	// This is a FormatErrorException rather than a fatal error, unlike the unknown tags above.
	EXPECT_THROW(write("quest/old.qst", old), FormatErrorException);
}

TEST_F(QuestTemplateTest, theNewestVersionIsSavedAsLaidOutByHandLeavingOutEmptyListsAndReadsBackEqual)
{
	// sparse has PRQQ and TITM present but empty, one action form, and a repeatability outside the
	// editor's labels.
	QuestFile sparse = newest();
	sparse.lists = {{"PRQQ", {}}, {"QTTM", {"Only"}}, {"TITM", {}}};
	sparse.actions = {{"COOA", {"spark"}}};
	sparse.repeatable = 7;
	for (QuestFile const & file : {newest(), sparse})
	{
		std::shared_ptr<QuestTemplate const> const quest = write("quest/original.qst", file);
		DataFileBuilderWriter writer;
		// The saver writes "0013" whatever version was read.
		quest->save(writer);

		QuestTemplate::Data const & d = quest->getData();
		DataFileBuilder expected;
		// The expected layout, built from the read data: every DATA value with the name the saver
		// gives it, hint dungeon and reminder time included.
		expected.form("QSTT").form("0013").chunk("DATA").i32(d.priority, "priority").i32(d.minimumLevel, "minimum level").i32(d.rewardLevel, "reward level")
			.i32(d.rewardGold, "reward gold").i32(d.questTagCount, "quest tag count").f32(d.questTagTriggerChance, "quest tag trigger chance").str(d.name, "name")
			.str(d.category.getStdString(), "category").str(d.grantText, "grant text").str(d.completeText, "complete text").str(d.activeText, "active text")
			.str(d.readyToCompleteText, "ready to complete text").str(d.hint, "hint").str(d.activeAssociatedDungeon.getStdString(), "active associated dungeon")
			.str(d.completeAssociatedDungeon.getStdString(), "complete associated dungeon").str(d.hintAssociatedDungeon.getStdString(), "hint associated dungeon")
			.i32(d.repeatability, "repeatable").f32(d.reminderTime, "Reminder Time").end();
		// The name that each list chunk's entries are saved under.
		std::pair<char const *, char const *> const writtenNames[] = {{"PRQQ", "prereq quest"}, {"PRQC", "prereq characterflag"}, {"PRQA", "prereq accountflag"},
			{"RWCH", "reward choice item"}, {"RWAW", "reward always item"}, {"QTAG", "valid quest tag"}, {"QTTM", "quest tag trigger message"}, {"DCAT", "category"},
			{"CFLG", "character flag"}, {"TITM", "temp item"}};
		for (auto const & [chunk, writtenName] : writtenNames)
		{
			auto const found = file.lists.find(chunk);
			// An absent or empty list writes no chunk, so sparse saves only QTTM even though its
			// file held empty PRQQ and TITM chunks.
			if (found == file.lists.end() || found->second.empty())
				continue;
			expected.chunk(chunk);
			for (std::string const & value : found->second)
				expected.str(value, writtenName);
			expected.end();
		}
		for (char const * const form : cs_actionForms)
		{
			auto const found = file.actions.find(form);
			if (found == file.actions.end())
				continue;
			// Action forms are saved in grant, complete, abandon order, with their events as read.
			expected.form(form).form("ACTL");
			for (char const * const event : found->second)
				action(expected, event);
			expected.end().end();
		}
		expected.end().end();
		EXPECT_EQ(writer.getTree().toXml(), expected.toXml());

		// Reading the saved tree back must describe the same as the template it came from.
		m_kit.writeFile("quest/saved.qst", writer.getTree().toIff());
		std::shared_ptr<QuestTemplate const> const saved = QuestTemplateList::fetch(CrcString("quest/saved.qst"));
		EXPECT_EQ(describe(*saved), describe(*quest));
	}
}

TEST_F(QuestTemplateTest, aReloadReplacesEveryListAndABrokenFileLeavesTheTemplateAsItWas)
{
	// reload needs a non-const template, and the list hands out const ones.
	std::shared_ptr<QuestTemplate> const quest = std::const_pointer_cast<QuestTemplate>(write("quest/reload.qst", newest()));
	std::string const first = describe(*quest);
	// Two reloads of an unchanged file must describe as before; a reload that added to the lists
	// instead of replacing them would show doubled entries.
	quest->reload();
	quest->reload();
	EXPECT_EQ(describe(*quest), first);

	// "0012" with only DCAT and QTTM lists and a single ABOA action.
	QuestFile changed;
	changed.version = "0012";
	changed.name = "Changed";
	changed.lists = {{"DCAT", {"north"}}, {"QTTM", {"Again"}}};
	changed.actions = {{"ABOA", {"boom"}}};
	m_kit.writeFile("quest/reload.qst", questTree(changed).toIff());
	quest->reload();
	// "0012" has no hint dungeon: it keeps what it was.
	std::string const second = describe(*quest);
	// Lists absent from the new file come back empty, and GROA and COOA lose their actions.
	EXPECT_EQ(second, "priority=2 level=3 xp=4 gold=5 count=6 chance=0.5 name=Changed category=tutorial texts=[grant,complete,active,ready,hint]"
		" dungeons=[dungeon/active.dng,dungeon/complete.dng,dungeon/hint.dng] repeatable=1 reminder=30 PRQQ=[] PRQC=[] PRQA=[] RWCH=[] RWAW=[] QTAG=[]"
		" QTTM=[Again] DCAT=[north] CFLG=[] TITM=[] GROA=[] COOA=[] ABOA=[boom]");

	DataFileBuilder broken;
	// A DATA chunk holding one integer where the version needs many fields.
	broken.form("QSTT").form("0013").chunk("DATA").i32(1).end().end().end();
	m_kit.writeFile("quest/reload.qst", broken.toIff());
	// The failed reload must leave every field as the previous reload set it.
	EXPECT_THROW(quest->reload(), FormatErrorException);
	EXPECT_EQ(describe(*quest), second);
}

TEST_F(QuestTemplateTest, validationWarnsAboutTextsCategoriesMissingFilesUnknownFlagsAndTagsAndTheTagCount)
{
	// Contents of "x" pass validation for these references. item/b.itm, named by RWCH, stays
	// unwritten, which is why several cases erase RWCH to keep its warning out.
	for (char const * const existing : {"quest/first.qst", "item/a.itm", "item/c.itm", "dungeon/active.dng", "dungeon/complete.dng", "dungeon/hint.dng"})
		m_kit.writeFile(existing, "x");
	// Temporary items are read: the torch may be neither traded nor stashed, the coin both.
	ItemTemplateFile torch;
	torch.tradable = false;
	torch.stashable = false;
	m_kit.writeFile("item/torch.itm", torch.tree().toIff());
	// The default item file is both tradable and stashable, as the coin's two warnings show.
	m_kit.writeFile("item/coin.itm", ItemTemplateFile().tree().toIff());
	// The bag is stashable but not tradable, so it draws only the stashable warning.
	ItemTemplateFile stashable = torch;
	stashable.stashable = true;
	m_kit.writeFile("item/bag.itm", stashable.tree().toIff());
	// Starts from newest() and applies one change, so each case differs from the sound quest only
	// in what its lambda sets.
	auto quest = [](auto const & change) {
		QuestFile file = newest();
		change(file);
		return file;
	};
	auto const none = [](QuestFile &) {};
	struct Case
	{
		char const * what;
		QuestFile file;
		Texts expected;
	};
	// Each case lists its warnings in the order validation reports them.
	Case const cases[] = {
		{"a sound quest but a missing reward item", quest(none), {"quest quest/v.qst has invalid reward choice item item/b.itm"}},
		{"missing texts and an unknown category",
			quest([](QuestFile & f) { f.name = ""; f.texts = {"", "c", "", "r", ""}; f.category = "west"; f.lists.erase("RWCH"); }),
			{"quest quest/v.qst has missing name", "quest quest/v.qst has missing grant text", "quest quest/v.qst has missing active text", "quest quest/v.qst has missing hint",
				"'quest/v.qst' specifies unknown dungeon category: 'west'"}},
		{"unknown names in every table, in order",
			quest([](QuestFile & f) {
				// The lookups are case-sensitive: "Tutorial_completed" and "Goblin" differ from
				// known names only in their first letter. QTTM and RWCH are absent, so item/b.itm
				// draws no warning here.
				f.lists = {{"PRQQ", {"quest/gone.qst"}}, {"PRQC", {"Tutorial_completed"}}, {"PRQA", {"nope"}}, {"RWAW", {"item/gone.itm"}}, {"QTAG", {"Goblin"}},
					{"DCAT", {"east"}}, {"CFLG", {"flag_x"}}, {"TITM", {"item/lost.itm"}}};
			}),
			{"quest quest/v.qst has invalid prereq quest quest/gone.qst", "'quest/v.qst' specifies unknown character flag 'Tutorial_completed'",
				"'quest/v.qst' specifies unknown account flag 'nope'", "quest quest/v.qst has invalid reward always item item/gone.itm",
				"[quest/v.qst] references bad quest tag [Goblin]", "'quest/v.qst' specifies unknown dungeon category: 'east'",
				"'quest/v.qst' specifies unknown character flag 'flag_x'", "quest quest/v.qst has invalid temporary item item/lost.itm"}},
		{"temporary items that may be traded or stashed",
			quest([](QuestFile & f) { f.lists["TITM"] = {"item/coin.itm", "item/bag.itm", "item/torch.itm"}; f.lists.erase("RWCH"); }),
			{"quest quest/v.qst has tradable temporary item item/coin.itm", "quest quest/v.qst has stashable temporary item item/coin.itm",
				"quest quest/v.qst has stashable temporary item item/bag.itm"}},
		{"count 0 with tags", quest([](QuestFile & f) { f.questTagCount = 0; f.lists = {{"QTAG", {"goblin"}}}; }),
			{"quest quest/v.qst has specified quest tags but no quest tag count"}},
		{"count 3 without tags", quest([](QuestFile & f) { f.questTagCount = 3; f.lists = {}; }), {"quest quest/v.qst has quest tag count but no specified quest tags"}},
		{"count -1 without tags", quest([](QuestFile & f) { f.questTagCount = -1; f.lists = {}; }), {"quest quest/v.qst has quest tag count but no specified quest tags"}},
		{"count -1 with tags", quest([](QuestFile & f) { f.questTagCount = -1; f.lists = {{"QTAG", {"troll"}}}; }),
			{"quest quest/v.qst has specified quest tags but no quest tag count"}},
		{"empty dungeons: only the hint dungeon is reported",
			quest([](QuestFile & f) { f.activeDungeon = ""; f.completeDungeon = ""; f.hintDungeon = ""; f.lists.erase("RWCH"); }),
			{"quest quest/v.qst has invalid hint associated dungeon template "}},
		{"the grant, complete and abandon actions validate themselves in that order",
			quest([](QuestFile & f) { f.actions = {{"ABOA", {"gone"}}, {"COOA", {"boom", "lost"}}, {"GROA", {"nosuch"}}}; f.lists.erase("RWCH"); }),
			{"quest/v.qst: unknown client effect event 'nosuch'", "quest/v.qst: unknown client effect event 'lost'", "quest/v.qst: unknown client effect event 'gone'"}},
		{"missing dungeons", quest([](QuestFile & f) { f.activeDungeon = "dungeon/x.dng"; f.completeDungeon = "dungeon/y.dng"; f.hintDungeon = "dungeon/z.dng"; f.lists.erase("RWCH"); }),
			{"quest quest/v.qst has invalid active associated dungeon template dungeon/x.dng", "quest quest/v.qst has invalid complete associated dungeon template dungeon/y.dng",
				"quest quest/v.qst has invalid hint associated dungeon template dungeon/z.dng"}},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.what);
		// Every case rewrites the same file name.
		m_kit.writeFile("quest/v.qst", questTree(row.file).toIff());
		std::shared_ptr<QuestTemplate> const validated = std::const_pointer_cast<QuestTemplate>(QuestTemplateList::fetch(CrcString("quest/v.qst")));
		// The reload makes the template hold this case's file, whatever contents it was fetched
		// with.
		validated->reload();
		// Drops the reports left from reading, so only the warnings from validate are compared.
		takeReports();
		validated->validate();
		EXPECT_EQ(takeReports(), row.expected);
	}
}

TEST_F(QuestTemplateTest, theEditorSeesEveryFieldAndReadsTheRepeatabilityAndSortedCategoriesBack)
{
	QuestFile file = newest();
	// 7 is none of the repeatable labels, whose values run from 0 to 4.
	file.repeatable = 7;
	std::shared_ptr<QuestTemplate const> const quest = write("quest/edit.qst", file);
	// A repeatability outside the labels survives reading and writing.
	EXPECT_EQ(quest->getData().repeatability, 7);
	DataEncoder encoder;
	quest->encodeData(encoder);
	std::string const text = DataEncoderText::describe(encoder);
	// Each line only has to appear somewhere in the text. Two leading spaces mark a field inside
	// the sub-encoder above it, and the repeatable selection shows "no" for 7.
	for (char const * const line : {"Category=selection[tutorial,highlands]=tutorial\n", "Priority=integer 2\n", "Requirements=sub-encoder\n", "  minimum level=integer 3\n",
			 "  prereq quests=list 1\n", "  prereq character flags=list 1\n", "Rewards=sub-encoder\n", "  gold=integer 5\n", "  level (for xp)=integer 4\n",
			 "  reward item choices=list 2\n", "Description=sub-encoder\n", "  Quest Name=string Hunt\n", "  Grant Text=long string grant\n", "  Hint=long string hint\n",
			 "  triggers before complete=integer 6\n", "  trigger chance=float 0.5\n", "  valid quest tags=list 2\n", "  trigger messages=list 2\n",
			 "restrict to dungeon categories=list 1\n", "hint associated dungeon=file(Choose Dungeon,dungeon,0)=dungeon/hint.dng\n",
			 "repeatable=selection[no,always,daily,every 3 days,every 7 days]=no\n", "Reminder=sub-encoder\n", "  Reminder Time=float 30\n"})
		EXPECT_NE(text.find(line), std::string::npos) << line << text;

	// Everything back into another template: the same, but the repeatability reads "no".
	std::shared_ptr<QuestTemplate> const other = std::const_pointer_cast<QuestTemplate>(write("quest/other.qst", QuestFile()));
	// other starts from a default QuestFile; decoding the full encoder must bring every field
	// across.
	other->decodeData(encoder);
	EXPECT_EQ(other->getData().repeatability, 0);
	std::string expected = describe(*quest);
	// 12 is the length of "repeatable=7".
	expected.replace(expected.find("repeatable=7"), 12, "repeatable=0");
	EXPECT_EQ(describe(*other), expected);

	// Each label reads back as its value; the restricted categories come back sorted by text.
	std::pair<char const *, int32> const labels[] = {{"no", 0}, {"daily", 1}, {"every 3 days", 2}, {"every 7 days", 3}, {"always", 4}, {"weekly", 0}};
	for (auto const & [label, value] : labels)
	{
		DataEncoder partial;
		// Only the label itself is offered as a choice, and it is the one selected.
		partial.setStringSelection("repeatable", {CrcString(label)}, CrcString(label));
		// The choices include an empty name, and the selection is given out of order; the read
		// list is sorted by byte value, so capital "East" comes before "north".
		partial.setStringSelectionList("restrict to dungeon categories", "category", {CrcString(), CrcString("East"), CrcString("north"), CrcString("west")},
			{CrcString("west"), CrcString("East"), CrcString("north")});
		other->decodeData(partial);
		EXPECT_EQ(other->getData().repeatability, value) << label;
		EXPECT_EQ(texts(other->getData().restrictedDungeonCategories), (Texts{"East", "north", "west"}));
	}
	// Missing groups leave their fields.
	EXPECT_EQ(other->getData().name, "Hunt");
}

TEST_F(QuestTemplateTest, aNewTemplateHasTheDefaultsAndSavingTellsTheFileSystemsContext)
{
	QuestTemplate::Data const fresh;
	EXPECT_EQ(fresh.minimumLevel, 1);
	EXPECT_EQ(fresh.questTagTriggerChance, 1.0f);
	EXPECT_EQ(fresh.priority + fresh.rewardLevel + fresh.rewardGold + fresh.questTagCount + fresh.repeatability, 0);
	EXPECT_EQ(fresh.reminderTime, 0.0f);
	EXPECT_TRUE(fresh.name.empty() && fresh.category.isEmpty() && fresh.validQuestTags.empty() && fresh.grantActions.empty());

	SaveCounter counter;
	// The subscription goes through the file system's event context.
	QuestTemplate::getSavedEvent().subscribe(FileSystem::getEventContext(), &counter, &SaveCounter::onSaved);
	DataFileBuilderWriter writer;
	write("quest/saved.qst", newest())->save(writer);
	// One save gives one event.
	EXPECT_EQ(counter.saves, 1);
	EXPECT_TRUE(writer.isWritten());
	// Unsubscribes before counter leaves scope, so no later save reaches it.
	QuestTemplate::getSavedEvent().unsubscribe(FileSystem::getEventContext(), &counter, &SaveCounter::onSaved);
}

TEST_F(QuestTemplateTest, theListCachesFallsBackToTheDefaultAndIsFatalWhenNotInstalled)
{
	std::shared_ptr<QuestTemplate const> const quest = write("quest/cached.qst", newest());
	// While quest is held, fetching the same name returns the same pointer.
	EXPECT_EQ(QuestTemplateList::fetch(CrcString("quest/cached.qst")), quest);

	// A missing file still yields a template: it keeps the name that was asked for but is read
	// from quest/default.qst, and a warning is raised.
	std::shared_ptr<QuestTemplate const> const missing = QuestTemplateList::fetch(CrcString("quest/missing.qst"));
	ASSERT_TRUE(missing);
	EXPECT_EQ(missing->getName().getStdString(), "quest/missing.qst");
	EXPECT_EQ(missing->getFileName().getStdString(), "quest/default.qst");
	// The kit's default: a name and the five texts.
	EXPECT_EQ(missing->getData().name, "Quest");
	EXPECT_FALSE(missing->getData().hint.empty());
	EXPECT_TRUE(m_errors.hasWarningContaining("specifies file resource quest/missing.qst which does not exist, fetching default file resource quest/default.qst"));

	// After the exit chain has run, the list is no longer installed and a fetch is fatal.
	ExitChain::run();
	EXPECT_FATAL(QuestTemplateList::fetch(CrcString("quest/cached.qst")), "not installed");
}

// No fixture here: the kit removes the list's default file before the engine is installed.
TEST(QuestTemplateListTest, withoutTheDefaultFileTheListCannotBeMade)
{
	ScopedThrowingErrorHandler const errors;
	TestDataKit kit;
	kit.removeFile(QuestTemplateList::cms_defaultFileName);
	kit.installEngine();
	EXPECT_FATAL(QuestTemplateList::install(), "QuestTemplateList: quest/default.qst must exist as a fallback resource, but could not be found");
	ExitChain::run();
}

TEST(QuestTemplateListTest, withTheSwitchOffSavingTellsNobody)
{
	ScopedThrowingErrorHandler const errors;
	TestDataKit kit;
	// The engine starts with "autogenerate=false" under
	// "[EditorProject/GenerateQuestStatusTable]".
	kit.installEngine(SetupSharedEngine::Data(), "[EditorProject/GenerateQuestStatusTable]\nautogenerate=false\n");
	QuestTemplateList::install();
	SaveCounter counter;
	QuestTemplate::getSavedEvent().subscribe(FileSystem::getEventContext(), &counter, &SaveCounter::onSaved);
	DataFileBuilderWriter writer;
	QuestTemplateList::fetch(CrcString(QuestTemplateList::cms_defaultFileName))->save(writer);
	// The save still writes, but no saved event reaches the counter.
	EXPECT_EQ(counter.saves, 0);
	EXPECT_TRUE(writer.isWritten());
	QuestTemplate::getSavedEvent().unsubscribe(FileSystem::getEventContext(), &counter, &SaveCounter::onSaved);
	ExitChain::run();
}

// Writes the quest template seeds of the quest forms' fuzz target (form 3) into
// QM_WRITE_QUEST_FORMS_CORPUS.
TEST(QuestFormsFuzzCorpus, writeQuestTemplateSeeds)
{
	char const * const directory = getenv("QM_WRITE_QUEST_FORMS_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_QUEST_FORMS_CORPUS not set";
	std::vector<std::pair<std::string, std::string>> seeds;
	for (char const * const version : {"0010", "0011", "0012", "0013"})
	{
		QuestFile file = newest();
		file.version = version;
		// "0010" does not read action forms, so its seed leaves them out.
		if (std::string(version) == "0010")
			file.actions.clear();
		// Byte 3 placed before each file selects form 3 of the target.
		seeds.emplace_back(std::string("quest-full-") + version, '\3' + questTree(file).toIff());
	}
	seeds.emplace_back("quest-full-0013-xml", '\3' + questTree(newest()).toXml());
	std::string failedPath;
	// On failure the reported path is printed.
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
}
