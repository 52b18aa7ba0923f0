#ifndef INCLUDED_AlterScheduler_H
#define INCLUDED_AlterScheduler_H

#include "shared/core/Types.h"

#include <map>
#include <memory>
#include <vector>

class Object;

// Alters each object of a list only when the time it asked for has come. A 32-bit clock
// counts whole milliseconds; requests wait in a binary min-heap. A request made outdated by
// an earlier one is not searched for: it stays in the heap and is recognised by its sequence
// number when it reaches the top. An object answering FLT_MAX is not altered again until it
// is scheduled again; one answering -1 is handed back for removal.
class AlterScheduler
{
public:
	AlterScheduler();
	~AlterScheduler();
	AlterScheduler(AlterScheduler const &) = delete;
	AlterScheduler & operator=(AlterScheduler const &) = delete;

	// A negative time throws "timeUntilNextAlter < 0". A request later than the object's
	// current one changes nothing.
	void scheduleAlter(std::shared_ptr<Object> const & object, float seconds);
	void scheduleAlterAt(std::shared_ptr<Object> const & object, uint32 time);
	void removeObject(std::shared_ptr<Object> const & object);
	// Moves the clock by the elapsed time and alters every object whose time is before it,
	// each with the time since its own last alter.
	void alter(std::vector<std::shared_ptr<Object>> & objectsToRemove, float elapsedSeconds);

	uint32 getNow() const;
	bool isScheduled(Object const * object) const;
	int getNumberOfScheduledObjects() const;
	int getNumberOfHeapItems() const;

private:
	struct Entry
	{
		std::shared_ptr<Object> object;
		uint32 lastAlterTime;
		uint32 nextAlterTime;
		uint32 sequenceNumber;
	};

	struct HeapItem
	{
		uint32 time;
		std::shared_ptr<Object> object;
		uint32 sequenceNumber;
	};

	uint32 addToNow(uint64 milliseconds);
	void rebase(uint64 & pending);
	void push(HeapItem && item);
	HeapItem pop();

	std::map<Object const *, Entry> m_entries;
	std::vector<HeapItem> m_heap;
	uint32 m_now;
	uint32 m_sequenceCounter;
};

#endif
