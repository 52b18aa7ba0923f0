// The status screen's shop: vendors loaded by name (pruned, or a personal list for "_trim"),
// browsed by category through the helper's labels and commands, and bought through the item
// purchase confirmation over the test zone server.
#include "../window/ShopWindowsTestKit.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/ui/VendorLoading.h"
#include "shared/ui/VendorUiHelper.h"
#include "shared/window/StatusWindow.h"

#include "shared/core/GameSettings.h"
#include "shared/data/DataFileReadInterface.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/inventory/ItemPackList.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/loot/LevelLootTableList.h"
#include "shared/loot/LootTableList.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/player/PlayerEvents.h"
#include "shared/store/Vendor.h"
#include "shared/store/VendorCategory.h"
#include "shared/store/VendorList.h"

#include "shared/core/Crc.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "clientTestSupport/GameSettingsFile.h"
#include "clientTestSupport/SharedGameConfigKit.h"
#include "starterDataKit/ClientGameKitFiles.h"
#include "starterDataKit/StoreKitFiles.h"
#include "testSupport/ItemTemplateFile.h"
#include "testSupport/WireBytes.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace VendorUiHelperTestNamespace
{
	using namespace ShopWindowsTestKit;

	// Thirteen tab-separated columns, which vendorFile fills in this order. A file of this line
	// alone is a vendor with no rows, as the empty-list check uses.
	std::string const cs_heading = "category\titemTemplateFileName\titunesProductId\tplatinumCost\toriginalPlatinumCost\tgoldCost\toriginalGoldCost\t"
		"renderAvatar\tshowAvatarStatistics\tshowPotions\tfeatured\tunavailable\taccessFlags\n";

	// One vendor row. The category is a path whose '/' pieces nest, as "armor/helm/deep" shows;
	// product fills the itunesProductId column and flags fills the accessFlags column.
	struct Row
	{
		char const * category;
		char const * item;
		int platinum = 0;
		int gold = 0;
		char const * product = "";
		char const * flags = "";
		bool renderAvatar = false;
	};

	std::string vendorFile(std::vector<Row> const & rows)
	{
		std::string text = cs_heading;
		// Every column not in Row is written as 0. For example, {"weapons", "item/axe.itm", 7, 0}
		// becomes weapons, item/axe.itm, an empty product, 7, then eight zeros and an empty flags
		// column.
		for (Row const & row : rows)
			text += std::string(row.category) + "\t" + row.item + "\t" + row.product + "\t" + std::to_string(row.platinum) + "\t0\t" + std::to_string(row.gold) + "\t0\t"
				+ (row.renderAvatar ? "1" : "0") + "\t0\t0\t0\t0\t" + row.flags + "\n";
		return text;
	}

	// A status screen standing in for the helper's host.
	struct Host : UiParameterInterface
	{
	};

	// Adds three campaign items to the shop fixture: early at level 10, magic at level 1 bound to
	// the CRC of "mage", and plain at level 1. The campaign vendor lists them in that order at
	// platinum 5, 6 and 7. The personal-list cases below depend on these levels.
	class VendorUiHelperTest : public ShopWindowsFixture
	{
	protected:
		void SetUp() override
		{
			writeItem("item/campaign/early.itm", 10, 0);
			writeItem("item/campaign/magic.itm", 1, Crc::calculate("mage"));
			writeItem("item/campaign/plain.itm", 1, 0);
			m_data.writeFile(PlatinumVendorWindow::cms_campaignVendorName,
				vendorFile({{"", "item/campaign/early.itm", 5}, {"", "item/campaign/magic.itm", 6}, {"", "item/campaign/plain.itm", 7}}));
			// The items and the campaign vendor are written before the base SetUp runs; the
			// configuration entry and the shared configuration are loaded after it.
			ShopWindowsFixture::SetUp();
			// The kit's client configuration (a level spread of 2) and a level allowance of 3.
			m_data.writeFile(ClientGameConfigTestKit::cms_sharedName, ClientGameKitFiles::makeConfigurationShared());
			runProjectEntry("ClientGameConfig");
			SharedGameConfigKit().set(cs_levelAllowanceField, 3).load(m_data);
		}

		void runProjectEntry(char const * const name)
		{
			std::vector<std::string> const names = ProjectInitializeChain::getEntryNames();
			// Chain entries run by index, so the name is turned into its position in the chain's
			// list of names.
			ProjectInitializeChain::runEntry(static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin()));
		}

		// The field index given to SharedGameConfigKit::set for the level requirement allowance.
		static int const cs_levelAllowanceField = 26;

		void writeItem(std::string const & name, int32 const level, uint32 const classCrc = 0, char const * const icon = "")
		{
			ItemTemplateFile file;
			// The name and description are built from the file name, so a label read back shows
			// which file it came from, for example "Name of item/axe.itm".
			file.name = "Name of " + name;
			file.description = "About " + name;
			file.level = level;
			file.classCrc = classCrc;
			file.icon = icon;
			m_data.writeFile(name.c_str(), file.tree().toIff());
		}

		static VendorLoading::Player player(int32 const level, bool const holdsEveryFlag, char const * const classKey = "warrior")
		{
			VendorLoading::Player player;
			player.level = level;
			player.classKey = CrcString(classKey);
			player.name = "Hero";
			// The lambda gives the same answer for any flag asked, so a test player holds either
			// every account flag or none.
			player.hasAccountFlag = [holdsEveryFlag](uint32) { return holdsEveryFlag; };
			return player;
		}

		// Takes only the root category's items, in listed order, as indices into the vendor's
		// records; items in child categories are not included.
		static std::vector<int32> listOf(Vendor const & vendor)
		{
			std::vector<int32> items;
			VendorCategory const & root = *vendor.getRootCategory();
			for (int index = 0; index < root.getNumberOfItems(); ++index)
				items.push_back(root.getItemIndex(index));
			return items;
		}

		VendorLoading::Loaded load(char const * const name, VendorLoading::Player const & who, uint32 const seed = 1)
		{
			// A fresh engine is made for each call, so the same seed gives the same shuffle; the
			// first test rebuilds its expected order from seed 7.
			std::mt19937 random(seed);
			return VendorLoading::load(name, who, random);
		}
	};
}

