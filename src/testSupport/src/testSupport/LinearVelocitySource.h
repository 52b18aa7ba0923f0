#ifndef INCLUDED_LinearVelocitySource_H
#define INCLUDED_LinearVelocitySource_H

#include "testSupport/VelocitySource.h"

// Answers "GetLinearVelocityQuery" on an object with the velocity set here, for as long as it
// lives.
class LinearVelocitySource : public VelocitySource
{
public:
	explicit LinearVelocitySource(Object & object);
};

#endif
