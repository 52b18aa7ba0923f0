#ifndef INCLUDED_PropertySubscriptions_H
#define INCLUDED_PropertySubscriptions_H

#include "shared/event/Event.h"

// The client's properties subscribe and unsubscribe the same list, in one function of their
// own that takes the direction, so that the two can never differ.
namespace PropertySubscriptions
{
	// The subscriber's handler of the owner's event or query, on or off.
	template <typename Type, typename Subscriber, typename Handler>
	void link(bool const on, Type const & type, EventContextOwner & owner, Subscriber * const subscriber, Handler const handler)
	{
		if (on)
			type.subscribe(owner, subscriber, handler);
		else
			type.unsubscribe(owner, subscriber, handler);
	}
}

#endif
