/*
 * Prices vendor items and starts purchases for the "purchasing|" labels. A label that carries an
 * offer ends in "vendor:item". readOffer splits that tail, findItem loads the vendor file through
 * a per-helper cache and scans it for the item's template file name, and the getters compare the
 * item's cost with the session's platinum or the player's cash. Events either send a purchase
 * request straight to the zone service or open a confirmation window, which also opens when the
 * session fires its confirmation event. All those windows share one result object, which writes 1
 * into the host's purchase-state integer until the destructor detaches it.
 */
#include "shared/ui/PurchasingUiHelper.h"

#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/ui/UiHelperLabels.h"
#include "shared/window/PlatinumPurchaseWindow.h"

#include "shared/inventory/ItemTemplateList.h"
#include "shared/message/ItemMessages.h"
#include "shared/player/PlayerEvents.h"
#include "shared/store/Vendor.h"
#include "shared/store/VendorItem.h"
#include "shared/store/VendorList.h"

#include "shared/event/EventContext.h"
#include "shared/file/FileSystem.h"
#include "shared/object/Object.h"
#include "shared/core/StringUtilities.h"

#include <string>
#include <vector>

namespace PurchasingUiHelperNamespace
{
	std::string_view const cs_purchasingDomain = "purchasing|";
	// Each of these prefixes is followed by "vendor:item", which readOffer splits.
	std::string_view const cs_platinumCost = "purchasing|platinumCost_";
	std::string_view const cs_goldCost = "purchasing|goldCost_";
	std::string_view const cs_hasPlatinum = "purchasing|hasPlatinum_";
	std::string_view const cs_hasGold = "purchasing|hasGold_";
	std::string_view const cs_purchasePlatinumNow = "purchasing|PurchaseItemPlatinumEventName_";
	std::string_view const cs_purchaseGoldNow = "purchasing|PurchaseItemGoldEventName_";
	std::string_view const cs_confirmPlatinum = "purchasing|PurchaseItemConfirmationWindowPlatinumEventName_";
	std::string_view const cs_confirmGold = "purchasing|PurchaseItemConfirmationWindowGoldEventName_";

	struct PurchasingLabels
	{
		CrcString const platinum{"purchasing|platinum"};
		CrcString const purchasePlatinum{"purchasing|PurchasePlatinum"};
	};

	PurchasingLabels const & purchasingLabels()
	{
		// Built on the first call and shared by every helper instance.
		static PurchasingLabels const s_labels;
		return s_labels;
	}
}

using namespace PurchasingUiHelperNamespace;

// Keeps the host's raw integer pointer. One instance is passed to every confirmation window this
// helper opens, so it can outlive the helper.
PurchasingUiHelper::ItemPurchaseResult::ItemPurchaseResult(int32 * const purchaseState) :
	ItemPurchaseConfirmationWindow::ResultInterface(),
	m_purchaseState(purchaseState)
{
}

PurchasingUiHelper::ItemPurchaseResult::~ItemPurchaseResult() = default;

void PurchasingUiHelper::ItemPurchaseResult::onPurchaseRequested()
{
	// Null once forgetPurchaseState has run, so a window that outlives the helper no longer writes
	// into the host's integer.
	if (m_purchaseState)
		*m_purchaseState = 1;
}

// Only the request is reported to the host; closing and sending change nothing here.
void PurchasingUiHelper::ItemPurchaseResult::onClosed(bool /*confirmed*/)
{
}

void PurchasingUiHelper::ItemPurchaseResult::onPurchaseSent()
{
}

void PurchasingUiHelper::ItemPurchaseResult::forgetPurchaseState()
{
	// Called from the helper's destructor, before the host's integer may go away.
	m_purchaseState = nullptr;
}

// ----------------------------------------------------------------------

