/*
 * Keeps a character's spent attribute points, the modifiers added by effects and items, and its
 * named attribute builds, and from these and the template's base statistics works out the totals
 * and the available points. The constructor subscribes the handlers and query answers to the
 * owner's events, and the destructor unsubscribes the same list. Handlers that change spent
 * points, modifiers or the level call updateStatistics and then the onStatisticsChanged hook.
 * Baselines carry the spent points, available points, modifiers and, optionally, the builds.
 * Depersisting reads the spent points and the builds from the "statistic" mapping.
 */
#include "shared/player/statistic/StatisticProperty.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/statistic/StatisticDerivationPropertyTemplate.h"
#include "shared/player/statistic/StatisticEvents.h"
#include "shared/player/statistic/StatisticPropertyTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/Mapping.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"
#include "shared/object/Object.h"
#include "shared/property/PropertyTemplate.h"
#include "shared/property/DepersistEvent.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace StatisticPropertyNamespace
{
	char const * const cs_statisticPropertyName = "StatisticProperty";
	char const * const cs_statisticSection = "SharedProject/StatisticProperty";
	// The class id is the CRC of the name; find, getPropertyId and isPropertyId all compare
	// against it.
	uint32 const cs_statisticPropertyId = Crc::calculate(cs_statisticPropertyName);

	// Registered as "debugReport" in install and unregistered in remove.
	bool ms_statisticDebugReport = false;

	// The level and the points per level come from the server and the configuration: worked
	// out in 64 bits and held within int32, the points overflow for neither.
	int32 clampToInt32(int64 const value)
	{
		// For example, 0 earned points with every counter at 2147483647 gives -6442450941, which
		// is held at -2147483648.
		return static_cast<int32>(std::clamp<int64>(value, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()));
	}

	template <typename Type, typename Handler>
	void linkStatistic(bool const subscribe, Type const & type, Object & owner, StatisticProperty * const property, Handler const handler)
	{
		// One routine for both directions lets subscribeAll serve the constructor and the
		// destructor with a single list, so nothing is subscribed without being unsubscribed.
		if (subscribe)
			type.subscribe(owner, property, handler);
		else
			type.unsubscribe(owner, property, handler);
	}
}

using namespace StatisticPropertyNamespace;

// ======================================================================

void StatisticProperty::install()
{
	DebugFlags::registerFlag(ms_statisticDebugReport, cs_statisticSection, "debugReport");
	// remove is added to the exit chain so that the flag registered here is unregistered again.
	ExitChain::add(remove, cs_statisticPropertyName);
}

void StatisticProperty::remove()
{
	DebugFlags::unregisterFlag(ms_statisticDebugReport);
}

uint32 StatisticProperty::getPropertyClassId()
{
	return cs_statisticPropertyId;
}

StatisticProperty * StatisticProperty::find(Object & object)
{
	std::shared_ptr<Property> const property = object.getProperty(cs_statisticPropertyId);
	// Null when the object has no property with this id, or when that property is not a
	// StatisticProperty. The shared_ptr is released on return, so the pointer holds only while the
	// object keeps the property.
	return dynamic_cast<StatisticProperty *>(property.get());
}

// ======================================================================

StatisticProperty::StatisticProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate),
	m_derivation(StatisticDerivationPropertyTemplate::find(owner)),
	m_levelAnswerer(),
	m_spentStrength(0),
	m_spentDexterity(0),
	m_spentIntelligence(0),
	m_availablePoints(0),
	m_modifiers(),
	m_total(),
	m_attributeBuilds(static_cast<size_t>(std::clamp(SharedGameConfig::getNumberOfAttributeBuilds(), 0, cms_maximumAttributeBuilds)))
{
	// getStatisticPropertyTemplate later static_casts the template, so a template of another type
	// must stop here.
	FATAL(!dynamic_cast<StatisticPropertyTemplate const *>(propertyTemplate.get()), ("StatisticProperty: made without a statistic property template"));
	subscribeAll(true);
	subscribeToBaselines();
	// Subscriptions come before the first update, since updateStatistics asks the level through
	// the owner's events.
	updateStatistics();
}

