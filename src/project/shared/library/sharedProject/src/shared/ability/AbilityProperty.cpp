/*
 * Keeps one object's abilities in a name-keyed map with a count of grants per name, its recharge
 * timers in a vector sorted by key, and the ability being charged. Events and queries on the owner
 * reach it through handlers that the constructor subscribes and the destructor unsubscribes. Each
 * frame, alter ticks every timer and drops those that run out, then alters the abilities that
 * noteBusy listed until each is neither charging nor activating. removeAbility defers releasing an
 * ability while alter is walking, so a walk never reaches a destroyed one. Baselines carry the
 * target, the auto-attack switch and the ability name CRCs, which unpacking adds.
 */
#include "shared/ability/AbilityProperty.h"

#include "shared/ability/Ability.h"
#include "shared/ability/AbilityEvents.h"
#include "shared/ability/AbilityPropertyTemplate.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/AbilityTemplateList.h"
#include "shared/ability/GetAbilityActivationTargetPositionQuery.h"
#include "shared/ability/GetAbilityQuery.h"
#include "shared/ability/GetAbilityTargetQuery.h"
#include "shared/ability/GetActivatingAbilitiesQuery.h"
#include "shared/ability/GetAutoAttackQuery.h"
#include "shared/ability/GetChargingAbilityQuery.h"
#include "shared/core/SharedGameConfig.h"

#include "shared/core/Crc.h"
#include "shared/core/ErrorReporter.h"
#include "shared/file/FileSystem.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"
#include "shared/object/Object.h"

#include <algorithm>
#include <utility>

namespace AbilityPropertyNamespace
{
	char const * const cs_abilityPropertyName = "AbilityProperty";
	// Computed once from the name; getPropertyClassId, getPropertyId and isPropertyId all use this
	// value.
	uint32 const cs_abilityPropertyId = Crc::calculate(cs_abilityPropertyName);
	// A baselines entry: an ability name's CRC.
	size_t const cs_abilityBaselineEntrySize = 4;

	// getTimer walks the list up to this many timers and binary searches above it.
	size_t const cs_timersWalked = 32;

	// The timer of that key, or where it would go.
	template <typename Timers>
	auto findTimer(Timers & timers, uint32 const key) -> decltype(timers.begin())
	{
		// Needs m_timers sorted by key, which setTimer keeps by inserting at this place. For keys
		// {3,7,9}, key 8 gives the entry of 9 (its insert place) and key 7 gives 7's own entry.
		return std::lower_bound(timers.begin(), timers.end(), key, [](std::pair<uint32, Timer> const & timer, uint32 const wanted) { return timer.first < wanted; });
	}
}

using namespace AbilityPropertyNamespace;

uint32 AbilityProperty::getPropertyClassId()
{
	return cs_abilityPropertyId;
}

