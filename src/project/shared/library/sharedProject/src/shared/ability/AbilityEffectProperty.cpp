/*
 * Holds an object's active ability effects and serves its effect events and queries, subscribing
 * on the owner in the constructor and unsubscribing in the destructor. An add applies the
 * template's stack rule, creates the effect, runs the template's add actions and only then lists
 * the effect and fires AbilityEffectAddedEvent. A remove unlists the effect before running the
 * remove actions. alter walks a snapshot of raw pointers, checked against a change counter, while
 * effects removed mid-walk are kept alive. Persisted timers are keyed by the template name's CRC,
 * and baselines carry the effects that are not server-only as CRC and seconds, resolved back to
 * names through the "aet" file lookup.
 */
#include "shared/ability/AbilityEffectProperty.h"

#include "shared/ability/AbilityEffect.h"
#include "shared/ability/AbilityEffectInterface.h"
#include "shared/ability/AbilityEffectPropertyTemplate.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/ability/AbilityEvents.h"
#include "shared/message/AbilityMessages.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/PlayerProperty.h"

#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/file/FileSystem.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"
#include "shared/object/Object.h"

#include <algorithm>

namespace AbilityEffectPropertyNamespace
{
	char const * const cs_effectPropertyName = "AbilityEffectProperty";
	// One CRC serves as both the class id and the instance's property id.
	uint32 const cs_effectPropertyId = Crc::calculate(cs_effectPropertyName);
	char const * const cs_effectPropertyExtension = "aet";

	bool ms_effectPropertyDebugReport = false;

	// A baselines entry: the template name's CRC and the remaining seconds.
	size_t const cs_effectBaselineEntrySize = PersistedAbilityEffect::cms_minimumWireSize;

	void removeEffectPropertyDebugReport()
	{
		DebugFlags::unregisterFlag(ms_effectPropertyDebugReport);
	}
}

using namespace AbilityEffectPropertyNamespace;

void AbilityEffectProperty::install()
{
	DebugFlags::registerFlag(ms_effectPropertyDebugReport, "SharedProject/AbilityEffectProperty", "debugReport");
	ExitChain::add(removeEffectPropertyDebugReport, cs_effectPropertyName);
}

uint32 AbilityEffectProperty::getPropertyClassId()
{
	return cs_effectPropertyId;
}

AbilityEffectProperty::AbilityEffectProperty(Object & owner, std::shared_ptr<AbilityEffectPropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate),
	m_template(propertyTemplate),
	m_effects(),
	m_persistedTimers(),
	m_alterEffects(),
	m_listChanges(0),
	m_removedWhileAltering(),
	m_alterDepth(0)
{
	ActivatePersistedAbilityEffectsEvent::get().subscribe(owner, this, &AbilityEffectProperty::onActivatePersistedAbilityEffects);
	AddAbilityEffectEvent::get().subscribe(owner, this, &AbilityEffectProperty::onAddAbilityEffect);
	AddPersistedAbilityEffectsEvent::get().subscribe(owner, this, &AbilityEffectProperty::onAddPersistedAbilityEffects);
	ApplyHealthDamageEvent::get().subscribe(owner, this, &AbilityEffectProperty::onApplyDamage);
	ApplyManaDamageEvent::get().subscribe(owner, this, &AbilityEffectProperty::onApplyDamage);
	GetAbilityEffectQuery::get().subscribe(owner, this, &AbilityEffectProperty::getAbilityEffect);
	GetAbilityEffectsQuery::get().subscribe(owner, this, &AbilityEffectProperty::getAbilityEffects);
	subscribeToBaselines();
	RemoveAbilityEffectEvent::get().subscribe(owner, this, &AbilityEffectProperty::onRemoveAbilityEffect);
	SetPersistedAbilityEffectTimerDurationEvent::get().subscribe(owner, this, &AbilityEffectProperty::onSetPersistedAbilityEffectTimerDuration);
	StorePersistedAbilityEffectEvent::get().subscribe(owner, this, &AbilityEffectProperty::onStorePersistedAbilityEffect);
}

