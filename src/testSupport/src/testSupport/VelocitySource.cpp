/*
 * Subscribes answer to the query on the object at construction and unsubscribes it at destruction,
 * so meanwhile the query returns the public velocity field.
 */
#include "testSupport/VelocitySource.h"

#include "shared/event/Event.h"
#include "shared/object/Object.h"

VelocitySource::VelocitySource(Object & object, QueryType<Vector> const & query) :
	velocity(0.0f, 0.0f, 0.0f),
	m_object(object),
	m_query(query)
{
	m_query.subscribe(m_object, this, &VelocitySource::answer);
}

VelocitySource::~VelocitySource()
{
	m_query.unsubscribe(m_object, this, &VelocitySource::answer);
}

Vector VelocitySource::answer()
{
	return velocity;
}
