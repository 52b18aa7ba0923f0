#ifndef INCLUDED_AllocationCounter_H
#define INCLUDED_AllocationCounter_H

#include <cstddef>

// Counts the heap allocations made through operator new (every form) since it was made.
// Linking it replaces the global operator new and delete of the test program.
class AllocationCounter
{
public:
	AllocationCounter();

	size_t getAllocations() const;
	size_t getDeallocations() const;

	static size_t getTotalAllocations();
	static size_t getTotalDeallocations();

private:
	size_t m_allocationsAtStart;
	size_t m_deallocationsAtStart;
};

#endif
