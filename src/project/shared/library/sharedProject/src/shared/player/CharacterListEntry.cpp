/*
 * Reads and writes one character-list record in a fixed field order (id, template CRC, name,
 * level, rename cost); the streaming operators only forward to read and write, so the two must
 * change together.
 */
#include "shared/player/CharacterListEntry.h"

#include "shared/message/AssetName.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

CharacterListEntry::CharacterListEntry(UniqueId const & characterId, CrcString const & objectTemplateName, std::string const & name, uint32 const level, uint32 const renameCost) :
	m_characterId(characterId),
	m_objectTemplateName(objectTemplateName),
	m_name(name),
	m_level(level),
	m_renameCost(renameCost)
{
}

void CharacterListEntry::read(MessageReader & reader)
{
	uint32 objectTemplateCrc = 0;
	reader >> m_characterId >> objectTemplateCrc >> m_name >> m_level >> m_renameCost;
	// An entry the payload ends inside is not looked up: the reader has warned, and its list
	// drops it.
	if (reader.hasFailed())
		return;
	// The looked-up name replaces the old one, so an entry that is read into again never keeps its
	// previous template.
	m_objectTemplateName = AssetName::findOrWarn(objectTemplateCrc, "obt", "object template, CharacterListEntry");
}

void CharacterListEntry::write(MessageWriter & writer) const
{
	// Writes the CRC rather than the text, in exactly the order read expects.
	writer << m_characterId << m_objectTemplateName.getCrc() << m_name << m_level << m_renameCost;
}

MessageReader & operator>>(MessageReader & reader, CharacterListEntry & value)
{
	value.read(reader);
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, CharacterListEntry const & value)
{
	value.write(writer);
	return writer;
}
