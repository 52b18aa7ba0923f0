// The dungeon styles read from hand-written files: the order of the names, a repeated name,
// a file without styles, a style that lacks a piece chunk, an unknown version, the event and
// the removal, and a second run that does not add the names again.
#include "shared/core/ProjectInitializeChain.h"
#include "shared/dungeon/DungeonStyleTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/FuzzSeeds.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace DungeonStyleTableTestNamespace
{
	// Describes one "STYL" form to write. Its grid size defaults to 8, which differs from Style's
	// own default of 16.
	struct StyleRecord
	{
		std::string name;
		float gridSize = 8.0f;
		// Chunks left out of the style form.
		std::vector<std::string> missing;
	};

	// "DGST" > version > "STYL" forms: "DATA", then the five piece chunks, each naming two
	// templates of the style and type.
	DataFileBuilder makeStyleTable(std::vector<StyleRecord> const & styles, std::string const & version = "0001")
	{
		DataFileBuilder tree;
		tree.form("DGST").form(version);
		for (StyleRecord const & style : styles)
		{
			// True when the tag is absent from the style's missing list; it is checked for "DATA"
			// and for each piece chunk.
			auto const written = [&style](char const * const tag) { return std::find(style.missing.begin(), style.missing.end(), tag) == style.missing.end(); };
			tree.form("STYL");
			if (written("DATA"))
				tree.chunk("DATA").str(style.name).f32(style.gridSize).end();
			// Each piece chunk names two templates built from the style name and the tag. For
			// example, style "cave" with tag "PT1 " gives "object/cave_PT1 a.obt" and
			// "object/cave_PT1 b.obt", with the tag's trailing space kept.
			for (char const * const tag : {"PT1 ", "PT2A", "PT2B", "PT3 ", "PT4 "})
				if (written(tag))
					tree.chunk(tag).str("object/" + style.name + "_" + tag + "a.obt").str("object/" + style.name + "_" + tag + "b.obt").end();
			tree.end();
		}
		// Closes the version form and the "DGST" form. The per-style forms were already closed
		// inside the loop.
		tree.end().end();
		return tree;
	}

	// Turns the table's CrcString names into plain strings so they can be compared with a vector
	// of literals.
	std::vector<std::string> styleNameTexts()
	{
		std::vector<std::string> texts;
		for (CrcString const & name : DungeonStyleTable::getStyleNames())
			texts.push_back(name.getStdString());
		return texts;
	}

	// Counts how many change events reach it through the table's event context.
	class StyleChangeCounter
	{
	public:
		void onChanged() { ++changes; }
		int changes = 0;
	};

	class DungeonStyleTableTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
			ProjectInitializeChain::install();
			DungeonStyleTable::install();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		// Writes the table under the style table's file name as IFF or XML, then reruns chain
		// entry 0, which reads the styles.
		void load(DataFileBuilder const & table, bool const xml = false)
		{
			m_kit.writeFile(DungeonStyleTable::cms_fileName, xml ? table.toXml() : table.toIff());
			ProjectInitializeChain::runEntry(0);
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace DungeonStyleTableTestNamespace;

TEST_F(DungeonStyleTableTest, theFirstNameReadStaysFirstAndTheRestAreSortedByText)
{
	struct Case
	{
		std::vector<std::string> read;
		std::vector<std::string> listed;
	};
	// Trace of the second case: "m" stays first because it was read first. The rest sort by byte
	// value: "Crypt" (capital C) comes before "b", and "ca" comes before "cave" because it is a
	// prefix of it.
	Case const cases[] = {
		{{"Z", "C", "A"}, {"Z", "A", "C"}},
		// Byte order: capitals first, a prefix before its extensions.
		{{"m", "cave", "Crypt", "ca", "b"}, {"m", "Crypt", "b", "ca", "cave"}},
		{{"only"}, {"only"}},
		{{}, {}},
	};
	// Every case is loaded in both formats, so both readers must produce the same order.
	for (Case const & c : cases)
		for (bool const xml : {false, true})
		{
			std::vector<StyleRecord> styles;
			for (std::string const & name : c.read)
				styles.push_back({name});
			load(makeStyleTable(styles), xml);
			EXPECT_EQ(styleNameTexts(), c.listed) << (xml ? "XML" : "IFF");
		}
}

TEST_F(DungeonStyleTableTest, aStyleHoldsItsGridSizeAndPiecesAndARepeatedNameStandsTwiceWhileTheLaterStyleAnswers)
{
	// The repeated name is listed twice, but findStyle answers with the later crypt, whose grid
	// size is 12.
	load(makeStyleTable({{"crypt", 4.0f}, {"cave", 32.0f}, {"crypt", 12.0f}}));
	EXPECT_EQ(styleNameTexts(), (std::vector<std::string>{"crypt", "cave", "crypt"}));

	std::shared_ptr<DungeonStyleTable::Style const> const crypt = DungeonStyleTable::findStyle(CrcString("crypt"));
	ASSERT_TRUE(crypt);
	EXPECT_EQ(crypt->gridSize, 12.0f);
	std::shared_ptr<DungeonStyleTable::Style const> const cave = DungeonStyleTable::findStyle(CrcString("cave"));
	ASSERT_TRUE(cave);
	EXPECT_EQ(cave->name, CrcString("cave"));
	char const * const tags[5] = {"PT1 ", "PT2A", "PT2B", "PT3 ", "PT4 "};
	// Piece lists are indexed 0 to 4 in the chunk order PT1, PT2A, PT2B, PT3, PT4, and each holds
	// both templates in file order.
	for (int type = 0; type < 5; ++type)
		EXPECT_EQ(cave->pieces[type], (std::vector<CrcString>{CrcString(("object/cave_" + std::string(tags[type]) + "a.obt").c_str()),
			CrcString(("object/cave_" + std::string(tags[type]) + "b.obt").c_str())}));
	EXPECT_FALSE(DungeonStyleTable::findStyle(CrcString("forest")));
	EXPECT_EQ(DungeonStyleTable::Style().gridSize, 16.0f);
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(DungeonStyleTableTest, aStyleWithoutAPieceChunkRaisesAndLeavesThePreviousStyles)
{
	load(makeStyleTable({{"crypt"}, {"cave"}}));
	// For each left-out chunk, the load raises FormatErrorException. The table read earlier
	// (crypt, cave) stays, and forest, although it was read before the bad swamp style, is not
	// kept.
	for (char const * const missing : {"PT3 ", "DATA", "PT1 ", "PT4 "})
	{
		SCOPED_TRACE(missing);
		m_kit.writeFile(DungeonStyleTable::cms_fileName, makeStyleTable({{"forest"}, {"swamp", 8.0f, {missing}}}).toIff());
		EXPECT_THROW(ProjectInitializeChain::runEntry(0), FormatErrorException);
		EXPECT_EQ(styleNameTexts(), (std::vector<std::string>{"crypt", "cave"}));
		EXPECT_TRUE(DungeonStyleTable::findStyle(CrcString("cave")));
		EXPECT_FALSE(DungeonStyleTable::findStyle(CrcString("forest")));
	}
}

TEST_F(DungeonStyleTableTest, aMissingFileOrAnUnknownVersionIsFatal)
{
	// Without the file, the run is fatal and names the file. A file whose version tag is "0002" is
	// also fatal.
	m_kit.removeFile(DungeonStyleTable::cms_fileName);
	EXPECT_FATAL(ProjectInitializeChain::runEntry(0), "[system/dungeonstyle_table.xml] not found");
	m_kit.writeFile(DungeonStyleTable::cms_fileName, makeStyleTable({{"crypt"}}, "0002").toIff());
	EXPECT_FATAL(ProjectInitializeChain::runEntry(0), "[system/dungeonstyle_table.xml] unknown version tag 0002, path=[");
}

TEST_F(DungeonStyleTableTest, everyRunReadsAfreshTellsTheContextAndRemoveEmptiesTheTable)
{
	ASSERT_TRUE(DungeonStyleTable::getLocalEventContext());
	StyleChangeCounter counter;
	// The counter listens to FileResource's changed event through the table's own event context.
	// Two runs give two changes, while the names are not added a second time.
	FileResource::getChangedEvent().subscribe(*DungeonStyleTable::getLocalEventContext(), &counter, &StyleChangeCounter::onChanged);
	load(makeStyleTable({{"crypt"}, {"cave"}}));
	ProjectInitializeChain::runEntry(0);
	EXPECT_EQ(styleNameTexts(), (std::vector<std::string>{"crypt", "cave"}));
	EXPECT_EQ(counter.changes, 2);
	FileResource::getChangedEvent().unsubscribe(*DungeonStyleTable::getLocalEventContext(), &counter, &StyleChangeCounter::onChanged);

	// The exit chain removes the table: names, styles and the event context are all gone.
	ExitChain::run();
	EXPECT_TRUE(DungeonStyleTable::getStyleNames().empty());
	EXPECT_FALSE(DungeonStyleTable::findStyle(CrcString("crypt")));
	EXPECT_FALSE(DungeonStyleTable::getLocalEventContext());
}

// Writes the style table's seeds of the dungeon tables' fuzz target into
// QM_WRITE_DUNGEON_TABLES_CORPUS: the byte that chooses the style table, then the file.
TEST(DungeonStyleTableFuzzCorpus, writeSeeds)
{
	// Seeds are written only when the variable names a directory; otherwise the test is skipped.
	// Each seed begins with byte 2, which selects the style table, and "styles-missing" is that
	// byte alone.
	char const * const directory = getenv("QM_WRITE_DUNGEON_TABLES_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_DUNGEON_TABLES_CORPUS not set";
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"styles-0001", '\2' + makeStyleTable({{"crypt", 4.0f}, {"cave"}, {"crypt", 12.0f}}).toIff()},
		{"styles-0001-xml", '\2' + makeStyleTable({{"stone"}}).toXml()},
		{"styles-empty", '\2' + makeStyleTable({}).toIff()},
		{"styles-without-pt3", '\2' + makeStyleTable({{"crypt"}, {"cave", 8.0f, {"PT3 "}}}).toIff()},
		{"styles-unknown-version", '\2' + makeStyleTable({{"crypt"}}, "0002").toIff()},
		{"styles-missing", std::string(1, '\2')},
	};
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
