// The mission type table and the item-reward-effect table read from hand-written bytes: the
// rows in order, first-row look-ups, the empty row and the warning of an unknown type, a
// repeated key keeping the later value, the fatal versions, and a repeated load.
#include "shared/core/ProjectInitializeChain.h"
#include "shared/mission/MissionItemRewardEffectTable.h"
#include "shared/mission/MissionTypeTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"

#include "starterDataKit/MissionKitFiles.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace MissionTablesTestNamespace
{
	// One row of the type table as written to the file: the type key that getMissionType looks up,
	// then the name, verb and background its row answers with, in that order.
	typedef std::array<std::string, 4> TypeRow;

	// Writes one DATA chunk per row inside the version form. An empty list gives a table with no
	// rows. Only the fatal test passes a version other than "0000".
	DataFileBuilder makeTypeTable(std::vector<TypeRow> const & rows, std::string const & version = "0000")
	{
		DataFileBuilder tree;
		tree.form("MTYP").form(version);
		for (TypeRow const & row : rows)
			tree.chunk("DATA").str(row[0]).str(row[1]).str(row[2]).str(row[3]).end();
		// Closes the version form and then the outer form opened above; each open form needs its
		// own end().
		tree.end().end();
		return tree;
	}

	// Unlike the type table, all pairs go into one chunk named by the version, key and value back
	// to back. Repeated keys are written as given, so the reader decides which value wins.
	DataFileBuilder makeEffectTable(std::vector<std::pair<std::string, std::string>> const & pairs, std::string const & version = "0000")
	{
		DataFileBuilder tree;
		tree.form("MIRE").chunk(version);
		for (auto const & [key, value] : pairs)
			tree.str(key).str(value);
		// Closes the version chunk and then the outer form.
		tree.end().end();
		return tree;
	}

	// Counts how often the FileResource changed event reaches it, so a test can check that each
	// load announces itself once.
	class ChangeCounter
	{
	public:
		void onChanged() { ++changes; }
		int changes = 0;
	};

	class MissionTablesTest : public ::testing::Test
	{
	protected:
		// The effect table is installed before the type table, which matches the entry indices
		// loadEffects and loadTypes run.
		void SetUp() override
		{
			m_kit.installEngine();
			ProjectInitializeChain::install();
			MissionItemRewardEffectTable::install();
			MissionTypeTable::install();
		}

		void TearDown() override
		{
			// Removes both tables and their event contexts, so the next test starts from nothing.
			ExitChain::run();
		}

		// Entry 0 is the effect table, entry 1 the type table.
		void loadTypes(DataFileBuilder const & table, bool const xml = false)
		{
			// The file is written under the table's fixed name before the entry runs, so the entry
			// reads what was just written. The xml flag writes the same tree as XML, so both
			// readers see identical data.
			m_kit.writeFile(MissionTypeTable::cms_fileName, xml ? table.toXml() : table.toIff());
			// Running the entry again replaces the table rather than adding to it, which the
			// repeated-load test relies on.
			ProjectInitializeChain::runEntry(1);
		}

		void loadEffects(DataFileBuilder const & table, bool const xml = false)
		{
			m_kit.writeFile(MissionItemRewardEffectTable::cms_fileName, xml ? table.toXml() : table.toIff());
			ProjectInitializeChain::runEntry(0);
		}

		// Declared before m_kit, so it is constructed before the kit and destroyed after it.
		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace MissionTablesTestNamespace;

TEST_F(MissionTablesTest, typeRowsKeepFileOrderAndLookUpsFindTheFirstRowOfAType)
{
	// The XML pass loads over the IFF pass. The expected lists hold only one table's rows, so each
	// load must replace the last.
	for (bool const xml : {false, true})
	{
		SCOPED_TRACE(xml ? "XML" : "IFF");
		loadTypes(makeTypeTable({{"story", "Story", "Play", "ui/story.img"}, {"hunt", "Hunt", "Track", "ui/hunt.img"}, {"story", "Again", "Replay", "ui/again.img"}}), xml);
		// Starting with "kept" in the list shows that getTypes appends to what the caller passes
		// instead of clearing it.
		std::vector<CrcString> types(1, CrcString("kept"));
		MissionTypeTable::getTypes(types);
		// Types come back in file order, and the repeated "story" key is listed twice rather than
		// merged.
		EXPECT_EQ(types, (std::vector<CrcString>{CrcString("kept"), CrcString("story"), CrcString("hunt"), CrcString("story")}));
		// Of the two "story" rows this answers the first ("Story"/"Play"), not the later
		// "Again"/"Replay" one.
		MissionTypeTable::MissionType const & story = MissionTypeTable::getMissionType(CrcString("story"));
		EXPECT_EQ(story.getName(), CrcString("Story"));
		EXPECT_EQ(story.getVerb(), CrcString("Play"));
		EXPECT_EQ(story.getBackground(), CrcString("ui/story.img"));
		EXPECT_EQ(MissionTypeTable::getMissionType(CrcString("hunt")).getVerb(), CrcString("Track"));
	}
	// Checked after both passes: a repeated type key draws no warning.
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(MissionTablesTest, anUnknownTypeAnswersTheEmptyRowAndValidationWarnsOnce)
{
	loadTypes(makeTypeTable({{"story", "Story", "Play", "ui/story.img"}}));
	CrcString const referrer("mission/hunt.mis");
	// The empty key is tried as well, because it is unknown until some row uses it.
	for (char const * const type : {"raid", ""})
	{
		SCOPED_TRACE(type);
		// An unknown key yields a reference to a row whose texts are all empty, not a failure.
		MissionTypeTable::MissionType const & missing = MissionTypeTable::getMissionType(CrcString(type));
		EXPECT_TRUE(missing.getName().isEmpty());
		EXPECT_TRUE(missing.getVerb().isEmpty());
		EXPECT_TRUE(missing.getBackground().isEmpty());
		// Cleared just before validate, so exactly one warning means validate warned once and the
		// look-up above warned not at all.
		m_errors.clear();
		MissionTypeTable::validate(CrcString(type), referrer);
		ASSERT_EQ(m_errors.warnings().size(), 1u);
		// For the empty type the quoted name in the message is just ''.
		EXPECT_NE(m_errors.warnings()[0].find("'mission/hunt.mis' specifies unknown mission type: '" + std::string(type) + "'"), std::string::npos) << m_errors.warnings()[0];
	}
	m_errors.clear();
	MissionTypeTable::validate(CrcString("story"), referrer);
	EXPECT_TRUE(m_errors.warnings().empty());

	// A row of the empty type makes the empty type known.
	loadTypes(makeTypeTable({{"", "None", "", ""}}));
	// m_errors was last cleared before the "story" check, so an empty list here covers that check,
	// this reload and this validate together.
	MissionTypeTable::validate(CrcString(""), referrer);
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(MissionTablesTest, aRepeatedEffectKeyKeepsTheLaterValue)
{
	for (bool const xml : {false, true})
	{
		SCOPED_TRACE(xml ? "XML" : "IFF");
		// "item/sword.itm" appears twice: first "fx/first", later "fx/second".
		loadEffects(makeEffectTable({{"item/sword.itm", "fx/first"}, {"item/shield.itm", "fx/shield"}, {"item/sword.itm", "fx/second"}}), xml);
		MissionItemRewardEffectTable::Map const & effects = MissionItemRewardEffectTable::getEffects();
		// Three pairs with one repeated key leave two entries.
		ASSERT_EQ(effects.size(), 2u);
		EXPECT_EQ(effects.at(CrcString("item/sword.itm")), CrcString("fx/second"));
		EXPECT_EQ(effects.at(CrcString("item/shield.itm")), CrcString("fx/shield"));
	}
}

TEST_F(MissionTablesTest, anUnknownVersionIsFatal)
{
	// The message carries the table's file name in brackets, followed by the path inside the file
	// where the unknown tag was met.
	EXPECT_FATAL(loadTypes(makeTypeTable({}, "0001")), "[system/missiontype_table.xml] unknown version tag 0001, path=[");
	EXPECT_FATAL(loadEffects(makeEffectTable({}, "0001")), "[system/mission_item_reward_effect_table.xml] unknown version tag 0001, path=[");
}

TEST_F(MissionTablesTest, eachLoadStartsEmptyAndTellsTheContextAndRemoveEmptiesBoth)
{
	ChangeCounter types;
	ChangeCounter effects;
	// Each table has its own event context, and the subscription hangs on it, so each counter sees
	// only its own table's loads.
	FileResource::getChangedEvent().subscribe(*MissionTypeTable::getLocalEventContext(), &types, &ChangeCounter::onChanged);
	FileResource::getChangedEvent().subscribe(*MissionItemRewardEffectTable::getLocalEventContext(), &effects, &ChangeCounter::onChanged);
	// Two rounds of loading the same one-row tables: the sizes below stay 1 because each load
	// starts empty, while each counter reaches 2.
	for (int run = 0; run < 2; ++run)
	{
		loadTypes(makeTypeTable({{"story", "Story", "Play", ""}}));
		loadEffects(makeEffectTable({{"a", "b"}}));
	}
	std::vector<CrcString> listed;
	MissionTypeTable::getTypes(listed);
	EXPECT_EQ(listed.size(), 1u);
	EXPECT_EQ(MissionItemRewardEffectTable::getEffects().size(), 1u);
	EXPECT_EQ(types.changes, 2);
	EXPECT_EQ(effects.changes, 2);
	// Unsubscribed before the exit chain runs, because after it the contexts are gone and
	// getLocalEventContext answers null, so nothing could be dereferenced.
	FileResource::getChangedEvent().unsubscribe(*MissionTypeTable::getLocalEventContext(), &types, &ChangeCounter::onChanged);
	FileResource::getChangedEvent().unsubscribe(*MissionItemRewardEffectTable::getLocalEventContext(), &effects, &ChangeCounter::onChanged);
	// Runs the exit chain inside the test, ahead of TearDown, so the emptied tables can be
	// checked.
	ExitChain::run();
	listed.clear();
	MissionTypeTable::getTypes(listed);
	EXPECT_TRUE(listed.empty());
	EXPECT_TRUE(MissionItemRewardEffectTable::getEffects().empty());
	EXPECT_FALSE(MissionTypeTable::getLocalEventContext());
	EXPECT_FALSE(MissionItemRewardEffectTable::getLocalEventContext());
}

TEST_F(MissionTablesTest, theKitFilesLoad)
{
	// The kit builds these files itself, so the entries are run directly instead of through the
	// helpers.
	m_kit.writeFile(MissionTypeTable::cms_fileName, MissionKitFiles::makeMissionTypeTable());
	m_kit.writeFile(MissionItemRewardEffectTable::cms_fileName, MissionKitFiles::makeItemRewardEffectTable());
	ProjectInitializeChain::runEntry(0);
	ProjectInitializeChain::runEntry(1);
	EXPECT_EQ(MissionTypeTable::getMissionType(CrcString(MissionKitFiles::cms_missionType)).getName(), CrcString("Story"));
	// The kit's effect table has no pairs.
	EXPECT_TRUE(MissionItemRewardEffectTable::getEffects().empty());
}
