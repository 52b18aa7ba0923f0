/*
 * Runs the secure-trade panel of the status screen. UI label reads and button events are answered
 * from the session's trade record, and edits to the own offer are written into that record and
 * sent with sendTradeOffer. A row label is split by tradeRowFamilies into a family and a row. The
 * row and the current page give an absolute offer index, which resolves to an item template: the
 * partner's by template crc through a per-helper cache, the own ones through the player's
 * inventory. Selection is exclusive across both offers and the inventory helper. Amount entries go
 * through AmountEntry with callbacks that are withdrawn before the helper goes away.
 */
#include "shared/ui/TradeUiHelper.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/AmountEntry.h"
#include "shared/ui/InventoryUiHelper.h"
#include "shared/ui/UiHelperLabels.h"
#include "shared/window/TradeConfirmationWindow.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/inventory/InventoryProperty.h"
#include "shared/inventory/Item.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/message/TradeMessages.h"
#include "shared/player/PlayerEvents.h"

#include "shared/core/ErrorReporter.h"
#include "shared/event/EventContext.h"
#include "shared/file/FileSystem.h"
#include "shared/icon/Icon.h"
#include "shared/object/Object.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace TradeUiHelperNamespace
{
	// Every label the helper answers outside the row families, hashed once so lookups compare
	// CrcStrings instead of text.
	struct TradeLabels
	{
		CrcString const tradeActive{"status|tradeActive"};
		CrcString const tradeWaiting{"status|tradeWaiting"};
		CrcString const tradeItemSelected{"status|tradeItemSelected"};
		CrcString const tradeTheirsConfirmed{"status|tradeTheirsConfirmed"};
		CrcString const tradeYoursConfirmed{"status|tradeYoursConfirmed"};
		CrcString const tradeYoursItemSelected{"status|tradeYoursItemSelected"};
		CrcString const tradeTheirsCanPageDown{"status|tradeTheirsCanPageDown"};
		CrcString const tradeTheirsCanPageUp{"status|tradeTheirsCanPageUp"};
		CrcString const tradeYoursCanPageDown{"status|tradeYoursCanPageDown"};
		CrcString const tradeYoursCanPageUp{"status|tradeYoursCanPageUp"};

		CrcString const tradeTheirsGold{"status|tradeTheirsGold"};
		CrcString const tradeTheirsHealthPotions{"status|tradeTheirsHealthPotions"};
		CrcString const tradeTheirsManaPotions{"status|tradeTheirsManaPotions"};
		CrcString const tradeYoursGold{"status|tradeYoursGold"};
		CrcString const tradeYoursHealthPotions{"status|tradeYoursHealthPotions"};
		CrcString const tradeYoursManaPotions{"status|tradeYoursManaPotions"};
		CrcString const tradeTheirsItemCount{"status|tradeTheirsItemCount"};
		CrcString const tradeYoursItemCount{"status|tradeYoursItemCount"};
		CrcString const tradeTheirsItemIndex{"status|tradeTheirsItemIndex"};
		CrcString const tradeYoursItemIndex{"status|tradeYoursItemIndex"};

		CrcString const tradeSelectedItemDescription{"status|tradeSelectedItemDescription"};
		CrcString const tradeSelectedItemModifications{"status|tradeSelectedItemModifications"};
		CrcString const tradeSelectedItemRequirements{"status|tradeSelectedItemRequirements"};
		CrcString const tradeSelectedItemIcon{"status|tradeSelectedItemIcon"};

		// The capitalised names are the button events handled by processUiEvent; the lower-case
		// ones above are read by the getters (tradeTheirsConfirmed is handled by both).
		CrcString const tradeTheirsPageDown{"status|TradeTheirsPageDown"};
		CrcString const tradeTheirsPageUp{"status|TradeTheirsPageUp"};
		CrcString const tradeYoursPageDown{"status|TradeYoursPageDown"};
		CrcString const tradeYoursPageUp{"status|TradeYoursPageUp"};
		CrcString const tradeConfirmYours{"status|TradeConfirmYours"};
		CrcString const tradeAdd{"status|TradeAdd"};
		CrcString const tradeRemove{"status|TradeRemove"};
		CrcString const tradeYoursSetGold{"status|TradeYoursSetGold"};
		CrcString const tradeYoursSetHealthPotions{"status|TradeYoursSetHealthPotions"};
		CrcString const tradeYoursSetManaPotions{"status|TradeYoursSetManaPotions"};

		// A page name compared in activate, not a label, so it has no "status|" prefix.
		CrcString const secureTrade{"secure_trade"};
	};

	TradeLabels const & tradeLabels()
	{
		// A function-local static builds the labels on first use, so no construction order between
		// globals matters.
		static TradeLabels const s_labels;
		return s_labels;
	}

	// These values must stay in the order of the prefixes passed in tradeRowFamilies, because
	// row.family is compared directly with them.
	enum TradeRowFamily
	{
		TF_theirsExists,
		TF_yoursExists,
		TF_theirsSelected,
		TF_yoursSelected,
		TF_theirsReqFail,
		TF_yoursReqFail,
		TF_theirsLevel,
		TF_yoursLevel,
		TF_theirsName,
		TF_yoursName,
		TF_theirsSelect,
		TF_yoursSelect
	};

	UiHelperLabels::RowFamilies & tradeRowFamilies()
	{
		// find tells whether a label lies in the "status|" domain, which of these prefixes it
		// carries (its family, or -1 for none), and the row number after the prefix.
		static UiHelperLabels::RowFamilies s_families("status|", {"status|tradeTheirsItemExists_", "status|tradeYoursItemExists_", "status|tradeTheirsItemSelected_", "status|tradeYoursItemSelected_", "status|tradeTheirsItemReqFail_", "status|tradeYoursItemReqFail_", "status|tradeTheirsItemLevel_", "status|tradeYoursItemLevel_", "status|tradeTheirsItemName_", "status|tradeYoursItemName_", "status|TradeTheirsSelectItem_", "status|TradeYoursSelectItem_"});
		return s_families;
	}

	// Empty text handed out when no template exists, so getString can always return a pointer that
	// outlives the call.
	std::string const cs_noTradeText;

	std::string const * tradeTextOf(ItemTemplate const * const itemTemplate, std::string const & (ItemTemplate::*text)() const)
	{
		// Reads the chosen text getter through a member-function pointer, so one helper serves
		// name, description and expanded description.
		return itemTemplate ? &(itemTemplate->*text)() : &cs_noTradeText;
	}

	int32 asTradeSelection(int64 const index)
	{
		// Turns an absolute offer index into a stored selection. A negative index, or one too
		// large for int32, becomes -1, meaning no selection.
		return index >= 0 && index <= std::numeric_limits<int32>::max() ? static_cast<int32>(index) : -1;
	}
}

