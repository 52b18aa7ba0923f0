/*
 * Drives the auction pages. Each label is looked up in one table of row families and exact labels;
 * search rows answer from a fixed array of result slots, and anything this code does not take goes
 * on to the sales methods. Searches, purchases and statistics go out as messages on the zone
 * connection, and the replies come back through four session events, subscribed in the constructor
 * and unsubscribed in the destructor. Templates and statistics are cached by template CRC. Text
 * fields are opened behind the host's shared text-entry flag, and every pending callback is
 * cancelled on deactivation and on destruction.
 */
#include "shared/ui/AuctionUiHelper.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/AmountEntry.h"
#include "shared/ui/AuctionUiHelperLabels.h"
#include "shared/ui/InventoryUiHelper.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/inventory/Item.h"
#include "shared/inventory/ItemRarityTable.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/message/AuctionMessages.h"
#include "shared/player/PlayerEvents.h"

#include "shared/core/Crc.h"
#include "shared/event/EventContext.h"
#include "shared/file/FileSystem.h"
#include "shared/icon/Icon.h"
#include "shared/object/Object.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace AuctionUiHelperNamespace
{
	using namespace AuctionUiHelperLabels;

	// The name given to activate is compared against these two page names to choose which item the
	// statistics labels describe.
	CrcString const cs_buyPage("auction_buy");
	CrcString const cs_sellPage("auction_sell");
	// Used whenever the slot-total query has no answer.
	int32 const cs_defaultSlotsTotal = 3;
	int32 const cs_levelCap = 100;
	// These bounds are sent when a level field is left empty, so the search is not limited on that
	// side.
	int32 const cs_noMinimumLevel = -1;
	int32 const cs_noMaximumLevel = 100000;
	int32 const cs_nameLength = 30;
	int32 const cs_numberLength = 10;

	// Empty text returned for missing rows and templates; as a static it stays valid behind the
	// returned pointer.
	std::string const cs_noAuctionText;

	// Out-of-range values saturate rather than wrap: 3000000000 becomes 2147483647, and
	// -3000000000 becomes -2147483648.
	int32 clampToInt32(int64 const value)
	{
		return static_cast<int32>(std::clamp<int64>(value, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()));
	}

	// A level bound as typed: its leading number up to 100, or no bound below 1.
	std::string readLevel(std::string const & text)
	{
		// For example, "250" gives "100", "0" gives an empty string, and empty text gives an empty
		// string whatever readAmount returns for it.
		int32 const level = std::min(UiHelperLabels::readAmount(text), cs_levelCap);
		return level >= 1 && !text.empty() ? std::to_string(level) : std::string();
	}

	// The getter is passed as a member pointer, so the name, description and expanded description
	// labels share this null handling and never return a null pointer.
	std::string const * textOf(ItemTemplate const * const itemTemplate, std::string const & (ItemTemplate::*text)() const)
	{
		return itemTemplate ? &(itemTemplate->*text)() : &cs_noAuctionText;
	}
}

using namespace AuctionUiHelperNamespace;

UiHelperLabels::RowFamilies & AuctionUiHelperLabels::getRowFamilies()
{
#define AUCTION_EXACT_TEXT(name) "status|" #name,
	// Built once, on first use, and returned by reference, so every helper reads the same table.
	static UiHelperLabels::RowFamilies s_families("status|",
		{"status|auctionSearchItemExists_", "status|auctionSearchItemSelected_", "status|auctionSearchItemQualifies_", "status|auctionSearchItemLevel_", "status|auctionSearchItemPrice_", "status|auctionSearchItemName_", "status|auctionSearchItemSeller_", "status|auctionSearchItemExpire_",
			"status|auctionPendingItemExists_", "status|auctionPendingItemSelected_", "status|auctionPendingItemPrice_", "status|auctionPendingItemLevel_", "status|auctionPendingItemName_", "status|auctionPendingItemExpire_", "status|AuctionPendingSelect_",
			"status|auctionCompleteItemExists_", "status|auctionCompleteItemSelected_", "status|auctionCompleteItemPrice_", "status|auctionCompleteItemLevel_", "status|auctionCompleteItemName_", "status|auctionCompleteItemBuyer_", "status|AuctionCompleteSelect_"},
		{AUCTION_EXACT_LABELS(AUCTION_EXACT_TEXT)});
#undef AUCTION_EXACT_TEXT
	return s_families;
}

