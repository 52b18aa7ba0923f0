/*
 * Builds client effect files in the data-file format. makeClientEffect nests a CLEF "0004" header,
 * an OBJT "0003" object part holding only an empty PROP form, and a DATA chunk. That chunk holds
 * the reference template, the decal group and four false switches. The caller's callback then
 * fills the SUBF form. makeDefaultClientEffect is that writer with the "decal_test" group and a
 * callback that writes nothing, so its SUBF form stays empty.
 */
#include "starterDataKit/ClientEffectKitFiles.h"

#include "starterDataKit/StarterDataKit.h"

#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

std::string ClientEffectKitFiles::makeDefaultClientEffect()
{
	return makeClientEffect("decal_test", [](DataFileWriteInterface &) {});
}

std::string ClientEffectKitFiles::makeClientEffect(char const * const decalGroup, std::function<void(DataFileWriteInterface &)> const & subEffects)
{
	return StarterDataKit::makeDataFile([decalGroup, &subEffects](DataFileWriteInterface & writer) {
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
		writer.writeString(decalGroup, "decal group");
		writer.writeBool(false, "looping");
		writer.writeBool(false, "kill immediately");
		writer.writeBool(false, "once per session");
		writer.writeBool(false, "once per zone entry");
		writer.exitChunk();
		writer.insertForm(makeTag("SUBF"));
		// The callback runs after SUBF is opened and before it is closed, so any forms or chunks
		// it writes must be balanced, or the two exits below close the wrong forms.
		subEffects(writer);
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
	});
}
