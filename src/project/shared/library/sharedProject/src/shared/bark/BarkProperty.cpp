/*
 * Identifies a bark property to the property system by a fixed name and the CRC of that name,
 * computed once during static initialisation.
 */
#include "shared/bark/BarkProperty.h"

#include "shared/core/Crc.h"

namespace BarkPropertyNamespace
{
	char const * const cs_barkPropertyName = "BarkProperty";
	// The class id and each instance method return this same value, so a lookup by class id agrees
	// with isPropertyId.
	uint32 const cs_barkPropertyId = Crc::calculate(cs_barkPropertyName);
}

using namespace BarkPropertyNamespace;

uint32 BarkProperty::getClassPropertyId()
{
	return cs_barkPropertyId;
}

BarkProperty::BarkProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate)
{
}

BarkProperty::~BarkProperty() = default;

uint32 BarkProperty::getPropertyId() const
{
	return cs_barkPropertyId;
}

char const * BarkProperty::getPropertyName() const
{
	return cs_barkPropertyName;
}

bool BarkProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cs_barkPropertyId;
}

bool BarkProperty::needsAlter() const
{
	// The property keeps no state of its own, so it never asks to be altered.
	return false;
}