// ----------------------------------------------------------------------

AuctionUiHelper::AuctionUiHelper(UiParameterInterface & /*window*/, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, bool * const textEntryOpen, std::shared_ptr<InventoryUiHelper> const * const inventoryUiHelper) :
	UiHelper(),
	m_staticData(staticData),
	m_session(session),
	m_textEntryOpen(textEntryOpen),
	m_inventoryUiHelper(inventoryUiHelper),
	m_selection(-1),
	m_usableOnly(true),
	m_searchPending(false),
	m_resultsStart(0),
	m_resultsEnd(0),
	m_resultsTotal(0),
	m_searchName(),
	m_searchLevelMin(),
	m_searchLevelMax(),
	m_rarityCursor(0),
	m_listingDuration(SharedGameConfig::getAuctionDurations().empty() ? 0 : SharedGameConfig::getAuctionDurations().front().duration),
	m_listingPrice(0),
	m_completePage(0),
	m_pendingPage(0),
	m_completeList(),
	m_pendingList(),
	// A negative size from the data is no slot at all.
	m_resultSlots(static_cast<size_t>(getPageSize(GameSettings::DI_auctionSearchPageSize))),
	m_families(getRowFamilies()),
	m_requirements(),
	m_iconCache(),
	m_templateCache(),
	m_statistics(),
	m_requirementsText(),
	m_rarityText("Any"),
	m_listingDurationText(formatDuration(m_listingDuration)),
	m_sortOrder(Crc::calculate("price+")),
	m_pageName()
{
	// Without a session nothing is subscribed, and the destructor's matching check then skips the
	// unsubscribes.
	if (m_session)
	{
		LocalEventContext & context = *m_session->getSessionContext();
		AuctionCompleteListResponseEvent::get().subscribe(context, this, &AuctionUiHelper::onCompleteListResponse);
		AuctionPendingListResponseEvent::get().subscribe(context, this, &AuctionUiHelper::onPendingListResponse);
		AuctionSearchResponseEvent::get().subscribe(context, this, &AuctionUiHelper::onSearchResponse);
		AuctionStatisticsResponseEvent::get().subscribe(context, this, &AuctionUiHelper::onStatisticsResponse);
	}
}

AuctionUiHelper::~AuctionUiHelper()
{
	if (m_session)
	{
		LocalEventContext & context = *m_session->getSessionContext();
		AuctionCompleteListResponseEvent::get().unsubscribe(context, this, &AuctionUiHelper::onCompleteListResponse);
		AuctionPendingListResponseEvent::get().unsubscribe(context, this, &AuctionUiHelper::onPendingListResponse);
		AuctionSearchResponseEvent::get().unsubscribe(context, this, &AuctionUiHelper::onSearchResponse);
		AuctionStatisticsResponseEvent::get().unsubscribe(context, this, &AuctionUiHelper::onStatisticsResponse);
	}
	// The platform must never call back into a helper that is gone.
	cancelTextFields();
}

// ----------------------------------------------------------------------

std::string AuctionUiHelper::formatDuration(int64 const seconds)
{
	// Each unit rounds up. For example, 45 or 60 seconds gives "1 minute", 61 gives "2 minutes",
	// 7199 gives "120 minutes", 7200 gives "2 hours", 172799 gives "48 hours" and 172800 gives "2
	// days". Negative input counts as 0, giving "0 minutes".
	int64 const s = std::max<int64>(seconds, 0);
	char text[64];
	if (s <= 7199)
		std::snprintf(text, sizeof(text), "%lld minute%s", static_cast<long long>((s + 59) / 60), s >= 1 && s <= 60 ? "" : "s");
	else if (s <= 172799)
		std::snprintf(text, sizeof(text), "%lld hours", static_cast<long long>((s + 3599) / 3600));
	else
		std::snprintf(text, sizeof(text), "%lld days", static_cast<long long>((s + 86399) / 86400));
	return text;
}

