#include "shared/resource/FileResource.h"

#include "shared/core/ErrorReporter.h"
#include "shared/file/FileNameUtilities.h"
#include "shared/task/LockGuard.h"

#include <map>
#include <set>

namespace FileResourceNamespace
{
	// Resources may outlive static destruction (a list held in a static pointer), so the
	// module's state is made on first use and never destroyed.
	struct FileResourceState
	{
		Mutex mutex;
		std::map<CrcString, FileResource *> registry;
		std::set<CrcString> filesWritten;
	};

	FileResourceState & getFileResourceState()
	{
		static FileResourceState * const state = new FileResourceState;
		return *state;
	}
}

using namespace FileResourceNamespace;

// Made on first use: lists and kinds may ask for them during static initialisation.
EventType<> const & FileResource::getChangedEvent()
{
	static EventType<> const event("FileResourceChangedEvent");
	return event;
}

EventType<CrcString const &> const & FileResource::getDestroyedEvent()
{
	static EventType<CrcString const &> const event("FileResourceDestroyedEvent");
	return event;
}

FileResource::FileResource(CrcString const & fileName) :
	m_fileName(fileName),
	m_name(fileName),
	m_memorySize(0),
	m_outOfDate(false),
	m_eventContext(nullptr)
{
}

FileResource::~FileResource()
{
	{
		FileResourceState & state = getFileResourceState();
		LockGuard const lock(state.mutex);
		state.registry.erase(m_name);
	}

	// The list that cached the resource drops its entry here; Event::fire calls copies of
	// the subscriptions, so a subscriber may unsubscribe during the call.
	if (m_eventContext)
	{
		CrcString const name(m_name);
		getDestroyedEvent().fire(*this, name);
	}
	delete m_eventContext;
}

EventContext *& FileResource::getEventContext()
{
	return m_eventContext;
}

EventContextOwner & FileResource::getEventContextOwner() const
{
	return const_cast<FileResource &>(*this);
}

void FileResource::validate() const
{
}

void FileResource::save(DataFileWriteInterface &) const
{
	FATAL(true, ("FileResource::save:  This method must be implemented in the specific file resource class before it can be called."));
}

void FileResource::encodeData(DataEncoder &) const
{
	FATAL(true, ("FileResource::encodeData:  This method must be implemented in the specific file resource class before it can be called."));
}

void FileResource::decodeData(DataEncoder const &)
{
	FATAL(true, ("FileResource::decodeData:  This method must be implemented in the specific file resource class before it can be called."));
}

void FileResource::getDebugReportNames(DebugReportNames &) const
{
}

void FileResource::debugReport(CrcString const &)
{
}

void FileResource::reload()
{
}

CrcString const & FileResource::getName() const
{
	return m_name;
}

CrcString const & FileResource::getFileName() const
{
	return m_fileName;
}

int32 FileResource::getMemorySize() const
{
	return m_memorySize;
}

void FileResource::setMemorySize(int32 const memorySize)
{
	m_memorySize = memorySize;
}

bool FileResource::isOutOfDate() const
{
	return m_outOfDate;
}

void FileResource::setOutOfDate(bool const outOfDate)
{
	m_outOfDate = outOfDate;
}

void FileResource::setName(CrcString const & name)
{
	WARNING(FileNameUtilities::isMalformed(name.getStdString()), ("FileResource name '%s' is malformed.", name.getString()));

	FileResourceState & state = getFileResourceState();
	LockGuard const lock(state.mutex);
	// A resource renamed (a list caches a referenced resource under the referring name too)
	// leaves no entry under its old name that would outlive it.
	if (m_name != name)
	{
		auto const entry = state.registry.find(m_name);
		if (entry != state.registry.end() && entry->second == this)
			state.registry.erase(entry);
		m_name = name;
	}
	state.registry.emplace(name, this);
}

void FileResource::reloadAndNotify()
{
	reload();
	getChangedEvent().fire(*this);
}

void FileResource::noteFileWritten(CrcString const & fileName)
{
	FileResourceState & state = getFileResourceState();
	LockGuard const lock(state.mutex);
	state.filesWritten.insert(fileName);
}

bool FileResource::wasFileWritten(CrcString const & fileName)
{
	FileResourceState & state = getFileResourceState();
	LockGuard const lock(state.mutex);
	return state.filesWritten.find(fileName) != state.filesWritten.end();
}

void FileResource::reportLeaks()
{
	FileResourceState & state = getFileResourceState();
	LockGuard const lock(state.mutex);
	for (auto const & entry : state.registry)
		REPORT_INFORMATION(("FileResource::reportLeaks: %s (%d) was leaked", entry.first.getString(), static_cast<int>(entry.second->getMemorySize())));
	WARNING(!state.registry.empty(), ("FileResource leaks reported"));
}

int FileResource::getNumberOfRegisteredResources()
{
	FileResourceState & state = getFileResourceState();
	LockGuard const lock(state.mutex);
	return static_cast<int>(state.registry.size());
}
