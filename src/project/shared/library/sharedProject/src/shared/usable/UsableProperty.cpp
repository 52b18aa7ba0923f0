/*
 * Marks an object as usable with a fixed property id and name, the id being the CRC of the name;
 * every id query answers with it.
 */
#include "shared/usable/UsableProperty.h"

#include "shared/core/Crc.h"

namespace UsablePropertyNamespace
{
	char const * const cs_usablePropertyName = "UsableProperty";
	// Computed once at static initialisation; getClassPropertyId, getPropertyId and isPropertyId
	// all use this one value.
	uint32 const cs_usablePropertyId = Crc::calculate(cs_usablePropertyName);
}

using namespace UsablePropertyNamespace;

uint32 UsableProperty::getClassPropertyId()
{
	return cs_usablePropertyId;
}

UsableProperty::UsableProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate)
{
}

UsableProperty::~UsableProperty() = default;

uint32 UsableProperty::getPropertyId() const
{
	return cs_usablePropertyId;
}

char const * UsableProperty::getPropertyName() const
{
	return cs_usablePropertyName;
}

bool UsableProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cs_usablePropertyId;
}

bool UsableProperty::needsAlter() const
{
	return false;
}
