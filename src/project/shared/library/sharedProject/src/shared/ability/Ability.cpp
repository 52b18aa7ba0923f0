/*
 * Runs one ability's life on its caster: charging through levels, activating through a per-level
 * strategy, and the recharge timers kept on the ability property. The constructor subscribes to
 * the caster's animation-modifier event and the template's file-changed event, and the destructor
 * unsubscribes from both. onTemplateChanged rebuilds the strategy list and timer keys every time
 * the file is read. The owner calls alter every frame. While activating, alter drives the strategy
 * captured by activate until it answers -1. While charging, alter advances the charge timer, and
 * setChargeLevel swaps the per-level ability effect. isRecharged caches its answer against the
 * property's count of timer changes.
 */
#include "shared/ability/Ability.h"

#include "shared/ability/AbilityActivationStrategy.h"
#include "shared/ability/AbilityActivationStrategyFactory.h"
#include "shared/ability/AbilityEffectInterface.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityInterface.h"
#include "shared/ability/AbilityProperty.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/AbilityTimerTable.h"
#include "shared/core/MainHandAbility.h"
#include "shared/core/SharedGameConfig.h"

#include "shared/animation/AddAnimationStateModifierEvent.h"
#include "shared/animation/HasAnimationStateModifierQuery.h"
#include "shared/clientEffect/KillClientEffectEvent.h"
#include "shared/core/Crc.h"
#include "shared/event/EventContext.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"
#include "shared/resource/FileResource.h"

namespace AbilityNamespace
{
	uint32 getNoCastModifierId()
	{
		// Computed once on first call; onAddAnimationStateModifier and the no-cast query in alter
		// both compare against this id.
		static uint32 const s_id = Crc::calculate("_nocast");
		return s_id;
	}

	// The CRC of "<unique>", kept: charging abilities compare each recharge timer with it every frame.
	uint32 getUniqueTimerCrc()
	{
		static uint32 const s_crc = AbilityTimerTable::getUniqueTimerName().getCrc();
		return s_crc;
	}
}

using namespace AbilityNamespace;

Ability::Ability(AbilityProperty & property, std::shared_ptr<AbilityTemplate const> const & abilityTemplate) :
	m_property(property),
	m_caster(property.getOwner()),
	m_state(S_idle),
	m_chargeLevel(0),
	m_charging(false),
	m_chargeLevels(0),
	m_chargeTimer(0.0f),
	m_firstRechargeTimerKey(0),
	m_recharged(true),
	m_rechargedAtChange(0),
	m_rechargeTimerKeys(),
	m_template(abilityTemplate),
	m_strategies(),
	m_activeStrategy(),
	m_chargeEffect()
{
	Object & caster = getCaster();
	AddAnimationStateModifierEvent::get().subscribe(caster, this, &Ability::onAddAnimationStateModifier);
	FileResource::getChangedEvent().subscribe(m_template->getEventContextOwner(), this, &Ability::onTemplateChanged);
	// Must run before restartChargeTimer: until it sets the level count, no level counts as
	// chargeable and the timer would keep no expire time.
	onTemplateChanged();
	restartChargeTimer();
}

Ability::~Ability()
{
	// The two unsubscribes mirror the constructor's subscriptions, same owners and member
	// functions, so neither event calls into a destroyed ability.
	killChargeEffect();
	FileResource::getChangedEvent().unsubscribe(m_template->getEventContextOwner(), this, &Ability::onTemplateChanged);
	AddAnimationStateModifierEvent::get().unsubscribe(getCaster(), this, &Ability::onAddAnimationStateModifier);
}

CrcString const & Ability::getName() const
{
	return m_template->getName();
}

std::shared_ptr<AbilityTemplate const> Ability::getCurrentAbilityTemplate() const
{
	// Level 0 is the base template. Any other level asks the template, which gives an empty
	// pointer for a level it lacks.
	return m_chargeLevel == 0 ? m_template : m_template->getChargeLevelAbilityTemplate(m_chargeLevel);
}