AbilityProperty::AbilityProperty(Object & owner, std::shared_ptr<AbilityPropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate),
	m_timers(),
	m_timerSetChanges(1),
	m_busyAbilities(),
	m_soleBusyAbility(nullptr),
	m_alterAbilities(),
	m_altering(0),
	m_removedWhileAltering(),
	m_abilities(),
	m_abilityTarget(0),
	m_autoAttack(false),
	m_chargingAbility()
{
	// Every subscription here has a matching unsubscribe in the destructor with the same owner,
	// object and handler; adding one means adding both.
	ActivateAbilityEvent::get().subscribe(owner, this, &AbilityProperty::onActivateAbility);
	AddAbilityEvent::get().subscribe(owner, this, &AbilityProperty::addAbility);
	CancelChargeAbilityEvent::get().subscribe(owner, this, &AbilityProperty::onCancelChargeAbility);
	ChargeAbilityEvent::get().subscribe(owner, this, &AbilityProperty::onChargeAbility);
	ObjectDiedEvent::get().subscribe(owner, this, &AbilityProperty::onObjectDiedEvent);
	OverrideAbilityActivationTargetPositionEvent::get().subscribe(owner, this, &AbilityProperty::onOverrideAbilityActivationTargetPosition);
	subscribeToBaselines();
	RemoveAbilityEvent::get().subscribe(owner, this, &AbilityProperty::removeAbility);
	ResetAbilitiesEvent::get().subscribe(owner, this, &AbilityProperty::onResetAbilities);
	SetAbilityChargeLevelEvent::get().subscribe(owner, this, &AbilityProperty::onSetAbilityChargeLevel);
	SetAbilityTargetEvent::get().subscribe(owner, this, &AbilityProperty::onSetAbilityTarget);
	SetAbilityTimerEvent::get().subscribe(owner, this, &AbilityProperty::onSetAbilityTimer);
	SetAutoAttackEvent::get().subscribe(owner, this, &AbilityProperty::onSetAutoAttack);
	SetupAbilityActivationEvent::get().subscribe(owner, this, &AbilityProperty::onSetupAbilityActivation);
	GetAbilityQuery::get().subscribe(owner, this, &AbilityProperty::answerAbility);
	GetAbilityTargetQuery::get().subscribe(owner, this, &AbilityProperty::answerAbilityTarget);
	GetAutoAttackQuery::get().subscribe(owner, this, &AbilityProperty::answerAutoAttack);
	GetChargingAbilityQuery::get().subscribe(owner, this, &AbilityProperty::answerChargingAbility);
	GetActivatingAbilitiesQuery::get().subscribe(owner, this, &AbilityProperty::answerActivatingAbilities);
	GetAbilityActivationTargetPositionQuery::get().subscribe(owner, this, &AbilityProperty::answerActivationTargetPosition);

	// A null template leaves the object with no starting abilities. A name listed twice goes
	// through addAbility twice and ends with a count of 2.
	std::vector<CrcString> names;
	if (propertyTemplate)
		propertyTemplate->getAbilityNames(names);
	for (CrcString const & name : names)
		addAbility(name);
}

AbilityProperty::~AbilityProperty()
{
	Object & owner = getOwner();
	// Unsubscribing comes first, so no event or query reaches the property while its members are
	// being released.
	ActivateAbilityEvent::get().unsubscribe(owner, this, &AbilityProperty::onActivateAbility);
	AddAbilityEvent::get().unsubscribe(owner, this, &AbilityProperty::addAbility);
	CancelChargeAbilityEvent::get().unsubscribe(owner, this, &AbilityProperty::onCancelChargeAbility);
	ChargeAbilityEvent::get().unsubscribe(owner, this, &AbilityProperty::onChargeAbility);
	ObjectDiedEvent::get().unsubscribe(owner, this, &AbilityProperty::onObjectDiedEvent);
	OverrideAbilityActivationTargetPositionEvent::get().unsubscribe(owner, this, &AbilityProperty::onOverrideAbilityActivationTargetPosition);
	unsubscribeFromBaselines();
	RemoveAbilityEvent::get().unsubscribe(owner, this, &AbilityProperty::removeAbility);
	ResetAbilitiesEvent::get().unsubscribe(owner, this, &AbilityProperty::onResetAbilities);
	SetAbilityChargeLevelEvent::get().unsubscribe(owner, this, &AbilityProperty::onSetAbilityChargeLevel);
	SetAbilityTargetEvent::get().unsubscribe(owner, this, &AbilityProperty::onSetAbilityTarget);
	SetAbilityTimerEvent::get().unsubscribe(owner, this, &AbilityProperty::onSetAbilityTimer);
	SetAutoAttackEvent::get().unsubscribe(owner, this, &AbilityProperty::onSetAutoAttack);
	SetupAbilityActivationEvent::get().unsubscribe(owner, this, &AbilityProperty::onSetupAbilityActivation);
	GetAbilityQuery::get().unsubscribe(owner, this, &AbilityProperty::answerAbility);
	GetAbilityTargetQuery::get().unsubscribe(owner, this, &AbilityProperty::answerAbilityTarget);
	GetAutoAttackQuery::get().unsubscribe(owner, this, &AbilityProperty::answerAutoAttack);
	GetChargingAbilityQuery::get().unsubscribe(owner, this, &AbilityProperty::answerChargingAbility);
	GetActivatingAbilitiesQuery::get().unsubscribe(owner, this, &AbilityProperty::answerActivatingAbilities);
	GetAbilityActivationTargetPositionQuery::get().unsubscribe(owner, this, &AbilityProperty::answerActivationTargetPosition);
	m_chargingAbility.reset();
	m_timers.clear();
	m_abilities.clear();
}

