#ifndef INCLUDED_GameNotificationMessage_H
#define INCLUDED_GameNotificationMessage_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"

#include <string>

class MessageReader;

// A short notification the zone server shows the player: its text (printable ASCII only,
// as the reader keeps it), the CRC-32C of its icon's file name, and that of its sound
// template's file name, 0 for no sound. A message cut short reads the rest as empty and 0.
class GameNotificationMessage : public MessageBase
{
	MESSAGE_TYPE("GameNotification")

public:
	GameNotificationMessage(std::string const & text, uint32 iconCrc, uint32 soundTemplateCrc);
	explicit GameNotificationMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	std::string const & getText() const { return m_text; }
	uint32 getIconCrc() const { return m_iconCrc; }
	uint32 getSoundTemplateCrc() const { return m_soundTemplateCrc; }

private:
	std::string m_text;
	uint32 m_iconCrc;
	uint32 m_soundTemplateCrc;
};

#endif
