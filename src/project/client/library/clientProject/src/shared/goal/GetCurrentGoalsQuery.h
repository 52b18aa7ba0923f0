#ifndef INCLUDED_GetCurrentGoalsQuery_H
#define INCLUDED_GetCurrentGoalsQuery_H

#include "shared/event/Event.h"

#include <vector>

struct GoalId;

// "GetCurrentGoalsQuery": the local player's current goals in the order they arrived, answered
// on the player's object by the client's goal property with the list itself, which stays valid
// while the property lives and changes with it.
struct GetCurrentGoalsQuery
{
	typedef std::vector<GoalId> Goals;

	static QueryType<Goals const *> const & get();
	// Null when nobody answers.
	static Goals const * ask(EventContextOwner & player);
};

#endif