using namespace VendorUiHelperTestNamespace;

TEST_F(VendorUiHelperTest, thePersonalListOffersWhatSuitsThePlayerNowAndOtherwiseTenLevelOneItemsInTheShufflesOrder)
{
	// The cases below count on these two values; if the configuration changes, their expected
	// lists change with it.
	ASSERT_EQ(ClientGameConfig::getVendorItemLevelRange(), 2);
	ASSERT_EQ(SharedGameConfig::getLevelRequirementAllowance(), 3);
	// Twelve level-one items and a pack far above the player.
	std::vector<Row> rows;
	std::vector<std::string> names;
	// The three digits after "l" give the generated level, so each of these twelve items is of
	// level one.
	for (int item = 0; item < 12; ++item)
		names.push_back("item/generated/l001_" + std::to_string(item) + ".itm");
	for (std::string const & name : names)
		rows.push_back({"misc", name.c_str(), 0, 3});
	writeItem("item/itempack/big.itm", 50);
	rows.push_back({"packs", "item/itempack/big.itm", 9});
	m_data.writeFile("vendor/shop.vnd", vendorFile(rows));
	// The "_trim" suffix asks for a personal list built from vendor/shop.vnd, for a level-20
	// player who holds every flag, shuffled with seed 7.
	VendorLoading::Loaded const shop = load("vendor/shop.vnd_trim", player(20, true), 7);
	ASSERT_TRUE(shop.vendor);
	// Thirteen own records: the twelve items and the pack. The vendor holds no more than that, so
	// no campaign record was added.
	EXPECT_EQ(shop.ownItemCount, 13);
	EXPECT_EQ(shop.vendor->getNumberOfItems(), 13) << "every campaign item is flagged";
	EXPECT_TRUE(shop.vendor->getRootCategory()->isVendor());
	// The personal root is a vendor-style category named after the player.
	EXPECT_EQ(shop.vendor->getRootCategory()->getName(), CrcString("For Hero"));
	// Indices 0 to 11 are the twelve level-one rows. Shuffled by a new engine seeded with the same
	// 7 and cut to ten, they give the expected order; the pack, record 12, is left out.
	std::vector<int32> expected(12);
	std::iota(expected.begin(), expected.end(), 0);
	std::mt19937 same(7);
	std::shuffle(expected.begin(), expected.end(), same);
	expected.resize(10);
	EXPECT_EQ(listOf(*shop.vendor), expected);

	// Nothing suits and nothing is of level one: the file's own categories.
	m_data.writeFile("vendor/plain.vnd", vendorFile({{"weapons/swords", "item/campaign/plain.itm", 0, 4}}));
	// With every flag held, no campaign item is offered, and the one row gives no level-one offer.
	// The root therefore keeps the file's tree, where "weapons/swords" gives one child, "weapons".
	VendorLoading::Loaded const plain = load("vendor/plain.vnd_trim", player(20, true));
	EXPECT_FALSE(plain.vendor->getRootCategory()->isVendor());
	ASSERT_EQ(plain.vendor->getRootCategory()->getNumberOfChildren(), 1);
	EXPECT_EQ(plain.vendor->getRootCategory()->getChild(0)->getName(), CrcString("weapons"));

	// A generated item of level 5 within the spread of 2; a campaign item of level 10 with the
	// allowance of 3; a class-bound campaign item for its class only. Campaign items come first,
	// newest in the file first, past the vendor's own records.
	writeItem("item/generated/l005_axe.itm", 5);
	m_data.writeFile("vendor/band.vnd", vendorFile({{"", "item/generated/l005_axe.itm", 0, 8}}));
	struct Case
	{
		int32 level;
		char const * classKey;
		std::vector<std::string> offered;
	};
	// Traced with a spread of 2 and an allowance of 3. The level-5 axe shows for players 5 to 7;
	// it is missing at 4 (below 5) and at 8 (5 is under 8 - 2). Early, at level 10, shows from
	// player 7 because 10 <= 7 + 3, and not at 4 or 5. Magic shows for the mage only, and plain
	// shows for every case. No case player holds a flag.
	Case const cases[] = {
		{4, "warrior", {"item/campaign/plain.itm"}},
		{5, "warrior", {"item/campaign/plain.itm", "item/generated/l005_axe.itm"}},
		{7, "warrior", {"item/campaign/plain.itm", "item/campaign/early.itm", "item/generated/l005_axe.itm"}},
		{8, "warrior", {"item/campaign/plain.itm", "item/campaign/early.itm"}},
		{6, "mage", {"item/campaign/plain.itm", "item/campaign/magic.itm", "item/generated/l005_axe.itm"}},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.level);
		VendorLoading::Loaded const band = load("vendor/band.vnd_trim", player(c.level, false, c.classKey));
		// Only the file's one axe row belongs to the vendor; offered campaign items come on top of
		// it.
		EXPECT_EQ(band.ownItemCount, 1);
		std::vector<std::string> offered;
		// Indices from the root list are resolved through the vendor's records to file names.
		for (int32 const index : listOf(*band.vendor))
			offered.push_back(band.vendor->getItem(index).itemTemplateFileName.getStdString());
		EXPECT_EQ(offered, c.offered);
	}
}

