/*
 * Holds a player character's state on its owning object: identity, level and experience, health
 * and mana as ratios of the maximums from the statistics, cash, potions, score counters, slots,
 * action points, achievements, titles, character flags and options. The constructor subscribes the
 * event handlers and query answers on the owner, and the destructor drops them through the same
 * list. alter regenerates health and mana each time it runs, and damage, heal and set handlers all
 * end in storeHealthRatio, which starts the death sequence when health reaches 0 and shouldDie
 * agrees. packBaselines and unpackBaselines carry the state in one fixed field order, while
 * persist and handleDepersist save and restore part of it in a Mapping. The hook methods do
 * nothing here, and a static Implementation pointer can take over guild name and rank.
 */
#include "shared/player/PlayerProperty.h"

#include "shared/ability/Ability.h"
#include "shared/ability/AbilityEffectInterface.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityEvents.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/GetAbilityQuery.h"
#include "shared/ability/GetUnarmedAbilityQuery.h"
#include "shared/core/MainHandAbility.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/guild/GuildRank.h"
#include "shared/player/CharacterCreationTable.h"
#include "shared/player/CharacterOptionTable.h"
#include "shared/player/ContentFilter.h"
#include "shared/player/ObjectStateEvents.h"
#include "shared/player/PlayerPropertyTemplate.h"
#include "shared/player/PlayerTextLetters.h"
#include "shared/player/TitleTable.h"
#include "shared/player/skill/Skill.h"
#include "shared/player/skill/SkillEvents.h"
#include "shared/player/statistic/StatisticEvents.h"

#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/Crc.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/Mapping.h"
#include "shared/log/Log.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"
#include "shared/object/Object.h"
#include "shared/property/DepersistEvent.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

namespace PlayerPropertyNamespace
{
	// Marks each character that normalizeName drops in its final erase pass.
	char const cs_marked = '*';
	char const * const cs_propertyName = "PlayerProperty";
	char const * const cs_playerSection = "SharedProject/PlayerProperty";
	// The CRC of the property name; find, getPropertyClassId, getPropertyId and isPropertyId all
	// compare against this value.
	uint32 const cs_propertyId = Crc::calculate(cs_propertyName);

	// Above 1 is 1; not above 0 (NaN too) is 0.
	float clampRatio(float const ratio)
	{
		if (ratio > 1.0f)
			return 1.0f;
		return ratio > 0.0f ? ratio : 0.0f;
	}

	// The ratio healed by the amount: the amount over the maximum added, clamped; a maximum of
	// 0 adds nothing.
	float healedRatio(float const ratio, float const amount, float const maximum)
	{
		// A full ratio stays full under any finite amount that is not negative over a positive
		// maximum: most frames' regeneration, answered without the division.
		if (ratio == 1.0f && amount >= 0.0f && amount <= std::numeric_limits<float>::max() && maximum > 0.0f)
			return 1.0f;
		// For example, ratio 0.5 with amount 20 over maximum 100 gives 0.7, and amount 80 gives
		// 1.3, which clamps to 1; a maximum of 0 leaves 0.5 as it was.
		return clampRatio(ratio + (maximum != 0.0f ? amount / maximum : 0.0f));
	}

	// Null until install(Implementation *) sets it; the static guild setters below route through
	// it when set.
	PlayerProperty::Implementation * ms_guildStores = nullptr;
	// Read from the config by install; gates the log line written in handleGrantExperience.
	bool ms_logAdvancement = false;
	bool ms_debugReport = false;
	bool ms_debugReportCharacterFlags = false;

	// Counts written as 16 bits: never more entries than the count can say.
	size_t const cs_maximumBaselineCount = 65535;

	// Counts up by one; a counter that reaches the limit stays there. The comparison is
	// signed, as the server makes it.
	void countUp(uint32 & counter)
	{
		// For example, a counter at the limit minus 1 becomes the limit, and one already at the
		// limit stays there; a counter at or above 2^31 reads as negative, so it keeps counting
		// up.
		if (static_cast<int64>(static_cast<int32>(counter)) + 1 >= static_cast<int64>(PlayerProperty::cms_counterLimit))
			counter = PlayerProperty::cms_counterLimit;
		else
			++counter;
	}

	// The sum limited from above by the maximum, then from below by 0 (signed).
	uint32 adjustClamped(uint32 const value, int32 const delta, int32 const maximum)
	{
		// For example, value 10 with delta −30 gives −20, which clamps to 0, and value 90 with
		// delta 30 and maximum 100 gives 100; a negative maximum also ends at 0, because the lower
		// bound is applied last.
		int64 sum = static_cast<int64>(static_cast<int32>(value)) + delta;
		if (sum > maximum)
			sum = maximum;
		if (sum < 0)
			sum = 0;
		return static_cast<uint32>(sum);
	}

	// The clock plus a signed span from the server, held within the clock's range.
	Timestamp addSaturating(Timestamp const & now, int64 const span)
	{
		uint64 const seconds = now.getSecondsSinceEpoch();
		if (span >= 0)
		{
			uint64 const forward = static_cast<uint64>(span);
			return Timestamp(forward > std::numeric_limits<uint64>::max() - seconds ? std::numeric_limits<uint64>::max() : seconds + forward);
		}
		// Negating span + 1 and adding 1 afterwards avoids overflow: for the int64 minimum this
		// gives 2^63, which fits a uint64.
		uint64 const back = static_cast<uint64>(-(span + 1)) + 1;
		// For example, seconds 100 with span −150 goes back 150, further than 100, so the result
		// is 0.
		return Timestamp(back > seconds ? 0 : seconds - back);
	}

	// The signed span from now to the time, held within int64.
	int64 spanFrom(Timestamp const & now, Timestamp const & time)
	{
		uint64 const a = time.getSecondsSinceEpoch();
		uint64 const b = now.getSecondsSinceEpoch();
		uint64 const limit = static_cast<uint64>(std::numeric_limits<int64>::max());
		// For example, now 100 with time 40 gives −60; either direction is limited to the int64
		// maximum, so a far-past time gives its negation and not the int64 minimum.
		if (a >= b)
			return static_cast<int64>(std::min(a - b, limit));
		return -static_cast<int64>(std::min(b - a, limit));
	}

	// Reads a list's count and its entries, each that many 32-bit values, onto the end of the
	// values; answers the count. A count beyond the bytes left reads as none.
	uint16 readValues(MessageReader & reader, size_t const valuesPerEntry, std::vector<uint32> & values)
	{
		// Each entry is valuesPerEntry words of four bytes, which lets the reader judge the count
		// against the bytes left.
		uint16 const count = reader.readCount16(4 * valuesPerEntry);
		size_t const first = values.size();
		// The entries are appended after the values already present, so several lists can share
		// one vector, which unpackBaselines later walks in the same order.
		values.resize(first + count * valuesPerEntry);
		for (size_t i = first; i < values.size(); ++i)
			reader >> values[i];
		return count;
	}
}

using namespace PlayerPropertyNamespace;

// ======================================================================

void PlayerProperty::install()
{
	// Registers the two debug flags, and hooks remove on the exit chain so that they are
	// unregistered at shutdown.
	ms_logAdvancement = ConfigFile::getKeyBool(cs_playerSection, "logAdvancement", false);
	DebugFlags::registerFlag(ms_debugReport, cs_playerSection, "debugReport");
	DebugFlags::registerFlag(ms_debugReportCharacterFlags, cs_playerSection, "debugReportCharacterFlags");
	ExitChain::add(remove, cs_propertyName);
}

void PlayerProperty::remove()
{
	DebugFlags::unregisterFlag(ms_debugReport);
	DebugFlags::unregisterFlag(ms_debugReportCharacterFlags);
}

