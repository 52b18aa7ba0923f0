/*
 * Builds the status screen's statistic texts and runs the respec preview for StatusWindow.
 * updateStatistics works out the current statistics of the object it is given. On pages with
 * "respec" in their name, those are the base statistics plus the preview's attributes. It also
 * builds a compared set as if the selected vendor, auction, trade or inventory item were worn,
 * then writes each text as the compared value with its difference. The preview state is
 * m_respecStrength, m_respecDexterity, m_respecIntelligence and m_respecAvailablePoints.
 * startRespecPreview seeds it from the points already spent, the add, remove and build-loading
 * commands move points within it, and submit sends it. StatusWindowLabels.cpp reaches this code
 * through getStatisticsBoolean, getStatisticsInteger, findStatisticText and
 * processStatisticsCommand.
 */
#include "shared/window/StatusWindow.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/DynamicData.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/InventoryUiHelper.h"
#include "shared/ui/scene/UiScene.h"
#include "shared/ui/AuctionUiHelper.h"
#include "shared/ui/TradeUiHelper.h"
#include "shared/ui/VendorUiHelper.h"

#include "shared/ability/Ability.h"
#include "shared/ability/AbilityEffect.h"
#include "shared/ability/AbilityEffectInterface.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/GetUnarmedAbilityQuery.h"
#include "shared/core/MainHandAbility.h"
#include "shared/inventory/InventoryProperty.h"
#include "shared/inventory/Item.h"
#include "shared/inventory/ItemSet.h"
#include "shared/inventory/ItemSetTable.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/statistic/StatisticData.h"
#include "shared/player/statistic/StatisticDerivationPropertyTemplate.h"
#include "shared/player/statistic/StatisticEvents.h"
#include "shared/player/statistic/StatisticMessages.h"

#include "shared/core/StringUtilities.h"
#include "shared/object/Object.h"
#include "shared/userInterface/UiStateRegistry.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

// One matching of prefix labels for the screen, in StatusWindowLabels.cpp.
namespace StatusWindowLabelsNamespace
{
	// This is declared here and defined in StatusWindowLabels.cpp; it returns the text after the
	// prefix, or null.
	char const * statusLabelAfterPrefix(CrcString const & label, char const * prefix);
}

namespace StatusWindowStatisticsNamespace
{
	CrcString const cs_statusRespecPreviewAttributesHaveChanged("status|respecPreviewAttributesHaveChanged");
	CrcString const cs_statusRespecPreviewStrength("status|respecPreviewStrength");
	CrcString const cs_statusRespecPreviewDexterity("status|respecPreviewDexterity");
	CrcString const cs_statusRespecPreviewIntelligence("status|respecPreviewIntelligence");
	// adjustRespecPreview reads the amount after the label's last '_' and looks for the
	// attribute's name anywhere in the label, as in "status|RespecPreviewAdd_strength_1".
	char const * const cs_statusRespecPreviewAdd = "status|RespecPreviewAdd_";
	char const * const cs_statusRespecPreviewRemove = "status|RespecPreviewRemove_";
	// This is matched as a prefix, so longer submit labels reach submitRespecPreview too. There
	// the exact label is the free form, and the others may carry "_respec".
	char const * const cs_statusRespecPreviewSubmit = "status|RespecPreviewSubmit";
	char const * const cs_statusAttributeBuildLoad = "status|AttributeBuildLoad_";
	// startRespecPreview sets this UI state's index to 0.
	CrcString const cs_respecPreviewState("-respec_preview");

	// The statistic texts' labels and the statistics they show, in the order they are rebuilt.
	struct StatisticText
	{
		CrcString label;
		// This is either a StatisticData index or one of the negative damage values below.
		int statistic;
	};

	// Negative values mark texts that come from the weapon's damage rather than from
	// StatisticData, so the switch in updateStatistics catches them before its default.
	int const cs_minimumDamage = -1;
	int const cs_maximumDamage = -2;
	int const cs_damagePerSecond = -3;