// ----------------------------------------------------------------------

bool AuctionUiHelper::getBoolean(CrcString const & label, bool & out)
{
	// A family of -1 means the label is an exact label rather than a numbered row, and the exact
	// switch below handles it.
	Row const row = m_families.find(label);
	if (!row.inDomain)
		return false;
	switch (row.family)
	{
	case AF_searchExists:
		out = getFilledSlot(row.row) != nullptr;
		return true;
	case AF_searchSelected:
		// A row counts as selected only while it holds an auction.
		out = row.row == m_selection && getFilledSlot(row.row);
		return true;
	case AF_searchQualifies:
	{
		ItemTemplate const * const itemTemplate = getSlotTemplate(getSlot(row.row));
		Object * const player = getPlayer();
		// When the template or the player is unknown, the row counts as qualifying.
		out = !itemTemplate || !player || m_requirements.meets(*itemTemplate, *player);
		return true;
	}
	case -1:
		break;
	default:
		return getSalesBoolean(row, out);
	}
	Object * const player = getPlayer();
	switch (row.exact)
	{
	case AE_hasMaximumAuctionSlots:
		out = (player ? GetAuctionSlotsTotalQuery::ask(*player, 0) : 0) >= SharedGameConfig::getMaximumAuctionSlots();
		return true;
	case AE_auctionSlotAvailable:
		// Slots in use are compared with the total, which falls back to 3 when the query has no
		// answer; no player means no free slot.
		out = player && GetAuctionSlotsInUseQuery::ask(*player, 0) < GetAuctionSlotsTotalQuery::ask(*player, cs_defaultSlotsTotal);
		return true;
	case AE_auctionSearchPending:
		out = m_searchPending;
		return true;
	case AE_auctionSearchUsableOnly:
		out = m_usableOnly;
		return true;
	case AE_auctionSearchCanPageUp:
		// Results are numbered from 1, so a start above 1 means an earlier page exists.
		out = !m_searchPending && m_resultsStart > 1;
		return true;
	case AE_auctionSearchCanPageDown:
		out = !m_searchPending && m_resultsEnd < m_resultsTotal;
		return true;
	case AE_auctionSearchSelectedItemExists:
		out = getFilledSlot(m_selection) != nullptr;
		return true;
	case AE_auctionSearchSelectedItemAffordable:
	{
		SearchSlot const * const slot = getSlot(m_selection);
		// With no selection this is false; a selection pointing at no slot compares the cash with
		// a price of 0.
		out = m_selection != -1 && (player ? GetCashQuery::ask(*player, 0) : 0) >= (slot ? slot->price : 0);
		return true;
	}
	default:
		return getSalesBoolean(row, out);
	}
}

bool AuctionUiHelper::getImage(CrcString const & label, std::shared_ptr<UiImage const> & out)
{
	Row const row = m_families.find(label);
	// Only the selected item's icon label is answered here.
	if (row.exact != AE_auctionSearchSelectedItemIcon)
		return false;
	out = getItemIcon(getSlotTemplate(getSlot(m_selection)));
	return true;
}