uint32 PlayerProperty::getPropertyClassId()
{
	return cs_propertyId;
}

PlayerProperty * PlayerProperty::find(Object & object)
{
	// Checked: a property of another class may carry this id.
	std::shared_ptr<Property> const property = object.getProperty(cs_propertyId);
	// Gives null both when the object has no property with this id and when that property is of
	// another class; the returned pointer does not own the property.
	return dynamic_cast<PlayerProperty *>(property.get());
}

// ======================================================================

PlayerProperty::PlayerProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate),
	m_accountId(),
	m_characterId(),
	m_name(),
	m_nameColorOverride(0),
	m_guildName(),
	m_guildRank(GuildRank::cms_noRank),
	m_level(1),
	m_levelFraction(0.0f),
	m_healthRatio(1.0f),
	m_manaRatio(1.0f),
	m_ignoreDamage(false),
	m_cash(0),
	m_healthPotions(0),
	m_manaPotions(0),
	m_deaths(0),
	m_kills(0),
	m_ctfDeaths(0),
	m_ctfGoals(0),
	m_ctfKills(0),
	m_dmDeaths(0),
	m_dmKills(0),
	m_inventorySlots(50),
	m_auctionSlotsInUse(0),
	m_auctionSlotsTotal(3),
	m_actionPoints(0),
	m_actionPointLimit(0),
	m_nextActionPointTime(std::numeric_limits<uint64>::max()),
	m_achievementPoints(0),
	m_characterOptions(),
	m_avatarPageCustomization(),
	m_characterFlags(),
	m_achievements(),
	m_titles(),
	m_killContinuity(0.0f),
	m_busy(true),
	m_dying(false),
	m_unpackedFlags(),
	m_unpackedValues()
{
	// getPlayerPropertyTemplate casts without a check, so any other template type is rejected here
	// rather than misread later.
	FATAL(!dynamic_cast<PlayerPropertyTemplate const *>(propertyTemplate.get()), ("PlayerProperty: made without a player property template"));
	// One function both subscribes and unsubscribes the same list, so the constructor and
	// destructor cannot drift apart.
	subscribeAll(true);
	subscribeToBaselines();
}

PlayerProperty::~PlayerProperty()
{
	subscribeAll(false);
	unsubscribeFromBaselines();
}

namespace PlayerPropertyNamespace
{
	// Chooses between subscribe and unsubscribe, so that each pairing in subscribeAll is written
	// only once.
	template <typename Type, typename Handler>
	void link(bool const subscribe, Type const & type, Object & owner, PlayerProperty * const property, Handler const handler)
	{
		if (subscribe)
			type.subscribe(owner, property, handler);
		else
			type.unsubscribe(owner, property, handler);
	}
}

void PlayerProperty::subscribeAll(bool const on)
{
	// A handler or answer missing from this list never runs. The events come first, then the
	// queries, each group in alphabetical order.
	Object & owner = getOwner();
	link(on, AddAchievementPointsEvent::get(), owner, this, &PlayerProperty::handleAddAchievementPoints);
	link(on, AddAchievementsEvent::get(), owner, this, &PlayerProperty::handleAddAchievements);
	link(on, AddDeathEvent::get(), owner, this, &PlayerProperty::handleAddDeath);
	link(on, AddKillEvent::get(), owner, this, &PlayerProperty::handleAddKill);
	link(on, AddTitlesEvent::get(), owner, this, &PlayerProperty::handleAddTitles);
	link(on, AdjustAuctionSlotsInUseEvent::get(), owner, this, &PlayerProperty::handleAdjustAuctionSlotsInUse);
	link(on, AdjustAuctionSlotsTotalEvent::get(), owner, this, &PlayerProperty::handleAdjustAuctionSlotsTotal);
	link(on, AdjustCashEvent::get(), owner, this, &PlayerProperty::handleAdjustCash);
	link(on, AdjustHealthPotionsEvent::get(), owner, this, &PlayerProperty::handleAdjustHealthPotions);
	link(on, AdjustInventorySlotsEvent::get(), owner, this, &PlayerProperty::handleAdjustInventorySlots);
	link(on, AdjustManaPotionsEvent::get(), owner, this, &PlayerProperty::handleAdjustManaPotions);
	link(on, ApplyHealthDamageEvent::get(), owner, this, &PlayerProperty::handleApplyHealthDamage);
	link(on, ApplyHealthHealEvent::get(), owner, this, &PlayerProperty::handleApplyHealthHeal);
	link(on, ApplyManaDamageEvent::get(), owner, this, &PlayerProperty::handleApplyManaDamage);
	link(on, ApplyManaHealEvent::get(), owner, this, &PlayerProperty::handleApplyManaHeal);
	link(on, CtfAddDeathEvent::get(), owner, this, &PlayerProperty::handleCtfAddDeath);
	link(on, CtfAddGoalEvent::get(), owner, this, &PlayerProperty::handleCtfAddGoal);
	link(on, CtfAddKillEvent::get(), owner, this, &PlayerProperty::handleCtfAddKill);
	link(on, DepersistEvent::get(), owner, this, &PlayerProperty::handleDepersist);
	link(on, DmAddDeathEvent::get(), owner, this, &PlayerProperty::handleDmAddDeath);
	link(on, DmAddKillEvent::get(), owner, this, &PlayerProperty::handleDmAddKill);
	link(on, GrantCharacterFlagEvent::get(), owner, this, &PlayerProperty::handleGrantCharacterFlag);
	link(on, GrantExperienceEvent::get(), owner, this, &PlayerProperty::handleGrantExperience);
	link(on, PlayerAdvancedLevelEvent::get(), owner, this, &PlayerProperty::handlePlayerAdvancedLevel);
	link(on, RevokeCharacterFlagEvent::get(), owner, this, &PlayerProperty::handleRevokeCharacterFlag);
	link(on, SetAvatarPageCustomizationEvent::get(), owner, this, &PlayerProperty::handleSetAvatarPageCustomization);
	link(on, SetBusyEvent::get(), owner, this, &PlayerProperty::handleSetBusy);
	link(on, SetCharacterOptionEvent::get(), owner, this, &PlayerProperty::handleSetCharacterOption);
	link(on, SetCurrentHealthEvent::get(), owner, this, &PlayerProperty::handleSetCurrentHealth);
	link(on, SetCurrentManaEvent::get(), owner, this, &PlayerProperty::handleSetCurrentMana);
	link(on, SetIgnoreDamageEvent::get(), owner, this, &PlayerProperty::handleSetIgnoreDamage);
	link(on, SetKillContinuityEvent::get(), owner, this, &PlayerProperty::handleSetKillContinuity);
	link(on, SetNameEvent::get(), owner, this, &PlayerProperty::handleSetName);
	link(on, UpdateActionPointsEvent::get(), owner, this, &PlayerProperty::handleUpdateActionPoints);

	link(on, GetAchievementPointsQuery::get(), owner, this, &PlayerProperty::answerAchievementPoints);
	link(on, GetActionPointLimitQuery::get(), owner, this, &PlayerProperty::answerActionPointLimit);
	link(on, GetActionPointsQuery::get(), owner, this, &PlayerProperty::answerActionPoints);
	link(on, GetAuctionSlotsInUseQuery::get(), owner, this, &PlayerProperty::answerAuctionSlotsInUse);
	link(on, GetAuctionSlotsTotalQuery::get(), owner, this, &PlayerProperty::answerAuctionSlotsTotal);
	link(on, GetAvatarPageCustomizationQuery::get(), owner, this, &PlayerProperty::answerAvatarPageCustomization);
	link(on, GetCashQuery::get(), owner, this, &PlayerProperty::answerCash);
	link(on, GetCharacterFlagsQuery::get(), owner, this, &PlayerProperty::answerCharacterFlags);
	link(on, GetCharacterIdQuery::get(), owner, this, &PlayerProperty::answerCharacterId);
	link(on, GetClassNameQuery::get(), owner, this, &PlayerProperty::answerClassName);
	link(on, GetCtfDeathsQuery::get(), owner, this, &PlayerProperty::answerCtfDeaths);
	link(on, GetCtfGoalsQuery::get(), owner, this, &PlayerProperty::answerCtfGoals);
	link(on, GetCtfKillsQuery::get(), owner, this, &PlayerProperty::answerCtfKills);
	link(on, GetCurrentHealthQuery::get(), owner, this, &PlayerProperty::answerCurrentHealth);
	link(on, GetCurrentLevelAdvancementDataQuery::get(), owner, this, &PlayerProperty::answerCurrentLevelAdvancementData);
	link(on, GetCurrentManaQuery::get(), owner, this, &PlayerProperty::answerCurrentMana);
	link(on, GetDeathsQuery::get(), owner, this, &PlayerProperty::answerDeaths);
	link(on, GetDmDeathsQuery::get(), owner, this, &PlayerProperty::answerDmDeaths);
	link(on, GetDmKillsQuery::get(), owner, this, &PlayerProperty::answerDmKills);
	link(on, GetExpectedLevelProgressQuery::get(), owner, this, &PlayerProperty::answerExpectedLevelProgress);
	link(on, GetExperienceQuery::get(), owner, this, &PlayerProperty::answerExperience);
	link(on, GetExperienceRatioQuery::get(), owner, this, &PlayerProperty::answerExperienceRatio);
	link(on, GetGuildNameQuery::get(), owner, this, &PlayerProperty::answerGuildName);
	link(on, GetHealthPotionsQuery::get(), owner, this, &PlayerProperty::answerHealthPotions);
	link(on, GetHealthRatioQuery::get(), owner, this, &PlayerProperty::answerHealthRatio);
	link(on, GetIgnoreDamageQuery::get(), owner, this, &PlayerProperty::answerIgnoreDamage);
	link(on, GetInventorySlotsQuery::get(), owner, this, &PlayerProperty::answerInventorySlots);
	link(on, GetKillsQuery::get(), owner, this, &PlayerProperty::answerKills);
	link(on, GetLevelFractionQuery::get(), owner, this, &PlayerProperty::answerLevelFraction);
	link(on, GetLevelQuery::get(), owner, this, &PlayerProperty::answerLevel);
	link(on, GetManaPotionsQuery::get(), owner, this, &PlayerProperty::answerManaPotions);
	link(on, GetManaRatioQuery::get(), owner, this, &PlayerProperty::answerManaRatio);
	link(on, GetMaximumHealthQuery::get(), owner, this, &PlayerProperty::answerMaximumHealth);
	link(on, GetMaximumManaQuery::get(), owner, this, &PlayerProperty::answerMaximumMana);
	link(on, GetNameColorOverrideQuery::get(), owner, this, &PlayerProperty::answerNameColorOverride);
	link(on, GetNameQuery::get(), owner, this, &PlayerProperty::answerName);
	link(on, GetNextActionPointTimeQuery::get(), owner, this, &PlayerProperty::answerNextActionPointTime);
	link(on, GetNextExperienceQuery::get(), owner, this, &PlayerProperty::answerNextExperience);
	link(on, GetPrimaryAbilityRangeQuery::get(), owner, this, &PlayerProperty::answerPrimaryAbilityRange);
	link(on, GetUnarmedAbilityQuery::get(), owner, this, &PlayerProperty::answerUnarmedAbility);
	link(on, HasAchievementQuery::get(), owner, this, &PlayerProperty::answerHasAchievement);
	link(on, HasCharacterFlagQuery::get(), owner, this, &PlayerProperty::answerHasCharacterFlag);
	link(on, IsBusyQuery::get(), owner, this, &PlayerProperty::answerIsBusy);
	link(on, IsDeadQuery::get(), owner, this, &PlayerProperty::answerIsDead);
}

