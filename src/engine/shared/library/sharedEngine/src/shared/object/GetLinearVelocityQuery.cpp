#include "shared/object/GetLinearVelocityQuery.h"

QueryType<Vector> const & GetLinearVelocityQuery::get()
{
	static QueryType<Vector> const query("GetLinearVelocityQuery");
	return query;
}

Vector GetLinearVelocityQuery::ask(EventContextOwner & object, Vector const & defaultAnswer)
{
	return get().ask(object, defaultAnswer);
}
