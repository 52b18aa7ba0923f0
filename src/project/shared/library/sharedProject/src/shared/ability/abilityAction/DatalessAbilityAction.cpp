/*
 * Reads and writes the shared dataless form, an empty "0000" chunk inside the kind's tag, and
 * leaves the editor data and perform empty. The reading constructor takes the tag from the
 * subclass, while write asks getTag.
 */
#include "shared/ability/abilityAction/DatalessAbilityAction.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

namespace DatalessAbilityActionNamespace
{
	Tag const cs_datalessVersion0000 = makeTag("0000");
}

using namespace DatalessAbilityActionNamespace;

DatalessAbilityAction::DatalessAbilityAction() = default;

DatalessAbilityAction::DatalessAbilityAction(Tag const tag, DataFileReadInterface & reader)
{
	reader.enterForm(tag);
	// Any tag other than "0000" is reported before the chunk is entered.
	if (reader.getCurrentTag() != cs_datalessVersion0000)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(cs_datalessVersion0000);
	reader.exitChunk();
	reader.exitForm();
}

void DatalessAbilityAction::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(getTag());
	writer.insertChunk(cs_datalessVersion0000);
	writer.exitChunk();
	writer.exitForm();
}

void DatalessAbilityAction::decodeData(DataEncoder const &)
{
}

void DatalessAbilityAction::encodeData(DataEncoder &) const
{
}

void DatalessAbilityAction::perform(Object &, Object &) const
{
}