uint32 AbilityProperty::getPropertyId() const
{
	return cs_abilityPropertyId;
}

char const * AbilityProperty::getPropertyName() const
{
	return cs_abilityPropertyName;
}

bool AbilityProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cs_abilityPropertyId;
}

bool AbilityProperty::needsAlter() const
{
	// Always true, because the timers must tick even when no ability is busy.
	return true;
}

void AbilityProperty::addedToWorld()
{
	Property::addedToWorld();
	// An object entering the world starts with no timers, every ability reset and no charge.
	resetAll();
}

float AbilityProperty::alter(float const elapsedSeconds)
{
	// Runs every timer and keeps, in order, those that have not run out: until the first runs
	// out (most frames none does) nothing moves.
	std::vector<std::pair<uint32, Timer>>::iterator timer = m_timers.begin();
	std::vector<std::pair<uint32, Timer>>::iterator const end = m_timers.end();
	// updateAndReset answers true for a timer that has run out. Timers before the first such one
	// stay where they are. For {A,B,C} where only B runs out: the loop stops at B, C is copied
	// into B's slot, and the tail is erased, leaving {A,C}.
	while (timer != end && !timer->second.updateAndReset(elapsedSeconds))
		++timer;
	if (timer != end)
	{
		std::vector<std::pair<uint32, Timer>>::iterator kept = timer;
		for (++timer; timer != end; ++timer)
			if (!timer->second.updateAndReset(elapsedSeconds))
				*kept++ = *timer;
		m_timers.erase(kept, end);
		// One increment per frame that drops any timers, however many run out.
		++m_timerSetChanges;
	}
	// Only a charging or activating ability has anything to do. An ability's alter can reach
	// the property again (its strategy's events): an ability removed meanwhile is kept alive
	// until the walk ends, and several are walked in a copy, kept between frames so that a
	// frame allocates nothing (one busy ability, the usual case, is walked alone); then those
	// that have gone idle are dropped.
	if (m_busyAbilities.empty())
		return 0.0f;
	// Nesting depth; removeAbility reads it to defer releasing an ability.
	++m_altering;
	// If the ability's alter removed it or made another busy, onBusyAbilitiesChanged has changed
	// m_soleBusyAbility, so the check below fails and the idle cleanup runs.
	if (Ability * const ability = m_soleBusyAbility)
	{
		ability->alter(elapsedSeconds);
		// Still busy and still the only one: nothing to drop.
		if (m_soleBusyAbility == ability && (ability->isCharging() || ability->isActivating()))
		{
			endAltering();
			return 0.0f;
		}
	}
	else
	{
		// Borrows the stored vector's capacity. Raw pointers are enough because an ability removed
		// during the walk is still held in m_removedWhileAltering.
		std::vector<Ability *> abilities;
		abilities.swap(m_alterAbilities);
		for (std::shared_ptr<Ability> const & busy : m_busyAbilities)
			abilities.push_back(busy.get());
		for (Ability * const busy : abilities)
			busy->alter(elapsedSeconds);
		// clear keeps the capacity, and the swap stores it for the next frame.
		abilities.clear();
		abilities.swap(m_alterAbilities);
	}
	// remove_if keeps the remaining abilities in name order. An ability noted busy during this
	// walk was not in the copy, so it is first altered next frame.
	m_busyAbilities.erase(std::remove_if(m_busyAbilities.begin(), m_busyAbilities.end(), [](std::shared_ptr<Ability> const & ability) { return !ability->isCharging() && !ability->isActivating(); }),
		m_busyAbilities.end());
	onBusyAbilitiesChanged();
	endAltering();
	return 0.0f;
}

