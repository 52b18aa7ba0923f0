/*
 * Runs a platinum vendor page. It lists the items of one vendor table, possibly narrowed to a
 * single item template, and answers the page's queries about their names, icons, costs, ownership
 * and affordability. Each public constructor builds a Source that describes the vendor, the texts,
 * the icon and any dungeon or instance, then delegates to the Source constructor. That constructor
 * fetches the vendor and its item templates into m_items and selects the first item. A buy opens a
 * confirmation window that carries a prepared purchase request and a shared ItemPurchaseResult,
 * which calls back into this window; the destructor detaches that result so the calls stop. The
 * password for a protected instance comes from the platform's text input and is cleared whenever
 * the window deactivates or is destroyed.
 */
#include "shared/window/PlatinumVendorWindow.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/game/DynamicData.h"
#include "shared/ui/UiHelperLabels.h"
#include "shared/window/PlatinumPurchaseWindow.h"
#include "shared/ui/ActionPointUiHelper.h"
#include "shared/ui/PlayerUiHelper.h"
#include "shared/ui/SystemMessageUiHelper.h"

#include "shared/core/GameInstanceInfo.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/message/ItemMessages.h"
#include "shared/player/PlayerEvents.h"
#include "shared/store/Vendor.h"
#include "shared/store/VendorList.h"

#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/userInterface/UiImage.h"

#include "shared/object/Object.h"
#include "shared/window/WindowManager.h"

#include <string_view>

namespace PlatinumVendorWindowNamespace
{
	// Indexed prefixes. The number after each is a position in m_items, checked by findItem, so
	// platinumVendor|cost_1 answers the cost of the second listed item, or 0 past the end of the
	// list.
	constexpr std::string_view cs_vendorAvailablePrefix = "platinumVendor|available_";
	constexpr std::string_view cs_vendorAffordablePrefix = "platinumVendor|affordable_";
	constexpr std::string_view cs_vendorItemOwnedPrefix = "platinumVendor|vendorItemOwned_";
	constexpr std::string_view cs_vendorItemIconPrefix = "platinumVendor|vendorItemIcon_";
	constexpr std::string_view cs_vendorCostPrefix = "platinumVendor|cost_";
	constexpr std::string_view cs_vendorNamePrefix = "platinumVendor|name_";
	constexpr std::string_view cs_vendorItemDescriptionPrefix = "platinumVendor|vendorItemDescription_";
	constexpr std::string_view cs_vendorSelectPrefix = "platinumVendor|SelectVendorItem_";
	constexpr std::string_view cs_vendorBuyPrefix = "platinumVendor|Buy_";

	// Built once, on first use, so each label's CRC is computed a single time.
	struct VendorLabels
	{
		CrcString const allowShowingPassword{"platinumVendor|allowShowingPassword"};
		CrcString const hasMultipleVendorItems{"platinumVendor|hasMultipleVendorItems"};
		CrcString const selectedVendorItemOwned{"platinumVendor|selectedVendorItemOwned"};
		CrcString const vendorIcon{"platinumVendor|vendorIcon"};
		CrcString const selectedVendorItemIcon{"platinumVendor|selectedVendorItemIcon"};
		CrcString const platinum{"platinumVendor|platinum"};
		CrcString const gold{"platinumVendor|gold"};
		CrcString const numberOfVendorItems{"platinumVendor|numberOfVendorItems"};
		CrcString const vendorName{"platinumVendor|vendorName"};
		CrcString const vendorDescription{"platinumVendor|vendorDescription"};
		CrcString const password{"platinumVendor|password"};
		CrcString const selectedVendorItemName{"platinumVendor|selectedVendorItemName"};
		CrcString const selectedVendorItemDescription{"platinumVendor|selectedVendorItemDescription"};
		CrcString const selectedVendorItemDetailedDescription{"platinumVendor|selectedVendorItemDetailedDescription"};
		CrcString const back{"platinumVendor|Back"};
		CrcString const purchasePlatinum{"platinumVendor|PurchasePlatinum"};
		CrcString const buySelectedVendorItem{"platinumVendor|BuySelectedVendorItem"};
		CrcString const enterPassword{"platinumVendor|EnterPassword"};
	};