StatisticProperty::~StatisticProperty()
{
	subscribeAll(false);
	unsubscribeFromBaselines();
}

void StatisticProperty::subscribeAll(bool const on)
{
	Object & owner = getOwner();
	// Effect and item data go to the same handler and are summed into the one m_modifiers.
	linkStatistic(on, AddEffectStatisticDataEvent::get(), owner, this, &StatisticProperty::handleAddStatisticData);
	linkStatistic(on, AddItemStatisticDataEvent::get(), owner, this, &StatisticProperty::handleAddStatisticData);
	linkStatistic(on, DepersistEvent::get(), owner, this, &StatisticProperty::handleDepersist);
	linkStatistic(on, GetAttributeBuildEvent::get(), owner, this, &StatisticProperty::handleGetAttributeBuild);
	linkStatistic(on, GetAttributeBuildNameQuery::get(), owner, this, &StatisticProperty::answerAttributeBuildName);
	linkStatistic(on, GetBaseStatisticDataQuery::get(), owner, this, &StatisticProperty::answerBaseStatistics);
	linkStatistic(on, GetNumberOfAttributePointsQuery::get(), owner, this, &StatisticProperty::answerNumberOfAttributePoints);
	linkStatistic(on, GetSpentAttributePointsEvent::get(), owner, this, &StatisticProperty::handleGetSpentAttributePoints);
	linkStatistic(on, GetTotalStatisticDataQuery::get(), owner, this, &StatisticProperty::answerTotal);
	linkStatistic(on, PlayerAdvancedLevelEvent::get(), owner, this, &StatisticProperty::handlePlayerAdvancedLevel);
	linkStatistic(on, RemoveEffectStatisticDataEvent::get(), owner, this, &StatisticProperty::handleRemoveStatisticData);
	linkStatistic(on, RemoveItemStatisticDataEvent::get(), owner, this, &StatisticProperty::handleRemoveStatisticData);
	linkStatistic(on, RespecEvent::get(), owner, this, &StatisticProperty::handleRespec);
	linkStatistic(on, SetAttributeBuildEvent::get(), owner, this, &StatisticProperty::handleSetAttributeBuild);
	linkStatistic(on, SetAttributeBuildNameEvent::get(), owner, this, &StatisticProperty::handleSetAttributeBuildName);
	linkStatistic(on, SetSpentAttributePointsEvent::get(), owner, this, &StatisticProperty::handleSetSpentAttributePoints);
	linkStatistic(on, SpendAttributePointEvent::get(), owner, this, &StatisticProperty::handleSpendAttributePoint);
}

// ======================================================================

uint32 StatisticProperty::getPropertyId() const
{
	return cs_statisticPropertyId;
}

char const * StatisticProperty::getPropertyName() const
{
	return cs_statisticPropertyName;
}

bool StatisticProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cs_statisticPropertyId;
}

bool StatisticProperty::needsAlter() const
{
	// Always true, so alter runs every frame.
	return true;
}

void StatisticProperty::addedToWorld()
{
	Property::addedToWorld();
	// Recomputed on entering the world, because getEarnedPoints asks the level through the owner's
	// event context.
	updateStatistics();
}

float StatisticProperty::alter(float const elapsedSeconds)
{
	// The totals' debug report prints nothing in this client.
	return std::min(Property::alter(elapsedSeconds), 0.0f);
}

// ======================================================================
// Baselines.

void StatisticProperty::packBaselines(MessageWriter & writer)
{
	// The overriding form always includes the builds.
	packBaselines(true, writer);
}

void StatisticProperty::packBaselines(bool const includeBuilds, MessageWriter & writer)
{
	// unpackBaselines reads in this order: three spent counters, available points, modifiers, the
	// builds flag, then each build's name and three values. No count of builds is written.
	writer << m_spentStrength << m_spentDexterity << m_spentIntelligence << m_availablePoints;
	m_modifiers.pack(writer);
	writer << includeBuilds;
	if (includeBuilds)
		for (AttributeBuild const & build : m_attributeBuilds)
			writer << build.name << build.strength << build.dexterity << build.intelligence;
}