void AbilityProperty::endAltering()
{
	// Only the outermost walk releases the deferred abilities, because an outer walk may still
	// hold raw pointers to them.
	if (--m_altering == 0 && !m_removedWhileAltering.empty())
		m_removedWhileAltering.clear();
}

void AbilityProperty::packBaselines(MessageWriter & writer)
{
	// The map's order puts the CRCs in name order. The count is cast to 16 bits.
	writer << m_abilityTarget << m_autoAttack << static_cast<uint16>(m_abilities.size());
	for (std::pair<CrcString const, Entry> const & entry : m_abilities)
		writer << entry.first.getCrc();
}

void AbilityProperty::unpackBaselines(MessageReader & reader)
{
	uint32 abilityTarget = 0;
	bool autoAttack = false;
	reader >> abilityTarget >> autoAttack;
	// A count beyond the bytes left reads nothing and fails the reader.
	uint16 const count = reader.readCount16(cs_abilityBaselineEntrySize);
	std::vector<uint32> crcs(count);
	for (uint32 & crc : crcs)
		reader >> crc;
	// A block shorter than its fields changes nothing (the reader has warned).
	if (reader.hasFailed())
		return;
	// Set directly, without the config check or the onAutoAttackChanged hook that onSetAutoAttack
	// applies.
	m_abilityTarget = abilityTarget;
	m_autoAttack = autoAttack;
	// Each CRC is resolved to an "abt" file name. An ability already present gains a count;
	// unpacking never removes one.
	for (uint32 const crc : crcs)
	{
		CrcString name;
		if (FileSystem::findFileNameByCrc(crc, "abt", name))
			addAbility(name);
		else
			WARNING(true, ("Unable to determine asset name for asset crc 0x%08x (AbilityTemplate, baselines)", crc));
	}
}

void AbilityProperty::setTimer(uint32 const key, float const seconds)
{
	std::vector<std::pair<uint32, Timer>>::iterator const found = AbilityPropertyNamespace::findTimer(m_timers, key);
	bool const present = found != m_timers.end() && found->first == key;
	if (seconds > 0.0f)
	{
		// Only a new key changes the timer set; restarting a running timer leaves the counter
		// alone.
		if (!present)
			++m_timerSetChanges;
		// Inserting at the lower_bound place keeps the keys sorted.
		Timer & timer = present ? found->second : m_timers.insert(found, std::make_pair(key, Timer()))->second;
		timer.setExpireTime(seconds);
		// Restarting a running timer gives it its full duration again.
		timer.setElapsedTime(0.0f);
	}
	else if (present)
	{
		// A time of zero or less for a key with no timer does nothing.
		m_timers.erase(found);
		++m_timerSetChanges;
	}
}

Timer const * AbilityProperty::getTimer(uint32 const key) const
{
	// A charging ability asks every frame, of the few timers an object runs: a walk to the
	// first key not below it finds what a binary search finds, with branches that repeat
	// from frame to frame.
	if (m_timers.size() > cs_timersWalked)
	{
		std::vector<std::pair<uint32, Timer>>::const_iterator const found = AbilityPropertyNamespace::findTimer(m_timers, key);
		return found != m_timers.end() && found->first == key ? &found->second : nullptr;
	}
	// The keys are sorted, so the walk stops at the first key not below the wanted one. For keys
	// {3,7,9}, key 5 stops at 7 and answers null; key 10 runs off the end and answers null.
	for (std::pair<uint32, Timer> const & timer : m_timers)
		if (timer.first >= key)
			return timer.first == key ? &timer.second : nullptr;
	return nullptr;
}

void AbilityProperty::resetAll()
{
	m_timers.clear();
	// Bumped even when the timer list was already empty.
	++m_timerSetChanges;
	for (std::pair<CrcString const, Entry> const & entry : m_abilities)
		entry.second.ability->reset();
	if (m_chargingAbility)
	{
		// The charge is cancelled before the reference is dropped.
		m_chargingAbility->cancelCharge();
		m_chargingAbility.reset();
	}
}

std::shared_ptr<Ability> AbilityProperty::getAbility(CrcString const & abilityName) const
{
	std::map<CrcString, Entry>::const_iterator const found = m_abilities.find(abilityName);
	return found != m_abilities.end() ? found->second.ability : nullptr;
}

