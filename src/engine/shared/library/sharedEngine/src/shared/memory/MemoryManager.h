#ifndef INCLUDED_MemoryManager_H
#define INCLUDED_MemoryManager_H

#include "shared/core/Types.h"

#include <cstddef>

// The one allocation primitive behind the global allocation operators: the platform's
// malloc and free, with a small header that lets the memory tracker count bytes exactly.
// Memory from allocate goes back through free, never to the platform's free directly.
class MemoryManager
{
public:
	static size_t const cms_defaultAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

	// Null when the platform has no memory; the system handle is ignored.
	static void * allocate(int32 systemHandle, size_t size, size_t alignment = cms_defaultAlignment);
	static void free(int32 systemHandle, void * pointer);

	// What the global operators do: retry through the tracker's new-handler while there is
	// one, then throw std::bad_alloc (or return null for the no-throw forms).
	static void * operatorNew(size_t size, size_t alignment = cms_defaultAlignment);
	static void * operatorNewNoThrow(size_t size, size_t alignment = cms_defaultAlignment) noexcept;
	static void operatorDelete(void * pointer) noexcept;
};

#endif
