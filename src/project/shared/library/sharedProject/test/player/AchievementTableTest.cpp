/*
 * Builds achievement and display-category tables in every version and encoding with
 * DataFileBuilder, loads them, and checks what AchievementTable and
 * AchievementDisplayCategoryTable expose. The checks cover fields, rewards, grouping by the
 * display category's CRC, removal of repeated ids, category indexes, prerequisites read through
 * the factory, lookups out of range, failing files and the exit chain. addRow lays out one row the
 * way each table version does, and makeTable wraps the rows in the table's forms. The achievement
 * fixture installs the table together with LabelPrerequisite under "TPRQ", so prerequisite forms
 * in a row resolve to labels that describe() shows. A player-property fixture checks earned counts
 * and points from baselines, and a last test writes fuzz seeds.
 */
#include "shared/player/AchievementDisplayCategoryTable.h"
#include "shared/player/AchievementReward.h"
#include "shared/player/AchievementTable.h"
#include "shared/player/TitleTable.h"

#include "GameTableTestKit.h"
#include "PlayerPropertyTestKit.h"

#include "shared/core/Crc.h"
#include "shared/core/Exception.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/message/MessageReader.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

#include "testSupport/FuzzSeeds.h"
#include "testSupport/PlayerBaselines.h"

#include <cstdlib>
#include <map>
#include <utility>

using namespace GameTableTestKit;

namespace AchievementTableTestNamespace
{
	// One achievement form as a table version lays it out; entryVersion is the inner form's
	// tag in table version "0004".
	struct RowData
	{
		// Rows are grouped by the CRC of displayCategory, except in version "0000", which writes
		// no display category.
		std::string id;
		std::string displayCategory;
		// Only read when the table version is "0004"; "0005" adds the grant effect string and
		// "0004" leaves it out.
		std::string entryVersion = "0005";
		std::string displayName = "";
		std::string icon = "";
		std::string description = "";
		std::string effect = "";
		// Only consulted in version "0002", where false omits the RWRD chunk; "0003" and "0004"
		// always write one, and "0000" and "0001" never do.
		bool reward = true;
		int32 points = 0;
		std::string item = "";
		int32 levelForXp = 0;
		int32 gold = 0;
		std::string title = "";
		std::vector<std::string> categories = {};
		// Each one a form of the test prerequisite kind; "unknown" one of a kind nobody registered.
		std::vector<std::string> prerequisites = {};
	};

	// Traced for version "0003": form ACHD holds DATA (id, name, icon, description, display
	// category), then RWRD (points, item, level, gold), then ACHC with the category names, then
	// PRQL when the row has prerequisites.
	void addRow(DataFileBuilder & tree, std::string const & version, RowData const & row)
	{
		tree.form("ACHD");
		// In version "0004" every row sits in an inner form tagged with its entry version, closed
		// again at the end of this function.
		if (version == "0004")
			tree.form(row.entryVersion);
		tree.chunk("DATA").str(row.id, "Achievement Id").str(row.displayName).str(row.icon).str(row.description);
		if (version != "0000")
			tree.str(row.displayCategory);
		if (version == "0004" && row.entryVersion == "0005")
			tree.str(row.effect);
		tree.end();
		if (version == "0002" && row.reward)
			tree.chunk("RWRD").str(row.item).i32(row.levelForXp).i32(row.gold).end();
		else if (version == "0003")
			tree.chunk("RWRD").i32(row.points).str(row.item).i32(row.levelForXp).i32(row.gold).end();
		else if (version == "0004")
			tree.chunk("RWRD").i32(row.points).str(row.item).i32(row.levelForXp).i32(row.gold).str(row.title).end();
		// ACHC is written even when the row has no categories, since a row without this chunk
		// fails to load.
		tree.chunk("ACHC");
		for (std::string const & category : row.categories)
			tree.str(category, "Achievement Category");
		tree.end();
		// PRQL is only written when there are prerequisites, so rows without any show that the
		// block is optional.
		if (!row.prerequisites.empty())
		{
			tree.form("PRQL");
			for (std::string const & label : row.prerequisites)
				tree.form(label == "unknown" ? "ZZZZ" : "TPRQ").chunk("0000").str(label).end().end();
			tree.end();
		}
		if (version == "0004")
			tree.end();
		tree.end();
	}

