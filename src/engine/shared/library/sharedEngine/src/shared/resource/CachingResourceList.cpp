/*
 * Holds what the caching resource lists share. The constructor reads the configuration keys, makes
 * the cache when it is enabled, checks the default file and registers the debug flags; the
 * destructor undoes the subscriptions and the flags. Fetching is split into steps that the
 * templates call in turn: findCached, checkFetchAllowed, chooseFileName, the creation, then adopt.
 * adopt names the resource, records the bytes its creation allocated, caches it and subscribes to
 * its destroyed event, so fileResourceDestroyed can drop the cache entry. With the cache disabled,
 * every cache-dependent step does nothing.
 */
#include "shared/resource/CachingResourceList.h"

#include "shared/core/ConfigFile.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Exception.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/file/FileSystem.h"
#include "shared/memory/MemoryTracker.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceCache.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace CachingResourceListNamespace
{
	bool getResourceListConfiguredBool(char const * const section, char const * const key, bool const defaultValue)
	{
		// Falls back to the given default when no configuration file is installed, so a list can
		// be built before one exists.
		return ConfigFile::isInstalled() ? ConfigFile::getKeyBool(section, key, defaultValue) : defaultValue;
	}

	int32 clampMemorySize(int64 const value)
	{
		// A byte delta beyond int32 stays at the nearest bound: a creation that allocated
		// 3,000,000,000 bytes is recorded as 2147483647.
		return static_cast<int32>(std::clamp<int64>(value, INT_MIN, INT_MAX));
	}
}

using namespace CachingResourceListNamespace;

CachingResourceList::CreationScope::CreationScope(CachingResourceList const & list, CrcString const & name) :
	m_autoFetch(name, &list),
	m_timer(list.getLogCreateFlag(), list.getName())
{
}

CachingResourceList::CachingResourceList(char const * const name, char const * const configurationSection, CrcString const & defaultFileName, bool const warnWhenNoDefault) :
	ResourceList(name),
	m_defaultFileName(defaultFileName),
	m_cache(),
	m_memorySystemId(MemoryTracker::registerSystem(name)),
	m_logFetch(false),
	m_logNew(false),
	m_logCreate(false),
	m_flagsRegistered(false)
{
	// The cache is named after the list; without it, isCacheEnabled is false and every fetch
	// creates a fresh resource.
	if (getResourceListConfiguredBool(configurationSection, "cacheEnabled", true))
		m_cache = std::make_shared<ResourceCache>(CrcString(getName()));
	m_logFetch = getResourceListConfiguredBool(configurationSection, "logFetch", false);
	m_logNew = getResourceListConfiguredBool(configurationSection, "logNew", false);
	m_logCreate = getResourceListConfiguredBool(configurationSection, "logCreate", false);

	// Having no default file only warns here; chooseFileName later makes a missing resource fatal
	// instead of falling back.
	if (m_defaultFileName.isEmpty())
		WARNING(warnWhenNoDefault, ("%s: does not specify a default file name.  If a resource is fetched from this system and it does not exist, the game may crash.", getName()));
	else
		FATAL(!FileSystem::exists(m_defaultFileName, true), ("%s: %s must exist as a fallback resource, but could not be found", getName(), m_defaultFileName.getString()));

	// Registered last: a list whose construction failed must leave no flag behind.
	if (DebugFlags::isInstalled())
	{
		std::string const section(configurationSection);
		DebugFlags::registerFlag(m_logFetch, (section + "/logFetch").c_str(), getName());
		DebugFlags::registerFlag(m_logNew, (section + "/logNew").c_str(), getName());
		DebugFlags::registerFlag(m_logCreate, (section + "/logCreate").c_str(), getName());
		m_flagsRegistered = true;
	}
}

CachingResourceList::~CachingResourceList()
{
	// Resources may outlive their list; they must not call back into it.
	if (m_cache)
	{
		std::vector<std::shared_ptr<FileResource>> resources;
		// Each resource the cache can still reach is unsubscribed; the shared pointers in the
		// vector keep each one alive during the loop.
		m_cache->getLiveResources(resources);
		for (std::shared_ptr<FileResource> const & resource : resources)
			FileResource::getDestroyedEvent().unsubscribe(resource->getEventContextOwner(), this, &CachingResourceList::fileResourceDestroyed);
	}

	// The debug flags may have gone first when the list outlived the engine.
	if (m_flagsRegistered)
	{
		for (bool * const flag : {&m_logFetch, &m_logNew, &m_logCreate})
			if (DebugFlags::isRegistered(*flag))
				DebugFlags::unregisterFlag(*flag);
	}
}

CrcString const & CachingResourceList::getDefaultFileName() const
{
	return m_defaultFileName;
}

bool CachingResourceList::isCacheEnabled() const
{
	return m_cache != nullptr;
}

int CachingResourceList::getNumberOfCachedResources() const
{
	return m_cache ? m_cache->getNumberOfEntries() : 0;
}

