#ifndef INCLUDED_LinearVelocitySource_H
#define INCLUDED_LinearVelocitySource_H

#include "shared/math/Vector.h"

class Object;

// Answers "GetLinearVelocityQuery" on an object with the velocity set here, for as long as it
// lives.
class LinearVelocitySource
{
public:
	explicit LinearVelocitySource(Object & object);
	~LinearVelocitySource();
	LinearVelocitySource(LinearVelocitySource const &) = delete;
	LinearVelocitySource & operator=(LinearVelocitySource const &) = delete;

	Vector velocity;

private:
	Vector answer();

	Object & m_object;
};

#endif