	DataFileBuilder makeTable(std::string const & version, std::vector<RowData> const & rows)
	{
		DataFileBuilder tree;
		tree.form("ACHT").form(version);
		for (RowData const & row : rows)
			addRow(tree, version, row);
		tree.end().end();
		return tree;
	}

	// The display-category table holds a single DATA chunk of names inside the version form; any
	// version other than "0000" is rejected on load.
	DataFileBuilder makeDisplayCategories(std::vector<std::string> const & names, std::string const & version = "0000")
	{
		DataFileBuilder tree;
		tree.form("ADCT").form(version).chunk("DATA");
		for (std::string const & name : names)
			tree.str(name);
		tree.end().end().end();
		return tree;
	}

	uint32 crc(char const * const text)
	{
		return CrcString(text).getCrc();
	}

	// A prerequisite kind of the tests: form "TPRQ" > chunk "0000" holding a label.
	class LabelPrerequisite : public ObjectPrerequisite
	{
	public:
		explicit LabelPrerequisite(std::string label) : m_label(std::move(label)) {}
		bool isSatisfied(Object const &) const override { return true; }
		std::string describe() const override { return "label " + m_label; }
		char const * getName() const override { return "LabelObjectPrerequisite"; }
		void encodeData(DataEncoder &, void *) const override {}
		void decodeData(DataEncoder const &, void *) override {}
		void write(DataFileWriteInterface &) const override {}
		void validate(CrcString const &, void *) const override {}

		// The factory's no-data creator gives an empty label.
		static std::shared_ptr<ObjectPrerequisite> create() { return std::make_shared<LabelPrerequisite>(""); }
		// Enters and exits its own form and chunk, so the reader is left just past the
		// prerequisite for the next one.
		static std::shared_ptr<ObjectPrerequisite> create(DataFileReadInterface & reader)
		{
			reader.enterForm(makeTag("TPRQ"));
			reader.enterChunk(makeTag("0000"));
			std::string label;
			reader.readString(label);
			reader.exitChunk();
			reader.exitForm();
			return std::make_shared<LabelPrerequisite>(label);
		}

	private:
		std::string m_label;
	};

	// The "TPRQ" registration is undone on the exit chain, so each test's chain leaves the factory
	// as it found it.
	void installAchievementTable()
	{
		AchievementTable::install();
		ObjectPrerequisiteFactory::registerObjectPrerequisite(makeTag("TPRQ"), "LabelObjectPrerequisite", LabelPrerequisite::create, LabelPrerequisite::create);
		ExitChain::add([] { ObjectPrerequisiteFactory::unregisterObjectPrerequisite(makeTag("TPRQ")); }, "LabelObjectPrerequisite");
	}

	typedef GameTableTest<&installAchievementTable, false> AchievementTableTest;
	typedef GameTableTest<&AchievementDisplayCategoryTable::install, false> AchievementDisplayCategoryTableTest;

	// Every field of a row, as one line.
	std::string describe(AchievementTable::Achievement const & row)
	{
		// The fields are joined by "|", and each category and prerequisite is followed by ",";
		// fullRow in version "0004" with entry "0005" gives "hero|Hero|icon/hero|Save the
		// day.|combat|fanfare|12,16,|".
		std::string text = row.id.getStdString() + "|" + row.displayName + "|" + row.icon.getStdString() + "|" + row.description + "|" + row.displayCategory.getStdString() + "|" + row.grantClientEffectEvent.getStdString() + "|";
		for (int32 const category : row.categories)
			text += std::to_string(category) + ",";
		text += "|";
		for (std::shared_ptr<ObjectPrerequisite const> const & prerequisite : row.prerequisites)
			text += prerequisite->describe() + ",";
		return text;
	}

	// Rows come out group by group, in the order getGroups iterates, and within each group in
	// table order.
	std::vector<std::string> describeAll()
	{
		std::vector<std::string> rows;
		for (auto const & [displayCategoryCrc, group] : AchievementTable::getGroups())
			for (AchievementTable::Achievement const & row : group)
				rows.push_back(describe(row));
		return rows;
	}

