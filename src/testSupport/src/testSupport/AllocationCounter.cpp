/*
 * Replaces the program's global operator new and delete, so that each allocation attempt and each
 * release of a non-null pointer is counted in two process-wide atomic counters. An
 * AllocationCounter takes a snapshot of both counts when it is constructed. Its getters return how
 * many have happened since then, while the static getters return the totals. The counts are shared
 * by all threads, so a counter includes allocations made by any thread between its construction
 * and the query.
 */
#include "testSupport/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace AllocationCounterNamespace
{
	std::atomic<size_t> ms_allocations{0};
	std::atomic<size_t> ms_deallocations{0};

	void * allocate(size_t size)
	{
		++ms_allocations;
		// Asking for one byte when the size is 0 gives a distinct non-null pointer, which a null
		// result from malloc(0) would otherwise turn into a bad_alloc.
		void * const memory = malloc(size ? size : 1);
		if (!memory)
			throw std::bad_alloc();
		return memory;
	}

	void * allocateAligned(size_t size, std::align_val_t alignment)
	{
		++ms_allocations;
		size_t const align = static_cast<size_t>(alignment);
		// aligned_alloc is given a size that is a multiple of the alignment; for example, 20 bytes
		// at 16 become 32, and 0 bytes become 16.
		size_t const rounded = ((size ? size : 1) + align - 1) / align * align;
		void * const memory = aligned_alloc(align, rounded);
		if (!memory)
			throw std::bad_alloc();
		return memory;
	}

	void release(void * memory)
	{
		// Deleting null frees nothing and is not counted.
		if (!memory)
			return;
		++ms_deallocations;
		free(memory);
	}
}

using namespace AllocationCounterNamespace;

AllocationCounter::AllocationCounter() :
	m_allocationsAtStart(ms_allocations.load()),
	m_deallocationsAtStart(ms_deallocations.load())
{
}

size_t AllocationCounter::getAllocations() const
{
	// A difference from the snapshot, so anything allocated before construction is not counted.
	return ms_allocations.load() - m_allocationsAtStart;
}

size_t AllocationCounter::getDeallocations() const
{
	return ms_deallocations.load() - m_deallocationsAtStart;
}

size_t AllocationCounter::getTotalAllocations()
{
	return ms_allocations.load();
}

size_t AllocationCounter::getTotalDeallocations()
{
	return ms_deallocations.load();
}

void * operator new(size_t size) { return allocate(size); }
void * operator new[](size_t size) { return allocate(size); }
void * operator new(size_t size, std::nothrow_t const &) noexcept
{
	// The nothrow forms turn bad_alloc into null; the failed attempt is still counted, because
	// allocate counts before it calls malloc.
	try { return allocate(size); } catch (...) { return nullptr; }
}
void * operator new[](size_t size, std::nothrow_t const &) noexcept
{
	try { return allocate(size); } catch (...) { return nullptr; }
}
void * operator new(size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }
void * operator new[](size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }

void operator delete(void * memory) noexcept { release(memory); }
void operator delete[](void * memory) noexcept { release(memory); }
void operator delete(void * memory, size_t) noexcept { release(memory); }
void operator delete[](void * memory, size_t) noexcept { release(memory); }
void operator delete(void * memory, std::nothrow_t const &) noexcept { release(memory); }
void operator delete[](void * memory, std::nothrow_t const &) noexcept { release(memory); }
// Memory from aligned_alloc is also released with free, so every delete form shares release and
// its single count.
void operator delete(void * memory, std::align_val_t) noexcept { release(memory); }
void operator delete[](void * memory, std::align_val_t) noexcept { release(memory); }
void operator delete(void * memory, size_t, std::align_val_t) noexcept { release(memory); }
void operator delete[](void * memory, size_t, std::align_val_t) noexcept { release(memory); }