PurchasingUiHelper::PurchasingUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 * const purchaseState) :
	UiHelper(),
	m_staticData(staticData),
	m_session(session),
	m_purchaseState(purchaseState),
	m_vendors(),
	m_result(std::make_shared<ItemPurchaseResult>(purchaseState))
{
	// The subscription exists only with a session, and the destructor unsubscribes under the same
	// condition.
	if (m_session)
		ItemPurchaseConfirmationWindowMessageEvent::get().subscribe(*m_session->getSessionContext(), this, &PurchasingUiHelper::onConfirmationRequested);
}

PurchasingUiHelper::~PurchasingUiHelper()
{
	// Detaches the host's integer first, so windows still holding m_result can report safely.
	m_result->forgetPurchaseState();
	if (m_session)
		ItemPurchaseConfirmationWindowMessageEvent::get().unsubscribe(*m_session->getSessionContext(), this, &PurchasingUiHelper::onConfirmationRequested);
}

bool PurchasingUiHelper::getBoolean(CrcString const & label, bool & out)
{
	if (!UiHelperLabels::hasPrefix(label, cs_purchasingDomain))
		return false;
	if (UiHelperLabels::hasPrefix(label, cs_hasPlatinum))
	{
		VendorItem const * const item = findItem(readOffer(label, cs_hasPlatinum));
		// An offer that cannot be resolved costs 0, so the answer is then true for any balance of
		// at least 0. A balance of 120 against a cost of 150 gives false.
		out = (m_session ? m_session->getPlatinumAvailable() : 0) >= (item ? item->platinumCost : 0);
	}
	else if (UiHelperLabels::hasPrefix(label, cs_hasGold))
	{
		VendorItem const * const item = findItem(readOffer(label, cs_hasGold));
		// The same comparison, made against the player's cash (0 without a player).
		out = getGold() >= (item ? item->goldCost : 0);
	}
	else
		return false;
	return true;
}

bool PurchasingUiHelper::getInteger(CrcString const & label, int32 & out)
{
	if (!UiHelperLabels::hasPrefix(label, cs_purchasingDomain))
		return false;
	if (label == purchasingLabels().platinum)
		out = m_session ? m_session->getPlatinumAvailable() : 0;
	else if (UiHelperLabels::hasPrefix(label, cs_platinumCost))
	{
		VendorItem const * const item = findItem(readOffer(label, cs_platinumCost));
		out = item ? item->platinumCost : 0;
	}
	else if (UiHelperLabels::hasPrefix(label, cs_goldCost))
	{
		VendorItem const * const item = findItem(readOffer(label, cs_goldCost));
		out = item ? item->goldCost : 0;
	}
	else
		return false;
	return true;
}

bool PurchasingUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	if (!UiHelperLabels::hasPrefix(label, cs_purchasingDomain))
		return false;
	if (label == purchasingLabels().purchasePlatinum)
	{
		PlatinumPurchaseWindow::open(m_staticData, m_session);
		return true;
	}
	// The prefixes are tried in order. None of them is a prefix of another, so at most one can
	// match.
	for (std::string_view const prefix : {cs_purchasePlatinumNow, cs_purchaseGoldNow, cs_confirmPlatinum, cs_confirmGold})
	{
		if (!UiHelperLabels::hasPrefix(label, prefix))
			continue;
		Offer const offer = readOffer(label, prefix);
		// A tail without ":" or a missing session still consumes the event, but nothing is sent or
		// opened.
		if (!offer.named || !m_session)
			return true;
		// Direct purchases are sent without looking up the vendor or the item locally.
		if (prefix == cs_purchasePlatinumNow)
			SendMessageToZoneServiceEvent::fire(*m_session, PlatinumItemPurchaseRequestMessage(offer.itemName, offer.vendorName));
		else if (prefix == cs_purchaseGoldNow)
			SendMessageToZoneServiceEvent::fire(*m_session, ItemPurchaseRequestMessage(offer.itemName, offer.vendorName));
		else
			openConfirmation(offer.itemName, offer.vendorName, prefix == cs_confirmPlatinum);
		return true;
	}
	return false;
}

std::shared_ptr<GameSettings> const & PurchasingUiHelper::getStaticData() const
{
	return m_staticData;
}

std::shared_ptr<DynamicData> const & PurchasingUiHelper::getSession() const
{
	return m_session;
}

