/*
 * Builds the starter kit's client property files: the overhead text table and the default overhead
 * text, client effect event, target, player name and shadow blob templates. Each function passes
 * StarterDataKit::makeDataFile a lambda that fills a DataFileWriteInterface, and returns the
 * finished file as a string. Inside each lambda, every insertForm or insertChunk is closed by a
 * matching exitForm or exitChunk, in reverse order. The outer tag names the file's kind and the
 * inner four-digit tag selects its layout.
 */
#include "starterDataKit/ClientPropertyKitFiles.h"

#include "starterDataKit/StarterDataKit.h"
#include "starterDataKit/UserInterfaceKitFiles.h"

#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

std::string ClientPropertyKitFiles::makeOverheadTextTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("OVET"));
		writer.insertForm(makeTag("0000"));
		// Writes one enabled DATA chunk per entry of cms_overheadTextKinds, in that list's order,
		// each holding the kind's name and color. An empty list leaves the "0000" form with no
		// chunks.
		for (OverheadTextKind const & kind : cms_overheadTextKinds)
		{
			writer.insertChunk(makeTag("DATA"));
			writer.writeString(kind.name, "name");
			writer.writeBool(true, "enabled");
			writer.writeUint32(kind.color, "color");
			writer.exitChunk();
		}
		writer.exitForm();
		writer.exitForm();
	});
}

// The template's defaults: two units above the object, the default text style, a second's
// life fading all the way, ten pixels a second.
std::string ClientPropertyKitFiles::makeDefaultOverheadTextTemplate()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("OVER"));
		writer.insertChunk(makeTag("0002"));
		writer.writeFloat(2.0f, "heightOffset");
		writer.writeString("<Default>", "textStyleName");
		writer.writeInt32(0, "pixelOffset");
		writer.writeInt32(0, "lineSpacing");
		writer.writeFloat(1.0f, "textLifetime");
		writer.writeFloat(1.0f, "fadeTime");
		writer.writeFloat(10.0f, "riseSpeed");
		writer.exitChunk();
		writer.exitForm();
	});
}

// The "0003" form is left empty, so this template carries no fields at all.
std::string ClientPropertyKitFiles::makeDefaultClientEffectEventTemplate()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("CEFP"));
		writer.insertForm(makeTag("0003"));
		writer.exitForm();
		writer.exitForm();
	});
}

std::string ClientPropertyKitFiles::makeDefaultTargetTemplate()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("TARP"));
		writer.insertChunk(makeTag("0000"));
		// Writes six values, all under the name "box": three of -1, then three of 1.
		for (float const value : {-1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f})
			writer.writeFloat(value, "box");
		writer.exitChunk();
		writer.exitForm();
	});
}

std::string ClientPropertyKitFiles::makeSamplePlayerNameTemplate()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("PNPT"));
		writer.insertForm(makeTag("0005"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeString("<Default>", "textStyle");
		writer.writeInt32(4, "indicatorSize");
		writer.writeFloat(2.0f, "heightOffset");
		writer.exitChunk();
		// The indicator and the two guild icons: empty images.
		for (int i = 0; i < 3; ++i)
			UserInterfaceKitFiles::writeEmptyImage(writer);
		writer.exitForm();
		writer.exitForm();
	});
}

std::string ClientPropertyKitFiles::makeSampleShadowBlobTemplate()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("SBLP"));
		writer.insertChunk(makeTag("0000"));
		// With half sizes of 0.5, the blob is one unit wide and one unit deep.
		writer.writeFloat(0.5f, "halfWidth");
		writer.writeFloat(0.5f, "halfDepth");
		writer.exitChunk();
		writer.exitForm();
	});
}
