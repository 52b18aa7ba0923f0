/*
 * Reminds a trial account to register, timing it by the day of the month stored per account.
 * Activation takes the manager's local event context, listens for registration responses and asks
 * whether the account is a trial. It then posts when isReminderDue allows. Dismissal or expiry
 * stores today's day, which starts the delay again. A successful registration withdraws the notice
 * held in m_notification.
 */
#include "shared/gameNotification/controller/RegisterAccountGameNotificationController.h"

#include "shared/game/SessionEvents.h"
#include "shared/gameNotification/GameNotification.h"
#include "shared/gameNotification/GameNotificationControllerTable.h"
#include "shared/gameNotification/GameNotificationManagementInterface.h"
#include "shared/gameNotification/GameNotificationManager.h"
#include "shared/window/GameWindow.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/event/EventContext.h"
#include "shared/object/Object.h"
#include "shared/random/UniqueId.h"
#include "shared/time/Timestamp.h"

namespace RegisterAccountGameNotificationControllerNamespace
{
	Tag const cs_registerAccountTag = makeTag("RAGN");
	Tag const cs_registerAccountDataTag = makeTag("DATA");
	char const * const cs_registerAccountName = "RegisterAccountGameNotificationController";
	char const * const cs_registerAccountGroupName = "ControllerData";
	char const * const cs_registerAccountDelayName = "displayDelay (days)";
	// Stored as the display day while a reminder is up or was never dismissed, and always taken as
	// due.
	int32 const cs_notDismissed = -1;

	std::shared_ptr<ControllerSerializer> s_registerAccountSerializer;

	// An account the query does not answer for gets a default UniqueId.
	UniqueId getAccountId(Object & player)
	{
		// A copy: the default answer is a temporary.
		return GetAccountIdQuery::ask(player, UniqueId());
	}
}

using namespace RegisterAccountGameNotificationControllerNamespace;

RegisterAccountGameNotificationControllerNamespace::ControllerSerializer::ControllerSerializer() :
	ShowStatusWindowControllerSerializer(cs_registerAccountTag, cs_registerAccountName, makeTag("0000"))
{
}

void RegisterAccountGameNotificationControllerNamespace::ControllerSerializer::readOwnData(DataFileReadInterface & reader)
{
	reader.enterChunk(cs_registerAccountDataTag);
	// The delay is stored as a signed byte, so only -128 to 127 survive a write and a read.
	displayDelay = reader.readInt8();
	reader.exitChunk();
}

void RegisterAccountGameNotificationControllerNamespace::ControllerSerializer::writeOwnData(DataFileWriteInterface & writer) const
{
	writer.insertChunk(cs_registerAccountDataTag);
	writer.writeInt8(static_cast<int8>(displayDelay), cs_registerAccountDelayName);
	writer.exitChunk();
}

void RegisterAccountGameNotificationControllerNamespace::ControllerSerializer::decodeData(DataEncoder const & encoder)
{
	DataEncoder group;
	if (encoder.getSubEncoder(cs_registerAccountGroupName, group))
	{
		// Starting from the current value keeps it when the group lacks the delay key.
		int value = displayDelay;
		if (group.getInteger(cs_registerAccountDelayName, value))
			displayDelay = value;
	}
	ShowStatusWindowControllerSerializer::decodeData(encoder);
}

void RegisterAccountGameNotificationControllerNamespace::ControllerSerializer::encodeData(DataEncoder & encoder) const
{
	DataEncoder group;
	group.setInteger(cs_registerAccountDelayName, displayDelay);
	encoder.setSubEncoder(cs_registerAccountGroupName, group);
	ShowStatusWindowControllerSerializer::encodeData(encoder);
}

void RegisterAccountGameNotificationControllerNamespace::ControllerSerializer::validate() const
{
	WARNING(displayDelay < 1 || displayDelay > 30, ("The display delay (in days), which is currently set at %d, should be between 1 and 30.", displayDelay));
	ShowStatusWindowControllerSerializer::validate();
}

// ======================================================================

void RegisterAccountGameNotificationController::install()
{
	ExitChain::add(remove, cs_registerAccountName);
	s_registerAccountSerializer = std::make_shared<RegisterAccountGameNotificationControllerNamespace::ControllerSerializer>();
	GameNotificationControllerTable::registerController(cs_registerAccountTag, CrcString(cs_registerAccountName), &GameNotificationControllerTable::createPlayerNotificationController<RegisterAccountGameNotificationController>, s_registerAccountSerializer);
}

