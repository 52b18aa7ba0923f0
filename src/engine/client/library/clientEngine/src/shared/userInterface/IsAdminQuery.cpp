#include "shared/userInterface/IsAdminQuery.h"

#include "shared/event/Event.h"

bool IsAdminQuery::query(EventContextOwner & context, bool const defaultAnswer)
{
	static QueryType<bool> const query("IsAdminQuery");
	return query.ask(context, defaultAnswer);
}
