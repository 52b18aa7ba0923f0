#ifndef INCLUDED_ShowMissionCampaignGameNotificationAction_H
#define INCLUDED_ShowMissionCampaignGameNotificationAction_H

#include "shared/gameNotification/action/GameNotificationAction.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <memory>

class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;
class Object;

// Selects a campaign at a rank for the player it acts on ("CampaignSelectedEvent"), then
// opens the lobby's host page ("ShowStatusWindowEvent" "lobby_host"), or, inside a
// player-versus-environment dungeon, the information page that warns of leaving the map.
// Without a player it does nothing.
class ShowMissionCampaignGameNotificationAction : public GameNotificationAction
{
public:
	ShowMissionCampaignGameNotificationAction(std::shared_ptr<Object> const & context, CrcString const & campaign, int32 value, CrcString const & leaveMapWarningPage);

	void execute() override;

	std::shared_ptr<Object> const & getContext() const { return m_context; }
	CrcString const & getCampaign() const { return m_campaign; }
	int32 getValue() const { return m_value; }
	CrcString const & getLeaveMapWarningPage() const { return m_leaveMapWarningPage; }

private:
	std::shared_ptr<Object> const m_context;
	CrcString const m_campaign;
	int32 const m_value;
	CrcString const m_leaveMapWarningPage;
};

// The settings of a controller kind whose notices show a mission's campaign: the leave-map
// warning page, in a block FORM "SMNA" > CHUNK "0000" and the editing group
// "ShowLeaveMapWarning".
namespace ShowMissionCampaignGameNotificationActionSerializer
{
	struct Settings
	{
		CrcString uiPage;
	};

	void clear(Settings & settings);
	void read(Settings & settings, DataFileReadInterface & reader);
	void write(Settings const & settings, DataFileWriteInterface & writer);
	void decodeData(Settings & settings, DataEncoder const & encoder);
	void encodeData(Settings const & settings, DataEncoder & encoder);
	// Warns when the page is not an information page; the owner is the controller kind's name.
	void validate(Settings const & settings, CrcString const & ownerName);
	std::shared_ptr<GameNotificationAction> create(Settings const & settings, std::shared_ptr<Object> const & context, CrcString const & campaign, int32 value);
}

#endif
