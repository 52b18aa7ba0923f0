/*
 * Caches icons by name for the lifetime of the cache object, fetching each one from IconList on
 * first request.
 */
#include "shared/utility/IconListCache.h"

#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"

std::shared_ptr<Icon const> IconListCache::fetch(CrcString const & iconName)
{
	// operator[] inserts an empty slot for a new name. If the fetch returns null, the slot stays
	// empty, is still counted by getNumberOfIcons, and is fetched again on the next request.
	std::shared_ptr<Icon const> & icon = m_icons[iconName];
	if (!icon)
		icon = IconList::fetch(iconName);
	return icon;
}

int IconListCache::getNumberOfIcons() const
{
	return static_cast<int>(m_icons.size());
}