	// This order must match the member pointers in findStatisticText; the static_assert there
	// checks only that the counts agree.
	StatisticText const cs_statisticTexts[] = {
		{CrcString("status|armor"), StatisticData::cms_armor},
		{CrcString("status|crit"), StatisticData::cms_criticalHitChance},
		{CrcString("status|dex"), StatisticData::cms_dexterity},
		{CrcString("status|dodge"), StatisticData::cms_dodgeChance},
		{CrcString("status|health"), StatisticData::cms_maximumHealth},
		{CrcString("status|health_regen"), StatisticData::cms_healthRegeneration},
		{CrcString("status|hit"), StatisticData::cms_hitChance},
		{CrcString("status|int"), StatisticData::cms_intelligence},
		{CrcString("status|mana"), StatisticData::cms_maximumMana},
		{CrcString("status|mana_regen"), StatisticData::cms_manaRegeneration},
		{CrcString("status|str"), StatisticData::cms_strength},
		{CrcString("status|minimumDamage"), cs_minimumDamage},
		{CrcString("status|maximumDamage"), cs_maximumDamage},
		{CrcString("status|dps"), cs_damagePerSecond},
	};

	// The compared value, then its difference from the current one in the gain or loss colour;
	// the colours are configuration text, joined and never used as a format.
	void formatStatistic(std::string & text, float const current, float const compared)
	{
		char buffer[StringUtilities::cms_smallBufferSize];
		// For example, current 10 and compared 14 give "14 (" followed by the increase colour,
		// then "+4{#})". Equal values give just "14". A loss already prints its own minus sign, so
		// only gains get a "+".
		text = StringUtilities::formatSmall(buffer, "%.0f", compared);
		float const difference = compared - current;
		if (difference == 0.0f)
			return;
		bool const gain = difference >= 0.0f;
		text += " (";
		text += gain ? ClientGameConfig::getStatIncreaseColor() : ClientGameConfig::getStatDecreaseColor();
		if (gain)
			text += "+";
		text += StringUtilities::formatSmall(buffer, "%.0f", difference);
		text += "{#})";
	}

	// Adds what the object's derivation makes of the three attributes the statistics hold.
	void addDerivedStatistics(Object const & object, StatisticData & statistics)
	{
		if (std::shared_ptr<StatisticDerivationPropertyTemplate const> const derivation = StatisticDerivationPropertyTemplate::find(object))
			statistics.add(derivation->deriveStatistics(statistics.getStatistic(StatisticData::cms_strength), statistics.getStatistic(StatisticData::cms_dexterity), statistics.getStatistic(StatisticData::cms_intelligence)));
	}

	bool sharesSlot(std::vector<CrcString> const & slots, std::vector<CrcString> const & others)
	{
		// This is true when any slot appears in both lists. An empty list on either side gives
		// false.
		return std::any_of(slots.begin(), slots.end(), [&others](CrcString const & slot) { return std::find(others.begin(), others.end(), slot) != others.end(); });
	}

