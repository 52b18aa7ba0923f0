#include "testSupport/LinearVelocitySource.h"

#include "shared/event/Event.h"
#include "shared/object/GetLinearVelocityQuery.h"
#include "shared/object/Object.h"

LinearVelocitySource::LinearVelocitySource(Object & object) :
	velocity(0.0f, 0.0f, 0.0f),
	m_object(object)
{
	GetLinearVelocityQuery::get().subscribe(m_object, this, &LinearVelocitySource::answer);
}

LinearVelocitySource::~LinearVelocitySource()
{
	GetLinearVelocityQuery::get().unsubscribe(m_object, this, &LinearVelocitySource::answer);
}

Vector LinearVelocitySource::answer()
{
	return velocity;
}