void RegisterAccountGameNotificationController::remove()
{
	GameNotificationControllerTable::unregisterController(cs_registerAccountTag);
	s_registerAccountSerializer.reset();
}

bool RegisterAccountGameNotificationController::isReminderDue(int32 const dismissedDay, int32 const today, int32 const displayDelay)
{
	if (dismissedDay == cs_notDismissed)
		return true;
	// Wide: the stored day comes from the preferences file, which may hold any number.
	int64 elapsed = static_cast<int64>(today) - dismissedDay;
	// A later day number means the month turned over, so 30 days are added. Dismissed on the 28th
	// and checked on the 3rd, elapsed is -25 + 30 = 5, which is not due for a delay of 7.
	if (today < dismissedDay)
		elapsed += 30;
	// On the day of dismissal, elapsed is 0, so only a delay of 0 or less makes it due at once.
	return elapsed >= displayDelay;
}

RegisterAccountGameNotificationController::RegisterAccountGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager) :
	GameNotificationController(notificationTemplate, player, manager),
	m_serializer(s_registerAccountSerializer),
	m_context(),
	m_notification()
{
}

RegisterAccountGameNotificationController::~RegisterAccountGameNotificationController() = default;

Tag RegisterAccountGameNotificationController::getTag() const
{
	return cs_registerAccountTag;
}

CrcString RegisterAccountGameNotificationController::getName() const
{
	return CrcString(cs_registerAccountName);
}

void RegisterAccountGameNotificationController::activate()
{
	// Without a local event context, nothing is subscribed or posted, and deactivate then skips
	// the unsubscribe.
	m_context = getManager()->getLocalEventContext();
	if (!m_context)
		return;
	// Subscribed before the trial check, so deactivate's single unsubscribe matches every
	// activation that had a context.
	AccountRegisterResponseEvent::get().subscribe(*m_context, this, &RegisterAccountGameNotificationController::onRegisterResponse);
	// No answer counts as not a trial account, and no reminder is shown.
	if (!GameNotificationManager::getIsTrialAccountQuery().ask(*m_context, false))
		return;
	UniqueId const accountId = getAccountId(*getPlayer());
	if (!isReminderDue(GameWindow::getRegistrationDisplayDay(accountId), Timestamp::now().getDayOfMonth(), m_serializer->displayDelay))
		return;
	// Shown and not dismissed, it comes back at the next activation.
	GameWindow::setRegistrationDisplayDay(accountId, cs_notDismissed);
	m_notification = std::make_shared<GameNotification>(getTemplate(), m_serializer->createAction(getPlayer(), std::string(), 0), GameNotification::Placeholders(), Timestamp());
	getManager()->post(cs_registerAccountTag, m_notification);
}

void RegisterAccountGameNotificationController::deactivate()
{
	// Done before the context is dropped, since unsubscribing needs the same context object.
	if (m_context)
		AccountRegisterResponseEvent::get().unsubscribe(*m_context, this, &RegisterAccountGameNotificationController::onRegisterResponse);
	m_context.reset();
	// The notice is forgotten here, not withdrawn from the manager.
	m_notification.reset();
}

void RegisterAccountGameNotificationController::onRegisterResponse(bool const success, CrcString const &, std::vector<ParameterPair> const &, int32)
{
	// A failed registration leaves the reminder in place.
	if (success)
		GameNotificationControllerSupport::withdraw(*getManager(), m_notification);
}

void RegisterAccountGameNotificationController::onNotificationDismissed(std::shared_ptr<GameNotification> const & notification)
{
	// Notices not held in m_notification, including any left from an earlier activation, leave the
	// stored day untouched.
	if (notification != m_notification)
		return;
	// Today's day of the month becomes the start of the next delay, and it replaces the -1 written
	// when the notice was posted.
	GameWindow::setRegistrationDisplayDay(getAccountId(*getPlayer()), Timestamp::now().getDayOfMonth());
	m_notification.reset();
}

void RegisterAccountGameNotificationController::onNotificationExpired(std::shared_ptr<GameNotification> const & notification)
{
	onNotificationDismissed(notification);
}