	// Every field is set, so each version's output shows exactly which fields that version reads
	// and which it leaves empty.
	RowData fullRow()
	{
		RowData row{"hero", "combat"};
		row.displayName = "Hero";
		row.icon = "icon/hero";
		row.description = "Save the day.";
		row.effect = "fanfare";
		row.points = 25;
		row.item = "item/sword.itm";
		row.levelForXp = 4;
		row.gold = 300;
		row.title = "the_brave";
		row.categories = {"AC_gold", "AC_killsPve"};
		return row;
	}
}

using namespace AchievementTableTestNamespace;

TEST_F(AchievementTableTest, eachVersionReadsItsBlocksAndLeavesWhatItLacksEmpty)
{
	RowData const row = fullRow();
	RowData entry0004 = row;
	entry0004.entryVersion = "0004";
	struct Case
	{
		char const * what;
		std::string version;
		RowData row;
		std::string fields;
		AchievementReward reward;
	};
	Case const cases[] = {
		{"0000: the four texts, group 0", "0000", row, "hero|Hero|icon/hero|Save the day.|||12,16,|", AchievementReward()},
		{"0001: the display category", "0001", row, "hero|Hero|icon/hero|Save the day.|combat||12,16,|", AchievementReward()},
		{"0002: item, level and gold", "0002", row, "hero|Hero|icon/hero|Save the day.|combat||12,16,|", AchievementReward(CrcString("item/sword.itm"), 4, 300, 0, CrcString())},
		{"0003: points first", "0003", row, "hero|Hero|icon/hero|Save the day.|combat||12,16,|", AchievementReward(CrcString("item/sword.itm"), 4, 300, 25, CrcString())},
		{"0004 of entry 0004: the title", "0004", entry0004, "hero|Hero|icon/hero|Save the day.|combat||12,16,|", AchievementReward(CrcString("item/sword.itm"), 4, 300, 25, CrcString("the_brave"))},
		{"0004 of entry 0005: the grant effect", "0004", row, "hero|Hero|icon/hero|Save the day.|combat|fanfare|12,16,|", AchievementReward(CrcString("item/sword.itm"), 4, 300, 25, CrcString("the_brave"))},
	};
	// Every load raises one change on the table's event context, so after 6 cases by 3 encodings
	// the count must be 18.
	ChangeCounter counter(AchievementTable::getLocalEventContext());
	int loads = 0;
	for (Case const & check : cases)
		for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
		{
			SCOPED_TRACE(check.what);
			load(AchievementTable::cms_fileName, makeTable(check.version, {check.row}), encoding);
			++loads;
			EXPECT_EQ(describeAll(), std::vector<std::string>{check.fields});
			// Version "0000" writes no display category, so its row lands in group 0.
			uint32 const group = check.version == "0000" ? 0 : crc("combat");
			ASSERT_EQ(AchievementTable::getNumberOfAchievements(group), 1);
			EXPECT_TRUE(AchievementTable::getReward(group, 0) == check.reward);
			// Even versions without a RWRD chunk give each row a reward, which then equals the
			// empty AchievementReward.
			ASSERT_TRUE(AchievementTable::getAchievement(group, 0)->reward);
		}
	EXPECT_EQ(counter.changes, loads);
}

