/*
 * Tests the content event table by writing "COEV" files by hand in versions "0000" and "0001", as
 * IFF and as XML, into a data kit, then running the first entry of the project initialize chain to
 * load them. The checks cover every parsed column and its order, the change event fired on the
 * table's local event context, the emptying done by the exit chain, and the fatal errors for a
 * missing file or an unknown version. SetUp installs the engine, then the chain, then the table,
 * and TearDown runs the exit chain so no table survives into the next test. A last test writes
 * these files as fuzz seeds.
 */
#include "shared/contentEvent/ContentEventTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/FuzzSeeds.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace ContentEventTableTestNamespace
{
	// Also the name quoted in brackets in the fatal messages.
	char const * const cs_fileName = "system/content_event_table.xml";

	// One record's columns in file order; requiredAbilityEffect is ignored when writing version
	// "0000".
	struct Record
	{
		std::string key;
		std::string startDate;
		std::string endDate;
		float chance;
		// Written in version "0001" only.
		std::string requiredAbilityEffect;
		std::string spawnTemplate;
		std::vector<std::string> allowedForms;
		std::vector<std::string> allowedTemplates;
	};

	// The table written by hand from its layout.
	DataFileBuilder makeTable(std::string const & version, std::vector<Record> const & records)
	{
		// Each record becomes an INFO form holding a DATA chunk of the scalar columns, an OTFV
		// chunk of forms and an OBTV chunk of template names; an empty list still writes its
		// chunk.
		DataFileBuilder tree;
		tree.form("COEV").form(version);
		for (Record const & record : records)
		{
			tree.form("INFO").chunk("DATA").str(record.key).str(record.startDate).str(record.endDate).f32(record.chance);
			if (version == "0001")
				tree.str(record.requiredAbilityEffect);
			tree.str(record.spawnTemplate).end();
			tree.chunk("OTFV");
			for (std::string const & form : record.allowedForms)
				tree.str(form);
			tree.end().chunk("OBTV");
			for (std::string const & name : record.allowedTemplates)
				tree.str(name);
			tree.end().end();
		}
		tree.end().end();
		return tree;
	}

	// Appends " (wrong CRC)" to any name whose stored CRC differs from the one computed again from
	// its text, so a mismatch shows in the comparison.
	std::vector<std::string> texts(std::vector<CrcString> const & names)
	{
		std::vector<std::string> result;
		for (CrcString const & name : names)
			result.push_back(name.getStdString() + (name == CrcString(name.getStdString()) ? "" : " (wrong CRC)"));
		return result;
	}

	class ChangeCounter
	{
	public:
		void onChanged() { ++changes; }
		int changes = 0;
	};

	// The engine over a kit, and the table installed as a server's set-up installs it.
	class ContentEventTableTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
			ProjectInitializeChain::install();
			ContentEventTable::install();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		// Each call overwrites the one file and runs entry 0 again, so a later load replaces an
		// earlier one.
		void load(DataFileBuilder const & table, bool const xml = false)
		{
			m_kit.writeFile(cs_fileName, xml ? table.toXml() : table.toIff());
			ProjectInitializeChain::runEntry(0);
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace ContentEventTableTestNamespace;

TEST_F(ContentEventTableTest, bothVersionsReadEveryColumnInFileOrder)
{
	Record const first{"summer", "2024-06-21 08:30:00", "2024-09-22", 0.25f, "abilityeffect/summer.aet", "object/summer_chest.obt", {"form/chest.otf", "form/barrel.otf"}, {"object/a.obt", "object/b.obt", "object/c.obt"}};
	Record const second{"winter", "2024-12-21", "2025-03-20 23:59:59", 1.0f, "abilityeffect/winter.aet", "object/winter_chest.obt", {}, {"object/d.obt"}};
	// Four loads into the same table; each must give exactly the two records just written.
	for (char const * const version : {"0000", "0001"})
		for (bool const xml : {false, true})
		{
			SCOPED_TRACE(std::string(version) + (xml ? " XML" : " IFF"));
			load(makeTable(version, {first, second}), xml);
			std::vector<ContentEventTable::ContentEvent> const & events = ContentEventTable::getContentEvents();
			ASSERT_EQ(events.size(), 2u);
			ContentEventTable::ContentEvent const & event = events[0];
			EXPECT_EQ(event.key, CrcString("summer"));
			EXPECT_EQ(event.startDate, Timestamp::parse("2024-06-21 08:30:00"));
			EXPECT_EQ(event.endDate, Timestamp::parse("2024-09-22"));
			// A start with a time of day must still parse to a real timestamp before its end.
			EXPECT_NE(event.startDate, Timestamp());
			EXPECT_LT(event.startDate, event.endDate);
			EXPECT_EQ(event.chance, 0.25f);
			// Version "0000" has no required ability effect and still its spawned object.
			EXPECT_EQ(event.requiredAbilityEffectTemplate, std::string(version) == "0001" ? CrcString("abilityeffect/summer.aet") : CrcString());
			EXPECT_EQ(event.spawnObjectTemplate, CrcString("object/summer_chest.obt"));
			EXPECT_EQ(texts(event.allowedObjectTemplateForms), (std::vector<std::string>{"form/chest.otf", "form/barrel.otf"}));
			EXPECT_EQ(texts(event.allowedObjectTemplates), (std::vector<std::string>{"object/a.obt", "object/b.obt", "object/c.obt"}));

			EXPECT_EQ(events[1].key, CrcString("winter"));
			EXPECT_EQ(events[1].startDate, Timestamp::parse("2024-12-21"));
			EXPECT_EQ(events[1].endDate, Timestamp::parse("2025-03-20 23:59:59"));
			EXPECT_TRUE(events[1].allowedObjectTemplateForms.empty());
			EXPECT_EQ(texts(events[1].allowedObjectTemplates), std::vector<std::string>{"object/d.obt"});
		}
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(ContentEventTableTest, aTableWithoutEventsEmptiesTheRecordsAndStillTellsTheContext)
{
	ASSERT_TRUE(ContentEventTable::getLocalEventContext());
	ChangeCounter counter;
	// Counts change events on the table's local event context; it must be unsubscribed before the
	// test ends.
	FileResource::getChangedEvent().subscribe(*ContentEventTable::getLocalEventContext(), &counter, &ChangeCounter::onChanged);
	load(makeTable("0001", {{"key", "2024-01-01", "2024-01-02", 0.5f, "", "object/a.obt", {}, {}}}));
	EXPECT_EQ(ContentEventTable::getContentEvents().size(), 1u);
	load(makeTable("0000", {}));
	EXPECT_TRUE(ContentEventTable::getContentEvents().empty());
	// Two loads, two notifications: the empty table still counts as a change.
	EXPECT_EQ(counter.changes, 2);
	FileResource::getChangedEvent().unsubscribe(*ContentEventTable::getLocalEventContext(), &counter, &ChangeCounter::onChanged);
}

TEST_F(ContentEventTableTest, removeEmptiesTheRecordsAndReleasesTheContext)
{
	load(makeTable("0001", {{"key", "2024-01-01", "2024-01-02", 0.5f, "", "object/a.obt", {}, {}}}));
	ExitChain::run();
	EXPECT_TRUE(ContentEventTable::getContentEvents().empty());
	EXPECT_FALSE(ContentEventTable::getLocalEventContext());
	// The exit chain also removes the table's entry from the project initialize chain.
	EXPECT_EQ(ProjectInitializeChain::getNumberOfEntries(), 0);
}

TEST_F(ContentEventTableTest, aMissingFileOrAnUnknownVersionIsFatal)
{
	// Runs before any file is written, so the file is not found.
	EXPECT_FATAL(ProjectInitializeChain::runEntry(0), "[system/content_event_table.xml] not found");
	m_kit.writeFile(cs_fileName, makeTable("0002", {}).toIff());
	// An unknown version is fatal, and its message goes on to give a path.
	EXPECT_FATAL(ProjectInitializeChain::runEntry(0), "[system/content_event_table.xml] unknown version tag 0002, path=[");
}

// Writes the content event table's seeds of the shared game tables' fuzz target into
// QM_WRITE_SHARED_GAME_TABLES_CORPUS: the byte 2 that chooses the table, then the file.
TEST(SharedGameTablesFuzzCorpus, writeContentEventSeeds)
{
	// Without the variable the test is skipped, so normal runs write nothing.
	char const * const directory = getenv("QM_WRITE_SHARED_GAME_TABLES_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_SHARED_GAME_TABLES_CORPUS not set";

	Record const first{"summer", "2024-06-21 08:30:00", "2024-09-22", 0.25f, "abilityeffect/summer.aet", "object/summer_chest.obt", {"form/chest.otf"}, {"object/a.obt", "object/b.obt"}};
	// Out-of-range date fields, an empty end date, a negative chance and one empty template name,
	// for the reader's edge cases.
	Record const odd{"odd", "99999999999-13-40 25:61:61", "", -1.0f, "", "", {}, {""}};
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"contentevents-0000", '\2' + makeTable("0000", {first, odd}).toIff()},
		{"contentevents-0001", '\2' + makeTable("0001", {first, odd}).toIff()},
		{"contentevents-0001-xml", '\2' + makeTable("0001", {first}).toXml()},
		{"contentevents-empty", '\2' + makeTable("0001", {}).toIff()},
		{"contentevents-unknown-version", '\2' + makeTable("0002", {first}).toIff()},
		{"contentevents-missing", std::string(1, '\2')},
	};
	std::string failedPath;
	// On failure, failedPath names the seed that could not be written.
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
