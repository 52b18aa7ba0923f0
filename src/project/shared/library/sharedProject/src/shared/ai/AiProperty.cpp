/*
 * Gives an object a level, current and maximum health, and invulnerability, all driven by events
 * and queries on its owner. The constructor subscribes ten handlers through subscribeAll, and the
 * destructor unsubscribes the same ones. Damage, heal, mana and invulnerability events change the
 * stored values and call overridable hooks, and the queries answer from those values. Baselines
 * carry the four values, and unpacking applies them only when all four were read. Entering and
 * leaving the world fires add and remove ability events for the names from getAbilityNames, which
 * subclasses override.
 */
#include "shared/ai/AiProperty.h"

#include "shared/ability/AbilityEvents.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ai/AiPropertyTemplate.h"
#include "shared/player/ObjectStateEvents.h"
#include "shared/player/PlayerEvents.h"

#include "shared/core/Crc.h"
#include "shared/core/ErrorReporter.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"
#include "shared/object/Object.h"

#include <cmath>

namespace AiPropertyNamespace
{
	char const * const cs_aiPropertyName = "AiProperty";
	uint32 const cs_aiPropertyId = Crc::calculate(cs_aiPropertyName);

	// A single helper for both directions makes subscribeAll the one place that pairs each event
	// with its handler, so setup and teardown use the same list.
	template <typename Type, typename Handler>
	void linkAi(bool const subscribe, Type const & type, Object & owner, AiProperty * const property, Handler const handler)
	{
		if (subscribe)
			type.subscribe(owner, property, handler);
		else
			type.unsubscribe(owner, property, handler);
	}
}

using namespace AiPropertyNamespace;

uint32 AiProperty::getClassPropertyId()
{
	return cs_aiPropertyId;
}

AiProperty::AiProperty(Object & owner, std::shared_ptr<AiPropertyTemplate const> const & propertyTemplate) :
	AiProperty(owner, propertyTemplate, ForSubclass())
{
	FATAL(!propertyTemplate, ("AiProperty: made without a template"));
}

// Subclasses pass their own template type here; only the public constructor checks for a null
// template.
AiProperty::AiProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate, ForSubclass) :
	Property(owner, propertyTemplate),
	m_level(0),
	m_currentHealth(0.0f),
	m_maximumHealth(0.0f),
	m_invulnerable(false)
{
	subscribeAll(true);
	subscribeToBaselines();
}

AiProperty::~AiProperty()
{
	subscribeAll(false);
	unsubscribeFromBaselines();
}

void AiProperty::subscribeAll(bool const on)
{
	Object & owner = getOwner();
	linkAi(on, ApplyHealthDamageEvent::get(), owner, this, &AiProperty::handleApplyHealthDamage);
	linkAi(on, ApplyHealthHealEvent::get(), owner, this, &AiProperty::handleApplyHealthHeal);
	linkAi(on, ApplyManaDamageEvent::get(), owner, this, &AiProperty::handleApplyManaDamage);
	linkAi(on, SetInvulnerableEvent::get(), owner, this, &AiProperty::handleSetInvulnerable);
	linkAi(on, GetCurrentHealthQuery::get(), owner, this, &AiProperty::answerCurrentHealth);
	linkAi(on, GetHealthRatioQuery::get(), owner, this, &AiProperty::answerHealthRatio);
	linkAi(on, GetLevelQuery::get(), owner, this, &AiProperty::answerLevel);
	linkAi(on, GetMaximumHealthQuery::get(), owner, this, &AiProperty::answerMaximumHealth);
	linkAi(on, GetPrimaryAbilityRangeQuery::get(), owner, this, &AiProperty::answerPrimaryAbilityRange);
	linkAi(on, IsInvulnerableQuery::get(), owner, this, &AiProperty::answerIsInvulnerable);
}

uint32 AiProperty::getPropertyId() const
{
	return cs_aiPropertyId;
}

char const * AiProperty::getPropertyName() const
{
	return cs_aiPropertyName;
}

bool AiProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cs_aiPropertyId;
}

bool AiProperty::needsAlter() const
{
	return false;
}

void AiProperty::addedToWorld()
{
	for (CrcString const & name : getAbilityNames())
		AddAbilityEvent::fire(getOwner(), name);
}

void AiProperty::removedFromWorld()
{
	for (CrcString const & name : getAbilityNames())
		RemoveAbilityEvent::fire(getOwner(), name);
}

void AiProperty::packBaselines(MessageWriter & writer)
{
	// Values are written in the order readBaselines reads them, and subclasses append theirs after
	// these.
	writer << m_level << m_currentHealth << m_maximumHealth << m_invulnerable;
}

void AiProperty::unpackBaselines(MessageReader & reader)
{
	Baselines const baselines = readBaselines(reader);
	if (!reader.hasFailed())
		applyBaselines(baselines);
}