TEST_F(AchievementTableTest, rowsAreDedupedSortedAndGroupedByTheirDisplayCategorysCrc)
{
	RowData first{"beta", "alpha_group"};
	first.displayName = "first beta";
	RowData second{"beta", "zeta_group"};
	second.displayName = "second beta";
	// Of six rows, two share the id "beta", so five remain after loading.
	load(AchievementTable::cms_fileName, makeTable("0004", {{"gamma", "zeta_group"}, first, {"Alpha", "alpha_group"}, {"alpha", "zeta_group"}, second, {"al", "alpha_group"}}));

	// Of the two "beta" rows the first in the file stays, in its own group.
	std::vector<uint32> groups;
	for (auto const & entry : AchievementTable::getGroups())
		groups.push_back(entry.first);
	std::vector<uint32> expectedGroups = {crc("alpha_group"), crc("zeta_group")};
	// The groups are keyed by CRC, so they come out in CRC order, not in the order of their names.
	std::sort(expectedGroups.begin(), expectedGroups.end());
	EXPECT_EQ(groups, expectedGroups);
	EXPECT_EQ(AchievementTable::getTotalNumberOfAchievements(), 5);
	std::vector<std::string> alphaIds;
	for (int i = 0; i < AchievementTable::getNumberOfAchievements(crc("alpha_group")); ++i)
		alphaIds.push_back(AchievementTable::getAchievement(crc("alpha_group"), i)->id.getStdString());
	// Ids are sorted by text with uppercase first: "Alpha" < "al" < "beta".
	EXPECT_EQ(alphaIds, (std::vector<std::string>{"Alpha", "al", "beta"}));
	EXPECT_EQ(AchievementTable::getDisplayName(crc("alpha_group"), 2), "first beta");
	EXPECT_EQ(AchievementTable::getAchievementId(crc("zeta_group"), 0), crc("alpha"));
	EXPECT_EQ(AchievementTable::getAchievementId(crc("zeta_group"), 1), crc("gamma"));

	// The ids group by group, in map order.
	std::vector<CrcString> ids{CrcString("stale")};
	AchievementTable::getAchievementIds(ids);
	std::vector<std::string> expectedIds;
	for (uint32 const group : groups)
		for (std::string const & id : group == crc("alpha_group") ? std::vector<std::string>{"Alpha", "al", "beta"} : std::vector<std::string>{"alpha", "gamma"})
			expectedIds.push_back(id);
	EXPECT_EQ(texts(ids), expectedIds);

	// A reload starts afresh.
	load(AchievementTable::cms_fileName, makeTable("0001", {{"solo", "alpha_group"}}));
	EXPECT_EQ(AchievementTable::getTotalNumberOfAchievements(), 1);
	EXPECT_EQ(AchievementTable::getNumberOfAchievements(crc("zeta_group")), 0);
}

TEST_F(AchievementTableTest, version0000RowsLandInGroup0AndA0002RowWithoutRewardHasTheEmptyOne)
{
	load(AchievementTable::cms_fileName, makeTable("0000", {{"b", ""}, {"a", ""}}));
	EXPECT_EQ(AchievementTable::getGroups().size(), 1u);
	EXPECT_EQ(AchievementTable::getNumberOfAchievements(0), 2);

	// "bare" sorts before "paid", so index 0 is the row without a RWRD chunk and index 1 the one
	// with 7 gold.
	RowData bare{"bare", "combat"};
	bare.reward = false;
	RowData paid{"paid", "combat"};
	paid.gold = 7;
	load(AchievementTable::cms_fileName, makeTable("0002", {bare, paid}));
	EXPECT_TRUE(AchievementTable::getReward(crc("combat"), 0) == AchievementReward());
	EXPECT_TRUE(AchievementTable::getAchievement(crc("combat"), 0)->reward);
	EXPECT_EQ(AchievementTable::getReward(crc("combat"), 1).getGold(), 7);
}

