/*
 * Extends the AI property with an engaged flag and graph-based abilities. It registers under its
 * own name-derived id, forwards the owner's SetCurrentHealthEvent to the base setCurrentHealth,
 * and reads every template value through the AiBehaviorPropertyTemplate it was built with.
 * Baselines reuse the base's read and apply steps, so the optional engaged flag is applied
 * together with the four base values or not at all.
 */
#include "shared/ai/AiBehaviorProperty.h"

#include "shared/ability/AbilityTemplate.h"
#include "shared/ai/AiBehaviorPropertyTemplate.h"
#include "shared/player/PlayerEvents.h"

#include "shared/core/Crc.h"
#include "shared/core/ErrorReporter.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"
#include "shared/object/Object.h"

namespace AiBehaviorPropertyNamespace
{
	char const * const cs_aiBehaviorPropertyName = "AiBehaviorProperty";
	// The id is computed from the name, so getClassPropertyId, getPropertyId and isPropertyId all
	// agree on one value.
	uint32 const cs_aiBehaviorPropertyId = Crc::calculate(cs_aiBehaviorPropertyName);
}

using namespace AiBehaviorPropertyNamespace;

uint32 AiBehaviorProperty::getClassPropertyId()
{
	return cs_aiBehaviorPropertyId;
}

AiBehaviorProperty * AiBehaviorProperty::find(Object & object)
{
	// Checked: a property of another class may carry this id.
	std::shared_ptr<Property> const property = object.getProperty(cs_aiBehaviorPropertyId);
	return dynamic_cast<AiBehaviorProperty *>(property.get());
}

AiBehaviorProperty::AiBehaviorProperty(Object & owner, std::shared_ptr<AiBehaviorPropertyTemplate const> const & propertyTemplate) :
	AiProperty(owner, propertyTemplate, ForSubclass()),
	m_engaged(false)
{
	FATAL(!propertyTemplate, ("AiBehaviorProperty: made without a template"));
	SetCurrentHealthEvent::get().subscribe(owner, this, &AiBehaviorProperty::handleSetCurrentHealth);
}

AiBehaviorProperty::~AiBehaviorProperty()
{
	// Mirrors the constructor's subscription with the same owner, object and handler.
	SetCurrentHealthEvent::get().unsubscribe(getOwner(), this, &AiBehaviorProperty::handleSetCurrentHealth);
}

uint32 AiBehaviorProperty::getPropertyId() const
{
	return cs_aiBehaviorPropertyId;
}

char const * AiBehaviorProperty::getPropertyName() const
{
	return cs_aiBehaviorPropertyName;
}

bool AiBehaviorProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cs_aiBehaviorPropertyId;
}

void AiBehaviorProperty::packBaselines(MessageWriter & writer)
{
	AiProperty::packBaselines(writer);
	// Packing and unpacking test the same template flag; if they differed, the reader would fall
	// out of step with the stream.
	if (getBehaviorTemplate().getSendEngagedState())
		writer << m_engaged;
}

void AiBehaviorProperty::unpackBaselines(MessageReader & reader)
{
	// The engaged flag belongs to the block: without it nothing of the block is applied.
	Baselines const baselines = readBaselines(reader);
	// Starts from the current value, so when the template sends no flag, applying leaves m_engaged
	// unchanged.
	bool engaged = m_engaged;
	if (getBehaviorTemplate().getSendEngagedState())
		reader >> engaged;
	if (reader.hasFailed())
		return;
	applyBaselines(baselines);
	m_engaged = engaged;
}

bool AiBehaviorProperty::isEngaged() const
{
	return m_engaged;
}

void AiBehaviorProperty::setEngaged(bool const engaged)
{
	m_engaged = engaged;
}

std::vector<CrcString> AiBehaviorProperty::getAbilityNames() const
{
	AiBehaviorPropertyTemplate const & behaviorTemplate = getBehaviorTemplate();
	// Graph abilities come first and the death ability last, and addedToWorld and removedFromWorld
	// fire them in that order; a graph that also lists the death ability's name yields that name
	// twice.
	std::vector<CrcString> names(behaviorTemplate.getGraphAllowedAbilities());
	if (behaviorTemplate.getDeathAbility())
		names.push_back(behaviorTemplate.getDeathAbility()->getName());
	return names;
}

float AiBehaviorProperty::getPrimaryAbilityRange() const
{
	return getBehaviorTemplate().getPrimaryAbilityRange();
}

AiBehaviorPropertyTemplate const & AiBehaviorProperty::getBehaviorTemplate() const
{
	// The cast holds because the only constructor takes an AiBehaviorPropertyTemplate.
	return static_cast<AiBehaviorPropertyTemplate const &>(*getPropertyTemplate());
}

void AiBehaviorProperty::handleSetCurrentHealth(float const health)
{
	setCurrentHealth(health);
}
