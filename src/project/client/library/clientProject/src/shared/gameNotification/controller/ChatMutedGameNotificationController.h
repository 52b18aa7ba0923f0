#ifndef INCLUDED_ChatMutedGameNotificationController_H
#define INCLUDED_ChatMutedGameNotificationController_H

#include "shared/gameNotification/GameNotificationController.h"
#include "shared/gameNotification/GameNotificationControllerSerializer.h"
#include "shared/gameNotification/action/OpenInformationWindowGameNotificationAction.h"

#include "shared/core/Types.h"

#include <memory>

class LocalEventContext;
class TimeSpan;

// "MUTN": a notice for the time the server mutes the player's chat ("ChatMutedEvent" on the
// notification event context), ending when the mute does; its button opens an information
// page, and it fills no placeholder. A mute while one is shown changes nothing. Once the
// player dismisses one, the character gets none again in this run
// ("chatMutedNotificationActive" in the session preferences).
namespace ChatMutedGameNotificationControllerNamespace
{
	// FORM "MUTN" > FORM "0000" > FORM "OIWA".
	class ControllerSerializer : public GameNotificationControllerSerializer
	{
	public:
		void read(DataFileReadInterface & reader) override;
		void write(DataFileWriteInterface & writer) const override;
		void decodeData(DataEncoder const & encoder) override;
		void encodeData(DataEncoder & encoder) const override;
		void validate() const override;

		OpenInformationWindowGameNotificationActionSerializer::Settings action;
	};

	// The server's seconds rounded up to whole seconds; a negative or not finite time is 0,
	// and one beyond 2^31 seconds is held there.
	TimeSpan getMuteDuration(float seconds);
}

class ChatMutedGameNotificationController : public GameNotificationController
{
public:
	// Registers the kind, and its removal on the ExitChain under its name.
	static void install();

	ChatMutedGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager);
	~ChatMutedGameNotificationController() override;

	Tag getTag() const override;
	CrcString getName() const override;
	void activate() override;
	void deactivate() override;
	void onNotificationDismissed(std::shared_ptr<GameNotification> const & notification) override;
	void onNotificationExpired(std::shared_ptr<GameNotification> const & notification) override;

private:
	static void remove();

	void onChatMuted(float seconds);

	std::shared_ptr<ChatMutedGameNotificationControllerNamespace::ControllerSerializer const> const m_serializer;
	// The context subscribed to, left again in deactivate.
	std::shared_ptr<LocalEventContext> m_context;
	std::shared_ptr<GameNotification> m_notification;
};

#endif
