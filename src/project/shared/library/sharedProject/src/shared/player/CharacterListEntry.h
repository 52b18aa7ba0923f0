#ifndef INCLUDED_CharacterListEntry_H
#define INCLUDED_CharacterListEntry_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/random/UniqueId.h"

#include <string>

class MessageReader;
class MessageWriter;

// One character of the account, as the character list sends it. The object template travels as
// the CRC-32C of its file name; reading the record finds the name ("obt"), or warns and keeps
// an empty name. The CRC is kept too, so that the record writes back the bytes it was read from.
struct CharacterListEntry
{
	// The fewest bytes it takes on the wire, which bounds a list's count against the bytes left.
	static size_t const cms_minimumWireSize = 16 + 4 + 2 + 4 + 4;

	UniqueId id;
	uint32 objectTemplateCrc = 0;
	std::string name;
	int32 level = 0;
	int32 lastValue = 0;
	CrcString objectTemplateName;

	bool operator==(CharacterListEntry const & rhs) const = default;
};

MessageReader & operator>>(MessageReader & reader, CharacterListEntry & value);
MessageWriter & operator<<(MessageWriter & writer, CharacterListEntry const & value);

#endif
