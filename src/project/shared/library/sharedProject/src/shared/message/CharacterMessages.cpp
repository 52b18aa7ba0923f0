/*
 * Serializes the character-selection messages: the character list, creation, customization,
 * deletion, renaming, selection and naming, with their failure and response answers. Each reader
 * constructor reads in the order its pack writes. The character list goes through readList32 and
 * writeList32, parameter lists through readList and writeList, and customizations through readMap
 * and writeMap. The name request exchanges only two reserved values.
 */
#include "shared/message/CharacterMessages.h"

#include "shared/message/MessageContainer.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

// ======================================================================

CharacterListMessage::CharacterListMessage(int32 const listValue, UniqueId const & selectedCharacterId, std::vector<CharacterListEntry> const & characters) :
	m_listValue(listValue),
	m_selectedCharacterId(selectedCharacterId),
	m_characters(characters)
{
}

// m_listValue starts at -1 rather than zero, unlike the numeric fields of the other reader
// constructors here.
CharacterListMessage::CharacterListMessage(MessageReader & reader) :
	m_listValue(-1)
{
	reader >> m_listValue;
	reader >> m_selectedCharacterId;
	// Paired with writeList32 in pack; both sides must use the same list helper.
	MessageContainer::readList32(reader, m_characters);
}

void CharacterListMessage::pack(MessageWriter & writer) const
{
	// Writes in the reader constructor's order: list value, selected character id, character list.
	writer << m_listValue;
	writer << m_selectedCharacterId;
	MessageContainer::writeList32(writer, m_characters);
}

// ======================================================================

CharacterCreateFailureMessage::CharacterCreateFailureMessage(uint32 const result, std::vector<ParameterPair> const & parameters) :
	m_result(result),
	m_parameters(parameters)
{
}

CharacterCreateFailureMessage::CharacterCreateFailureMessage(MessageReader & reader) :
	m_result(0)
{
	reader >> m_result;
	// Result code first, then the parameter pairs, matching pack.
	MessageContainer::readList(reader, m_parameters);
}

void CharacterCreateFailureMessage::pack(MessageWriter & writer) const
{
	writer << m_result;
	MessageContainer::writeList(writer, m_parameters);
}

// ======================================================================

CharacterNameRequestMessage::CharacterNameRequestMessage()
{
}

// No fields of its own: two reserved values are consumed so the payload matches pack.
CharacterNameRequestMessage::CharacterNameRequestMessage(MessageReader & reader)
{
	MessageWireValues::readReserved(reader);
	MessageWireValues::readReserved(reader);
}

void CharacterNameRequestMessage::pack(MessageWriter & writer) const
{
	MessageWireValues::writeReserved(writer);
	MessageWireValues::writeReserved(writer);
}

// ======================================================================

CharacterNameResponseMessage::CharacterNameResponseMessage(std::string const & name) :
	m_name(name)
{
}

CharacterNameResponseMessage::CharacterNameResponseMessage(MessageReader & reader)
{
	// The whole payload is one string.
	reader >> m_name;
}

void CharacterNameResponseMessage::pack(MessageWriter & writer) const
{
	writer << m_name;
}

// ======================================================================

CreateCharacterMessage::CreateCharacterMessage(int32 const templateIndex, MessageMap const & customizations, std::string const & name) :
	m_templateIndex(templateIndex),
	m_customizations(customizations),
	m_name(name)
{
}

CreateCharacterMessage::CreateCharacterMessage(MessageReader & reader) :
	m_templateIndex(0)
{
	reader >> m_templateIndex;
	// The map sits between the template index and the name, so the name is found only after the
	// map has been read in full.
	MessageContainer::readMap(reader, m_customizations);
	reader >> m_name;
}

void CreateCharacterMessage::pack(MessageWriter & writer) const
{
	writer << m_templateIndex;
	MessageContainer::writeMap(writer, m_customizations);
	// The name is written after the map, as the reader expects.
	writer << m_name;
}

// ======================================================================

