/*
 * Builds the dungeon category, dungeon and style tables, and the dungeon templates. makeDungeon
 * writes every template from one Dungeon value, and its tutorial flag decides which optional parts
 * go in. The default template is the plain Dungeon, and the town and crypt templates are the
 * tutorial's bytes. writeDungeonRow writes each table row as a DATA chunk followed by DESC and
 * FICT chunks. Names shared with other kit files, such as the sample prop, the shader and the
 * heads-up page, come from their headers, so the files refer to one another consistently.
 */
#include "starterDataKit/DungeonKitFiles.h"

#include "starterDataKit/AudioKitFiles.h"
#include "starterDataKit/ClientGameKitFiles.h"
#include "starterDataKit/IconKitFiles.h"
#include "starterDataKit/SampleKitFiles.h"
#include "starterDataKit/ShaderKitFiles.h"
#include "starterDataKit/StarterDataKit.h"

#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"
#include "shared/graphics/Fog.h"

#include <tuple>
#include <vector>

namespace DungeonKitFilesNamespace
{
	// Holds the settings in which makeDungeon's templates differ; the member defaults give the
	// list's default template.
	struct Dungeon
	{
		unsigned int clearColor = 0xff000000u;
		unsigned int mapColor = 0xff00ffffu;
		// When true, turns on every tutorial-only part: the 16 × 16 size, the shadow blob shader,
		// the spawn location, the pieces and the environment object. When false, the template
		// holds only the fixed sections and the room collision.
		bool tutorial = false;
	};

	// Writes one "PSL " form with a "0000" chunk; the start radius of 4 and player yaw of 0 are
	// fixed. The caller must already have the "PSLV" form open.
	void writeSpawnLocation(DataFileWriteInterface & writer, char const * const name, float const x, float const y, float const cameraYaw)
	{
		writer.insertForm(makeTag("PSL "));
		writer.insertChunk(makeTag("0000"));
		writer.writeString(name, "Name");
		writer.writeFloat(x, "X");
		writer.writeFloat(y, "Y");
		writer.writeFloat(4.0f, "Player Start Radius");
		writer.writeFloat(0.0f, "Player Yaw");
		writer.writeFloat(cameraYaw, "Camera Yaw");
		writer.exitChunk();
		writer.exitForm();
	}

	// The collision of a square room around the tutorial's pieces, its spawn area and its
	// environment object, walls facing in: one convex polygon, so no points of visibility and
	// no connections. Per corner: position, extrusion (the mitre of its two walls) and the
	// normal of the wall that starts there.
	void writeRoomCollision(DataFileWriteInterface & writer)
	{
		// Worked check of the first row: corner (-12, -8) starts the wall to (-12, 20), whose
		// inward normal is (1, 0). Its extrusion (1, 1) is that normal plus the previous wall's
		// normal (0, 1). The corners run (-12,-8), (-12,20), (12,20), (12,-8) so that each normal
		// points into the room.
		float const corners[4][6] = {
			{DungeonKitFiles::cms_roomMinimum[0], DungeonKitFiles::cms_roomMinimum[1], 1.0f, 1.0f, 1.0f, 0.0f},
			{DungeonKitFiles::cms_roomMinimum[0], DungeonKitFiles::cms_roomMaximum[1], 1.0f, -1.0f, 0.0f, -1.0f},
			{DungeonKitFiles::cms_roomMaximum[0], DungeonKitFiles::cms_roomMaximum[1], -1.0f, -1.0f, -1.0f, 0.0f},
			{DungeonKitFiles::cms_roomMaximum[0], DungeonKitFiles::cms_roomMinimum[1], -1.0f, 1.0f, 0.0f, 1.0f}};
		// Nesting: COLT > 0000 > COLL > 0001 > POLY, which holds the DATA and POLY chunks; the POV
		// and VISG chunks follow inside "0001". The four closing exitForm calls undo these in
		// reverse.
		writer.insertForm(makeTag("COLT"));
		writer.insertForm(makeTag("0000"));
		writer.insertForm(makeTag("COLL"));
		writer.insertForm(makeTag("0001"));
		writer.insertForm(makeTag("POLY"));
		writer.insertChunk(makeTag("DATA"));
		// This count must equal the number of polygon chunks written, and the corner count below
		// must equal the rows of corners.
		writer.writeInt16(1, "poly count");
		writer.exitChunk();
		writer.insertChunk(makeTag("POLY"));
		writer.writeInt16(4, "corner count");
		// Six floats per corner, in the order position, extrusion, edge normal.
		for (float const (&corner)[6] : corners)
		{
			writer.writeFloat(corner[0], "position.x");
			writer.writeFloat(corner[1], "position.y");
			writer.writeFloat(corner[2], "extrusion.x");
			writer.writeFloat(corner[3], "extrusion.y");
			writer.writeFloat(corner[4], "edgeNormal.x");
			writer.writeFloat(corner[5], "edgeNormal.y");
		}
		writer.exitChunk();
		writer.exitForm();
		writer.insertChunk(makeTag("POV "));
		writer.writeInt16(0, "pov count");
		writer.exitChunk();
		writer.insertChunk(makeTag("VISG"));
		writer.writeInt32(0, "connection count");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
	}

