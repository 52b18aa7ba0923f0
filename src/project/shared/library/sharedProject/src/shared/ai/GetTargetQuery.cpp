/*
 * Creates the query type on first use and asks it with an empty pointer as the default.
 */
#include "shared/ai/GetTargetQuery.h"

#include "shared/object/Object.h"

QueryType<std::shared_ptr<Object>> const & GetTargetQuery::get()
{
	static QueryType<std::shared_ptr<Object>> const s_type("GetTargetQuery");
	return s_type;
}

std::shared_ptr<Object> GetTargetQuery::ask(EventContextOwner & object)
{
	return get().ask(object, std::shared_ptr<Object>());
}