TEST_F(VendorUiHelperTest, theSharedVendorDropsStoreItemsTheStoreLacksButKeepsTheirRecords)
{
	// The first row names a store product that is not there; the second row names none.
	m_data.writeFile("vendor/store.vnd", vendorFile({{"gear", "item/campaign/plain.itm", 0, 0, "no_such_product"}, {"gear", "item/campaign/early.itm", 3}}));
	VendorLoading::Loaded const store = load("vendor/store.vnd", player(1, false));
	// Without "_trim", the loaded vendor is the one VendorList caches under that name.
	EXPECT_EQ(store.vendor, VendorList::fetchModifiable(CrcString("vendor/store.vnd"))) << "the shared, cached vendor";
	EXPECT_EQ(store.ownItemCount, 2);
	std::shared_ptr<VendorCategory> const gear = store.vendor->getRootCategory()->getChild(0);
	ASSERT_TRUE(gear);
	ASSERT_EQ(gear->getNumberOfItems(), 1);
	// The gear category lists only record 1, yet record 0 still holds the plain item.
	EXPECT_EQ(gear->getItemIndex(0), 1);
	EXPECT_EQ(store.vendor->getItem(0).itemTemplateFileName, CrcString("item/campaign/plain.itm"));
}

// A generated item's name too short for its three level digits has level 0, so it is not a
// level-one offer; a "_trim" vendor of a missing file is the default vendor, as a shared one is.
TEST_F(VendorUiHelperTest, shortGeneratedNamesHaveLevelZeroAndAMissingPersonalBaseIsTheDefaultVendor)
{
	EXPECT_EQ(VendorLoading::getGeneratedItemLevel("item/generated/l1"), 0);
	EXPECT_EQ(VendorLoading::getGeneratedItemLevel("item/generated/l"), 0);
	EXPECT_EQ(VendorLoading::getGeneratedItemLevel("item/generated/l012_x.itm"), 12);
	m_data.writeFile("vendor/short.vnd", vendorFile({{"odd", "item/generated/l1", 0, 2}}));
	// The short name has level 0, so no level-one offer exists, and with every flag held nothing
	// else is offered either.
	VendorLoading::Loaded const shortName = load("vendor/short.vnd_trim", player(20, true));
	EXPECT_FALSE(shortName.vendor->getRootCategory()->isVendor()) << "nothing is offered: the file's tree stays";

	m_data.writeFile(VendorList::cms_defaultFileName, vendorFile({{"basics", "item/campaign/plain.itm", 0, 1}}));
	// vendor/missing.vnd has no file, so the default vendor's single row is loaded, and the vendor
	// is named after the requested file without "_trim".
	VendorLoading::Loaded const missing = load("vendor/missing.vnd_trim", player(20, true));
	EXPECT_EQ(missing.ownItemCount, 1);
	EXPECT_EQ(missing.vendor->getName(), CrcString("vendor/missing.vnd"));
	EXPECT_EQ(missing.vendor->getItem(0).itemTemplateFileName, CrcString("item/campaign/plain.itm"));
}

namespace VendorUiHelperTestNamespace
{
	// Adds vendor/browse.vnd, whose records are, in order: 0 helm in armor/helm at gold 10, 1 deep
	// in armor/helm/deep at platinum 5, 2 sword in weapons at gold 20 with renderAvatar, and 3 axe
	// in weapons at platinum 7. All four items are level 1.
	class VendorBrowsingTest : public VendorUiHelperTest
	{
	protected:
		void SetUp() override
		{
			VendorUiHelperTest::SetUp();
			for (char const * const name : {"item/helm.itm", "item/deep.itm", "item/sword.itm", "item/axe.itm"})
				writeItem(name, 1);
			m_data.writeFile("vendor/browse.vnd", vendorFile({{"armor/helm", "item/helm.itm", 0, 10}, {"armor/helm/deep", "item/deep.itm", 5, 0},
				{"weapons", "item/sword.itm", 0, 20, "", "", true}, {"weapons", "item/axe.itm", 7, 0}}));
		}

		void make(char const * const text)
		{
			// The text is a vendor name, optionally followed by ":" and an item file to open on.
			// The helper gets m_busy as its busy counter and is activated for the storefront page
			// on the same host.
			m_helper = std::make_unique<VendorUiHelper>(m_host, nullptr, m_model, text, CrcString(), &m_busy);
			m_helper->activate(CrcString("storefront"), nullptr, nullptr, m_host);
		}

		bool boolean(std::string const & label)
		{
			bool out = false;
			// Each reader fails the test if the helper does not answer the label, yet still
			// returns a value so the caller can go on.
			EXPECT_TRUE(m_helper->getBoolean(CrcString(label), out)) << label;
			return out;
		}

		int32 integer(std::string const & label)
		{
			int32 out = 0;
			EXPECT_TRUE(m_helper->getInteger(CrcString(label), out)) << label;
			return out;
		}

