#ifndef INCLUDED_VendorLoading_H
#define INCLUDED_VendorLoading_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/player/statistic/StatisticData.h"

#include <functional>
#include <memory>
#include <random>
#include <string>

class DynamicData;
class Vendor;

// How the status screen's shop gets its vendor from a name. A plain name is the shared, cached
// vendor, pruned of the platform products the store does not sell for the same item (every
// user of that vendor then sees it pruned). A name ending in "_trim" is a private copy of the
// vendor without those five characters, whose category tree becomes one list "For <player>" of
// what the player should buy now: the campaign vendor's items the account has no flag of and
// the player is near the level and of the class for (newest last in the file first), then the
// vendor's own item packs and generated items of the player's level band that the player meets
// the requirements of; when nothing suits, up to ten of its level-one generated items, in a
// random order. With nothing at all the copy keeps the file's tree. A missing file gives the
// vendor list's default vendor under the name asked for, for either kind.
namespace VendorLoading
{
	struct Loaded
	{
		// Empty for an empty name.
		std::shared_ptr<Vendor> vendor;
		// The records of the vendor's own file; those past it came from the campaign vendor.
		int32 ownItemCount = 0;
	};

	// What the personal list is chosen for, read once from the session's player.
	struct Player
	{
		int32 level = 0;
		// A name of the class table.
		CrcString classKey;
		// Base statistics plus the attribute points spent.
		StatisticData statistics;
		std::string name;
		std::function<bool(uint32)> hasAccountFlag;
	};

	// Level 0, the class of the creation table's entry for no template, no statistics and no
	// name without a player object.
	Player readPlayer(DynamicData const & session);

	Loaded load(std::string const & name, DynamicData const & session, std::mt19937 & random);
	Loaded load(std::string const & name, Player const & player, std::mt19937 & random);

	// How many loads pruned a shared vendor: whoever keeps rows read from a shared vendor reads
	// them again when this moved, as its categories may have lost items.
	inline uint32 & sharedVendorPrunings()
	{
		static uint32 s_prunings = 0;
		return s_prunings;
	}

	// The level of a generated item from the three characters after "item/generated/l"; 0 for
	// a name too short to hold them.
	int32 getGeneratedItemLevel(std::string const & itemTemplateFileName);
}

#endif
