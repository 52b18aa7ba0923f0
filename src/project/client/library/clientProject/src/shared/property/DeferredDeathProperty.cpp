/*
 * Delays the removal of a dead object. attach adds the property to the object; each alter then
 * advances the timer. When the timer runs out, alter either answers -1 or adds a SinkProperty, and
 * m_done makes sure this happens only once.
 */
#include "shared/property/DeferredDeathProperty.h"

#include "shared/property/SinkProperty.h"

#include "shared/core/Crc.h"
#include "shared/object/Object.h"

#include <cfloat>

namespace DeferredDeathPropertyNamespace
{
	char const * const cs_deferredDeathPropertyName = "DeferredDeathProperty";
	// The same CRC of the name serves as class id and instance id, and isPropertyId compares
	// against it.
	uint32 const cs_deferredDeathPropertyId = Crc::calculate(cs_deferredDeathPropertyName);
}

using namespace DeferredDeathPropertyNamespace;

uint32 DeferredDeathProperty::getPropertyClassId()
{
	return cs_deferredDeathPropertyId;
}

void DeferredDeathProperty::attach(std::shared_ptr<Object> const & object, bool const sink, float const delaySeconds)
{
	object->addProperty(std::shared_ptr<Property>(new DeferredDeathProperty(*object, sink, delaySeconds)));
}

DeferredDeathProperty::DeferredDeathProperty(Object & owner, bool const sink, float const delaySeconds) :
	Property(owner),
	m_timer(delaySeconds),
	m_sink(sink),
	m_done(false)
{
}

DeferredDeathProperty::~DeferredDeathProperty() = default;

uint32 DeferredDeathProperty::getPropertyId() const
{
	return cs_deferredDeathPropertyId;
}

char const * DeferredDeathProperty::getPropertyName() const
{
	return cs_deferredDeathPropertyName;
}

bool DeferredDeathProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cs_deferredDeathPropertyId;
}

bool DeferredDeathProperty::needsAlter() const
{
	return true;
}

float DeferredDeathProperty::alter(float const elapsedSeconds)
{
	// The timer is not reset on expiry, so m_done is what keeps the end step from running twice.
	// Example: with a 1.5-second delay, frames of 1.0 and then 0.6 seconds make the second frame
	// the one that expires.
	if (!m_done && m_timer.updateNoReset(elapsedSeconds))
	{
		m_done = true;
		if (!m_sink)
			return -1.0f;
		Object & owner = getOwner();
		owner.addProperty(std::shared_ptr<Property>(new SinkProperty(owner)));
	}
	// 0 while counting down. Once done, which includes the frame that starts the sinking, the
	// answer is FLT_MAX.
	return m_done ? FLT_MAX : 0.0f;
}

bool DeferredDeathProperty::sinks() const
{
	return m_sink;
}

float DeferredDeathProperty::getDelay() const
{
	// The delay is reported as the timer's expire time, as set at construction.
	return m_timer.getExpireTime();
}
