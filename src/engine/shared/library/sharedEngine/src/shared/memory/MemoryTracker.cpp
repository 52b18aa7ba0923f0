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
	std::atomic<int64> ms_currentBytes{0};
	std::atomic<int64> ms_currentAllocations{0};
	std::atomic<int64> ms_maximumBytes{0};
	std::atomic<int64> ms_maximumAllocations{0};
	std::atomic<int64> ms_frameBytes{0};
	std::atomic<int64> ms_frameAllocations{0};

	int32 ms_currentSystemId = 0;
	bool ms_destroyed = false;
	bool ms_flagsRegistered = false;

	void raiseMaximum(std::atomic<int64> & maximum, int64 const value)
	{
		int64 seen = maximum.load(std::memory_order_relaxed);
		while (value > seen && !maximum.compare_exchange_weak(seen, value, std::memory_order_relaxed))
		{
		}
	}

	void debugReport()
	{
	}

	// The flags may already be gone with the registry (an exit chain that ran first).
	void unregisterFlag(bool & flag, char const * const key)
	{
		std::string const name = std::string(cms_memoryTrackerSection) + "/" + key;
		for (int i = 0; i < DebugFlags::getNumberOfFlags(); ++i)
			if (DebugFlags::getFlagName(i) == name)
			{
				DebugFlags::unregisterFlag(flag);
				return;
			}
	}
}

using namespace MemoryTrackerNamespace;

MemoryTracker::ScopedSystem::ScopedSystem(int32 const systemId) :
	m_previousSystemId(ms_currentSystemId)
{
	ms_currentSystemId = systemId;
}

MemoryTracker::ScopedSystem::~ScopedSystem()
{
	ms_currentSystemId = m_previousSystemId;
}

MemoryTracker & MemoryTracker::getInstance()
{
	static MemoryTracker tracker;
	WARNING(ms_destroyed, ("MemoryTracker is being used after it was destroyed!"));
	return tracker;
}

void MemoryTracker::install()
{
	MemoryTracker & tracker = getInstance();
	DebugFlags::registerFlag(tracker.m_debugReport, cms_memoryTrackerSection, "debugReport", debugReport);
	DebugFlags::registerFlag(tracker.m_logAllocations, cms_memoryTrackerSection, "logAllocations");
	DebugFlags::registerFlag(tracker.m_logAllocationsNextFrame, cms_memoryTrackerSection, "logAllocationsNextFrame");
	DebugFlags::registerFlag(tracker.m_logLongerThanOneFramePerFrameAllocations, cms_memoryTrackerSection, "logLongerThanOneFramePerFrameAllocations");
	DebugFlags::registerFlag(tracker.m_logSystemsNextFrame, cms_memoryTrackerSection, "logSystemsNextFrame");
	DebugFlags::registerFlag(tracker.m_reportSystems, cms_memoryTrackerSection, "reportSystems");
	ms_flagsRegistered = true;
}

void MemoryTracker::remove()
{
	if (!ms_flagsRegistered)
		return;
	ms_flagsRegistered = false;
	if (!DebugFlags::isInstalled())
		return;
	MemoryTracker & tracker = getInstance();
	unregisterFlag(tracker.m_debugReport, "debugReport");
	unregisterFlag(tracker.m_logAllocations, "logAllocations");
	unregisterFlag(tracker.m_logAllocationsNextFrame, "logAllocationsNextFrame");
	unregisterFlag(tracker.m_logLongerThanOneFramePerFrameAllocations, "logLongerThanOneFramePerFrameAllocations");
	unregisterFlag(tracker.m_logSystemsNextFrame, "logSystemsNextFrame");
	unregisterFlag(tracker.m_reportSystems, "reportSystems");
}

int32 MemoryTracker::registerSystem(char const *)
{
	return 0;
}

int32 MemoryTracker::getCurrentSystem()
{
	return ms_currentSystemId;
}

int64 MemoryTracker::getCurrentBytesAllocated()
{
	return ms_currentBytes.load(std::memory_order_relaxed);
}

int64 MemoryTracker::getCurrentAllocations()
{
	return ms_currentAllocations.load(std::memory_order_relaxed);
}

int64 MemoryTracker::getMaximumBytesAllocated()
{
	return ms_maximumBytes.load(std::memory_order_relaxed);
}

int64 MemoryTracker::getMaximumAllocations()
{
	return ms_maximumAllocations.load(std::memory_order_relaxed);
}

int64 MemoryTracker::takeFrameBytesAllocated()
{
	return ms_frameBytes.exchange(0, std::memory_order_relaxed);
}

int64 MemoryTracker::takeFrameAllocations()
{
	return ms_frameAllocations.exchange(0, std::memory_order_relaxed);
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
	ErrorReporter::setCollectWarnings(true);
}

MemoryTracker::~MemoryTracker()
{
	ErrorReporter::setCollectWarnings(false);
	ms_destroyed = true;
}

std::new_handler MemoryTracker::getNewHandler() const
{
	return m_newHandler;
}

void MemoryTracker::recordAllocation(size_t const bytes)
{
	int64 const size = static_cast<int64>(bytes);
	raiseMaximum(ms_maximumBytes, ms_currentBytes.fetch_add(size, std::memory_order_relaxed) + size);
	raiseMaximum(ms_maximumAllocations, ms_currentAllocations.fetch_add(1, std::memory_order_relaxed) + 1);
	ms_frameBytes.fetch_add(size, std::memory_order_relaxed);
	ms_frameAllocations.fetch_add(1, std::memory_order_relaxed);
}

void MemoryTracker::recordRelease(size_t const bytes)
{
	ms_currentBytes.fetch_sub(static_cast<int64>(bytes), std::memory_order_relaxed);
	ms_currentAllocations.fetch_sub(1, std::memory_order_relaxed);
}
