/*
 * Constructs dungeon access verdicts and streams each one as the reason id followed by the
 * replacement list; the reader and the writer keep the same order.
 */
#include "shared/dungeon/DungeonAccessData.h"

#include "shared/core/CrcString.h"
#include "shared/message/MessageContainer.h"

// The reason id is the CRC of the reason's name.
DungeonAccessData::DungeonAccessData(CrcString const & reasonName) :
	reasonId(reasonName.getCrc()),
	replacements()
{
}

DungeonAccessData::DungeonAccessData(uint32 const reasonId_, std::vector<ParameterPair> const & replacements_) :
	reasonId(reasonId_),
	replacements(replacements_)
{
}

MessageReader & operator>>(MessageReader & reader, DungeonAccessData & value)
{
	reader >> value.reasonId;
	MessageContainer::readList(reader, value.replacements);
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, DungeonAccessData const & value)
{
	writer << value.reasonId;
	MessageContainer::writeList(writer, value.replacements);
	return writer;
}
