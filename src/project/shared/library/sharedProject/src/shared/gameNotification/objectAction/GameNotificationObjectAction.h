#ifndef INCLUDED_GameNotificationObjectAction_H
#define INCLUDED_GameNotificationObjectAction_H

#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/ObjectAction.h"

#include "shared/core/CrcString.h"

#include <string>

// A short notification with an icon and an optional sound, which the zone server sends the
// player as the "GameNotification" message; performing does nothing in the client. Version
// "0000" lacks the sound; it is written as "0001":
//
//   FORM "GNOA" > CHUNK "0001": string "notificationText", string "icon", string "soundTemplate"
class GameNotificationObjectAction : public GameObjectAction<GameNotificationObjectAction, ObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	std::string const & getNotificationText() const;
	CrcString const & getIcon() const;
	// Empty for no sound.
	CrcString const & getSoundTemplate() const;

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	// Takes each entry the encoder holds.
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	// The class name.
	std::string describe() const override;
	// Warns "GameNotificationObjectAction (%s):  Notification text is empty." (owner) for an
	// empty text, then has the file resource validator check the icon, and the sound when
	// there is one.
	void validate(CrcString const & ownerName, void * context) const override;

	void load(DataFileReadInterface & reader);

private:
	std::string m_notificationText;
	CrcString m_icon;
	CrcString m_soundTemplate;
};

#endif
