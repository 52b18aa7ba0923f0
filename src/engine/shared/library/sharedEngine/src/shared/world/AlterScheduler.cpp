/*
 * Keeps each scheduled object in a map entry with its last and next alter time and the sequence
 * number of its live request, and keeps requests in a min-heap by time. Scheduling only ever moves
 * a request earlier. alter advances the clock, pops each due request, skips those whose sequence
 * number no longer matches the entry, calls the object's alter and reschedules or drops it by its
 * answer. When the clock would pass 32 bits, all times shift down together.
 */
#include "shared/world/AlterScheduler.h"

#include "shared/core/Exception.h"
#include "shared/object/Object.h"

#include <cfloat>

namespace AlterSchedulerNamespace
{
	uint64 const cms_maximumAlterTime = 0xFFFFFFFFull;

	// Whole milliseconds of a time in seconds. What does not fit the clock's 32 bits is held at
	// its largest value, and a NaN or negative time counts as none, rather than converting an
	// out-of-range float (which has no defined result).
	uint64 alterSecondsToMilliseconds(float const seconds, double const rounding)
	{
		// The negated test also catches NaN, which compares false with everything.
		if (!(seconds > 0.0f))
			return 0;
		double const milliseconds = static_cast<double>(seconds) * 1000.0 + rounding;
		if (milliseconds >= static_cast<double>(cms_maximumAlterTime))
			return cms_maximumAlterTime;
		return static_cast<uint64>(milliseconds);
	}
}

using namespace AlterSchedulerNamespace;

AlterScheduler::AlterScheduler() :
	m_entries(),
	m_heap(),
	m_now(0),
	m_sequenceCounter(0)
{
}

AlterScheduler::~AlterScheduler() = default;

void AlterScheduler::scheduleAlter(std::shared_ptr<Object> const & object, float const seconds)
{
	if (seconds < 0.0f)
		throw Exception("timeUntilNextAlter < 0");
	// Requests round to the nearest millisecond: 0.0156 s gives 15.6 + 0.5, so 16.
	scheduleAlterAt(object, addToNow(alterSecondsToMilliseconds(seconds, 0.5)));
}

void AlterScheduler::scheduleAlterAt(std::shared_ptr<Object> const & object, uint32 const time)
{
	auto const found = m_entries.find(object.get());
	if (found != m_entries.end())
	{
		// An earlier request stands.
		if (time >= found->second.nextAlterTime)
			return;
		found->second.nextAlterTime = time;
		// The new sequence number makes the earlier heap item stale, so it is skipped when popped.
		found->second.sequenceNumber = ++m_sequenceCounter;
		push(HeapItem{time, object, found->second.sequenceNumber});
		return;
	}

	uint32 const sequenceNumber = ++m_sequenceCounter;
	// A new entry counts its first elapsed time from the moment it was scheduled.
	m_entries.emplace(object.get(), Entry{object, m_now, time, sequenceNumber});
	push(HeapItem{time, object, sequenceNumber});
}

void AlterScheduler::removeObject(std::shared_ptr<Object> const & object)
{
	// Only the entry goes; its heap items stay until popped and are then skipped for want of an
	// entry.
	m_entries.erase(object.get());
}

