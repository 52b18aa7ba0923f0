/*
 * Runs the platinum store page. It answers the page's boolean, integer and string queries from the
 * platform store's product list, the session's platinum and a per-window cache of item templates,
 * and turns the page's commands into purchases. Every command ends in buy(). When the platform can
 * pay, buy() records the product, sends a precheck to the zone server and moves from PS_idle to
 * PS_precheckSent. onPrecheckResponse then either hands the token to the platform
 * (PS_awaitingPayment) or returns to idle with a system message, and onPurchaseComplete for the
 * same product returns to idle. When the platform cannot pay, buy() opens a web store address
 * built by makeWebStoreUrl. One static pointer, set by the constructor and cleared by the
 * destructor, lets open() refuse a second window.
 */
#include "shared/window/PlatinumPurchaseWindow.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/NotifyTable.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/UiHelperLabels.h"
#include "shared/window/GameWindow.h"
#include "shared/ui/NativeXUiHelper.h"
#include "shared/ui/SystemMessageUiHelper.h"
#include "shared/ui/TrialpayUiHelper.h"

#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/message/StoreMessages.h"
#include "shared/player/PlayerEvents.h"
#include "shared/store/ItunesStore.h"

#include "shared/userInterface/UiParameterTable.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "shared/core/ConfigFile.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/StringUtilities.h"
#include "shared/object/Object.h"
#include "shared/window/WindowManager.h"

#include <string_view>

namespace PlatinumPurchaseWindowNamespace
{
	// Set by the constructor and cleared by the destructor, so open() and getOpenWindow() see a
	// window only while it exists.
	PlatinumPurchaseWindow * ms_openWindow = nullptr;

	// Section under which the debugDisabled flag is registered. While the flag is set,
	// inAppPurchaseEnabled reads false even for an administrator.
	char const * const cms_debugSection = "ClientProject/PlatinumPurchaseWindow";
	// Config section read for the optional source key that makeWebStoreUrl appends to the web
	// store address.
	char const * const cms_sourceSection = "ClientProject/AccountWindow";
	// Notify table entry whose title and text make the alert shown when the platform reports a
	// failed payment with an error text.
	char const * const cms_failureNotice = "in_app_purchase_fail";

	// Page label prefixes. The indexed ones are read with readIndex into a product index, so a
	// label such as platinumPurchase|itunesCost_2 asks for the price text of product 2. The by-id
	// prefixes carry a product id as their tail instead.
	constexpr std::string_view cs_storeAvailablePrefix = "platinumPurchase|itunesAvailable_";
	constexpr std::string_view cs_storeSubscriptionPrefix = "platinumPurchase|itunesSubscription_";
	constexpr std::string_view cs_storeCostByIdPrefix = "platinumPurchase|cost_";
	constexpr std::string_view cs_storeItunesNamePrefix = "platinumPurchase|itunesName_";
	constexpr std::string_view cs_storeItemNamePrefix = "platinumPurchase|itemName_";
	constexpr std::string_view cs_storeItunesCostPrefix = "platinumPurchase|itunesCost_";
	constexpr std::string_view cs_storeItemCostPrefix = "platinumPurchase|itemCost_";
	constexpr std::string_view cs_storePurchasePrefix = "platinumPurchase|Purchase|";
	constexpr std::string_view cs_storePurchaseProductIdPrefix = "platinumPurchase|PurchaseProductId_";
	constexpr std::string_view cs_storeItunesBuyPrefix = "platinumPurchase|ItunesBuy_";
	constexpr std::string_view cs_storeItemSelectedPrefix = "platinumPurchase|ItemSelected_";

	// Built once, on first use, by getPurchaseLabels, so each label's CRC is computed a single
	// time rather than on every query.
	struct PurchaseLabels
	{
		CrcString const inAppPurchaseEnabled{"platinumPurchase|inAppPurchaseEnabled"};
		CrcString const inAppPurchaseReady{"platinumPurchase|inAppPurchaseReady"};
		CrcString const subscriptionAvailable{"platinumPurchase|subscriptionAvailable"};
		CrcString const platinum{"platinumPurchase|platinum"};
		CrcString const numberOfItems{"platinumPurchase|numberOfItems"};
		CrcString const selectedItem{"platinumPurchase|selectedItem"};
		CrcString const back{"platinumPurchase|Back"};
		// State whose index the constructor sets to 1 in the UI state registry as the store opens.
		CrcString const purchaseState{"-platinumPurchase"};
		// Passed with the account-first-event event each time a store window is constructed.
		CrcString const viewedEvent{"viewed_purchase_platinum_screen"};
	};

	PurchaseLabels const & getPurchaseLabels()
	{
		static PurchaseLabels const labels;
		return labels;
	}

