#include "shared/event/Event.h"

#include "shared/core/Crc.h"
#include "shared/core/ErrorReporter.h"

#include <algorithm>

namespace EventNamespace
{
	typedef std::vector<EventSubscription> Subscriptions;

	bool lessById(EventSubscription const & lhs, EventSubscription const & rhs)
	{
		return lhs.id < rhs.id;
	}

	std::pair<Subscriptions::const_iterator, Subscriptions::const_iterator> findRange(EventContext const & context, uint32 const id)
	{
		EventSubscription key;
		key.id = id;
		return std::equal_range(context.subscriptions.begin(), context.subscriptions.end(), key, lessById);
	}

	// A firing in progress. It calls the subscriptions of its id where the context keeps them;
	// only when the context is about to change under it are the ones it has still to call
	// copied aside (detached), so that the change takes effect from the next firing. Firings
	// nest on the stack, innermost first.
	struct Firing
	{
		EventContext const * context;
		// Indices into the context's subscriptions, or into the detached copies once detached.
		size_t next;
		size_t end;
		bool detached;
		// Where its copy starts among the detached copies.
		size_t copyStart;
		Firing * outer;
	};

	Firing * ms_innermostFiring = nullptr;
	// The copies of detached firings, read by index so that growth never invalidates one.
	Subscriptions ms_detachedSubscriptions;

	void detachFirings(EventContext const & context)
	{
		for (Firing * firing = ms_innermostFiring; firing; firing = firing->outer)
		{
			if (firing->context != &context || firing->detached)
				continue;
			size_t const base = ms_detachedSubscriptions.size();
			auto const first = context.subscriptions.begin();
			ms_detachedSubscriptions.insert(ms_detachedSubscriptions.end(), first + static_cast<std::ptrdiff_t>(firing->next), first + static_cast<std::ptrdiff_t>(firing->end));
			firing->end = base + (firing->end - firing->next);
			firing->next = base;
			firing->detached = true;
			firing->copyStart = base;
		}
	}

	// Enters a firing and leaves it again, also when a handler throws.
	class FiringScope
	{
	public:
		explicit FiringScope(Firing & firing) :
			m_firing(firing)
		{
			m_firing.outer = ms_innermostFiring;
			ms_innermostFiring = &m_firing;
		}

		~FiringScope()
		{
			ms_innermostFiring = m_firing.outer;
			// A copy on top of the storage is this firing's own and no longer needed; the
			// rest goes when the outermost firing ends.
			if (!ms_innermostFiring)
				ms_detachedSubscriptions.clear();
			else if (m_firing.detached && m_firing.end == ms_detachedSubscriptions.size())
				ms_detachedSubscriptions.resize(m_firing.copyStart);
		}

		FiringScope(FiringScope const &) = delete;
		FiringScope & operator=(FiringScope const &) = delete;

	private:
		Firing & m_firing;
	};
}

using namespace EventNamespace;

EventContext::~EventContext()
{
	detachFirings(*this);
}

uint32 calculateEventId(char const * const name)
{
	return Crc::calculate(name);
}

void Event::addSubscription(EventContext *& context, uint32 const id, EventSubscription const & subscription)
{
	if (!context)
		context = new EventContext;
	EventSubscription entry = subscription;
	entry.id = id;
	detachFirings(*context);
	// Inserting after the last equal id is the same as appending and sorting stably.
	Subscriptions & subscriptions = context->subscriptions;
	subscriptions.insert(std::upper_bound(subscriptions.begin(), subscriptions.end(), entry, lessById), entry);
}

void Event::removeSubscription(EventContext * const context, uint32 const id, void const * const subscriber, void const * const handler)
{
	FATAL(!context, ("Event::removeSubscription: null event context (eventId=0x%08x)", id));
	auto const range = findRange(*context, id);
	FATAL(range.first == range.second, ("Event::removeSubscription: no subscriptions (eventId=0x%08x)", id));
	for (auto iterator = range.first; iterator != range.second; ++iterator)
	{
		if (iterator->matches(subscriber, handler))
		{
			detachFirings(*context);
			context->subscriptions.erase(iterator);
			return;
		}
	}
}

bool Event::hasSubscription(EventContext const * const context, uint32 const id)
{
	if (!context)
		return false;
	auto const range = findRange(*context, id);
	return range.first != range.second;
}

void Event::fire(EventContext const * const context, uint32 const id, void * const arguments)
{
	if (!context)
		return;
	auto const range = findRange(*context, id);
	if (range.first == range.second)
		return;

	auto const first = context->subscriptions.begin();
	Firing firing = {context, static_cast<size_t>(range.first - first), static_cast<size_t>(range.second - first), false, 0, nullptr};
	FiringScope const scope(firing);
	while (firing.next < firing.end)
	{
		EventSubscription const & subscription = firing.detached ? ms_detachedSubscriptions[firing.next] : context->subscriptions[firing.next];
		++firing.next;
		// The thunk copies the handler before calling it, so a handler that moves the
		// storage does not pull it from under the call.
		subscription.thunk(subscription.subscriber, subscription.handler, arguments, nullptr);
	}
}

void Query::addSubscription(EventContext *& context, uint32 const id, EventSubscription const & subscription)
{
	if (context)
	{
		auto const range = findRange(*context, id);
		FATAL(range.first != range.second, ("Query::addSubscription: more than one subscriber (eventId=0x%08x)", id));
	}
	Event::addSubscription(context, id, subscription);
}

void Query::removeSubscription(EventContext * const context, uint32 const id, void const * const subscriber, void const * const handler)
{
	FATAL(!context, ("Query::removeSubscription: null event context (eventId=0x%08x)", id));
	auto const range = findRange(*context, id);
	FATAL(range.first == range.second, ("Query::removeSubscription: not subscribed (eventId=0x%08x)", id));
	bool const mismatch = !range.first->matches(subscriber, handler);
	// The subscription of the id goes either way; the mismatch is reported once it is gone.
	detachFirings(*context);
	context->subscriptions.erase(range.first);
	FATAL(mismatch, ("Query::removeSubscription: query subscriber mismatch (eventId=0x%08x)", id));
}

EventSubscription const * Query::findSubscription(EventContext const * const context, uint32 const id)
{
	if (!context)
		return nullptr;
	auto const range = findRange(*context, id);
	return range.first == range.second ? nullptr : &*range.first;
}
