/*
 * Checks the platinum vendor window in each of its construction forms against data written in
 * SetUp: a vendor file, a platinum vendor table and dungeon tables. Each form decides which items
 * are listed, which vendor file and name are reported, whether the password may be shown, and what
 * bytes a confirmed buy sends. A buy always passes through an ItemPurchaseConfirmationWindow, and
 * only its Yes sends the request and asks the vendor to close. The later tests cover suspension of
 * world drawing on a loading purchase, affordability, selection bounds, cancelling password entry,
 * and the order of the hosted helpers.
 */
#include "ShopWindowsTestKit.h"
#include "HostedHelpersTestKit.h"
#include "../game/DungeonTablesTestKit.h"

#include "shared/core/GameInstanceInfo.h"
#include "shared/inventory/ItemTemplateList.h"

#include "testSupport/WireBytes.h"

#include <cstring>

namespace PlatinumVendorWindowTestNamespace
{
	using namespace ShopWindowsTestKit;

	char const * const cs_lantern = "item/platinum/lantern.itm";
	char const * const cs_banner = "item/platinum/banner.itm";

	// Tab-separated header of the vendor file; vendorRow must give one field per column, in this
	// order.
	std::string const cs_vendorHeading = "category\titemTemplateFileName\titunesProductId\tplatinumCost\toriginalPlatinumCost\tgoldCost\toriginalGoldCost\t"
		"renderAvatar\tshowAvatarStatistics\tshowPotions\tfeatured\tunavailable\taccessFlags\n";

	// Builds one row: empty category, item file, empty product id, platinum cost, eight zeros, and
	// an empty accessFlags. vendorRow(cs_lantern, 7) gives "\titem/platinum/lantern.itm\t\t7"
	// followed by eight "\t0" fields and then "\t\n".
	std::string vendorRow(char const * const item, int const cost)
	{
		return std::string("\t") + item + "\t\t" + std::to_string(cost) + "\t0\t0\t0\t0\t0\t0\t0\t0\t\n";
	}

	// A fixed instance id, so the joining form's request bytes can be predicted.
	UniqueId instanceId()
	{
		uint8 bytes[UniqueId::cms_size];
		std::memset(bytes, 0x5a, sizeof(bytes));
		return UniqueId::fromBytes(bytes);
	}

	class PlatinumVendorWindowTest : public ShopWindowsFixture
	{
	protected:
		void SetUp() override
		{
			ShopWindowsFixture::SetUp();
			// These rows go to the campaign vendor file; the offer forms report the vendor named
			// in the table entry instead.
			m_data.writeFile(PlatinumVendorWindow::cms_campaignVendorName, cs_vendorHeading + vendorRow(cs_lantern, 7) + vendorRow(cs_banner, 9));
			DataFileBuilder table;
			table.form("PLVT").form("0000");
			// One offer tagged "gems". Its third field is the name the window reports as
			// vendorName, and its last field is the vendor file that offer() forms use.
			table.chunk("DATA").str("gems").str("ui/vendor.uip").str("Gems").str("About gems").str("").str(StoreKitFiles::cms_platinumVendorName).end();
			table.end().end();
			m_data.writeFile(PlatinumVendorTable::cms_fileName, table.toIff());
			// The table is installed and then loaded from the file just written, so the load has
			// to come after the write.
			PlatinumVendorTable::install();
			PlatinumVendorTable::load();
			// Three dungeons for the hosting forms. vault needs a character flag and is sold
			// through the platinum vendor for the banner. keep is a copy sold by another vendor.
			// field has no purchase data.
			DungeonTableFiles::Row vault;
			vault.name = "vault";
			vault.purchaseRequiredCharacterFlag = "vaultflag";
			vault.purchaseVendorFileName = StoreKitFiles::cms_platinumVendorName;
			vault.purchaseItemFileName = cs_banner;
			DungeonTableFiles::Row keep = vault;
			keep.name = "keep";
			keep.purchaseVendorFileName = "vendor/other.vnd";
			DungeonTableFiles::Row field;
			field.name = "field";
			loadDungeonTables(m_data, {vault, keep, field});
		}

