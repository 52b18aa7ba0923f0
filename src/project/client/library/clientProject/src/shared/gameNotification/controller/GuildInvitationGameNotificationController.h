#ifndef INCLUDED_GuildInvitationGameNotificationController_H
#define INCLUDED_GuildInvitationGameNotificationController_H

#include "shared/gameNotification/GameNotificationController.h"
#include "shared/gameNotification/controller/GameNotificationControllerSupport.h"

#include "shared/core/Types.h"

#include <memory>
#include <string>

// "GLDN": one notice counting the player's pending guild invitations ("%QUANTITY%"), counted
// again at activation and at every guild event: re-texted while there is one or more,
// withdrawn at none.
namespace GuildInvitationGameNotificationControllerNamespace
{
	// FORM "GLDN" > FORM "0001" > FORM "SSWA". An old FORM "0000" is read and thrown away: the
	// settings stay as they were.
	class ControllerSerializer : public ShowStatusWindowControllerSerializer
	{
	public:
		ControllerSerializer();

	protected:
		bool readOlderVersion(DataFileReadInterface & reader) override;
	};
}

class GuildInvitationGameNotificationController : public GameNotificationController
{
public:
	// Registers the kind, and its removal on the ExitChain under its name.
	static void install();

	GuildInvitationGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager);
	~GuildInvitationGameNotificationController() override;

	Tag getTag() const override;
	CrcString getName() const override;
	void activate() override;
	void deactivate() override;
	void onNotificationDismissed(std::shared_ptr<GameNotification> const & notification) override;
	void onNotificationExpired(std::shared_ptr<GameNotification> const & notification) override;

private:
	static void remove();

	void onGuildAddInvite(std::string const & guildName);
	void onGuildRemoveInvite(std::string const & guildName);
	void onGuildStatusUpdate(std::string const & guildName, int32 rank);
	void recount();

	std::shared_ptr<GuildInvitationGameNotificationControllerNamespace::ControllerSerializer const> const m_serializer;
	std::shared_ptr<GameNotification> m_notification;
};

#endif
