/*
 * Packs and unpacks a game notification as text, icon CRC, then sound template CRC, in the same
 * order both ways. The reading constructor zeroes both CRCs first so neither is ever undefined.
 */
#include "shared/message/GameNotificationMessage.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

GameNotificationMessage::GameNotificationMessage(std::string const & text, uint32 const iconCrc, uint32 const soundTemplateCrc) :
	m_text(text),
	m_iconCrc(iconCrc),
	m_soundTemplateCrc(soundTemplateCrc)
{
}

GameNotificationMessage::GameNotificationMessage(MessageReader & reader) :
	m_text(),
	m_iconCrc(0),
	m_soundTemplateCrc(0)
{
	reader >> m_text >> m_iconCrc >> m_soundTemplateCrc;
}

void GameNotificationMessage::pack(MessageWriter & writer) const
{
	writer << m_text << m_iconCrc << m_soundTemplateCrc;
}
