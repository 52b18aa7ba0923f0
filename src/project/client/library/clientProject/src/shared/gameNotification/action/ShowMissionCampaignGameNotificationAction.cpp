/*
 * Builds the button action that selects a mission campaign and then shows where to go next, plus
 * the settings helpers for its leave-map warning page. The helpers reuse the shared page-settings
 * code under form tag "SMNA" and group "ShowLeaveMapWarning". create combines that page with the
 * campaign and value the controller supplies.
 */
#include "shared/gameNotification/action/ShowMissionCampaignGameNotificationAction.h"

#include "shared/game/SessionEvents.h"
#include "shared/gameNotification/action/GameNotificationPageSettings.h"
#include "shared/mission/MissionProgressEvents.h"
#include "shared/window/GameNotificationInformationWindow.h"

#include "shared/object/Object.h"

namespace ShowMissionCampaignGameNotificationActionNamespace
{
	Tag const cs_missionCampaignFormTag = makeTag("SMNA");
	char const * const cs_missionCampaignGroupName = "ShowLeaveMapWarning";
	// The status page opened outside a dungeon; it is fixed here and not read from the settings.
	char const * const cs_missionCampaignHostPageName = "lobby_host";
}

using namespace ShowMissionCampaignGameNotificationActionNamespace;

ShowMissionCampaignGameNotificationAction::ShowMissionCampaignGameNotificationAction(std::shared_ptr<Object> const & context, CrcString const & campaign, int32 const value, CrcString const & leaveMapWarningPage) :
	GameNotificationAction(),
	m_context(context),
	m_campaign(campaign),
	m_value(value),
	m_leaveMapWarningPage(leaveMapWarningPage)
{
}

void ShowMissionCampaignGameNotificationAction::execute()
{
	// Both events and the query need a player object, so a null context ends here.
	if (!m_context)
		return;
	// The campaign is selected before either page is opened, on both branches.
	CampaignSelectedEvent::fire(*m_context, m_campaign, m_value);
	// When the query says the player is not in such a dungeon, the lobby host page is requested
	// with an empty context, no object template and value 0.
	if (GetPlayerInPveDungeonQuery::ask(*m_context, false))
		new GameNotificationInformationWindow(m_context, m_leaveMapWarningPage.getStdString());
	else
		ShowStatusWindowEvent::fire(*m_context, cs_missionCampaignHostPageName, std::string(), CrcString(), 0);
}

// ======================================================================

void ShowMissionCampaignGameNotificationActionSerializer::clear(Settings & settings)
{
	// Resets to a default Settings, which leaves the page empty.
	settings = Settings();
}

void ShowMissionCampaignGameNotificationActionSerializer::read(Settings & settings, DataFileReadInterface & reader)
{
	GameNotificationPageSettings::read(settings.uiPage, cs_missionCampaignFormTag, reader);
}

void ShowMissionCampaignGameNotificationActionSerializer::write(Settings const & settings, DataFileWriteInterface & writer)
{
	GameNotificationPageSettings::write(settings.uiPage, cs_missionCampaignFormTag, writer);
}

void ShowMissionCampaignGameNotificationActionSerializer::decodeData(Settings & settings, DataEncoder const & encoder)
{
	GameNotificationPageSettings::decodeData(settings.uiPage, cs_missionCampaignGroupName, encoder);
}

void ShowMissionCampaignGameNotificationActionSerializer::encodeData(Settings const & settings, DataEncoder & encoder)
{
	GameNotificationPageSettings::encodeData(settings.uiPage, cs_missionCampaignGroupName, encoder);
}

void ShowMissionCampaignGameNotificationActionSerializer::validate(Settings const & settings, CrcString const & ownerName)
{
	GameNotificationPageSettings::validate(settings.uiPage, ownerName);
}

std::shared_ptr<GameNotificationAction> ShowMissionCampaignGameNotificationActionSerializer::create(Settings const & settings, std::shared_ptr<Object> const & context, CrcString const & campaign, int32 const value)
{
	// Only the warning page comes from the settings; the campaign and value differ from notice to
	// notice.
	return std::make_shared<ShowMissionCampaignGameNotificationAction>(context, campaign, value, settings.uiPage);
}