bool Ability::isReady() const
{
	return m_state == S_idle && isRecharged();
}

bool Ability::isRecharged() const
{
	if (m_rechargeTimerKeys.empty())
		return true;
	// A cache hit needs no timer lookups. If the count is still 5 from the last check, the answer
	// stored then is returned.
	uint64 const changes = m_property.getTimerSetChanges();
	if (changes == m_rechargedAtChange)
		return m_recharged;
	m_rechargedAtChange = changes;
	// Stored as false before the lookups, so each early return below leaves false cached.
	m_recharged = false;
	// The first key is held separately, so the common one-timer case reads no vector element; the
	// loop then starts at index 1.
	if (m_property.getTimer(m_firstRechargeTimerKey))
		return false;
	for (size_t i = 1; i < m_rechargeTimerKeys.size(); ++i)
		if (m_property.getTimer(m_rechargeTimerKeys[i]))
			return false;
	m_recharged = true;
	return true;
}

float Ability::getChargeRatio() const
{
	return m_charging ? m_chargeTimer.getElapsedRatio() : 0.0f;
}

float Ability::getRechargeRatio() const
{
	Timer const * longest = nullptr;
	for (uint32 const key : m_rechargeTimerKeys)
	{
		Timer const * const timer = m_property.getTimer(key);
		// Picks the running timer with the most time left. With 2 s and 5 s remaining, the 5 s
		// timer's elapsed ratio is returned.
		if (timer && (!longest || timer->getRemainingTime() > longest->getRemainingTime()))
			longest = timer;
	}
	return longest ? longest->getElapsedRatio() : 0.0f;
}

float Ability::getActivationRatio() const
{
	AbilityActivationStrategy const * const strategy = getCurrentStrategy();
	return isActivating() && strategy ? strategy->getActivationRatio() : 0.0f;
}

bool Ability::isActivatedLocally() const
{
	Object & caster = getCaster();
	// The main-hand ability is started elsewhere whenever auto attack is configured.
	if (SharedGameConfig::isAutoAttackEnabled() && getMainHandAbility(caster).get() == this)
		return false;
	std::shared_ptr<AbilityTemplate const> const current = getCurrentAbilityTemplate();
	// An ability that moves its caster into range first, such as auto-move range 10 against range
	// 3, is not started on the client.
	if (current && current->getAutoMoveRange() > current->getRange())
		return false;
	AbilityActivationStrategy const * const strategy = getCurrentStrategy();
	return strategy && strategy->isActivatedLocally();
}

void Ability::startCharge()
{
	// An ability without charge levels never enters charging.
	if (m_chargeLevels <= 0)
		return;
	m_charging = true;
	m_property.noteBusy(getName());
	// While activating, the level stays, so the running activation keeps its template and effect.
	if (m_state == S_idle)
		setChargeLevel(0);
}

void Ability::cancelCharge()
{
	m_charging = false;
	killChargeEffect();
	if (m_state == S_idle)
		setChargeLevel(0);
}

void Ability::setChargeLevel(int const chargeLevel)
{
	Object & caster = getCaster();
	// The old level's effect is removed before the new one is added; level 0 has no effect of its
	// own.
	if (m_chargeLevel != 0)
		if (std::shared_ptr<AbilityEffectTemplate const> const effect = m_template->getChargeLevelAbilityEffectTemplate(m_chargeLevel))
			AbilityEffectInterface::removeAbilityEffect(caster, effect->getName());
	m_chargeLevel = chargeLevel;
	if (m_chargeLevel != 0)
		if (std::shared_ptr<AbilityEffectTemplate const> const effect = m_template->getChargeLevelAbilityEffectTemplate(m_chargeLevel))
			AbilityEffectInterface::addAbilityEffect(caster, effect, nullptr);
	// Rearms the timer with the new level's charge time, only when that level can still charge.
	restartChargeTimer();
}