bool AuctionUiHelper::getInteger(CrcString const & label, int32 & out)
{
	Row const row = m_families.find(label);
	if (!row.inDomain)
		return false;
	switch (row.family)
	{
	case AF_searchLevel:
	{
		ItemTemplate const * const itemTemplate = getSlotTemplate(getSlot(row.row));
		out = itemTemplate ? itemTemplate->getLevel() : 0;
		return true;
	}
	case AF_searchPrice:
	{
		SearchSlot const * const slot = getSlot(row.row);
		out = slot ? slot->price : 0;
		return true;
	}
	case -1:
		break;
	default:
		return getSalesInteger(row, out);
	}
	Object * const player = getPlayer();
	switch (row.exact)
	{
	case AE_auctionSearchResultsStart:
		out = m_resultsStart;
		return true;
	case AE_auctionSearchResultsEnd:
		out = m_resultsEnd;
		return true;
	case AE_auctionSearchResultsTotal:
		out = m_resultsTotal;
		return true;
	case AE_auctionSearchSelectedItemLevel:
	{
		ItemTemplate const * const itemTemplate = getSlotTemplate(getSlot(m_selection));
		out = itemTemplate ? itemTemplate->getLevel() : 0;
		return true;
	}
	case AE_auctionSearchSelectedItemPrice:
	{
		SearchSlot const * const slot = getSlot(m_selection);
		out = slot ? slot->price : 0;
		return true;
	}
	case AE_auctionSlotsTotal:
		out = player ? GetAuctionSlotsTotalQuery::ask(*player, cs_defaultSlotsTotal) : cs_defaultSlotsTotal;
		return true;
	case AE_auctionSlotsInUse:
		out = player ? GetAuctionSlotsInUseQuery::ask(*player, 0) : 0;
		return true;
	case AE_auctionSlotsFree:
		// Both counts are widened to 64 bits before subtracting, so the clamp handles any
		// difference; a total of 3 with 5 in use gives -2.
		out = player ? clampToInt32(static_cast<int64>(GetAuctionSlotsTotalQuery::ask(*player, cs_defaultSlotsTotal)) - GetAuctionSlotsInUseQuery::ask(*player, 0)) : 0;
		return true;
	case AE_auctionSelectedItemListingTotal:
	case AE_auctionSelectedItemListingPriceAverage:
	case AE_auctionSelectedItemListingPriceLowest:
	case AE_auctionSelectedItemListingPriceHighest:
	case AE_auctionSelectedItemSoldPriceAverage:
	case AE_auctionSelectedItemSoldPriceLowest:
	case AE_auctionSelectedItemSoldPriceHighest:
		// The offset from the first of these labels gives an index from 0 to 6, so these
		// enumerators must stay consecutive and in the same order as the fields of Statistics.
		out = getStatistics(getStatisticsItem())[static_cast<size_t>(row.exact - AE_auctionSelectedItemListingTotal)];
		return true;
	default:
		return getSalesInteger(row, out);
	}
}

bool AuctionUiHelper::getString(CrcString const & label, std::string const * & out)
{
	Row const row = m_families.find(label);
	if (!row.inDomain)
		return false;
	switch (row.family)
	{
	case AF_searchName:
		out = textOf(getSlotTemplate(getSlot(row.row)), &ItemTemplate::getName);
		return true;
	case AF_searchSeller:
	{
		SearchSlot const * const slot = getSlot(row.row);
		out = slot ? &slot->seller : &cs_noAuctionText;
		return true;
	}
	case AF_searchExpire:
	{
		SearchSlot const * const slot = getSlot(row.row);
		out = slot ? &slot->expiry : &cs_noAuctionText;
		return true;
	}
	case -1:
		break;
	default:
		return getSalesString(row, out);
	}
	switch (row.exact)
	{
	case AE_auctionSearchName:
		out = &m_searchName;
		return true;
	case AE_auctionSearchLevelMin:
		out = &m_searchLevelMin;
		return true;
	case AE_auctionSearchLevelMax:
		out = &m_searchLevelMax;
		return true;
	case AE_auctionSearchRarity:
		out = &m_rarityText;
		return true;
	case AE_auctionSearchSelectedItemName:
		out = textOf(getSlotTemplate(getSlot(m_selection)), &ItemTemplate::getName);
		return true;
	case AE_auctionSearchSelectedItemDescription:
		out = textOf(getSlotTemplate(getSlot(m_selection)), &ItemTemplate::getDescription);
		return true;
	case AE_auctionSearchSelectedItemModifications:
		out = textOf(getSlotTemplate(getSlot(m_selection)), &ItemTemplate::getExpandedDescription);
		return true;
	case AE_auctionSearchSelectedItemRequirements:
	{
		// The text is rebuilt into a member on every request, so the returned pointer stays valid
		// until the next request.
		m_requirementsText.clear();
		ItemTemplate const * const itemTemplate = getSlotTemplate(getSlot(m_selection));
		if (Object * const player = getPlayer(); itemTemplate && player)
			itemTemplate->formatRequirements(m_requirementsText, *player, ClientGameConfig::getRequirementMetColor(), ClientGameConfig::getRequirementUnmetColor());
		out = &m_requirementsText;
		return true;
	}
	case AE_auctionSearchSelectedItemSeller:
	{
		SearchSlot const * const slot = getSlot(m_selection);
		out = slot ? &slot->seller : &cs_noAuctionText;
		return true;
	}
	default:
		return getSalesString(row, out);
	}
}