		static PlatinumVendorTable::Offer const & offer()
		{
			return PlatinumVendorTable::find(CrcString("gems"));
		}

		// A campaign category whose access item is the banner; the campaign form lists that item
		// and reports displayName as the vendor name.
		static DungeonCategoryTable::Category campaign()
		{
			DungeonCategoryTable::Category category;
			category.name = CrcString("caves");
			category.displayName = CrcString("The caves");
			category.mapDescription = CrcString("Dark.");
			category.purchaseCampaignUiPage = CrcString("ui/vendor.uip");
			category.accessItemTemplate = CrcString(cs_banner);
			return category;
		}

		static DungeonTable::Dungeon const & dungeon(char const * const name)
		{
			return DungeonTable::getDungeon(CrcString(name).getCrc());
		}

		// Expected purchase body: item and vendor wire ids as 32-bit values, the instance id's raw
		// bytes, the dungeon id, then the password string.
		static std::string purchaseBytes(char const * const item, char const * const vendor, UniqueId const & instance, uint32 const dungeonId, std::string const & password)
		{
			return WireBuilder().u32(wireTypeId(item)).u32(wireTypeId(vendor)).raw(std::string(reinterpret_cast<char const *>(instance.getBytes()), UniqueId::cms_size)).u32(dungeonId).str(password).bytes();
		}
	};
}

using namespace PlatinumVendorWindowTestNamespace;