using namespace TradeUiHelperNamespace;

// ----------------------------------------------------------------------

TradeUiHelper::TradeUiHelper(StatusWindow & /*window*/, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & object, bool * const textEntryOpen, int32 * const requestState, std::shared_ptr<InventoryUiHelper> const * const inventoryUiHelper) :
	UiHelper(),
	m_staticData(staticData),
	m_session(session),
	m_object(object),
	m_textEntryOpen(textEntryOpen),
	m_requestState(requestState),
	m_inventoryUiHelper(inventoryUiHelper),
	m_theirPage(0),
	m_theirSelection(-1),
	m_yourPage(0),
	m_yourSelection(-1),
	m_icons(),
	m_partnerTemplates(),
	m_requirementsText()
{
	// Without a session there is neither a trade to adjust nor an event context to subscribe in.
	if (!m_session)
		return;
	// Subscribed here and unsubscribed in the destructor with the same context, object and member,
	// so the event never reaches a destroyed helper.
	TradeReconfirmEvent::get().subscribe(*m_session->getSessionContext(), this, &TradeUiHelper::onTradeReconfirm);
	// A trade with somebody else ends without a word: this screen trades with its subject.
	uint32 const partnerId = m_session->getTrade().partnerId;
	// A partner id of 0 means no trade is running, so nothing is reset then.
	if (m_object && partnerId != 0 && partnerId != static_cast<uint32>(m_object->getNetworkId()))
		m_session->resetTradeWith(static_cast<uint32>(m_object->getNetworkId()));
}

TradeUiHelper::~TradeUiHelper()
{
	// The platform must never call back into a helper that is gone; the host's flag may be
	// gone already, so it is left alone.
	cancelEntries();
	// The text-input callbacks are withdrawn before this check, so they are cancelled even without
	// a session.
	if (!m_session)
		return;
	TradeReconfirmEvent::get().unsubscribe(*m_session->getSessionContext(), this, &TradeUiHelper::onTradeReconfirm);
	// The trade is cancelled only if it is still with this screen's subject; a trade with somebody
	// else is left running.
	if (m_object && static_cast<uint32>(m_object->getNetworkId()) == m_session->getTrade().partnerId)
		m_session->cancelTrade();
}