void StatisticProperty::unpackBaselines(MessageReader & reader)
{
	int32 strength = 0;
	int32 dexterity = 0;
	int32 intelligence = 0;
	int32 availablePoints = 0;
	reader >> strength >> dexterity >> intelligence >> availablePoints;
	// Everything is read into locals and a copy of the modifiers, so a failed read can return
	// before any member is touched.
	StatisticData modifiers = m_modifiers;
	modifiers.unpack(reader);
	bool includeBuilds = false;
	reader >> includeBuilds;
	AttributeBuilds builds;
	if (includeBuilds)
	{
		// With no count on the wire, this reads as many builds as this side holds, so both sides
		// need the same configured number of builds.
		builds.resize(m_attributeBuilds.size());
		for (AttributeBuild & build : builds)
			reader >> build.name >> build.strength >> build.dexterity >> build.intelligence;
	}
	// A block shorter than its fields changes nothing (the reader has warned).
	if (reader.hasFailed())
		return;
	m_spentStrength = strength;
	m_spentDexterity = dexterity;
	m_spentIntelligence = intelligence;
	m_availablePoints = availablePoints;
	m_modifiers = modifiers;
	if (includeBuilds)
		m_attributeBuilds = std::move(builds);
}

// ======================================================================
// The totals.

int64 StatisticProperty::getEarnedPoints() const
{
	int64 const level = GetLevelQuery::get().ask(getOwner().getEventContext(), m_levelAnswerer, 1);
	// Points are earned from the second level on: level 5 at 3 points per level gives (5 - 1) * 3
	// = 12. Working in int64 keeps the product from overflowing.
	return (level - 1) * static_cast<int64>(SharedGameConfig::getAttributePointsPerLevel());
}

void StatisticProperty::updateStatistics()
{
	int64 const earned = getEarnedPoints();
	// This can be negative: 12 earned with 5 + 5 + 5 spent gives -3.
	m_availablePoints = clampToInt32(earned - m_spentStrength - m_spentDexterity - m_spentIntelligence);

	// The base statistics (their text too), the spent points (0 beyond the three attributes),
	// the modifiers, then what the derivation makes of the three attributes so summed (what
	// it adds to them does not feed back): one pass, without storing the halfway sums.
	StatisticData const & base = getStatisticPropertyTemplate().getBaseStatistics();
	m_total.m_text = base.m_text;
	float const * const values = base.m_values;
	float const * const modifiers = m_modifiers.m_values;
	// Each total adds base, spent, modifier and derived value in the same order, with + 0.0f
	// standing in for spent points beyond the three attributes. This keeps every index's rounding
	// the same as summing the stages one by one.
	float const strength = (values[StatisticData::cms_strength] + static_cast<float>(m_spentStrength)) + modifiers[StatisticData::cms_strength];
	float const dexterity = (values[StatisticData::cms_dexterity] + static_cast<float>(m_spentDexterity)) + modifiers[StatisticData::cms_dexterity];
	float const intelligence = (values[StatisticData::cms_intelligence] + static_cast<float>(m_spentIntelligence)) + modifiers[StatisticData::cms_intelligence];
	float * const total = m_total.m_values;
	auto const sum = [&](auto const & derive)
	{
		total[StatisticData::cms_strength] = strength + derive(StatisticData::cms_strength);
		total[StatisticData::cms_dexterity] = dexterity + derive(StatisticData::cms_dexterity);
		total[StatisticData::cms_intelligence] = intelligence + derive(StatisticData::cms_intelligence);
		for (int index = StatisticData::cms_intelligence + 1; index < StatisticData::cms_numberOfStatistics; ++index)
			total[index] = ((values[index] + 0.0f) + modifiers[index]) + derive(index);
	};
	if (StatisticDerivationPropertyTemplate const * const derivation = m_derivation.get())
		sum([derivation, strength, dexterity, intelligence](int const index) { return derivation->deriveStatistic(index, strength, dexterity, intelligence); });
	else
		// Adding -0 leaves every float as it is: nothing is derived.
		sum([](int) { return -0.0f; });

	// Fired on every update, even when the count has not changed.
	AvailableAttributePointsChangedEvent::fire(getOwner(), m_availablePoints);
}

