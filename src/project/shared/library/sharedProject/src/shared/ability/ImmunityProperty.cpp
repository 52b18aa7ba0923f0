/*
 * Ties a HasImmunityQuery answer on the owner to the shared template. The constructor subscribes
 * hasImmunity, the destructor unsubscribes the same member, and each answer is a lookup in the
 * template's list. The class id and the instance id are the same CRC of the name.
 */
#include "shared/ability/ImmunityProperty.h"

#include "shared/ability/ImmunityPropertyTemplate.h"
#include "shared/ability/TargetabilityEvents.h"

#include "shared/core/Crc.h"
#include "shared/object/Object.h"

namespace ImmunityPropertyNamespace
{
	char const * const cs_immunityPropertyName = "ImmunityProperty";
	uint32 const cs_immunityPropertyId = Crc::calculate(cs_immunityPropertyName);
}

using namespace ImmunityPropertyNamespace;

uint32 ImmunityProperty::getPropertyClassId()
{
	return cs_immunityPropertyId;
}

ImmunityProperty::ImmunityProperty(Object & owner, std::shared_ptr<ImmunityPropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate),
	m_template(propertyTemplate)
{
	// Because it subscribes here, the property answers from construction on. The unsubscribe must
	// name the same owner, object and member pointer.
	HasImmunityQuery::get().subscribe(owner, this, &ImmunityProperty::hasImmunity);
}

ImmunityProperty::~ImmunityProperty()
{
	// getOwner gives back the object that was subscribed to in the constructor, so the pair
	// matches.
	HasImmunityQuery::get().unsubscribe(getOwner(), this, &ImmunityProperty::hasImmunity);
}

uint32 ImmunityProperty::getPropertyId() const
{
	return cs_immunityPropertyId;
}

char const * ImmunityProperty::getPropertyName() const
{
	return cs_immunityPropertyName;
}

bool ImmunityProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cs_immunityPropertyId;
}

bool ImmunityProperty::needsAlter() const
{
	return false;
}

bool ImmunityProperty::hasImmunity(CrcString const & immunity)
{
	return m_template->hasImmunity(immunity);
}
