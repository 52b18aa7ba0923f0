/*
 * Drives the sinking of a dead object. The timer's length is fixed from the object's height as the
 * property is built, and each alter moves the owner down and reports when the timer runs out.
 */
#include "shared/property/SinkProperty.h"

#include "shared/clientEffect/PlayClientEffectEventEvent.h"

#include "shared/core/Crc.h"
#include "shared/math/AxisAlignedBox.h"
#include "shared/math/Vector.h"
#include "shared/object/Object.h"

namespace SinkPropertyNamespace
{
	char const * const cs_sinkPropertyName = "SinkProperty";
	uint32 const cs_sinkPropertyId = Crc::calculate(cs_sinkPropertyName);
	uint32 const cs_onSinkEventId = Crc::calculate("_onSink");

	// World units a second.
	float const cs_sinkSpeed = 0.5f;

	float getSinkingHeight(Object const & object)
	{
		// The box with children, so attached parts count toward the height; an empty box gives
		// height 0.
		AxisAlignedBox const box = object.getBoxWithChildren_w();
		return box.isEmpty() ? 0.0f : box.getMax().y - box.getMin().y;
	}
}

using namespace SinkPropertyNamespace;

uint32 SinkProperty::getPropertyClassId()
{
	return cs_sinkPropertyId;
}

// Example: a box 2 units tall gives an 8-second timer, over which the owner falls 0.5 × 8 = 4
// units.
SinkProperty::SinkProperty(Object & owner) :
	Property(owner),
	m_timer(4.0f * getSinkingHeight(owner))
{
	PlayClientEffectEventEvent::fire(owner, nullptr, cs_onSinkEventId);
}

SinkProperty::~SinkProperty() = default;

uint32 SinkProperty::getPropertyId() const
{
	return cs_sinkPropertyId;
}

char const * SinkProperty::getPropertyName() const
{
	return cs_sinkPropertyName;
}

bool SinkProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cs_sinkPropertyId;
}

bool SinkProperty::needsAlter() const
{
	return true;
}

float SinkProperty::alter(float const elapsedSeconds)
{
	getOwner().move_p(Vector(0.0f, -cs_sinkSpeed * elapsedSeconds, 0.0f));
	// The owner moves on the frame the timer ends too, before -1 is answered.
	return m_timer.updateNoReset(elapsedSeconds) ? -1.0f : 0.0f;
}

float SinkProperty::getDuration() const
{
	return m_timer.getExpireTime();
}