	// Form "_DNG" > form "0019".
	std::string makeDungeon(Dungeon const & dungeon)
	{
		return StarterDataKit::makeDataFile([&dungeon](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("_DNG"));
			writer.insertForm(makeTag("0019"));
			writer.insertChunk(makeTag("DATA"));
			writer.writeFloat(4.0f, "Player Start Radius");
			writer.writeFloat(0.0f, "Player Yaw");
			writer.writeFloat(0.0f, "Camera Yaw");
			writer.writeString("", "Dungeon Style");
			// Only the tutorial template gets a size of 16 × 16; the default writes 0 × 0.
			writer.writeInt32(dungeon.tutorial ? 16 : 0, "Width");
			writer.writeInt32(dungeon.tutorial ? 16 : 0, "Height");
			writer.writeUint32(dungeon.clearColor, "Clear Color");
			writer.writeUint32(dungeon.mapColor, "Map Color");
			// Only the tutorial template names the shadow blob shader; the default writes an empty
			// name.
			writer.writeString(dungeon.tutorial ? ShaderKitFiles::cms_shadowBlobShaderName : "", "Shadow Blob Shader");
			writer.writeString("", "Camera Attached Object");
			writer.writeString("", "Player Attached Object");
			writer.exitChunk();
			// SZFL, TSLM, QSTO and QSTC are written even when empty, so every template has the
			// same sequence of sections and differs only in their contents.
			writer.insertChunk(makeTag("SZFL"));
			writer.exitChunk();
			// A default-constructed Fog writes itself into the open "0019" form.
			Fog().write(writer);
			// The tutorial's one spawn location is "start" at (0, 0) with a camera yaw of 90.
			writer.insertForm(makeTag("PSLV"));
			if (dungeon.tutorial)
				writeSpawnLocation(writer, DungeonKitFiles::cms_tutorialSpawnLocationName, 0.0f, 0.0f, DungeonKitFiles::cms_tutorialSpawnCameraYawDegrees);
			writer.exitForm();
			writer.insertForm(makeTag("TSLM"));
			writer.exitForm();
			// One PIEC form per tutorial placement, each the sample prop: (4, 6) at rotation 0 and
			// (-4, 6) at rotation 1.
			writer.insertForm(makeTag("PLST"));
			if (dungeon.tutorial)
				for (DungeonKitFiles::Placement const & piece : DungeonKitFiles::cms_tutorialPieces)
				{
					writer.insertForm(makeTag("PIEC"));
					writer.insertChunk(makeTag("0001"));
					writer.writeString(SampleKitFiles::cms_propObjectTemplateName, "ObjectTemplate");
					writer.writeFloat(piece.x, "X");
					writer.writeFloat(piece.y, "Y");
					writer.writeInt32(piece.rotation, "Rotation");
					writer.exitChunk();
					writer.exitForm();
				}
			writer.exitForm();
			// ENVO is a bare chunk in the version form and is tutorial-only. Its third coordinate,
			// 12, lies inside the room's -8 to 20 span.
			if (dungeon.tutorial)
			{
				writer.insertChunk(makeTag("ENVO"));
				writer.writeString(ShaderKitFiles::cms_defaultAppearanceName, "appearance");
				writer.writeFloat(DungeonKitFiles::cms_tutorialEnvironmentPosition[0], "position.x");
				writer.writeFloat(DungeonKitFiles::cms_tutorialEnvironmentPosition[1], "position.y");
				writer.writeFloat(DungeonKitFiles::cms_tutorialEnvironmentPosition[2], "position.z");
				writer.writeFloat(0.0f, "yaw");
				writer.writeFloat(0.0f, "pitch");
				writer.writeFloat(0.0f, "roll");
				writer.exitChunk();
			}
			// Written for every template, the default included, so even an empty dungeon has the
			// room's walls.
			writeRoomCollision(writer);
			writer.insertChunk(makeTag("QSTO"));
			writer.exitChunk();
			writer.insertChunk(makeTag("QSTC"));
			writer.exitChunk();
			// LDAT holds fixed light values for every template. The three exitForm calls that
			// follow close LDAT, then "0019", then "_DNG".
			writer.insertForm(makeTag("LDAT"));
			writer.insertChunk(makeTag("0000"));
			writer.writeFloat(2.0f, "Light Intensity");
			writer.writeFloat(0.0f, "Max Light Radius");
			writer.writeFloat(10.0f, "Fade Light Radius");
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
		});
	}

	// One row of the dungeon table: its data, then its lobby and fiction icons with their lines.
	struct DungeonRow
	{
		char const * name;
		char const * category;
		char const * displayName;
		// Written as the int8 "Towne" field; the table uses 0 for the town and 2 for the other
		// dungeons.
		int8 type;
		// The empty-string defaults let a row that sets none of these members still write every
		// field.
		char const * storyPage = "";
		char const * icon = "";
		char const * music = "";
		// Description lines go into the DESC chunk and fiction lines into the FICT chunk; an empty
		// vector leaves only the icon in its chunk.
		std::vector<char const *> description = {};
		std::vector<char const *> fiction = {};
	};

	// Writes the DATA fields in a fixed order. Each loop over a label list writes the same empty
	// or zero value for each unused field, so the order of those labels is their order on file.
	// The same row icon then opens both the DESC and FICT chunks.
	void writeDungeonRow(DataFileWriteInterface & writer, DungeonRow const & row)
	{
		writer.insertChunk(makeTag("DATA"));
		writer.writeString(row.name, "name");
		writer.writeString(row.category, "Category");
		writer.writeString(row.displayName, "display name");
		for (char const * const label : {"spare name A", "purchase required characterflag", "checkpoint characterflag", "checkpoint spawn location", "checkpoint image", "spare name B", "followup dungeon"})
			writer.writeString("", label);
		writer.writeInt32(1, "Minimum AI Level");
		writer.writeInt32(1, "Maximum AI Level");
		writer.writeString(row.storyPage, "Story UiPage");
		for (char const * const label : {"Cutscene", "Intro ClientEffect"})
			writer.writeString("", label);
		writer.writeString(ClientGameKitFiles::cms_hudPageName, "Hud UiPage");
		writer.writeString("", "Ambient SoundTemplate");
		writer.writeString(row.music, "Music SoundTemplate");
		writer.writeBool(true, "visible");
		writer.writeInt8(row.type, "Towne");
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
		// The tuple holds a pointer to each vector, so the row's lines are read in place rather
		// than copied into the initializer list.
		for (auto const & [tag, iconLabel, lines] : {std::tuple<Tag, char const *, std::vector<char const *> const *>{makeTag("DESC"), "Lobby Icon", &row.description}, {makeTag("FICT"), "Fiction Icon", &row.fiction}})
		{
			writer.insertChunk(tag);
			writer.writeString(row.icon, iconLabel);
			for (char const * const line : *lines)
				writer.writeString(line, "line");
			writer.exitChunk();
		}
	}
}