// ----------------------------------------------------------------------

bool AuctionUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	// This is checked before the family lookup, and a new sort restarts the results at entry 1.
	if (UiHelperLabels::hasPrefix(label, "status|AuctionSearchSort:"))
	{
		m_sortOrder = UiHelperLabels::getTailCrc(label, "status|AuctionSearchSort:");
		submitSearch(1);
		return true;
	}
	Row const row = m_families.find(label);
	if (!row.inDomain)
		return false;
	// Any row in range can be selected, even an empty one; the selection labels check for an
	// auction themselves.
	if (row.family == AF_searchSelected)
	{
		m_selection = row.row;
		return true;
	}
	int32 const pageSize = getPageSize(GameSettings::DI_auctionSearchPageSize);
	switch (row.exact)
	{
	case AE_AuctionSearchSubmit:
		submitSearch(1);
		return true;
	case AE_AuctionSearchPageDown:
		if (!m_searchPending && m_resultsEnd < m_resultsTotal)
			submitSearch(static_cast<int64>(m_resultsEnd) + 1);
		return true;
	case AE_AuctionSearchPageUp:
		if (!m_searchPending && m_resultsStart >= 2)
			submitSearch(std::max<int64>(static_cast<int64>(m_resultsStart) - pageSize, 1));
		return true;
	case AE_AuctionSearchCycleRarity:
		cycleRarity();
		return true;
	case AE_AuctionSearchEditName:
		// A flags value of 0 asks for the ordinary keyboard rather than the number keyboard.
		openTextField(0, ClientGameConfig::getEnterItemNameText(), cs_nameLength, &AuctionUiHelper::onSearchName);
		return true;
	case AE_AuctionSearchEditLevelMin:
		openTextField(ClientBridge::TIF_numberKeyboard, ClientGameConfig::getEnterMinLevelRequirementForItemText(), cs_numberLength, &AuctionUiHelper::onSearchLevelMin);
		return true;
	case AE_AuctionSearchEditLevelMax:
		openTextField(ClientBridge::TIF_numberKeyboard, ClientGameConfig::getEnterMaxLevelRequirementForItemText(), cs_numberLength, &AuctionUiHelper::onSearchLevelMax);
		return true;
	case AE_auctionSearchUsableOnly:
		m_usableOnly = !m_usableOnly;
		return true;
	case AE_AuctionSearchPurchaseSelected:
		purchase();
		return true;
	default:
		return processSalesEvent(row);
	}
}

void AuctionUiHelper::activate(CrcString const & name, std::shared_ptr<UiPage> const & /*first*/, std::shared_ptr<UiPage> const & /*second*/, UiParameterInterface & /*owner*/)
{
	// The page name stored here decides what getStatisticsItem reports.
	m_selection = -1;
	m_pageName = name;
	activateSales();
}

void AuctionUiHelper::deactivate()
{
	cancelTextFields();
}

// ----------------------------------------------------------------------

std::shared_ptr<ItemTemplate const> AuctionUiHelper::getSelectedItemTemplate()
{
	SearchSlot const * const slot = getSlot(m_selection);
	// The template is resolved through the cache by CRC rather than through the slot's stored
	// pointer.
	return slot ? getItemTemplate(slot->templateCrc) : nullptr;
}

