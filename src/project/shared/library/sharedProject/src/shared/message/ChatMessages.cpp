/*
 * Implements the chat and server-text messages. Each class pairs a reader constructor with pack,
 * and both walk the same fields in the same order; swapping two lines in only one of them shifts
 * every later field on the receiving side. Numeric fields are set to zero before reading so they
 * never hold an indeterminate value; strings and colours start default-constructed and the reads
 * replace them.
 */
#include "shared/message/ChatMessages.h"

#include "shared/message/MessageContainer.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

// ======================================================================

ChatFromClientMessage::ChatFromClientMessage(std::string const & text) :
	m_text(text)
{
}

// No initialiser needed: the read replaces the default-constructed empty string.
ChatFromClientMessage::ChatFromClientMessage(MessageReader & reader)
{
	reader >> m_text;
}

void ChatFromClientMessage::pack(MessageWriter & writer) const
{
	writer << m_text;
}

// ======================================================================

ChatFromServerMessage::ChatFromServerMessage(uint32 const speakerId, std::string const & from, PackedArgb const & fromColor, std::string const & message) :
	m_speakerId(speakerId),
	m_from(from),
	m_fromColor(fromColor),
	m_message(message)
{
}

ChatFromServerMessage::ChatFromServerMessage(MessageReader & reader) :
	m_speakerId(0)
{
	// Speaker id, sender name, colour, text: pack below writes exactly this order.
	reader >> m_speakerId;
	reader >> m_from;
	reader >> m_fromColor;
	reader >> m_message;
}

void ChatFromServerMessage::pack(MessageWriter & writer) const
{
	writer << m_speakerId;
	writer << m_from;
	writer << m_fromColor;
	writer << m_message;
}

// ======================================================================

TellMessage::TellMessage(std::string const & from, PackedArgb const & fromColor, std::string const & message) :
	m_from(from),
	m_fromColor(fromColor),
	m_message(message)
{
}

// Same layout as the server chat line minus the leading speaker id, so neither reader decodes the
// other's data.
TellMessage::TellMessage(MessageReader & reader)
{
	reader >> m_from;
	reader >> m_fromColor;
	reader >> m_message;
}

void TellMessage::pack(MessageWriter & writer) const
{
	writer << m_from;
	writer << m_fromColor;
	writer << m_message;
}

// ======================================================================

ChatMutedMessage::ChatMutedMessage(float const muteTime) :
	m_muteTime(muteTime)
{
}

ChatMutedMessage::ChatMutedMessage(MessageReader & reader) :
	m_muteTime(0.0f)
{
	reader >> m_muteTime;
}

void ChatMutedMessage::pack(MessageWriter & writer) const
{
	writer << m_muteTime;
}

// ======================================================================

ServerWarningMessage::ServerWarningMessage(std::string const & text) :
	m_text(text)
{
}

ServerWarningMessage::ServerWarningMessage(MessageReader & reader)
{
	reader >> m_text;
}

void ServerWarningMessage::pack(MessageWriter & writer) const
{
	writer << m_text;
}

// ======================================================================

SystemMessageMessage::SystemMessageMessage(std::string const & text, int8 const destination) :
	m_text(text),
	m_destination(destination)
{
}

SystemMessageMessage::SystemMessageMessage(MessageReader & reader) :
	m_destination(0)
{
	// Text first, then the one-byte destination, which starts at 0, the notice code, before the
	// read.
	reader >> m_text;
	reader >> m_destination;
}

void SystemMessageMessage::pack(MessageWriter & writer) const
{
	writer << m_text;
	writer << m_destination;
}
