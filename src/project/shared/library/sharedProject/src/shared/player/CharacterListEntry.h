#ifndef INCLUDED_CharacterListEntry_H
#define INCLUDED_CharacterListEntry_H

#include "shared/core/Types.h"
#include "shared/random/UniqueId.h"

#include <string>

class MessageReader;
class MessageWriter;

// One character of the account, as the character list sends it. The object template travels as
// the CRC-32C of its file name; the receiver resolves it.
struct CharacterListEntry
{
	// The fewest bytes it takes on the wire, which bounds a list's count against the bytes left.
	static size_t const cms_minimumWireSize = 16 + 4 + 2 + 4 + 4;

	UniqueId id;
	uint32 objectTemplateCrc = 0;
	std::string name;
	int32 level = 0;
	int32 lastValue = 0;

	bool operator==(CharacterListEntry const & rhs) const = default;
};

MessageReader & operator>>(MessageReader & reader, CharacterListEntry & value);
MessageWriter & operator<<(MessageWriter & writer, CharacterListEntry const & value);

#endif
