#include "starterDataKit/WornEquipmentKitFiles.h"

#include "starterDataKit/SampleKitFiles.h"

#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

#include <string>

namespace WornEquipmentKitFilesNamespace
{
	char const * const cms_yellowMeshName = "appearance/sample_prop_yellow.msh";
	char const * const cms_blueMeshName = "appearance/sample_prop_blue.msh";

	// Occupies the head slot and occludes nothing.
	std::string makeHeadOcclusion()
	{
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
		return StarterDataKit::makeDataFile([mesh](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("OBJT"));
			writer.insertForm(makeTag("0003"));
			writer.insertChunk(makeTag("APPR"));
			writer.writeInt8(0, "clientOnlyAppearanceTemplate");
			writer.writeString(mesh, "appearanceTemplate");
			writer.exitChunk();
			writer.insertForm(makeTag("PROP"));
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

	// Version "0015": the head slot and the helmet wearable, nothing required or granted.
	std::string makeHelmetItem()
	{
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("ITEM"));
			writer.insertForm(makeTag("0015"));
			writer.insertChunk(makeTag("DATA"));
			writer.writeString(WornEquipmentKitFiles::cms_helmetItemDisplayName, "name");
			for (char const * const text : {"description", "Detailed Description", "Icon", "equipped ability", "equipped ability effect"})
				writer.writeString("", text);
			writer.writeInt32(1, "Level");
			writer.writeUint32(0, "Class");
			writer.writeInt32(0, "liquidation value");
			writer.writeBool(true, "Tradable");
			writer.writeBool(true, "Stashable");
			writer.writeUint32(0, "rarity");
			writer.writeString("", "MarketingCategory");
			writer.exitChunk();
			writer.insertChunk(makeTag("EQSL"));
			writer.writeString(WornEquipmentKitFiles::cms_headSlotName, "slot");
			writer.exitChunk();
			writer.insertChunk(makeTag("WEAR"));
			writer.writeString(WornEquipmentKitFiles::cms_helmetWearableName, "wearable");
			writer.exitChunk();
			for (Tag const statistics : {makeTag("SREQ"), makeTag("SMOD")})
			{
				writer.insertForm(statistics);
				writer.insertForm(makeTag("STAT"));
				writer.insertChunk(makeTag("0002"));
				writer.exitChunk();
				writer.exitForm();
				writer.exitForm();
			}
			writer.exitForm();
			writer.exitForm();
		});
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
	static std::vector<StarterDataKit::File> const files{
		{cms_headOcclusionName, &makeHeadOcclusion},
		{cms_headObjectTemplateName, &makeHeadObjectTemplate},
		{cms_helmetObjectTemplateName, &makeHelmetObjectTemplate},
		{cms_helmetItemName, &makeHelmetItem},
	};
	return files;
}
