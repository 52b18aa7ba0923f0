#ifndef INCLUDED_GetTargetQuery_H
#define INCLUDED_GetTargetQuery_H

#include "shared/event/Event.h"

#include <memory>

class Object;

// "GetTargetQuery": a character's target, asked on the character's own event context. Nothing
// in this program answers it yet, so every asker finds no target (the empty default).
struct GetTargetQuery
{
	static QueryType<std::shared_ptr<Object>> const & get();
	static std::shared_ptr<Object> ask(EventContextOwner & object);
};

#endif