// ----------------------------------------------------------------------

bool TradeUiHelper::getBoolean(CrcString const & label, bool & out)
{
	UiHelperLabels::RowFamilies::Row const row = tradeRowFamilies().find(label);
	// Labels outside the domain, or any label without a session, are left to other helpers by
	// returning false.
	if (!row.inDomain || !m_session)
		return false;
	switch (row.family)
	{
	case TF_theirsExists:
		out = getTheirItem(getRowIndex(m_theirPage, row.row)) != nullptr;
		return true;
	case TF_yoursExists:
		out = getYourItem(getRowIndex(m_yourPage, row.row)) != nullptr;
		return true;
	case TF_theirsSelected:
		// The index must match and the selected item must still resolve, so a stale selection
		// whose item is gone does not light a row.
		out = getRowIndex(m_theirPage, row.row) == m_theirSelection && getSelectedItem();
		return true;
	case TF_yoursSelected:
		out = getRowIndex(m_yourPage, row.row) == m_yourSelection && getSelectedItem();
		return true;
	case TF_theirsReqFail:
		out = failsRequirements(getTheirItem(getRowIndex(m_theirPage, row.row)).get());
		return true;
	case TF_yoursReqFail:
		out = failsRequirements(getYourItem(getRowIndex(m_yourPage, row.row)).get());
		return true;
	// Family -1 is a plain domain label, checked against the fixed labels below.
	case -1:
		break;
	default:
		return false;
	}
	TradeLabels const & l = tradeLabels();
	DynamicData::Trade const & trade = m_session->getTrade();
	if (label == l.tradeActive)
		out = trade.partnerId != 0 && trade.active;
	else if (label == l.tradeWaiting)
		out = trade.partnerId != 0 && !trade.active;
	else if (label == l.tradeItemSelected)
		out = getSelectedItem() != nullptr;
	else if (label == l.tradeTheirsConfirmed)
		out = trade.partnerConfirmed;
	else if (label == l.tradeYoursConfirmed)
		out = trade.ownConfirmed;
	else if (label == l.tradeYoursItemSelected)
		out = m_yourSelection != -1 && getSelectedItem();
	else if (label == l.tradeTheirsCanPageDown)
		out = m_theirPage < getPageCount(trade.partnerOffer.getItemIds().size()) - 1;
	else if (label == l.tradeTheirsCanPageUp)
		out = m_theirPage > 0;
	else if (label == l.tradeYoursCanPageDown)
		out = m_yourPage < getPageCount(trade.ownOffer.getItemIds().size()) - 1;
	else if (label == l.tradeYoursCanPageUp)
		out = m_yourPage > 0;
	else
		return false;
	return true;
}

bool TradeUiHelper::getInteger(CrcString const & label, int32 & out)
{
	UiHelperLabels::RowFamilies::Row const row = tradeRowFamilies().find(label);
	if (!row.inDomain || !m_session)
		return false;
	if (row.family == TF_theirsLevel || row.family == TF_yoursLevel)
	{
		std::shared_ptr<ItemTemplate const> const item = row.family == TF_theirsLevel ? getTheirItem(getRowIndex(m_theirPage, row.row)) : getYourItem(getRowIndex(m_yourPage, row.row));
		// Rows past the end of an offer report level 0 but still claim the label.
		out = item ? item->getLevel() : 0;
		return true;
	}
	// Any other row family, such as the name or select rows, is not an integer and is left
	// unanswered.
	if (row.family != -1)
		return false;
	TradeLabels const & l = tradeLabels();
	DynamicData::Trade const & trade = m_session->getTrade();
	if (label == l.tradeTheirsGold)
		out = trade.partnerOffer.getGold();
	else if (label == l.tradeTheirsHealthPotions)
		out = trade.partnerOffer.getHealthPotions();
	else if (label == l.tradeTheirsManaPotions)
		out = trade.partnerOffer.getManaPotions();
	else if (label == l.tradeYoursGold)
		out = trade.ownOffer.getGold();
	else if (label == l.tradeYoursHealthPotions)
		out = trade.ownOffer.getHealthPotions();
	else if (label == l.tradeYoursManaPotions)
		out = trade.ownOffer.getManaPotions();
	else if (label == l.tradeTheirsItemCount)
		out = static_cast<int32>(trade.partnerOffer.getItemIds().size());
	else if (label == l.tradeYoursItemCount)
		out = static_cast<int32>(trade.ownOffer.getItemIds().size());
	else if (label == l.tradeTheirsItemIndex)
		out = m_theirSelection;
	else if (label == l.tradeYoursItemIndex)
		out = m_yourSelection;
	else
		return false;
	return true;
}