// ======================================================================

uint32 PlayerProperty::getPropertyId() const
{
	return cs_propertyId;
}

char const * PlayerProperty::getPropertyName() const
{
	return cs_propertyName;
}

bool PlayerProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cs_propertyId;
}

bool PlayerProperty::needsAlter() const
{
	return true;
}

std::string PlayerProperty::getDebugInformation() const
{
	// Both ids are formatted with the same getString(true) call that persist uses.
	return "(accountId:" + m_accountId.getString(true) + ") (characterId:" + m_characterId.getString(true) + ")";
}

void PlayerProperty::addedToWorld()
{
	std::shared_ptr<AbilityTemplate const> const & unarmed = getPlayerPropertyTemplate().getUnarmedAbility();
	// The unarmed ability is added under its template name, which answerUnarmedAbility later asks
	// for by that same name.
	if (unarmed)
		AddAbilityEvent::fire(getOwner(), unarmed->getName());
}

float PlayerProperty::alter(float const elapsedSeconds)
{
	// The statistics come first, so that the death check, a query of its own, is made only
	// when it matters: when regeneration changes a ratio, or health stays at 0, where storing
	// it asks whether to die. Otherwise healing would leave everything as it is, dead or not.
	StatisticData const & statistics = getStatistics();
	// A negative regeneration is clamped to 0, so alter never lowers a ratio; for example, 5 per
	// second over 0.2 seconds heals 1 point, which adds 0.01 against a maximum of 100.
	float const healthAmount = std::max(0.0f, statistics.getStatistic(StatisticData::cms_healthRegeneration) * elapsedSeconds);
	float const maximumHealth = statistics.getStatistic(StatisticData::cms_maximumHealth);
	float const manaAmount = std::max(0.0f, statistics.getStatistic(StatisticData::cms_manaRegeneration) * elapsedSeconds);
	float const maximumMana = statistics.getStatistic(StatisticData::cms_maximumMana);
	float const health = healedRatio(m_healthRatio, healthAmount, maximumHealth);
	// The mana check in this condition only decides whether to act; the value it computes is
	// discarded, and heal computes it again after storeHealthRatio.
	if ((health != m_healthRatio || health == 0.0f || healedRatio(m_manaRatio, manaAmount, maximumMana) != m_manaRatio) && !isDead())
	{
		storeHealthRatio(health);
		// Computed again: dying at 0 health may have changed the mana.
		heal(manaAmount, maximumMana, false);
	}
	return 0.0f;
}

PlayerPropertyTemplate const & PlayerProperty::getPlayerPropertyTemplate() const
{
	return static_cast<PlayerPropertyTemplate const &>(*getPropertyTemplate());
}

// ======================================================================
// Baselines.

void PlayerProperty::packBaselines(MessageWriter & writer)
{
	packBaselines(true, writer);
}

