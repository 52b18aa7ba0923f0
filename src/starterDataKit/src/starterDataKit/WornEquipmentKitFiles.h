#ifndef INCLUDED_WornEquipmentKitFiles_H
#define INCLUDED_WornEquipmentKitFiles_H

#include "starterDataKit/SampleKitFiles.h"
#include "starterDataKit/StarterDataKit.h"

#include <vector>

// What the sample character wears: a bare head (a base wearable of the kit's inventory
// template) and a sample helmet item, each a wearable whose object template shows one of the
// sample prop's boxes (the head the yellow one, the helmet the blue one) at the character's
// "head" hardpoint. Both occupy the occlusion slot "head", so the helmet, worn, hides the bare
// head. The helmet item takes the equipment slot "head", which the character option "head"
// hides.
namespace WornEquipmentKitFiles
{
	char const * const cms_headSlotName = "head";
	char const * const cms_headWearableName = "sample_head";
	char const * const cms_helmetWearableName = "sample_helmet";
	char const * const cms_headObjectTemplateName = "object/wearable/sample_head.obt";
	char const * const cms_helmetObjectTemplateName = "object/wearable/sample_helmet.obt";
	char const * const cms_headOcclusionName = "property/occlusion/sample_head.occ";
	char const * const cms_helmetItemName = "item/sample_helmet.itm";
	char const * const cms_helmetItemDisplayName = "Sample Helmet";

	// The wearable table's rows of both wearables, each line ended.
	std::string makeWearableRows();
	std::vector<StarterDataKit::File> const & getFiles();
}

#endif
