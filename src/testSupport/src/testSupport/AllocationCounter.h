#ifndef INCLUDED_AllocationCounter_H
#define INCLUDED_AllocationCounter_H

#include <cstddef>

// Counts the heap allocations made through operator new (every form) since it was made.
// Linking it replaces the global operator new and delete of the test program.
//
// malloc is not counted, and need not be for the project's own code: it allocates through
// operator new (containers, make_shared, new), and its one call of malloc, in MemoryManager,
// runs only under the application's operator new, which this replaces. Left out are the
// mallocs made inside the C library (fopen, opendir) and outside libraries (Mesa, FreeType,
// OpenAL): theirs, not the project's to remove, so a count over a GL frame is the project's
// allocations, not the driver's. Replacing malloc as well is not worth it: in the sanitizer
// builds the runtime owns malloc, and taking it over would take heap checking from every
// program that links this.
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