	// The object's statistics had it the selected item on instead of what shares a slot with it.
	StatisticData getStatisticsWithItem(Object & object, ItemTemplate const & selected)
	{
		// The build follows the server's order of sources: base statistics, spent points, the
		// selected item, the kept equipped items, the active effects, the set effects and, last,
		// the derived values.
		StatisticData statistics = GetBaseStatisticDataQuery::ask(object, StatisticData::ms_zero);
		int32 strength = 0;
		int32 dexterity = 0;
		int32 intelligence = 0;
		GetSpentAttributePointsEvent::fire(object, strength, dexterity, intelligence);
		// Spent attribute points are added as the three attributes.
		statistics.add(StatisticData(static_cast<float>(strength), static_cast<float>(dexterity), static_cast<float>(intelligence)));
		statistics.add(selected.getStatisticModifications());

		// Collects resource name CRCs for the set lookup below, starting with the selected item.
		ItemSetTable::EquippedItems equipped;
		equipped.insert(selected.getResourceName().getCrc());
		std::vector<CrcString> const & selectedSlots = selected.getEquipmentSlots();
		for (std::shared_ptr<Item> const & item : InventoryProperty::Handle(object).getEquippedItems())
		{
			ItemTemplate const * const itemTemplate = item ? item->getItemTemplate().get() : nullptr;
			if (!itemTemplate)
				continue;
			std::vector<CrcString> const & slots = itemTemplate->getEquipmentSlots();
			// Equipped items that share a slot with the selected one are left out, because the
			// selected item would replace them. Items with no slots are always kept.
			if (!slots.empty() && sharesSlot(slots, selectedSlots))
				continue;
			statistics.add(itemTemplate->getStatisticModifications());
			equipped.insert(itemTemplate->getResourceName().getCrc());
		}

		std::vector<std::shared_ptr<AbilityEffect>> effects;
		GetAbilityEffectsQuery::ask(object, effects, false);
		for (std::shared_ptr<AbilityEffect> const & effect : effects)
		{
			AbilityEffectTemplate const * const effectTemplate = effect ? effect->getTemplate().get() : nullptr;
			// Effects in the item set category are skipped, because set effects are recomputed
			// below from the items that would be worn.
			if (effectTemplate && effectTemplate->getCategory() != ItemSet::getAbilityEffectCategory())
				statistics.add(effectTemplate->getStatisticModifications());
		}

		ItemSetTable::SetAbilityEffects setEffects;
		ItemSetTable::getSetAbilityEffects(equipped, setEffects);
		for (auto const & [effectTemplate, itemSet] : setEffects)
			statistics.add(effectTemplate->getStatisticModifications());

		// Derivation runs last so that attribute changes from items and effects feed it.
		addDerivedStatistics(object, statistics);
		return statistics;
	}

	struct WeaponDamage
	{
		float minimum = 0.0f;
		float maximum = 0.0f;
		float perSecond = 0.0f;
	};

	// The weapon's ability (else the displayed object's unarmed one) at the displayed object's
	// level. A cooldown of 0 or below counts as 1, as without an ability, so no division by 0
	// reaches the text.
	WeaponDamage computeWeaponDamage(Object * const displayed, ItemTemplate const * const weapon, StatisticData const & statistics)
	{
		// The unarmed ability comes from the displayed object and is used only when the weapon
		// gives no ability.
		std::shared_ptr<AbilityTemplate const> ability = weapon ? weapon->getEquippedAbilityTemplate() : nullptr;
		if (!ability && displayed)
			if (std::shared_ptr<Ability> const unarmed = GetUnarmedAbilityQuery::ask(*displayed, nullptr))
				ability = unarmed->getBaseAbilityTemplate();
		WeaponDamage damage;
		float cooldown = 1.0f;
		if (ability)
		{
			// Without a displayed object the level is 0.
			int32 const level = displayed ? GetLevelQuery::query(*displayed, 0) : 0;
			damage.minimum = ability->getMinimumDamage(statistics, level);
			damage.maximum = ability->getMaximumDamage(statistics, level);
			if (ability->getCooldown() > 0.0f)
				cooldown = ability->getCooldown();
		}
		// For example, a minimum of 10, a maximum of 20 and a cooldown of 1.5 give (10 + 20) × 0.5
		// / 1.5 = 10 per second. With no ability all three values are 0.
		damage.perSecond = (damage.minimum + damage.maximum) * 0.5f / cooldown;
		return damage;
	}

	// Page files and the server give the amounts: sums are worked out wide, then kept in range.
	int32 clampToInt32(int64 const value)
	{
		// For example, 2147483647 + 5 computed as int64 comes back as 2147483647 instead of
		// wrapping.
		return static_cast<int32>(std::clamp<int64>(value, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()));
	}

	// A rounded base attribute, halves up; NaN is 0 and the rest kept in range.
	int64 roundAttribute(float const value)
	{
		if (std::isnan(value))
			return 0;
		// For example, 2.5 becomes 3 and -2.5 becomes -2, because floor(x + 0.5) rounds halves
		// upward.
		return static_cast<int64>(std::clamp(std::floor(static_cast<double>(value) + 0.5), static_cast<double>(std::numeric_limits<int32>::min()), static_cast<double>(std::numeric_limits<int32>::max())));
	}
}