	// Bounds check for an index that comes from a page label. Every index-based query and command
	// passes through it before the store is asked for that product, and a negative or too large
	// index yields false.
	bool isProduct(int32 const index)
	{
		return index >= 0 && index < ItunesStore::getProductCount();
	}

	// A product counts as a subscription when its id contains the word subscription anywhere.
	// std::string::find makes the match case-sensitive.
	bool isSubscription(std::string const & productId)
	{
		return productId.find("subscription") != std::string::npos;
	}
}

using namespace PlatinumPurchaseWindowNamespace;

char const * const PlatinumPurchaseWindow::cms_pageName = "ui/platinumpurchase.uip";

// Does nothing while a store is open. Otherwise the constructor registers the new window with the
// window manager, so the result of new is not kept here.
void PlatinumPurchaseWindow::open(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session)
{
	if (!ms_openWindow)
		new PlatinumPurchaseWindow(staticData, session);
}

PlatinumPurchaseWindow * PlatinumPurchaseWindow::getOpenWindow()
{
	return ms_openWindow;
}

// The selection starts at -1 and the purchase state at idle. The body hooks the window into the
// platform bridge, the session's event context and the window manager.
PlatinumPurchaseWindow::PlatinumPurchaseWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	PageOverlayWindow("PlatinumPurchaseWindow", CrcString(cms_pageName), session, K_overlay),
	m_staticData(staticData),
	m_purchaseState(PS_idle),
	m_pendingProductId(),
	m_itemTemplates(),
	m_debugDisabled(false),
	m_selectedItem(-1),
	m_answer()
{
	ms_openWindow = this;
	DebugFlags::registerFlag(m_debugDisabled, cms_debugSection, "debugDisabled");
	// Payment completion and pending records arrive on the bridge's local event context, while the
	// precheck answer arrives on the session's context. The destructor unsubscribes from the same
	// contexts with the same handlers.
	ClientBridge::Events::inAppPurchaseComplete().subscribe(ClientBridge::getLocalEventContext(), this, &PlatinumPurchaseWindow::onPurchaseComplete);
	ClientBridge::Events::inAppPurchasePending().subscribe(ClientBridge::getLocalEventContext(), this, &PlatinumPurchaseWindow::onPurchasePending);
	InAppPurchasePrecheckResponseEvent::get().subscribe(*session->getSessionContext(), this, &PlatinumPurchaseWindow::onPrecheckResponse);
	addHelper(std::make_shared<NativeXUiHelper>());
	addHelper(std::make_shared<SystemMessageUiHelper>(session));
	addHelper(std::make_shared<TrialpayUiHelper>());
	WindowManager::addWindow(this);
	// Sets the purchase page state to index 1 as the window opens.
	UiStateRegistry::setStateIndex(getPurchaseLabels().purchaseState, 1);
	WindowManager::resetInput();
	HandleAccountFirstEventEvent::get().fire(UiParameterTable::getLocalEventContext(), getPurchaseLabels().viewedEvent);
}

PlatinumPurchaseWindow::~PlatinumPurchaseWindow()
{
	// Stops this object answering the page before the flag, the subscriptions and the open-window
	// pointer are released.
	UiParameterInterface::deactivate();
	// The registry may have gone first at shut-down.
	if (DebugFlags::isRegistered(m_debugDisabled))
		DebugFlags::unregisterFlag(m_debugDisabled);
	ClientBridge::Events::inAppPurchaseComplete().unsubscribe(ClientBridge::getLocalEventContext(), this, &PlatinumPurchaseWindow::onPurchaseComplete);
	ClientBridge::Events::inAppPurchasePending().unsubscribe(ClientBridge::getLocalEventContext(), this, &PlatinumPurchaseWindow::onPurchasePending);
	// Reaches the session through the base window, which gives the same context the constructor
	// subscribed on.
	InAppPurchasePrecheckResponseEvent::get().unsubscribe(*getSession()->getSessionContext(), this, &PlatinumPurchaseWindow::onPrecheckResponse);
	// Cleared last; after this, open() may create a new store.
	ms_openWindow = nullptr;
}

// Fixed labels are checked first, then the indexed prefixes, and anything unmatched goes to the
// base interface. inAppPurchaseEnabled is true for an administrator or for a platform that can
// pay, unless the debug flag is set.
bool PlatinumPurchaseWindow::getBoolean(CrcString const & label)
{
	PurchaseLabels const & labels = getPurchaseLabels();
	int32 index = 0;
	if (label == labels.inAppPurchaseEnabled)
		return !m_debugDisabled && (GameWindow::isAdmin() || ClientBridge::canMakePayments());
	if (label == labels.inAppPurchaseReady)
		return ItunesStore::isReady();
	if (label == labels.subscriptionAvailable)
		return ItunesStore::hasSubscription();
	// An index beyond the product list reads as unavailable. For example, with 3 products
	// itunesAvailable_3 is false.
	if (UiHelperLabels::readIndex(label, cs_storeAvailablePrefix, index))
		return isProduct(index);
	// True only for an existing product whose id contains subscription.
	if (UiHelperLabels::readIndex(label, cs_storeSubscriptionPrefix, index))
		return isProduct(index) && isSubscription(ItunesStore::getProductId(index));
	return UiParameterInterface::getBoolean(label);
}

