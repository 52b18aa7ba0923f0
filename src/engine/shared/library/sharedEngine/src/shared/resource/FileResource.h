#ifndef INCLUDED_FileResource_H
#define INCLUDED_FileResource_H

#include "shared/core/CrcString.h"
#include "shared/event/Event.h"

#include <memory>
#include <utility>
#include <vector>

class DataEncoder;
class DataFileWriteInterface;

// The base of every resource loaded from a data file. Resources are made by the resource
// lists (FileResourceList, DataFileResourceList, FactoryFileResourceList) and always owned
// through shared pointers, so a FileResource must be created into one.
//
// Two names: the file name is the file actually read (a list's default file when the
// requested one is missing); the name is the one the resource was requested and cached
// under, which every message and every reload uses.
//
// Events on the resource's own context: "FileResourceChangedEvent" (no argument) after a
// reload, and "FileResourceDestroyedEvent" (the name) from the destructor.
class FileResource : public EventContextOwner, public std::enable_shared_from_this<FileResource>
{
public:
	typedef std::vector<std::pair<CrcString, bool>> DebugReportNames;

	static EventType<> const & getChangedEvent();
	static EventType<CrcString const &> const & getDestroyedEvent();

	explicit FileResource(CrcString const & fileName);
	~FileResource() override;
	FileResource(FileResource const &) = delete;
	FileResource & operator=(FileResource const &) = delete;

	EventContext *& getEventContext() override;
	// Lists hand out const resources; listening to one changes nothing of its contents.
	EventContextOwner & getEventContextOwner() const;

	// Resource kinds check the files they refer to here.
	virtual void validate() const;
	// Fatal unless the kind implements them.
	virtual void save(DataFileWriteInterface & writer) const;
	virtual void encodeData(DataEncoder & encoder) const;
	virtual void decodeData(DataEncoder const & encoder);
	// The reports the kind offers; the flag is true for a report that edits the resource's data.
	virtual void getDebugReportNames(DebugReportNames & names) const;
	virtual void debugReport(CrcString const & reportName);
	// Kinds that support it clear themselves and read their file again by name.
	virtual void reload();

	CrcString const & getName() const;
	CrcString const & getFileName() const;
	int32 getMemorySize() const;
	void setMemorySize(int32 memorySize);
	bool isOutOfDate() const;
	void setOutOfDate(bool outOfDate);

	// Takes the name and enters the resource into the live-resource registry (the first
	// resource of a name stays registered). A malformed name is only a warning.
	void setName(CrcString const & name);
	// reload(), then "FileResourceChangedEvent".
	void reloadAndNotify();

	static void noteFileWritten(CrcString const & fileName);
	static bool wasFileWritten(CrcString const & fileName);
	// One information line per live registered resource, then a warning when there were any.
	static void reportLeaks();
	static int getNumberOfRegisteredResources();

private:
	CrcString m_fileName;
	CrcString m_name;
	int32 m_memorySize;
	bool m_outOfDate;
	EventContext * m_eventContext;
};

#endif
