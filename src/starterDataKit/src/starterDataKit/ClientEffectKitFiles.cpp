#include "starterDataKit/ClientEffectKitFiles.h"

#include "starterDataKit/StarterDataKit.h"

#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

std::string ClientEffectKitFiles::makeDefaultClientEffect()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("CLEF"));
		writer.insertForm(makeTag("0004"));
		// The object part as an object template without appearance, form, hardpoints,
		// properties or children writes itself.
		writer.insertForm(makeTag("OBJT"));
		writer.insertForm(makeTag("0003"));
		writer.insertForm(makeTag("PROP"));
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
		writer.insertChunk(makeTag("DATA"));
		writer.writeString("object/defaultobject.obt", "reference object template");
		writer.writeString("decal_test", "decal group");
		writer.writeBool(false, "looping");
		writer.writeBool(false, "kill immediately");
		writer.writeBool(false, "once per session");
		writer.writeBool(false, "once per zone entry");
		writer.exitChunk();
		writer.insertForm(makeTag("SUBF"));
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
	});
}
