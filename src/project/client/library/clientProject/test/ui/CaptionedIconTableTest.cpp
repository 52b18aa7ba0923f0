/*
 * Tests build captioned icon tables by hand in three layouts, write them through the test data
 * kit, fetch them through CaptionedIconTableList, and flatten each into a string with describe so
 * the domain and entries can be compared whole. The fixture installs the engine and the list, and
 * runs the exit chain afterwards. A scoped throwing error handler collects warnings to be counted
 * and turns fatals into checkable failures. The cases cover file order per version, out-of-range
 * entries, reload, save and download round trips, failed downloads, sorting after encode and
 * decode, validation, an unknown version and a missing file.
 */
#include "shared/ui/table/CaptionedIconTable.h"
#include "shared/ui/table/CaptionedIconTableList.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataEncoder.h"
#include "shared/file/FileSystem.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CaptionedIconTableTestNamespace
{
	// Fields are in the order makeTable writes them. layoutStyle is written only for versions
	// after "0000".
	struct Row
	{
		char const * key;
		char const * icon;
		char const * caption;
		char const * event;
		char const * layoutStyle;
	};

	// A table laid out by hand: "0000" and "0001" have no domain, "0000" no layout style.
	std::string makeTable(std::string const & version, std::string const & domain, std::vector<Row> const & rows)
	{
		DataFileBuilder tree;
		tree.form("CITB").form(version);
		// Only "0002" starts with a DATA chunk holding the domain. Its rows then go in INFO
		// chunks, while older versions put each row in a DATA chunk.
		if (version == "0002")
			tree.chunk("DATA").str(domain).end();
		for (Row const & row : rows)
		{
			tree.chunk(version == "0002" ? "INFO" : "DATA").str(row.key).str(row.icon).str(row.caption).str(row.event);
			if (version != "0000")
				tree.str(row.layoutStyle);
			tree.end();
		}
		// The two end() calls close the version form and the CITB form.
		tree.end().end();
		return tree.toIff();
	}

	// Produces the domain followed by " [key|icon|caption|event|layout]" for each entry. An empty
	// domain therefore starts the text with " [".
	std::string describe(CaptionedIconTable const & table)
	{
		std::string text = table.getUiDomain().getStdString();
		for (int index = 0; index < table.getNumberOfEntries(); ++index)
		{
			CaptionedIconTable::Entry const & entry = table.getEntry(index);
			text += " [" + entry.key.getStdString() + "|" + entry.icon.getStdString() + "|" + entry.caption.getStdString() + "|" + entry.event.getStdString() + "|" + entry.layoutStyle.getStdString() + "]";
		}
		return text;
	}

	// Zeta comes before alpha, so an unchanged order proves loading keeps file order. Zeta's event
	// itself contains a '|'.
	std::vector<Row> const cs_rows = {
		{"zeta", "icon/z.icn", "Zed", "news|ActivateItem_", "wide"},
		{"alpha", "", "First", "", "narrow"},
	};

	class CaptionedIconTableTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
			CaptionedIconTableList::install();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		// Writes the bytes under the same name it then fetches, so the list reads exactly these
		// bytes.
		std::shared_ptr<CaptionedIconTable const> fetch(std::string const & name, std::string const & bytes)
		{
			m_kit.writeFile(name, bytes);
			return CaptionedIconTableList::fetch(CrcString(name));
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace CaptionedIconTableTestNamespace;

TEST_F(CaptionedIconTableTest, everyVersionReadsItsLayoutInFileOrder)
{
	struct Case
	{
		char const * version;
		std::string expected;
	};
	// "0000" gives an empty layout field and "0001" adds it. Only "0002" keeps the "news" domain,
	// although every version is given it.
	Case const cases[] = {
		{"0000", " [zeta|icon/z.icn|Zed|news|ActivateItem_|] [alpha||First||]"},
		{"0001", " [zeta|icon/z.icn|Zed|news|ActivateItem_|wide] [alpha||First||narrow]"},
		{"0002", "news [zeta|icon/z.icn|Zed|news|ActivateItem_|wide] [alpha||First||narrow]"},
	};
	for (Case const & c : cases)
	{
		// Each version gets its own path, so each fetch reads its own file.
		std::string const name = std::string("captionedicontable/v") + c.version + ".cit";
		EXPECT_EQ(describe(*fetch(name, makeTable(c.version, "news", cs_rows))), c.expected) << c.version;
	}
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(CaptionedIconTableTest, anIndexOutsideGivesTheEmptyEntryAndAReloadReplacesTheEntries)
{
	std::shared_ptr<CaptionedIconTable const> const table = fetch("captionedicontable/news/game.cit", makeTable("0001", "", cs_rows));
	// -1, 2 (one past the two rows) and 1000 all give an empty key and caption.
	for (int const index : {-1, 2, 1000})
		EXPECT_EQ(table->getEntry(index).key.getStdString() + table->getEntry(index).caption.getStdString(), "") << index;

	m_kit.writeFile("captionedicontable/news/game.cit", makeTable("0001", "", {{"only", "", "One", "", ""}}));
	// Reloading through the modifiable handle changes what the earlier const pointer shows, so
	// both refer to one shared table.
	CaptionedIconTableList::fetchModifiable(CrcString("captionedicontable/news/game.cit"))->reload();
	EXPECT_EQ(describe(*table), " [only||One||]");
}

TEST_F(CaptionedIconTableTest, aSavedTableReadsBackEqualAndADownloadedFileIsReadInPlace)
{
	m_kit.writeFile("captionedicontable/community.cit", makeTable("0002", "community", cs_rows));
	std::shared_ptr<CaptionedIconTable> const table = CaptionedIconTableList::fetchModifiable(CrcString("captionedicontable/community.cit"));

	DataFileBuilderWriter writer;
	// The saved bytes later equal a hand-built "0002" table, so save writes that layout whatever
	// version was read.
	table->save(writer);
	m_kit.writeFile("download/news.cit", writer.getTree().toIff());
	m_kit.writeFile("captionedicontable/news/company.cit", makeTable("0000", "", {{"old", "", "", "", ""}}));
	std::shared_ptr<CaptionedIconTable> const copy = CaptionedIconTableList::fetchModifiable(CrcString("captionedicontable/news/company.cit"));
	// Reading the saved file replaces the "0000" table's old entry and its empty domain with the
	// community table's contents.
	copy->readFromFile(FileSystem::open("download/news.cit"));
	EXPECT_EQ(describe(*copy), describe(*table));
	EXPECT_EQ(describe(*copy), "community [zeta|icon/z.icn|Zed|news|ActivateItem_|wide] [alpha||First||narrow]");
	EXPECT_EQ(writer.getTree().toIff(), makeTable("0002", "community", cs_rows));
}

TEST_F(CaptionedIconTableTest, aDownloadedTableThatDoesNotReadIsAWarningAndKeepsTheEntries)
{
	m_kit.writeFile("captionedicontable/news/kept.cit", makeTable("0000", "", {{"old", "", "Old", "", ""}}));
	std::shared_ptr<CaptionedIconTable> const table = CaptionedIconTableList::fetchModifiable(CrcString("captionedicontable/news/kept.cit"));
	// A tag the XML reader ends the program on when the file is its own, and a table cut short.
	std::string const longTag = "<?xml version=\"1.0\" standalone=\"yes\"?>\n<form tag=\"ROOT\"><form tag=\"CITB\">"
		"<form tag=\"00000\"><chunk tag=\"DATA\"><string value=\"k\"/></chunk></form></form></form>\n";
	std::string const cut = makeTable("0002", "news", cs_rows).substr(0, 40);
	for (std::string const & bytes : {longTag, cut})
	{
		m_kit.writeFile("download/bad.cit", bytes);
		// A failed read returns false and leaves the one old entry in place.
		EXPECT_FALSE(table->readFromFile(FileSystem::open("download/bad.cit")));
		EXPECT_EQ(describe(*table), " [old||Old||]");
	}
	// There is one warning per failed read, so 2, and the tag-conversion warning comes only from
	// the XML input.
	EXPECT_EQ(m_errors.countWarningsContaining("captionedicontable/news/kept.cit: a downloaded captioned icon table does not read: "), 2u);
	EXPECT_EQ(m_errors.countWarningsContaining("Invalid string passed to ConvertTagToString(00000)."), 1u);
}

TEST_F(CaptionedIconTableTest, editingSortsTheEntriesByKeyText)
{
	m_kit.writeFile("captionedicontable/edit.cit", makeTable("0002", "", {{"b", "", "B", "", ""}, {"Z", "", "Upper", "", ""}, {"a", "", "A", "", ""}}));
	std::shared_ptr<CaptionedIconTable> const table = CaptionedIconTableList::fetchModifiable(CrcString("captionedicontable/edit.cit"));
	// Encoding then decoding sorts entries by key bytes: "Z" (0x5A) before "a" (0x61) before "b".
	DataEncoder encoder;
	table->encodeData(encoder);
	table->decodeData(encoder);
	// Byte order: upper case before lower case.
	EXPECT_EQ(describe(*table), " [Z||Upper||] [a||A||] [b||B||]");
}

TEST_F(CaptionedIconTableTest, validationWarnsForAMissingIconAndAnEventTheDomainLacks)
{
	// Only "gone" (an icon file that is not found) and "tap" (an event in a table with no domain)
	// warn. An empty icon or event gives no warning.
	std::shared_ptr<CaptionedIconTable const> const table = fetch("captionedicontable/check.cit", makeTable("0000", "", {
		{"here", "icon/default.icn", "", "", ""},
		{"gone", "icon/gone.icn", "", "", ""},
		{"bare", "", "", "", ""},
		{"tap", "", "", "news|ActivateItem_", ""},
	}));
	table->validate();
	EXPECT_EQ(m_errors.warnings().size(), 2u);
	EXPECT_EQ(m_errors.countWarningsContaining("captionedicontable/check.cit: key 'gone' missing icon 'icon/gone.icn'"), 1u);
	// A "0000" table has no domain, and an empty domain allows no event.
	EXPECT_EQ(m_errors.countWarningsContaining("captionedicontable/check.cit: key 'tap' uses unknown event 'news|ActivateItem_'"), 1u);
}

TEST_F(CaptionedIconTableTest, anUnknownVersionIsFatalAndAMissingTableGivesTheDefault)
{
	m_kit.writeFile("captionedicontable/bad.cit", DataFileBuilder().form("CITB").form("0003").end().end().toIff());
	// Version "0003" has no reader, so fetching it is fatal with a message naming the file and
	// tag.
	EXPECT_FATAL(CaptionedIconTableList::fetch(CrcString("captionedicontable/bad.cit")), "[captionedicontable/bad.cit] unknown version tag 0003, path=[");

	// A missing file gives an empty table that keeps the requested name and adds exactly one
	// warning.
	std::shared_ptr<CaptionedIconTable const> const missing = CaptionedIconTableList::fetch(CrcString("captionedicontable/none.cit"));
	EXPECT_EQ(missing->getNumberOfEntries(), 0);
	EXPECT_EQ(missing->getName().getStdString(), "captionedicontable/none.cit");
	EXPECT_EQ(m_errors.warnings().size(), 1u);
}