void PlayerProperty::packBaselines(bool const full, MessageWriter & writer)
{
	// One clock reading serves the action-point span below.
	Timestamp const now = Timestamp::now();
	// The field order here must match unpackBaselines exactly, because the reader reads everything
	// by position.
	writer << m_characterId;
	writer << m_name << m_nameColorOverride << m_guildName;
	GuildRank::write(writer, m_guildRank);
	writer << m_level << m_levelFraction << m_healthRatio << m_manaRatio;
	writer << m_cash << m_healthPotions << m_manaPotions << static_cast<bool>(m_busy);
	writer << m_deaths << m_kills << m_ctfDeaths << m_ctfGoals << m_ctfKills << m_dmDeaths << m_dmKills
		<< m_inventorySlots << m_auctionSlotsInUse << m_auctionSlotsTotal << m_actionPoints << m_actionPointLimit;
	// Sent as seconds from now, which the reader rebases on its own clock; the default largest
	// time sends the int64 maximum.
	writer << spanFrom(now, m_nextActionPointTime);

	// Entries beyond 65535 are dropped, taken in ascending key order, so the count always matches
	// what follows.
	size_t count = std::min(m_avatarPageCustomization.size(), cs_maximumBaselineCount);
	writer << static_cast<uint16>(count);
	for (AvatarPageCustomization::const_iterator i = m_avatarPageCustomization.begin(); count > 0; ++i, --count)
		writer << i->first << i->second;

	writer << m_achievementPoints << m_ignoreDamage << m_killContinuity;

	// The short form sends an empty count for flags, achievements and titles.
	auto const writeIds = [&writer, full](auto const & ids)
	{
		size_t left = full ? std::min(ids.size(), cs_maximumBaselineCount) : 0;
		writer << static_cast<uint16>(left);
		for (auto i = ids.begin(); left > 0; ++i, --left)
			writer << static_cast<uint32>(*i);
	};
	writeIds(m_characterFlags.getIds());
	writeIds(m_achievements);
	writeIds(m_titles);

	// The short form carries only what every client may see.
	auto const travels = [full](uint32 const optionId)
	{
		int32 const sharing = CharacterOptionTable::getSharing(optionId);
		// The full form sends each option whose sharing is not 2; the short form sends only those
		// whose sharing is 1.
		return full ? sharing != 2 : sharing == 1;
	};
	// The options are counted first, because the count must precede the pairs; the second loop
	// writes the same travelling options in key order and stops once the capped count is used up.
	size_t options = 0;
	for (OptionValues::value_type const & option : m_characterOptions)
		if (travels(option.first) && options < cs_maximumBaselineCount)
			++options;
	writer << static_cast<uint16>(options);
	for (OptionValues::const_iterator i = m_characterOptions.begin(); options > 0; ++i)
		if (travels(i->first))
		{
			writer << i->first << i->second;
			--options;
		}
}

void PlayerProperty::unpackBaselines(MessageReader & reader)
{
	// Everything is read before anything is applied: a block shorter than its fields changes
	// nothing (the reader has warned), where its missing bytes would read as zeros.
	UniqueId characterId;
	std::string name;
	uint32 nameColorOverride = 0;
	std::string guildName;
	reader >> characterId >> name >> nameColorOverride >> guildName;
	int32 const guildRank = GuildRank::read(reader);
	uint32 level = 0;
	float levelFraction = 0.0f;
	float healthRatio = 0.0f;
	float manaRatio = 0.0f;
	uint32 cash = 0;
	uint32 healthPotions = 0;
	uint32 manaPotions = 0;
	bool busy = false;
	reader >> level >> levelFraction >> healthRatio >> manaRatio >> cash >> healthPotions >> manaPotions >> busy;
	// Member pointers listed in wire order, the same order in which packBaselines writes the
	// twelve counters; they are read into locals first and assigned only after the failure check.
	static uint32 PlayerProperty::* const s_counters[] = {&PlayerProperty::m_deaths, &PlayerProperty::m_kills, &PlayerProperty::m_ctfDeaths, &PlayerProperty::m_ctfGoals,
		&PlayerProperty::m_ctfKills, &PlayerProperty::m_dmDeaths, &PlayerProperty::m_dmKills, &PlayerProperty::m_inventorySlots, &PlayerProperty::m_auctionSlotsInUse,
		&PlayerProperty::m_auctionSlotsTotal, &PlayerProperty::m_actionPoints, &PlayerProperty::m_actionPointLimit};
	uint32 counters[std::size(s_counters)] = {};
	for (uint32 & counter : counters)
		reader >> counter;
	int64 span = 0;
	reader >> span;

	// The lists' values, in the order of the block, each 32 bits wide.
	m_unpackedValues.clear();
	uint16 const avatarEntries = readValues(reader, 2, m_unpackedValues);
	uint32 achievementPoints = 0;
	bool ignoreDamage = false;
	float killContinuity = 0.0f;
	reader >> achievementPoints >> ignoreDamage >> killContinuity;
	m_unpackedFlags.clear();
	// The flags get a vector of their own, because the CharacterFlagList is built from the whole
	// of it.
	static_cast<void>(readValues(reader, 1, m_unpackedFlags));
	uint16 const achievements = readValues(reader, 1, m_unpackedValues);
	uint16 const titles = readValues(reader, 1, m_unpackedValues);
	uint16 const optionEntries = readValues(reader, 2, m_unpackedValues);
	// Any short read leaves every field exactly as it was.
	if (reader.hasFailed())
		return;

	m_characterId = characterId;
	m_name = std::move(name);
	m_nameColorOverride = nameColorOverride;
	m_guildName = std::move(guildName);
	m_guildRank = guildRank;
	// Compared signed with the cap, such a level would pass it and count up from far below.
	if (level > static_cast<uint32>(std::numeric_limits<int32>::max()))
	{
		WARNING(true, ("PlayerProperty: baseline level %u is held at the level cap", level));
		// Holds the level at the configured cap, or at 0 if that cap is negative.
		level = static_cast<uint32>(std::max(SharedGameConfig::getMaximumLevel(), 0));
	}
	m_level = level;
	m_levelFraction = levelFraction;
	m_healthRatio = healthRatio;
	m_manaRatio = manaRatio;
	m_cash = cash;
	m_healthPotions = healthPotions;
	m_manaPotions = manaPotions;
	for (size_t i = 0; i < std::size(s_counters); ++i)
		this->*s_counters[i] = counters[i];
	m_achievementPoints = achievementPoints;
	m_ignoreDamage = ignoreDamage;
	m_killContinuity = killContinuity;
	m_busy = busy;

	// The shared values are walked in the same order they were read: avatar pairs, achievements,
	// titles, then option pairs.
	std::vector<uint32>::const_iterator value = m_unpackedValues.begin();
	for (uint16 i = 0; i < avatarEntries; ++i, value += 2)
		m_avatarPageCustomization[value[0]] = static_cast<int32>(value[1]);

	m_characterFlags = CharacterFlagList(m_unpackedFlags);

	// The earlier set's nodes carry the new ids, so that a block like the last allocates nothing.
	Achievements earlier;
	earlier.swap(m_achievements);
	for (uint16 i = 0; i < achievements; ++i, ++value)
	{
		if (earlier.empty())
			m_achievements.insert(m_achievements.end(), *value);
		else
		{
			Achievements::node_type node = earlier.extract(earlier.begin());
			node.value() = *value;
			m_achievements.insert(m_achievements.end(), std::move(node));
		}
	}

	m_titles.assign(value, value + titles);
	value += titles;

	for (uint16 i = 0; i < optionEntries; ++i, value += 2)
		m_characterOptions[value[0]] = static_cast<int32>(value[1]);

	// Rebased on the local clock and saturated, as addSaturating shows.
	m_nextActionPointTime = addSaturating(Timestamp::now(), span);
	// The level may have changed, so the skills of every level reached are fired again.
	grantLevelSkills();
}

// ======================================================================
// Accessors.

int32 PlayerProperty::getCharacterOption(uint32 const optionId) const
{
	OptionValues::const_iterator const found = m_characterOptions.find(optionId);
	// An absent option answers the table default, which handleSetCharacterOption relies on when it
	// declines to store a default for a new option.
	return found != m_characterOptions.end() ? found->second : static_cast<int32>(CharacterOptionTable::getDefaultValue(optionId));
}