TEST_F(AchievementTableTest, categoryNamesMatchWithoutRegardToCaseAndUnknownOnesGive0)
{
	struct Case
	{
		std::vector<std::string> names;
		std::vector<int32> categories;
	};
	// Every name matching no category, including prefixes, longer names and "", gives 0. The names
	// are compared without regard to case, and the resulting values are kept once each, in
	// ascending order.
	Case const cases[] = {
		{{"AC_GOLD", "ac_gold", "AC_gold"}, {12}},
		{{"AC_skillPoints", "nonsense", "AC_invalid", "AC_abilityEffect"}, {0, 1, 20}},
		{{"AC_gol", "AC_goldx", ""}, {0}},
		{{}, {}},
	};
	for (Case const & check : cases)
	{
		RowData row{"a", "g"};
		row.categories = check.names;
		load(AchievementTable::cms_fileName, makeTable("0003", {row}));
		EXPECT_EQ(AchievementTable::getAchievement(crc("g"), 0)->categories, check.categories);
	}
	EXPECT_STREQ(AchievementTable::getCategoryName(12), "AC_gold");
	// Indexes outside the category list, 21 and -1, give the empty name.
	EXPECT_STREQ(AchievementTable::getCategoryName(21), "");
	EXPECT_STREQ(AchievementTable::getCategoryName(-1), "");

	// The category index lists each row under its categories and all of them under 22.
	RowData gold{"gold", "g"};
	gold.categories = {"AC_gold"};
	RowData both{"both", "h"};
	both.categories = {"AC_killsPve", "AC_gold"};
	load(AchievementTable::cms_fileName, makeTable("0003", {gold, both, {"none", "g"}}));
	auto ids = [](int32 const category) {
		std::vector<std::string> result;
		for (AchievementTable::Achievement const & row : AchievementTable::getAchievementsOfCategory(category))
			result.push_back(row.id.getStdString());
		return result;
	};
	EXPECT_EQ(ids(12).size(), 2u);
	EXPECT_EQ(ids(16), std::vector<std::string>{"both"});
	EXPECT_EQ(ids(22).size(), 3u);
	EXPECT_TRUE(ids(1).empty());
}

TEST_F(AchievementTableTest, prerequisitesAreReadThroughTheFactory)
{
	RowData row{"a", "g"};
	row.prerequisites = {"first", "second"};
	// The prerequisites are read in file order in the oldest version, a middle one and the newest.
	for (std::string const version : {"0000", "0003", "0004"})
	{
		load(AchievementTable::cms_fileName, makeTable(version, {row}));
		uint32 const group = version == "0000" ? 0 : crc("g");
		ASSERT_EQ(AchievementTable::getNumberOfAchievements(group), 1) << version;
		AchievementTable::Achievement const & read = *AchievementTable::getAchievement(group, 0);
		ASSERT_EQ(read.prerequisites.size(), 2u) << version;
		EXPECT_EQ(read.prerequisites[0]->describe(), "label first");
		EXPECT_EQ(read.prerequisites[1]->describe(), "label second");
	}

	// A kind nobody registered is dropped, not kept as a condition of its own.
	row.prerequisites = {"first", "unknown"};
	load(AchievementTable::cms_fileName, makeTable("0004", {row}));
	AchievementTable::Achievement const & read = *AchievementTable::getAchievement(crc("g"), 0);
	ASSERT_EQ(read.prerequisites.size(), 1u);
	EXPECT_EQ(read.prerequisites[0]->describe(), "label first");
}

TEST_F(AchievementTableTest, lookupsOutsideTheTableAnswerTheEmptyValues)
{
	RowData row = fullRow();
	load(AchievementTable::cms_fileName, makeTable("0004", {row, {"other", "combat"}}));
	uint32 const group = crc("combat");
	// Index -1 and index 2, one past the two rows, both fall outside the group.
	for (int const index : {-1, 2})
	{
		EXPECT_EQ(AchievementTable::getAchievementId(group, index), 0u) << index;
		EXPECT_TRUE(AchievementTable::getIcon(group, index).isEmpty());
		EXPECT_EQ(AchievementTable::getDisplayName(group, index), "");
		EXPECT_EQ(AchievementTable::getDescription(group, index), "");
		// An out-of-range reward is the shared empty instance itself, compared by address.
		EXPECT_EQ(&AchievementTable::getReward(group, index), &AchievementReward::getEmpty());
		EXPECT_FALSE(AchievementTable::getAchievement(group, index));
	}
	EXPECT_EQ(AchievementTable::getNumberOfAchievements(crc("unknown")), 0);
	EXPECT_EQ(AchievementTable::getAchievementId(crc("unknown"), 0), 0u);
	EXPECT_EQ(AchievementTable::getIcon(group, 0), CrcString("icon/hero"));
	EXPECT_EQ(AchievementTable::getDescription(group, 0), "Save the day.");

	std::string name = "kept";
	uint32 displayCategory = 99;
	int index = 42;
	// On a miss, findAchievement leaves all three outputs as they were.
	EXPECT_FALSE(AchievementTable::findAchievement(crc("missing"), name, displayCategory, index));
	EXPECT_EQ(name, "kept");
	EXPECT_EQ(displayCategory, 99u);
	EXPECT_EQ(index, 42);
	// "other" has no display name, so the name becomes "". It sorts after "hero", so its index is
	// 1.
	EXPECT_TRUE(AchievementTable::findAchievement(crc("other"), name, displayCategory, index));
	EXPECT_EQ(name, "");
	EXPECT_EQ(displayCategory, group);
	EXPECT_EQ(index, 1);

	EXPECT_EQ(AchievementTable::getGrantClientEffectEvent(crc("hero")), crc("fanfare"));
	// A row without an effect string and an id no row has both give 0.
	EXPECT_EQ(AchievementTable::getGrantClientEffectEvent(crc("other")), 0u);
	EXPECT_EQ(AchievementTable::getGrantClientEffectEvent(crc("missing")), 0u);
}

