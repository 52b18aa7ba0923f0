/*
 * Keeps one notice counting the local player's unspent attribute points, building on
 * UnspentPointsGameNotificationControllerSupport. activate seeds the count from a query on the
 * player object and then subscribes to changes there. deactivate unsubscribes before forgetting
 * the notice. Each change event goes through onPointsChanged, which ignores unchanged counts.
 */
#include "shared/gameNotification/controller/UnspentAttributePointsGameNotificationController.h"

#include "shared/gameNotification/GameNotificationControllerTable.h"

#include "shared/core/CallChain.h"
#include "shared/object/Object.h"
#include "shared/player/statistic/StatisticEvents.h"

namespace UnspentAttributePointsGameNotificationControllerNamespace
{
	Tag const cs_unspentAttributeTag = makeTag("UAPN");
	char const * const cs_unspentAttributeName = "UnspentAttributePointsGameNotificationController";

	// Made in install and handed both to the table and, through the constructor, to each
	// controller.
	std::shared_ptr<ControllerSerializer> s_unspentAttributeSerializer;
}

using namespace UnspentAttributePointsGameNotificationControllerNamespace;

// The version tag is "0000", as for the other status-window kinds.
UnspentAttributePointsGameNotificationControllerNamespace::ControllerSerializer::ControllerSerializer() :
	ShowStatusWindowControllerSerializer(cs_unspentAttributeTag, cs_unspentAttributeName, makeTag("0000"))
{
}

// ======================================================================

void UnspentAttributePointsGameNotificationController::install()
{
	// The removal is queued before registration; remove unregisters the tag and drops the static
	// serializer.
	ExitChain::add(remove, cs_unspentAttributeName);
	s_unspentAttributeSerializer = std::make_shared<UnspentAttributePointsGameNotificationControllerNamespace::ControllerSerializer>();
	GameNotificationControllerTable::registerController(cs_unspentAttributeTag, CrcString(cs_unspentAttributeName), &GameNotificationControllerTable::createPlayerNotificationController<UnspentAttributePointsGameNotificationController>, s_unspentAttributeSerializer);
}

void UnspentAttributePointsGameNotificationController::remove()
{
	GameNotificationControllerTable::unregisterController(cs_unspentAttributeTag);
	s_unspentAttributeSerializer.reset();
}

// The base keeps its own reference to the static serializer, so the controller still has it after
// remove.
UnspentAttributePointsGameNotificationController::UnspentAttributePointsGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager) :
	UnspentPointsGameNotificationControllerSupport(cs_unspentAttributeTag, cs_unspentAttributeName, s_unspentAttributeSerializer, notificationTemplate, player, manager)
{
}

UnspentAttributePointsGameNotificationController::~UnspentAttributePointsGameNotificationController() = default;

void UnspentAttributePointsGameNotificationController::activate()
{
	// The query falls back to 0, which counts as no points left. The count is set before
	// subscribing, so later events compare against it.
	start(GetNumberOfAttributePointsQuery::ask(*getPlayer(), 0));
	AvailableAttributePointsChangedEvent::get().subscribe(*getPlayer(), this, &UnspentAttributePointsGameNotificationController::onPoints);
}

void UnspentAttributePointsGameNotificationController::deactivate()
{
	// Unsubscribing first means no event can post again after stop forgets the notice.
	AvailableAttributePointsChangedEvent::get().unsubscribe(*getPlayer(), this, &UnspentAttributePointsGameNotificationController::onPoints);
	stop();
}

void UnspentAttributePointsGameNotificationController::onPoints(int32 const points)
{
	// An event repeating the current count changes nothing.
	onPointsChanged(points);
}