bool TradeUiHelper::getString(CrcString const & label, std::string const * & out)
{
	UiHelperLabels::RowFamilies::Row const row = tradeRowFamilies().find(label);
	if (!row.inDomain || !m_session)
		return false;
	if (row.family == TF_theirsName || row.family == TF_yoursName)
	{
		// The partner's templates live in the map, the own ones with the carried items.
		std::shared_ptr<ItemTemplate const> const item = row.family == TF_theirsName ? getTheirItem(getRowIndex(m_theirPage, row.row)) : getYourItem(getRowIndex(m_yourPage, row.row));
		out = tradeTextOf(item.get(), &ItemTemplate::getName);
		return true;
	}
	if (row.family != -1)
		return false;
	TradeLabels const & l = tradeLabels();
	if (label == l.tradeSelectedItemDescription)
		out = tradeTextOf(getSelectedItem().get(), &ItemTemplate::getDescription);
	else if (label == l.tradeSelectedItemModifications)
		out = tradeTextOf(getSelectedItem().get(), &ItemTemplate::getExpandedDescription);
	else if (label == l.tradeSelectedItemRequirements)
	{
		// The text is rebuilt into a member on every read, so the returned pointer stays valid
		// after this call and reflects the player's current state.
		m_requirementsText.clear();
		std::shared_ptr<ItemTemplate const> const item = getSelectedItem();
		// Without a selected item or a player, the label reads as empty text.
		if (Object * const player = getPlayer(); item && player)
			item->formatRequirements(m_requirementsText, *player, ClientGameConfig::getRequirementMetColor(), ClientGameConfig::getRequirementUnmetColor());
		out = &m_requirementsText;
	}
	else
		return false;
	return true;
}

bool TradeUiHelper::getImage(CrcString const & label, std::shared_ptr<UiImage const> & out)
{
	if (label != tradeLabels().tradeSelectedItemIcon)
		return false;
	// The label is always claimed and the image cleared first, so a selection with no icon shows
	// nothing instead of a previous image.
	out = nullptr;
	std::shared_ptr<ItemTemplate const> const item = m_session ? getSelectedItem() : nullptr;
	if (item && !item->getIcon().isEmpty())
		if (std::shared_ptr<Icon const> const icon = m_icons.fetch(item->getIcon()))
			out = icon->getImage();
	return true;
}

// ----------------------------------------------------------------------

bool TradeUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	UiHelperLabels::RowFamilies::Row const row = tradeRowFamilies().find(label);
	if (!row.inDomain || !m_session)
		return false;
	switch (row.family)
	{
	case TF_theirsSelect:
	// Clicking an already highlighted row selects it again rather than doing nothing.
	case TF_theirsSelected:
		selectTheirs(row.row);
		return true;
	case TF_yoursSelect:
	case TF_yoursSelected:
		selectYours(row.row);
		return true;
	case -1:
		break;
	default:
		return false;
	}
	TradeLabels const & l = tradeLabels();
	DynamicData::Trade const & trade = m_session->getTrade();
	if (label == l.tradeTheirsConfirmed)
	{
		// A control that shows the partner's confirmation does not act.
	}
	else if (label == l.tradeTheirsPageDown)
	{
		// Moving to another page drops the selection, because the selection is an absolute index
		// that may no longer be shown.
		m_theirPage = std::min(m_theirPage + 1, getPageCount(trade.partnerOffer.getItemIds().size()));
		m_theirSelection = -1;
	}
	else if (label == l.tradeTheirsPageUp)
	{
		m_theirPage = std::max(m_theirPage - 1, 0);
		m_theirSelection = -1;
	}
	else if (label == l.tradeYoursPageDown)
	{
		m_yourPage = std::min(m_yourPage + 1, getPageCount(trade.ownOffer.getItemIds().size()));
		m_yourSelection = -1;
	}
	else if (label == l.tradeYoursPageUp)
	{
		m_yourPage = std::max(m_yourPage - 1, 0);
		m_yourSelection = -1;
	}
	else if (label == l.tradeConfirmYours)
	{
		// Each press toggles the own confirmation, but only while the trade is active.
		if (trade.active)
			m_session->confirmTrade(!trade.ownConfirmed);
	}
	else if (label == l.tradeAdd)
		addItem();
	else if (label == l.tradeRemove)
		removeItem();
	else if (label == l.tradeYoursSetGold)
		askAmount(R_gold);
	else if (label == l.tradeYoursSetHealthPotions)
		askAmount(R_healthPotions);
	else if (label == l.tradeYoursSetManaPotions)
		askAmount(R_manaPotions);
	else
		return false;
	return true;
}