std::string const & PlayerProperty::getName() const
{
	return m_name;
}

std::string const & PlayerProperty::getGuildName() const
{
	return m_guildName;
}

void PlayerProperty::setGuildName(std::string const & guildName)
{
	m_guildName = guildName;
}

int32 PlayerProperty::getGuildRank() const
{
	return m_guildRank;
}

void PlayerProperty::setGuildRank(int32 const rank)
{
	m_guildRank = rank;
}

uint32 PlayerProperty::getNameColor(uint32 const defaultColor) const
{
	return m_nameColorOverride != 0 ? m_nameColorOverride : defaultColor;
}

int PlayerProperty::getNumberOfTitles() const
{
	return static_cast<int>(m_titles.size());
}

uint32 PlayerProperty::getTitleId(int const index) const
{
	// An index outside the titles answers 0.
	return index >= 0 && index < getNumberOfTitles() ? m_titles[static_cast<size_t>(index)] : 0;
}

CrcString PlayerProperty::getTitleName(int const index) const
{
	return index >= 0 && index < getNumberOfTitles() ? TitleTable::getTitleName(m_titles[static_cast<size_t>(index)]) : CrcString();
}

int PlayerProperty::getTitleIndex(uint32 const titleId) const
{
	Titles::const_iterator const found = std::find(m_titles.begin(), m_titles.end(), titleId);
	// An absent title also answers 0, the same answer as the title at index 0.
	return found != m_titles.end() ? static_cast<int>(found - m_titles.begin()) : 0;
}

float PlayerProperty::getKillContinuity() const
{
	return m_killContinuity;
}

bool PlayerProperty::isDead() const
{
	// Before the game's data is loaded there is no death effect to carry.
	std::shared_ptr<AbilityEffectTemplate const> const & death = getDeathAbilityEffectTemplate();
	// m_dying covers the span of runDeathSequence before the death effect has been added.
	return m_dying || (death && AbilityEffectInterface::hasAbilityEffect(getOwner(), *death));
}

// ======================================================================
// The saved state.

namespace PlayerPropertyNamespace
{
	char const * const cs_persistKey = "player";
	int32 const cs_persistVersion = 1;
}

void PlayerProperty::persist(Mapping & mapping) const
{
	// The saved fields are the ids, name, level and fraction, cash, potions, counters, slots and
	// the two ratios; the unsigned fields are stored as int32.
	std::shared_ptr<Mapping> const player = std::make_shared<Mapping>();
	player->setInteger("version", cs_persistVersion);
	player->setString("accountId", m_accountId.getString(true));
	player->setString("characterId", m_characterId.getString(true));
	player->setString("name", m_name);
	player->setInteger("level", static_cast<int32>(m_level));
	player->setFloat("levelFraction", m_levelFraction);
	player->setInteger("cash", static_cast<int32>(m_cash));
	player->setInteger("healthPotions", static_cast<int32>(m_healthPotions));
	player->setInteger("manaPotions", static_cast<int32>(m_manaPotions));
	player->setInteger("deaths", static_cast<int32>(m_deaths));
	player->setInteger("kills", static_cast<int32>(m_kills));
	player->setInteger("ctfDeaths", static_cast<int32>(m_ctfDeaths));
	player->setInteger("ctfGoals", static_cast<int32>(m_ctfGoals));
	player->setInteger("ctfKills", static_cast<int32>(m_ctfKills));
	player->setInteger("dmDeaths", static_cast<int32>(m_dmDeaths));
	player->setInteger("dmKills", static_cast<int32>(m_dmKills));
	player->setInteger("inventorySlots", static_cast<int32>(m_inventorySlots));
	player->setInteger("auctionSlotsInUse", static_cast<int32>(m_auctionSlotsInUse));
	player->setInteger("auctionSlotsTotal", static_cast<int32>(m_auctionSlotsTotal));
	player->setFloat("healthRatio", m_healthRatio);
	player->setFloat("manaRatio", m_manaRatio);
	mapping.setMapping(cs_persistKey, player);
}

void PlayerProperty::handleDepersist(Mapping const & mapping)
{
	std::shared_ptr<Mapping> player;
	if (mapping.getMapping(cs_persistKey, player) && player)
	{
		int32 version = -1;
		player->getInteger("version", version);
		// Any version other than 1 is fatal; should FATAL return, the check below still leaves the
		// fields as they were.
		FATAL(version != cs_persistVersion, ("Tried to depersist player with unknown version %d", version));
		if (version == cs_persistVersion)
		{
			// The ids are always replaced: an absent one parses from "" to all zero.
			std::string text;
			player->getString("accountId", text);
			m_accountId = UniqueId(text);
			// Cleared so that a missing characterId does not reuse the account text, and instead
			// parses from an empty string.
			text.clear();
			player->getString("characterId", text);
			m_characterId = UniqueId(text);
			player->getString("name", m_name);
			player->getInteger("level", m_level);
			player->getFloat("levelFraction", m_levelFraction);
			player->getInteger("cash", m_cash);
			player->getInteger("healthPotions", m_healthPotions);
			player->getInteger("manaPotions", m_manaPotions);
			player->getInteger("deaths", m_deaths);
			player->getInteger("kills", m_kills);
			player->getInteger("ctfDeaths", m_ctfDeaths);
			player->getInteger("ctfGoals", m_ctfGoals);
			player->getInteger("ctfKills", m_ctfKills);
			player->getInteger("dmDeaths", m_dmDeaths);
			player->getInteger("dmKills", m_dmKills);
			player->getInteger("inventorySlots", m_inventorySlots);
			player->getInteger("auctionSlotsInUse", m_auctionSlotsInUse);
			player->getInteger("auctionSlotsTotal", m_auctionSlotsTotal);
			player->getFloat("healthRatio", m_healthRatio);
			player->getFloat("manaRatio", m_manaRatio);
		}
	}
	// Runs even when no player mapping is present, granting the skills for the level that the
	// property already holds.
	grantLevelSkills();
}

// ======================================================================
// Rules.

int PlayerProperty::getLevelAsIndex() const
{
	// A level above the int maximum is held at that maximum, so that it is usable as a template
	// index.
	return static_cast<int>(std::min<uint32>(m_level, static_cast<uint32>(std::numeric_limits<int>::max())));
}

void PlayerProperty::grantLevelSkills()
{
	PlayerPropertyTemplate const & playerTemplate = getPlayerPropertyTemplate();
	int const records = playerTemplate.getNumberOfLevelEntries();
	// Levels beyond the last record give that record again: its skill has been granted.
	int const last = std::min(getLevelAsIndex(), records);
	// Level records start at 1, so a level of 0 grants nothing in this loop.
	for (int n = 1; n <= last; ++n)
	{
		std::shared_ptr<Skill const> const & skill = playerTemplate.getLevelEntry(n).skill;
		if (skill)
			AddSkillEvent::fire(getOwner(), skill->getName());
	}
	// Under this config switch, the skills of the levels above the current one, up to records − 1,
	// are fired too.
	if (SharedGameConfig::isGrantingSkillsOfAllLevels())
		for (int n = getLevelAsIndex() + 1; n < records; ++n)
		{
			std::shared_ptr<Skill const> const & skill = playerTemplate.getLevelEntry(n).skill;
			if (skill)
				AddSkillEvent::fire(getOwner(), skill->getName());
		}
}

StatisticData const & PlayerProperty::getStatistics()
{
	return GetTotalStatisticDataQuery::ask(getOwner());
}

