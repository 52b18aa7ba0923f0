/*
 * Builds the starter kit's appearance data files by giving StarterDataKit::makeDataFile a writer
 * callback that lays out nested forms and chunks. Each table opens a form under its own tag and
 * then a version block named "0000". That block is a form for the colour table and the theme, and
 * a chunk for the two name lists.
 */
#include "starterDataKit/AppearanceKitFiles.h"

#include "starterDataKit/StarterDataKit.h"

#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

namespace AppearanceKitFilesNamespace
{
	struct NamedColor
	{
		char const * name;
		uint32 argb;
	};

	// Written in this order, one DATA chunk per entry; each colour packs alpha, red, green and
	// blue from the top byte down, so 0xffff0000 is opaque red.
	NamedColor const cs_tints[] = {
		{"white", 0xffffffffu},
		{"black", 0xff000000u},
		{"red", 0xffff0000u},
		{"green", 0xff00ff00u},
		{"blue", 0xff0000ffu},
		{"magenta", 0xffff00ffu},
	};
}

using namespace AppearanceKitFilesNamespace;

std::string AppearanceKitFiles::makeColorTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("COLT"));
		writer.insertForm(makeTag("0000"));
		for (NamedColor const & tint : cs_tints)
		{
			writer.insertChunk(makeTag("DATA"));
			writer.writeString(tint.name, "name");
			writer.writeUint32(tint.argb, "color");
			writer.exitChunk();
		}
		writer.exitForm();
		writer.exitForm();
	});
}

std::string AppearanceKitFiles::makeDefaultTheme()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("ATHM"));
		writer.insertForm(makeTag("0000"));
		// The version form is closed with nothing in it, so the theme sets no values.
		writer.exitForm();
		writer.exitForm();
	});
}

std::string AppearanceKitFiles::makeAnimationStateModifierTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("ASMT"));
		writer.insertChunk(makeTag("0000"));
		// All names go into the one version chunk, one string after another, with no count written
		// first.
		for (char const * const name : {"combat", "stunned", "swimming"})
			writer.writeString(name, "name");
		writer.exitChunk();
		writer.exitForm();
	});
}

std::string AppearanceKitFiles::makeClientEffectEventTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("CEVT"));
		writer.insertChunk(makeTag("0000"));
		for (char const * const name : {"hit", "levelUp", "_onCreate"})
			writer.writeString(name, "name");
		writer.exitChunk();
		writer.exitForm();
	});
}