AiProperty::Baselines AiProperty::readBaselines(MessageReader & reader)
{
	Baselines baselines;
	// A failed read can leave some fields unset, which is why callers test hasFailed before
	// applyBaselines.
	reader >> baselines.level >> baselines.currentHealth >> baselines.maximumHealth >> baselines.invulnerable;
	return baselines;
}

void AiProperty::applyBaselines(Baselines const & baselines)
{
	m_level = baselines.level;
	m_currentHealth = baselines.currentHealth;
	m_maximumHealth = baselines.maximumHealth;
	m_invulnerable = baselines.invulnerable;
}

uint32 AiProperty::getLevel() const
{
	return m_level;
}

float AiProperty::getCurrentHealth() const
{
	return m_currentHealth;
}

float AiProperty::getMaximumHealth() const
{
	return m_maximumHealth;
}

bool AiProperty::isInvulnerable() const
{
	return m_invulnerable;
}

void AiProperty::onHealthDamage(uint32, float)
{
}

void AiProperty::onManaDamage(uint32, float)
{
}

void AiProperty::onInvulnerableChanged(bool)
{
}

std::vector<CrcString> AiProperty::getAbilityNames() const
{
	// The cast assumes an AiPropertyTemplate, which the public constructor guarantees;
	// AiBehaviorProperty, built with another template type, overrides both methods that cast this
	// way.
	AiPropertyTemplate const & aiTemplate = static_cast<AiPropertyTemplate const &>(*getPropertyTemplate());
	std::vector<CrcString> names;
	// Null abilities are skipped, so the list holds zero to three names in primary, secondary,
	// death order.
	for (std::shared_ptr<AbilityTemplate const> const & ability : {aiTemplate.getPrimaryAttackAbility(), aiTemplate.getSecondaryAttackAbility(), aiTemplate.getDeathAbility()})
		if (ability)
			names.push_back(ability->getName());
	return names;
}

float AiProperty::getPrimaryAbilityRange() const
{
	std::shared_ptr<AbilityTemplate const> const & primary = static_cast<AiPropertyTemplate const &>(*getPropertyTemplate()).getPrimaryAttackAbility();
	return primary ? primary->getRange() : 0.0f;
}

void AiProperty::setCurrentHealth(float const health)
{
	m_currentHealth = health;
}

void AiProperty::setLevelAndHealth(uint32 const level, float const health)
{
	// Maximum health is set to the given health too, so the character starts at full health.
	m_level = level;
	m_currentHealth = health;
	m_maximumHealth = health;
}

void AiProperty::handleApplyHealthDamage(float const amount, uint32 const sourceId)
{
	// A character at exactly zero health takes no further damage and fires no hook. Example:
	// health 10 and damage 15 leave 0, and onHealthDamage still receives 15.
	if (m_invulnerable || m_currentHealth == 0.0f)
		return;
	float const remaining = m_currentHealth - amount;
	m_currentHealth = remaining > 0.0f ? remaining : 0.0f;
	onHealthDamage(sourceId, amount);
}

void AiProperty::handleApplyHealthHeal(float const amount)
{
	float const healed = m_currentHealth + amount;
	// Healing is capped at the maximum and applies even at zero health or while invulnerable; for
	// example, health 8, maximum 10 and a heal of 5 give 10.
	m_currentHealth = healed >= m_maximumHealth ? m_maximumHealth : healed;
}

void AiProperty::handleApplyManaDamage(float const amount, uint32 const sourceId)
{
	// Mana damage changes no value here; it only reaches the hook, behind the same guards as
	// health damage.
	if (m_invulnerable || m_currentHealth == 0.0f)
		return;
	onManaDamage(sourceId, amount);
}

void AiProperty::handleSetInvulnerable(bool const invulnerable)
{
	m_invulnerable = invulnerable;
	onInvulnerableChanged(invulnerable);
}

float AiProperty::answerCurrentHealth()
{
	return m_currentHealth;
}

float AiProperty::answerHealthRatio()
{
	// The negated test also sends a NaN maximum to 0.
	if (!(m_maximumHealth > 0.0f))
		return 0.0f;
	// Health comes from the server: a NaN or infinite value answers 0, never NaN.
	float const ratio = m_currentHealth / m_maximumHealth;
	return std::isfinite(ratio) ? ratio : 0.0f;
}

int32 AiProperty::answerLevel()
{
	return static_cast<int32>(m_level);
}

float AiProperty::answerMaximumHealth()
{
	return m_maximumHealth;
}

float AiProperty::answerPrimaryAbilityRange()
{
	return getPrimaryAbilityRange();
}

bool AiProperty::answerIsInvulnerable()
{
	return m_invulnerable;
}