		std::string text(std::string const & label)
		{
			std::string const * out = nullptr;
			EXPECT_TRUE(m_helper->getString(CrcString(label), out)) << label;
			// A null string pointer becomes "(none)", so a missing row can be told apart from an
			// empty string.
			return out ? *out : std::string("(none)");
		}

		using ShopWindowsFixture::command;

		void command(std::string const & label)
		{
			// The 1.0 is passed as the event's value, and the helper must report the command as
			// handled.
			EXPECT_TRUE(m_helper->processUiEvent(CrcString(label), 1.0f)) << label;
		}

		// The state every one of the ten state names holds; -2 when they differ.
		static int32 state()
		{
			// Ten names: the plain one and nine more with the digits 0 to 8 appended. No expected
			// step uses -2, so any disagreement between the names fails the check.
			int32 const first = UiStateRegistry::getStateIndex(CrcString("-shared:vendor"));
			for (int digit = 0; digit < 9; ++digit)
				if (UiStateRegistry::getStateIndex(CrcString(("-shared:vendor" + std::to_string(digit)).c_str())) != first)
					return -2;
			return first;
		}

		struct Step
		{
			char const * command;
			int32 depth;
			int32 state;
			int32 selected;
		};

		// Each command, then the depth, the ten states, the selection and its labels:
		// "status|vendorSelectedItem" stays -1 while the row mark follows the selection.
		void walk(VendorUiHelper const & helper, std::function<void(std::string const &)> const & send, std::function<int32(std::string const &)> const & integerOf,
			std::function<bool(std::string const &)> const & booleanOf, std::vector<Step> const & steps)
		{
			// The helper and the three label functions are passed in, so the same walk drives
			// either the test's own helper or the one inside a status screen.
			for (Step const & step : steps)
			{
				SCOPED_TRACE(step.command);
				send(step.command);
				EXPECT_EQ(helper.getDepth(), step.depth);
				EXPECT_EQ(state(), step.state);
				EXPECT_EQ(helper.getSelectedItem(), step.selected);
				EXPECT_EQ(integerOf("status|vendorSelectedItem"), -1);
				// Back is offered only below the root, which is depth 1.
				EXPECT_EQ(booleanOf("status|vendorCanBack"), step.depth > 1);
				EXPECT_EQ(booleanOf("status|vendorItemSelected_0"), step.selected == 0);
			}
		}

		// The real status screen on a storefront page of the vendor, for the zone's player.
		StatusWindow & openStorefront(char const * const vendor)
		{
			// The zone's player must exist first, because the screen is built for m_model's
			// player. The settings come from an in-memory game settings file with one page,
			// "storefront".
			sendPlayer();
			std::string const bytes = GameSettingsFile::makeWithPages(0, false, {{"storefront"}});
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			m_settings = std::make_shared<GameSettings>(*reader, m_loader);
			return *new StatusWindow(m_settings, m_model, m_model->getPlayer(), std::string(), "storefront", vendor, CrcString());
		}

		Host m_host;
		std::shared_ptr<GameSettings> m_settings;
		int32 m_busy = 0;
		std::unique_ptr<VendorUiHelper> m_helper;
	};
}

TEST_F(VendorBrowsingTest, categoriesNestWithAlternatingStatesAndTheSelectionStaysInTheList)
{
	make("vendor/browse.vnd");
	EXPECT_EQ(state(), 0);
	EXPECT_EQ(integer("status|vendorNumberOfCategories"), 2);
	EXPECT_FALSE(boolean("status|vendorCanBack"));
	// The root is depth 1, state 0. Armor (depth 2, state 1) and helm (depth 3, state 2) hold
	// subcategories, so nothing is selected. Deep (depth 4, state 3) holds only items and opens on
	// item 0; asking it for subcategory 0 changes nothing. Weapons opens straight on its items.
	// Stepping stops at items 0 and 1, and selecting item 2 of two clears the selection to -1.
	walk(*m_helper, [this](std::string const & label) { command(label); }, [this](std::string const & label) { return integer(label); }, [this](std::string const & label) { return boolean(label); }, {
		{"status|VendorSelectCategory_0", 2, 1, -1},
		{"status|VendorSelectCategory_0", 3, 2, -1},
		{"status|VendorSelectCategory_0", 4, 3, 0},
		{"status|VendorSelectCategory_0", 4, 3, 0},
		{"status|VendorBack", 3, 2, -1},
		{"status|VendorSelectRootCategory", 1, 0, -1},
		{"status|VendorBack", 1, 0, -1},
		{"status|VendorSelectCategory_1", 2, 3, 0},
		{"status|VendorNextItem", 2, 3, 1},
		{"status|VendorNextItem", 2, 3, 1},
		{"status|VendorPreviousItem", 2, 3, 0},
		{"status|VendorPreviousItem", 2, 3, 0},
		{"status|VendorSelectItem_1", 2, 3, 1},
		{"status|VendorSelectItem_2", 2, 3, -1},
	});
	command("status|VendorSelectItem_0");
	// Item 0 is the sword (gold 20, renderAvatar), and row 1 is the axe at platinum 7.
	EXPECT_TRUE(boolean("status|vendorSelectedItemRenderAvatar"));
	EXPECT_EQ(integer("status|vendorGoldCost"), 20);
	EXPECT_EQ(integer("status|vendorItemPlatinumCost_1"), 7);
	EXPECT_EQ(text("status|vendorItemName_1"), "Name of item/axe.itm");
	EXPECT_EQ(text("status|vendorSelectedItemDescription"), "About item/sword.itm");
	EXPECT_TRUE(boolean("status|vendorItemSelected_0"));
	EXPECT_FALSE(boolean("status|vendorItemSelected_1"));
	// Names joined by "||" are alternatives: the label is true if any one of them is the open
	// vendor.
	EXPECT_TRUE(boolean("status|vendorIsVendor_vendor/other.vnd||vendor/browse.vnd"));
	EXPECT_TRUE(boolean("status|vendorIsVendor_vendor/browse.vnd"));
	EXPECT_FALSE(boolean("status|vendorIsVendor_vendor/other.vnd"));

	// An empty list: both steps select 0.
	m_data.writeFile("vendor/empty.vnd", cs_heading);
	make("vendor/empty.vnd");
	// With nothing in it, the root opens as an item list, state 3.
	EXPECT_EQ(state(), 3);
	for (char const * const step : {"status|VendorNextItem", "status|VendorPreviousItem"})
	{
		command(step);
		EXPECT_EQ(m_helper->getSelectedItem(), 0) << step;
	}
}

