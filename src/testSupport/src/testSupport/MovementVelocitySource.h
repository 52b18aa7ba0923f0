#ifndef INCLUDED_MovementVelocitySource_H
#define INCLUDED_MovementVelocitySource_H

#include "shared/math/Vector.h"

class Object;

// Answers "GetMovementVelocityQuery" on an object with the velocity set here, for as long as
// it lives.
class MovementVelocitySource
{
public:
	explicit MovementVelocitySource(Object & object);
	~MovementVelocitySource();
	MovementVelocitySource(MovementVelocitySource const &) = delete;
	MovementVelocitySource & operator=(MovementVelocitySource const &) = delete;

	Vector velocity;

private:
	Vector answer();

	Object & m_object;
};

#endif
