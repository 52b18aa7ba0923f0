#ifndef INCLUDED_IconKitFiles_H
#define INCLUDED_IconKitFiles_H

#include "starterDataKit/StarterDataKit.h"

#include <cstdint>
#include <vector>

// The icons the kit's items, vendor categories, platinum vendor and dungeons show: the system
// image atlas, whose white pictures of 16 x 16 texels (a sword, a club, a mace, a cap, a
// helmet, a flask, a lantern, a banner, a coin, a chest, a pouch, a crate, a tomb, a hammer
// and, for what has no picture of its own, a question mark "unknown") each icon shows in a
// colour of its own.
namespace IconKitFiles
{
	char const * const cms_systemAtlasName = "imageatlas/system.iat";
	char const * const cms_systemAtlasTextureName = "texture/imageatlas/system.dds";
	char const * const cms_unknownImageId = "unknown";

	char const * const cms_swordIconName = "icon/item/sword.icn";
	char const * const cms_warbladeIconName = "icon/item/warblade.icn";
	char const * const cms_clubIconName = "icon/item/club.icn";
	char const * const cms_maceIconName = "icon/item/mace.icn";
	char const * const cms_capIconName = "icon/item/cap.icn";
	char const * const cms_helmetIconName = "icon/item/helmet.icn";
	char const * const cms_lanternOilIconName = "icon/item/lantern_oil.icn";
	char const * const cms_lanternIconName = "icon/item/lantern.icn";
	char const * const cms_bannerIconName = "icon/item/banner.icn";
	char const * const cms_platinumPurseIconName = "icon/item/platinum_purse.icn";
	char const * const cms_platinumChestIconName = "icon/item/platinum_chest.icn";
	char const * const cms_gemPouchIconName = "icon/item/gem_pouch.icn";
	char const * const cms_starterPackIconName = "icon/item/starter_pack.icn";
	char const * const cms_gearIconName = "icon/category/gear.icn";
	char const * const cms_weaponsIconName = "icon/category/weapons.icn";
	char const * const cms_armorIconName = "icon/category/armor.icn";
	char const * const cms_storeIconName = "icon/category/store.icn";
	char const * const cms_packsIconName = "icon/category/packs.icn";
	char const * const cms_forgedIconName = "icon/category/forged.icn";
	char const * const cms_platinumVendorIconName = "icon/vendor/platinum.icn";
	char const * const cms_cryptIconName = "icon/dungeon/crypt.icn";

	// The atlas, its texture and every icon above.
	std::vector<StarterDataKit::File> const & getFiles();
}

#endif
