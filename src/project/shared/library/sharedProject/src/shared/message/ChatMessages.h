/*
 * Declares the chat messages: a line the player types, chat lines and private tells relayed by the
 * server, a mute notice, and the server's warning and system texts. Each follows the MessageBase
 * pattern of a value constructor, a MessageReader constructor and pack, with getters over the
 * stored fields. Senders travel as a name plus a PackedArgb colour, and the system text adds a
 * one-byte destination code.
 */
#ifndef INCLUDED_ChatMessages_H
#define INCLUDED_ChatMessages_H

#include "shared/core/Types.h"
#include "shared/math/PackedArgb.h"
#include "shared/message/MessageBase.h"

#include <string>

// A forward declaration is enough here: the reader is only taken by reference in the constructors.
class MessageReader;

// Chat lines and the server's own texts.

// ======================================================================

// A line typed by the player.
class ChatFromClientMessage : public MessageBase
{
	MESSAGE_TYPE("ChatFromClient")

public:
	// Explicit, so a plain string cannot become an outgoing chat line by implicit conversion.
	explicit ChatFromClientMessage(std::string const & text);
	explicit ChatFromClientMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	std::string const & getText() const { return m_text; }

private:
	std::string m_text;
};

// ======================================================================

// A chat line and who said it.
class ChatFromServerMessage : public MessageBase
{
	MESSAGE_TYPE("ChatFromServer")

public:
	// speakerId identifies the talking object as a uint32; from and fromColor are its label and
	// that label's colour.
	ChatFromServerMessage(uint32 speakerId, std::string const & from, PackedArgb const & fromColor, std::string const & message);
	explicit ChatFromServerMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getSpeakerId() const { return m_speakerId; }
	std::string const & getFrom() const { return m_from; }
	PackedArgb const & getFromColor() const { return m_fromColor; }
	std::string const & getMessage() const { return m_message; }

private:
	uint32 m_speakerId;
	std::string m_from;
	PackedArgb m_fromColor;
	std::string m_message;
};

// ======================================================================

// A private line from another player.
class TellMessage : public MessageBase
{
	MESSAGE_TYPE("Tell")

public:
	// No speaker id, unlike ChatFromServerMessage: the sender is known only by name and colour.
	TellMessage(std::string const & from, PackedArgb const & fromColor, std::string const & message);
	explicit TellMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	std::string const & getFrom() const { return m_from; }
	PackedArgb const & getFromColor() const { return m_fromColor; }
	std::string const & getMessage() const { return m_message; }

private:
	std::string m_from;
	PackedArgb m_fromColor;
	std::string m_message;
};

// ======================================================================

// The player may not chat for this time.
class ChatMutedMessage : public MessageBase
{
	MESSAGE_TYPE("ChatMuted")

public:
	// Explicit, so a float never turns into a mute notice implicitly.
	explicit ChatMutedMessage(float muteTime);
	explicit ChatMutedMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	float getMuteTime() const { return m_muteTime; }

private:
	float m_muteTime;
};

// ======================================================================

// A warning from the server.
class ServerWarningMessage : public MessageBase
{
	MESSAGE_TYPE("ServerWarning")

public:
	explicit ServerWarningMessage(std::string const & text);
	explicit ServerWarningMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	std::string const & getText() const { return m_text; }

private:
	std::string m_text;
};

// ======================================================================

// A system text: 0 a notice, 1 the chat log, 2 both, anything else neither.
class SystemMessageMessage : public MessageBase
{
	MESSAGE_TYPE("SystemMessage")

public:
	SystemMessageMessage(std::string const & text, int8 destination);
	explicit SystemMessageMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	std::string const & getText() const { return m_text; }
	// Signed, so negative codes can arrive as well and count as anything else.
	int8 getDestination() const { return m_destination; }

private:
	std::string m_text;
	int8 m_destination;
};

#endif