void Ability::setupActivation(Transform const & casterTransform, std::shared_ptr<Object> const & target)
{
	if (AbilityActivationStrategy * const strategy = getCurrentStrategy())
		strategy->setup(casterTransform, target);
}

void Ability::overrideActivationTargetPosition(Vector const & targetPosition)
{
	if (AbilityActivationStrategy * const strategy = getCurrentStrategy())
		strategy->setTargetPosition(targetPosition);
}

Vector const & Ability::getActivationTargetPosition() const
{
	AbilityActivationStrategy const * const strategy = getCurrentStrategy();
	return strategy ? strategy->getTargetPosition() : Vector::zero;
}

void Ability::activate()
{
	// The strategy is captured before the state changes, so getCurrentStrategy then returns it,
	// and a template reload mid-activation cannot replace it.
	m_activeStrategy = getLevelStrategy();
	m_state = S_activating;
	m_property.noteBusy(getName());
	// Only forgets the charge effect, without killing it, unlike killChargeEffect.
	m_chargeEffect.reset();
	if (AbilityActivationStrategy * const strategy = getCurrentStrategy())
		strategy->activate();
	for (AbilityTemplate::RechargeTimer const & timer : m_template->getRechargeTimers())
		m_property.setTimer(getTimerKey(timer.name), timer.duration);
	if (m_charging)
		m_chargeTimer.setElapsedTime(0.0f);
	if (std::shared_ptr<AbilityTemplate const> const current = getCurrentAbilityTemplate())
		AbilityInterface::onActivationStarted(getCaster(), *current);
}

void Ability::reset()
{
	// An activation is deactivated without onActivationEnded.
	if (m_state == S_activating)
	{
		if (AbilityActivationStrategy * const strategy = getCurrentStrategy())
			strategy->deactivate();
	}
	else if (m_charging)
	{
		// A charge stopped below the top level, such as level 1 of 3, is reported as interrupted;
		// one at the top level is not.
		if (m_chargeLevel < m_chargeLevels)
			AbilityInterface::onChargeInterrupted(getCaster(), *m_template, m_chargeLevel);
		killChargeEffect();
	}
	m_state = S_idle;
	m_activeStrategy.reset();
	setChargeLevel(0);
}

void Ability::alter(float const elapsedSeconds)
{
	Object & caster = getCaster();
	if (m_state == S_activating)
	{
		if (AbilityActivationStrategy * const strategy = getCurrentStrategy())
		{
			// Any value other than -1 means the strategy is still running. A missing strategy ends
			// the activation on the first frame.
			if (strategy->alter(elapsedSeconds) != -1.0f)
				return;
			strategy->deactivate();
		}
		m_state = S_idle;
		m_activeStrategy.reset();
		if (std::shared_ptr<AbilityTemplate const> const current = getCurrentAbilityTemplate())
			AbilityInterface::onActivationEnded(caster, *current);
		setChargeLevel(0);
		return;
	}

	// The top level n does not charge further, and charging pauses while a recharge timer runs.
	if (!m_charging || !isLevelChargeable() || !isRecharged())
		return;
	// Asked only where an answerer may be: the context's filter says so without a call.
	EventContext const * const context = caster.getEventContext();
	QueryType<bool, uint32> const & noCastQuery = HasAnimationStateModifierQuery::get();
	if (context && context->mayHold(noCastQuery.getId()) && noCastQuery.ask(context, false, getNoCastModifierId()))
		return;
	float const before = m_chargeTimer.getElapsedTime();
	float const delay = SharedGameConfig::getChargeEffectDelay();
	// Reaching the level's charge time raises the level; setChargeLevel rearms the timer when the
	// next level still charges.
	if (m_chargeTimer.updateNoReset(elapsedSeconds))
		setChargeLevel(m_chargeLevel + 1);
	// The charge effect appears once, on the frame the elapsed time crosses the delay. With a
	// delay of 0.5, before 0.4 and after 0.6, it is created.
	if (before < delay && m_chargeTimer.getElapsedTime() >= delay)
		m_chargeEffect = AbilityInterface::createChargeEffect(caster, *m_template, m_chargeLevel);
}