int32 PlatinumPurchaseWindow::getInteger(CrcString const & label)
{
	PurchaseLabels const & labels = getPurchaseLabels();
	if (label == labels.platinum)
		return getSession()->getPlatinumAvailable();
	if (label == labels.numberOfItems)
		return ItunesStore::getProductCount();
	// Reports the last index an ItemSelected command gave, even one that named no product.
	if (label == labels.selectedItem)
		return m_selectedItem;
	return UiParameterInterface::getInteger(label);
}

// Answers come either from m_answer or from the store's own strings. A reference into m_answer
// holds only until the next string query on this window.
std::string const & PlatinumPurchaseWindow::getString(CrcString const & label)
{
	int32 index = 0;
	// The cost-by-id label carries the product id itself after the prefix, and that tail is copied
	// into a string for the store.
	if (UiHelperLabels::hasPrefix(label, cs_storeCostByIdPrefix))
		return ItunesStore::getPriceTextForProduct(std::string(UiHelperLabels::getTail(label, cs_storeCostByIdPrefix)));
	// The itunesName and itemName prefixes act as aliases: both give the item template's name for
	// that product index.
	if (UiHelperLabels::readIndex(label, cs_storeItunesNamePrefix, index) || UiHelperLabels::readIndex(label, cs_storeItemNamePrefix, index))
		return getItemName(index);
	if (UiHelperLabels::readIndex(label, cs_storeItunesCostPrefix, index) || UiHelperLabels::readIndex(label, cs_storeItemCostPrefix, index))
	{
		// An out-of-range index yields an empty price text without asking the store.
		m_answer = isProduct(index) ? ItunesStore::getPriceText(index) : std::string();
		return m_answer;
	}
	return UiParameterInterface::getString(label);
}

// The number after Purchase| is passed to the store as a platinum amount to find a product id.
// PurchaseProductId_ carries the id itself. ItunesBuy_ and ItemSelected_ carry a product index,
// and ItemSelected_ also records the selection. All of them end in buy().
void PlatinumPurchaseWindow::processUiEvent(CrcString const & label, float const value)
{
	int32 index = 0;
	if (label == getPurchaseLabels().back)
		requestClose();
	else if (UiHelperLabels::readIndex(label, cs_storePurchasePrefix, index))
		buy(ItunesStore::getProductIdForPlatinumAmount(index));
	else if (UiHelperLabels::hasPrefix(label, cs_storePurchaseProductIdPrefix))
		buy(std::string(UiHelperLabels::getTail(label, cs_storePurchaseProductIdPrefix)));
	else if (UiHelperLabels::readIndex(label, cs_storeItunesBuyPrefix, index))
		buyProduct(index);
	else if (UiHelperLabels::readIndex(label, cs_storeItemSelectedPrefix, index))
	{
		// Recorded even when the index names no product; buyProduct then does nothing.
		m_selectedItem = index;
		buyProduct(index);
	}
	else
		UiParameterInterface::processUiEvent(label, value);
}

std::shared_ptr<GameSettings> const & PlatinumPurchaseWindow::getStaticData() const
{
	return m_staticData;
}

int32 PlatinumPurchaseWindow::getPurchaseState() const
{
	return m_purchaseState;
}

std::string const & PlatinumPurchaseWindow::getPendingProductId() const
{
	return m_pendingProductId;
}

int32 PlatinumPurchaseWindow::getSelectedItem() const
{
	return m_selectedItem;
}

// ======================================================================

// Every buy command ends here. A product no enabled row holds buys nothing. When the platform
// cannot pay (whatever an administrator is shown), the web store takes the purchase.
void PlatinumPurchaseWindow::buy(std::string const & productId)
{
	if (!ItunesStore::isProductAvailable(productId, false))
		return;
	if (ClientBridge::canMakePayments())
	{
		// One purchase at a time.
		if (m_purchaseState != PS_idle)
			return;
		// Kept so that onPrecheckResponse can hand it to the platform and onPurchaseComplete can
		// match the finished product against it.
		m_pendingProductId = productId;
		m_purchaseState = PS_precheckSent;
		// The state is set before the send, and it stays at precheckSent when there is no zone
		// connection to send on.
		if (std::shared_ptr<ZoneConnection> const & connection = getSession()->getZoneConnection())
			connection->send(InAppPurchasePrecheckRequestMessage(m_pendingProductId));
		return;
	}
	// A product whose platinum amount is zero or less opens no web store.
	int32 const amount = ItunesStore::getPlatinumAmount(productId);
	if (amount <= 0)
		return;
	// The bridge opens the address where it listens: on its own event context.
	ClientBridge::Events::handleUrl().fire(ClientBridge::getLocalEventContext(), makeWebStoreUrl(amount));
}

