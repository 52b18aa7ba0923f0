#include "shared/event/Event.h"

#include "shared/core/Crc.h"
#include "shared/core/ErrorReporter.h"

#include <algorithm>
#include <iterator>
#include <memory>

namespace EventNamespace
{
	typedef std::vector<EventSubscription> Subscriptions;

	// The index of the first subscription whose id is not below the id (orAbove false) or
	// above it (orAbove true). Every firing that may find a subscriber searches, so the search
	// is cheap where contexts are: most hold a handful of subscriptions, a character's a score
	// or so (its statistic property alone subscribes to seventeen), and walking those beats a
	// binary search, whose steps each wait for the load before; larger ones get a binary search
	// without branches on the ids, which would mispredict.
	size_t const cms_walkedSize = 32;

	size_t search(Subscriptions const & subscriptions, uint32 const id, bool const orAbove)
	{
		size_t count = subscriptions.size();
		EventSubscription const * const first = subscriptions.data();
		if (count <= cms_walkedSize)
		{
			size_t index = 0;
			while (index < count && (orAbove ? first[index].id <= id : first[index].id < id))
				++index;
			return index;
		}
		EventSubscription const * base = first;
		while (count > 1)
		{
			size_t const half = count / 2;
			bool const before = orAbove ? base[half].id <= id : base[half].id < id;
			base = before ? base + half : base;
			count -= half;
		}
		bool const before = orAbove ? base->id <= id : base->id < id;
		return static_cast<size_t>(base - first) + (before ? 1 : 0);
	}

	std::pair<Subscriptions::const_iterator, Subscriptions::const_iterator> findRange(EventContext const & context, uint32 const id)
	{
		auto const first = context.subscriptions.begin();
		return {first + static_cast<std::ptrdiff_t>(search(context.subscriptions, id, false)), first + static_cast<std::ptrdiff_t>(search(context.subscriptions, id, true))};
	}

	void markId(EventContext & context, uint32 const id)
	{
		context.idBits[(id >> 6) % EventContext::cms_idWords] |= uint64(1) << (id & 63);
	}

	// After a removal: the bit of the id removed may still be another id's.
	void remarkIds(EventContext & context)
	{
		std::fill(std::begin(context.idBits), std::end(context.idBits), 0);
		for (EventSubscription const & subscription : context.subscriptions)
			markId(context, subscription.id);
	}

	// Firings nest on the stack, innermost first.
	EventFiring * ms_innermostFiring = nullptr;
	// Copies for firings whose context changed under them: every one ever made, and those
	// free for the next change, so that a copy is allocated only when none is free. Each
	// firing has its own, so the subscriptions it reads never move.
	std::vector<std::unique_ptr<Subscriptions>> ms_copies;
	std::vector<Subscriptions *> ms_freeCopies;

	// Called before the context changes: every firing still reading it copies aside the
	// subscriptions it has yet to call, so that the change takes effect from the next firing.
	void detachFirings(EventContext const & context)
	{
		for (EventFiring * firing = ms_innermostFiring; firing; firing = firing->outer)
		{
			if (firing->context != &context || firing->copy)
				continue;
			if (ms_freeCopies.empty())
			{
				ms_copies.push_back(std::make_unique<Subscriptions>());
				ms_freeCopies.push_back(ms_copies.back().get());
			}
			Subscriptions * const copy = ms_freeCopies.back();
			ms_freeCopies.pop_back();
			EventSubscription const * end = firing->next;
			while (firing->isNext(end))
				++end;
			copy->assign(firing->next, end);
			firing->copy = copy;
			firing->next = copy->data();
			firing->end = copy->data() + copy->size();
		}
	}

	// Enters a firing and leaves it again, also when a handler throws.
	class FiringScope
	{
	public:
		explicit FiringScope(EventFiring & firing) :
			m_firing(firing)
		{
			m_firing.outer = ms_innermostFiring;
			ms_innermostFiring = &m_firing;
		}

		~FiringScope()
		{
			ms_innermostFiring = m_firing.outer;
			if (m_firing.copy)
			{
				m_firing.copy->clear();
				ms_freeCopies.push_back(m_firing.copy);
			}
		}

		FiringScope(FiringScope const &) = delete;
		FiringScope & operator=(FiringScope const &) = delete;

	private:
		EventFiring & m_firing;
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
	subscriptions.insert(subscriptions.begin() + static_cast<std::ptrdiff_t>(search(subscriptions, id, true)), entry);
	markId(*context, id);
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
			remarkIds(*context);
			return;
		}
	}
}

bool Event::hasSubscription(EventContext const * const context, uint32 const id)
{
	if (!context || !context->mayHold(id))
		return false;
	auto const range = findRange(*context, id);
	return range.first != range.second;
}

void Event::fire(EventContext const * const context, uint32 const id, Runner const runner, void * const arguments)
{
	if (!context || !context->mayHold(id))
		return;
	// The firing goes on while the ids match, so only its first subscription is searched for;
	// a small list (most are) is walked here, without a call, as objects fire at every move.
	Subscriptions const & subscriptions = context->subscriptions;
	EventSubscription const * first = subscriptions.data();
	EventSubscription const * const end = first + subscriptions.size();
	if (subscriptions.size() <= cms_walkedSize)
		while (first != end && first->id < id)
			++first;
	else
		first += search(subscriptions, id, false);
	if (first == end || first->id != id)
		return;
	EventFiring firing = {context, id, first, end, nullptr, nullptr};
	FiringScope const scope(firing);
	runner(firing, arguments);
}

void Query::addSubscription(EventContext *& context, uint32 const id, EventSubscription const & subscription)
{
	if (!context)
		context = new EventContext;
	// A query has at most one subscription, so the place found for it is also the check.
	Subscriptions & subscriptions = context->subscriptions;
	size_t const index = search(subscriptions, id, false);
	FATAL(index != subscriptions.size() && subscriptions[index].id == id, ("Query::addSubscription: more than one subscriber (eventId=0x%08x)", id));
	EventSubscription entry = subscription;
	entry.id = id;
	detachFirings(*context);
	subscriptions.insert(subscriptions.begin() + static_cast<std::ptrdiff_t>(index), entry);
	markId(*context, id);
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
	remarkIds(*context);
	FATAL(mismatch, ("Query::removeSubscription: query subscriber mismatch (eventId=0x%08x)", id));
}

bool Query::isSubscribed(EventContext const * const context, uint32 const id, void const * const subscriber, void const * const handler)
{
	EventSubscription const * const subscription = findSubscription(context, id);
	return subscription && subscription->matches(subscriber, handler);
}

EventSubscription const * Query::findSubscription(EventContext const * const context, uint32 const id)
{
	if (!context || !context->mayHold(id))
		return nullptr;
	// A query has at most one subscription, so the first one not below the id is the answer.
	Subscriptions const & subscriptions = context->subscriptions;
	auto const found = std::lower_bound(subscriptions.begin(), subscriptions.end(), id, [](EventSubscription const & subscription, uint32 const value) { return subscription.id < value; });
	return found != subscriptions.end() && found->id == id ? &*found : nullptr;
}
