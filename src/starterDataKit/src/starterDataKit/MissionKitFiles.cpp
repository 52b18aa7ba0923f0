/*
 * Writes the kit's mission data: the mission type table, an empty item-reward effect table,
 * missions and the campaign table. Each public maker hands a writing lambda to
 * StarterDataKit::makeDataFile. The three missions share makeMission and differ only in the
 * MissionFields they pass: name, dungeon and reward. A mission names its type by cms_missionType,
 * the key of the type table's one row. The campaign's one rank names the default mission by its
 * file name, so a change to either name must be made in both places.
 */
#include "starterDataKit/MissionKitFiles.h"

#include "starterDataKit/ClientDataTableKitFiles.h"
#include "starterDataKit/DungeonKitFiles.h"
#include "starterDataKit/StarterDataKit.h"

#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

// Version "0000", one row.
std::string MissionKitFiles::makeMissionTypeTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		// Form "MTYP" > "0000" with one DATA chunk per type, here only cms_missionType with its
		// display name, verb and empty background.
		writer.insertForm(makeTag("MTYP"));
		writer.insertForm(makeTag("0000"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeString(cms_missionType, "type");
		writer.writeString("Story", "name");
		writer.writeString("Play", "verb");
		writer.writeString("", "background");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

// Version "0000" with no pairs.
std::string MissionKitFiles::makeItemRewardEffectTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		// The version is a chunk, not a form, so the table is one empty chunk.
		writer.insertForm(makeTag("MIRE"));
		writer.insertChunk(makeTag("0000"));
		writer.exitChunk();
		writer.exitForm();
	});
}

namespace MissionKitFilesNamespace
{
	// Form "REWD" > "0002" with a single DATA chunk. The item is always empty, so only experience
	// and cash vary.
	void writeReward(DataFileWriteInterface & writer, int32 const experience, int32 const cash)
	{
		writer.insertForm(makeTag("REWD"));
		writer.insertForm(makeTag("0002"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeInt32(experience, "experience");
		writer.writeInt32(cash, "cash");
		writer.writeString("", "item");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	}

	// The pointers are written as they are, so they must stay valid until makeMission returns.
	struct MissionFields
	{
		char const * name;
		char const * dungeon;
		// The mission's reward, on completing its one iteration.
		int32 experience;
		int32 cash;
	};

	// Version "0011": one iteration without a timer, no actions.
	std::string makeMission(MissionFields const & fields)
	{
		// The lambda captures fields by reference, so the record passed in must outlive this call.
		return StarterDataKit::makeDataFile([&fields](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("MIST"));
			writer.insertForm(makeTag("0011"));
			writer.insertChunk(makeTag("DATA"));
			writer.writeString(fields.name, "name");
			writer.writeString("A mission.", "description");
			writer.writeString("", "iterationSuccessDescription");
			writer.writeString("Done.", "missionSuccessDescription");
			writer.writeString(MissionKitFiles::cms_missionType, "type");
			writer.writeString("", "icon");
			// Each mission counts toward completing the campaign and costs one action point.
			writer.writeInt8(1, "required for campaign completion");
			writer.writeInt32(1, "actionPointCost");
			writer.writeInt32(1, "numberOfIterations");
			writer.writeInt32(0, "iterationBuyOffPrice (platinum)");
			// An empty string means no dungeon, as in makeMissionWithoutDungeon.
			writer.writeString(fields.dungeon, "dungeon");
			writer.writeString("", "iterationActivationEffect");
			writer.writeString("", "finalActivationEffect");
			writer.exitChunk();
			// The only requirement is character level 1.
			writer.insertChunk(makeTag("REQS"));
			writer.writeInt32(1, "levelRequirement");
			writer.exitChunk();
			writeReward(writer, fields.experience, fields.cash);
			// ACTV and RCOM are empty forms: the mission has no actions and nothing in RCOM.
			writer.insertForm(makeTag("ACTV"));
			writer.exitForm();
			writer.insertForm(makeTag("RCOM"));
			writer.exitForm();
			// One iteration choice with no name, no timer and no loot table. Its own reward is
			// zero, so only the mission's outer reward pays out.
			writer.insertForm(makeTag("CHOI"));
			writer.insertForm(makeTag("0000"));
			writer.insertChunk(makeTag("DATA"));
			writer.writeString("", "iteration choice name");
			writer.writeInt32(0, "iterationTime (seconds)");
			writer.writeString("", "iterationLevelLootTable");
			writer.writeInt32(0, "timerBuyOffPrice (platinum)");
			writer.exitChunk();
			// The zero reward sits inside the choice's "0000" form, after its DATA chunk.
			writeReward(writer, 0, 0);
			// Four forms close here, inner first: the choice's "0000", CHOI, "0011" and MIST.
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
		});
	}
}

// In the tutorial dungeon, so that its completion shows the rewards and the completion page.
std::string MissionKitFiles::makeDefaultMission()
{
	// Example: this mission pays 25 experience and 15 cash through the outer reward.
	return MissionKitFilesNamespace::makeMission({"Mission", DungeonKitFiles::cms_tutorialDungeonName, cms_defaultMissionExperience, cms_defaultMissionCash});
}

std::string MissionKitFiles::makeMissionWithoutDungeon()
{
	// Zero experience and cash, and an empty dungeon.
	return MissionKitFilesNamespace::makeMission({"Mission", "", 0, 0});
}

// In the tutorial dungeon.
std::string MissionKitFiles::makeSampleDungeonMission()
{
	return MissionKitFilesNamespace::makeMission({"Into the Tutorial", DungeonKitFiles::cms_tutorialDungeonName, cms_sampleDungeonMissionExperience, cms_sampleDungeonMissionCash});
}

// Version "0001": the campaign "tutorial" from level 1, one rank of the default mission; its
// scene is the lobby's, which the host window keeps while the campaign is selected.
std::string MissionKitFiles::makeCampaignTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		// Nesting: DCMT > "0001" > CATM, which holds a NAME chunk and RNKS > "0003". That form
		// holds the rank list's DATA chunk and a RANK form whose chunk "0001" names one mission.
		// The six exits below close these in reverse order.
		writer.insertForm(makeTag("DCMT"));
		writer.insertForm(makeTag("0001"));
		writer.insertForm(makeTag("CATM"));
		writer.insertChunk(makeTag("NAME"));
		writer.writeString("tutorial", "dungeonCategory");
		writer.exitChunk();
		writer.insertForm(makeTag("RNKS"));
		writer.insertForm(makeTag("0003"));
		writer.insertChunk(makeTag("DATA"));
		// The campaign opens at level 1 and requires no earlier campaign.
		writer.writeInt32(1, "levelRequirement");
		writer.writeString("", "campaignRequirement");
		writer.writeString(ClientDataTableKitFiles::cms_defaultUiSceneTemplateName, "ui scene");
		writer.exitChunk();
		writer.insertForm(makeTag("RANK"));
		writer.insertChunk(makeTag("0001"));
		// The mission tag "tutorial" matches the campaign's category name.
		writer.writeString("tutorial", "missionTag");
		writer.writeString(cms_defaultMissionName, "mission");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
	});
}