int32 * PurchasingUiHelper::getPurchaseState() const
{
	return m_purchaseState;
}

size_t PurchasingUiHelper::getNumberOfVendors() const
{
	// Counts only the vendors loaded successfully so far.
	return m_vendors.size();
}

// For example, a tail of "a:b" gives vendor "a" and item "b". With "a:b:c" only the first two
// pieces are used, and a plain "a" leaves the offer unnamed.
PurchasingUiHelper::Offer PurchasingUiHelper::readOffer(CrcString const & label, std::string_view const prefix)
{
	std::vector<std::string> pieces;
	StringUtilities::split(std::string(UiHelperLabels::getTail(label, prefix)), ":", pieces);
	Offer offer;
	if (pieces.size() < 2)
		return offer;
	offer.named = true;
	offer.vendorName = CrcString(pieces[0]);
	offer.itemName = CrcString(pieces[1]);
	return offer;
}

std::shared_ptr<Vendor const> PurchasingUiHelper::findVendor(CrcString const & vendorName)
{
	// Vendors are cached by name for the helper's lifetime.
	std::map<CrcString, std::shared_ptr<Vendor const>>::const_iterator const found = m_vendors.find(vendorName);
	if (found != m_vendors.end())
		return found->second;
	// A missing file is never fetched, so the list's default vendor never stands in; nor is
	// the failure kept, so a file that appears later is found.
	if (vendorName.isEmpty() || !FileSystem::exists(vendorName))
		return nullptr;
	std::shared_ptr<Vendor const> const vendor = VendorList::fetch(vendorName);
	// Only successful loads are cached, so a failed fetch is retried on the next lookup.
	if (vendor)
		m_vendors.emplace(vendorName, vendor);
	return vendor;
}

VendorItem const * PurchasingUiHelper::findItem(Offer const & offer)
{
	if (!offer.named)
		return nullptr;
	std::shared_ptr<Vendor const> const vendor = findVendor(offer.vendorName);
	if (!vendor)
		return nullptr;
	// A linear scan by template file name, where the first match wins. The returned pointer points
	// into the vendor held by m_vendors, which stays cached.
	for (int index = 0; index < vendor->getNumberOfItems(); ++index)
		if (vendor->getItem(index).itemTemplateFileName == offer.itemName)
			return &vendor->getItem(index);
	return nullptr;
}

int32 PurchasingUiHelper::getGold() const
{
	Object * const player = m_session ? m_session->getPlayer().get() : nullptr;
	// The player's cash, or 0 without a player.
	return player ? GetCashQuery::ask(*player, 0) : 0;
}

void PurchasingUiHelper::openConfirmation(CrcString const & itemName, CrcString const & vendorName, bool const platinum)
{
	Offer offer;
	offer.named = true;
	offer.vendorName = vendorName;
	offer.itemName = itemName;
	VendorItem const * const entry = findItem(offer);
	// A confirmation needs both the vendor's entry and an existing item template file. Otherwise
	// nothing opens and nothing is reported.
	if (!entry || itemName.isEmpty() || !FileSystem::exists(itemName))
		return;
	std::shared_ptr<ItemTemplate const> const item = ItemTemplateList::fetch(itemName);
	if (!item)
		return;
	// The window is not stored by this helper. Its price is the vendor entry's cost in the chosen
	// currency, and it shares m_result.
	if (platinum)
		new ItemPurchaseConfirmationWindow(m_session, std::make_shared<PlatinumItemPurchaseRequestMessage>(itemName, vendorName), item, true, entry->platinumCost, m_result);
	else
		new ItemPurchaseConfirmationWindow(m_session, std::make_shared<ItemPurchaseRequestMessage>(itemName, vendorName), item, false, entry->goldCost, m_result);
}

void PurchasingUiHelper::onConfirmationRequested(CrcString const & itemName, CrcString const & vendorName, bool const platinum)
{
	// Confirmations requested through the session go through the same lookups and checks as those
	// started from the page.
	openConfirmation(itemName, vendorName, platinum);
}
