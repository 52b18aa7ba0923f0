#include "shared/animation/HasAnimationStateModifierQuery.h"

QueryType<bool, uint32> const & HasAnimationStateModifierQuery::get()
{
	static QueryType<bool, uint32> const query("HasAnimationStateModifierQuery");
	return query;
}

bool HasAnimationStateModifierQuery::query(EventContextOwner & object, uint32 const modifierId, bool const defaultAnswer)
{
	return get().ask(object, defaultAnswer, modifierId);
}