using namespace DungeonKitFilesNamespace;

// Version "0011": visible, no unlock, the default map page: the tutorial (levels 1 to 5) and
// the highlands (levels 1 to 10, the town its map's town).
std::string DungeonKitFiles::makeDungeonCategoryTable()
{
	// Writes one DATA chunk per category inside a single "0011" form. The tutorial has no town and
	// a recommended maximum of 5; the highlands name the town dungeon and a maximum of 10.
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("DCAT"));
		writer.insertForm(makeTag("0011"));
		// maximumLevel is declared int32 to match the writeInt32 it feeds.
		for (auto const & [category, name, town, maximumLevel] : {std::tuple<char const *, char const *, char const *, int32>{"tutorial", "Tutorial", "", 5}, {cms_highlandsCategoryName, "Highlands", cms_townDungeonName, 10}})
		{
			writer.insertChunk(makeTag("DATA"));
			writer.writeString(category, "Category");
			writer.writeBool(true, "Visible");
			writer.writeBool(false, "Hide If Completed");
			writer.writeString(name, "Name");
			for (char const * const label : {"Icon", "Access AccountFlag", "Access ItemTemplate", "Followup Access ItemTemplate", "Purchase Campaign UiPage", "Map Title", "Map Description"})
				writer.writeString("", label);
			// Both categories use the same map page.
			writer.writeString("ui/lobby/host.uip", "Map Ui Page");
			writer.writeString(town, "Map Towne DungeonTemplate");
			writer.writeInt32(1, "Recommended Level Minimum");
			writer.writeInt32(maximumLevel, "Recommended Level Maximum");
			writer.exitChunk();
		}
		writer.exitForm();
		writer.exitForm();
	});
}