	VendorLabels const & getVendorLabels()
	{
		static VendorLabels const labels;
		return labels;
	}

	// Shown by the password label while no password has been entered.
	std::string const cms_passwordPlaceholder = "<Password>";
}

using namespace PlatinumVendorWindowNamespace;

// Vendor table used for every campaign purchase, narrowed to the campaign's access item.
char const * const PlatinumVendorWindow::cms_campaignVendorName = "vendor/campaign.vnd";

// ======================================================================

PlatinumVendorWindow::ItemPurchaseResult::ItemPurchaseResult(PlatinumVendorWindow * const window) :
	m_window(window)
{
}

// Nothing to do when the confirmation sends the request.
void PlatinumVendorWindow::ItemPurchaseResult::onPurchaseRequested()
{
}

// Acts only for vendors that show a loading screen: world drawing is suspended when the player
// confirmed and resumed when the player did not.
void PlatinumVendorWindow::ItemPurchaseResult::onClosed(bool const confirmed)
{
	if (m_window && m_window->m_showLoadingScreen)
		m_window->getSession()->setWorldDrawingSuspended(confirmed);
}

// A sent purchase closes the vendor.
void PlatinumVendorWindow::ItemPurchaseResult::onPurchaseSent()
{
	if (m_window)
		m_window->requestClose();
}

// Called from the vendor's destructor. Because the confirmation shares this result object, it may
// outlive the window, and every callback above then does nothing.
void PlatinumVendorWindow::ItemPurchaseResult::clearWindow()
{
	m_window = nullptr;
}

// ======================================================================

PlatinumVendorWindow::Source PlatinumVendorWindow::offerSource(PlatinumVendorTable::Offer const & offer)
{
	// Copies the offer's page, icon, texts, vendor and loading-screen setting. The item filter,
	// the ids and the password are left as Source sets them.
	Source source;
	source.uiPage = offer.uiPage;
	source.icon = offer.icon;
	source.name = offer.name;
	source.description = offer.description;
	source.vendor = offer.vendor;
	source.showLoadingScreen = offer.showLoadingScreenOnPurchase;
	return source;
}

// A dungeon that needs a purchase lists only its purchase item, and only from its own vendor.
PlatinumVendorWindow::Source PlatinumVendorWindow::dungeonSource(PlatinumVendorTable::Offer const & offer, DungeonTable::Dungeon const & dungeon)
{
	Source source = offerSource(offer);
	// Sets listsNothing when the vendor does not match. The Source constructor then skips fetching
	// the vendor, so such a window opens with an empty list and no selection (-1).
	if (dungeon.isPurchaseRequired())
	{
		source.listsNothing = source.vendor != dungeon.getPurchaseVendorFileName();
		source.filterByItem = true;
		source.item = dungeon.getPurchaseItemFileName();
	}
	return source;
}

PlatinumVendorWindow::PlatinumVendorWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, PlatinumVendorTable::Offer const & offer) :
	PlatinumVendorWindow(staticData, session, offerSource(offer))
{
}

// No offer is involved here. The campaign's page, icon and localized texts are copied, the
// campaign vendor is narrowed to the campaign's access item, and no dungeon or instance is set.
PlatinumVendorWindow::PlatinumVendorWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, DungeonCategoryTable::Category const & campaign) :
	PlatinumVendorWindow(staticData, session, [&campaign] {
		Source source;
		source.uiPage = campaign.purchaseCampaignUiPage;
		source.icon = campaign.icon;
		source.name = campaign.displayName.getStdString();
		source.description = campaign.mapDescription.getStdString();
		source.vendor = CrcString(cms_campaignVendorName);
		source.filterByItem = true;
		source.item = campaign.accessItemTemplate;
		return source;
	}())
{
}

// Adds the dungeon id and the given password to the dungeon source. No instance id is set, and
// allowShowingPassword is left as Source sets it.
PlatinumVendorWindow::PlatinumVendorWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, PlatinumVendorTable::Offer const & offer, DungeonTable::Dungeon const & dungeon, std::string const & password) :
	PlatinumVendorWindow(staticData, session, [&offer, &dungeon, &password] {
		Source source = dungeonSource(offer, dungeon);
		source.dungeonId = dungeon.getName().getCrc();
		source.password = password;
		return source;
	}())
{
}

