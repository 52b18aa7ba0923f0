#include "shared/objectAction/DatalessObjectAction.h"

#include "shared/core/ChunkForm.h"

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
	ChunkForm::insert(writer, getTag(), cms_datalessActionVersion);
	ChunkForm::exit(writer);
}

void DatalessObjectAction::load(DataFileReadInterface & reader)
{
	ChunkForm::enter(reader, getTag(), cms_datalessActionVersion);
	ChunkForm::exit(reader);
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
