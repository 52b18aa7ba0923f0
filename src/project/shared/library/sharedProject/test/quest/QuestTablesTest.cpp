// The quest tag, quest status and quest status category tables read from hand-written bytes in
// both encodings: the names and rows, exact tag matching, the first row of a category, empty
// forms, one copy after the chain runs twice, the fatal errors, and a file that fails part-way
// leaving the previous rows.
#include "shared/core/ProjectInitializeChain.h"
#include "shared/quest/QuestStatusCategoryTable.h"
#include "shared/quest/QuestStatusTable.h"
#include "shared/quest/QuestTagTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace QuestTablesTestNamespace
{
	// A row as text: its category name and the names listed under it.
	typedef std::pair<std::string, std::vector<std::string>> RowText;

	DataFileBuilder makeTagTable(std::vector<std::string> const & tags, char const * const version = "0000")
	{
		DataFileBuilder tree;
		// The tag table's version is a plain chunk; the row tables below use a nested form
		// instead.
		tree.form("QTGT").chunk(version);
		for (std::string const & tag : tags)
			tree.str(tag, "quest tag");
		tree.end().end();
		return tree;
	}

	DataFileBuilder makeRowTable(char const * const formTag, std::vector<RowText> const & rows, char const * const version = "0000")
	{
		DataFileBuilder tree;
		// Each row becomes its own "DATA" chunk inside the version form, with the category string
		// first and then its names.
		tree.form(formTag).form(version);
		for (RowText const & row : rows)
		{
			tree.chunk("DATA").str(row.first, "category");
			for (std::string const & name : row.second)
				tree.str(name, "name");
			tree.end();
		}
		tree.end().end();
		return tree;
	}

	std::vector<RowText> texts(std::vector<QuestStatusTable::Row> const & rows)
	{
		std::vector<RowText> result;
		for (QuestStatusTable::Row const & row : rows)
		{
			// Rows are copied in stored order, so duplicate categories and their order stay
			// visible in comparisons.
			RowText & text = result.emplace_back(row.name.getStdString(), std::vector<std::string>());
			for (CrcString const & name : row.names)
				text.second.push_back(name.getStdString());
		}
		return result;
	}

	class ChangeCounter
	{
	public:
		// Counts how often the subscribed event reached this counter.
		void onChanged() { ++changes; }
		int changes = 0;
	};

	class QuestTablesTest : public ::testing::Test
	{
	protected:
		// Entries of the chain, in the set-up's order.
		enum Entry { CategoryEntry, StatusEntry, TagEntry };

		void SetUp() override
		{
			// The tables are installed in the same order as Entry, so passing an Entry value to
			// runEntry runs that table's load.
			m_kit.installEngine();
			ProjectInitializeChain::install();
			QuestStatusCategoryTable::install();
			QuestStatusTable::install();
			QuestTagTable::install();
		}

		void TearDown() override
		{
			// Running the exit chain empties the tables and releases their event contexts, as the
			// last test checks.
			ExitChain::run();
		}

		void load(Entry const entry, char const * const fileName, std::string const & bytes)
		{
			// The file is written before only that table's chain entry runs, so the entry reads
			// these bytes.
			m_kit.writeFile(fileName, bytes);
			ProjectInitializeChain::runEntry(entry);
		}

		void loadTags(std::vector<std::string> const & tags)
		{
			load(TagEntry, QuestTagTable::cms_fileName, makeTagTable(tags).toIff());
		}

		std::vector<std::string> verifyAll(std::vector<char const *> const & tags)
		{
			// Each tag is checked as if referenced from quest/hunt.qst. The warnings are returned
			// and cleared, so calls do not accumulate.
			for (char const * const tag : tags)
				QuestTagTable::verify(CrcString(tag), CrcString("quest/hunt.qst"));
			return m_errors.takeWarnings();
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace QuestTablesTestNamespace;

TEST_F(QuestTablesTest, theTagTableReadsItsNamesInBothEncodingsAndMatchesThemExactly)
{
	for (bool const xml : {false, true})
	{
		SCOPED_TRACE(xml ? "XML" : "IFF");
		DataFileBuilder const table = makeTagTable({"Goblin", "chest", ""});
		// Loading again replaces the previous table, so each encoding is checked on its own.
		load(TagEntry, QuestTagTable::cms_fileName, xml ? table.toXml() : table.toIff());
		EXPECT_EQ(QuestTagTable::getQuestTags(), (std::vector<CrcString>{CrcString("Goblin"), CrcString("chest"), CrcString("")}));
		// The match is case-sensitive: "goblin" and "Chest" are reported. The empty tag is listed
		// in the table, so it is accepted.
		EXPECT_EQ(verifyAll({"Goblin", "chest", "", "goblin", "Chest", "boss"}),
			(std::vector<std::string>{"[quest/hunt.qst] references bad quest tag [goblin]", "[quest/hunt.qst] references bad quest tag [Chest]",
				"[quest/hunt.qst] references bad quest tag [boss]"}));
	}
}

TEST_F(QuestTablesTest, anEmptyOrUnloadedTagTableReportsEveryTagTheEmptyOneIncluded)
{
	std::vector<std::string> const everything{"[quest/hunt.qst] references bad quest tag [Goblin]", "[quest/hunt.qst] references bad quest tag []"};
	// Before any load, and again after loading an empty table, every tag including the empty one
	// is reported.
	EXPECT_EQ(verifyAll({"Goblin", ""}), everything);
	loadTags({});
	EXPECT_TRUE(QuestTagTable::getQuestTags().empty());
	EXPECT_EQ(verifyAll({"Goblin", ""}), everything);
}

TEST_F(QuestTablesTest, bothStatusTablesReadTheirRowsInBothEncodings)
{
	// "north" appears twice; both tables must keep all three rows in file order, including the row
	// with no names.
	std::vector<RowText> const rows{{"north", {"quest/a.qst", "quest/b.qst"}}, {"south", {}}, {"north", {"quest/c.qst"}}};
	for (bool const xml : {false, true})
	{
		SCOPED_TRACE(xml ? "XML" : "IFF");
		DataFileBuilder const status = makeRowTable("QSTT", rows);
		load(StatusEntry, QuestStatusTable::cms_fileName, xml ? status.toXml() : status.toIff());
		EXPECT_EQ(texts(QuestStatusTable::getRows()), rows);
		DataFileBuilder const categories = makeRowTable("QSCT", rows);
		load(CategoryEntry, QuestStatusCategoryTable::cms_fileName, xml ? categories.toXml() : categories.toIff());
		EXPECT_EQ(texts(QuestStatusCategoryTable::getRows()), rows);
	}

	// The first row of a category wins; an unknown one gets the empty row.
	EXPECT_EQ(&QuestStatusTable::findRow(CrcString("north")), &QuestStatusTable::getRows()[0]);
	EXPECT_TRUE(QuestStatusTable::findRow(CrcString("south")).names.empty());
	// Category lookup is case-sensitive, so "South" finds no row and gets the empty row.
	EXPECT_EQ(QuestStatusTable::findRow(CrcString("South")).name, CrcString());
	for (char const * const missing : {"west", ""})
	{
		QuestStatusTable::Row const & row = QuestStatusTable::findRow(CrcString(missing));
		EXPECT_TRUE(row.name.isEmpty()) << missing;
		EXPECT_TRUE(row.names.empty()) << missing;
	}
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(QuestTablesTest, anEmptyFormIsAnEmptyTableAndRunningTheChainTwiceLeavesOneCopy)
{
	load(StatusEntry, QuestStatusTable::cms_fileName, makeRowTable("QSTT", {}).toIff());
	EXPECT_TRUE(QuestStatusTable::getRows().empty());

	m_kit.writeFile(QuestTagTable::cms_fileName, makeTagTable({"goblin"}).toIff());
	m_kit.writeFile(QuestStatusTable::cms_fileName, makeRowTable("QSTT", {{"north", {"quest/a.qst"}}}).toXml());
	m_kit.writeFile(QuestStatusCategoryTable::cms_fileName, makeRowTable("QSCT", {{"north", {"cave"}}, {"south", {}}}).toIff());
	// The whole chain runs twice, and each table still holds a single copy, so a load replaces its
	// rows instead of appending.
	for (int run = 0; run < 2; ++run)
		for (int entry = 0; entry < ProjectInitializeChain::getNumberOfEntries(); ++entry)
			ProjectInitializeChain::runEntry(entry);
	EXPECT_EQ(QuestTagTable::getQuestTags().size(), 1u);
	EXPECT_EQ(texts(QuestStatusTable::getRows()), (std::vector<RowText>{{"north", {"quest/a.qst"}}}));
	EXPECT_EQ(texts(QuestStatusCategoryTable::getRows()), (std::vector<RowText>{{"north", {"cave"}}, {"south", {}}}));
}

TEST_F(QuestTablesTest, aMissingFileOrAnUnknownVersionIsFatal)
{
	struct Case
	{
		Entry entry;
		char const * fileName;
		std::string badVersion;
	};
	// Each row pairs a chain entry with its file and a "0001" version that the table does not
	// accept.
	Case const cases[] = {
		{TagEntry, QuestTagTable::cms_fileName, makeTagTable({"goblin"}, "0001").toIff()},
		{StatusEntry, QuestStatusTable::cms_fileName, makeRowTable("QSTT", {}, "0001").toIff()},
		{CategoryEntry, QuestStatusCategoryTable::cms_fileName, makeRowTable("QSCT", {}, "0001").toIff()},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.fileName);
		// A missing file is fatal with "[name] not found". Writing a bad version afterwards is
		// fatal too, and that message adds the path.
		m_kit.removeFile(c.fileName);
		EXPECT_FATAL(ProjectInitializeChain::runEntry(c.entry), std::string("[") + c.fileName + "] not found");
		m_kit.writeFile(c.fileName, c.badVersion);
		EXPECT_FATAL(ProjectInitializeChain::runEntry(c.entry), std::string("[") + c.fileName + "] unknown version tag 0001, path=[");
	}
}

TEST_F(QuestTablesTest, aFileThatFailsPartWayRaisesAndLeavesThePreviousRows)
{
	loadTags({"goblin"});
	load(StatusEntry, QuestStatusTable::cms_fileName, makeRowTable("QSTT", {{"north", {"quest/a.qst"}}}).toIff());
	load(CategoryEntry, QuestStatusCategoryTable::cms_fileName, makeRowTable("QSCT", {{"north", {"cave"}}}).toIff());

	// A second row whose chunk is not "DATA", and a tag table whose chunk is not there.
	DataFileBuilder status;
	// The first "DATA" row reads, and the "DATB" chunk after it throws. The table must keep its
	// earlier row, not the partial one.
	status.form("QSTT").form("0000").chunk("DATA").str("south").end().chunk("DATB").str("west").end().end().end();
	m_kit.writeFile(QuestStatusTable::cms_fileName, status.toIff());
	EXPECT_THROW(ProjectInitializeChain::runEntry(StatusEntry), FormatErrorException);
	DataFileBuilder category;
	category.form("QSCT").form("0000").chunk("DATA").str("south").end().chunk("DATB").end().end().end();
	m_kit.writeFile(QuestStatusCategoryTable::cms_fileName, category.toIff());
	EXPECT_THROW(ProjectInitializeChain::runEntry(CategoryEntry), FormatErrorException);
	DataFileBuilder tags;
	// This tag table is written as a nested form where a chunk is expected.
	tags.form("QTGT").form("0000").end().end();
	m_kit.writeFile(QuestTagTable::cms_fileName, tags.toIff());
	EXPECT_THROW(ProjectInitializeChain::runEntry(TagEntry), FormatErrorException);

	// All three tables still hold what their last good load gave them.
	EXPECT_EQ(QuestTagTable::getQuestTags(), std::vector<CrcString>{CrcString("goblin")});
	EXPECT_EQ(texts(QuestStatusTable::getRows()), (std::vector<RowText>{{"north", {"quest/a.qst"}}}));
	EXPECT_EQ(texts(QuestStatusCategoryTable::getRows()), (std::vector<RowText>{{"north", {"cave"}}}));
}

TEST_F(QuestTablesTest, eachLoadTellsItsContextAndTheExitChainEmptiesTheTables)
{
	// The array follows Entry order, so counters[entry] pairs with the matching table.
	LocalEventContext * const contexts[] = {QuestStatusCategoryTable::getLocalEventContext(), QuestStatusTable::getLocalEventContext(), QuestTagTable::getLocalEventContext()};
	ChangeCounter counters[3];
	for (int entry = 0; entry < 3; ++entry)
	{
		ASSERT_TRUE(contexts[entry]);
		// Each counter receives the file-change event only through its own table's context.
		FileResource::getChangedEvent().subscribe(*contexts[entry], &counters[entry], &ChangeCounter::onChanged);
	}
	loadTags({"goblin"});
	load(StatusEntry, QuestStatusTable::cms_fileName, makeRowTable("QSTT", {{"north", {}}}).toIff());
	// Loading the status table twice must notify its context twice, while the other contexts see
	// one load each.
	load(StatusEntry, QuestStatusTable::cms_fileName, makeRowTable("QSTT", {{"north", {}}}).toIff());
	load(CategoryEntry, QuestStatusCategoryTable::cms_fileName, makeRowTable("QSCT", {{"north", {}}}).toIff());
	EXPECT_EQ(counters[CategoryEntry].changes, 1);
	EXPECT_EQ(counters[StatusEntry].changes, 2);
	EXPECT_EQ(counters[TagEntry].changes, 1);
	// The counters are unsubscribed while the contexts still exist; after the exit chain the
	// context getters return null.
	for (int entry = 0; entry < 3; ++entry)
		FileResource::getChangedEvent().unsubscribe(*contexts[entry], &counters[entry], &ChangeCounter::onChanged);

	ExitChain::run();
	EXPECT_TRUE(QuestTagTable::getQuestTags().empty());
	EXPECT_TRUE(QuestStatusTable::getRows().empty());
	EXPECT_TRUE(QuestStatusCategoryTable::getRows().empty());
	EXPECT_FALSE(QuestTagTable::getLocalEventContext());
	EXPECT_FALSE(QuestStatusTable::getLocalEventContext());
	EXPECT_FALSE(QuestStatusCategoryTable::getLocalEventContext());
}
