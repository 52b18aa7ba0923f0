/*
 * Writes the worn-equipment files of the starter kit. These are a head occlusion template, two
 * object templates that differ only in their mesh, and the helmet's item template, each from a
 * function that returns its contents. getFiles pairs those functions with their paths. Both object
 * templates name the same occlusion template, and both wearables place their template at the same
 * head hardpoint. makeWearableRows returns table text rather than a file, so it does not appear in
 * getFiles.
 */
#include "starterDataKit/WornEquipmentKitFiles.h"

#include "starterDataKit/IconKitFiles.h"
#include "starterDataKit/SampleKitFiles.h"
#include "starterDataKit/SharedGameKitFiles.h"

#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

#include <string>

namespace WornEquipmentKitFilesNamespace
{
	// The head's template shows the yellow mesh and the helmet's template shows the blue one.
	char const * const cms_yellowMeshName = "appearance/sample_prop_yellow.msh";
	char const * const cms_blueMeshName = "appearance/sample_prop_blue.msh";

	// Occupies the head slot and occludes nothing.
	std::string makeHeadOcclusion()
	{
		// A SOCC form with a single 0000 chunk that holds only the occupied slot name.
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("SOCC"));
			writer.insertChunk(makeTag("0000"));
			writer.writeString(WornEquipmentKitFiles::cms_headSlotName, "occupiedSlot");
			writer.exitChunk();
			writer.exitForm();
		});
	}

	// An object template of a mesh and the head's slot-occlusion template, by name.
	std::string makeWearableObjectTemplate(char const * const mesh)
	{
		// Captures the mesh pointer by value. It points at one of the string literals above, so it
		// stays valid.
		return StarterDataKit::makeDataFile([mesh](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("OBJT"));
			writer.insertForm(makeTag("0003"));
			writer.insertChunk(makeTag("APPR"));
			writer.writeInt8(0, "clientOnlyAppearanceTemplate");
			writer.writeString(mesh, "appearanceTemplate");
			writer.exitChunk();
			writer.insertForm(makeTag("PROP"));
			// Both templates name this one occlusion template, which is how the head and the
			// helmet come to occupy the same slot.
			writer.insertForm(makeTag("NAME"));
			writer.insertChunk(makeTag("DATA"));
			writer.writeString(WornEquipmentKitFiles::cms_headOcclusionName, "propertyTemplate");
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
		});
	}

	std::string makeHeadObjectTemplate() { return makeWearableObjectTemplate(cms_yellowMeshName); }
	std::string makeHelmetObjectTemplate() { return makeWearableObjectTemplate(cms_blueMeshName); }

	std::string makeHelmetItem()
	{
		// One equipment slot and one wearable, each by name. The empty string and the icon are
		// passed through to makeItemTemplate.
		return SharedGameKitFiles::makeItemTemplate(WornEquipmentKitFiles::cms_helmetItemDisplayName, {WornEquipmentKitFiles::cms_headSlotName}, {WornEquipmentKitFiles::cms_helmetWearableName}, "", IconKitFiles::cms_helmetIconName);
	}
}

using namespace WornEquipmentKitFilesNamespace;

// Each row: name, hardpoint, no animation-state modifier, its object template as the
// default, and an empty cell for the sample player's group (which takes the default).
std::string WornEquipmentKitFiles::makeWearableRows()
{
	std::string rows;
	for (auto const & [wearable, objectTemplate] : {std::pair{cms_headWearableName, cms_headObjectTemplateName}, std::pair{cms_helmetWearableName, cms_helmetObjectTemplateName}})
		rows += std::string(wearable) + "\t" + SampleKitFiles::cms_headHardpointName + "\t\t" + objectTemplate + "\t\n";
	return rows;
}

std::vector<StarterDataKit::File> const & WornEquipmentKitFiles::getFiles()
{
	// Order does not matter here: each entry carries its own path.
	static std::vector<StarterDataKit::File> const files{
		{cms_headOcclusionName, &makeHeadOcclusion},
		{cms_headObjectTemplateName, &makeHeadObjectTemplate},
		{cms_helmetObjectTemplateName, &makeHelmetObjectTemplate},
		{cms_helmetItemName, &makeHelmetItem},
	};
	return files;
}