// ======================================================================
// Accessors.

StatisticPropertyTemplate const & StatisticProperty::getStatisticPropertyTemplate() const
{
	return static_cast<StatisticPropertyTemplate const &>(*getPropertyTemplate());
}

StatisticData const & StatisticProperty::getTotal() const
{
	return m_total;
}

StatisticData const & StatisticProperty::getModifiers() const
{
	return m_modifiers;
}

int32 StatisticProperty::getSpentStrength() const
{
	return m_spentStrength;
}

int32 StatisticProperty::getSpentDexterity() const
{
	return m_spentDexterity;
}

int32 StatisticProperty::getSpentIntelligence() const
{
	return m_spentIntelligence;
}

int32 StatisticProperty::getAvailablePoints() const
{
	return m_availablePoints;
}

StatisticProperty::AttributeBuilds const & StatisticProperty::getAttributeBuilds() const
{
	return m_attributeBuilds;
}

bool StatisticProperty::isBuildIndex(int32 const index) const
{
	// Guards every access to the builds; negative indexes and indexes past the end are refused.
	return index >= 0 && static_cast<size_t>(index) < m_attributeBuilds.size();
}

// Empty here; handlers call it after updateStatistics.
void StatisticProperty::onStatisticsChanged()
{
}

// ======================================================================
// Event handlers.

void StatisticProperty::handleAddStatisticData(StatisticData const & data)
{
	m_modifiers.add(data);
	updateStatistics();
	onStatisticsChanged();
}

void StatisticProperty::handleRemoveStatisticData(StatisticData const & data)
{
	// Subtracts what was added, so removal needs the same data that the matching add event
	// carried.
	m_modifiers.subtract(data);
	updateStatistics();
	onStatisticsChanged();
}

void StatisticProperty::handleDepersist(Mapping const & mapping)
{
	std::shared_ptr<Mapping> statistic;
	// Without a "statistic" mapping the spent points stay as they were, but the totals are still
	// recomputed.
	if (mapping.getMapping("statistic", statistic) && statistic)
	{
		statistic->getInteger("strength", m_spentStrength);
		statistic->getInteger("dexterity", m_spentDexterity);
		statistic->getInteger("intelligence", m_spentIntelligence);
		std::shared_ptr<Mapping> builds;
		if (statistic->getMapping("attribute_builds", builds) && builds)
		{
			// Build mappings are read in order up to the first that is absent; each names the
			// slot it fills by its "index".
			for (size_t n = 0; n < m_attributeBuilds.size(); ++n)
			{
				std::shared_ptr<Mapping> build;
				// Entries are named "build0", "build1" and so on.
				if (!builds->getMapping("build" + std::to_string(n), build) || !build)
					break;
				// Starts at -1, so an entry whose index is not read, or is out of range, is
				// skipped.
				int32 index = -1;
				build->getInteger("index", index);
				if (!isBuildIndex(index))
					continue;
				AttributeBuild & slot = m_attributeBuilds[static_cast<size_t>(index)];
				build->getString("name", slot.name);
				build->getInteger("strength", slot.strength);
				build->getInteger("dexterity", slot.dexterity);
				build->getInteger("intelligence", slot.intelligence);
			}
		}
	}
	updateStatistics();
}

void StatisticProperty::handleGetAttributeBuild(int32 const index, int32 & strength, int32 & dexterity, int32 & intelligence)
{
	// An out-of-range index leaves the output values as the caller set them.
	if (!isBuildIndex(index))
		return;
	AttributeBuild const & build = m_attributeBuilds[static_cast<size_t>(index)];
	strength = build.strength;
	dexterity = build.dexterity;
	intelligence = build.intelligence;
}

