#ifndef INCLUDED_ResourceCache_H
#define INCLUDED_ResourceCache_H

#include "shared/core/CrcString.h"
#include "shared/task/LockGuard.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

class FileResource;

// A resource list's cache: name -> weak pointer, so a resource lives exactly as long as its
// callers hold it. Servers and tools also keep a strong pointer per resource until
// releaseStrongReferences; the client never does.
class ResourceCache
{
public:
	explicit ResourceCache(CrcString const & name);
	~ResourceCache();
	ResourceCache(ResourceCache const &) = delete;
	ResourceCache & operator=(ResourceCache const &) = delete;

	CrcString const & getName() const;

	// Empty when there is no entry or its resource is gone.
	std::shared_ptr<FileResource> find(CrcString const & name);
	// An existing entry of the name is left as it is.
	void insert(CrcString const & name, std::shared_ptr<FileResource> const & resource);
	void remove(CrcString const & name);
	void releaseStrongReferences();

	// The live resources in cache order.
	void getLiveResources(std::vector<std::shared_ptr<FileResource>> & resources);
	int getNumberOfEntries() const;

private:
	CrcString const m_name;
	mutable Mutex m_mutex;
	std::map<CrcString, std::weak_ptr<FileResource>> m_entries;
	std::set<std::shared_ptr<FileResource>> m_strongReferences;
};

#endif