AbilityEffectProperty::~AbilityEffectProperty()
{
	Object & owner = getOwner();
	ActivatePersistedAbilityEffectsEvent::get().unsubscribe(owner, this, &AbilityEffectProperty::onActivatePersistedAbilityEffects);
	AddAbilityEffectEvent::get().unsubscribe(owner, this, &AbilityEffectProperty::onAddAbilityEffect);
	AddPersistedAbilityEffectsEvent::get().unsubscribe(owner, this, &AbilityEffectProperty::onAddPersistedAbilityEffects);
	ApplyHealthDamageEvent::get().unsubscribe(owner, this, &AbilityEffectProperty::onApplyDamage);
	ApplyManaDamageEvent::get().unsubscribe(owner, this, &AbilityEffectProperty::onApplyDamage);
	GetAbilityEffectQuery::get().unsubscribe(owner, this, &AbilityEffectProperty::getAbilityEffect);
	GetAbilityEffectsQuery::get().unsubscribe(owner, this, &AbilityEffectProperty::getAbilityEffects);
	unsubscribeFromBaselines();
	RemoveAbilityEffectEvent::get().unsubscribe(owner, this, &AbilityEffectProperty::onRemoveAbilityEffect);
	SetPersistedAbilityEffectTimerDurationEvent::get().unsubscribe(owner, this, &AbilityEffectProperty::onSetPersistedAbilityEffectTimerDuration);
	StorePersistedAbilityEffectEvent::get().unsubscribe(owner, this, &AbilityEffectProperty::onStorePersistedAbilityEffect);
}

uint32 AbilityEffectProperty::getPropertyId() const
{
	return cs_effectPropertyId;
}

char const * AbilityEffectProperty::getPropertyName() const
{
	return cs_effectPropertyName;
}

bool AbilityEffectProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cs_effectPropertyId;
}

bool AbilityEffectProperty::needsAlter() const
{
	// Always altered, even with no effects, so that persisted timers and the base alter run every
	// frame.
	return true;
}

void AbilityEffectProperty::addedToWorld()
{
	Property::addedToWorld();
	// shared_from_this needs the owner to be held by a shared_ptr by the time it enters the world.
	std::shared_ptr<Object> const owner = getOwner().shared_from_this();
	// The property template's starting effects take the owner as caster and keep their template
	// durations, because 0 is passed.
	for (std::shared_ptr<AbilityEffectTemplate const> const & effectTemplate : m_template->getAbilityEffectTemplates())
		addAbilityEffect(effectTemplate->getName(), owner, false, 0.0f);
}

float AbilityEffectProperty::alter(float const elapsedSeconds)
{
	// Taken out while it is walked, so that an alter nested in the walk finds it empty.
	std::vector<AbilityEffect *> effects;
	effects.swap(m_alterEffects);
	effects.clear();
	for (std::shared_ptr<AbilityEffect> const & effect : m_effects)
		effects.push_back(effect.get());
	Object & owner = getOwner();
	// Taken before the walk. Any add or remove inside it bumps m_listChanges, which switches on
	// the membership check below.
	uint32 const listChanges = m_listChanges;
	// Counts nested alters, so removed effects stay held until the outermost walk ends.
	++m_alterDepth;
	for (AbilityEffect * const effect : effects)
	{
		// An earlier step may have removed it: after a change only an address found in the
		// live list is used.
		if ((m_listChanges != listChanges && !isInList(effect)) || !AbilityEffectInterface::shouldAlterAbilityEffect(owner, *effect))
			continue;
		if (!m_persistedTimers.empty())
		{
			// A persisted timer only advances while an effect of the same name is listed and
			// allowed to alter.
			auto const timer = m_persistedTimers.find(effect->getTemplate()->getName().getCrc());
			if (timer != m_persistedTimers.end())
				timer->second.updateNoReset(elapsedSeconds);
		}
		// What the implementation answers is not used.
		AbilityEffectInterface::alterAbilityEffect(owner, *effect, elapsedSeconds);
	}
	// Only the outermost alter frees the held removals. Until then their addresses cannot be
	// reused by new effects, which would otherwise pass isInList as stale pointers.
	if (--m_alterDepth == 0)
		m_removedWhileAltering.clear();
	// The buffer goes back to the member so its capacity is reused next frame.
	effects.swap(m_alterEffects);
	// A positive answer from the base is capped at 0.
	return std::min(Property::alter(elapsedSeconds), 0.0f);
}

void AbilityEffectProperty::packBaselines(MessageWriter & writer)
{
	std::vector<std::shared_ptr<AbilityEffect>> packed;
	for (std::shared_ptr<AbilityEffect> const & effect : m_effects)
		if (!effect->getTemplate()->isServerOnly())
			packed.push_back(effect);
	// The count comes first and is followed by one name-CRC and seconds pair per entry, which is
	// the entry size unpackBaselines reads with.
	writer << static_cast<uint16>(packed.size());
	for (std::shared_ptr<AbilityEffect> const & effect : packed)
		writer << effect->getTemplate()->getName().getCrc() << effect->getRemainingTime();
}

