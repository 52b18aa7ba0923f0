/*
 * Posts a notice when the server mutes the local player's chat, set to expire when the mute ends.
 * The event arrives on the manager's local event context, which activate stores in m_context so
 * that deactivate leaves the same one. A per-character flag is read before posting and cleared on
 * dismissal, so it gates later notices. m_notification holds the one posted notice, so a later
 * mute only refreshes it, and getMuteDuration turns the server's float seconds into the expiry
 * span.
 */
#include "shared/gameNotification/controller/ChatMutedGameNotificationController.h"

#include "shared/game/SessionEvents.h"
#include "shared/gameNotification/GameNotification.h"
#include "shared/gameNotification/GameNotificationControllerTable.h"
#include "shared/gameNotification/GameNotificationManagementInterface.h"
#include "shared/gameNotification/controller/GameNotificationControllerSupport.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/event/EventContext.h"
#include "shared/object/Object.h"
#include "shared/time/TimeSpan.h"
#include "shared/time/Timestamp.h"

#include <cmath>

namespace ChatMutedGameNotificationControllerNamespace
{
	Tag const cs_chatMutedTag = makeTag("MUTN");
	Tag const cs_chatMutedVersion = makeTag("0000");
	char const * const cs_chatMutedName = "ChatMutedGameNotificationController";
	// Name of the per-character flag; posting needs it set, and dismissal clears it.
	char const * const cs_chatMutedActiveKey = "chatMutedNotificationActive";
	// Upper bound in seconds for getMuteDuration; it is a double so the clamp happens before the
	// integer conversion.
	double const cs_longestMuteSeconds = 2147483648.0;

	std::shared_ptr<ControllerSerializer> s_chatMutedSerializer;
}

using namespace ChatMutedGameNotificationControllerNamespace;

// The version form holds nothing but the action's own form.
void ChatMutedGameNotificationControllerNamespace::ControllerSerializer::read(DataFileReadInterface & reader)
{
	reader.enterForm(cs_chatMutedTag);
	if (reader.getCurrentTag() != cs_chatMutedVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cs_chatMutedVersion);
	OpenInformationWindowGameNotificationActionSerializer::read(action, reader);
	reader.exitForm();
	reader.exitForm();
}

void ChatMutedGameNotificationControllerNamespace::ControllerSerializer::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cs_chatMutedTag);
	writer.insertForm(cs_chatMutedVersion);
	OpenInformationWindowGameNotificationActionSerializer::write(action, writer);
	writer.exitForm();
	writer.exitForm();
}

// The controller has no fields of its own, so both encoder directions only pass the action
// through.
void ChatMutedGameNotificationControllerNamespace::ControllerSerializer::decodeData(DataEncoder const & encoder)
{
	OpenInformationWindowGameNotificationActionSerializer::decodeData(action, encoder);
}

void ChatMutedGameNotificationControllerNamespace::ControllerSerializer::encodeData(DataEncoder & encoder) const
{
	OpenInformationWindowGameNotificationActionSerializer::encodeData(action, encoder);
}

void ChatMutedGameNotificationControllerNamespace::ControllerSerializer::validate() const
{
	OpenInformationWindowGameNotificationActionSerializer::validate(action, CrcString(cs_chatMutedName));
}

TimeSpan ChatMutedGameNotificationControllerNamespace::getMuteDuration(float const seconds)
{
	// The server's float is converted only within the range a TimeSpan holds.
	double const rounded = std::ceil(static_cast<double>(seconds));
	// Examples: 12.3 rounds up to 13 seconds and 0.2 to 1, while -4, 0 or NaN give 0. The clamp is
	// applied on the double before the cast, because casting a double too large for int64 is
	// undefined.
	if (!std::isfinite(rounded) || rounded <= 0.0)
		return TimeSpan(0);
	return TimeSpan(static_cast<int64>(std::fmin(rounded, cs_longestMuteSeconds)));
}

// ======================================================================

void ChatMutedGameNotificationController::install()
{
	ExitChain::add(remove, cs_chatMutedName);
	s_chatMutedSerializer = std::make_shared<ChatMutedGameNotificationControllerNamespace::ControllerSerializer>();
	GameNotificationControllerTable::registerController(cs_chatMutedTag, CrcString(cs_chatMutedName), &GameNotificationControllerTable::createPlayerNotificationController<ChatMutedGameNotificationController>, s_chatMutedSerializer);
}

void ChatMutedGameNotificationController::remove()
{
	GameNotificationControllerTable::unregisterController(cs_chatMutedTag);
	s_chatMutedSerializer.reset();
}

ChatMutedGameNotificationController::ChatMutedGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager) :
	GameNotificationController(notificationTemplate, player, manager),
	m_serializer(s_chatMutedSerializer),
	m_context(),
	m_notification()
{
}

ChatMutedGameNotificationController::~ChatMutedGameNotificationController() = default;

Tag ChatMutedGameNotificationController::getTag() const
{
	return cs_chatMutedTag;
}

CrcString ChatMutedGameNotificationController::getName() const
{
	return CrcString(cs_chatMutedName);
}

void ChatMutedGameNotificationController::activate()
{
	// The context may be null; in that case nothing is subscribed and no mute is seen until the
	// next activate.
	m_context = getManager()->getLocalEventContext();
	if (m_context)
		ChatMutedEvent::get().subscribe(*m_context, this, &ChatMutedGameNotificationController::onChatMuted);
}

void ChatMutedGameNotificationController::deactivate()
{
	if (m_context)
		ChatMutedEvent::get().unsubscribe(*m_context, this, &ChatMutedGameNotificationController::onChatMuted);
	// Reset after unsubscribing, so a later activate fetches the context again.
	m_context.reset();
	m_notification.reset();
}

void ChatMutedGameNotificationController::onChatMuted(float const seconds)
{
	// A notice shown keeps its end and its text.
	if (m_notification)
	{
		m_notification->setPlaceholders(GameNotification::Placeholders());
		return;
	}
	// Checked only for a new notice; a notice already shown is refreshed even when the flag is
	// off.
	if (!GameNotificationControllerSupport::getCharacterFlag(*getPlayer(), cs_chatMutedActiveKey))
		return;
	// Expiry is now plus the rounded mute length; a zero length from bad input gives an expiry of
	// now.
	m_notification = std::make_shared<GameNotification>(getTemplate(), OpenInformationWindowGameNotificationActionSerializer::create(m_serializer->action, getPlayer()), GameNotification::Placeholders(), Timestamp::now() + getMuteDuration(seconds));
	getManager()->post(cs_chatMutedTag, m_notification);
}

void ChatMutedGameNotificationController::onNotificationDismissed(std::shared_ptr<GameNotification> const & notification)
{
	if (notification != m_notification)
		return;
	// Clearing the flag blocks any later notice for this character, because onChatMuted checks it.
	GameNotificationControllerSupport::setCharacterFlag(*getPlayer(), cs_chatMutedActiveKey, false);
	m_notification.reset();
}

void ChatMutedGameNotificationController::onNotificationExpired(std::shared_ptr<GameNotification> const & notification)
{
	// Expiry leaves the flag alone, so the next mute can post again.
	if (notification == m_notification)
		m_notification.reset();
}