void PlayerProperty::heal(float const amount, float const maximum, bool const health)
{
	// Both branches store the clamped result of healedRatio, and only the health branch can lead
	// into the death sequence.
	if (health)
		storeHealthRatio(healedRatio(m_healthRatio, amount, maximum));
	else
		storeManaRatio(healedRatio(m_manaRatio, amount, maximum));
}

void PlayerProperty::setHealthRatio(float const ratio)
{
	// A dead player's ratios ignore the set; alter and heal call the store methods directly
	// instead, each after its own dead check.
	if (!isDead())
		storeHealthRatio(ratio);
}

void PlayerProperty::setManaRatio(float const ratio)
{
	if (!isDead())
		storeManaRatio(ratio);
}

void PlayerProperty::storeHealthRatio(float const ratio)
{
	m_healthRatio = clampRatio(ratio);
	// shouldDie is asked only at exactly 0, and always with 0.
	if (m_healthRatio == 0.0f && shouldDie(0.0f))
		runDeathSequence();
}

void PlayerProperty::storeManaRatio(float const ratio)
{
	m_manaRatio = clampRatio(ratio);
}

void PlayerProperty::runDeathSequence()
{
	// m_dying holds isDead true while onDying runs and the effects are cleared; afterwards, death
	// depends on the death effect, so without a death template isDead is false again.
	m_dying = true;
	onDying();
	Object & owner = getOwner();
	AbilityEffectInterface::removeAllAbilityEffects(owner);
	if (getDeathAbilityEffectTemplate())
		AbilityEffectInterface::addAbilityEffect(owner, getDeathAbilityEffectTemplate(), nullptr);
	m_dying = false;
}

// ======================================================================
// Event handlers.

void PlayerProperty::handleAddAchievementPoints(int32 const points)
{
	m_achievementPoints += static_cast<uint32>(points);
	onAchievementPointsAdded(points);
}

void PlayerProperty::handleAddAchievements(std::vector<uint32> const & achievements, AchievementGrantResults & results)
{
	// An empty list returns before the hook or the event fires.
	if (achievements.empty())
		return;
	// The set keeps one copy of each id, but the hook and the event still receive the whole list,
	// including ids already held.
	m_achievements.insert(achievements.begin(), achievements.end());
	onAchievementsAdded(achievements, results);
	AchievementsAddedEvent::get().fire(getOwner(), achievements);
}

void PlayerProperty::handleAddDeath()
{
	countUp(m_deaths);
	onDeathAdded();
}

void PlayerProperty::handleAddKill()
{
	countUp(m_kills);
	onKillAdded();
}

void PlayerProperty::handleAddTitles(std::vector<uint32> const & titles)
{
	// The titles are kept sorted and unique, so adding titles can move the index of titles already
	// present.
	m_titles.insert(m_titles.end(), titles.begin(), titles.end());
	std::sort(m_titles.begin(), m_titles.end());
	m_titles.erase(std::unique(m_titles.begin(), m_titles.end()), m_titles.end());
}

void PlayerProperty::handleAdjustAuctionSlotsInUse(int32 const delta)
{
	m_auctionSlotsInUse += static_cast<uint32>(delta);
	onAuctionSlotsInUseAdjusted(delta);
}

void PlayerProperty::handleAdjustAuctionSlotsTotal(int32 const delta)
{
	m_auctionSlotsTotal += static_cast<uint32>(delta);
	onAuctionSlotsTotalAdjusted(delta);
}

void PlayerProperty::handleAdjustCash(int32 const delta)
{
	// The sum is held between 0 and the configured maximum, and the hook receives the requested
	// delta, not the change actually applied.
	m_cash = adjustClamped(m_cash, delta, SharedGameConfig::getMaximumCash());
	onCashAdjusted(delta);
}

void PlayerProperty::handleAdjustHealthPotions(int32 const delta)
{
	m_healthPotions = adjustClamped(m_healthPotions, delta, SharedGameConfig::getMaximumHealthPotions());
}

void PlayerProperty::handleAdjustInventorySlots(int32 const delta)
{
	m_inventorySlots += static_cast<uint32>(delta);
	onInventorySlotsAdjusted(delta);
}

void PlayerProperty::handleAdjustManaPotions(int32 const delta)
{
	m_manaPotions = adjustClamped(m_manaPotions, delta, SharedGameConfig::getMaximumManaPotions());
}

void PlayerProperty::handleApplyHealthDamage(float const amount, uint32 const sourceId)
{
	// Damage is ignored while ignoring damage, dead or invulnerable, and in those cases
	// onHealthDamage does not fire either.
	if (m_ignoreDamage || isDead() || IsInvulnerableQuery::ask(getOwner(), false))
		return;
	onHealthDamage(sourceId, amount);
	float const maximum = getStatistics().getStatistic(StatisticData::cms_maximumHealth);
	// For example, 50 damage against a maximum of 200 lowers the ratio by 0.25; reaching 0 can run
	// the death sequence inside this call.
	setHealthRatio(m_healthRatio - (maximum != 0.0f ? amount / maximum : 0.0f));
	// Checked after the set, so onKilled fires only for the hit that caused the death.
	if (isDead())
		onKilled(sourceId);
}

void PlayerProperty::handleApplyHealthHeal(float const amount)
{
	if (!isDead())
		heal(amount, getStatistics().getStatistic(StatisticData::cms_maximumHealth), true);
}

void PlayerProperty::handleApplyManaDamage(float const amount, uint32 const sourceId)
{
	if (m_ignoreDamage || isDead() || IsInvulnerableQuery::ask(getOwner(), false))
		return;
	onManaDamage(sourceId, amount);
	float const maximum = getStatistics().getStatistic(StatisticData::cms_maximumMana);
	setManaRatio(m_manaRatio - (maximum != 0.0f ? amount / maximum : 0.0f));
}

void PlayerProperty::handleApplyManaHeal(float const amount)
{
	if (!isDead())
		heal(amount, getStatistics().getStatistic(StatisticData::cms_maximumMana), false);
}

void PlayerProperty::handleCtfAddDeath()
{
	countUp(m_ctfDeaths);
	onCtfDeathAdded();
}

void PlayerProperty::handleCtfAddGoal()
{
	countUp(m_ctfGoals);
	onCtfGoalAdded();
}

void PlayerProperty::handleCtfAddKill()
{
	countUp(m_ctfKills);
	onCtfKillAdded();
}

void PlayerProperty::handleDmAddDeath()
{
	countUp(m_dmDeaths);
	onDmDeathAdded();
}

void PlayerProperty::handleDmAddKill()
{
	countUp(m_dmKills);
	onDmKillAdded();
}

void PlayerProperty::handleGrantCharacterFlag(uint32 const flag, bool const value)
{
	// add reports whether the flag was new, so granting a flag already held fires no hook.
	if (m_characterFlags.add(flag))
		onCharacterFlagGranted(flag, value);
}

void PlayerProperty::handleRevokeCharacterFlag(uint32 const flag, bool const value)
{
	if (m_characterFlags.remove(flag))
		onCharacterFlagRevoked(flag, value);
}

