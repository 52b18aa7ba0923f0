/*
 * Keeps one notice counting the local player's unspent skill points, on the shared unspent-points
 * base. activate reads the current count with a query on the player object, falling back to 0, and
 * then subscribes to the player's skill-point change event. deactivate unsubscribes and then drops
 * the held notice without withdrawing it. Every change event goes to onPointsChanged, which acts
 * only when the count differs.
 */
#include "shared/gameNotification/controller/UnspentSkillPointsGameNotificationController.h"

#include "shared/gameNotification/GameNotificationControllerTable.h"

#include "shared/core/CallChain.h"
#include "shared/object/Object.h"
#include "shared/player/skill/SkillEvents.h"

namespace UnspentSkillPointsGameNotificationControllerNamespace
{
	Tag const cs_unspentSkillTag = makeTag("USPN");
	char const * const cs_unspentSkillName = "UnspentSkillPointsGameNotificationController";

	// Made by install and reset by remove; each controller keeps its own reference through the
	// base.
	std::shared_ptr<ControllerSerializer> s_unspentSkillSerializer;
}

using namespace UnspentSkillPointsGameNotificationControllerNamespace;

// Passes the kind's tag, its name and version "0000" to the status-window serializer.
UnspentSkillPointsGameNotificationControllerNamespace::ControllerSerializer::ControllerSerializer() :
	ShowStatusWindowControllerSerializer(cs_unspentSkillTag, cs_unspentSkillName, makeTag("0000"))
{
}

// ======================================================================

void UnspentSkillPointsGameNotificationController::install()
{
	// Queues remove on the ExitChain before making the serializer and registering the factory.
	ExitChain::add(remove, cs_unspentSkillName);
	s_unspentSkillSerializer = std::make_shared<UnspentSkillPointsGameNotificationControllerNamespace::ControllerSerializer>();
	GameNotificationControllerTable::registerController(cs_unspentSkillTag, CrcString(cs_unspentSkillName), &GameNotificationControllerTable::createPlayerNotificationController<UnspentSkillPointsGameNotificationController>, s_unspentSkillSerializer);
}

void UnspentSkillPointsGameNotificationController::remove()
{
	GameNotificationControllerTable::unregisterController(cs_unspentSkillTag);
	s_unspentSkillSerializer.reset();
}

UnspentSkillPointsGameNotificationController::UnspentSkillPointsGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager) :
	UnspentPointsGameNotificationControllerSupport(cs_unspentSkillTag, cs_unspentSkillName, s_unspentSkillSerializer, notificationTemplate, player, manager)
{
}

UnspentSkillPointsGameNotificationController::~UnspentSkillPointsGameNotificationController() = default;

void UnspentSkillPointsGameNotificationController::activate()
{
	// Seeding first means the first event with the same count is ignored instead of posting twice.
	start(GetNumberOfSkillPointsQuery::ask(*getPlayer(), 0));
	AvailableSkillPointsChangedEvent::get().subscribe(*getPlayer(), this, &UnspentSkillPointsGameNotificationController::onPoints);
}

void UnspentSkillPointsGameNotificationController::deactivate()
{
	// Unsubscribing before stop keeps a late event from posting a notice that nothing would hold.
	AvailableSkillPointsChangedEvent::get().unsubscribe(*getPlayer(), this, &UnspentSkillPointsGameNotificationController::onPoints);
	stop();
}

void UnspentSkillPointsGameNotificationController::onPoints(int32 const points)
{
	// Forwards unchanged; filtering and posting happen in the base.
	onPointsChanged(points);
}
