#ifndef INCLUDED_MemoryTracker_H
#define INCLUDED_MemoryTracker_H

#include "shared/core/MemorySystem.h"
#include "shared/core/Types.h"

#include <cstddef>
#include <new>

// Allocation statistics and memory-tracking scopes. The counters cover whatever goes through
// MemoryManager (everything, once the application links the global allocation operators);
// the frame counts are those since they were last taken.
class MemoryTracker
{
public:
	// Makes a named system current for a scope and restores the previous one after it.
	typedef MemorySystem::Scoped ScopedSystem;

	static MemoryTracker & getInstance();

	// Registers and unregisters the tracker's debug flags.
	static void install();
	static void remove();

	// Systems are not told apart: every name gets id 0.
	static int32 registerSystem(char const * name);
	static int32 getCurrentSystem();

	static int64 getCurrentBytesAllocated();
	static int64 getCurrentAllocations();
	static int64 getMaximumBytesAllocated();
	static int64 getMaximumAllocations();
	static int64 takeFrameBytesAllocated();
	static int64 takeFrameAllocations();
	static void dump();

	~MemoryTracker();
	MemoryTracker(MemoryTracker const &) = delete;
	MemoryTracker & operator=(MemoryTracker const &) = delete;

	// The handler in force when the tracker was made; the allocation operators retry through it.
	std::new_handler getNewHandler() const;

private:
	friend class MemoryManager;

	static void recordAllocation(size_t bytes);
	static void recordRelease(size_t bytes);

	MemoryTracker();

	std::new_handler m_newHandler;
	bool m_debugReport;
	bool m_logAllocations;
	bool m_logAllocationsNextFrame;
	bool m_logLongerThanOneFramePerFrameAllocations;
	bool m_logSystemsNextFrame;
	bool m_reportSystems;
};

#endif
