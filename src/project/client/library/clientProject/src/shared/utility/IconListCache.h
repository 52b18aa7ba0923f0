#ifndef INCLUDED_IconListCache_H
#define INCLUDED_IconListCache_H

#include "shared/core/CrcString.h"

#include <map>
#include <memory>

class Icon;

// A helper's or window's own icons by file name: each fetched once and kept for as long as
// its owner lives.
class IconListCache
{
public:
	std::shared_ptr<Icon const> fetch(CrcString const & iconName);
	int getNumberOfIcons() const;

private:
	std::map<CrcString, std::shared_ptr<Icon const>> m_icons;
};

#endif
