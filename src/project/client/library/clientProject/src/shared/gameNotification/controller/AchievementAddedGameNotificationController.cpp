/*
 * Turns achievements granted to the local player into game notices under the tag "ACHN". install
 * registers the kind and its serializer with the controller table and queues remove on the
 * ExitChain. Each controller subscribes to AddAchievementsEvent in activate and posts one notice
 * per achievement name through the manager. It keeps those notices in a map by name until they are
 * dismissed or expire, or until the controller is deactivated; that map is what stops a live
 * achievement from being posted twice.
 */
#include "shared/gameNotification/controller/AchievementAddedGameNotificationController.h"

#include "shared/gameNotification/GameNotification.h"
#include "shared/gameNotification/GameNotificationControllerTable.h"
#include "shared/gameNotification/GameNotificationManagementInterface.h"

#include "shared/player/AchievementTable.h"

#include "shared/core/CallChain.h"
#include "shared/object/Object.h"

#include <cstdio>

namespace AchievementAddedGameNotificationControllerNamespace
{
	Tag const cs_achievementAddedTag = makeTag("ACHN");
	char const * const cs_achievementAddedName = "AchievementAddedGameNotificationController";

	std::shared_ptr<ControllerSerializer> s_achievementAddedSerializer;
}

using namespace AchievementAddedGameNotificationControllerNamespace;

AchievementAddedGameNotificationControllerNamespace::ControllerSerializer::ControllerSerializer() :
	ShowStatusWindowControllerSerializer(cs_achievementAddedTag, cs_achievementAddedName, makeTag("0000"))
{
}

// ======================================================================

void AchievementAddedGameNotificationController::install()
{
	// The removal is queued before registering, so at shutdown the ExitChain unregisters the kind
	// and drops the serializer.
	ExitChain::add(remove, cs_achievementAddedName);
	s_achievementAddedSerializer = std::make_shared<AchievementAddedGameNotificationControllerNamespace::ControllerSerializer>();
	GameNotificationControllerTable::registerController(cs_achievementAddedTag, CrcString(cs_achievementAddedName), &GameNotificationControllerTable::createPlayerNotificationController<AchievementAddedGameNotificationController>, s_achievementAddedSerializer);
}

void AchievementAddedGameNotificationController::remove()
{
	GameNotificationControllerTable::unregisterController(cs_achievementAddedTag);
	s_achievementAddedSerializer.reset();
}

AchievementAddedGameNotificationController::AchievementAddedGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager) :
	GameNotificationController(notificationTemplate, player, manager),
	m_serializer(s_achievementAddedSerializer),
	m_notifications()
{
}

AchievementAddedGameNotificationController::~AchievementAddedGameNotificationController() = default;

Tag AchievementAddedGameNotificationController::getTag() const
{
	return cs_achievementAddedTag;
}

CrcString AchievementAddedGameNotificationController::getName() const
{
	return CrcString(cs_achievementAddedName);
}

void AchievementAddedGameNotificationController::activate()
{
	AddAchievementsEvent::get().subscribe(*getPlayer(), this, &AchievementAddedGameNotificationController::onAddAchievements);
}

void AchievementAddedGameNotificationController::deactivate()
{
	AddAchievementsEvent::get().unsubscribe(*getPlayer(), this, &AchievementAddedGameNotificationController::onAddAchievements);
	// Clearing the map lets the same achievements be posted again after a later activate.
	m_notifications.clear();
}

void AchievementAddedGameNotificationController::onAddAchievements(std::vector<uint32> const & achievementIds, AchievementGrantResults &)
{
	for (uint32 const achievementId : achievementIds)
	{
		std::string name;
		uint32 displayCategory = 0;
		int index = 0;
		// An id the table cannot resolve, or a name whose notice is still in the map, is skipped;
		// the rest of the batch is still processed.
		if (!AchievementTable::findAchievement(achievementId, name, displayCategory, index) || m_notifications.count(name))
			continue;

		char context[32];
		// Example: category 5 and index 2 give "5:2", and a category of 0x80000000 prints as
		// -2147483648. The longest pair, 23 characters, fits the 32-byte buffer.
		snprintf(context, sizeof(context), "%d:%d", static_cast<int32>(displayCategory), index);
		GameNotification::Placeholders const placeholders{{CrcString("%ACHIEVEMENT%"), CrcString(name)}};
		std::shared_ptr<GameNotification> const notification = std::make_shared<GameNotification>(getTemplate(), m_serializer->createAction(getPlayer(), context, 0), placeholders, Timestamp());
		// The map entry is made before post, so an erase triggered during post would find it.
		m_notifications[name] = notification;
		getManager()->post(cs_achievementAddedTag, notification);
	}
}

void AchievementAddedGameNotificationController::onNotificationDismissed(std::shared_ptr<GameNotification> const & notification)
{
	// Dropping the entry lets a later grant of the same achievement post a new notice.
	GameNotificationControllerSupport::eraseNotification(m_notifications, notification);
}

void AchievementAddedGameNotificationController::onNotificationExpired(std::shared_ptr<GameNotification> const & notification)
{
	GameNotificationControllerSupport::eraseNotification(m_notifications, notification);
}
