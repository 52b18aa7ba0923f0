#ifndef INCLUDED_CachingResourceList_H
#define INCLUDED_CachingResourceList_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/resource/ResourceList.h"

#include <memory>

class DataFileReadInterface;
class FileResource;
class ResourceCache;

// What the three list templates share: the default file, the cache, the configuration and
// debug flags, and the steps of fetching that do not depend on how a resource is created.
// A template's fetch is:
//
//   MemoryTracker::ScopedSystem const memorySystem(getMemorySystemId());
//   if (cached = findCached(name)) return it;
//   checkFetchAllowed(name);                   (not FactoryFileResourceList)
//   fileName = chooseFileName(name);           (the default file when name is missing)
//   before = MemoryTracker::getCurrentBytesAllocated();
//   { AutoFetch const autoFetch(name, this); create the resource from fileName; }
//   adopt(resource, name, MemoryTracker::getCurrentBytesAllocated() - before);
//
// Configuration (section given by the template): "cacheEnabled" (true), "logFetch",
// "logNew", "logCreate" (false); the three flags are debug flags of the section followed by
// "/logFetch" (and so on) under the list's name.
class CachingResourceList : public ResourceList
{
public:
	~CachingResourceList() override;

	CrcString const & getDefaultFileName() const;
	bool isCacheEnabled() const;
	int getNumberOfCachedResources() const;

	void debugReport() override;
	void debugLog() override;
	void releaseCachedResources() override;
	void reloadAll() override;

	// The subscriber of each cached resource's "FileResourceDestroyedEvent".
	void fileResourceDestroyed(CrcString const & name);

protected:
	// A default file that does not exist is fatal; no default file warns when asked to.
	CachingResourceList(char const * name, char const * configurationSection, CrcString const & defaultFileName, bool warnWhenNoDefault);

	int32 getMemorySystemId() const;
	// Creations are timed while it is on.
	bool const * getLogCreateFlag() const;
	// The live cached resource of the name, or empty. A resource made from the default file
	// warns again on every hit.
	std::shared_ptr<FileResource> findCached(CrcString const & name);
	// Only warns: the flag is the one guard against loading from another thread.
	void checkFetchAllowed(CrcString const & name) const;
	// The name, or the default file's name (with a warning) when the name is empty or no
	// such file exists; fatal when there is no default file.
	CrcString chooseFileName(CrcString const & name) const;
	// Names a newly made resource, keeps the bytes its creation allocated and caches it.
	void adopt(std::shared_ptr<FileResource> const & resource, CrcString const & name, int64 bytesAllocated);
	// A reader over the file, positioned at its first block; fatal when no encoding fits.
	std::shared_ptr<DataFileReadInterface> openDataFile(CrcString const & fileName) const;

private:
	CrcString const m_defaultFileName;
	std::shared_ptr<ResourceCache> m_cache;
	int32 m_memorySystemId;
	bool m_logFetch;
	bool m_logNew;
	bool m_logCreate;
	bool m_flagsRegistered;
};

#endif
