#ifndef INCLUDED_MovementVelocitySource_H
#define INCLUDED_MovementVelocitySource_H

#include "testSupport/VelocitySource.h"

// Answers "GetMovementVelocityQuery" on an object with the velocity set here, for as long as
// it lives.
class MovementVelocitySource : public VelocitySource
{
public:
	explicit MovementVelocitySource(Object & object);
};

#endif