// The item rows are kept while the category stays: another category shows its own items, and a
// load of the shared vendor that pruned it (as another shop's opening does) drops a row taken away.
TEST_F(VendorBrowsingTest, theItemRowsFollowTheCategoryAndThePruningOfTheSharedVendor)
{
	make("vendor/browse.vnd");
	command("status|VendorSelectCategory_1");
	EXPECT_EQ(text("status|vendorItemName_1"), "Name of item/axe.itm");
	EXPECT_EQ(integer("status|vendorItemPlatinumCost_1"), 7);
	for (char const * const step : {"status|VendorSelectRootCategory", "status|VendorSelectCategory_0", "status|VendorSelectCategory_0", "status|VendorSelectCategory_0"})
		command(step);
	// The walk went root, armor, helm, deep. Row 0 is deep's only item, so row 1 reads as a
	// missing row with cost 0.
	EXPECT_EQ(text("status|vendorItemName_0"), "Name of item/deep.itm");
	EXPECT_EQ(integer("status|vendorItemPlatinumCost_0"), 5);
	EXPECT_EQ(text("status|vendorItemName_1"), "(none)");
	EXPECT_EQ(integer("status|vendorItemPlatinumCost_1"), 0);

	command("status|VendorSelectRootCategory");
	command("status|VendorSelectCategory_1");
	EXPECT_EQ(text("status|vendorItemName_1"), "Name of item/axe.itm");
	// The store no longer sells the axe: the next load prunes the shared vendor.
	VendorList::fetchModifiable(CrcString("vendor/browse.vnd"))->getRootCategory()->getChild(1)->keepItems([](int32 const record) { return record != 3; });
	// The line above keeps the records its predicate accepts, which drops record 3, the axe in
	// weapons (root child 1). This load's result is discarded, and the helper reads the same
	// shared vendor.
	load("vendor/browse.vnd", player(1, false));
	EXPECT_EQ(text("status|vendorItemName_0"), "Name of item/sword.itm");
	EXPECT_EQ(text("status|vendorItemName_1"), "(none)");
	EXPECT_EQ(integer("status|vendorItemPlatinumCost_1"), 0);
	// A missing row offers no platinum purchase.
	EXPECT_FALSE(boolean("status|vendorItemCanPurchaseWithPlatinum_1"));
}

// The kit's general vendor through the real status screen: its root categories, "gear" nesting
// "weapons" and "armor", the armor's one item; stepping stops at both ends, Back at the root
// does nothing, and "status|vendorSelectedItem" stays -1 while the row mark follows.
TEST_F(VendorBrowsingTest, theKitsGeneralVendorIsBrowsedThroughTheStatusScreen)
{
	for (StarterDataKit::File const & file : StoreKitFiles::getStorefrontFiles())
		m_data.writeFile(file.fileName, file.contents());
	// The status screen builds its own helper; helper is a reference into it and is read again
	// after each command.
	StatusWindow & status = openStorefront(StoreKitFiles::cms_generalVendorName);
	VendorUiHelper const & helper = status.getVendorUiHelper();
	EXPECT_EQ(state(), 0);
	EXPECT_EQ(status.getInteger(CrcString("status|vendorNumberOfCategories")), 4);
	// In the general vendor, Back at the root changes nothing. Gear (child 0) holds subcategories,
	// so it shows state 1. Armor (gear's child 1) holds one item, which is selected at once, so
	// both steps leave the selection at 0.
	walk(status.getVendorUiHelper(), [&status](std::string const & label) { command(status, label); }, [&status](std::string const & label) { return status.getInteger(CrcString(label)); },
		[&status](std::string const & label) { return status.getBoolean(CrcString(label)); }, {
		{"status|VendorBack", 1, 0, -1},
		{"status|VendorSelectCategory_0", 2, 1, -1},
		{"status|VendorSelectCategory_1", 3, 3, 0},
		{"status|VendorPreviousItem", 3, 3, 0},
		{"status|VendorNextItem", 3, 3, 0},
		{"status|VendorBack", 2, 1, -1},
		{"status|VendorSelectRootCategory", 1, 0, -1},
	});
	EXPECT_TRUE(status.getBoolean(CrcString("status|vendorIsVendor_vendor/other.vnd||vendor/general.vnd")));
	EXPECT_FALSE(status.getBoolean(CrcString("status|vendorIsVendor_vendor/other.vnd")));

	// A path to the sword opens its category on it; a path to a category opens that.
	status.getVendorUiHelper().openPath(std::string(StoreKitFiles::cms_generalVendorName) + ":" + StoreKitFiles::cms_storefrontItems[2].fileName);
	// A path of the vendor name, ":" and an item file opens that item's category at depth 3 with
	// the item selected.
	EXPECT_EQ(helper.getDepth(), 3);
	EXPECT_EQ(state(), 3);
	EXPECT_EQ(status.getString(CrcString("status|vendorSelectedItemName")), StoreKitFiles::cms_storefrontItems[2].name);
	// A bare category path opens that category.
	status.getVendorUiHelper().openPath("gear");
	EXPECT_EQ(helper.getDepth(), 2);
	EXPECT_EQ(state(), 1);
}