int32 AbilityProperty::getAbilityCount(CrcString const & abilityName) const
{
	std::map<CrcString, Entry>::const_iterator const found = m_abilities.find(abilityName);
	// Zero for an ability that is not held.
	return found != m_abilities.end() ? found->second.count : 0;
}

void AbilityProperty::onAutoAttackChanged(bool)
{
}

void AbilityProperty::onObjectDied(Object &)
{
}

void AbilityProperty::onAbilityAdded(CrcString const &)
{
}

void AbilityProperty::onAbilityRemoved(CrcString const &)
{
}

void AbilityProperty::addAbility(CrcString const & abilityName)
{
	// Fetched by the given name; the map is keyed by the template's own name.
	std::shared_ptr<AbilityTemplate const> const abilityTemplate = AbilityTemplateList::fetch(abilityName);
	std::map<CrcString, Entry>::iterator const found = m_abilities.find(abilityTemplate->getName());
	// A repeated grant only raises the count: no new Ability is made and onAbilityAdded is not
	// called.
	if (found != m_abilities.end())
	{
		++found->second.count;
		return;
	}
	Entry & entry = m_abilities[abilityTemplate->getName()];
	entry.ability = std::make_shared<Ability>(*this, abilityTemplate);
	entry.count = 1;
	onAbilityAdded(abilityName);
}

void AbilityProperty::removeAbility(CrcString const & abilityName)
{
	std::map<CrcString, Entry>::iterator const found = m_abilities.find(abilityName);
	// Only the last grant goes on. With a count of 2, the first removal leaves 1 and returns; the
	// second reaches 0 and removes the ability. An unknown name is ignored.
	if (found == m_abilities.end() || --found->second.count > 0)
		return;
	if (m_chargingAbility == found->second.ability)
	{
		m_chargingAbility->cancelCharge();
		m_chargingAbility.reset();
	}
	// Taken off the busy list so alter no longer walks it; the sole-busy pointer is then
	// recomputed.
	m_busyAbilities.erase(std::remove(m_busyAbilities.begin(), m_busyAbilities.end(), found->second.ability), m_busyAbilities.end());
	onBusyAbilitiesChanged();
	// Removed by an ability's alter (its own, perhaps): it lives until the walk is over.
	if (m_altering > 0)
		m_removedWhileAltering.push_back(found->second.ability);
	// Erasing drops the map's reference. Without the deferral above, the Ability could be
	// destroyed inside its own alter.
	m_abilities.erase(found);
	// Called after the erase, so getAbility answers null for the name inside the hook.
	onAbilityRemoved(abilityName);
}

void AbilityProperty::noteBusy(CrcString const & abilityName)
{
	std::map<CrcString, Entry>::const_iterator const found = m_abilities.find(abilityName);
	if (found == m_abilities.end())
		return;
	// In name order, as the abilities are held.
	std::vector<std::shared_ptr<Ability>>::iterator const place = std::lower_bound(m_busyAbilities.begin(), m_busyAbilities.end(), abilityName,
		[](std::shared_ptr<Ability> const & ability, CrcString const & name) { return ability->getName() < name; });
	// If the ability is already busy, place lands on it, so it is never listed twice.
	if (place == m_busyAbilities.end() || *place != found->second.ability)
	{
		m_busyAbilities.insert(place, found->second.ability);
		onBusyAbilitiesChanged();
	}
}

void AbilityProperty::onBusyAbilitiesChanged()
{
	// Exactly one busy ability gives its pointer; none or several give null, which sends alter
	// down its copying path.
	m_soleBusyAbility = m_busyAbilities.size() == 1 ? m_busyAbilities.front().get() : nullptr;
}

Ability * AbilityProperty::findAbility(CrcString const & abilityName) const
{
	std::map<CrcString, Entry>::const_iterator const found = m_abilities.find(abilityName);
	// A raw pointer; the map keeps ownership.
	return found != m_abilities.end() ? found->second.ability.get() : nullptr;
}

