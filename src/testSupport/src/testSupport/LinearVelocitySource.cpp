/*
 * Binds the base to GetLinearVelocityQuery on the object.
 */
#include "testSupport/LinearVelocitySource.h"

#include "shared/event/Event.h"
#include "shared/object/GetLinearVelocityQuery.h"

LinearVelocitySource::LinearVelocitySource(Object & object) :
	VelocitySource(object, GetLinearVelocityQuery::get())
{
}
