#ifndef INCLUDED_IsAdminQuery_H
#define INCLUDED_IsAdminQuery_H

#include "shared/event/Event.h"

// The asking side of "IsAdminQuery" () -> bool: whether the signed-in account is an
// administrator. The window system answers it on the user interface's event context.
class IsAdminQuery
{
public:
	// The answer on the context, or the default when nobody answers there.
	static bool query(EventContextOwner & context, bool defaultAnswer);
	static QueryType<bool> const & get();
};

#endif
