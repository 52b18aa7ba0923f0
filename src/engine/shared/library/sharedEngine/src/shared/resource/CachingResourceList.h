#ifndef INCLUDED_CachingResourceList_H
#define INCLUDED_CachingResourceList_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/memory/MemoryTracker.h"
#include "shared/resource/ResourceList.h"
#include "shared/time/BlockTimer.h"

#include <memory>

class DataFileReadInterface;
class FileResource;
class ResourceCache;

// What the three list templates share: the default file, the cache, the configuration and
// debug flags, and the steps of fetching that do not depend on how a resource is created.
// A template's fetch is fetchResource with its way of creating a resource from a file name:
//
//   MemoryTracker::ScopedSystem const memorySystem(getMemorySystemId());
//   if (cached = findCached(name)) return it;
//   checkFetchAllowed(name);                   (not FactoryFileResourceList)
//   fileName = chooseFileName(name);           (the default file when name is missing)
//   before = MemoryTracker::getCurrentBytesAllocated();
//   { CreationScope const scope(*this, name); create the resource from fileName; }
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
	// The bracket around a creation: the fetch stands on the AutoFetch stack, and the
	// creation is timed while "logCreate" is on.
	class CreationScope
	{
	public:
		CreationScope(CachingResourceList const & list, CrcString const & name);
		CreationScope(CreationScope const &) = delete;
		CreationScope & operator=(CreationScope const &) = delete;

	private:
		ResourceList::AutoFetch const m_autoFetch;
		BlockTimer const m_timer;
	};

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

	// The steps above around create (std::shared_ptr<T> (CrcString const & fileName)), which
	// opens its own CreationScope. An empty resource is passed on uncached.
	template <typename T, typename Create>
	std::shared_ptr<T const> fetchResource(CrcString const & name, bool checkAllowed, Create const & create);

private:
	CrcString const m_defaultFileName;
	std::shared_ptr<ResourceCache> m_cache;
	int32 m_memorySystemId;
	bool m_logFetch;
	bool m_logNew;
	bool m_logCreate;
	bool m_flagsRegistered;
};

// ======================================================================

template <typename T, typename Create>
std::shared_ptr<T const> CachingResourceList::fetchResource(CrcString const & name, bool const checkAllowed, Create const & create)
{
	MemoryTracker::ScopedSystem const memorySystem(getMemorySystemId());
	if (std::shared_ptr<FileResource> cached = findCached(name))
		return std::static_pointer_cast<T const>(std::move(cached));

	if (checkAllowed)
		checkFetchAllowed(name);
	CrcString const fileName(chooseFileName(name));

	int64 const bytesBefore = MemoryTracker::getCurrentBytesAllocated();
	std::shared_ptr<T> const resource = create(fileName);
	if (!resource)
		return resource;
	adopt(resource, name, MemoryTracker::getCurrentBytesAllocated() - bytesBefore);
	return resource;
}

#endif