std::shared_ptr<GameSettings> const & AuctionUiHelper::getStaticData() const { return m_staticData; }
std::shared_ptr<DynamicData> const & AuctionUiHelper::getSession() const { return m_session; }
bool * AuctionUiHelper::getTextEntryOpen() const { return m_textEntryOpen; }
std::shared_ptr<InventoryUiHelper> const * AuctionUiHelper::getInventoryUiHelperSlot() const { return m_inventoryUiHelper; }
int32 AuctionUiHelper::getSelection() const { return m_selection; }
int32 AuctionUiHelper::getListingPrice() const { return m_listingPrice; }
int32 AuctionUiHelper::getListingDuration() const { return m_listingDuration; }
int32 AuctionUiHelper::getPendingPage() const { return m_pendingPage; }
int32 AuctionUiHelper::getCompletePage() const { return m_completePage; }
size_t AuctionUiHelper::getResultSlotCount() const { return m_resultSlots.size(); }
size_t AuctionUiHelper::getStatisticsCount() const { return m_statistics.size(); }

// ----------------------------------------------------------------------

Object * AuctionUiHelper::getPlayer() const
{
	return m_session ? m_session->getPlayer().get() : nullptr;
}

InventoryUiHelper * AuctionUiHelper::getInventoryUiHelper() const
{
	return m_inventoryUiHelper ? m_inventoryUiHelper->get() : nullptr;
}

int32 AuctionUiHelper::getPageSize(int const dataInteger) const
{
	// A negative size counts as none.
	return m_staticData ? std::max(m_staticData->getDataInteger(dataInteger), 0) : 0;
}

AuctionUiHelper::SearchSlot const * AuctionUiHelper::getSlot(int64 const row) const
{
	// A selection of -1 or any row beyond the slots gives null.
	return UiHelperLabels::isInList(row, m_resultSlots.size()) ? &m_resultSlots[static_cast<size_t>(row)] : nullptr;
}

AuctionUiHelper::SearchSlot const * AuctionUiHelper::getFilledSlot(int64 const row) const
{
	SearchSlot const * const slot = getSlot(row);
	// Cleared slots hold a default id, so a valid id marks a row that holds an auction.
	return slot && slot->id.isValid() ? slot : nullptr;
}

std::shared_ptr<ItemTemplate const> const & AuctionUiHelper::getItemTemplate(uint32 const templateCrc)
{
	auto const found = m_templateCache.find(templateCrc);
	if (found != m_templateCache.end())
		return found->second;
	std::shared_ptr<ItemTemplate const> itemTemplate;
	CrcString name;
	if (FileSystem::findFileNameByCrc(templateCrc, "itm", name))
		itemTemplate = ItemTemplateList::fetch(name);
	// A miss is remembered too: the file system is asked once a CRC.
	return m_templateCache.emplace(templateCrc, itemTemplate).first->second;
}

ItemTemplate const * AuctionUiHelper::getSlotTemplate(SearchSlot const * const slot)
{
	return slot ? slot->itemTemplate : nullptr;
}

std::shared_ptr<UiImage const> AuctionUiHelper::getItemIcon(ItemTemplate const * const itemTemplate)
{
	if (!itemTemplate || itemTemplate->getIcon().isEmpty())
		return nullptr;
	std::shared_ptr<Icon const> const icon = m_iconCache.fetch(itemTemplate->getIcon());
	return icon ? icon->getImage() : nullptr;
}

// The first request for a CRC sends a statistics message and stores zeroed values, which the
// labels show until onStatisticsResponse fills them in. Later requests read the stored entry, so
// each CRC is asked for only once. A CRC of 0 is stored but never sent.
AuctionUiHelper::Statistics const & AuctionUiHelper::getStatistics(uint32 const templateCrc)
{
	auto const found = m_statistics.find(templateCrc);
	if (found != m_statistics.end())
		return found->second;
	if (templateCrc != 0)
		send(AuctionStatisticsRequestMessage(templateCrc));
	return m_statistics.emplace(templateCrc, Statistics{}).first->second;
}