using namespace StatusWindowStatisticsNamespace;

void StatusWindow::updateStatistics()
{
	// The statistics may come from an object other than m_object; weapon level and unarmed ability
	// below still use m_object.
	Object * const object = getStatisticsObject();
	if (!object)
	{
		// With no object only the unspent points are reset, and the texts keep their last values.
		m_unspentAttributePoints = 0;
		return;
	}
	m_unspentAttributePoints = GetNumberOfAttributePointsQuery::ask(*object);

	StatisticData current;
	// Respec pages show base statistics plus the preview's attributes, so the preview changes what
	// "current" means.
	if (StringUtilities::contains(m_pageName, "respec"))
	{
		current = GetBaseStatisticDataQuery::ask(*object, StatisticData::ms_zero);
		current.add(StatisticData(static_cast<float>(m_respecStrength), static_cast<float>(m_respecDexterity), static_cast<float>(m_respecIntelligence)));
		addDerivedStatistics(*object, current);
	}
	else
		current = GetTotalStatisticDataQuery::ask(*object);
	// Without a selected item, compared equals current and every text shows no difference.
	StatisticData compared = current;

	std::shared_ptr<ItemTemplate const> selected;
	// On vendor pages the focus is shown only while an item is selected.
	if (m_pageName == "storefront" || StringUtilities::contains(m_pageName, "vendor"))
	{
		selected = m_vendorUiHelper->getSelectedItemTemplate(false);
		if (m_scene)
			m_scene->setFocusVisible(selected != nullptr);
	}
	else
	{
		if (m_pageName == "auction_buy")
			selected = m_auctionUiHelper->getSelectedItemTemplate();
		else
		{
			// On the trade page the trade selection wins, and the inventory selection is used when
			// the trade has none.
			if (m_pageName == "secure_trade")
				selected = m_tradeUiHelper->getSelectedItemTemplate();
			if (!selected)
				selected = m_inventoryUiHelper->getSelectedItemTemplate();
		}
		if (m_scene)
			m_scene->setFocusVisible(true);
	}
	if (selected)
		compared = getStatisticsWithItem(*object, *selected);
	// The scene previews the selected item, or clears its preview items when nothing is selected.
	if (m_scene)
	{
		if (selected)
			m_scene->setPreviewItem(selected);
		else
			m_scene->setPreviewItems(UiScene::ItemTemplates());
	}

	std::shared_ptr<Item> const equipped = InventoryProperty::Handle(*object).getEquippedItem(getMainHandSlotName());
	ItemTemplate const * const weapon = equipped ? equipped->getItemTemplate().get() : nullptr;
	ItemTemplate const * comparedWeapon = weapon;
	if (selected)
	{
		std::vector<CrcString> const & slots = selected->getEquipmentSlots();
		// The selection replaces the weapon in the comparison when it fits the main hand or shares
		// a slot with the current weapon.
		if (std::find(slots.begin(), slots.end(), getMainHandSlotName()) != slots.end() || (weapon && sharesSlot(slots, weapon->getEquipmentSlots())))
			comparedWeapon = selected.get();
	}
	WeaponDamage const currentDamage = computeWeaponDamage(m_object.get(), weapon, current);
	WeaponDamage const comparedDamage = computeWeaponDamage(m_object.get(), comparedWeapon, compared);

	for (StatisticText const & entry : cs_statisticTexts)
	{
		// The pointer is never null, because every label in the table is found by
		// findStatisticText.
		std::string & text = *findStatisticText(entry.label);
		switch (entry.statistic)
		{
		case cs_minimumDamage:
			formatStatistic(text, currentDamage.minimum, comparedDamage.minimum);
			break;
		case cs_maximumDamage:
			formatStatistic(text, currentDamage.maximum, comparedDamage.maximum);
			break;
		case cs_damagePerSecond:
			formatStatistic(text, currentDamage.perSecond, comparedDamage.perSecond);
			break;
		default:
			formatStatistic(text, current.getStatistic(entry.statistic), compared.getStatistic(entry.statistic));
			break;
		}
	}
}

