/*
 * Builds a game notification from a GameNotificationMessage (its text, the icon named by CRC or
 * the icon list's default, and an optional sound) and then adds it to the GameNotificationManager.
 */
#include "shared/message/GameNotificationMessageHandler.h"

#include "shared/gameNotification/GameNotification.h"
#include "shared/gameNotification/GameNotificationManager.h"
#include "shared/gameNotification/GameNotificationTemplate.h"

#include "shared/audio/SoundTemplateList.h"
#include "shared/icon/IconList.h"

#include "shared/message/AssetName.h"
#include "shared/message/MessageValidator.h"

namespace GameNotificationMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

GameNotificationMessageHandler::GameNotificationMessageHandler() :
	ZoneMessageHandler("GameNotificationMessageHandler", &GameNotificationMessageHandlerNamespace::ms_validator)
{
}

void GameNotificationMessageHandler::handleMessage(NetworkConnection & connection, GameNotificationMessage const & message)
{
	static_cast<void>(connection);
	// A CRC whose file has another extension counts as no name.
	CrcString const iconName = AssetName::find(message.getIconCrc(), ".icn");
	// An icon CRC that yields no name falls back to IconList's default file, so every notification
	// fetches an icon.
	std::shared_ptr<Icon const> const icon = IconList::fetch(iconName.isEmpty() ? IconList::getDefaultFileName() : iconName);
	std::shared_ptr<SoundTemplate const> sound;
	// A zero sound CRC skips the lookup, and a CRC with no ".snd" name leaves the sound null.
	if (message.getSoundTemplateCrc() != 0)
	{
		CrcString const soundName = AssetName::find(message.getSoundTemplateCrc(), ".snd");
		if (!soundName.isEmpty())
			sound = SoundTemplateList::fetch(soundName);
	}
	// The template takes the text, an empty string, true, the icon and the sound.
	std::shared_ptr<GameNotificationTemplate const> const notificationTemplate = std::make_shared<GameNotificationTemplate const>(message.getText(), std::string(), true, icon, sound);
	// The notification then wraps the template with nullptr, empty placeholders and a
	// default-built Timestamp.
	GameNotificationManager::addNotification(std::make_shared<GameNotification>(notificationTemplate, nullptr, GameNotification::Placeholders(), Timestamp()));
}