void AlterScheduler::alter(std::vector<std::shared_ptr<Object>> & objectsToRemove, float const elapsedSeconds)
{
	m_now = addToNow(alterSecondsToMilliseconds(elapsedSeconds, 0.5));

	// Strictly before the clock: a request for time 100 is altered only once the clock reaches 101
	// or more.
	while (!m_heap.empty() && m_heap.front().time < m_now)
	{
		HeapItem item = pop();
		auto entry = m_entries.find(item.object.get());
		if (entry == m_entries.end() || entry->second.sequenceNumber != item.sequenceNumber)
			continue;

		uint32 const elapsedMilliseconds = m_now - entry->second.lastAlterTime;
		float const result = item.object->alter(static_cast<float>(elapsedMilliseconds) * 0.001f);

		// The alter may have taken the object (or others) off the scheduler.
		entry = m_entries.find(item.object.get());
		if (result != -1.0f && result != FLT_MAX)
		{
			if (entry == m_entries.end())
				continue;
			// The object's own answer is truncated, not rounded: 0.0156 s asks for 15 ms.
			uint32 const next = addToNow(alterSecondsToMilliseconds(result, 0.0));
			entry->second.nextAlterTime = next;
			entry->second.lastAlterTime = m_now;
			entry->second.sequenceNumber = ++m_sequenceCounter;
			push(HeapItem{next, std::move(item.object), entry->second.sequenceNumber});
		}
		else
		{
			if (entry != m_entries.end())
				m_entries.erase(entry);
			// An object answering FLT_MAX is only dropped from the map; just -1 hands it back.
			if (result == -1.0f)
				objectsToRemove.push_back(std::move(item.object));
		}
	}
}

uint32 AlterScheduler::getNow() const
{
	return m_now;
}

bool AlterScheduler::isScheduled(Object const * const object) const
{
	return m_entries.find(object) != m_entries.end();
}

int AlterScheduler::getNumberOfScheduledObjects() const
{
	return static_cast<int>(m_entries.size());
}

// Counts stale requests too, so it can exceed the number of scheduled objects.
int AlterScheduler::getNumberOfHeapItems() const
{
	return static_cast<int>(m_heap.size());
}

// ======================================================================

uint32 AlterScheduler::addToNow(uint64 const milliseconds)
{
	// Now 4294967000 plus 1000 ms overflows; with the earliest request at 4294966900 the rebase
	// subtracts that, leaving now at 100 and a result of 1100.
	uint64 sum = static_cast<uint64>(m_now) + milliseconds;
	if (sum > cms_maximumAlterTime)
		rebase(sum);
	return static_cast<uint32>(sum > cms_maximumAlterTime ? cms_maximumAlterTime : sum);
}

// Moves every time down by the earliest one, so the earliest becomes 0 and the differences
// stay. Last alter times older than that wrap around, and their differences from now stay
// right in unsigned arithmetic.
void AlterScheduler::rebase(uint64 & pending)
{
	// The base is the smaller of the clock and the earliest request, so no pending time goes below
	// zero.
	uint32 const base = (m_heap.empty() || m_now < m_heap.front().time) ? m_now : m_heap.front().time;
	m_now -= base;
	pending -= base;
	for (auto & entry : m_entries)
	{
		entry.second.lastAlterTime -= base;
		entry.second.nextAlterTime -= base;
	}
	for (HeapItem & item : m_heap)
		item.time -= base;
}

void AlterScheduler::push(HeapItem && item)
{
	m_heap.push_back(std::move(item));
	// Sifts the new item up while it is earlier than its parent; equal times stay put.
	size_t index = m_heap.size() - 1;
	while (index > 0)
	{
		size_t const parent = (index - 1) / 2;
		if (!(m_heap[index].time < m_heap[parent].time))
			break;
		std::swap(m_heap[index], m_heap[parent]);
		index = parent;
	}
}

AlterScheduler::HeapItem AlterScheduler::pop()
{
	// Needs a nonempty heap; the last item takes the root's place and sinks toward the earlier of
	// its children.
	HeapItem top = std::move(m_heap.front());
	m_heap.front() = std::move(m_heap.back());
	m_heap.pop_back();

	size_t const count = m_heap.size();
	size_t index = 0;
	for (;;)
	{
		size_t const left = index * 2 + 1;
		if (left >= count)
			break;
		size_t const right = left + 1;
		size_t const smaller = (right < count && m_heap[right].time < m_heap[left].time) ? right : left;
		if (!(m_heap[smaller].time < m_heap[index].time))
			break;
		std::swap(m_heap[index], m_heap[smaller]);
		index = smaller;
	}
	return top;
}