// Version "0001": a grid of 16 and the sample prop as the only piece, of type 1.
std::string DungeonKitFiles::makeDungeonStyleTable()
{
	// One style whose PT1 chunk names the sample prop. The PT2A, PT2B, PT3 and PT4 chunks are
	// written empty, so no piece of those types exists.
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("DGST"));
		writer.insertForm(makeTag("0001"));
		writer.insertForm(makeTag("STYL"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeString(cms_styleName, "DungeonStyle");
		writer.writeFloat(16.0f, "Grid Size");
		writer.exitChunk();
		writer.insertChunk(makeTag("PT1 "));
		writer.writeString(SampleKitFiles::cms_propObjectTemplateName, "ObjectTemplate");
		writer.exitChunk();
		for (Tag const tag : {makeTag("PT2A"), makeTag("PT2B"), makeTag("PT3 "), makeTag("PT4 ")})
		{
			writer.insertChunk(tag);
			writer.exitChunk();
		}
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
	});
}

// Version "0021": the newbie dungeon, a visible player-versus-environment dungeon (type 2) for
// one player; the highlands' town (type 0); the crypt (type 2) with its story page, icons and
// descriptions. All show the kit's heads-up page.
std::string DungeonKitFiles::makeDungeonTable()
{
	// Rows are written in the order tutorial, town, crypt. The crypt's icon appears in both its
	// DESC and FICT chunks, ahead of its two description lines and its one fiction line.
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("DUNG"));
		writer.insertForm(makeTag("0021"));
		DungeonRow tutorial{cms_tutorialDungeonName, "tutorial", "Tutorial", 2};
		tutorial.music = AudioKitFiles::cms_tutorialMusicName;
		writeDungeonRow(writer, tutorial);
		// Brace initialisation gives the town row a type of 0, and every later member keeps its
		// default.
		writeDungeonRow(writer, {cms_townDungeonName, cms_highlandsCategoryName, cms_townDisplayName, 0});
		DungeonRow crypt{cms_cryptDungeonName, cms_highlandsCategoryName, cms_cryptDisplayName, 2};
		crypt.storyPage = ClientGameKitFiles::cms_storyPageName;
		crypt.icon = IconKitFiles::cms_cryptIconName;
		crypt.description = {cms_cryptDescriptionLines[0], cms_cryptDescriptionLines[1]};
		crypt.fiction = {"Bones remember."};
		writeDungeonRow(writer, crypt);
		writer.exitForm();
		writer.exitForm();
	});
}

std::string DungeonKitFiles::makeDefaultDungeon()
{
	// The plain Dungeon gives a size of 0 and no pieces, spawn location or environment object, but
	// the room collision is still written.
	return makeDungeon(Dungeon());
}

std::string DungeonKitFiles::makeTutorialDungeon()
{
	// The tutorial colours and flag are the only changes from the default.
	Dungeon dungeon;
	dungeon.clearColor = cms_tutorialClearColor;
	dungeon.mapColor = cms_tutorialMapColor;
	dungeon.tutorial = true;
	return makeDungeon(dungeon);
}

std::string DungeonKitFiles::makeTownDungeon()
{
	// The town shares the tutorial's template byte for byte.
	return makeTutorialDungeon();
}

std::string DungeonKitFiles::makeCryptDungeon()
{
	// The crypt likewise returns the tutorial's template unchanged.
	return makeTutorialDungeon();
}
