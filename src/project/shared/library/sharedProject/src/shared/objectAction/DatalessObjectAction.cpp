#include "shared/objectAction/DatalessObjectAction.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

namespace DatalessObjectActionNamespace
{
	Tag const cms_datalessActionVersion = makeTag("0000");
}

using namespace DatalessObjectActionNamespace;

void DatalessObjectAction::perform(Object &) const
{
}

void DatalessObjectAction::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(getTag());
	writer.insertChunk(cms_datalessActionVersion);
	writer.exitChunk();
	writer.exitForm();
}

void DatalessObjectAction::load(DataFileReadInterface & reader)
{
	reader.enterForm(getTag());
	if (reader.getCurrentTag() != cms_datalessActionVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(cms_datalessActionVersion);
	reader.exitChunk();
	reader.exitForm();
}

void DatalessObjectAction::decodeData(DataEncoder const &, void *)
{
}

void DatalessObjectAction::encodeData(DataEncoder &, void *) const
{
}

std::string DatalessObjectAction::describe() const
{
	return getName();
}

void DatalessObjectAction::validate(CrcString const &, void *) const
{
}