TEST_F(AchievementTableTest, theRewardsTitleTextComesFromTheTitleTable)
{
	load(AchievementTable::cms_fileName, makeTable("0004", {fullRow()}));
	AchievementReward const & reward = AchievementTable::getReward(crc("combat"), 0);
	EXPECT_EQ(reward.getItem(), CrcString("item/sword.itm"));
	EXPECT_EQ(reward.getGold(), 300);
	EXPECT_EQ(reward.getAchievementPoints(), 25);
	// No title table yet.
	EXPECT_EQ(reward.getTitleText(), "");
	TitleTable::install();
	DataFileBuilder titles;
	titles.form("TTBL").form("0000").chunk("DATA").str("the_brave").str("the Brave").end().end().end();
	// The engine's chain reads the achievements again as well.
	load(TitleTable::cms_fileName, titles);
	// The reward is fetched again rather than through the earlier reference, because the chain
	// read the achievement table anew.
	EXPECT_EQ(AchievementTable::getReward(crc("combat"), 0).getTitleText(), "the Brave");
	EXPECT_EQ(AchievementReward::getEmpty().getTitleText(), "");
	EXPECT_STREQ(AchievementReward::cms_levelForXpLabel, "level (for xp)");
	EXPECT_STREQ(AchievementTable::cms_grantClientEffectEventLabel, "Grant Client Effect Event");
}

TEST_F(AchievementTableTest, verifyingAnIdWarnsOnlyForOneNoRowHas)
{
	load(AchievementTable::cms_fileName, makeTable("0004", {{"hero", "combat"}}));
	AchievementTable::verifyAchievementId(CrcString("hero"), CrcString("quest/q.qst"));
	EXPECT_TRUE(m_errors.warnings().empty());
	// Ids compare by CRC, so "Hero" differs from the loaded "hero" and warns. The message names
	// the file passed as the second argument.
	AchievementTable::verifyAchievementId(CrcString("Hero"), CrcString("quest/q.qst"));
	AchievementTable::verifyAchievementId(CrcString("villain"), CrcString("goal/g.gol"));
	EXPECT_EQ(m_errors.warnings().size(), 2u);
	EXPECT_TRUE(m_errors.hasWarningContaining("WARNING quest/q.qst: uses invalid achievement id (Hero)."));
	EXPECT_TRUE(m_errors.hasWarningContaining("WARNING goal/g.gol: uses invalid achievement id (villain)."));
}

TEST_F(AchievementTableTest, unknownVersionsMissingBlocksAndAMissingFileFail)
{
	for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
	{
		write(AchievementTable::cms_fileName, makeTable("0005", {}), encoding);
		// Both an unknown table version and an unknown entry version are fatal in every encoding,
		// and the message names the table's xml path.
		EXPECT_FATAL(runChain(), "[system/achievement_table.xml] unknown version tag 0005, path=[");
		RowData row{"a", "g"};
		row.entryVersion = "0006";
		write(AchievementTable::cms_fileName, makeTable("0004", {row}), encoding);
		EXPECT_FATAL(runChain(), "[system/achievement_table.xml] unknown version tag 0006, path=[");
	}
	// A "0003" row without its reward, and a row without categories.
	DataFileBuilder noReward;
	// This is built by hand, because addRow always writes RWRD for version "0003".
	noReward.form("ACHT").form("0003").form("ACHD").chunk("DATA").str("a").str("").str("").str("").str("g").end().chunk("ACHC").end().end().end().end();
	write(AchievementTable::cms_fileName, noReward);
	EXPECT_THROW(runChain(), FormatErrorException);
	DataFileBuilder noCategories;
	noCategories.form("ACHT").form("0001").form("ACHD").chunk("DATA").str("a").str("").str("").str("").str("g").end().end().end().end();
	write(AchievementTable::cms_fileName, noCategories);
	EXPECT_THROW(runChain(), FormatErrorException);
	m_kit.removeFile(AchievementTable::cms_fileName);
	EXPECT_FATAL(runChain(), "[system/achievement_table.xml] not found");
}

