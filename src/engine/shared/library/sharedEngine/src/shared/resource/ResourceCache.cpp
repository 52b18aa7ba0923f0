/*
 * Keeps one resource list's name-to-resource map under a single mutex, storing weak pointers so
 * that find gives an empty pointer once every holder has let the resource go. insert also keeps a
 * strong pointer in a set, except in a plain client, and those resources stay alive until
 * releaseStrongReferences swaps that set out.
 */
#include "shared/resource/ResourceCache.h"

#include "shared/core/Os.h"
#include "shared/resource/FileResource.h"

ResourceCache::ResourceCache(CrcString const & name) :
	m_name(name),
	m_mutex(),
	m_entries(),
	m_strongReferences()
{
}

ResourceCache::~ResourceCache() = default;

CrcString const & ResourceCache::getName() const
{
	return m_name;
}

std::shared_ptr<FileResource> ResourceCache::find(CrcString const & name)
{
	LockGuard const lock(m_mutex);
	auto const entry = m_entries.find(name);
	if (entry == m_entries.end())
		return std::shared_ptr<FileResource>();
	return entry->second.lock();
}

void ResourceCache::insert(CrcString const & name, std::shared_ptr<FileResource> const & resource)
{
	LockGuard const lock(m_mutex);
	m_entries.emplace(name, resource);
	// A client that is also a tool still keeps the strong pointer; only a client that is not a
	// tool relies on the weak entry alone.
	if (!Os::isClient() || Os::isTool())
		m_strongReferences.insert(resource);
}

void ResourceCache::remove(CrcString const & name)
{
	LockGuard const lock(m_mutex);
	m_entries.erase(name);
}

void ResourceCache::releaseStrongReferences()
{
	std::set<std::shared_ptr<FileResource>> released;
	{
		LockGuard const lock(m_mutex);
		released.swap(m_strongReferences);
	}
	// Destroyed outside the lock: each destruction calls back into remove().
}

void ResourceCache::getLiveResources(std::vector<std::shared_ptr<FileResource>> & resources)
{
	LockGuard const lock(m_mutex);
	// Entries whose resource has expired stay in the map but are skipped here, so the count may
	// exceed the resources returned.
	for (auto const & entry : m_entries)
		if (std::shared_ptr<FileResource> resource = entry.second.lock())
			resources.push_back(std::move(resource));
}

int ResourceCache::getNumberOfEntries() const
{
	LockGuard const lock(m_mutex);
	return static_cast<int>(m_entries.size());
}
