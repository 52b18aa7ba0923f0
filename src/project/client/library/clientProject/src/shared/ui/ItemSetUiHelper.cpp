/*
 * Answers the status screen's item-set labels: how many set bonuses the player's worn items give,
 * and for each index whether it exists, its icon, its set's name and its stats text. Each query
 * first calls refresh, which rebuilds the list at most once per session alter frame, and then
 * picks an entry by the index read from the label.
 */
#include "shared/ui/ItemSetUiHelper.h"

#include "shared/game/DynamicData.h"
#include "shared/ui/UiHelperLabels.h"

#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/inventory/InventoryProperty.h"
#include "shared/inventory/Item.h"
#include "shared/inventory/ItemSet.h"
#include "shared/inventory/ItemSetTable.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/player/statistic/StatisticData.h"

#include "shared/icon/Icon.h"
#include "shared/object/Object.h"

#include <algorithm>
#include <string_view>

namespace ItemSetUiHelperNamespace
{
	// Built on first use and kept for later calls.
	CrcString const & itemSetCountLabel()
	{
		static CrcString const s_label("status|itemsetCount");
		return s_label;
	}

	std::string_view const cs_itemSetExists = "status|itemsetExists_";
	std::string_view const cs_itemSetIcon = "status|itemsetIcon_";
	std::string_view const cs_itemSetName = "status|itemsetName_";
	std::string_view const cs_itemSetStats = "status|itemsetStats_";
}

using namespace ItemSetUiHelperNamespace;

ItemSetUiHelper::ItemSetUiHelper(UiParameterInterface & /*window*/, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	UiHelper(),
	m_staticData(staticData),
	m_session(session),
	m_icons(),
	m_bonuses(),
	m_lastRefresh(0)
{
}

ItemSetUiHelper::~ItemSetUiHelper() = default;

bool ItemSetUiHelper::getBoolean(CrcString const & label, bool & out)
{
	int32 index = 0;
	if (!UiHelperLabels::readIndex(label, cs_itemSetExists, index))
		return false;
	refresh();
	out = getBonus(index) != nullptr;
	return true;
}

bool ItemSetUiHelper::getImage(CrcString const & label, std::shared_ptr<UiImage const> & out)
{
	int32 index = 0;
	if (!UiHelperLabels::readIndex(label, cs_itemSetIcon, index))
		return false;
	refresh();
	Bonuses::value_type const * const bonus = getBonus(index);
	// An icon is shown only for a visible effect; a hidden or absent bonus gives a null image.
	if (bonus && bonus->first->isVisible())
	{
		std::shared_ptr<Icon const> const icon = m_icons.fetch(bonus->first->getIcon());
		out = icon ? icon->getImage() : nullptr;
	}
	else
		out = nullptr;
	return true;
}

bool ItemSetUiHelper::getInteger(CrcString const & label, int32 & out)
{
	if (label != itemSetCountLabel())
		return false;
	refresh();
	out = static_cast<int32>(m_bonuses.size());
	return true;
}

bool ItemSetUiHelper::getString(CrcString const & label, std::string const * & out)
{
	int32 index = 0;
	bool const name = UiHelperLabels::readIndex(label, cs_itemSetName, index);
	if (!name && !UiHelperLabels::readIndex(label, cs_itemSetStats, index))
		return false;
	refresh();
	if (Bonuses::value_type const * const bonus = getBonus(index))
		out = name ? &bonus->second->getName() : &bonus->first->getStatisticModifications().getText();
	return true;
}

ItemSetUiHelper::Bonuses const & ItemSetUiHelper::getBonuses() const
{
	return m_bonuses;
}

// ======================================================================

void ItemSetUiHelper::refresh()
{
	// Rebuilds once per frame: several labels read in one frame share one list. Since
	// m_lastRefresh starts at 0, a call while the frame is still 0 keeps the empty list.
	uint32 const frame = m_session ? m_session->getLastAlterFrame() : 0;
	if (frame == m_lastRefresh)
		return;
	m_lastRefresh = frame;
	// Stays empty without a player, so the list is then cleared.
	ItemSetTable::SetAbilityEffects effects;
	if (Object * const player = m_session->getPlayer().get())
	{
		ItemSetTable::EquippedItems equipped;
		// Null items and items without a template are skipped; the set table is queried by
		// template resource-name CRCs.
		for (std::shared_ptr<Item> const & item : InventoryProperty::Handle(*player).getEquippedItems())
			if (ItemTemplate const * const itemTemplate = item ? item->getItemTemplate().get() : nullptr)
				equipped.insert(itemTemplate->getResourceName().getCrc());
		ItemSetTable::getSetAbilityEffects(equipped, effects);
	}
	// By the effects' file names, so that every run lists them alike.
	m_bonuses.assign(effects.begin(), effects.end());
	// stable_sort leaves effects with equal names in the order the table gave them.
	std::stable_sort(m_bonuses.begin(), m_bonuses.end(), [](Bonuses::value_type const & lhs, Bonuses::value_type const & rhs) { return lhs.first->getName().getStdString() < rhs.first->getName().getStdString(); });
}

ItemSetUiHelper::Bonuses::value_type const * ItemSetUiHelper::getBonus(int32 const index) const
{
	// Null when UiHelperLabels::isInList rejects the index for the list's size, so the label
	// readers need no bounds check of their own.
	return UiHelperLabels::isInList(index, m_bonuses.size()) ? &m_bonuses[static_cast<size_t>(index)] : nullptr;
}
