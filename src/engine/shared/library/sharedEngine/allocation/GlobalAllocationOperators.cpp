// The program's global allocation operators: every form sends its memory through
// MemoryManager, so that the memory tracker counts it. Kept out of the library, whose test
// programs replace the same operators with counters of their own; the application links
// the target sharedEngineAllocationOperators.

#include "shared/memory/MemoryManager.h"

#include <new>

// Plain and array forms call the same MemoryManager entry with the same argument, so the tracker
// cannot tell them apart.
void * operator new(size_t size) { return MemoryManager::operatorNew(size); }
void * operator new[](size_t size) { return MemoryManager::operatorNew(size); }
// These forms must return null rather than throw on failure, as the standard requires of them, so
// they go to the no-throw entry and are noexcept.
void * operator new(size_t size, std::nothrow_t const &) noexcept { return MemoryManager::operatorNewNoThrow(size); }
void * operator new[](size_t size, std::nothrow_t const &) noexcept { return MemoryManager::operatorNewNoThrow(size); }
// std::align_val_t is a scoped enum, so the alignment is cast to size_t before being passed on.
void * operator new(size_t size, std::align_val_t alignment) { return MemoryManager::operatorNew(size, static_cast<size_t>(alignment)); }
void * operator new[](size_t size, std::align_val_t alignment) { return MemoryManager::operatorNew(size, static_cast<size_t>(alignment)); }
void * operator new(size_t size, std::align_val_t alignment, std::nothrow_t const &) noexcept { return MemoryManager::operatorNewNoThrow(size, static_cast<size_t>(alignment)); }
void * operator new[](size_t size, std::align_val_t alignment, std::nothrow_t const &) noexcept { return MemoryManager::operatorNewNoThrow(size, static_cast<size_t>(alignment)); }

// Every delete form goes to the one operatorDelete with the pointer alone; any size or alignment
// argument is dropped, so MemoryManager works from the pointer.
void operator delete(void * pointer) noexcept { MemoryManager::operatorDelete(pointer); }
void operator delete[](void * pointer) noexcept { MemoryManager::operatorDelete(pointer); }
void operator delete(void * pointer, size_t) noexcept { MemoryManager::operatorDelete(pointer); }
void operator delete[](void * pointer, size_t) noexcept { MemoryManager::operatorDelete(pointer); }
// The language calls the nothrow deletes only when a constructor throws after a nothrow new; they
// release the same way as the others.
void operator delete(void * pointer, std::nothrow_t const &) noexcept { MemoryManager::operatorDelete(pointer); }
void operator delete[](void * pointer, std::nothrow_t const &) noexcept { MemoryManager::operatorDelete(pointer); }
void operator delete(void * pointer, std::align_val_t) noexcept { MemoryManager::operatorDelete(pointer); }
void operator delete[](void * pointer, std::align_val_t) noexcept { MemoryManager::operatorDelete(pointer); }
void operator delete(void * pointer, size_t, std::align_val_t) noexcept { MemoryManager::operatorDelete(pointer); }
void operator delete[](void * pointer, size_t, std::align_val_t) noexcept { MemoryManager::operatorDelete(pointer); }
void operator delete(void * pointer, std::align_val_t, std::nothrow_t const &) noexcept { MemoryManager::operatorDelete(pointer); }
void operator delete[](void * pointer, std::align_val_t, std::nothrow_t const &) noexcept { MemoryManager::operatorDelete(pointer); }
