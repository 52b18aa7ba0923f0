/*
 * Wraps malloc with a header placed just before each returned pointer, holding the requested size
 * for the tracker and the distance back to malloc's own block. allocate makes room for the header
 * and, above the default alignment, for the alignment too; free reads the header, reports the size
 * and frees the raw pointer. operatorNew retries allocate through the tracker's new-handler.
 */
#include "shared/memory/MemoryManager.h"

#include "shared/memory/MemoryTracker.h"

#include <cstdint>
#include <cstdlib>
#include <new>

namespace MemoryManagerNamespace
{
	// Lies just before every block handed out; its size keeps the block at the default alignment.
	struct AllocationHeader
	{
		uint64 size;
		uint64 offset;
	};

	size_t const cms_allocationHeaderSize = MemoryManager::cms_defaultAlignment;
	static_assert(sizeof(AllocationHeader) <= cms_allocationHeaderSize, "the header must fit before an aligned block");

	AllocationHeader * getAllocationHeader(void * const pointer)
	{
		return reinterpret_cast<AllocationHeader *>(static_cast<char *>(pointer) - sizeof(AllocationHeader));
	}
}

using namespace MemoryManagerNamespace;

void * MemoryManager::allocate(int32, size_t const size, size_t const alignment)
{
	// With a 16-byte header and alignment 64, 80 extra bytes are taken; raw + 16 rounded up to 64
	// lies 16 to 79 bytes in, so the header always fits before the block.
	size_t const extra = alignment > cms_allocationHeaderSize ? alignment : 0;
	// The sum passed to malloc cannot wrap round.
	if (size > SIZE_MAX - cms_allocationHeaderSize - extra)
		return nullptr;

	char * const raw = static_cast<char *>(malloc(size + cms_allocationHeaderSize + extra));
	if (!raw)
		return nullptr;

	uintptr_t user = reinterpret_cast<uintptr_t>(raw) + cms_allocationHeaderSize;
	if (extra)
		user = (user + alignment - 1) & ~static_cast<uintptr_t>(alignment - 1);
	void * const pointer = reinterpret_cast<void *>(user);

	AllocationHeader * const header = getAllocationHeader(pointer);
	header->size = size;
	// What free subtracts to get back to malloc's pointer.
	header->offset = user - reinterpret_cast<uintptr_t>(raw);
	MemoryTracker::recordAllocation(size);
	return pointer;
}

void MemoryManager::free(int32, void * const pointer)
{
	if (!pointer)
		return;
	AllocationHeader const * const header = getAllocationHeader(pointer);
	MemoryTracker::recordRelease(static_cast<size_t>(header->size));
	::free(static_cast<char *>(pointer) - header->offset);
}

void * MemoryManager::operatorNew(size_t const size, size_t const alignment)
{
	while (true)
	{
		if (void * const pointer = allocate(0, size, alignment))
			return pointer;
		// The handler the tracker read when it was built, not the current one.
		std::new_handler const handler = MemoryTracker::getInstance().getNewHandler();
		if (!handler)
			throw std::bad_alloc();
		handler();
	}
}

void * MemoryManager::operatorNewNoThrow(size_t const size, size_t const alignment) noexcept
{
	try
	{
		return operatorNew(size, alignment);
	}
	catch (std::bad_alloc const &)
	{
		return nullptr;
	}
}

void MemoryManager::operatorDelete(void * const pointer) noexcept
{
	free(0, pointer);
}
