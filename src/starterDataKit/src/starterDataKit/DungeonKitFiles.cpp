#include "starterDataKit/DungeonKitFiles.h"

#include "starterDataKit/StarterDataKit.h"

#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

// Version "0011": visible, no unlock, the default map page, levels 1 to 5.
std::string DungeonKitFiles::makeDungeonCategoryTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("DCAT"));
		writer.insertForm(makeTag("0011"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeString("tutorial", "Category");
		writer.writeBool(true, "Visible");
		writer.writeBool(false, "Hide If Completed");
		writer.writeString("Tutorial", "Name");
		for (char const * const label : {"Icon", "Access AccountFlag", "Access ItemTemplate", "Followup Access ItemTemplate", "Purchase Campaign UiPage", "Map Title", "Map Description"})
			writer.writeString("", label);
		writer.writeString("ui/lobby/host.uip", "Map Ui Page");
		writer.writeString("", "Map Towne DungeonTemplate");
		writer.writeInt32(1, "Recommended Level Minimum");
		writer.writeInt32(5, "Recommended Level Maximum");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

// Version "0021": a visible player-versus-environment dungeon (type 2) for one player.
std::string DungeonKitFiles::makeDungeonTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("DUNG"));
		writer.insertForm(makeTag("0021"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeString("dungeon/tutorial.dng", "name");
		writer.writeString("tutorial", "Category");
		writer.writeString("Tutorial", "display name");
		for (char const * const label : {"spare name A", "purchase required characterflag", "checkpoint characterflag", "checkpoint spawn location", "checkpoint image", "spare name B", "followup dungeon"})
			writer.writeString("", label);
		writer.writeInt32(1, "Minimum AI Level");
		writer.writeInt32(1, "Maximum AI Level");
		for (char const * const label : {"Story UiPage", "Cutscene", "Intro ClientEffect", "Hud UiPage", "Ambient SoundTemplate", "Music SoundTemplate"})
			writer.writeString("", label);
		writer.writeBool(true, "visible");
		writer.writeInt8(2, "Towne");
		writer.writeInt32(1, "Player Limit");
		writer.writeInt32(0, "Arena Maximum Score");
		writer.writeString("", "purchase required characterflag vendor fileName");
		writer.writeString("", "purchase required characterflag item fileName");
		writer.writeBool(true, "Allow Kill Completion");
		writer.writeBool(true, "Allow Flag Completion");
		for (char const * const label : {"Continuous Kills Minimum", "Continuous Kills Maximum", "Continuous Kills Timer Length", "Continuous Kills Timer Penalty"})
			writer.writeFloat(0.0f, label);
		writer.writeString("", "Continuous Kills Achieved AET");
		writer.writeFloat(0.0f, "Continuous Kills Radius");
		writer.exitChunk();
		writer.insertChunk(makeTag("DESC"));
		writer.writeString("", "Lobby Icon");
		writer.exitChunk();
		writer.insertChunk(makeTag("FICT"));
		writer.writeString("", "Fiction Icon");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}
