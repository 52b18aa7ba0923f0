/*
 * Counts live and peak bytes and allocations, and per-frame totals, in relaxed atomics fed by
 * MemoryManager's allocate and free. The tracker object is a function-local static that holds the
 * new-handler found at its construction and six debug flags, which install registers and remove
 * unregisters. The counters work whatever the object's lifetime; warning collection is switched on
 * by construction and install and off by destruction and remove. Peaks rise through a
 * compare-exchange loop, and the take functions read and reset the frame totals in one step.
 */
#include "shared/memory/MemoryTracker.h"

#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"

#include <atomic>
#include <string>

namespace MemoryTrackerNamespace
{
	char const * const cms_memoryTrackerSection = "SharedEngine/MemoryTracker";

	// Plain atomics, not members: allocations are counted from any thread, before the tracker
	// is made and after it is gone.
	std::atomic<int64> ms_trackedCurrentBytes{0};
	std::atomic<int64> ms_trackedCurrentAllocations{0};
	std::atomic<int64> ms_trackedMaximumBytes{0};
	std::atomic<int64> ms_trackedMaximumAllocations{0};
	std::atomic<int64> ms_trackedFrameBytes{0};
	std::atomic<int64> ms_trackedFrameAllocations{0};

	bool ms_trackerDestroyed = false;
	bool ms_trackerFlagsRegistered = false;

	void raiseTrackedMaximum(std::atomic<int64> & maximum, int64 const value)
	{
		int64 seen = maximum.load(std::memory_order_relaxed);
		// A failed exchange reloads seen, so the loop ends once another thread has stored a peak
		// at least as large; with seen 100, value 90 leaves it at 100.
		while (value > seen && !maximum.compare_exchange_weak(seen, value, std::memory_order_relaxed))
		{
		}
	}

	void trackerDebugReport()
	{
	}

	// The flags may already be gone with the registry (an exit chain that ran first).
	void unregisterTrackerFlag(bool & flag)
	{
		if (DebugFlags::isRegistered(flag))
			DebugFlags::unregisterFlag(flag);
	}
}

using namespace MemoryTrackerNamespace;

MemoryTracker & MemoryTracker::getInstance()
{
	// Made on the first call, thread-safely, and destroyed at exit.
	static MemoryTracker tracker;
	// After destruction it still hands back the object, with a warning.
	WARNING(ms_trackerDestroyed, ("MemoryTracker is being used after it was destroyed!"));
	return tracker;
}

void MemoryTracker::install()
{
	MemoryTracker & tracker = getInstance();
	DebugFlags::registerFlag(tracker.m_debugReport, cms_memoryTrackerSection, "debugReport", trackerDebugReport);
	DebugFlags::registerFlag(tracker.m_logAllocations, cms_memoryTrackerSection, "logAllocations");
	DebugFlags::registerFlag(tracker.m_logAllocationsNextFrame, cms_memoryTrackerSection, "logAllocationsNextFrame");
	DebugFlags::registerFlag(tracker.m_logLongerThanOneFramePerFrameAllocations, cms_memoryTrackerSection, "logLongerThanOneFramePerFrameAllocations");
	DebugFlags::registerFlag(tracker.m_logSystemsNextFrame, cms_memoryTrackerSection, "logSystemsNextFrame");
	DebugFlags::registerFlag(tracker.m_reportSystems, cms_memoryTrackerSection, "reportSystems");
	// Lets remove run its work only once, and only after install.
	ms_trackerFlagsRegistered = true;
	// The engine's warnings are kept from its install to its removal (the client draws them).
	ErrorReporter::setCollectWarnings(true);
}