// On the buy page this is the selected search result, on the sell page the inventory's selected
// item, and on any other page 0, which getStatistics never sends.
uint32 AuctionUiHelper::getStatisticsItem()
{
	if (m_pageName == cs_buyPage)
	{
		SearchSlot const * const slot = getSlot(m_selection);
		return slot ? slot->templateCrc : 0;
	}
	if (m_pageName == cs_sellPage)
	{
		InventoryUiHelper const * const inventory = getInventoryUiHelper();
		std::shared_ptr<Item const> const item = inventory ? inventory->getSelectedItem() : nullptr;
		return item && item->getItemTemplate() ? item->getItemTemplate()->getResourceName().getCrc() : 0;
	}
	return 0;
}

// The inventory helper supplies the item filter; without it nothing is sent and the pending flag
// stays down.
void AuctionUiHelper::submitSearch(int64 const first)
{
	InventoryUiHelper const * const inventory = getInventoryUiHelper();
	if (!inventory)
		return;
	m_searchPending = true;
	// The slots are cleared at once, so the rows show empty while the reply is pending.
	std::fill(m_resultSlots.begin(), m_resultSlots.end(), SearchSlot());
	uint32 rarity = 0;
	std::vector<CrcString> const & rows = ItemRarityTable::getRows();
	// A cursor of 0 means any rarity and sends 0; a cursor of n sends the CRC of rarity row n-1.
	if (m_rarityCursor >= 1 && static_cast<size_t>(m_rarityCursor) <= rows.size())
		rarity = rows[static_cast<size_t>(m_rarityCursor - 1)].getCrc();
	// For example, empty fields send -1 and 100000, while "5" and "20" send 5 and 20.
	int32 const minimum = m_searchLevelMin.empty() ? cs_noMinimumLevel : UiHelperLabels::readAmount(m_searchLevelMin);
	int32 const maximum = m_searchLevelMax.empty() ? cs_noMaximumLevel : UiHelperLabels::readAmount(m_searchLevelMax);
	// The search is asked for from a zero-based offset, so a first entry of 11 is sent as 10.
	send(AuctionSearchRequestMessage(m_usableOnly, inventory->getFilter(), rarity, m_searchName, minimum, maximum, getPageSize(GameSettings::DI_auctionSearchPageSize), clampToInt32(first - 1), m_sortOrder));
}

// The cursor holds one more than the index of the rarity shown, and each call moves on, skipping
// rows that are not searchable. With rows A, B and C and B not searchable, successive calls show
// A, then C, then wrap back to "Any" with the cursor at 0.
void AuctionUiHelper::cycleRarity()
{
	std::vector<CrcString> const & rows = ItemRarityTable::getRows();
	CrcString const * candidate = nullptr;
	do
	{
		int32 const cursor = m_rarityCursor;
		m_rarityCursor = cursor + 1;
		if (cursor < 0 || static_cast<size_t>(cursor) >= rows.size())
		{
			m_rarityCursor = 0;
			m_rarityText = "Any";
			return;
		}
		candidate = &rows[static_cast<size_t>(cursor)];
	} while (!ItemRarityTable::isSearchable(candidate->getCrc()));
	PackedArgb const & colour = ItemRarityTable::getColor(*candidate);
	char prefix[16];
	// The rarity's colour is written as a markup prefix, and the closing tag is appended after the
	// name.
	std::snprintf(prefix, sizeof(prefix), "{#%02x%02x%02x}", colour.getR(), colour.getG(), colour.getB());
	m_rarityText = prefix + candidate->getStdString() + "{#}";
}

void AuctionUiHelper::purchase()
{
	// The purchase sends the listed price along with the auction id, then searches again from the
	// same start, so the page refreshes.
	SearchSlot const * const slot = getFilledSlot(m_selection);
	if (m_selection == -1 || !slot)
		return;
	send(AuctionPurchaseRequestMessage(slot->id, slot->price));
	submitSearch(m_resultsStart);
}