void AbilityEffectProperty::unpackBaselines(MessageReader & reader)
{
	uint16 const count = reader.readCount16(cs_effectBaselineEntrySize);
	std::vector<PersistedAbilityEffect> entries(count);
	for (PersistedAbilityEffect & entry : entries)
		reader >> entry.effectNameCrc >> entry.secondsLeft;
	// Every entry is read before any is added, so a failed read adds nothing at all.
	if (reader.hasFailed())
		return;
	for (PersistedAbilityEffect const & entry : entries)
	{
		CrcString name;
		// Baseline effects get no caster and are flagged as coming from baselines for the
		// template's add step.
		if (FileSystem::findFileNameByCrc(entry.effectNameCrc, cs_effectPropertyExtension, name))
			addAbilityEffect(name, nullptr, true, entry.secondsLeft);
		else
			WARNING(true, ("Unable to determine asset name for asset crc 0x%08x (abilityeffect template, baselines)", entry.effectNameCrc));
	}
}

bool AbilityEffectProperty::addAbilityEffect(CrcString const & effectName, std::shared_ptr<Object> const & caster, bool const fromBaselines, float const duration)
{
	std::shared_ptr<AbilityEffectTemplate const> const effectTemplate = AbilityEffectTemplateList::fetch(effectName);
	Object & owner = getOwner();
	// The has-checks go through the owner's queries, which this property answers itself.
	switch (effectTemplate->getStackType())
	{
	case AbilityEffectTemplate::ST_addAlways:
		break;
	case AbilityEffectTemplate::ST_ignoreIfExistsByName:
		if (AbilityEffectInterface::hasAbilityEffect(owner, effectTemplate->getName()))
			return false;
		break;
	case AbilityEffectTemplate::ST_ignoreIfExistsByCategory:
		if (AbilityEffectInterface::hasAbilityEffectCategory(owner, effectTemplate->getCategory()))
			return false;
		break;
	case AbilityEffectTemplate::ST_replaceIfExistsByName:
		// Removes only the first listed effect of that name.
		removeAbilityEffect(effectTemplate->getName());
		break;
	case AbilityEffectTemplate::ST_replaceIfExistsByCategory:
		removeAbilityEffectsOfCategory(effectTemplate->getCategory());
		break;
	// An unknown stack type adds nothing and answers false.
	default:
		return false;
	}

	std::shared_ptr<Object> const effectCaster = effectTemplate->getUseTargetAsCaster() ? owner.shared_from_this() : caster;
	// Without a caster the effect records caster id 0.
	std::shared_ptr<AbilityEffect> const effect = effectTemplate->createAbilityEffect(effectCaster ? static_cast<uint32>(effectCaster->getNetworkId()) : 0u);
	// A duration of 0 or less keeps the template's duration.
	if (duration > 0.0f)
		effect->setRemainingTime(duration);
	// Runs before the effect is listed, so the add actions do not yet find it through the owner's
	// queries.
	effectTemplate->applyToObject(owner, *effect, effectCaster, fromBaselines);
	m_effects.push_back(effect);
	++m_listChanges;
	AbilityEffectAddedEvent::fire(owner, effect);

	// Adding the death effect also fires the death event, clears the ability target and turns
	// auto-attack off.
	if (effectTemplate == PlayerProperty::getDeathAbilityEffectTemplate())
	{
		ObjectDiedEvent::fire(owner, owner);
		SetAbilityTargetEvent::fire(owner, 0);
		SetAutoAttackEvent::fire(owner, false);
	}
	return true;
}

void AbilityEffectProperty::removeAbilityEffect(CrcString const & effectName, bool & removed, float & remainingSeconds, int32 & persistType)
{
	// Set first, so a name that is not listed answers false and leaves the other outputs
	// untouched.
	removed = false;
	auto const found = std::find_if(m_effects.begin(), m_effects.end(), [&](std::shared_ptr<AbilityEffect> const & effect) { return effect->getTemplate()->getName() == effectName; });
	if (found == m_effects.end())
		return;
	// The copy keeps the effect alive after it is erased, through the remove actions below.
	std::shared_ptr<AbilityEffect> const effect = *found;
	m_effects.erase(found);
	++m_listChanges;
	// Held so that a walk in alter never touches freed memory through its raw pointers.
	if (m_alterDepth > 0)
		m_removedWhileAltering.push_back(effect);

	Object & owner = getOwner();
	std::shared_ptr<AbilityEffectTemplate const> const effectTemplate = effect->getTemplate();
	// Asked before the remove actions run and passed to them.
	std::shared_ptr<Object> const caster = AbilityEffectInterface::getAbilityEffectCaster(owner, *effect);
	effectTemplate->removeFromObject(owner, *effect, caster);
	removed = true;
	// Read after the remove actions, so they can change the effect's time before it is reported.
	remainingSeconds = effect->getRemainingTime();
	persistType = effectTemplate->getPersistType();

	// A persisted timer of that name is dropped only once it has expired; a running one outlives
	// the effect.
	auto const timer = m_persistedTimers.find(effectName.getCrc());
	if (timer != m_persistedTimers.end() && timer->second.isExpired())
		m_persistedTimers.erase(timer);
}