void CachingResourceList::debugReport()
{
	// Nothing is printed every frame; the walk keeps each resource alive while it is looked at.
	if (!m_cache)
		return;
	std::vector<std::shared_ptr<FileResource>> resources;
	m_cache->getLiveResources(resources);
}

void CachingResourceList::debugLog()
{
	if (!m_cache)
		return;
	std::vector<std::shared_ptr<FileResource>> resources;
	m_cache->getLiveResources(resources);
	// Names and sizes are copied into plain pairs before sorting; stable_sort puts the largest
	// first and keeps the cache's order among equal sizes.
	std::vector<std::pair<CrcString, int32>> sizes;
	sizes.reserve(resources.size());
	for (std::shared_ptr<FileResource> const & resource : resources)
		sizes.emplace_back(resource->getName(), resource->getMemorySize());
	std::stable_sort(sizes.begin(), sizes.end(), [](auto const & lhs, auto const & rhs) { return lhs.second > rhs.second; });
	for (auto const & size : sizes)
		REPORT_INFORMATION(("%s: %s (%d)", getName(), size.first.getString(), static_cast<int>(size.second)));
}

void CachingResourceList::releaseCachedResources()
{
	if (m_cache)
		m_cache->releaseStrongReferences();
}

void CachingResourceList::reloadAll()
{
	if (!m_cache)
		return;
	std::vector<std::shared_ptr<FileResource>> resources;
	m_cache->getLiveResources(resources);
	for (std::shared_ptr<FileResource> const & resource : resources)
		resource->reloadAndNotify();
}

void CachingResourceList::fileResourceDestroyed(CrcString const & name)
{
	// Reached through the destroyed event that adopt subscribed; removing the entry by name keeps
	// later fetches of that name from finding a dead resource.
	if (m_cache)
		m_cache->remove(name);
}

int32 CachingResourceList::getMemorySystemId() const
{
	return m_memorySystemId;
}

bool const * CachingResourceList::getLogCreateFlag() const
{
	return &m_logCreate;
}

std::shared_ptr<FileResource> CachingResourceList::findCached(CrcString const & name)
{
	if (!m_cache)
		return std::shared_ptr<FileResource>();
	std::shared_ptr<FileResource> resource = m_cache->find(name);
	// A name served by the default file was adopted under the requested name, so its file name
	// differs and the fallback is reported again on every hit.
	if (resource && resource->getFileName() != name)
		WARNING(true, ("%s::fetch: file resource %s specifies file resource %s which does not exist, fetching default file resource %s", getName(), ResourceList::AutoFetch::getCurrentFileName().getString(), name.getString(), resource->getFileName().getString()));
	return resource;
}

void CachingResourceList::checkFetchAllowed(CrcString const & name) const
{
	WARNING(!ResourceList::isFetchAllowed(), ("%s::fetch: tried to fetch resource %s which is not already loaded, in a thread not allowed to do so.", getName(), name.getString()));
}

CrcString CachingResourceList::chooseFileName(CrcString const & name) const
{
	// Example: for an empty name, or for "missing.apt" when no such file exists, the default file
	// name is returned, with a warning that names the fetching file from the AutoFetch stack.
	if (!name.isEmpty() && FileSystem::exists(name, true))
		return name;

	FATAL(m_defaultFileName.isEmpty(), ("%s::fetch: file resource %s does not exist, and the default file resource name is not specified", getName(), name.getString()));
	WARNING(true, ("%s::fetch: file resource %s specifies file resource %s which does not exist, fetching default file resource %s", getName(), ResourceList::AutoFetch::getCurrentFileName().getString(), name.getString(), m_defaultFileName.getString()));
	return m_defaultFileName;
}

void CachingResourceList::adopt(std::shared_ptr<FileResource> const & resource, CrcString const & name, int64 const bytesAllocated)
{
	// The resource takes the requested name, not the file name, so the cache key stays the name
	// callers ask for even when the default file was read.
	resource->setName(name);
	resource->setMemorySize(clampMemorySize(bytesAllocated));
	if (m_cache)
	{
		m_cache->insert(name, resource);
		FileResource::getDestroyedEvent().subscribe(*resource, this, &CachingResourceList::fileResourceDestroyed);
	}
}

std::shared_ptr<DataFileReadInterface> CachingResourceList::openDataFile(CrcString const & fileName) const
{
	std::shared_ptr<DataFileReadInterface> reader;
	try
	{
		reader = DataFileReadInterface::open(fileName, true, true);
	}
	catch (IoErrorException const &)
	{
		// No encoding fits the bytes: the same report as a file that would not open.
		reader.reset();
	}
	// A null reader, whether open returned it or the caught exception left it, is fatal here, so
	// callers are never handed an empty reader.
	FATAL(!reader, ("%s::fetch: file resource %s exists but has an invalid format!", getName(), fileName.getString()));
	return reader;
}