TEST_F(VendorBrowsingTest, openingAPathReachesAnItemsCategoryOrACategory)
{
	make("vendor/browse.vnd:item/deep.itm");
	// The axe is item 1 of weapons, one level below the root.
	m_helper->openPath("vendor/browse.vnd:item/axe.itm");
	EXPECT_EQ(m_helper->getDepth(), 2);
	EXPECT_EQ(m_helper->getSelectedItem(), 1);
	EXPECT_EQ(state(), 3);
	// Armor holds a subcategory, so it opens in state 1 with nothing selected.
	m_helper->openPath("armor");
	EXPECT_EQ(m_helper->getDepth(), 2);
	EXPECT_EQ(m_helper->getSelectedItem(), -1);
	EXPECT_EQ(state(), 1);
	// A category holding items opens on them, a piece without a match skipped.
	m_helper->openPath("armor/nowhere/helm");
	EXPECT_EQ(m_helper->getDepth(), 3);
	EXPECT_EQ(m_helper->getSelectedItem(), 0);
	EXPECT_EQ(state(), 3);
	// The path holds only a vendor name, with no item or category, so the depth stays where the
	// last path left it.
	m_helper->openPath("vendor/browse.vnd");
	EXPECT_EQ(m_helper->getDepth(), 3) << "no target: nothing happens";
}

TEST_F(VendorBrowsingTest, purchasesWaitForTheConfirmationAndNothingStartsWhileOneIsPending)
{
	make("vendor/browse.vnd");
	command("status|VendorSelectCategory_1");
	// The sword, item 0 of weapons, is selected on entering the category.
	command("status|VendorPurchaseSelectedItemWithGold");
	ItemPurchaseConfirmationWindow * const confirmation = dynamic_cast<ItemPurchaseConfirmationWindow *>(WindowManager::getTopWindow());
	ASSERT_TRUE(confirmation);
	command(*confirmation, "purchaseConfirmation|Yes");
	// One request carries the ids of the item and of the vendor, and the helper then counts itself
	// busy through m_busy.
	EXPECT_EQ(sent("ItemPurchaseRequest"), std::vector<std::string>{WireBuilder().u32(wireTypeId("item/sword.itm")).u32(wireTypeId("vendor/browse.vnd")).bytes()});
	EXPECT_EQ(m_busy, 1);

	// While busy: nothing starts, platinum is not offered, gold still is.
	command("status|VendorSelectItem_1");
	EXPECT_FALSE(boolean("status|vendorSelectedItemCanPurchaseWithPlatinum"));
	command("status|VendorSelectItem_0");
	EXPECT_TRUE(boolean("status|vendorSelectedItemCanPurchaseWithGold"));
	Window * const top = WindowManager::getTopWindow();
	command("status|VendorPurchaseSelectedItemWithGold");
	command("status|VendorPurchaseSelectedItemWithPlatinum");
	EXPECT_EQ(WindowManager::getTopWindow(), top);

	// Clearing the counter stands in for the answer that ends the purchase.
	m_busy = 0;
	command("status|VendorSelectItem_1");
	EXPECT_TRUE(boolean("status|vendorSelectedItemCanPurchaseWithPlatinum"));
	command("status|VendorPurchaseSelectedItemWithPlatinum");
	command(static_cast<ItemPurchaseConfirmationWindow &>(*WindowManager::getTopWindow()), "purchaseConfirmation|Yes");
	// The platinum request carries the same two ids, followed by the further fields built here.
	EXPECT_EQ(sent("PlatinumItemPurchaseRequest"), std::vector<std::string>{WireBuilder().u32(wireTypeId("item/axe.itm")).u32(wireTypeId("vendor/browse.vnd")).raw(std::string(UniqueId::cms_size, '\0')).u32(0).str("").bytes()});
}

