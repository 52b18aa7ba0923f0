#ifndef INCLUDED_DungeonAccessData_H
#define INCLUDED_DungeonAccessData_H

#include "shared/core/Types.h"
#include "shared/message/ParameterPair.h"

#include <vector>

class CrcString;
class MessageReader;
class MessageWriter;

// The zone server's verdict on one dungeon: 0 lets the player in; any other reason id names
// the notify-table entry that explains the refusal, with its placeholders and their values.
struct DungeonAccessData
{
	// Reason id, then a zero count.
	static size_t const cms_minimumWireSize = 4 + 2;

	DungeonAccessData() = default;
	// A refusal for the reason of that name, without replacements.
	explicit DungeonAccessData(CrcString const & reasonName);
	DungeonAccessData(uint32 reasonId, std::vector<ParameterPair> const & replacements);

	uint32 getReasonId() const { return reasonId; }
	std::vector<ParameterPair> const & getReplacements() const { return replacements; }

	uint32 reasonId = 0;
	std::vector<ParameterPair> replacements;

	bool operator==(DungeonAccessData const & rhs) const = default;
};

MessageReader & operator>>(MessageReader & reader, DungeonAccessData & value);
MessageWriter & operator<<(MessageWriter & writer, DungeonAccessData const & value);

#endif