// ----------------------------------------------------------------------

bool StatusWindow::getStatisticsBoolean(CrcString const & label, bool & answer)
{
	// The answer is written only for the one label handled here.
	if (label != cs_statusRespecPreviewAttributesHaveChanged)
		return false;
	answer = haveRespecPreviewAttributesChanged();
	return true;
}

bool StatusWindow::getStatisticsInteger(CrcString const & label, int32 & answer)
{
	// A label that is not one of the three preview labels maps to -1 and is declined.
	int const attribute = label == cs_statusRespecPreviewStrength ? StatisticData::cms_strength : label == cs_statusRespecPreviewDexterity ? StatisticData::cms_dexterity : label == cs_statusRespecPreviewIntelligence ? StatisticData::cms_intelligence : -1;
	if (attribute < 0)
		return false;
	int32 const preview = attribute == StatisticData::cms_strength ? m_respecStrength : attribute == StatisticData::cms_dexterity ? m_respecDexterity : m_respecIntelligence;
	// The answer is the preview value plus the rounded base. For example, a preview of 5 over a
	// base of 9.6 gives 15.
	answer = clampToInt32(preview + (m_object ? roundAttribute(GetBaseStatisticDataQuery::ask(*m_object, StatisticData::ms_zero).getStatistic(attribute)) : 0));
	return true;
}

std::string * StatusWindow::findStatisticText(CrcString const & label)
{
	// In the order of the labels' table.
	static std::string StatusWindow::* const cs_texts[] = {&StatusWindow::m_armorText, &StatusWindow::m_critText, &StatusWindow::m_dexText, &StatusWindow::m_dodgeText, &StatusWindow::m_healthText, &StatusWindow::m_healthRegenText, &StatusWindow::m_hitText, &StatusWindow::m_intText, &StatusWindow::m_manaText, &StatusWindow::m_manaRegenText, &StatusWindow::m_strText, &StatusWindow::m_minimumDamageText, &StatusWindow::m_maximumDamageText, &StatusWindow::m_dpsText};
	// Only the counts are checked, so the order of both tables must be kept in step by hand.
	static_assert(std::size(cs_texts) == std::size(cs_statisticTexts));
	for (size_t index = 0; index < std::size(cs_statisticTexts); ++index)
		if (label == cs_statisticTexts[index].label)
			return &(this->*cs_texts[index]);
	return nullptr;
}

bool StatusWindow::processStatisticsCommand(CrcString const & label)
{
	// Add and remove pass the whole label, because the attribute name and the amount are both read
	// from it.
	if (StatusWindowLabelsNamespace::statusLabelAfterPrefix(label, cs_statusRespecPreviewAdd) || StatusWindowLabelsNamespace::statusLabelAfterPrefix(label, cs_statusRespecPreviewRemove))
		adjustRespecPreview(label.getString());
	else if (StatusWindowLabelsNamespace::statusLabelAfterPrefix(label, cs_statusRespecPreviewSubmit))
		submitRespecPreview(label.getString());
	else if (char const * const build = StatusWindowLabelsNamespace::statusLabelAfterPrefix(label, cs_statusAttributeBuildLoad))
	{
		// Loading a build needs a local player.
		if (m_session->getPlayer())
			loadAttributeBuild(StringUtilities::toInt(build));
	}
	else
		return false;
	return true;
}

// ----------------------------------------------------------------------

void StatusWindow::startRespecPreview()
{
	// Points not yet spent become the pool, and the spent points seed the three preview values. At
	// this point the preview matches what is spent, so haveRespecPreviewAttributesChanged is
	// false.
	m_respecAvailablePoints = m_object ? GetNumberOfAttributePointsQuery::ask(*m_object) : 0;
	if (m_object)
		GetSpentAttributePointsEvent::fire(*m_object, m_respecStrength, m_respecDexterity, m_respecIntelligence);
	// This resets the preview's UI state to its first index.
	UiStateRegistry::setStateIndex(cs_respecPreviewState, 0);
}

