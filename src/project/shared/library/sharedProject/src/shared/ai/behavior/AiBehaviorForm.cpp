/*
 * Enters and leaves the shared behaviour form shape for both reading and writing. Each exit undoes
 * its enter in reverse: first the chunk, then the version form, then the kind form.
 */
#include "shared/ai/behavior/AiBehaviorForm.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

namespace AiBehaviorFormNamespace
{
	Tag const cs_behaviorFormDataTag = makeTag("DATA");
}

using namespace AiBehaviorFormNamespace;

Tag AiBehaviorForm::enterVersion(DataFileReadInterface & reader, Tag const kind, Tag const oldVersion, Tag const newVersion)
{
	reader.enterForm(kind);
	// The version tag is read without being entered; enter enters it itself, and a caller of
	// enterVersion alone is left before the version form.
	Tag const version = reader.getCurrentTag();
	if (version != oldVersion && version != newVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	return version;
}

Tag AiBehaviorForm::enter(DataFileReadInterface & reader, Tag const kind, Tag const oldVersion, Tag const newVersion)
{
	Tag const version = enterVersion(reader, kind, oldVersion, newVersion);
	// Enters the version just read, whichever of the two it is.
	reader.enterForm(version);
	reader.enterChunk(cs_behaviorFormDataTag);
	return version;
}

void AiBehaviorForm::exit(DataFileReadInterface & reader)
{
	reader.exitChunk();
	reader.exitForm();
	reader.exitForm();
}

void AiBehaviorForm::insert(DataFileWriteInterface & writer, Tag const kind, Tag const version)
{
	writer.insertForm(kind);
	writer.insertForm(version);
	writer.insertChunk(cs_behaviorFormDataTag);
}

void AiBehaviorForm::exit(DataFileWriteInterface & writer)
{
	writer.exitChunk();
	writer.exitForm();
	writer.exitForm();
}