TEST_F(AchievementTableTest, theExitChainEmptiesTheTable)
{
	load(AchievementTable::cms_fileName, makeTable("0003", {{"a", "g"}}));
	// A row with no categories is still listed under 22, so the index is non-empty before the exit
	// chain runs.
	ASSERT_EQ(AchievementTable::getAchievementsOfCategory(22).size(), 1u);
	ExitChain::run();
	EXPECT_TRUE(AchievementTable::getGroups().empty());
	EXPECT_TRUE(AchievementTable::getAchievementsOfCategory(22).empty());
	// The exit chain also clears the table's event context.
	EXPECT_FALSE(AchievementTable::getLocalEventContext());
}

TEST_F(AchievementDisplayCategoryTableTest, theNamesComeSortedWithoutRepeats)
{
	{
		ChangeCounter counter(AchievementDisplayCategoryTable::getLocalEventContext());
		for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
		{
			// Repeats are dropped and the names are sorted by text with case kept, so "Combat" and
			// "combat" both remain and "pv" comes before "pvp".
			load(AchievementDisplayCategoryTable::cms_fileName, makeDisplayCategories({"pvp", "Combat", "combat", "pv", "pvp", "combat"}), encoding);
			EXPECT_EQ(texts(AchievementDisplayCategoryTable::getCategories()), (std::vector<std::string>{"Combat", "combat", "pv", "pvp"}));
		}
		load(AchievementDisplayCategoryTable::cms_fileName, makeDisplayCategories({}));
		EXPECT_TRUE(AchievementDisplayCategoryTable::getCategories().empty());
		// Three loads with names plus one empty load make four changes.
		EXPECT_EQ(counter.changes, 4);
	}
	write(AchievementDisplayCategoryTable::cms_fileName, makeDisplayCategories({"a"}, "0001"));
	EXPECT_FATAL(runChain(), "[system/achievement_display_category_table.xml] unknown version tag 0001, path=[");
	m_kit.removeFile(AchievementDisplayCategoryTable::cms_fileName);
	EXPECT_FATAL(runChain(), "[system/achievement_display_category_table.xml] not found");
	ExitChain::run();
	EXPECT_TRUE(AchievementDisplayCategoryTable::getCategories().empty());
	EXPECT_FALSE(AchievementDisplayCategoryTable::getLocalEventContext());
	EXPECT_STREQ(AchievementDisplayCategoryTable::cms_achievementDisplayCategoriesLabel, "Achievement Display Categories");
}

namespace AchievementTableTestNamespace
{
	// A live player property whose baselines hold some achievements.
	class AchievementEarningTest : public PlayerPropertyTestKit::PlayerPropertyTest
	{
	protected:
		// Installs the achievement table before the player property is installed.
		void beforePlayerInstall() override
		{
			AchievementTable::install();
		}
	};
}