void AbilityProperty::onActivateAbility(CrcString const & abilityName)
{
	// Unknown names are ignored here and in the other per-ability handlers.
	if (Ability * const ability = findAbility(abilityName))
		ability->activate();
}

void AbilityProperty::onCancelChargeAbility(CrcString const & abilityName)
{
	// Only a charge of the named ability is cancelled; any other name does nothing.
	if (m_chargingAbility && m_chargingAbility->getName() == abilityName)
	{
		m_chargingAbility->cancelCharge();
		m_chargingAbility.reset();
	}
}

void AbilityProperty::onChargeAbility(CrcString const & abilityName)
{
	std::shared_ptr<Ability> const ability = getAbility(abilityName);
	if (!ability)
		return;
	// Any earlier charge is cancelled first, even one of the same ability, which makes charging it
	// again restart.
	if (m_chargingAbility)
		m_chargingAbility->cancelCharge();
	m_chargingAbility = ability;
	m_chargingAbility->startCharge();
}

void AbilityProperty::onObjectDiedEvent(Object & object)
{
	// Only the owner's own death resets everything; the hook is called for any object.
	if (&object == &getOwner())
		resetAll();
	onObjectDied(object);
}

void AbilityProperty::onOverrideAbilityActivationTargetPosition(CrcString const & abilityName, Vector const & position)
{
	if (Ability * const ability = findAbility(abilityName))
		ability->overrideActivationTargetPosition(position);
}

void AbilityProperty::onResetAbilities(std::vector<uint32> const & abilityNameCrcs)
{
	// Matches by CRC, so names need not be resolved. Each CRC scans the whole map, and a CRC with
	// no match does nothing.
	for (uint32 const crc : abilityNameCrcs)
		for (std::pair<CrcString const, Entry> const & entry : m_abilities)
			if (entry.first.getCrc() == crc)
				entry.second.ability->reset();
}

void AbilityProperty::onSetAbilityChargeLevel(CrcString const & abilityName, int const chargeLevel)
{
	if (Ability * const ability = findAbility(abilityName))
		ability->setChargeLevel(chargeLevel);
}

void AbilityProperty::onSetAbilityTarget(uint32 const targetId)
{
	m_abilityTarget = targetId;
}

void AbilityProperty::onSetAbilityTimer(uint32 const key, float const seconds)
{
	setTimer(key, seconds);
}

void AbilityProperty::onSetAutoAttack(bool const value)
{
	// While the config disables auto attack, the event is ignored. A repeated value is ignored
	// too, so the hook fires only on a change.
	if (!SharedGameConfig::isAutoAttackEnabled() || value == m_autoAttack)
		return;
	m_autoAttack = value;
	onAutoAttackChanged(value);
}

void AbilityProperty::onSetupAbilityActivation(CrcString const & abilityName, Transform const & casterTransform, std::shared_ptr<Object> const & target)
{
	if (Ability * const ability = findAbility(abilityName))
		ability->setupActivation(casterTransform, target);
}

std::shared_ptr<Ability> AbilityProperty::answerAbility(CrcString const & abilityName)
{
	return getAbility(abilityName);
}

uint32 AbilityProperty::answerAbilityTarget()
{
	return m_abilityTarget;
}

bool AbilityProperty::answerAutoAttack()
{
	return m_autoAttack;
}

std::shared_ptr<Ability> AbilityProperty::answerChargingAbility()
{
	return m_chargingAbility;
}

std::vector<std::shared_ptr<Ability>> AbilityProperty::answerActivatingAbilities()
{
	// Built by scanning every held ability, in name order, rather than the busy list.
	std::vector<std::shared_ptr<Ability>> result;
	for (std::pair<CrcString const, Entry> const & entry : m_abilities)
		if (entry.second.ability->isActivating())
			result.push_back(entry.second.ability);
	return result;
}

Vector AbilityProperty::answerActivationTargetPosition(CrcString const & abilityName)
{
	Ability const * const ability = findAbility(abilityName);
	// An unknown ability answers the zero vector, the same as a real target position at the
	// origin.
	return ability ? ability->getActivationTargetPosition() : Vector::zero;
}