void PlatinumPurchaseWindow::buyProduct(int32 const index)
{
	if (isProduct(index))
		buy(ItunesStore::getProductId(index));
}

// The page address, the amount, the three ids in their 36-character form, the player's level
// and, when configured, where the player came from.
std::string PlatinumPurchaseWindow::makeWebStoreUrl(int32 const amount) const
{
	DynamicData const & session = *getSession();
	std::shared_ptr<Object> const & player = session.getPlayer();
	// With no player object, the level sent is 0.
	int32 const level = player ? GetLevelQuery::query(*player, 0) : 0;
	std::string url = ClientGameConfig::getWebStoreUrl();
	// For an amount of 500 and a player at level 12, the address ends
	// ?platinumAmount=500&accountId=…&game=…&characterId=…&level=12, followed by &source=… when
	// that key is configured.
	url += "?platinumAmount=" + std::to_string(amount);
	url += "&accountId=" + session.getAccountId().getString();
	url += "&game=" + GameWindow::getGameId().getString();
	url += "&characterId=" + session.getSelectedCharacterId().getString();
	url += "&level=" + std::to_string(level);
	// Appended only when the key exists in the config section.
	if (char const * const source = ConfigFile::getKeyString(cms_sourceSection, "source", nullptr))
		url += std::string("&source=") + source;
	return url;
}

// Gives an empty name in three cases: an out-of-range index, a product with no item template (CRC
// 0), or a template that cannot be fetched. Fetched templates stay in m_itemTemplates for the life
// of the window, so repeated page queries reuse them.
std::string const & PlatinumPurchaseWindow::getItemName(int32 const index)
{
	m_answer.clear();
	if (!isProduct(index))
		return m_answer;
	CrcString const & templateName = ItunesStore::getProduct(index).itemTemplate;
	if (templateName.getCrc() == 0)
		return m_answer;
	auto found = m_itemTemplates.find(templateName.getCrc());
	if (found == m_itemTemplates.end())
	{
		std::shared_ptr<ItemTemplate const> const itemTemplate = ItemTemplateList::fetch(templateName);
		if (!itemTemplate)
			return m_answer;
		found = m_itemTemplates.emplace(itemTemplate->getResourceName().getCrc(), itemTemplate).first;
	}
	// The name is copied into m_answer, so the reference stays valid until the next string query
	// on this window.
	m_answer = found->second->getName();
	return m_answer;
}

// ======================================================================

void PlatinumPurchaseWindow::onPrecheckResponse(UniqueId const & token, std::string const & text)
{
	// An answer that arrives when no precheck is outstanding is ignored, for example after a
	// refusal has already returned the store to idle.
	if (m_purchaseState != PS_precheckSent)
		return;
	if (token.isValid())
	{
		m_purchaseState = PS_awaitingPayment;
		// The platform now takes the payment with the server's token; onPurchaseComplete ends this
		// step.
		ClientBridge::purchaseProduct(token, m_pendingProductId);
		return;
	}
	// Refused: the server's words as a system message, not in the chat.
	m_purchaseState = PS_idle;
	SystemMessageEvent::fire(*getSession()->getSessionContext(), text, true, false);
}

// Every record the platform reports while the store is open goes to the zone server as it is.
void PlatinumPurchaseWindow::onPurchasePending(PurchaseRecord const & record)
{
	// Sent whatever the purchase state is, and dropped when there is no zone connection.
	if (std::shared_ptr<ZoneConnection> const & connection = getSession()->getZoneConnection())
		connection->send(InAppPurchaseRequestMessage(record));
}

void PlatinumPurchaseWindow::onPurchaseComplete(std::string const & productId, bool const success, std::string const & error)
{
	// A completion for any other product, or one outside the payment step, leaves the pending
	// purchase in place.
	if (m_purchaseState != PS_awaitingPayment || productId != m_pendingProductId)
		return;
	m_purchaseState = PS_idle;
	m_pendingProductId.clear();
	// A refusal of the server or a cancelled payment ends without words.
	if (success || error.empty())
		return;
	// The platform's text is filled in once: whatever it holds is never read as a placeholder.
	NotifyTable::Entry const & entry = NotifyTable::getEntry(CrcString(cms_failureNotice));
	// The error text replaces %ERROR% in the notify entry's text; the title is used as it stands.
	ClientBridge::showAlert(entry.title, StringUtilities::fillPlaceholders(entry.text, {{"%ERROR%", error}}));
}