void PlayerProperty::handleGrantExperience(float const experience)
{
	// Written as not-greater so that NaN is rejected too; the level is compared signed against the
	// cap.
	if (!(experience > 0.0f) || static_cast<int32>(m_level) >= SharedGameConfig::getMaximumLevel())
		return;
	// Without a table there is no rule to advance by.
	std::shared_ptr<AdvancementTable const> const & table = getPlayerPropertyTemplate().getAdvancementTable();
	if (!table)
		return;

	uint32 const oldLevel = m_level;
	float const oldFraction = m_levelFraction;
	// The table answers the target level together with the fraction within it.
	std::pair<int32, float> const target = table->addExperience(static_cast<int32>(m_level), m_levelFraction, experience);
	if (static_cast<int32>(m_level) < target.first)
	{
		m_levelFraction = 0.0f;
		// One step per record of the table: the levels below the first record and past the
		// last share one, and are crossed in one step, so that a cap or a level far from the
		// table costs no step per level.
		int32 const records = table->getNumberOfLevels();
		int32 level = static_cast<int32>(m_level);
		while (level < target.first)
		{
			// For example, with 10 records, going from level 8 to 15 steps 8, 9, 10, then 15: four
			// steps; a negative level first steps to the smaller of the target and 0.
			level = level < 0 ? std::min(target.first, 0) : (level < records ? level + 1 : target.first);
			m_level = static_cast<uint32>(level);
			// Each step fires PlayerAdvancedLevelEvent, which this property also handles by
			// refilling health and mana, and then grants that level's skills.
			PlayerAdvancedLevelEvent::get().fire(getOwner());
			grantLevelSkills();
			onLevelAdvanced();
		}
	}
	// The fraction is zeroed during the steps and set only here, so anything that runs during the
	// steps sees 0.
	m_levelFraction = target.second;

	if (ms_logAdvancement && Log::hasTargets())
	{
		// For example, going from level 3 with fraction 0.5 to level 4 with fraction 0.25 gives 1
		// − 0.5 + 0.25 = 0.75.
		float const gained = static_cast<float>(static_cast<int64>(target.first) - static_cast<int64>(static_cast<int32>(oldLevel))) - oldFraction + target.second;
		char text[128];
		snprintf(text, sizeof(text), "increased level ratio by %g (killScale=%g)", static_cast<double>(gained), static_cast<double>(experience));
		Log::log(Log::S_normal, "advancement", m_accountId, m_characterId, text);
	}
}

void PlayerProperty::handlePlayerAdvancedLevel()
{
	m_healthRatio = 1.0f;
	m_manaRatio = 1.0f;
}

void PlayerProperty::handleSetAvatarPageCustomization(uint32 const key, uint32 const value)
{
	m_avatarPageCustomization[key] = static_cast<int32>(value);
}

void PlayerProperty::handleSetBusy(bool const busy)
{
	m_busy = busy;
}

void PlayerProperty::handleSetCharacterOption(uint32 const optionId, uint32 const bits, bool const third, bool const send)
{
	int32 const value = static_cast<int32>(bits);
	OptionValues::iterator const found = m_characterOptions.find(optionId);
	if (found != m_characterOptions.end())
	{
		// An unchanged value returns without the event or the hook.
		if (found->second == value)
			return;
		found->second = value;
	}
	else
	{
		// A new option at its table default is not stored and fires nothing, since
		// getCharacterOption answers the default anyway.
		if (value == static_cast<int32>(CharacterOptionTable::getDefaultValue(optionId)))
			return;
		m_characterOptions.emplace(optionId, value);
	}
	// The event fires before the hook, and both receive the new value.
	CharacterOptionChangedEvent::get().fire(getOwner(), optionId, value);
	onCharacterOptionChanged(optionId, value, third, send);
}

void PlayerProperty::handleSetCurrentHealth(float const health)
{
	float const maximum = getStatistics().getStatistic(StatisticData::cms_maximumHealth);
	// A maximum of 0 sets the ratio to 0, which can run the death sequence.
	setHealthRatio(maximum != 0.0f ? health / maximum : 0.0f);
}

void PlayerProperty::handleSetCurrentMana(float const mana)
{
	float const maximum = getStatistics().getStatistic(StatisticData::cms_maximumMana);
	setManaRatio(maximum != 0.0f ? mana / maximum : 0.0f);
}

void PlayerProperty::handleSetIgnoreDamage(bool const ignore)
{
	m_ignoreDamage = ignore;
}

void PlayerProperty::handleSetKillContinuity(float const value)
{
	m_killContinuity = value;
}

void PlayerProperty::handleSetName(std::string const & name)
{
	if (name == m_name)
		return;
	// The old name is copied before it is overwritten, because the hook receives it.
	std::string const oldName = m_name;
	m_name = name;
	onNameChanged(oldName);
}

void PlayerProperty::handleUpdateActionPoints(int32 const points, Timestamp const & nextTime)
{
	uint32 const oldPoints = m_actionPoints;
	Timestamp const oldTime = m_nextActionPointTime;
	m_actionPoints = static_cast<uint32>(points);
	m_nextActionPointTime = nextTime;
	// The event carries the new points and time followed by the old ones.
	ActionPointsChangedEvent::get().fire(getOwner(), m_actionPoints, oldPoints, oldTime, m_nextActionPointTime);
}

// ======================================================================
// Query answers.

int32 PlayerProperty::answerAchievementPoints() { return static_cast<int32>(m_achievementPoints); }
int32 PlayerProperty::answerActionPointLimit() { return static_cast<int32>(m_actionPointLimit); }
int32 PlayerProperty::answerActionPoints() { return static_cast<int32>(m_actionPoints); }
int32 PlayerProperty::answerAuctionSlotsInUse() { return static_cast<int32>(m_auctionSlotsInUse); }
int32 PlayerProperty::answerAuctionSlotsTotal() { return static_cast<int32>(m_auctionSlotsTotal); }
int32 PlayerProperty::answerCash() { return static_cast<int32>(m_cash); }
CharacterFlagList const * PlayerProperty::answerCharacterFlags() { return &m_characterFlags; }
UniqueId const * PlayerProperty::answerCharacterId() { return &m_characterId; }
int32 PlayerProperty::answerCtfDeaths() { return static_cast<int32>(m_ctfDeaths); }
int32 PlayerProperty::answerCtfGoals() { return static_cast<int32>(m_ctfGoals); }
int32 PlayerProperty::answerCtfKills() { return static_cast<int32>(m_ctfKills); }
int32 PlayerProperty::answerDeaths() { return static_cast<int32>(m_deaths); }
int32 PlayerProperty::answerDmDeaths() { return static_cast<int32>(m_dmDeaths); }
int32 PlayerProperty::answerDmKills() { return static_cast<int32>(m_dmKills); }
int32 PlayerProperty::answerExperience() { return 0; }
std::string const * PlayerProperty::answerGuildName() { return &m_guildName; }
int32 PlayerProperty::answerHealthPotions() { return static_cast<int32>(m_healthPotions); }
// Ratios set by a baseline or by the saved state are not clamped, so a negative stored ratio
// answers 0.
float PlayerProperty::answerHealthRatio() { return std::max(m_healthRatio, 0.0f); }
bool PlayerProperty::answerIgnoreDamage() { return m_ignoreDamage; }
int32 PlayerProperty::answerInventorySlots() { return static_cast<int32>(m_inventorySlots); }
int32 PlayerProperty::answerKills() { return static_cast<int32>(m_kills); }
float PlayerProperty::answerLevelFraction() { return m_levelFraction; }
int32 PlayerProperty::answerLevel() { return static_cast<int32>(m_level); }
int32 PlayerProperty::answerManaPotions() { return static_cast<int32>(m_manaPotions); }
float PlayerProperty::answerManaRatio() { return std::max(m_manaRatio, 0.0f); }
uint32 PlayerProperty::answerNameColorOverride(uint32 const defaultColor) { return getNameColor(defaultColor); }
std::string const * PlayerProperty::answerName() { return &m_name; }
Timestamp const * PlayerProperty::answerNextActionPointTime() { return &m_nextActionPointTime; }
int32 PlayerProperty::answerNextExperience() { return 1; }
bool PlayerProperty::answerIsBusy() { return m_busy; }
bool PlayerProperty::answerIsDead() { return isDead(); }