void AbilityEffectProperty::removeAbilityEffect(CrcString const & effectName)
{
	bool removed = false;
	float remainingSeconds = 0.0f;
	int32 persistType = 0;
	removeAbilityEffect(effectName, removed, remainingSeconds, persistType);
}

void AbilityEffectProperty::removeAbilityEffectsOfCategory(CrcString const & category)
{
	// A copy, because each removal erases from m_effects.
	std::vector<std::shared_ptr<AbilityEffect>> const effects = m_effects;
	for (std::shared_ptr<AbilityEffect> const & effect : effects)
		if (effect->getTemplate()->getCategory() == category)
			removeAbilityEffect(effect->getTemplate()->getName());
}

std::vector<std::shared_ptr<AbilityEffect>> const & AbilityEffectProperty::getAbilityEffects() const
{
	return m_effects;
}

size_t AbilityEffectProperty::getNumberOfPersistedTimers() const
{
	return m_persistedTimers.size();
}

void AbilityEffectProperty::onActivatePersistedAbilityEffects()
{
	std::vector<PersistedAbilityEffect> effects;
	// Only timers with time left are handed on, each as its name CRC and remaining seconds.
	for (auto const & [nameCrc, timer] : m_persistedTimers)
		if (timer.getRemainingTime() > 0.0f)
			effects.push_back({nameCrc, timer.getRemainingTime()});
	if (!effects.empty())
		AbilityEffectInterface::activatePersistedAbilityEffects(getOwner(), effects);
}

void AbilityEffectProperty::onAddAbilityEffect(CrcString const & effectName, std::shared_ptr<Object> const & caster, bool & added)
{
	added = addAbilityEffect(effectName, caster, false, 0.0f);
}

void AbilityEffectProperty::onAddPersistedAbilityEffects(std::vector<PersistedAbilityEffect> const & effects)
{
	std::shared_ptr<Object> const owner = getOwner().shared_from_this();
	for (PersistedAbilityEffect const & entry : effects)
	{
		CrcString name;
		// The owner is the caster here. A CRC with no known file name is skipped without a
		// warning, unlike in baselines.
		if (FileSystem::findFileNameByCrc(entry.effectNameCrc, cs_effectPropertyExtension, name))
			addAbilityEffect(name, owner, false, entry.secondsLeft);
	}
}

void AbilityEffectProperty::onApplyDamage(float const amount, uint32)
{
	// A copy, since removals change the list; the second argument is ignored.
	std::vector<std::shared_ptr<AbilityEffect>> const effects = m_effects;
	for (std::shared_ptr<AbilityEffect> const & effect : effects)
		if (effect->applyDamage(amount))
			removeAbilityEffect(effect->getTemplate()->getName());
}

std::shared_ptr<AbilityEffect> AbilityEffectProperty::getAbilityEffect(CrcString const & effectName)
{
	for (std::shared_ptr<AbilityEffect> const & effect : m_effects)
		if (effect->getTemplate()->getName() == effectName)
			return effect;
	return nullptr;
}

bool AbilityEffectProperty::getAbilityEffects(std::vector<std::shared_ptr<AbilityEffect>> & effects)
{
	// Appends to what the caller already has and always answers true.
	effects.insert(effects.end(), m_effects.begin(), m_effects.end());
	return true;
}

void AbilityEffectProperty::onRemoveAbilityEffect(CrcString const & effectName, bool & removed, float & remainingSeconds, int32 & persistType)
{
	removeAbilityEffect(effectName, removed, remainingSeconds, persistType);
}

void AbilityEffectProperty::onSetPersistedAbilityEffectTimerDuration(CrcString const & effectName, bool & changed, float const seconds)
{
	for (std::shared_ptr<AbilityEffect> const & effect : m_effects)
		if (effect->getTemplate()->getName() == effectName && effect->getTemplate()->isPersistent())
		{
			effect->setRemainingTime(seconds);
			changed = true;
		}
	// The persisted timer of that CRC changes too, whether or not an effect is listed.
	auto const timer = m_persistedTimers.find(effectName.getCrc());
	if (timer != m_persistedTimers.end())
	{
		timer->second.setExpireTime(seconds);
		changed = true;
	}
}

void AbilityEffectProperty::onStorePersistedAbilityEffect(uint32 const effectNameCrc, float const seconds)
{
	// emplace keeps an existing timer for the same CRC, so a second store of that name changes
	// nothing.
	m_persistedTimers.emplace(effectNameCrc, Timer(seconds));
}

bool AbilityEffectProperty::isInList(AbilityEffect const * const effect) const
{
	// Compares addresses only; a pointer is never dereferenced here.
	return std::any_of(m_effects.begin(), m_effects.end(), [effect](std::shared_ptr<AbilityEffect> const & held) { return held.get() == effect; });
}
