#include "shared/event/Event.h"

#include "shared/core/Crc.h"
#include "shared/core/ErrorReporter.h"

#include <algorithm>

namespace EventNamespace
{
	bool lessById(EventSubscription const & lhs, EventSubscription const & rhs)
	{
		return lhs.id < rhs.id;
	}

	std::pair<EventContext::const_iterator, EventContext::const_iterator> findRange(EventContext const & context, uint32 const id)
	{
		EventSubscription key;
		key.id = id;
		return std::equal_range(context.begin(), context.end(), key, lessById);
	}

	// Scratch storage for the subscriptions of the firings in progress. Nested firings stack
	// on top of each other and are read by index, so growth never invalidates an outer firing.
	class FiringStack
	{
	public:
		FiringStack()
		{
			m_entries.reserve(1024);
		}

		size_t push(EventContext::const_iterator begin, EventContext::const_iterator end)
		{
			size_t const base = m_top;
			size_t const count = static_cast<size_t>(end - begin);
			if (m_entries.size() < m_top + count)
				m_entries.resize(m_top + count);
			std::copy(begin, end, m_entries.begin() + static_cast<std::ptrdiff_t>(m_top));
			m_top += count;
			return base;
		}

		EventSubscription const & at(size_t const index) const
		{
			return m_entries[index];
		}

		void pop(size_t const base)
		{
			m_top = base;
		}

	private:
		std::vector<EventSubscription> m_entries;
		size_t m_top = 0;
	};

	FiringStack & getFiringStack()
	{
		static FiringStack stack;
		return stack;
	}

	// Restores the stack even when a handler throws.
	class FiringScope
	{
	public:
		FiringScope(FiringStack & stack, size_t base) : m_stack(stack), m_base(base) {}
		~FiringScope() { m_stack.pop(m_base); }
		FiringScope(FiringScope const &) = delete;
		FiringScope & operator=(FiringScope const &) = delete;

	private:
		FiringStack & m_stack;
		size_t m_base;
	};
}

using namespace EventNamespace;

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
	// Inserting after the last equal id is the same as appending and sorting stably.
	context->insert(std::upper_bound(context->begin(), context->end(), entry, lessById), entry);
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
			context->erase(iterator);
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

	FiringStack & stack = getFiringStack();
	size_t const base = stack.push(range.first, range.second);
	size_t const end = base + static_cast<size_t>(range.second - range.first);
	FiringScope const scope(stack, base);
	for (size_t i = base; i < end; ++i)
	{
		EventSubscription const subscription = stack.at(i);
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
	context->erase(range.first);
	FATAL(mismatch, ("Query::removeSubscription: query subscriber mismatch (eventId=0x%08x)", id));
}

EventSubscription const * Query::findSubscription(EventContext const * const context, uint32 const id)
{
	if (!context)
		return nullptr;
	auto const range = findRange(*context, id);
	return range.first == range.second ? nullptr : &*range.first;
}