// The dungeon comes from the running game's dungeon id, looked up in the dungeon table. The
// instance id goes into every purchase request, and the password field is offered only when the
// game has a password.
PlatinumVendorWindow::PlatinumVendorWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, PlatinumVendorTable::Offer const & offer, GameInstanceInfo const & game, std::string const & password) :
	PlatinumVendorWindow(staticData, session, [&offer, &game, &password] {
		uint32 const dungeonId = static_cast<uint32>(game.getDungeonId());
		Source source = dungeonSource(offer, DungeonTable::getDungeon(dungeonId));
		source.dungeonId = dungeonId;
		source.instanceId = game.getInstanceId();
		source.allowShowingPassword = game.hasPassword();
		source.password = password;
		return source;
	}())
{
}

// The texts are copies: the tables they come from are read afresh on each run of the
// ProjectInitializeChain.
PlatinumVendorWindow::PlatinumVendorWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, Source const & source) :
	PageOverlayWindow("VendorWindow", source.uiPage, session, K_overlay),
	m_staticData(staticData),
	m_vendorNameText(source.name),
	m_vendorDescriptionText(source.description),
	m_vendorIcon(IconList::fetch(source.icon)),
	m_vendorFileName(source.vendor),
	m_instanceId(source.instanceId),
	m_dungeonId(source.dungeonId),
	m_showLoadingScreen(source.showLoadingScreen),
	m_allowShowingPassword(source.allowShowingPassword),
	m_items(),
	m_purchaseResult(std::make_shared<ItemPurchaseResult>(this)),
	m_textInputActive(false),
	m_password(source.password),
	m_selectedItem(-1),
	m_answer()
{
	// A vendor row is kept only when it passes the item filter and its template can be fetched.
	// Skipped rows leave no gap, so indices into m_items are positions in this filtered list, not
	// vendor row numbers.
	if (!source.listsNothing)
	{
		std::shared_ptr<Vendor const> const vendor = VendorList::fetch(m_vendorFileName);
		for (int index = 0; index < vendor->getNumberOfItems(); ++index)
		{
			::VendorItem const & row = vendor->getItem(index);
			if (source.filterByItem && row.itemTemplateFileName != source.item)
				continue;
			std::shared_ptr<ItemTemplate const> const itemTemplate = ItemTemplateList::fetch(row.itemTemplateFileName);
			if (!itemTemplate)
				continue;
			m_items.push_back(ListedItem{row.itemTemplateFileName, itemTemplate, IconList::fetch(itemTemplate->getIcon()), row.platinumCost});
		}
	}
	// The first listed item starts selected. An empty list keeps -1, so selected-item queries
	// answer an empty text, false, or the base image.
	if (!m_items.empty())
		m_selectedItem = 0;
	addHelper(std::make_shared<ActionPointUiHelper>(session));
	addHelper(std::make_shared<PlayerUiHelper>(session));
	addHelper(std::make_shared<SystemMessageUiHelper>(session));
	WindowManager::addWindow(this);
	WindowManager::resetInput();
}

// A confirmation still open calls into nothing from now on.
PlatinumVendorWindow::~PlatinumVendorWindow()
{
	m_purchaseResult->clearWindow();
	UiParameterInterface::deactivate();
	// Also withdraws any text request still open with the bridge and clears the password.
	cancelTextInput();
}

// Deactivating the window also ends password entry and forgets the password, just as destruction
// does.
void PlatinumVendorWindow::deactivate()
{
	UiParameterInterface::deactivate();
	cancelTextInput();
}

