#include "shared/object/GetLinearVelocityQuery.h"

// Made on first use: the id is a CRC worked out at run time.
QueryType<Vector> const & GetLinearVelocityQuery::get()
{
	static QueryType<Vector> const query("GetLinearVelocityQuery");
	return query;
}

Vector GetLinearVelocityQuery::ask(EventContextOwner & object, Vector const & defaultAnswer)
{
	return get().ask(object, defaultAnswer);
}
