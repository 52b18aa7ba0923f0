/*
 * Builds the default cutscene file through the kit's data-file writer as forms nested inside one
 * another, with a DATA chunk and a flags form inside the version form. Every insertForm or
 * insertChunk is closed by its matching exit in reverse order.
 */
#include "starterDataKit/CutsceneKitFiles.h"

#include "starterDataKit/StarterDataKit.h"

#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

// Version "0004": a 480 x 320 canvas, grey background, cleared to opaque black, not audio
// only, no camera flag, no clip.
std::string CutsceneKitFiles::makeDefaultCutscene()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("CTSC"));
		writer.insertForm(makeTag("0004"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeInt32(480, "Width");
		writer.writeInt32(320, "Height");
		writer.writeUint32(0xffa1a1a1u, "Background Color");
		writer.writeBool(true, "Clear Viewport");
		writer.writeUint32(0xff000000u, "Clear Color");
		writer.writeBool(false, "Cutscene Audio Only");
		writer.exitChunk();
		// The flags form opens only after the DATA chunk is closed, so it sits beside that chunk
		// inside the version form.
		writer.insertForm(makeTag("CFLG"));
		writer.insertChunk(makeTag("0000"));
		writer.writeBool(false, "hide hud");
		writer.writeBool(false, "disable user camera adjustment");
		writer.writeBool(false, "disable user motion");
		writer.writeBool(false, "disable user interaction");
		writer.exitChunk();
		writer.exitForm();
		// These three exits close, in turn, the flags form, the "0004" version form and the outer
		// "CTSC" form.
		writer.exitForm();
		writer.exitForm();
	});
}