bool PlatinumVendorWindow::getBoolean(CrcString const & label)
{
	VendorLabels const & labels = getVendorLabels();
	int32 index = 0;
	if (label == labels.allowShowingPassword)
		return m_allowShowingPassword;
	// True from two listed items up, counted after filtering.
	if (label == labels.hasMultipleVendorItems)
		return m_items.size() >= 2;
	if (label == labels.selectedVendorItemOwned)
		return isOwned(findItem(m_selectedItem));
	if (UiHelperLabels::readIndex(label, cs_vendorAvailablePrefix, index))
		return findItem(index) != nullptr;
	if (UiHelperLabels::readIndex(label, cs_vendorAffordablePrefix, index))
	{
		ListedItem const * const item = findItem(index);
		// Compares the session's available platinum with the listed cost, and an equal amount
		// counts: 100 platinum against a cost of 100 is affordable.
		return item && getSession()->getPlatinumAvailable() >= item->platinumCost;
	}
	if (UiHelperLabels::readIndex(label, cs_vendorItemOwnedPrefix, index))
		return isOwned(findItem(index));
	return UiParameterInterface::getBoolean(label);
}

std::shared_ptr<UiImage const> PlatinumVendorWindow::getImage(CrcString const & label)
{
	VendorLabels const & labels = getVendorLabels();
	int32 index = 0;
	// The vendor icon is fetched once, in the constructor; an item's icon comes from its
	// template's icon name.
	if (label == labels.vendorIcon)
		return m_vendorIcon->getImage();
	ListedItem const * item = nullptr;
	if (label == labels.selectedVendorItemIcon)
		item = findItem(m_selectedItem);
	else if (UiHelperLabels::readIndex(label, cs_vendorItemIconPrefix, index))
		item = findItem(index);
	// A label that names no item, including the selected-item icon while nothing is selected,
	// falls through to the base interface.
	if (item)
		return item->icon->getImage();
	return UiParameterInterface::getImage(label);
}

int32 PlatinumVendorWindow::getInteger(CrcString const & label)
{
	VendorLabels const & labels = getVendorLabels();
	int32 index = 0;
	if (label == labels.platinum)
		return getSession()->getPlatinumAvailable();
	if (label == labels.gold)
	{
		std::shared_ptr<Object> const & player = getSession()->getPlayer();
		// Gold is read from the player object, and is 0 when there is none.
		return player ? GetCashQuery::ask(*player, 0) : 0;
	}
	if (label == labels.numberOfVendorItems)
		return static_cast<int32>(m_items.size());
	if (UiHelperLabels::readIndex(label, cs_vendorCostPrefix, index))
	{
		ListedItem const * const item = findItem(index);
		return item ? item->platinumCost : 0;
	}
	return UiParameterInterface::getInteger(label);
}

std::string const & PlatinumVendorWindow::getString(CrcString const & label)
{
	VendorLabels const & labels = getVendorLabels();
	int32 index = 0;
	if (label == labels.vendorName)
		return m_vendorNameText;
	if (label == labels.vendorDescription)
		return m_vendorDescriptionText;
	if (label == labels.password)
		return m_password.empty() ? cms_passwordPlaceholder : m_password;
	// Per-item texts go through answerText, which copies into m_answer, so the reference stays
	// valid until the next such query.
	if (label == labels.selectedVendorItemName)
		return answerText(findItem(m_selectedItem), &ItemTemplate::getName);
	if (label == labels.selectedVendorItemDescription)
		return answerText(findItem(m_selectedItem), &ItemTemplate::getDescription);
	if (label == labels.selectedVendorItemDetailedDescription)
		return answerText(findItem(m_selectedItem), &ItemTemplate::getDetailedDescription);
	if (UiHelperLabels::readIndex(label, cs_vendorNamePrefix, index))
		return answerText(findItem(index), &ItemTemplate::getName);
	if (UiHelperLabels::readIndex(label, cs_vendorItemDescriptionPrefix, index))
		return answerText(findItem(index), &ItemTemplate::getDescription);
	return UiParameterInterface::getString(label);
}

void PlatinumVendorWindow::processUiEvent(CrcString const & label, float const value)
{
	VendorLabels const & labels = getVendorLabels();
	int32 index = 0;
	// PurchasePlatinum opens the platinum store over this page, or does nothing when one is
	// already open. Buying by index leaves the selection unchanged.
	if (label == labels.back)
		requestClose();
	else if (label == labels.purchasePlatinum)
		PlatinumPurchaseWindow::open(m_staticData, getSession());
	else if (UiHelperLabels::readIndex(label, cs_vendorSelectPrefix, index))
		// An index that names no item leaves no selection.
		m_selectedItem = findItem(index) ? index : -1;
	else if (UiHelperLabels::readIndex(label, cs_vendorBuyPrefix, index))
		buy(findItem(index));
	else if (label == labels.buySelectedVendorItem)
		buy(findItem(m_selectedItem));
	else if (label == labels.enterPassword)
		enterPassword();
	else
		UiParameterInterface::processUiEvent(label, value);
}

