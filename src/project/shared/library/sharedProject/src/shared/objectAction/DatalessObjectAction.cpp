/*
 * Writes and reads the empty version block of the kinds without data, choosing between a chunk and
 * a form through getLayout; the editing and validation hooks are empty. load and write must see
 * the same layout, or a file written one way cannot be read the other way.
 */
#include "shared/objectAction/DatalessObjectAction.h"

#include "shared/core/ChunkForm.h"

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

DatalessObjectAction::Layout DatalessObjectAction::getLayout() const
{
	return L_chunk;
}

void DatalessObjectAction::write(DataFileWriteInterface & writer) const
{
	// The form layout is two nested empty forms, the tag and then the version.
	if (getLayout() == L_form)
	{
		writer.insertForm(getTag());
		writer.insertForm(cms_datalessActionVersion);
		writer.exitForm();
		writer.exitForm();
		return;
	}
	ChunkForm::insert(writer, getTag(), cms_datalessActionVersion);
	ChunkForm::exit(writer);
}

void DatalessObjectAction::load(DataFileReadInterface & reader)
{
	if (getLayout() == L_form)
	{
		reader.enterForm(getTag());
		// Checked before entering, so any other version goes to the reporter rather than to the
		// enterForm below.
		if (reader.getCurrentTag() != cms_datalessActionVersion)
			DataFileUtilities::reportUnknownVersionTag(reader);
		reader.enterForm(cms_datalessActionVersion);
		reader.exitForm();
		reader.exitForm();
		return;
	}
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
	// EnterGuildHallObjectAction, for example, describes itself as "EnterGuildHallObjectAction".
	return getName();
}

void DatalessObjectAction::validate(CrcString const &, void *) const
{
}
