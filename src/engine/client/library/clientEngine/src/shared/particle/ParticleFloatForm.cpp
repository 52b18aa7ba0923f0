/*
 * Reads and writes the float form that shapes and death criteria share. read enters the kind's
 * form, checks the version and reads the floats from the version chunk. write mirrors that,
 * writing each float under its name.
 */
#include "shared/particle/ParticleFloatForm.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

void ParticleFloatForm::read(DataFileReadInterface & reader, Tag const tag, Tag const version, float * const values, int const count)
{
	reader.enterForm(tag);
	// A mismatch is reported here, before enterChunk would look for the expected tag.
	if (reader.getCurrentTag() != version)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(version);
	reader.readFloats(values, count);
	reader.exitChunk();
	reader.exitForm();
}

void ParticleFloatForm::write(DataFileWriteInterface & writer, Tag const tag, Tag const version, float const * const values, char const * const * const names, int const count)
{
	writer.insertForm(tag);
	writer.insertChunk(version);
	for (int i = 0; i < count; ++i)
		writer.writeFloat(values[i], names[i]);
	writer.exitChunk();
	writer.exitForm();
}
