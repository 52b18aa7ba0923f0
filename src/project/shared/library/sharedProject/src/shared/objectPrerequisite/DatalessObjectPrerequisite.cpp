#include "shared/objectPrerequisite/DatalessObjectPrerequisite.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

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
	writer.insertForm(getTag());
	writer.insertChunk(cms_datalessVersion);
	writer.exitChunk();
	writer.exitForm();
}

void DatalessObjectPrerequisite::validate(CrcString const &, void *) const
{
}

void DatalessObjectPrerequisite::load(DataFileReadInterface & reader)
{
	reader.enterForm(getTag());
	if (reader.getCurrentTag() != cms_datalessVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(cms_datalessVersion);
	reader.exitChunk();
	reader.exitForm();
}
