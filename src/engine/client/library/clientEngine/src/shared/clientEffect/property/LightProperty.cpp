/*
 * Holds one on/off highlight flag for its owner object, starting off, which callers set with
 * setHighlighted and read back with isHighlighted. It reports a fixed property id and name, and it
 * has no per-frame work.
 */
#include "shared/clientEffect/property/LightProperty.h"

#include "shared/core/Crc.h"

namespace LightPropertyNamespace
{
	char const * const cms_lightPropertyName = "LightProperty";
	// Computed once from the name, so getClassPropertyId, getPropertyId and isPropertyId always
	// agree on the same value.
	uint32 const ms_lightPropertyId = Crc::calculate(cms_lightPropertyName);
}

using namespace LightPropertyNamespace;

uint32 LightProperty::getClassPropertyId()
{
	return ms_lightPropertyId;
}

LightProperty::LightProperty(Object & owner) :
	Property(owner),
	m_highlighted(false)
{
}

LightProperty::~LightProperty() = default;

uint32 LightProperty::getPropertyId() const
{
	return ms_lightPropertyId;
}

char const * LightProperty::getPropertyName() const
{
	return cms_lightPropertyName;
}

bool LightProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == ms_lightPropertyId;
}

bool LightProperty::needsAlter() const
{
	return false;
}

bool LightProperty::isHighlighted() const
{
	return m_highlighted;
}

void LightProperty::setHighlighted(bool const highlighted)
{
	// Only stores the flag; nothing here acts on the change.
	m_highlighted = highlighted;
}
