/*
 * Shows one notice with the number of guild invitations the player has pending. install()
 * registers the kind with a serializer that also accepts the older "0000" block. Between
 * activate() and deactivate(), each controller counts again on every guild invitation being added
 * or removed and on every guild status update. Each count goes through
 * GameNotificationControllerSupport::showCount, which posts, re-texts or withdraws the single held
 * notice.
 */
#include "shared/gameNotification/controller/GuildInvitationGameNotificationController.h"

#include "shared/game/SessionEvents.h"
#include "shared/gameNotification/GameNotification.h"
#include "shared/gameNotification/GameNotificationControllerTable.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/object/Object.h"

#include <vector>

namespace GuildInvitationGameNotificationControllerNamespace
{
	Tag const cs_guildInvitationTag = makeTag("GLDN");
	// The version readOlderVersion accepts and discards; the current version is "0001".
	Tag const cs_guildInvitationOldVersion = makeTag("0000");
	char const * const cs_guildInvitationName = "GuildInvitationGameNotificationController";

	std::shared_ptr<ControllerSerializer> s_guildInvitationSerializer;
}

using namespace GuildInvitationGameNotificationControllerNamespace;

GuildInvitationGameNotificationControllerNamespace::ControllerSerializer::ControllerSerializer() :
	ShowStatusWindowControllerSerializer(cs_guildInvitationTag, cs_guildInvitationName, makeTag("0001"))
{
}

bool GuildInvitationGameNotificationControllerNamespace::ControllerSerializer::readOlderVersion(DataFileReadInterface & reader)
{
	// Declining leaves any other tag for the base to report as unknown.
	if (reader.getCurrentTag() != cs_guildInvitationOldVersion)
		return false;
	reader.enterForm(cs_guildInvitationOldVersion);
	ShowStatusWindowGameNotificationActionSerializer::Settings thrownAway;
	ShowStatusWindowGameNotificationActionSerializer::read(thrownAway, reader);
	reader.exitForm();
	return true;
}

// ======================================================================

void GuildInvitationGameNotificationController::install()
{
	ExitChain::add(remove, cs_guildInvitationName);
	s_guildInvitationSerializer = std::make_shared<GuildInvitationGameNotificationControllerNamespace::ControllerSerializer>();
	GameNotificationControllerTable::registerController(cs_guildInvitationTag, CrcString(cs_guildInvitationName), &GameNotificationControllerTable::createPlayerNotificationController<GuildInvitationGameNotificationController>, s_guildInvitationSerializer);
}

void GuildInvitationGameNotificationController::remove()
{
	GameNotificationControllerTable::unregisterController(cs_guildInvitationTag);
	s_guildInvitationSerializer.reset();
}

// Shares the installed serializer; this pointer keeps it alive after remove() resets the static
// one.
GuildInvitationGameNotificationController::GuildInvitationGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager) :
	GameNotificationController(notificationTemplate, player, manager),
	m_serializer(s_guildInvitationSerializer),
	m_notification()
{
}

GuildInvitationGameNotificationController::~GuildInvitationGameNotificationController() = default;

Tag GuildInvitationGameNotificationController::getTag() const
{
	return cs_guildInvitationTag;
}

CrcString GuildInvitationGameNotificationController::getName() const
{
	return CrcString(cs_guildInvitationName);
}

void GuildInvitationGameNotificationController::activate()
{
	GuildAddInviteEvent::get().subscribe(*getPlayer(), this, &GuildInvitationGameNotificationController::onGuildAddInvite);
	GuildRemoveInviteEvent::get().subscribe(*getPlayer(), this, &GuildInvitationGameNotificationController::onGuildRemoveInvite);
	GuildStatusUpdateEvent::get().subscribe(*getPlayer(), this, &GuildInvitationGameNotificationController::onGuildStatusUpdate);
	// Counting at once shows invitations already pending when the controller starts, not only
	// those that arrive later.
	recount();
}

void GuildInvitationGameNotificationController::deactivate()
{
	GuildAddInviteEvent::get().unsubscribe(*getPlayer(), this, &GuildInvitationGameNotificationController::onGuildAddInvite);
	GuildRemoveInviteEvent::get().unsubscribe(*getPlayer(), this, &GuildInvitationGameNotificationController::onGuildRemoveInvite);
	GuildStatusUpdateEvent::get().unsubscribe(*getPlayer(), this, &GuildInvitationGameNotificationController::onGuildStatusUpdate);
	// Only the pointer is forgotten; nothing is withdrawn from the manager here.
	m_notification.reset();
}

void GuildInvitationGameNotificationController::onGuildAddInvite(std::string const &)
{
	// Each event ignores its arguments and counts again, so the notice always shows the query's
	// current total: two pending invitations and then one removal give "2" and then "1".
	recount();
}

void GuildInvitationGameNotificationController::onGuildRemoveInvite(std::string const &)
{
	recount();
}

void GuildInvitationGameNotificationController::onGuildStatusUpdate(std::string const &, int32)
{
	recount();
}

void GuildInvitationGameNotificationController::recount()
{
	static std::vector<std::string> const s_none;
	// s_none is static so the reference the query answers stays valid when it falls back to it.
	// The list's size, as int64, is the count, and an empty list withdraws the notice.
	GameNotificationControllerSupport::showCount(*getManager(), cs_guildInvitationTag, m_notification, static_cast<int64>(GetGuildInvitationsQuery::ask(*getPlayer(), s_none).size()), getTemplate(), *m_serializer, getPlayer());
}

// After this, the next recount that finds one or more invitations builds and posts a new notice.
void GuildInvitationGameNotificationController::onNotificationDismissed(std::shared_ptr<GameNotification> const &)
{
	// The kind has one notice at most: whichever ends is it.
	m_notification.reset();
}

void GuildInvitationGameNotificationController::onNotificationExpired(std::shared_ptr<GameNotification> const &)
{
	m_notification.reset();
}