void TradeUiHelper::activate(CrcString const & name, std::shared_ptr<UiPage> const & /*first*/, std::shared_ptr<UiPage> const & /*second*/, UiParameterInterface & /*owner*/)
{
	// Each time a page is opened it starts at the first page of both offers with nothing selected.
	m_theirPage = 0;
	m_yourPage = 0;
	clearSelection();
	if (!m_session)
		return;
	if (name == tradeLabels().secureTrade)
	{
		// requestTrade gets the subject's network id, narrowed to 32 bits as everywhere in this
		// helper.
		if (m_object)
			m_session->requestTrade(static_cast<uint32>(m_object->getNetworkId()));
	}
	else
		m_session->cancelTrade();
}

void TradeUiHelper::deactivate()
{
	// Cancels every pending entry callback, then clears the host's entry flag through AmountEntry.
	cancelEntries();
	AmountEntry::close(m_textEntryOpen);
}

void TradeUiHelper::cancelEntries()
{
	// Callbacks are matched by object and member, so each of the three entries must be withdrawn
	// on its own.
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &TradeUiHelper::onGoldEntered));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &TradeUiHelper::onHealthPotionsEntered));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &TradeUiHelper::onManaPotionsEntered));
}

std::shared_ptr<ItemTemplate const> TradeUiHelper::getSelectedItemTemplate()
{
	// Guards the session because getSelectedItem reads the trade record without checking it.
	return m_session ? getSelectedItem() : nullptr;
}

void TradeUiHelper::clearSelection()
{
	m_theirSelection = -1;
	m_yourSelection = -1;
}

std::shared_ptr<GameSettings> const & TradeUiHelper::getStaticData() const { return m_staticData; }
std::shared_ptr<DynamicData> const & TradeUiHelper::getSession() const { return m_session; }
std::shared_ptr<Object> const & TradeUiHelper::getObject() const { return m_object; }
bool * TradeUiHelper::getTextEntryOpen() const { return m_textEntryOpen; }
int32 * TradeUiHelper::getRequestState() const { return m_requestState; }
std::shared_ptr<InventoryUiHelper> const * TradeUiHelper::getInventoryUiHelperSlot() const { return m_inventoryUiHelper; }

// ----------------------------------------------------------------------

Object * TradeUiHelper::getPlayer() const
{
	return m_session ? m_session->getPlayer().get() : nullptr;
}

InventoryUiHelper * TradeUiHelper::getInventoryUiHelper() const
{
	return m_inventoryUiHelper ? m_inventoryUiHelper->get() : nullptr;
}

int32 TradeUiHelper::getPageSize() const
{
	// Without settings the page size is 0, which getPageCount and getRowIndex must tolerate.
	return m_staticData ? m_staticData->getDataInteger(GameSettings::DI_tradePageSize) : 0;
}

int32 TradeUiHelper::getPageCount(size_t const count) const
{
	int32 const pageSize = getPageSize();
	// A page size of 0 or less gives no pages, which also avoids a division by zero.
	if (pageSize <= 0)
		return 0;
	// Rounds up in 64 bits so a large count plus pageSize cannot overflow before the division.
	return static_cast<int32>((static_cast<int64>(count) + pageSize - 1) / pageSize);
}

int64 TradeUiHelper::getRowIndex(int32 const page, int32 const row) const
{
	// Returned as int64 so out-of-range results can be caught by isInList and asTradeSelection
	// rather than wrapping.
	return UiHelperLabels::getAbsoluteIndex(m_staticData.get(), page, getPageSize(), row);
}