CustomizeCharacterMessage::CustomizeCharacterMessage(UniqueId const & characterId, MessageMap const & customizations) :
	m_characterId(characterId),
	m_customizations(customizations)
{
}

// Character id, then the customization map.
CustomizeCharacterMessage::CustomizeCharacterMessage(MessageReader & reader)
{
	reader >> m_characterId;
	MessageContainer::readMap(reader, m_customizations);
}

void CustomizeCharacterMessage::pack(MessageWriter & writer) const
{
	writer << m_characterId;
	MessageContainer::writeMap(writer, m_customizations);
}

// ======================================================================

CustomizeCharacterResponseMessage::CustomizeCharacterResponseMessage(uint32 const result, std::vector<ParameterPair> const & parameters) :
	m_result(result),
	m_parameters(parameters)
{
}

// The same layout as CharacterCreateFailureMessage: a uint32 result, then a list of ParameterPair.
CustomizeCharacterResponseMessage::CustomizeCharacterResponseMessage(MessageReader & reader) :
	m_result(0)
{
	reader >> m_result;
	MessageContainer::readList(reader, m_parameters);
}

void CustomizeCharacterResponseMessage::pack(MessageWriter & writer) const
{
	writer << m_result;
	MessageContainer::writeList(writer, m_parameters);
}

// ======================================================================

DeleteCharacterMessage::DeleteCharacterMessage(UniqueId const & characterId) :
	m_characterId(characterId)
{
}

// The only field is the character id.
DeleteCharacterMessage::DeleteCharacterMessage(MessageReader & reader)
{
	reader >> m_characterId;
}

void DeleteCharacterMessage::pack(MessageWriter & writer) const
{
	writer << m_characterId;
}

// ======================================================================

RenameCharacterMessage::RenameCharacterMessage(UniqueId const & characterId, std::string const & newName) :
	m_characterId(characterId),
	m_newName(newName)
{
}

// Character id, then the new name.
RenameCharacterMessage::RenameCharacterMessage(MessageReader & reader)
{
	reader >> m_characterId;
	reader >> m_newName;
}

void RenameCharacterMessage::pack(MessageWriter & writer) const
{
	writer << m_characterId;
	writer << m_newName;
}

// ======================================================================

RenameCharacterResponseMessage::RenameCharacterResponseMessage(uint32 const result, std::vector<ParameterPair> const & parameters) :
	m_result(result),
	m_parameters(parameters)
{
}

// The same result-and-parameters layout as the other two answers in this file.
RenameCharacterResponseMessage::RenameCharacterResponseMessage(MessageReader & reader) :
	m_result(0)
{
	reader >> m_result;
	MessageContainer::readList(reader, m_parameters);
}

void RenameCharacterResponseMessage::pack(MessageWriter & writer) const
{
	writer << m_result;
	MessageContainer::writeList(writer, m_parameters);
}

// ======================================================================

SelectCharacterMessage::SelectCharacterMessage(UniqueId const & characterId) :
	m_characterId(characterId)
{
}

// The only field is the character's UniqueId, default-constructed before the read.
SelectCharacterMessage::SelectCharacterMessage(MessageReader & reader)
{
	reader >> m_characterId;
}

void SelectCharacterMessage::pack(MessageWriter & writer) const
{
	writer << m_characterId;
}

// ======================================================================

SetCharacterNameMessage::SetCharacterNameMessage(uint32 const networkId, std::string const & name, std::string const & secondName) :
	m_networkId(networkId),
	m_name(name),
	m_secondName(secondName)
{
}

// Network id, then two strings; m_secondName always follows m_name on the wire, even when it is
// empty.
SetCharacterNameMessage::SetCharacterNameMessage(MessageReader & reader) :
	m_networkId(0)
{
	reader >> m_networkId;
	reader >> m_name;
	reader >> m_secondName;
}

// The same three-field order as the reader constructor.
void SetCharacterNameMessage::pack(MessageWriter & writer) const
{
	writer << m_networkId;
	writer << m_name;
	writer << m_secondName;
}
