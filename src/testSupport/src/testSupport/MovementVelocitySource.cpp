#include "testSupport/MovementVelocitySource.h"

#include "shared/event/Event.h"
#include "shared/object/Object.h"
#include "shared/objectPrerequisite/ObjectLinearVelocityObjectPrerequisite.h"

MovementVelocitySource::MovementVelocitySource(Object & object) :
	velocity(0.0f, 0.0f, 0.0f),
	m_object(object)
{
	ObjectLinearVelocityObjectPrerequisite::getMovementVelocityQuery().subscribe(m_object, this, &MovementVelocitySource::answer);
}

MovementVelocitySource::~MovementVelocitySource()
{
	ObjectLinearVelocityObjectPrerequisite::getMovementVelocityQuery().unsubscribe(m_object, this, &MovementVelocitySource::answer);
}

Vector MovementVelocitySource::answer()
{
	return velocity;
}