// ----------------------------------------------------------------------

void AuctionUiHelper::openTextField(int32 const flags, std::string const & prompt, int32 const maximumLength, void (AuctionUiHelper::*const callback)(std::string const &))
{
	// This is the same guard as AmountEntry::open: nothing opens while another entry holds the
	// flag.
	if (!m_textEntryOpen || *m_textEntryOpen)
		return;
	*m_textEntryOpen = true;
	// The callback is bound to this helper, so every member used here must also be listed in
	// cancelTextFields.
	ClientBridge::requestTextInput(flags, std::string(), prompt, maximumLength, false, ClientBridge::TextCallback(this, callback));
}

void AuctionUiHelper::cancelTextFields()
{
	// Each callback that can be pending is cancelled, including the listing price callback used by
	// the sales fields.
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &AuctionUiHelper::onSearchName));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &AuctionUiHelper::onSearchLevelMin));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &AuctionUiHelper::onSearchLevelMax));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &AuctionUiHelper::onListingPrice));
}

void AuctionUiHelper::closeTextField()
{
	AmountEntry::close(m_textEntryOpen);
}

void AuctionUiHelper::onSearchName(std::string const & text)
{
	// The flag is lowered first, so another field can open even if storing the text does more
	// work.
	closeTextField();
	m_searchName = text;
}

void AuctionUiHelper::onSearchLevelMin(std::string const & text)
{
	closeTextField();
	m_searchLevelMin = readLevel(text);
}

void AuctionUiHelper::onSearchLevelMax(std::string const & text)
{
	closeTextField();
	m_searchLevelMax = readLevel(text);
}

void AuctionUiHelper::send(MessageBase const & message) const
{
	if (!m_session)
		return;
	// Without a session or a zone connection, the message is dropped silently.
	if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
		connection->send(message);
}

// ----------------------------------------------------------------------

void AuctionUiHelper::onSearchResponse(AuctionSearchResponseMessage const & message)
{
	std::vector<AuctionSearchResult> const & results = message.getResults();
	// Results beyond the number of slots are not shown.
	size_t const shown = std::min(results.size(), m_resultSlots.size());
	m_searchPending = false;
	m_resultsStart = message.getFirstIndex();
	m_resultsTotal = message.getTotalCount();
	// The end of what is shown: paging down goes on from the first entry that was dropped.
	m_resultsEnd = shown == 0 ? m_resultsStart : clampToInt32(static_cast<int64>(m_resultsStart) + static_cast<int64>(shown) - 1);
	std::fill(m_resultSlots.begin(), m_resultSlots.end(), SearchSlot());
	for (size_t i = 0; i < shown; ++i)
	{
		SearchSlot & slot = m_resultSlots[i];
		slot.id = results[i].auctionId;
		slot.templateCrc = results[i].itemTemplateCrc;
		// A CRC of 0 gets no template. Otherwise the cache keeps the template alive, so the raw
		// pointer stored in the slot stays usable while that cache entry remains.
		slot.itemTemplate = slot.templateCrc != 0 ? getItemTemplate(slot.templateCrc).get() : nullptr;
		slot.price = results[i].price;
		slot.seller = results[i].seller;
		// The expiry arrives in seconds and is stored already formatted for the expire labels.
		slot.expiry = formatDuration(results[i].expiry);
	}
}

void AuctionUiHelper::onStatisticsResponse(AuctionStatisticsResponseMessage const & message)
{
	// Only what was asked for: a server's answers cannot grow the map.
	auto const found = m_statistics.find(message.getItemTemplateCrc());
	if (found == m_statistics.end())
		return;
	// The fields are stored in the same order as the seven statistics labels index them.
	found->second = {message.getListingTotal(), message.getListingPriceAverage(), message.getListingPriceLowest(), message.getListingPriceHighest(), message.getSoldPriceAverage(), message.getSoldPriceLowest(), message.getSoldPriceHighest()};
}