// On the real status screen the purchase's busy state is the screen's: while it waits, neither
// command opens a confirmation or sends anything, platinum is not offered and gold is as before;
// the zone server's "ItemPurchaseResponse" ends it.
TEST_F(VendorBrowsingTest, theStatusScreensPlatinumPurchaseWaitsForTheZoneServersAnswer)
{
	StatusWindow & status = openStorefront("vendor/browse.vnd");
	// Here the busy state is the screen's request state, not a counter the test owns.
	auto const label = [&status](char const * const name) { return status.getBoolean(CrcString(name)); };
	command(status, "status|VendorSelectCategory_1");
	// Kept to show that the gold offer is unchanged while the request waits.
	bool const goldBefore = label("status|vendorSelectedItemCanPurchaseWithGold");
	command(status, "status|VendorSelectItem_1");
	ASSERT_TRUE(label("status|vendorSelectedItemCanPurchaseWithPlatinum"));
	command(status, "status|VendorPurchaseSelectedItemWithPlatinum");
	ItemPurchaseConfirmationWindow * const confirmation = dynamic_cast<ItemPurchaseConfirmationWindow *>(WindowManager::getTopWindow());
	ASSERT_TRUE(confirmation);
	command(*confirmation, "purchaseConfirmation|Yes");
	EXPECT_EQ(sent("PlatinumItemPurchaseRequest"), std::vector<std::string>{WireBuilder().u32(wireTypeId("item/axe.itm")).u32(wireTypeId("vendor/browse.vnd")).raw(std::string(UniqueId::cms_size, '\0')).u32(0).str("").bytes()});
	EXPECT_EQ(status.getRequestState(), 1);

	EXPECT_FALSE(label("status|vendorSelectedItemCanPurchaseWithPlatinum"));
	for (char const * const buy : {"status|VendorPurchaseSelectedItemWithPlatinum", "status|VendorPurchaseSelectedItemWithGold"})
	{
		Window * const top = WindowManager::getTopWindow();
		command(status, buy);
		EXPECT_EQ(WindowManager::getTopWindow(), top) << buy;
	}
	// Neither blocked command sent a further request of either kind.
	EXPECT_TRUE(sent("PlatinumItemPurchaseRequest").empty());
	EXPECT_TRUE(sent("ItemPurchaseRequest").empty());
	command(status, "status|VendorSelectItem_0");
	EXPECT_EQ(label("status|vendorSelectedItemCanPurchaseWithGold"), goldBefore);

	// The server's positive answer is fed in until the request state returns to 0.
	serverSends({ZoneFrames::itemPurchaseResponse(true)}, [&status] { return status.getRequestState() == 0; });
	command(status, "status|VendorSelectItem_1");
	EXPECT_TRUE(label("status|vendorSelectedItemCanPurchaseWithPlatinum"));
}

TEST_F(VendorBrowsingTest, aPersonalListItemFromTheCampaignIsBoughtFromTheCampaignVendor)
{
	m_data.writeFile("vendor/own.vnd", vendorFile({{"", "item/helm.itm", 0, 3}}));
	// A personal list for own.vnd; per the assertion message below, it is made for level 0 and no
	// class.
	make("vendor/own.vnd_trim");
	ASSERT_EQ(m_helper->getOwnItemCount(), 1);
	// The helm row gives no offer, so the one item is the campaign's plain, since 1 <= 0 + 3.
	// Early (level 10) and the mage-bound magic are not offered.
	ASSERT_EQ(integer("status|vendorNumberOfItems"), 1) << "the one campaign item for level 0 and no class";
	EXPECT_EQ(state(), 3);
	command("status|VendorSelectItem_0");
	command("status|VendorPurchaseSelectedItemWithPlatinum");
	command(static_cast<ItemPurchaseConfirmationWindow &>(*WindowManager::getTopWindow()), "purchaseConfirmation|Yes");
	// The purchase names the campaign vendor, not own.vnd, because the item came from the campaign
	// list.
	EXPECT_EQ(sent("PlatinumItemPurchaseRequest"), std::vector<std::string>{WireBuilder().u32(wireTypeId("item/campaign/plain.itm")).u32(wireTypeId(PlatinumVendorWindow::cms_campaignVendorName)).raw(std::string(UniqueId::cms_size, '\0')).u32(0).str("").bytes()});
}

// The rest of a flag item's name without its four-character extension names the flag; a rest
// shorter than the extension names none.
TEST_F(VendorBrowsingTest, theRepurchaseTestReadsTheFlagsTheItemGrantsOrNeeds)
{
	// The player holds gem and vip.
	m_model->setAccountFlags({Crc::calculate("gem"), Crc::calculate("vip")});
	struct Case
	{
		char const * item;
		char const * flags;
		bool repurchasable;
	};
	Case const cases[] = {
		{"item/accountflag/gem.itm", "", false},
		{"item/accountflag/new.itm", "", true},
		{"item/other.itm", "vip", false},
		{"item/other.itm", "none", true},
		// No extension to cut: the held flag "gem" is not read from the rest "gem".
		{"item/accountflag/gem", "", true},
		{"item/accountflag/ab", "", true},
		{"item/characterflag/ab", "", true},
	};
	int number = 0;
	for (Case const & c : cases)
	{
		SCOPED_TRACE(std::string(c.item) + " " + c.flags);
		std::string const name = "vendor/flags" + std::to_string(++number) + ".vnd";
		// Each case gets its own vendor file name, so no vendor cached for an earlier case is
		// reused. The row's one item sits at the root and is read below as the selected item.
		m_data.writeFile(name.c_str(), vendorFile({{"", c.item, 5, 0, "", c.flags}}));
		make(name.c_str());
		EXPECT_EQ(boolean("status|vendorSelectedItemRepurchasable"), c.repurchasable);
	}
}