uint32 Ability::getTimerKey(CrcString const & timerName) const
{
	// "<unique>" becomes the template's own name CRC, so only this ability's timer uses the key.
	// Any other name is a key every ability using that name shares.
	return timerName.getCrc() == getUniqueTimerCrc() ? m_template->getName().getCrc() : timerName.getCrc();
}

AbilityActivationStrategy * Ability::getCurrentStrategy() const
{
	if (m_state == S_activating)
		return m_activeStrategy.get();
	return getLevelStrategy().get();
}

std::shared_ptr<AbilityActivationStrategy> const & Ability::getLevelStrategy() const
{
	// A static empty pointer, so a missing strategy can still be returned by reference.
	static std::shared_ptr<AbilityActivationStrategy> const s_none;
	// The level can come from the server unchecked: only a level of the list has a strategy.
	if (m_chargeLevel < 0 || static_cast<size_t>(m_chargeLevel) >= m_strategies.size())
		return s_none;
	return m_strategies[static_cast<size_t>(m_chargeLevel)];
}

bool Ability::isLevelChargeable() const
{
	// Levels 0 to n-1 charge. With 3 levels, level 3 is full charge and its timer is not rearmed.
	return m_chargeLevel >= 0 && m_chargeLevel < m_chargeLevels;
}

void Ability::restartChargeTimer()
{
	if (!isLevelChargeable())
		return;
	m_chargeTimer.setExpireTime(m_template->getChargeTime(m_chargeLevel));
	m_chargeTimer.setElapsedTime(0.0f);
}

void Ability::killChargeEffect()
{
	// The effect is held weakly; one already destroyed is skipped.
	if (std::shared_ptr<Object> const effect = m_chargeEffect.lock())
		KillClientEffectEvent::fire(*effect);
	m_chargeEffect.reset();
}

void Ability::onTemplateChanged()
{
	// Every level's strategy is built from the template as read now; an activation under way
	// keeps the one it started with.
	Object & caster = getCaster();
	m_strategies.clear();
	// Index 0 is the base template's strategy and index k is level k's, null where the level's
	// template is missing.
	m_strategies.push_back(AbilityActivationStrategyFactory::create(m_template->getActivationStrategyTemplate(), m_template, caster));
	int const levels = m_template->getNumberOfChargeLevels();
	for (int level = 1; level <= levels; ++level)
	{
		std::shared_ptr<AbilityTemplate const> const levelTemplate = m_template->getChargeLevelAbilityTemplate(level);
		m_strategies.push_back(levelTemplate ? AbilityActivationStrategyFactory::create(levelTemplate->getActivationStrategyTemplate(), levelTemplate, caster) : nullptr);
	}
	m_chargeLevels = levels;
	m_rechargeTimerKeys.clear();
	for (AbilityTemplate::RechargeTimer const & timer : m_template->getRechargeTimers())
		m_rechargeTimerKeys.push_back(getTimerKey(timer.name));
	m_firstRechargeTimerKey = m_rechargeTimerKeys.empty() ? 0 : m_rechargeTimerKeys.front();
	// Zero marks the cached recharge answer as unknown, since the keys just changed.
	m_rechargedAtChange = 0;
}

void Ability::onAddAnimationStateModifier(uint32 const modifierId)
{
	// Only the no-cast modifier stops a charge: it kills the effect and, when idle, drops back to
	// level 0.
	if (modifierId != getNoCastModifierId())
		return;
	killChargeEffect();
	if (m_state == S_idle)
		setChargeLevel(0);
}
