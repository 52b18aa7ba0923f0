// The dungeon categories as the game library holds them until their table is read: the
// look-ups by name and CRC, the warning of an unknown category, and the campaign level.
#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/dungeon/DungeonCategoryTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"

#include "starterDataKit/SharedGameKitFiles.h"

#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <limits>

namespace DungeonCategoryTableTestNamespace
{
	// Each test starts from a fresh kit with the initialize chain and the game configuration
	// installed. The category table itself is not installed, so categories exist only when a test
	// sets them. Members are built in declaration order, so m_errors is in place before m_kit and
	// is torn down after it.
	class DungeonCategoryTableTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
			ProjectInitializeChain::install();
			SharedGameConfig::install();
		}

		void TearDown() override
		{
			// The first test expects getCategories() to be empty at its start, so every test must
			// leave the list cleared before the exit chain runs.
			DungeonCategoryTable::setCategories({});
			ExitChain::run();
		}

		// Rewrites the configuration file with only levelRequirementAllowance changed, then reruns
		// chain entry 0 so the configuration is read again before the next query.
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

TEST_F(DungeonCategoryTableTest, categoriesAreFoundByNameAndCrcInTableOrder)
{
	// Nothing has been set or read yet, so the table starts with no categories.
	EXPECT_TRUE(DungeonCategoryTable::getCategories().empty());
	DungeonCategoryTable::Category north;
	north.name = CrcString("north");
	north.accessAccountFlag = CrcString("north_pass");
	north.recommendedLevelMinimum = 12;
	DungeonCategoryTable::Category south;
	south.name = CrcString("south");
	south.accessItemTemplate = "item/keys/south.itm";
	DungeonCategoryTable::setCategories({north, south});
	std::vector<DungeonCategoryTable::Category> const & categories = DungeonCategoryTable::getCategories();
	ASSERT_EQ(categories.size(), 2u);
	EXPECT_EQ(categories[0].name, CrcString("north"));
	EXPECT_EQ(categories[0].accessAccountFlag, CrcString("north_pass"));
	// south never set recommendedLevelMinimum, so it keeps the default of 1.
	EXPECT_EQ(categories[1].recommendedLevelMinimum, 1);
	// getCategory returns a pointer into the stored vector rather than a copy, so the addresses
	// must match; an unknown name gives nullptr.
	EXPECT_EQ(DungeonCategoryTable::getCategory(CrcString("south")), &categories[1]);
	EXPECT_EQ(DungeonCategoryTable::getCategory(CrcString("west")), nullptr);
	// getCategoryName maps a CRC back to the stored name, and an unknown CRC gives an empty
	// CrcString.
	EXPECT_EQ(DungeonCategoryTable::getCategoryName(CrcString("north").getCrc()), CrcString("north"));
	EXPECT_TRUE(DungeonCategoryTable::getCategoryName(CrcString("west").getCrc()).isEmpty());
}

TEST_F(DungeonCategoryTableTest, anUnknownCategoryIsReportedOnlyOnceTheTableHoldsCategories)
{
	CrcString const owner("quest/hunt.qst");
	// While the table is still empty, an unknown category gives nullptr and raises no warning.
	EXPECT_EQ(DungeonCategoryTable::findCategory(CrcString("west"), owner), nullptr);
	EXPECT_TRUE(m_errors.warnings().empty());

	DungeonCategoryTable::Category north;
	north.name = CrcString("north");
	DungeonCategoryTable::setCategories({north});
	EXPECT_EQ(DungeonCategoryTable::findCategory(CrcString("north"), owner), &DungeonCategoryTable::getCategories()[0]);
	EXPECT_TRUE(m_errors.warnings().empty());
	// Once the table holds categories, each failed look-up warns, naming both the owner and the
	// category asked for.
	EXPECT_EQ(DungeonCategoryTable::findCategory(CrcString("west"), owner), nullptr);
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_NE(m_errors.warnings()[0].find("'quest/hunt.qst' specifies unknown dungeon category: 'west'"), std::string::npos) << m_errors.warnings()[0];
}

TEST_F(DungeonCategoryTableTest, theCampaignLevelIsTheMinimumLessTheAllowanceHeldInRange)
{
	DungeonCategoryTable::Category category;
	// The requirement is the minimum less the allowance: 10 - 3 = 7, 10 - 12 = -2 (not clamped at
	// zero), 10 - (-5) = 15. An allowance of the int32 minimum would give 10 + 2^31, which is held
	// at the int32 maximum.
	category.recommendedLevelMinimum = 10;
	// allowance, requirement
	std::pair<float, int32> const cases[] = {
		{0.0f, 10}, {3.0f, 7}, {12.0f, -2}, {-5.0f, 15},
		{static_cast<float>(std::numeric_limits<int32>::min()), std::numeric_limits<int32>::max()},
	};
	for (auto const & [allowance, requirement] : cases)
	{
		loadAllowance(allowance);
		EXPECT_EQ(DungeonCategoryTable::getCampaignLevelRequirement(category), requirement) << allowance;
	}
	// With the minimum at the int32 minimum, subtracting an allowance of 1 would go below the
	// range, so the result is held at the int32 minimum.
	category.recommendedLevelMinimum = std::numeric_limits<int32>::min();
	loadAllowance(1.0f);
	EXPECT_EQ(DungeonCategoryTable::getCampaignLevelRequirement(category), std::numeric_limits<int32>::min());
}