void MemoryTracker::remove()
{
	// Without a prior install, or a second time, remove does nothing.
	if (!ms_trackerFlagsRegistered)
		return;
	ms_trackerFlagsRegistered = false;
	ErrorReporter::setCollectWarnings(false);
	// Collection is switched off even when the flag registry is already gone.
	if (!DebugFlags::isInstalled())
		return;
	MemoryTracker & tracker = getInstance();
	unregisterTrackerFlag(tracker.m_debugReport);
	unregisterTrackerFlag(tracker.m_logAllocations);
	unregisterTrackerFlag(tracker.m_logAllocationsNextFrame);
	unregisterTrackerFlag(tracker.m_logLongerThanOneFramePerFrameAllocations);
	unregisterTrackerFlag(tracker.m_logSystemsNextFrame);
	unregisterTrackerFlag(tracker.m_reportSystems);
}

int32 MemoryTracker::registerSystem(char const * const name)
{
	return MemorySystem::registerSystem(name);
}

int32 MemoryTracker::getCurrentSystem()
{
	return MemorySystem::getCurrent();
}

int64 MemoryTracker::getCurrentBytesAllocated()
{
	return ms_trackedCurrentBytes.load(std::memory_order_relaxed);
}

int64 MemoryTracker::getCurrentAllocations()
{
	return ms_trackedCurrentAllocations.load(std::memory_order_relaxed);
}

int64 MemoryTracker::getMaximumBytesAllocated()
{
	return ms_trackedMaximumBytes.load(std::memory_order_relaxed);
}

int64 MemoryTracker::getMaximumAllocations()
{
	return ms_trackedMaximumAllocations.load(std::memory_order_relaxed);
}

int64 MemoryTracker::takeFrameBytesAllocated()
{
	// Reading and zeroing in one exchange loses no allocation that lands between them.
	return ms_trackedFrameBytes.exchange(0, std::memory_order_relaxed);
}

int64 MemoryTracker::takeFrameAllocations()
{
	return ms_trackedFrameAllocations.exchange(0, std::memory_order_relaxed);
}

void MemoryTracker::dump()
{
}

MemoryTracker::MemoryTracker() :
	m_newHandler(nullptr),
	m_debugReport(false),
	m_logAllocations(false),
	m_logAllocationsNextFrame(false),
	m_logLongerThanOneFramePerFrameAllocations(false),
	m_logSystemsNextFrame(false),
	m_reportSystems(false)
{
	// Reading the handler means setting it; put it straight back.
	m_newHandler = std::set_new_handler(nullptr);
	std::set_new_handler(m_newHandler);
	// Collection stays on for the object's life, as well as between install and remove.
	ErrorReporter::setCollectWarnings(true);
}

MemoryTracker::~MemoryTracker()
{
	ErrorReporter::setCollectWarnings(false);
	// Checked by getInstance to warn about use after exit.
	ms_trackerDestroyed = true;
}

std::new_handler MemoryTracker::getNewHandler() const
{
	return m_newHandler;
}

void MemoryTracker::recordAllocation(size_t const bytes)
{
	int64 const size = static_cast<int64>(bytes);
	// fetch_add returns the old total, so adding size gives the new one: 100 live bytes and a
	// 24-byte allocation test 124 against the peak.
	raiseTrackedMaximum(ms_trackedMaximumBytes, ms_trackedCurrentBytes.fetch_add(size, std::memory_order_relaxed) + size);
	raiseTrackedMaximum(ms_trackedMaximumAllocations, ms_trackedCurrentAllocations.fetch_add(1, std::memory_order_relaxed) + 1);
	ms_trackedFrameBytes.fetch_add(size, std::memory_order_relaxed);
	ms_trackedFrameAllocations.fetch_add(1, std::memory_order_relaxed);
}

void MemoryTracker::recordRelease(size_t const bytes)
{
	// Only the live totals drop; peaks and frame totals count allocations alone.
	ms_trackedCurrentBytes.fetch_sub(static_cast<int64>(bytes), std::memory_order_relaxed);
	ms_trackedCurrentAllocations.fetch_sub(1, std::memory_order_relaxed);
}