std::shared_ptr<ItemTemplate const> TradeUiHelper::getTheirItem(int64 const index)
{
	TradeOffer const & offer = m_session->getTrade().partnerOffer;
	// The item ids count the rows; the template list may be shorter.
	if (!UiHelperLabels::isInList(index, offer.getItemIds().size()) || !UiHelperLabels::isInList(index, offer.getItemTemplateCrcs().size()))
		return nullptr;
	// Partner items are not in the player's inventory, so their templates are found from the crc
	// the offer carries.
	uint32 const crc = offer.getItemTemplateCrcs()[static_cast<size_t>(index)];
	auto const found = m_partnerTemplates.find(crc);
	// Templates are cached per crc for the helper's life, so each repaint does not search the file
	// system again.
	if (found != m_partnerTemplates.end())
		return found->second;
	CrcString fileName;
	// A crc with no matching "itm" file gives an empty row and is not cached, so it is searched
	// again on the next read.
	if (!FileSystem::findFileNameByCrc(crc, "itm", fileName))
		return nullptr;
	std::shared_ptr<ItemTemplate const> const itemTemplate = ItemTemplateList::fetch(fileName);
	m_partnerTemplates[crc] = itemTemplate;
	return itemTemplate;
}

std::shared_ptr<ItemTemplate const> TradeUiHelper::getYourItem(int64 const index) const
{
	TradeOffer const & offer = m_session->getTrade().ownOffer;
	Object * const player = getPlayer();
	if (!player || !UiHelperLabels::isInList(index, offer.getItemIds().size()))
		return nullptr;
	// Own offers hold item ids, so each row shows the item the player still carries; an item no
	// longer in the inventory gives an empty row.
	std::shared_ptr<Item> const item = InventoryProperty::Handle(*player).findInventoryItem(offer.getItemIds()[static_cast<size_t>(index)]);
	return item ? item->getItemTemplate() : nullptr;
}

std::shared_ptr<ItemTemplate const> TradeUiHelper::getSelectedItem()
{
	// The partner's selection is checked first; the select methods keep at most one of the two
	// set.
	if (m_theirSelection != -1)
		return getTheirItem(m_theirSelection);
	if (m_yourSelection != -1)
		return getYourItem(m_yourSelection);
	return nullptr;
}

bool TradeUiHelper::failsRequirements(ItemTemplate const * const itemTemplate) const
{
	// A row without an item shows as failing, unlike the stash's.
	Object * const player = getPlayer();
	// A missing player also counts as failing.
	return !itemTemplate || !player || !itemTemplate->meetsRequirements(*player);
}

void TradeUiHelper::selectTheirs(int32 const row)
{
	// Clearing the inventory's selection keeps one selected item across the two offers and the
	// inventory, which addItem and removeItem rely on.
	if (InventoryUiHelper * const inventory = getInventoryUiHelper())
		inventory->clearSelection();
	m_yourSelection = -1;
	m_theirSelection = asTradeSelection(getRowIndex(m_theirPage, row));
}

void TradeUiHelper::selectYours(int32 const row)
{
	if (InventoryUiHelper * const inventory = getInventoryUiHelper())
		inventory->clearSelection();
	m_theirSelection = -1;
	m_yourSelection = asTradeSelection(getRowIndex(m_yourPage, row));
}

void TradeUiHelper::addItem()
{
	InventoryUiHelper * const inventory = getInventoryUiHelper();
	// Items can be added only while the trade is active and only from the inventory helper's
	// selection.
	if (!m_session->getTrade().active || !inventory)
		return;
	std::shared_ptr<Item const> const item = inventory->getSelectedItem();
	if (!item)
		return;
	TradeOffer & offer = m_session->getOwnTradeOffer();
	std::vector<UniqueId> const & ids = offer.getItemIds();
	// The offer is full at the configured maximum number of items, and adding the same id twice is
	// refused below.
	if (static_cast<int64>(ids.size()) >= SharedGameConfig::getMaximumTradeItems())
		return;
	if (std::find(ids.begin(), ids.end(), item->getId()) != ids.end())
		return;
	// The template crc is sent with the id so the partner can show the item; an item without a
	// template sends crc 0.
	offer.add(item->getId(), item->getItemTemplate() ? item->getItemTemplate()->getResourceName().getCrc() : 0);
	m_session->sendTradeOffer();
}

