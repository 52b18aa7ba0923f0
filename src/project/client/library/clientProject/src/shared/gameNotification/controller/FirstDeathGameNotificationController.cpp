/*
 * Posts a single notice at the first death of a character that had no deaths when the kind was
 * activated. activate subscribes to the player's death event only in that case. m_subscribed
 * records whether that subscription is live, so onAddDeath and deactivate each unsubscribe at most
 * once. onAddDeath posts and then unsubscribes, so later deaths in the same activation post
 * nothing.
 */
#include "shared/gameNotification/controller/FirstDeathGameNotificationController.h"

#include "shared/gameNotification/GameNotification.h"
#include "shared/gameNotification/GameNotificationControllerTable.h"
#include "shared/gameNotification/GameNotificationManagementInterface.h"

#include "shared/player/PlayerEvents.h"

#include "shared/core/CallChain.h"
#include "shared/object/Object.h"

namespace FirstDeathGameNotificationControllerNamespace
{
	Tag const cs_firstDeathTag = makeTag("FDTN");
	char const * const cs_firstDeathName = "FirstDeathGameNotificationController";

	std::shared_ptr<ControllerSerializer> s_firstDeathSerializer;
}

using namespace FirstDeathGameNotificationControllerNamespace;

FirstDeathGameNotificationControllerNamespace::ControllerSerializer::ControllerSerializer() :
	ShowStatusWindowControllerSerializer(cs_firstDeathTag, cs_firstDeathName, makeTag("0000"))
{
}

// ======================================================================

void FirstDeathGameNotificationController::install()
{
	ExitChain::add(remove, cs_firstDeathName);
	s_firstDeathSerializer = std::make_shared<FirstDeathGameNotificationControllerNamespace::ControllerSerializer>();
	GameNotificationControllerTable::registerController(cs_firstDeathTag, CrcString(cs_firstDeathName), &GameNotificationControllerTable::createPlayerNotificationController<FirstDeathGameNotificationController>, s_firstDeathSerializer);
}

void FirstDeathGameNotificationController::remove()
{
	GameNotificationControllerTable::unregisterController(cs_firstDeathTag);
	s_firstDeathSerializer.reset();
}

FirstDeathGameNotificationController::FirstDeathGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager) :
	GameNotificationController(notificationTemplate, player, manager),
	m_serializer(s_firstDeathSerializer),
	m_notification(),
	m_subscribed(false)
{
}

FirstDeathGameNotificationController::~FirstDeathGameNotificationController() = default;

Tag FirstDeathGameNotificationController::getTag() const
{
	return cs_firstDeathTag;
}

CrcString FirstDeathGameNotificationController::getName() const
{
	return CrcString(cs_firstDeathName);
}

void FirstDeathGameNotificationController::activate()
{
	// Any nonzero count, for example 1, skips the subscription entirely, and deactivate then
	// returns at once.
	if (GetDeathsQuery::ask(*getPlayer(), 0) != 0)
		return;
	m_subscribed = true;
	AddDeathEvent::get().subscribe(*getPlayer(), this, &FirstDeathGameNotificationController::onAddDeath);
}

void FirstDeathGameNotificationController::deactivate()
{
	// Once it has posted there is nothing left to undo.
	if (!m_subscribed)
		return;
	// Cleared here and in onAddDeath, so the event is left only once.
	m_subscribed = false;
	AddDeathEvent::get().unsubscribe(*getPlayer(), this, &FirstDeathGameNotificationController::onAddDeath);
	m_notification.reset();
}

void FirstDeathGameNotificationController::onAddDeath()
{
	// Ignores a delivery that comes after posting or after deactivate.
	if (m_notification || !m_subscribed)
		return;
	// The action gets no extra text or number here.
	m_notification = std::make_shared<GameNotification>(getTemplate(), m_serializer->createAction(getPlayer(), std::string(), 0), GameNotification::Placeholders(), Timestamp());
	getManager()->post(cs_firstDeathTag, m_notification);
	// At most once per activation.
	m_subscribed = false;
	AddDeathEvent::get().unsubscribe(*getPlayer(), this, &FirstDeathGameNotificationController::onAddDeath);
}

void FirstDeathGameNotificationController::onNotificationDismissed(std::shared_ptr<GameNotification> const & notification)
{
	forget(notification);
}

void FirstDeathGameNotificationController::onNotificationExpired(std::shared_ptr<GameNotification> const & notification)
{
	forget(notification);
}

void FirstDeathGameNotificationController::forget(std::shared_ptr<GameNotification> const & notification)
{
	// Dismissal and expiry only drop the held notice; the kind stays unsubscribed in either case.
	if (notification == m_notification)
		m_notification.reset();
}
