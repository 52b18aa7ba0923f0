/*
 * Holds the goal query as a function-local static, built on its first use.
 */
#include "shared/goal/GetCurrentGoalsQuery.h"

#include "shared/goal/GoalId.h"

QueryType<GetCurrentGoalsQuery::Goals const *> const & GetCurrentGoalsQuery::get()
{
	static QueryType<Goals const *> const query("GetCurrentGoalsQuery");
	return query;
}

GetCurrentGoalsQuery::Goals const * GetCurrentGoalsQuery::ask(EventContextOwner & player)
{
	// Asks on the player's object with nullptr as the default, so the result is null when nobody
	// answers.
	return get().ask(player, nullptr);
}
