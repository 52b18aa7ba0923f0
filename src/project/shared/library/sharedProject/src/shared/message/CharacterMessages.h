/*
 * Declares the messages of the character screens: the account's character list, requests to
 * create, customise, rename, delete and select a character, a request for a generated name, the
 * server's answers, and a message naming an object. Every class derives from MessageBase and
 * follows one pattern: a value constructor fills the fields for sending, a MessageReader
 * constructor rebuilds them from received data, and pack writes them to a MessageWriter. The
 * reader constructor has to read the fields in the order pack writes them. Getters that return
 * references point into the message itself and are valid only while it lives.
 */
#ifndef INCLUDED_CharacterMessages_H
#define INCLUDED_CharacterMessages_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"
#include "shared/message/MessageContainer.h"
#include "shared/message/ParameterPair.h"
#include "shared/player/CharacterListEntry.h"
#include "shared/random/UniqueId.h"

#include <string>
#include <vector>

// Only MessageReader is forward-declared here; MessageWriter, named by every pack, has to be
// declared by one of the included headers.
class MessageReader;

// The character list and the character windows' requests and answers.

// ======================================================================

// The account's characters and the selected one; the only list with a 32-bit count.
class CharacterListMessage : public MessageBase
{
	MESSAGE_TYPE("CharacterList")

public:
	CharacterListMessage(int32 listValue, UniqueId const & selectedCharacterId, std::vector<CharacterListEntry> const & characters);
	// Decodes the message from received data; explicit, so a MessageReader is never converted to
	// this type implicitly.
	explicit CharacterListMessage(MessageReader & reader);

	// override ties this to the virtual in MessageBase, so a changed signature there stops this
	// from compiling instead of silently hiding it.
	void pack(MessageWriter & writer) const override;

	int32 getListValue() const { return m_listValue; }
	UniqueId const & getSelectedCharacterId() const { return m_selectedCharacterId; }
	// The caller gets the message's own vector, not a copy; keeping the reference past the
	// message's lifetime leaves it dangling.
	std::vector<CharacterListEntry> const & getCharacters() const { return m_characters; }

private:
	int32 m_listValue;
	UniqueId m_selectedCharacterId;
	std::vector<CharacterListEntry> m_characters;
};

// ======================================================================

// Creating a character failed.
class CharacterCreateFailureMessage : public MessageBase
{
	MESSAGE_TYPE("CharacterCreateFailure")

public:
	// The result code and its parameters; CustomizeCharacterResponseMessage and
	// RenameCharacterResponseMessage take the same two arguments of the same types, so the three
	// answers share one shape.
	CharacterCreateFailureMessage(uint32 result, std::vector<ParameterPair> const & parameters);
	explicit CharacterCreateFailureMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getResult() const { return m_result; }
	std::vector<ParameterPair> const & getParameters() const { return m_parameters; }

private:
	uint32 m_result;
	std::vector<ParameterPair> m_parameters;
};

// ======================================================================

// Asks the server to generate a character name.
class CharacterNameRequestMessage : public MessageBase
{
	MESSAGE_TYPE("CharacterNameRequest")

public:
	// Declares no data members: the message type alone makes the request.
	CharacterNameRequestMessage();
	explicit CharacterNameRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;
};

// ======================================================================

// The generated name.
class CharacterNameResponseMessage : public MessageBase
{
	MESSAGE_TYPE("CharacterNameResponse")

public:
	// Explicit, so a bare std::string cannot be turned into this message by an implicit
	// conversion.
	explicit CharacterNameResponseMessage(std::string const & name);
	explicit CharacterNameResponseMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	std::string const & getName() const { return m_name; }

private:
	// A member held by value, so it outlives the reader it was decoded from.
	std::string m_name;
};

// ======================================================================

// Creates a character from the creation table entry at templateIndex.
class CreateCharacterMessage : public MessageBase
{
	MESSAGE_TYPE("CreateCharacter")

public:
	// Three independent parts: a signed index into the creation table, the customisation map and
	// the chosen name; the same MessageMap type carries the changes in CustomizeCharacterMessage.
	CreateCharacterMessage(int32 templateIndex, MessageMap const & customizations, std::string const & name);
	explicit CreateCharacterMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	int32 getTemplateIndex() const { return m_templateIndex; }
	MessageMap const & getCustomizations() const { return m_customizations; }
	std::string const & getName() const { return m_name; }

private:
	int32 m_templateIndex;
	MessageMap m_customizations;
	std::string m_name;
};

