#ifndef INCLUDED_PlatinumVendorWindow_H
#define INCLUDED_PlatinumVendorWindow_H

#include "shared/window/ItemPurchaseConfirmationWindow.h"
#include "shared/window/PageOverlayWindow.h"

#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/dungeon/DungeonTable.h"
#include "shared/utility/PlatinumVendorTable.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/random/UniqueId.h"

#include <memory>
#include <string>
#include <vector>

class DynamicData;
class GameInstanceInfo;
class GameSettings;
class Icon;
class ItemTemplate;

// A vendor that sells for platinum (domain "platinumVendor|", on the page its source names):
// the items of one vendor file with icon, name, description and cost, which of them the
// player can afford and already owns. A buy opens the item purchase confirmation with a
// "PlatinumItemPurchaseRequest" (item, vendor, game instance, dungeon, password) that the
// confirmation sends; the window itself sends nothing and checks neither balance nor
// ownership. A confirmed purchase closes it (and, for an offer that asks for it, suspends the
// world view's drawing until the server creates the player's object again); a declined one
// leaves it open. Four sources: an offer of the platinum-vendor table, which lists every item
// of its vendor; a campaign, which lists the campaign vendor's access item; an offer for
// hosting a dungeon, or for joining a game, which list what the dungeon's purchase needs (a
// dungeon sold by another vendor lists nothing). Hosting and joining carry the game's
// password, which the player may type again. An overlay in the stack: keys and touches stop
// here; it closes on "Back", a key-up of key 0 or a lost zone connection.
class PlatinumVendorWindow : public PageOverlayWindow
{
public:
	// What every confirmation this window opens reports back; it outlives the window when the
	// confirmation does, and then does nothing.
	class ItemPurchaseResult : public ItemPurchaseConfirmationWindow::ResultInterface
	{
	public:
		explicit ItemPurchaseResult(PlatinumVendorWindow * window);

		void onPurchaseRequested() override;
		void onClosed(bool confirmed) override;
		void onPurchaseSent() override;

		void clearWindow();

	private:
		PlatinumVendorWindow * m_window;
	};

	static char const * const cms_campaignVendorName;

	PlatinumVendorWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, PlatinumVendorTable::Offer const & offer);
	PlatinumVendorWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, DungeonCategoryTable::Category const & campaign);
	PlatinumVendorWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, PlatinumVendorTable::Offer const & offer, DungeonTable::Dungeon const & dungeon, std::string const & password);
	PlatinumVendorWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, PlatinumVendorTable::Offer const & offer, GameInstanceInfo const & game, std::string const & password);
	~PlatinumVendorWindow() override;

	void deactivate() override;
	bool getBoolean(CrcString const & label) override;
	std::shared_ptr<UiImage const> getImage(CrcString const & label) override;
	int32 getInteger(CrcString const & label) override;
	std::string const & getString(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;

	std::shared_ptr<GameSettings> const & getStaticData() const;
	CrcString const & getVendorFileName() const;
	UniqueId const & getInstanceId() const;
	uint32 getDungeonId() const;
	bool isLoadingScreenShownOnPurchase() const;
	std::string const & getPassword() const;
	bool isTextInputActive() const;
	int32 getNumberOfItems() const;
	// The item templates' names in list order.
	std::vector<CrcString> getItemNames() const;
	// -1 while none is.
	int32 getSelectedItem() const;

private:
	// What a source gives the window.
	struct Source
	{
		CrcString uiPage;
		CrcString icon;
		std::string name;
		std::string description;
		CrcString vendor;
		// Rows must sell this item when set; a source that lists nothing lists no row.
		bool filterByItem = false;
		CrcString item;
		bool listsNothing = false;
		UniqueId instanceId;
		uint32 dungeonId = 0;
		bool showLoadingScreen = false;
		bool allowShowingPassword = true;
		std::string password;
	};

	struct ListedItem
	{
		CrcString itemTemplateName;
		std::shared_ptr<ItemTemplate const> itemTemplate;
		std::shared_ptr<Icon const> icon;
		int32 platinumCost = 0;
	};

	static Source offerSource(PlatinumVendorTable::Offer const & offer);
	static Source dungeonSource(PlatinumVendorTable::Offer const & offer, DungeonTable::Dungeon const & dungeon);

	PlatinumVendorWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, Source const & source);

	ListedItem const * findItem(int32 index) const;
	std::string const & answerText(ListedItem const * item, std::string const & (ItemTemplate::*text)() const);
	bool isOwned(ListedItem const * item) const;
	void buy(ListedItem const * item);
	void enterPassword();
	void onPasswordEntered(std::string const & text);
	void cancelTextInput();

	std::shared_ptr<GameSettings> const m_staticData;
	std::string const m_vendorNameText;
	std::string const m_vendorDescriptionText;
	std::shared_ptr<Icon const> const m_vendorIcon;
	CrcString const m_vendorFileName;
	UniqueId const m_instanceId;
	uint32 const m_dungeonId;
	bool const m_showLoadingScreen;
	bool const m_allowShowingPassword;
	std::vector<ListedItem> m_items;
	std::shared_ptr<ItemPurchaseResult> const m_purchaseResult;
	bool m_textInputActive;
	std::string m_password;
	int32 m_selectedItem;
	std::string m_answer;
};

#endif
