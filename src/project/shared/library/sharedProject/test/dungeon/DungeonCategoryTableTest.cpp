// The dungeon categories read from their file by hand-written bytes of every version: the
// fields, the look-ups, the warning of an unknown category, the minimum entry level, the
// fatal errors, and a file that fails part-way leaving the previous categories.
#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/message/DungeonAccessMessages.h"
#include "shared/message/MessageReader.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"

#include "../message/MessageTestBytes.h"

#include "starterDataKit/SharedGameKitFiles.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace DungeonCategoryTableTestNamespace
{
	char const * const cs_fileName = "system/dungeoncategory_table.xml";

	// A record whose values all differ.
	struct Record
	{
		std::string name;
		bool visible = false;
		bool hideIfCompleted = true;
		std::string suffix = "";
		int32 minimum = 11;
		int32 maximum = 19;
	};

	// The category chunk of a version, laid out by hand.
	void writeCategory(DataFileBuilder & tree, std::string const & version, Record const & record)
	{
		std::string const & s = record.suffix;
		tree.chunk("DATA").str(record.name).i8(record.visible ? 1 : 0);
		if (version != "0009")
			tree.i8(record.hideIfCompleted ? 7 : 0);
		tree.str("Name" + s).str("icon" + s).str("flag" + s).str("item/keys/key" + s + ".itm").str("item/followup" + s + ".itm")
			.str("ui/purchase" + s + ".uip").str("title" + s).str("description" + s);
		if (version == "0011")
			tree.str("ui/map" + s + ".uip");
		tree.str("dungeon/towne" + s + ".dng").i32(record.minimum).i32(record.maximum).end();
	}

	DataFileBuilder makeTable(std::string const & version, std::vector<Record> const & records)
	{
		DataFileBuilder tree;
		tree.form("DCAT").form(version);
		for (Record const & record : records)
			writeCategory(tree, version, record);
		tree.end().end();
		return tree;
	}

	class ChangeCounter
	{
	public:
		void onChanged() { ++changes; }
		int changes = 0;
	};

	class DungeonCategoryTableTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
			ProjectInitializeChain::install();
			SharedGameConfig::install();
			DungeonCategoryTable::install();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		// Entry 0 is the configuration, entry 1 the table.
		void load(DataFileBuilder const & table, bool const xml = false)
		{
			m_kit.writeFile(cs_fileName, xml ? table.toXml() : table.toIff());
			ProjectInitializeChain::runEntry(1);
		}

		void loadAllowance(float const allowance)
		{
			m_kit.writeFile(SharedGameKitFiles::cms_configurationName, SharedGameKitFiles::makeConfigurationChanging("levelRequirementAllowance", allowance));
			ProjectInitializeChain::runEntry(0);
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace DungeonCategoryTableTestNamespace;

TEST_F(DungeonCategoryTableTest, everyVersionReadsItsFieldsAndKeepsTheDefaultsOfTheOthers)
{
	Record const record{"north", false, true, "_n", 11, 19};
	for (char const * const version : {"0009", "0010", "0011"})
		for (bool const xml : {false, true})
		{
			SCOPED_TRACE(std::string(version) + (xml ? " XML" : " IFF"));
			load(makeTable(version, {record, Record{"south", true, false, "_s", 1, 2}}), xml);
			std::vector<DungeonCategoryTable::Category> const & categories = DungeonCategoryTable::getCategories();
			ASSERT_EQ(categories.size(), 2u);
			DungeonCategoryTable::Category const & north = categories[0];
			EXPECT_EQ(north.name, CrcString("north"));
			EXPECT_FALSE(north.visible);
			EXPECT_EQ(north.hideIfCompleted, std::string(version) != "0009");
			EXPECT_EQ(north.displayName, CrcString("Name_n"));
			EXPECT_EQ(north.icon, CrcString("icon_n"));
			EXPECT_EQ(north.accessAccountFlag, CrcString("flag_n"));
			EXPECT_EQ(north.accessItemTemplate, CrcString("item/keys/key_n.itm"));
			EXPECT_EQ(north.followupAccessItemTemplate, CrcString("item/followup_n.itm"));
			EXPECT_EQ(north.purchaseCampaignUiPage, CrcString("ui/purchase_n.uip"));
			EXPECT_EQ(north.mapTitle, CrcString("title_n"));
			EXPECT_EQ(north.mapDescription, CrcString("description_n"));
			EXPECT_EQ(north.mapUiPage, std::string(version) == "0011" ? CrcString("ui/map_n.uip") : CrcString("ui/lobby/host.uip"));
			EXPECT_EQ(north.mapTowneDungeonTemplate, CrcString("dungeon/towne_n.dng"));
			EXPECT_EQ(north.recommendedLevelMinimum, 11);
			EXPECT_EQ(north.recommendedLevelMaximum, 19);
			EXPECT_EQ(categories[1].name, CrcString("south"));
			EXPECT_TRUE(categories[1].visible);
			EXPECT_FALSE(categories[1].hideIfCompleted);
		}
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(DungeonCategoryTableTest, lookUpsFindTheFirstOfANameAndElseTheDefaultCategory)
{
	load(makeTable("0011", {Record{"north"}, Record{"south", true, false, "_first"}, Record{"south", true, false, "_second"}}));
	EXPECT_EQ(&DungeonCategoryTable::getCategory(CrcString("south")), &DungeonCategoryTable::getCategories()[1]);
	for (char const * const name : {"west", ""})
	{
		DungeonCategoryTable::Category const & missing = DungeonCategoryTable::getCategory(CrcString(name));
		EXPECT_TRUE(missing.name.isEmpty()) << name;
		EXPECT_TRUE(missing.visible);
		EXPECT_EQ(missing.mapUiPage, CrcString("ui/lobby/host.uip"));
		EXPECT_EQ(missing.recommendedLevelMinimum, 1);
		EXPECT_EQ(missing.recommendedLevelMaximum, 1);
	}

	CrcString const referrer("quest/hunt.qst");
	DungeonCategoryTable::findCategory(CrcString("north"), referrer);
	EXPECT_TRUE(m_errors.warnings().empty());
	DungeonCategoryTable::findCategory(CrcString("west"), referrer);
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_NE(m_errors.warnings()[0].find("'quest/hunt.qst' specifies unknown dungeon category: 'west'"), std::string::npos) << m_errors.warnings()[0];
}

TEST_F(DungeonCategoryTableTest, theMinimumEntryLevelIsTheMinimumLessTheAllowanceHeldInRange)
{
	DungeonCategoryTable::Category category;
	category.recommendedLevelMinimum = 10;
	// allowance, level
	std::pair<float, int32> const cases[] = {
		{0.0f, 10}, {3.0f, 7}, {12.0f, -2}, {-5.0f, 15},
		{static_cast<float>(std::numeric_limits<int32>::min()), std::numeric_limits<int32>::max()},
	};
	for (auto const & [allowance, level] : cases)
	{
		loadAllowance(allowance);
		EXPECT_EQ(category.getMinimumEntryLevel(), level) << allowance;
	}
	category.recommendedLevelMinimum = std::numeric_limits<int32>::min();
	loadAllowance(1.0f);
	EXPECT_EQ(category.getMinimumEntryLevel(), std::numeric_limits<int32>::min());
	loadAllowance(3.0f);
	EXPECT_EQ(DungeonCategoryTable::getCategory(CrcString("nowhere")).getMinimumEntryLevel(), -2);
}

TEST_F(DungeonCategoryTableTest, aFileCutInsideACategoryRaisesAndLeavesThePreviousCategories)
{
	load(makeTable("0011", {Record{"north"}}));
	DataFileBuilder cut;
	cut.form("DCAT").form("0011").chunk("DATA").str("south").i8(1).i8(0).str("Name").end().end().end();
	m_kit.writeFile(cs_fileName, cut.toIff());
	EXPECT_THROW(ProjectInitializeChain::runEntry(1), FormatErrorException);
	ASSERT_EQ(DungeonCategoryTable::getCategories().size(), 1u);
	EXPECT_EQ(DungeonCategoryTable::getCategory(CrcString("north")).name, CrcString("north"));
}

TEST_F(DungeonCategoryTableTest, aMissingFileOrAnUnknownVersionIsFatal)
{
	// The kit holds the starter file.
	m_kit.removeFile(cs_fileName);
	EXPECT_FATAL(ProjectInitializeChain::runEntry(1), "[system/dungeoncategory_table.xml] not found");
	m_kit.writeFile(cs_fileName, makeTable("0012", {}).toIff());
	EXPECT_FATAL(ProjectInitializeChain::runEntry(1), "[system/dungeoncategory_table.xml] unknown version tag 0012, path=[");
}

TEST_F(DungeonCategoryTableTest, eachLoadTellsTheContextAndRemoveEmptiesTheTable)
{
	ASSERT_TRUE(DungeonCategoryTable::getLocalEventContext());
	ChangeCounter counter;
	FileResource::getChangedEvent().subscribe(*DungeonCategoryTable::getLocalEventContext(), &counter, &ChangeCounter::onChanged);
	load(makeTable("0011", {Record{"north"}}));
	load(makeTable("0009", {}));
	EXPECT_TRUE(DungeonCategoryTable::getCategories().empty());
	EXPECT_EQ(counter.changes, 2);
	FileResource::getChangedEvent().unsubscribe(*DungeonCategoryTable::getLocalEventContext(), &counter, &ChangeCounter::onChanged);
	load(makeTable("0011", {Record{"north"}}));
	ExitChain::run();
	EXPECT_TRUE(DungeonCategoryTable::getCategories().empty());
	EXPECT_FALSE(DungeonCategoryTable::getLocalEventContext());
}

TEST_F(DungeonCategoryTableTest, aProgressMessageNamesItsCategoryAndPacksTheReceivedCrcBack)
{
	load(makeTable("0011", {Record{"north"}, Record{"south"}, Record{"south", true, false, "_again"}}));
	for (auto const & [sent, named] : std::vector<std::pair<uint32, char const *>>{{CrcString("south").getCrc(), "south"}, {0x12345678u, ""}})
	{
		SCOPED_TRACE(named);
		std::string bytes = MessageTestBytes::pack(DungeonCategoryProgressMessage(sent, -4));
		MessageReader reader("test", bytes.data(), bytes.size());
		DungeonCategoryProgressMessage const message(reader);
		EXPECT_FALSE(reader.hasFailed());
		EXPECT_EQ(message.getCategory(), CrcString(named));
		EXPECT_EQ(message.getCategory().getStdString(), named);
		EXPECT_EQ(message.getCategoryCrc(), sent);
		EXPECT_EQ(message.getProgress(), -4);
		// Packed again, the message keeps its bytes: an unknown id is not lost.
		EXPECT_EQ(MessageTestBytes::pack(message), bytes);
	}
}
