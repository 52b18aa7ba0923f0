// Between the set-up and the chains' first run the item tables are installed and empty:
// every lookup gives its default and every check warns.
#include "shared/inventory/EquipmentSlotTable.h"
#include "shared/inventory/ItemMarketingCategoryTable.h"
#include "shared/inventory/ItemRarityTable.h"
#include "shared/inventory/OcclusionSlotTable.h"
#include "shared/inventory/WearableTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"

#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <functional>

namespace ItemTablesBeforeLoadingTestNamespace
{
	// Fixture that installs the engine, the project initialize chain and the five item tables but
	// loads no file, so each test starts with tables that are installed yet hold nothing.
	class ItemTablesBeforeLoadingTest : public ::testing::Test
	{
	protected:
		// Only install calls happen here; the first test reads the tables in this state, and the
		// second runs the chains itself to fill them.
		void SetUp() override
		{
			m_kit.installEngine();
			// Installed before the tables; the second test fills them only by running this chain's
			// entries, so the tables depend on the chain being there first.
			ProjectInitializeChain::install();
			EquipmentSlotTable::install();
			ItemMarketingCategoryTable::install();
			ItemRarityTable::install();
			OcclusionSlotTable::install();
			WearableTable::install();
		}

		void TearDown() override
		{
			// ExitChain empties every table and releases its event context, as the second test
			// checks; that test has already run it once, so this run also meets tables that are
			// already empty.
			ExitChain::run();
		}

		// Declared before m_kit, so it is constructed first and destroyed last, and it records
		// every warning the kit and tables raise.
		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};

	// Looked up by both tests; it is absent before loading and present once the starter kit's slot
	// file is read.
	CrcString const cs_mainhand("mainhand");
	// Named as the owner in each check, which is why every expected warning text carries
	// item/sword.itm.
	CrcString const cs_owner("item/sword.itm");
}

using namespace ItemTablesBeforeLoadingTestNamespace;

// Each row calls one lookup or one validate function on the empty tables and gives the warning
// that call must raise, if any.
TEST_F(ItemTablesBeforeLoadingTest, everyLookupGivesItsDefaultAndEveryCheckWarns)
{
	struct Case
	{
		char const * what;
		// True when the answer is the default.
		std::function<bool()> isDefault;
		// The one warning text the call must raise, or nullptr when it must raise none.
		char const * warning;
	};
	// The checks return true after calling because only their warnings matter. The defaults are
	// worth noting: a drop frequency of 1.0 and a colour of 0xFF000000, not zero, a wearable name
	// list that still holds one empty name, and a vanity check that stays silent.
	Case const cases[] = {
		{"slots", [] { return EquipmentSlotTable::getSlots().empty(); }, nullptr},
		{"slot crc", [] { return !EquipmentSlotTable::hasSlotCrc(cs_mainhand.getCrc()); }, nullptr},
		{"system slot", [] { return !EquipmentSlotTable::isSystemSlot(cs_mainhand.getCrc()); }, nullptr},
		{"slot check", [] { EquipmentSlotTable::validateSlot(cs_mainhand, cs_owner); return true; }, "WARNING [item/sword.itm] references bad equipment slot [mainhand]"},
		{"rarity rows", [] { return ItemRarityTable::getRows().empty(); }, nullptr},
		{"rarity name", [] { return ItemRarityTable::getRarityName(CrcString("rare").getCrc()).isEmpty(); }, nullptr},
		{"rarity colour", [] { return ItemRarityTable::getColor(CrcString("rare")).getArgb() == 0xFF000000u; }, nullptr},
		{"drop frequency", [] { return ItemRarityTable::getRelativeDropFrequency(CrcString("rare").getCrc()) == 1.0f; }, nullptr},
		{"searchable", [] { return !ItemRarityTable::isSearchable(CrcString("rare").getCrc()); }, nullptr},
		{"marketing categories", [] { return ItemMarketingCategoryTable::getCategories().empty(); }, nullptr},
		{"marketing check", [] { ItemMarketingCategoryTable::validate(CrcString("weapon"), cs_owner); return true; },
			"WARNING 'item/sword.itm' specifies unknown marketing category: 'weapon'"},
		{"occlusion check", [] { OcclusionSlotTable::validate(CrcString("torso"), cs_owner); return true; }, "WARNING [item/sword.itm] references bad occlusion slot [torso]"},
		{"attachment", [] { WearableTable::Attachment const attachment = WearableTable::getWearableAttachment(CrcString("a"), CrcString("sword")); return attachment.first.isEmpty() && attachment.second.isEmpty(); }, nullptr},
		{"modifier", [] { return WearableTable::getAnimationStateModifier(CrcString("sword")).isEmpty(); }, nullptr},
		{"wearable names", [] { return WearableTable::getWearableNames() == std::vector<CrcString>{CrcString()}; }, nullptr},
		{"wearable object template", [] { return !WearableTable::isWearableObjectTemplate(CrcString("sword.obt")); }, nullptr},
		{"wearable check", [] { WearableTable::validateWearableName(CrcString("sword"), cs_owner); return true; }, "WARNING [item/sword.itm] references bad wearableName [sword]"},
		{"vanity check", [] { WearableTable::validateVanity(CrcString("sword"), cs_owner, true); return true; }, nullptr},
	};
	for (Case const & check : cases)
	{
		// Cleared before each row so the warnings compared are that row's alone.
		m_errors.clear();
		EXPECT_TRUE(check.isDefault()) << check.what;
		// The whole list is compared, so a second warning, or any warning on a row expected to be
		// silent, fails the row.
		EXPECT_EQ(m_errors.warningTexts(), check.warning ? std::vector<std::string>{check.warning} : std::vector<std::string>{}) << check.what;
	}
}