TEST_F(PlatinumVendorWindowTest, theFourFormsListTheirVendorsItemsAndBuyWithTheirGameInTheRequest)
{
	uint32 const vault = CrcString("vault").getCrc();
	// The two games differ only in the fourth argument; in the cases below, the one built with
	// true allows showing the password and the other does not.
	GameInstanceInfo const game(static_cast<int32>(vault), 0, instanceId(), true, 1, false);
	GameInstanceInfo const openGame(static_cast<int32>(vault), 0, instanceId(), false, 1, false);
	struct Case
	{
		char const * name;
		std::function<PlatinumVendorWindow *()> open;
		std::vector<std::string> items;
		char const * vendor;
		char const * vendorName;
		bool allowShowingPassword;
		std::string request;
	};
	// Only cases with a non-empty request buy item 1; the others just check the listing and the
	// reported values.
	Case const cases[] = {
		{"an offer lists every item", [&] { return new PlatinumVendorWindow(m_staticData, m_model, offer()); }, {cs_lantern, cs_banner}, StoreKitFiles::cms_platinumVendorName, "Gems", true,
			purchaseBytes(cs_banner, StoreKitFiles::cms_platinumVendorName, UniqueId(), 0, "")},
		{"a campaign lists its access item", [&] { return new PlatinumVendorWindow(m_staticData, m_model, campaign()); }, {cs_banner}, PlatinumVendorWindow::cms_campaignVendorName, "The caves", true, std::string()},
		{"hosting a dungeon sold by the offer's vendor lists its item", [&] { return new PlatinumVendorWindow(m_staticData, m_model, offer(), dungeon("vault"), "pw"); }, {cs_banner}, StoreKitFiles::cms_platinumVendorName, "Gems", true, std::string()},
		{"hosting a dungeon sold by another vendor lists nothing", [&] { return new PlatinumVendorWindow(m_staticData, m_model, offer(), dungeon("keep"), "pw"); }, {}, StoreKitFiles::cms_platinumVendorName, "Gems", true, std::string()},
		{"hosting a purchase-free dungeon lists every item", [&] { return new PlatinumVendorWindow(m_staticData, m_model, offer(), dungeon("field"), "pw"); }, {cs_lantern, cs_banner}, StoreKitFiles::cms_platinumVendorName, "Gems", true,
			purchaseBytes(cs_banner, StoreKitFiles::cms_platinumVendorName, UniqueId(), CrcString("field").getCrc(), "pw")},
		{"joining a game carries its instance", [&] { return new PlatinumVendorWindow(m_staticData, m_model, offer(), game, "pw"); }, {cs_banner}, StoreKitFiles::cms_platinumVendorName, "Gems", true, std::string()},
		{"an open game hides the password", [&] { return new PlatinumVendorWindow(m_staticData, m_model, offer(), openGame, ""); }, {cs_banner}, StoreKitFiles::cms_platinumVendorName, "Gems", false, std::string()},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.name);
		PlatinumVendorWindow & window = *c.open();
		EXPECT_STREQ(window.getName(), "VendorWindow");
		std::vector<std::string> items;
		for (CrcString const & item : window.getItemNames())
			items.push_back(item.getStdString());
		EXPECT_EQ(items, c.items);
		EXPECT_EQ(window.getVendorFileName(), CrcString(c.vendor));
		EXPECT_EQ(window.getString(CrcString("platinumVendor|vendorName")), c.vendorName);
		EXPECT_EQ(window.getBoolean(CrcString("platinumVendor|allowShowingPassword")), c.allowShowingPassword);
		// The first item starts selected when any are listed, otherwise none (-1).
		EXPECT_EQ(window.getSelectedItem(), items.empty() ? -1 : 0);
		EXPECT_EQ(window.getBoolean(CrcString("platinumVendor|hasMultipleVendorItems")), items.size() >= 2);
		if (!c.request.empty())
		{
			// The buy opens a confirmation on top without sending; Yes sends the request and marks
			// the vendor for closing.
			command(window, "platinumVendor|Buy_1");
			ItemPurchaseConfirmationWindow * const confirmation = dynamic_cast<ItemPurchaseConfirmationWindow *>(WindowManager::getTopWindow());
			ASSERT_TRUE(confirmation);
			EXPECT_TRUE(sentFrames().empty());
			command(*confirmation, "purchaseConfirmation|Yes");
			EXPECT_EQ(sent("PlatinumItemPurchaseRequest"), std::vector<std::string>{c.request});
			EXPECT_TRUE(window.isCloseRequested());
		}
		// Nothing to buy past the end of the list.
		size_t const windows = static_cast<size_t>(WindowManager::getNumberOfWindows());
		// An index equal to the list size is one past the end and opens no window.
		command(window, "platinumVendor|Buy_" + std::to_string(items.size()));
		EXPECT_EQ(static_cast<size_t>(WindowManager::getNumberOfWindows()), windows);
		// Clearing the windows between cases keeps each case's top window and window count
		// independent.
		WindowManager::removeAllWindows();
	}

	// The joining form's request: the instance, the dungeon and the typed password.
	PlatinumVendorWindow & window = *new PlatinumVendorWindow(m_staticData, m_model, offer(), game, "");
	EXPECT_EQ(window.getString(CrcString("platinumVendor|password")), "<Password>");
	command(window, "platinumVendor|EnterPassword");
	// A second EnterPassword while entry is already open does not raise another text request.
	command(window, "platinumVendor|EnterPassword");
	EXPECT_EQ(m_platform.getTextRequests().size(), 1u);
	m_platform.answerTextInput("open sesame");
	EXPECT_EQ(window.getString(CrcString("platinumVendor|password")), "open sesame");
	command(window, "platinumVendor|BuySelectedVendorItem");
	command(static_cast<ItemPurchaseConfirmationWindow &>(*WindowManager::getTopWindow()), "purchaseConfirmation|Yes");
	// The request carries the fixed instance id, the vault's crc as the dungeon id, and the typed
	// password.
	EXPECT_EQ(sent("PlatinumItemPurchaseRequest"), std::vector<std::string>{purchaseBytes(cs_banner, StoreKitFiles::cms_platinumVendorName, instanceId(), vault, "open sesame")});
}