void TradeUiHelper::removeItem()
{
	TradeOffer & offer = m_session->getOwnTradeOffer();
	std::vector<UniqueId> const & ids = offer.getItemIds();
	int64 index = -1;
	// Without a valid own-offer selection, the inventory's selected item is removed instead if it
	// is in the offer; for example, if it is third in the offer, index becomes 2.
	if (m_yourSelection == -1 || !UiHelperLabels::isInList(m_yourSelection, ids.size()))
	{
		InventoryUiHelper const * const inventory = getInventoryUiHelper();
		std::shared_ptr<Item const> const item = inventory ? inventory->getSelectedItem() : nullptr;
		auto const found = item ? std::find(ids.begin(), ids.end(), item->getId()) : ids.end();
		if (found != ids.end())
			index = found - ids.begin();
	}
	else
		index = m_yourSelection;
	// Nothing is removed, and no offer is sent, when neither source names an offered item.
	if (index < 0)
		return;
	offer.removeAt(static_cast<size_t>(index));
	m_session->sendTradeOffer();
}

void TradeUiHelper::askAmount(Resource const resource)
{
	typedef void (TradeUiHelper::*Callback)(std::string const &);
	// Indexed by the resource value, so this table must follow the order of AmountEntry's R_gold,
	// R_healthPotions and R_manaPotions values.
	static Callback const s_callbacks[3] = {&TradeUiHelper::onGoldEntered, &TradeUiHelper::onHealthPotionsEntered, &TradeUiHelper::onManaPotionsEntered};
	AmountEntry::open(m_textEntryOpen, resource, ClientBridge::TextCallback(this, s_callbacks[resource]));
}

void TradeUiHelper::setAmount(Resource const resource, std::string const & text)
{
	// The entry is closed first so the host's flag clears even when no session exists.
	AmountEntry::close(m_textEntryOpen);
	if (!m_session)
		return;
	Object * const player = getPlayer();
	int32 const carried = player ? AmountEntry::getCarried(*player, resource) : 0;
	// Read without wrapping: ten digits offer what is carried, never a wrapped amount.
	int32 amount = std::min(UiHelperLabels::readAmount(text), carried);
	// Clamped to at least 0; with 300 gold carried, an entry of 500 offers 300.
	if (amount < 0)
		amount = 0;
	TradeOffer & offer = m_session->getOwnTradeOffer();
	int32 const current = resource == R_gold ? offer.getGold() : resource == R_healthPotions ? offer.getHealthPotions() : offer.getManaPotions();
	// An unchanged amount sends nothing, so confirming the same value does not resend the offer.
	if (amount == current)
		return;
	if (resource == R_gold)
		offer.setGold(amount);
	else if (resource == R_healthPotions)
		offer.setHealthPotions(amount);
	else
		offer.setManaPotions(amount);
	m_session->sendTradeOffer();
}

void TradeUiHelper::onGoldEntered(std::string const & text) { setAmount(R_gold, text); }
void TradeUiHelper::onHealthPotionsEntered(std::string const & text) { setAmount(R_healthPotions, text); }
void TradeUiHelper::onManaPotionsEntered(std::string const & text) { setAmount(R_manaPotions, text); }

void TradeUiHelper::onTradeReconfirm(uint32 const partnerId, TradeOffer const & firstOffer, TradeOffer const & secondOffer)
{
	// Sent by the server after both sides confirmed, with the two offers it is about to complete.
	DynamicData::Trade const & trade = m_session->getTrade();
	bool const bothConfirmed = trade.ownConfirmed && trade.partnerConfirmed;
	if (!bothConfirmed)
		WARNING(true, ("Received trade reconfirmation request before trade was initially confirmed."));
	// The partner object is looked up only if the event names the current partner.
	std::shared_ptr<Object> const partner = partnerId == trade.partnerId ? m_session->getObjectById(partnerId) : nullptr;
	// The window opens only if both sides confirmed and both offers equal what this client holds;
	// firstOffer is compared with the own offer, secondOffer with the partner's.
	if (bothConfirmed && partner && firstOffer == trade.ownOffer && secondOffer == trade.partnerOffer)
	{
		// The window adds itself to the window manager, which owns it.
		new TradeConfirmationWindow(m_session, partner, firstOffer, secondOffer, m_staticData);
		return;
	}
	if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
		connection->send(TradeCancelMessage(partnerId));
}
