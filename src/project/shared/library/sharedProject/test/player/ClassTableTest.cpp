/*
 * Checks ClassTable against class files built in memory. makeClasses writes a CLAS form whose
 * version chunk holds each class name, followed by a hidden byte in every version but "0000". The
 * tests load that file through the fixture in each encoding, then read it back through getRows,
 * getClassNames, isHidden, findClass and verifyClass. describeRows flattens the rows to strings so
 * one EXPECT_EQ compares a whole table. The last test writes fuzz seeds, and only when an
 * environment variable names a directory.
 */
#include "shared/player/ClassTable.h"

#include "GameTableTestKit.h"

#include "shared/core/Exception.h"

#include "testSupport/FuzzSeeds.h"

#include <cstdlib>
#include <utility>

using namespace GameTableTestKit;

namespace ClassTableTestNamespace
{
	// One class as a test writes it; hidden is dropped when the version has no hidden byte.
	struct Class
	{
		std::string name;
		bool hidden;
	};

	// Builds CLAS, then the version chunk, then each name with its hidden byte. For "0001" with
	// {{"a", true}} the chunk holds "a" then 1; for "0000" it holds only "a".
	DataFileBuilder makeClasses(std::string const & version, std::vector<Class> const & classes)
	{
		DataFileBuilder tree;
		tree.form("CLAS").chunk(version);
		for (Class const & entry : classes)
		{
			tree.str(entry.name);
			if (version != "0000")
				tree.i8(entry.hidden ? 1 : 0);
		}
		tree.end().end();
		return tree;
	}

	// "name" for a visible row, "name:hidden" for a hidden one.
	std::vector<std::string> describeRows()
	{
		std::vector<std::string> rows;
		for (ClassTable::Row const & row : ClassTable::getRows())
			rows.push_back(row.name.getStdString() + (row.hidden ? ":hidden" : ""));
		return rows;
	}

	// Fixture that installs ClassTable; the tests reach its files through m_kit and its logged
	// warnings through m_errors.
	typedef GameTableTest<&ClassTable::install, true> ClassTableTest;
}

using namespace ClassTableTestNamespace;

TEST_F(ClassTableTest, everyVersionReadsItsRowsAndLeavesHiddenClassesOutUnlessAsked)
{
	struct Case
	{
		char const * version;
		std::vector<Class> classes;
		std::vector<std::string> rows;
		std::vector<std::string> visible;
	};
	// Each case runs in all three encodings. rows is the full table in file order, and visible is
	// what getClassNames(false) returns.
	Case const cases[] = {
		// "0000" has no mark: every class is visible, whatever the writer meant.
		{"0000", {{"warrior", true}, {"mage", false}}, {"warrior", "mage"}, {"warrior", "mage"}},
		{"0001", {{"warrior", false}, {"secret", true}, {"mage", false}}, {"warrior", "secret:hidden", "mage"}, {"warrior", "mage"}},
		{"0001", {}, {}, {}},
	};
	// Counts the table's change events. With 3 cases and 3 encodings it must end at 9, one per
	// load, even when a load repeats the previous content.
	ChangeCounter counter(ClassTable::getLocalEventContext());
	int loads = 0;
	for (Case const & check : cases)
		for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
		{
			load(ClassTable::cms_fileName, makeClasses(check.version, check.classes), encoding);
			++loads;
			EXPECT_EQ(describeRows(), check.rows) << check.version;
			EXPECT_EQ(texts(ClassTable::getClassNames(false)), check.visible) << check.version;
			std::vector<std::string> all;
			for (Class const & entry : check.classes)
				all.push_back(entry.name);
			// getClassNames(true) lists every name in file order, hidden or not; for "0000" the
			// hidden flag the writer set is not even written.
			EXPECT_EQ(texts(ClassTable::getClassNames(true)), all) << check.version;
		}
	EXPECT_EQ(counter.changes, loads);
}

TEST_F(ClassTableTest, aClassTheTableLacksCountsAsHidden)
{
	load(ClassTable::cms_fileName, makeClasses("0001", {}));
	// An empty table answers hidden for every name, the empty name included.
	EXPECT_TRUE(ClassTable::isHidden(CrcString("warrior")));
	EXPECT_TRUE(ClassTable::isHidden(CrcString()));

	// "warrior" appears twice, visible and then hidden; the expectations show the visible first
	// row is what counts.
	load(ClassTable::cms_fileName, makeClasses("0001", {{"warrior", false}, {"secret", true}, {"warrior", true}}));
	EXPECT_FALSE(ClassTable::isHidden(CrcString("warrior")));
	EXPECT_TRUE(ClassTable::isHidden(CrcString("secret")));
	EXPECT_TRUE(ClassTable::isHidden(CrcString("rogue")));
}