TEST_F(ItemTablesBeforeLoadingTest, theStarterKitsFilesLoadAndTheExitChainEmptiesTheTablesAgain)
{
	// The engine's chain runs first, then each project entry in order; the tables are read only by
	// these runs.
	InitializeChain::run();
	for (int entry = 0; entry < ProjectInitializeChain::getNumberOfEntries(); ++entry)
		ProjectInitializeChain::runEntry(entry);
	// The starter kit's files load without a single warning.
	EXPECT_TRUE(m_errors.warnings().empty());
	EXPECT_TRUE(EquipmentSlotTable::hasSlotCrc(cs_mainhand.getCrc()));
	// The kit's rarity file holds two rows and its marketing file one category.
	EXPECT_EQ(ItemRarityTable::getRows().size(), 2u);
	EXPECT_EQ(ItemMarketingCategoryTable::getCategories().size(), 1u);
	// Both torso and head pass because the kit's occlusion slot file lists them; a miss would add
	// a warning.
	OcclusionSlotTable::validate(CrcString("torso"), cs_owner);
	OcclusionSlotTable::validate(CrcString("head"), cs_owner);
	EXPECT_TRUE(m_errors.warnings().empty());
	// The empty choice, then the sample character's bare head and helmet.
	EXPECT_EQ(WearableTable::getWearableNames(), (std::vector<CrcString>{CrcString(), CrcString("sample_head"), CrcString("sample_helmet")}));

	// After the exit chain the tables answer as they did before loading.
	ExitChain::run();
	EXPECT_TRUE(EquipmentSlotTable::getSlots().empty());
	EXPECT_TRUE(ItemRarityTable::getRows().empty());
	EXPECT_TRUE(ItemRarityTable::getRarityName(CrcString("common").getCrc()).isEmpty());
	EXPECT_TRUE(ItemMarketingCategoryTable::getCategories().empty());
	OcclusionSlotTable::validate(CrcString("torso"), cs_owner);
	// Torso is unknown again, so this one validate call gives the first warning of the test.
	EXPECT_EQ(m_errors.warnings().size(), 1u);
	// Back to the single empty name that the unloaded table gives.
	EXPECT_EQ(WearableTable::getWearableNames().size(), 1u);
	// Every table's local event context is gone, not just emptied.
	for (LocalEventContext * const context : {EquipmentSlotTable::getLocalEventContext(), ItemMarketingCategoryTable::getLocalEventContext(),
			ItemRarityTable::getLocalEventContext(), OcclusionSlotTable::getLocalEventContext(), WearableTable::getLocalEventContext()})
		EXPECT_FALSE(context);
}