void StatisticProperty::handleGetSpentAttributePoints(int32 & strength, int32 & dexterity, int32 & intelligence)
{
	strength = m_spentStrength;
	dexterity = m_spentDexterity;
	intelligence = m_spentIntelligence;
}

void StatisticProperty::handlePlayerAdvancedLevel()
{
	updateStatistics();
	onStatisticsChanged();
}

void StatisticProperty::handleRespec(bool & changed)
{
	// Nothing is spent, so changed stays as the caller set it; it is never set to false here.
	if (m_spentStrength == 0 && m_spentDexterity == 0 && m_spentIntelligence == 0)
		return;
	changed = true;
	m_spentStrength = 0;
	m_spentDexterity = 0;
	m_spentIntelligence = 0;
	updateStatistics();
	onStatisticsChanged();
}

void StatisticProperty::handleSetAttributeBuild(int32 const index, int32 const strength, int32 const dexterity, int32 const intelligence)
{
	if (!isBuildIndex(index))
		return;
	AttributeBuild & build = m_attributeBuilds[static_cast<size_t>(index)];
	build.strength = strength;
	build.dexterity = dexterity;
	build.intelligence = intelligence;
}

void StatisticProperty::handleSetAttributeBuildName(int32 const index, std::string const & name)
{
	if (isBuildIndex(index))
		m_attributeBuilds[static_cast<size_t>(index)].name = name;
}

void StatisticProperty::handleSetSpentAttributePoints(int32 const strength, int32 const dexterity, int32 const intelligence, bool & accepted)
{
	accepted = false;
	int64 const earned = getEarnedPoints();
	// Each value must be non-negative and no more than earned, and their sum must fit within
	// earned, compared in 64 bits. With 10 earned, (4, 3, 3) is accepted, but (4, 4, 3) is refused
	// because 10 - 8 = 2 < 3.
	bool const taken = strength >= 0 && dexterity >= 0 && intelligence >= 0 && strength <= earned && dexterity <= earned && intelligence <= earned
		&& earned - (static_cast<int64>(strength) + dexterity) >= intelligence;
	if (!taken)
		return;
	m_spentStrength = strength;
	m_spentDexterity = dexterity;
	m_spentIntelligence = intelligence;
	accepted = true;
	updateStatistics();
	onStatisticsChanged();
}

void StatisticProperty::handleSpendAttributePoint(int32 const attribute)
{
	// A point needs one available. An attribute outside 0 to 2 spends nothing but still recomputes
	// the totals.
	if (m_availablePoints < 1)
		return;
	// Counters from the server may already stand at the top of their range.
	int32 * const counters[] = {&m_spentStrength, &m_spentDexterity, &m_spentIntelligence};
	if (attribute >= StatisticData::cms_strength && attribute <= StatisticData::cms_intelligence)
	{
		// Indexing counters by attribute relies on strength, dexterity and intelligence being 0, 1
		// and 2.
		int32 & counter = *counters[attribute];
		if (counter < std::numeric_limits<int32>::max())
			++counter;
	}
	updateStatistics();
	onStatisticsChanged();
}

// ======================================================================
// Query answers.

std::string const * StatisticProperty::answerAttributeBuildName(int32 const index)
{
	static std::string const s_noName;
	// Never null: an invalid index gets a static empty string.
	return isBuildIndex(index) ? &m_attributeBuilds[static_cast<size_t>(index)].name : &s_noName;
}

StatisticData const * StatisticProperty::answerBaseStatistics()
{
	// Points into the template's data, not into this property.
	return &getStatisticPropertyTemplate().getBaseStatistics();
}

int32 StatisticProperty::answerNumberOfAttributePoints()
{
	return m_availablePoints;
}

StatisticData const * StatisticProperty::answerTotal()
{
	// Points into this property; it is rewritten by each updateStatistics.
	return &m_total;
}
