#ifndef INCLUDED_VelocitySource_H
#define INCLUDED_VelocitySource_H

#include "shared/math/Vector.h"

class Object;
template <typename Answer, typename... Arguments> class QueryType;

// Answers a velocity query on an object with the velocity set here, for as long as it lives.
class VelocitySource
{
public:
	VelocitySource(Object & object, QueryType<Vector> const & query);
	~VelocitySource();
	VelocitySource(VelocitySource const &) = delete;
	VelocitySource & operator=(VelocitySource const &) = delete;

	Vector velocity;

private:
	Vector answer();

	Object & m_object;
	QueryType<Vector> const & m_query;
};

#endif