void StatusWindow::adjustRespecPreview(std::string const & label)
{
	// For example, "status|RespecPreviewAdd_strength_3": the text after the last '_' is "3", and
	// "Add" makes the change +3.
	size_t const separator = label.rfind('_');
	int64 const amount = StringUtilities::toInt(label.c_str() + separator + 1);
	int64 change = StringUtilities::contains(label, "Add") ? amount : -amount;
	// Dexterity is tested first, then strength, then intelligence. A label naming none of them
	// does nothing.
	int32 * const attribute = StringUtilities::contains(label, "dexterity") ? &m_respecDexterity : StringUtilities::contains(label, "strength") ? &m_respecStrength : StringUtilities::contains(label, "intelligence") ? &m_respecIntelligence : nullptr;
	if (!attribute)
		return;
	// Adding is capped by the pool and removing by the attribute's value. For example, with a pool
	// of 2 and strength 5, adding 3 moves 2, giving strength 7 and a pool of 0. Removing 10 from 5
	// moves 5 back.
	change = std::min<int64>(change, m_respecAvailablePoints);
	change = std::max<int64>(change, -static_cast<int64>(*attribute));
	*attribute = clampToInt32(*attribute + change);
	// Points leave and return the pool in equal amounts, so the preview total plus the pool stays
	// constant.
	m_respecAvailablePoints = clampToInt32(m_respecAvailablePoints - change);
}

void StatusWindow::submitRespecPreview(std::string const & label)
{
	if (!m_object)
		return;
	// The plain submit sends respec as false. Other submit labels send it as true only when they
	// contain "_respec".
	bool respec = false;
	if (label == cs_statusRespecPreviewSubmit)
	{
		int32 strength = 0;
		int32 dexterity = 0;
		int32 intelligence = 0;
		// Fires the event to read the points actually spent, which the preview values are compared
		// with.
		GetSpentAttributePointsEvent::fire(*m_object, strength, dexterity, intelligence);
		// Only the paid form may take back spent points.
		if (m_respecStrength < strength || m_respecDexterity < dexterity || m_respecIntelligence < intelligence)
			return;
	}
	else
		respec = StringUtilities::contains(label, "_respec");
	// Without a connection nothing is sent, and the window still goes back.
	if (ZoneConnection * const zone = m_session->getZoneConnection().get())
		zone->send(RespecAttributePointsMessage(static_cast<uint32>(m_object->getNetworkId()), respec, m_respecStrength, m_respecDexterity, m_respecIntelligence));
	goBack();
}

bool StatusWindow::haveRespecPreviewAttributesChanged()
{
	if (!m_object)
		return false;
	int32 strength = 0;
	int32 dexterity = 0;
	int32 intelligence = 0;
	GetSpentAttributePointsEvent::fire(*m_object, strength, dexterity, intelligence);
	// Any of the three values differing from the spent points counts as a change.
	return m_respecStrength != strength || m_respecDexterity != dexterity || m_respecIntelligence != intelligence;
}

void StatusWindow::loadAttributeBuild(int32 const index)
{
	if (!m_object)
		return;
	int32 strength = 0;
	int32 dexterity = 0;
	int32 intelligence = 0;
	// Reads the saved build's three attributes into the locals.
	GetAttributeBuildEvent::fire(*m_object, index, strength, dexterity, intelligence);
	int64 const placed = static_cast<int64>(m_respecStrength) + m_respecDexterity + m_respecIntelligence;
	int64 const built = static_cast<int64>(strength) + dexterity + intelligence;
	// Points placed in the preview return to the pool and the build's points are taken from it.
	// For example, with 10 placed, a build of 12 and a pool of 5, the pool becomes 3.
	m_respecAvailablePoints = clampToInt32(m_respecAvailablePoints + placed - built);
	m_respecStrength = strength;
	m_respecDexterity = dexterity;
	m_respecIntelligence = intelligence;
}
