#ifndef INCLUDED_VendorItem_H
#define INCLUDED_VendorItem_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <string>
#include <vector>

// One offer of a vendor, a row of its file: the item sold, its price in platinum or gold (or
// the platform product that sells it), display switches, the account flags it needs and the
// "/"-separated category path it is listed under (empty: the root).
struct VendorItem
{
	CrcString category;
	CrcString itemTemplateFileName;
	std::string itunesProductId;
	int32 platinumCost = 0;
	int32 originalPlatinumCost = 0;
	int32 goldCost = 0;
	int32 originalGoldCost = 0;
	bool renderAvatar = false;
	bool showAvatarStatistics = false;
	bool showPotions = false;
	bool featured = false;
	bool unavailable = false;
	std::vector<CrcString> accessFlags;

	void reset() { *this = VendorItem(); }
};

#endif
