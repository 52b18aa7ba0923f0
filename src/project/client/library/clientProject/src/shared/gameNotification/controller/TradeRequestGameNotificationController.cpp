/*
 * Posts a notice when another player the client knows asks the local player to trade, keyed by the
 * requester's object id. While active, the controller subscribes to four events on the manager's
 * local event context. A trade request posts a notice once per id; trade begin, trade cancel and
 * object destruction withdraw the matching entry through GameNotificationControllerSupport.
 * Dismissal and expiry only forget the entry. The notice's action comes from the kind's
 * ShowStatusWindowControllerSerializer and carries the requester's id.
 */
#include "shared/gameNotification/controller/TradeRequestGameNotificationController.h"

#include "shared/game/SessionEvents.h"
#include "shared/gameNotification/GameNotification.h"
#include "shared/gameNotification/GameNotificationControllerTable.h"

#include "shared/message/ZoneMessages.h"
#include "shared/player/PlayerEvents.h"

#include "shared/userInterface/UiRenderer.h"

#include "shared/core/CallChain.h"
#include "shared/event/EventContext.h"
#include "shared/object/Object.h"

#include <string>

namespace TradeRequestGameNotificationControllerNamespace
{
	Tag const cs_tradeRequestTag = makeTag("TRQN");
	char const * const cs_tradeRequestName = "TradeRequestGameNotificationController";

	// Created by install, shared with the table and with each controller, and reset by remove.
	std::shared_ptr<ControllerSerializer> s_tradeRequestSerializer;
}

using namespace TradeRequestGameNotificationControllerNamespace;

// The base serializer gets the kind's tag, its name and the version tag "0000".
TradeRequestGameNotificationControllerNamespace::ControllerSerializer::ControllerSerializer() :
	ShowStatusWindowControllerSerializer(cs_tradeRequestTag, cs_tradeRequestName, makeTag("0000"))
{
}

// ======================================================================

void TradeRequestGameNotificationController::install()
{
	// The removal is queued before the serializer and registration exist, and remove undoes both.
	ExitChain::add(remove, cs_tradeRequestName);
	s_tradeRequestSerializer = std::make_shared<TradeRequestGameNotificationControllerNamespace::ControllerSerializer>();
	GameNotificationControllerTable::registerController(cs_tradeRequestTag, CrcString(cs_tradeRequestName), &GameNotificationControllerTable::createPlayerNotificationController<TradeRequestGameNotificationController>, s_tradeRequestSerializer);
}

void TradeRequestGameNotificationController::remove()
{
	GameNotificationControllerTable::unregisterController(cs_tradeRequestTag);
	s_tradeRequestSerializer.reset();
}

// Holding its own reference keeps the serializer alive for this controller even after remove
// resets the static.
TradeRequestGameNotificationController::TradeRequestGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager) :
	GameNotificationController(notificationTemplate, player, manager),
	m_serializer(s_tradeRequestSerializer),
	m_context(),
	m_notifications()
{
}

TradeRequestGameNotificationController::~TradeRequestGameNotificationController() = default;

Tag TradeRequestGameNotificationController::getTag() const
{
	return cs_tradeRequestTag;
}

CrcString TradeRequestGameNotificationController::getName() const
{
	return CrcString(cs_tradeRequestName);
}

void TradeRequestGameNotificationController::activate()
{
	m_context = getManager()->getLocalEventContext();
	// Without a context, none of the four events is subscribed.
	if (!m_context)
		return;
	DestroyObjectEvent::get().subscribe(*m_context, this, &TradeRequestGameNotificationController::onDestroyObject);
	TradeBeginEvent::get().subscribe(*m_context, this, &TradeRequestGameNotificationController::onTradeBegin);
	TradeCancelEvent::get().subscribe(*m_context, this, &TradeRequestGameNotificationController::onTradeCancel);
	TradeRequestEvent::get().subscribe(*m_context, this, &TradeRequestGameNotificationController::onTradeRequest);
}

void TradeRequestGameNotificationController::deactivate()
{
	if (m_context)
	{
		DestroyObjectEvent::get().unsubscribe(*m_context, this, &TradeRequestGameNotificationController::onDestroyObject);
		TradeBeginEvent::get().unsubscribe(*m_context, this, &TradeRequestGameNotificationController::onTradeBegin);
		TradeCancelEvent::get().unsubscribe(*m_context, this, &TradeRequestGameNotificationController::onTradeCancel);
		TradeRequestEvent::get().unsubscribe(*m_context, this, &TradeRequestGameNotificationController::onTradeRequest);
	}
	m_context.reset();
	// Entries are dropped here without being withdrawn from the manager.
	m_notifications.clear();
}

void TradeRequestGameNotificationController::onTradeRequest(uint32 const objectId)
{
	// A repeat request from a requester who already has a notice is ignored.
	if (m_notifications.count(objectId))
		return;
	// A requester the client cannot resolve to an object gets no notice.
	std::shared_ptr<Object> const requester = GetObjectByIdQuery::ask(*getPlayer(), objectId);
	if (!requester)
		return;
	static std::string const s_unknown("Unknown");
	// The other player's name goes in markup-safe.
	GameNotification::Placeholders const placeholders{{CrcString("%PLAYER%"), CrcString(UiRenderer::makeMarkupSafe(GetNameQuery::query(*requester, s_unknown)))}};
	// The action gets an empty string and the id as int32; an id above 2147483647 does not fit and
	// comes out negative on two's-complement targets.
	std::shared_ptr<GameNotification> const notification = std::make_shared<GameNotification>(getTemplate(), m_serializer->createAction(getPlayer(), std::string(), static_cast<int32>(objectId)), placeholders, Timestamp());
	m_notifications[objectId] = notification;
	getManager()->post(cs_tradeRequestTag, notification);
}

void TradeRequestGameNotificationController::onDestroyObject(DestroyObjectMessage const & message)
{
	// The destroyed object's network id is matched against the requester ids used as keys.
	GameNotificationControllerSupport::withdrawEntry(*getManager(), m_notifications, message.getNetworkId());
}

void TradeRequestGameNotificationController::onTradeBegin(uint32 const objectId)
{
	GameNotificationControllerSupport::withdrawEntry(*getManager(), m_notifications, objectId);
}

void TradeRequestGameNotificationController::onTradeCancel(uint32 const objectId)
{
	GameNotificationControllerSupport::withdrawEntry(*getManager(), m_notifications, objectId);
}

void TradeRequestGameNotificationController::onNotificationDismissed(std::shared_ptr<GameNotification> const & notification)
{
	// Only forgets the entry, so a later request from the same player posts again.
	GameNotificationControllerSupport::eraseNotification(m_notifications, notification);
}

void TradeRequestGameNotificationController::onNotificationExpired(std::shared_ptr<GameNotification> const & notification)
{
	onNotificationDismissed(notification);
}
