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
// an empty name, which writes CRC 0. A record the payload ends inside looks nothing up.
class CharacterListEntry
{
public:
	// The fewest bytes it takes on the wire, which bounds a list's count against the bytes left.
	static size_t const cms_minimumWireSize = 16 + 4 + 2 + 4 + 4;

	CharacterListEntry() = default;
	CharacterListEntry(UniqueId const & characterId, CrcString const & objectTemplateName, std::string const & name, uint32 level, uint32 renameCost);

	UniqueId const & getCharacterId() const { return m_characterId; }
	CrcString const & getObjectTemplateName() const { return m_objectTemplateName; }
	std::string const & getName() const { return m_name; }
	void setName(std::string const & name) { m_name = name; }
	uint32 getLevel() const { return m_level; }
	void setLevel(uint32 const level) { m_level = level; }
	uint32 getRenameCost() const { return m_renameCost; }

	void read(MessageReader & reader);
	void write(MessageWriter & writer) const;

	bool operator==(CharacterListEntry const & rhs) const = default;

private:
	UniqueId m_characterId;
	CrcString m_objectTemplateName;
	std::string m_name;
	uint32 m_level = 0;
	uint32 m_renameCost = 0;
};

MessageReader & operator>>(MessageReader & reader, CharacterListEntry & value);
MessageWriter & operator<<(MessageWriter & writer, CharacterListEntry const & value);

#endif
