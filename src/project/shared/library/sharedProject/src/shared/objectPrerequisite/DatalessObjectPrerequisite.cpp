/*
 * Base for prerequisites that carry no data: the file holds only an empty "0000" chunk under the
 * kind's tag, the editor sees no fields, validation finds nothing to warn about, and the
 * description is the kind's name.
 */
#include "shared/objectPrerequisite/DatalessObjectPrerequisite.h"

#include "shared/core/ChunkForm.h"

namespace DatalessObjectPrerequisiteNamespace
{
	Tag const cms_datalessVersion = makeTag("0000");
}

using namespace DatalessObjectPrerequisiteNamespace;

std::string DatalessObjectPrerequisite::describe() const
{
	return getName();
}

void DatalessObjectPrerequisite::encodeData(DataEncoder &, void *) const
{
}

void DatalessObjectPrerequisite::decodeData(DataEncoder const &, void *)
{
}

void DatalessObjectPrerequisite::write(DataFileWriteInterface & writer) const
{
	ChunkForm::insert(writer, getTag(), cms_datalessVersion);
	ChunkForm::exit(writer);
}

void DatalessObjectPrerequisite::validate(CrcString const &, void *) const
{
}

void DatalessObjectPrerequisite::load(DataFileReadInterface & reader)
{
	// The chunk is entered and left without reading anything, mirroring write.
	ChunkForm::enter(reader, getTag(), cms_datalessVersion);
	ChunkForm::exit(reader);
}