int32 PlayerProperty::answerAvatarPageCustomization(uint32 const key)
{
	AvatarPageCustomization::const_iterator const found = m_avatarPageCustomization.find(key);
	// An absent key answers 0.
	return found != m_avatarPageCustomization.end() ? found->second : 0;
}

CrcString const * PlayerProperty::answerClassName()
{
	return &CharacterCreationTable::findEntry(getOwner().getObjectTemplateName()).className;
}

float PlayerProperty::answerCurrentHealth()
{
	// The current value is the ratio times the current maximum, so a change in the maximum scales
	// it.
	return m_healthRatio * getStatistics().getStatistic(StatisticData::cms_maximumHealth);
}

float PlayerProperty::answerCurrentMana()
{
	return m_manaRatio * getStatistics().getStatistic(StatisticData::cms_maximumMana);
}

float PlayerProperty::answerMaximumHealth()
{
	return getStatistics().getStatistic(StatisticData::cms_maximumHealth);
}

float PlayerProperty::answerMaximumMana()
{
	return getStatistics().getStatistic(StatisticData::cms_maximumMana);
}

AdvancementTable::Level const * PlayerProperty::answerCurrentLevelAdvancementData()
{
	return &getPlayerPropertyTemplate().getLevelEntry(getLevelAsIndex());
}

GetExpectedLevelProgressQuery::Progress PlayerProperty::answerExpectedLevelProgress(float const experience)
{
	std::shared_ptr<AdvancementTable const> const & table = getPlayerPropertyTemplate().getAdvancementTable();
	if (!table)
		return {static_cast<int32>(m_level), m_levelFraction};
	// Only previews the result: the table's answer is returned, and the level and fraction stay as
	// they are.
	return table->addExperience(static_cast<int32>(m_level), m_levelFraction, experience);
}

GetExperienceRatioQuery::Ratio PlayerProperty::answerExperienceRatio()
{
	return {m_levelFraction, static_cast<float>(getPlayerPropertyTemplate().getLevelEntry(getLevelAsIndex()).experienceToNextLevel)};
}

float PlayerProperty::answerPrimaryAbilityRange()
{
	std::shared_ptr<Ability> const ability = getMainHandAbility(getOwner());
	return ability && ability->getCurrentAbilityTemplate() ? ability->getCurrentAbilityTemplate()->getRange() : 0.0f;
}

std::shared_ptr<Ability> PlayerProperty::answerUnarmedAbility()
{
	std::shared_ptr<AbilityTemplate const> const & unarmed = getPlayerPropertyTemplate().getUnarmedAbility();
	// Found by the template name under which addedToWorld added the ability; with no unarmed
	// template, the answer is null.
	return unarmed ? GetAbilityQuery::ask(getOwner(), unarmed->getName(), nullptr) : nullptr;
}

bool PlayerProperty::answerHasAchievement(uint32 const achievementId)
{
	return hasAchievement(achievementId);
}

bool PlayerProperty::hasAchievement(uint32 const achievementId) const
{
	return m_achievements.count(achievementId) != 0;
}

bool PlayerProperty::answerHasCharacterFlag(uint32 const flag)
{
	return m_characterFlags.contains(flag);
}

// ======================================================================
// Hooks: nothing here.

bool PlayerProperty::shouldDie(float) { return false; }
void PlayerProperty::onKilled(uint32) {}
void PlayerProperty::onDying() {}
void PlayerProperty::onHealthDamage(uint32, float) {}
void PlayerProperty::onManaDamage(uint32, float) {}
void PlayerProperty::onCharacterFlagGranted(uint32, bool) {}
void PlayerProperty::onCharacterFlagRevoked(uint32, bool) {}
void PlayerProperty::onLevelAdvanced() {}
void PlayerProperty::onAchievementsAdded(std::vector<uint32> const &, AchievementGrantResults &) {}
void PlayerProperty::onCashAdjusted(int32) {}
void PlayerProperty::onKillAdded() {}
void PlayerProperty::onDeathAdded() {}
void PlayerProperty::onCtfKillAdded() {}
void PlayerProperty::onCtfGoalAdded() {}
void PlayerProperty::onCtfDeathAdded() {}
void PlayerProperty::onDmKillAdded() {}
void PlayerProperty::onDmDeathAdded() {}
void PlayerProperty::onInventorySlotsAdjusted(int32) {}
void PlayerProperty::onAuctionSlotsTotalAdjusted(int32) {}
void PlayerProperty::onAuctionSlotsInUseAdjusted(int32) {}
void PlayerProperty::onAchievementPointsAdded(int32) {}
void PlayerProperty::onNameChanged(std::string const &) {}
void PlayerProperty::onCharacterOptionChanged(uint32, int32, bool, bool) {}

// ======================================================================
// The zone handlers' guild stores.

PlayerProperty::Implementation::~Implementation() = default;

void PlayerProperty::install(Implementation * const implementation)
{
	ms_guildStores = implementation;
}

void PlayerProperty::setGuildName(Property & property, std::string const & guildName)
{
	// With a store installed, every call goes to it, even for a PlayerProperty; without one, only
	// a PlayerProperty takes the value, and other properties are left unchanged.
	if (ms_guildStores)
		ms_guildStores->setGuildName(property, guildName);
	else if (PlayerProperty * const player = dynamic_cast<PlayerProperty *>(&property))
		player->setGuildName(guildName);
}

void PlayerProperty::setGuildRank(Property & property, int32 const rank)
{
	if (ms_guildStores)
		ms_guildStores->setGuildRank(property, rank);
	else if (PlayerProperty * const player = dynamic_cast<PlayerProperty *>(&property))
		player->setGuildRank(rank);
}

// ======================================================================
// Names.

void PlayerProperty::normalizeName(std::string & name)
{
	// 0: before the first letter; 1 to 3: after that many letters; 4: after four letters or
	// more, no hyphen yet; 5: after the hyphen.
	int state = 0;
	// For example, "  joHN-smith9" becomes "John-smith": the leading spaces and the digit are
	// marked and removed, letters are lowered after the first, and the hyphen is kept because four
	// letters preceded it; "ab-cd" becomes "Abcd".
	for (char & c : name)
	{
		bool const letter = PlayerTextLetters::isLetter(c);
		if (state == 0)
		{
			if (letter)
			{
				c = PlayerTextLetters::toUpper(c);
				state = 1;
			}
			else
				c = cs_marked;
		}
		else if (letter)
		{
			c = PlayerTextLetters::toLower(c);
			if (state < 4)
				++state;
		}
		else if (state == 4 && c == '-')
			state = 5;
		else
			c = cs_marked;
	}
	// A typed asterisk goes as well.
	name.erase(std::remove(name.begin(), name.end(), cs_marked), name.end());
}

bool PlayerProperty::isValidName(std::string const & name)
{
	// A valid name is 3 to 13 characters long, with an upper-case first letter and lower case for
	// the rest, and it must pass the content filter last.
	if (name.size() < 3 || name.size() > 13 || !PlayerTextLetters::isUpper(name[0]))
		return false;
	if (!std::all_of(name.begin() + 1, name.end(), PlayerTextLetters::isLower))
		return false;
	return ContentFilter::isClean(name);
}

std::shared_ptr<AbilityEffectTemplate const> const & PlayerProperty::getDeathAbilityEffectTemplate()
{
	return PlayerPropertyTemplate::getSystemAbilityEffect(PlayerPropertyTemplate::SAE_death);
}

std::shared_ptr<AbilityEffectTemplate const> const & PlayerProperty::getReviveAbilityEffectTemplate()
{
	return PlayerPropertyTemplate::getSystemAbilityEffect(PlayerPropertyTemplate::SAE_revive);
}