std::shared_ptr<GameSettings> const & PlatinumVendorWindow::getStaticData() const { return m_staticData; }
CrcString const & PlatinumVendorWindow::getVendorFileName() const { return m_vendorFileName; }
UniqueId const & PlatinumVendorWindow::getInstanceId() const { return m_instanceId; }
uint32 PlatinumVendorWindow::getDungeonId() const { return m_dungeonId; }
bool PlatinumVendorWindow::isLoadingScreenShownOnPurchase() const { return m_showLoadingScreen; }
std::string const & PlatinumVendorWindow::getPassword() const { return m_password; }
bool PlatinumVendorWindow::isTextInputActive() const { return m_textInputActive; }
int32 PlatinumVendorWindow::getNumberOfItems() const { return static_cast<int32>(m_items.size()); }
int32 PlatinumVendorWindow::getSelectedItem() const { return m_selectedItem; }

// Template names in list order, the same order that page indices use.
std::vector<CrcString> PlatinumVendorWindow::getItemNames() const
{
	std::vector<CrcString> names;
	for (ListedItem const & item : m_items)
		names.push_back(item.itemTemplateName);
	return names;
}

// ======================================================================

PlatinumVendorWindow::ListedItem const * PlatinumVendorWindow::findItem(int32 const index) const
{
	// Null for a negative index or one at or past the list size, so callers may pass an unchecked
	// page index or -1.
	return index >= 0 && static_cast<size_t>(index) < m_items.size() ? &m_items[static_cast<size_t>(index)] : nullptr;
}

// text points to one of ItemTemplate's string getters; a missing item yields an empty string.
std::string const & PlatinumVendorWindow::answerText(ListedItem const * const item, std::string const & (ItemTemplate::*text)() const)
{
	m_answer = item ? ((*item->itemTemplate).*text)() : std::string();
	return m_answer;
}

bool PlatinumVendorWindow::isOwned(ListedItem const * const item) const
{
	// Ownership is asked of the session by template, and a missing item counts as not owned.
	return item && getSession()->ownsItemTemplate(item->itemTemplate);
}

// The confirmation sends the request when the player says yes.
void PlatinumVendorWindow::buy(ListedItem const * const item)
{
	// Nothing is bought for a missing item, for example Buy_ with an out-of-range index.
	if (!item)
		return;
	// The request carries the item template, vendor, instance, dungeon and current password. The
	// confirmation window is created with new and is not stored here.
	std::shared_ptr<MessageBase> const request = std::make_shared<PlatinumItemPurchaseRequestMessage>(item->itemTemplateName, m_vendorFileName, m_instanceId, m_dungeonId, m_password);
	new ItemPurchaseConfirmationWindow(getSession(), request, item->itemTemplate, true, item->platinumCost, m_purchaseResult);
}

void PlatinumVendorWindow::enterPassword()
{
	// A second request while one is open is ignored.
	if (m_textInputActive)
		return;
	m_textInputActive = true;
	// The current password is offered as the starting text, limited to the configured maximum
	// length; the answer arrives in onPasswordEntered.
	ClientBridge::requestTextInput(0, m_password, ClientGameConfig::getEnterPasswordText(), ClientGameConfig::getMaximumPasswordLength(), false, ClientBridge::TextCallback(this, &PlatinumVendorWindow::onPasswordEntered));
}

void PlatinumVendorWindow::onPasswordEntered(std::string const & text)
{
	// Any returned text replaces the password, even an empty one, which brings the placeholder
	// back.
	m_textInputActive = false;
	m_password = text;
}

// Closing forgets what was typed.
void PlatinumVendorWindow::cancelTextInput()
{
	// Withdraws the request through the same callback it was made with.
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &PlatinumVendorWindow::onPasswordEntered));
	m_textInputActive = false;
	m_password.clear();
}