// A declined confirmation keeps the vendor and clears a suspension that was set beforehand. A
// confirmed one suspends world drawing, and after two frames no window is left. The player's
// arrival then lifts the suspension.
TEST_F(PlatinumVendorWindowTest, aConfirmedPurchaseClosesTheVendorAndSuspendsTheWorldsDrawingUntilThePlayerComesBack)
{
	PlatinumVendorTable::Offer loading = offer();
	loading.showLoadingScreenOnPurchase = true;
	PlatinumVendorWindow & declined = *new PlatinumVendorWindow(m_staticData, m_model, loading);
	// Drawing is suspended first so the test can see that No clears it.
	m_model->setWorldDrawingSuspended(true);
	command(declined, "platinumVendor|Buy_0");
	command(static_cast<ItemPurchaseConfirmationWindow &>(*WindowManager::getTopWindow()), "purchaseConfirmation|No");
	frame();
	EXPECT_EQ(WindowManager::getTopWindow(), &declined);
	EXPECT_FALSE(declined.isCloseRequested());
	EXPECT_FALSE(m_model->isWorldDrawingSuspended());

	command(declined, "platinumVendor|Buy_0");
	command(static_cast<ItemPurchaseConfirmationWindow &>(*WindowManager::getTopWindow()), "purchaseConfirmation|Yes");
	EXPECT_TRUE(m_model->isWorldDrawingSuspended());
	frame();
	frame();
	EXPECT_TRUE(windowNames().empty());
	// Drawing resumes only once the player is sent.
	sendPlayer();
	EXPECT_FALSE(m_model->isWorldDrawingSuspended());
}

TEST_F(PlatinumVendorWindowTest, aSelectionOutsideTheListLeavesNoneAndClosingCancelsTheEntryAndForgetsThePassword)
{
	// With 25 platinum, item 0 is affordable and item 1, at 120, is not; gold reads 0 from the
	// totals.
	m_model->setPlatinumTotals(25, 0);
	PlatinumVendorWindow & window = *new PlatinumVendorWindow(m_staticData, m_model, offer());
	EXPECT_TRUE(window.getBoolean(CrcString("platinumVendor|affordable_0")));
	EXPECT_FALSE(window.getBoolean(CrcString("platinumVendor|affordable_1")));
	EXPECT_EQ(window.getInteger(CrcString("platinumVendor|cost_1")), 120);
	EXPECT_EQ(window.getInteger(CrcString("platinumVendor|gold")), 0);

	command(window, "platinumVendor|SelectVendorItem_1");
	EXPECT_EQ(window.getString(CrcString("platinumVendor|selectedVendorItemName")), "Guild banner");
	// An index past the end, a negative one, and one too large for an int each clear the
	// selection, and a buy with nothing selected opens no confirmation.
	for (char const * const label : {"platinumVendor|SelectVendorItem_2", "platinumVendor|SelectVendorItem_-1", "platinumVendor|SelectVendorItem_99999999999"})
	{
		SCOPED_TRACE(label);
		// Selecting item 1 first makes each label prove that it clears a real selection.
		command(window, "platinumVendor|SelectVendorItem_1");
		command(window, label);
		EXPECT_EQ(window.getSelectedItem(), -1);
		EXPECT_EQ(window.getString(CrcString("platinumVendor|selectedVendorItemName")), "");
		command(window, "platinumVendor|BuySelectedVendorItem");
		EXPECT_EQ(WindowManager::getTopWindow(), &window);
	}

	command(window, "platinumVendor|EnterPassword");
	EXPECT_TRUE(window.isTextInputActive());
	// Deactivating while text entry is open ends the entry both in the window and on the platform,
	// and the password keeps its placeholder.
	window.deactivate();
	EXPECT_FALSE(window.isTextInputActive());
	EXPECT_FALSE(m_platform.textInputActive);
	EXPECT_EQ(window.getString(CrcString("platinumVendor|password")), "<Password>");
}

TEST_F(PlatinumVendorWindowTest, itsHelpersAnswerTheirDomainsInTheirOrderTheActionPointsFirst)
{
	using namespace HostedHelpersTestKit;
	// The action point helper is expected first, then player, then system message.
	expectHosted(*new PlatinumVendorWindow(m_staticData, m_model, offer()), {actionPoint(), player(), systemMessage()});
}