// ======================================================================

// Changes the selected character's customisation.
class CustomizeCharacterMessage : public MessageBase
{
	MESSAGE_TYPE("CustomizeCharacter")

public:
	// Names the character by UniqueId and carries no name, unlike CreateCharacterMessage.
	CustomizeCharacterMessage(UniqueId const & characterId, MessageMap const & customizations);
	explicit CustomizeCharacterMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	UniqueId const & getCharacterId() const { return m_characterId; }
	MessageMap const & getCustomizations() const { return m_customizations; }

private:
	UniqueId m_characterId;
	MessageMap m_customizations;
};

// ======================================================================

// Outcome of the customisation.
class CustomizeCharacterResponseMessage : public MessageBase
{
	MESSAGE_TYPE("CustomizeCharacterResponse")

public:
	CustomizeCharacterResponseMessage(uint32 result, std::vector<ParameterPair> const & parameters);
	explicit CustomizeCharacterResponseMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getResult() const { return m_result; }
	std::vector<ParameterPair> const & getParameters() const { return m_parameters; }

private:
	uint32 m_result;
	std::vector<ParameterPair> m_parameters;
};

// ======================================================================

// Deletes a character; the server confirms with the same message.
class DeleteCharacterMessage : public MessageBase
{
	MESSAGE_TYPE("DeleteCharacter")

public:
	// Explicit, so a stray UniqueId can never become a delete request through an implicit
	// conversion.
	explicit DeleteCharacterMessage(UniqueId const & characterId);
	explicit DeleteCharacterMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	UniqueId const & getCharacterId() const { return m_characterId; }

private:
	UniqueId m_characterId;
};

// ======================================================================

// Renames the selected character.
class RenameCharacterMessage : public MessageBase
{
	MESSAGE_TYPE("RenameCharacter")

public:
	// The id says which character gets newName.
	RenameCharacterMessage(UniqueId const & characterId, std::string const & newName);
	explicit RenameCharacterMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	UniqueId const & getCharacterId() const { return m_characterId; }
	std::string const & getNewName() const { return m_newName; }

private:
	UniqueId m_characterId;
	std::string m_newName;
};

// ======================================================================

// Outcome of the rename.
class RenameCharacterResponseMessage : public MessageBase
{
	MESSAGE_TYPE("RenameCharacterResponse")

public:
	RenameCharacterResponseMessage(uint32 result, std::vector<ParameterPair> const & parameters);
	explicit RenameCharacterResponseMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getResult() const { return m_result; }
	std::vector<ParameterPair> const & getParameters() const { return m_parameters; }

private:
	uint32 m_result;
	std::vector<ParameterPair> m_parameters;
};

// ======================================================================

// Enters play with the chosen character.
class SelectCharacterMessage : public MessageBase
{
	MESSAGE_TYPE("SelectCharacter")

public:
	// Explicit for the same reason as the delete request's id constructor.
	explicit SelectCharacterMessage(UniqueId const & characterId);
	explicit SelectCharacterMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	UniqueId const & getCharacterId() const { return m_characterId; }

private:
	UniqueId m_characterId;
};

// ======================================================================

// Sets the name of an object.
class SetCharacterNameMessage : public MessageBase
{
	MESSAGE_TYPE("SetCharacterName")

public:
	// Names the object by a 32-bit network id rather than by UniqueId as the other messages here
	// do; secondName is a second string carried beside name.
	SetCharacterNameMessage(uint32 networkId, std::string const & name, std::string const & secondName);
	explicit SetCharacterNameMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getNetworkId() const { return m_networkId; }
	std::string const & getName() const { return m_name; }
	std::string const & getSecondName() const { return m_secondName; }

private:
	uint32 m_networkId;
	std::string m_name;
	std::string m_secondName;
};

#endif