// A pack's requirements and modifications are those of its last entry marked for statistics:
// here a level loot table, whose loot table for the player's level (1 without a player) gives
// its first item.
TEST_F(VendorBrowsingTest, aPacksRepresentativeIsItsLastStatisticsEntryThroughTheLevelLootTable)
{
	ItemPackList::install();
	LootTableList::install();
	LevelLootTableList::install();
	writeItem("item/itempack/bundle.itm", 1);
	// Told apart by what they modify.
	for (auto const & [name, strength] : {std::pair<char const *, float>{"item/first.itm", 1.0f}, {"item/low.itm", 2.0f}, {"item/high.itm", 3.0f}})
	{
		// The three items differ only in their strength modification (1, 2 and 3), so the
		// modifications text tells which one is the representative.
		ItemTemplateFile file;
		file.modifications = {{"strength", strength}};
		m_data.writeFile(name, file.tree().toIff());
	}
	DataFileBuilder pack;
	pack.form("IPAK").form("0004").chunk("DATA").i32(0).i32(0).i32(0).i8(0).i8(0).end();
	pack.chunk("ILST").i32(1).f32(1.0f).str("item/first.itm").str("").i8(1).i8(1).end();
	pack.chunk("ILST").i32(1).f32(1.0f).str("item/helm.itm").str("").i8(1).i8(0).f32(1.0f).str("").str("loot/bundle.llt").i8(0).i8(1).end();
	pack.end().end();
	m_data.writeFile("itempack/bundle.ipk", pack.toIff());
	// Each level table maps level 0 to loot/low.ltb and a second starting level to loot/high.ltb:
	// level 1 for bundle.llt and level 2 for later.llt.
	for (auto const & [levelTable, second] : {std::pair<char const *, int32>{"loot/bundle.llt", 1}, {"loot/later.llt", 2}})
	{
		DataFileBuilder levels;
		levels.form("LLTB").chunk("0000").i32(0).str("loot/low.ltb").i32(second).str("loot/high.ltb").end().end();
		m_data.writeFile(levelTable, levels.toIff());
	}
	for (char const * const level : {"low", "high"})
	{
		DataFileBuilder loot;
		loot.form("LTAB").form("0001").chunk("DATA").f32(0.0f).i32(0).i32(0).f32(0.0f).i32(0).i32(0).str("").end();
		// Each loot table's first item is item/low.itm or item/high.itm.
		loot.chunk("ILST").f32(1.0f).str(std::string("item/") + level + ".itm").str("item/first.itm").end();
		loot.end().end();
		m_data.writeFile(std::string("loot/") + level + ".ltb", loot.toIff());
	}
	m_data.writeFile("vendor/packs.vnd", vendorFile({{"", "item/itempack/bundle.itm", 4, 0}, {"", "item/helm.itm", 0, 2}}));
	make("vendor/packs.vnd");
	auto const modifications = [](char const * const name) { return ItemTemplateList::fetch(CrcString(name))->getExpandedDescription(); };
	// Without this difference, the next expectation could not tell the two loot tables apart.
	ASSERT_NE(modifications("item/high.itm"), modifications("item/first.itm"));
	// Level 1 reaches bundle.llt's entry that starts at 1, which is loot/high.ltb, and its first
	// item is item/high.itm.
	EXPECT_EQ(text("status|vendorSelectedItemModifications"), modifications("item/high.itm")) << "level 1 reaches the second loot table";
	// Any other item is its own representative.
	command("status|VendorNextItem");
	EXPECT_EQ(text("status|vendorSelectedItemModifications"), modifications("item/helm.itm"));

	// A level loot table whose second entry starts at level 2: the first loot table.
	pack = DataFileBuilder();
	pack.form("IPAK").form("0004").chunk("DATA").i32(0).i32(0).i32(0).i8(0).i8(0).end();
	pack.chunk("ILST").i32(1).f32(1.0f).str("").str("loot/later.llt").i8(0).i8(1).f32(1.0f).str("item/first.itm").str("").i8(1).i8(0).end();
	pack.end().end();
	m_data.writeFile("itempack/later.ipk", pack.toIff());
	writeItem("item/itempack/later.itm", 1);
	m_data.writeFile("vendor/later.vnd", vendorFile({{"", "item/itempack/later.itm", 4, 0}}));
	make("vendor/later.vnd");
	// Level 1 is below later.llt's second start of 2, so loot/low.ltb applies and gives
	// item/low.itm.
	EXPECT_EQ(text("status|vendorSelectedItemModifications"), modifications("item/low.itm"));
}

TEST_F(VendorBrowsingTest, withoutAVendorTheStorePagesTextsShowNothingNotTheirLabels)
{
	// The menu's Shop: the storefront page with no vendor named.
	StatusWindow & status = openStorefront("");
	// No vendor is named, so the helper holds none.
	EXPECT_FALSE(status.getVendorUiHelper().getVendor());
	for (char const * const label : {"status|vendorCategoryName", "status|vendorCategoryName_0", "status|vendorCategoryPath", "status|vendorCategoryDescription", "status|vendorName_0", "status|vendorItemName_0",
			 "status|vendorItemDescription_0", "status|vendorItemRequirements_0", "status|vendorSelectedItemName", "status|vendorSelectedItemDescription", "status|vendorSelectedItemDetailedDescription",
			 "status|vendorSelectedItemRequirements", "status|vendorSelectedItemModifications"})
		EXPECT_EQ(status.getString(CrcString(label)), "") << label;

	// With a vendor, a category the category table lacks is still named by the label asked.
	make("vendor/browse.vnd");
	EXPECT_EQ(text("status|vendorCategoryName_0"), "status|vendorCategoryName_0");
}