TEST_F(AchievementEarningTest, earnedCountsAndPointsComeFromTheObjectsPlayerProperty)
{
	RowData one{"one", "combat"};
	one.points = 10;
	RowData two{"two", "combat"};
	two.points = 20;
	RowData three{"three", "combat"};
	three.points = 40;
	RowData other{"far", "travel"};
	other.points = 5;
	// The file is written in IFF only, loaded, and then the initialize chain runs.
	m_kit.writeFile(AchievementTable::cms_fileName, makeTable("0004", {one, two, three, other}).toIff());
	AchievementTable::load();
	runInitializeChain();

	std::shared_ptr<Object> const object = makePlayer({"", "", {}});
	PlayerBaselines block;
	// The id 12345 matches no row and is not counted. Of "combat", "one" and "three" are earned,
	// so 10 + 40 = 50 points.
	block.achievements = {crc("one"), crc("three"), 12345};
	std::string const bytes = block.bytes();
	MessageReader reader("CreateObject", bytes.data(), bytes.size());
	player(*object).unpackBaselines(reader);

	uint32 const combat = crc("combat");
	EXPECT_EQ(AchievementTable::getNumberOfEarnedAchievements(*object, combat), 2);
	EXPECT_EQ(AchievementTable::getEarnedAchievementPoints(*object, combat), 50);
	EXPECT_EQ(AchievementTable::getNumberOfEarnedAchievements(*object, crc("travel")), 0);
	EXPECT_EQ(AchievementTable::getTotalNumberOfEarnedAchievements(*object), 2);
	// The points cover every row, earned or not: combat has 10 + 20 + 40 = 70, and "far" adds 5
	// for 75.
	EXPECT_EQ(AchievementTable::getAchievementPoints(combat), 70);
	EXPECT_EQ(AchievementTable::getTotalAchievementPoints(), 75);
	EXPECT_EQ(AchievementTable::getNumberOfAchievements(combat), 3);
	EXPECT_EQ(AchievementTable::getTotalNumberOfAchievements(), 4);

	// An object without a player property counts as having earned nothing.
	Object bare;
	EXPECT_EQ(AchievementTable::getNumberOfEarnedAchievements(bare, combat), 0);
	EXPECT_EQ(AchievementTable::getTotalNumberOfEarnedAchievements(bare), 0);
	EXPECT_EQ(AchievementTable::getEarnedAchievementPoints(bare, combat), 0);
}

// Writes the seeds of the achievement tables' fuzz target into QM_WRITE_ACHIEVEMENT_TABLES_CORPUS: the byte that
// chooses the table (0 achievements, 1 display categories), then the file.
TEST(AchievementTablesFuzzCorpus, writeSeeds)
{
	// Without the variable the test is skipped, so normal runs write nothing.
	char const * const directory = getenv("QM_WRITE_ACHIEVEMENT_TABLES_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_ACHIEVEMENT_TABLES_CORPUS not set";
	RowData row = fullRow();
	row.prerequisites = {"p"};
	RowData entry0004 = row;
	entry0004.entryVersion = "0004";
	RowData bare{"bare", "combat"};
	bare.reward = false;
	std::vector<std::pair<std::string, std::string>> seeds;
	for (std::string const version : {"0000", "0001", "0002", "0003"})
		seeds.emplace_back("achievements-" + version, '\0' + makeTable(version, {row, bare, {"al", "g"}}).toIff());
	// Three rows share the id "hero", so this seed takes the path that drops repeated ids.
	seeds.emplace_back("achievements-0004", '\0' + makeTable("0004", {row, entry0004, {"hero", "x"}}).toIff());
	seeds.emplace_back("achievements-0004-xml", '\0' + makeTable("0004", {row, entry0004}).toXml());
	seeds.emplace_back("achievements-0002-iff2", '\0' + makeTable("0002", {bare, row}).toIff2());
	RowData badEntry = row;
	badEntry.entryVersion = "0006";
	// The seeds include files that fail to load, so the fuzz target starts from the error paths as
	// well.
	seeds.emplace_back("achievements-bad-entry", '\0' + makeTable("0004", {badEntry}).toIff());
	seeds.emplace_back("achievements-bad-version", '\0' + makeTable("0005", {}).toIff());
	seeds.emplace_back("display-categories", '\1' + makeDisplayCategories({"pvp", "Combat", "combat"}).toIff());
	seeds.emplace_back("display-categories-xml", '\1' + makeDisplayCategories({"a", "a"}).toXml());
	seeds.emplace_back("display-categories-bad-version", '\1' + makeDisplayCategories({"a"}, "0001").toIff());
	std::string failedPath;
	// On failure, failedPath names the seed file that could not be written.
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