TEST_F(ClassTableTest, findClassAnswersTheFirstRowsNameOrTheEmptyName)
{
	load(ClassTable::cms_fileName, makeClasses("0001", {{"warrior", false}, {"mage", true}}));
	EXPECT_EQ(ClassTable::findClass(CrcString("mage").getCrc()).getStdString(), "mage");
	// An unknown CRC answers a reference to the shared CrcString::empty, so callers may compare
	// addresses or call isEmpty.
	EXPECT_EQ(&ClassTable::findClass(CrcString("rogue").getCrc()), &CrcString::empty);
	// With no empty-named row, CRC 0 also falls back to CrcString::empty.
	EXPECT_TRUE(ClassTable::findClass(0).isEmpty());
	EXPECT_EQ(ClassTable::findClass(0).getStdString(), "");

	load(ClassTable::cms_fileName, makeClasses("0001", {{"warrior", false}, {"", false}}));
	// Once a row has an empty name, CRC 0 finds that row's own name object and not the shared
	// empty one, so the empty name's CRC is 0 here.
	EXPECT_EQ(&ClassTable::findClass(0), &ClassTable::getRows()[1].name);
	EXPECT_EQ(ClassTable::findClass(0).getStdString(), "");
}

TEST_F(ClassTableTest, verifyClassComparesByCrcAndWarnsWithTheOwnerFirst)
{
	load(ClassTable::cms_fileName, makeClasses("0001", {{"warrior", false}, {"secret", true}}));
	ClassTable::verifyClass(CrcString("warrior"), CrcString("item/%n.itm"));
	ClassTable::verifyClass(CrcString("secret"), CrcString("item/%n.itm"));
	EXPECT_TRUE(m_errors.warnings().empty());
	// Names are compared by the CRC of the exact text, so "Warrior" is unknown although "warrior"
	// is listed; the hidden "secret" still counts as known.
	ClassTable::verifyClass(CrcString("Warrior"), CrcString("item/%n.itm"));
	ClassTable::verifyClass(CrcString(), CrcString("item/%n.itm"));
	ASSERT_EQ(m_errors.warnings().size(), 2u);
	// The warning names the owner first and the class second.
	EXPECT_NE(m_errors.warnings()[0].find("'item/%n.itm' specifies unknown class 'Warrior'"), std::string::npos) << m_errors.warnings()[0];
	EXPECT_NE(m_errors.warnings()[1].find("'item/%n.itm' specifies unknown class ''"), std::string::npos) << m_errors.warnings()[1];

	// An empty row makes the empty class known.
	load(ClassTable::cms_fileName, makeClasses("0000", {{"warrior", false}, {"", false}}));
	// Cleared so that only warnings from the call below are counted.
	m_errors.clear();
	ClassTable::verifyClass(CrcString(), CrcString("item/owner.itm"));
	EXPECT_TRUE(m_errors.warnings().empty());

	EXPECT_STREQ(ClassTable::cms_classesLabel, "Classes");
	EXPECT_STREQ(ClassTable::cms_classLabel, "Class");
	EXPECT_STREQ(ClassTable::cms_hiddenLabel, "Hidden");
}

TEST_F(ClassTableTest, aMissingFileOrAnUnknownVersionIsFatal)
{
	// The table does not read version "0002", so loading is fatal, and the message names the file
	// and the tag.
	write(ClassTable::cms_fileName, makeClasses("0002", {{"a", false}}));
	EXPECT_FATAL(runChain(), "[system/class_table.xml] unknown version tag 0002, path=[");
	DataFileBuilder versionForm;
	// Version 0001 written as a form instead of a chunk makes the reader throw
	// FormatErrorException instead of reporting an unknown version.
	versionForm.form("CLAS").form("0001").end().end();
	write(ClassTable::cms_fileName, versionForm);
	EXPECT_THROW(runChain(), FormatErrorException);
	// With the file removed, loading is fatal with "not found".
	m_kit.removeFile(ClassTable::cms_fileName);
	EXPECT_FATAL(runChain(), "[system/class_table.xml] not found");
}

// Writes the class table's seeds of the name tables' fuzz target into QM_WRITE_NAME_TABLES_CORPUS: the
// byte that chooses the table, then the file.
TEST(NameTablesFuzzCorpus, writeClassSeeds)
{
	// Without the variable the test is skipped, so ordinary runs write nothing.
	char const * const directory = getenv("QM_WRITE_NAME_TABLES_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_NAME_TABLES_CORPUS not set";
	// Each seed is the byte '\4', which picks the class table in the fuzz target, followed by the
	// encoded file. The seeds cover both versions, an empty name, a duplicate, XML and an unknown
	// version.
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"classes-0000", '\4' + makeClasses("0000", {{"warrior", false}, {"", false}}).toIff()},
		{"classes-0001", '\4' + makeClasses("0001", {{"warrior", false}, {"secret", true}, {"warrior", true}}).toIff()},
		{"classes-0001-xml", '\4' + makeClasses("0001", {{"mage", true}}).toXml()},
		{"classes-unknown-version", '\4' + makeClasses("0002", {{"a", false}}).toIff()},
	};
	std::string failedPath;
	// write returns false on failure and sets failedPath, which is printed with the failure.
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
