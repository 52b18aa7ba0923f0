/*
 * Posts one notice when the daily reward data reports a reward available, and withdraws it when
 * the data reports none or when the reward is granted. The serializer only supplies the tag, name
 * and version to the shared status-window base, which also builds the notice's action. A
 * per-character flag must be set for a post and is cleared when the player dismisses the notice.
 * m_notification holds the single notice shown, so repeated data does not post it twice.
 */
#include "shared/gameNotification/controller/DailyRewardAvailableGameNotificationController.h"

#include "shared/game/DailyRewardManager.h"
#include "shared/gameNotification/GameNotification.h"
#include "shared/gameNotification/GameNotificationControllerTable.h"
#include "shared/gameNotification/GameNotificationManagementInterface.h"

#include "shared/core/CallChain.h"
#include "shared/object/Object.h"

namespace DailyRewardAvailableGameNotificationControllerNamespace
{
	Tag const cs_dailyRewardTag = makeTag("DRAN");
	char const * const cs_dailyRewardName = "DailyRewardAvailableGameNotificationController";
	// Per-character flag name, shared by the check before posting and by the dismissal.
	char const * const cs_dailyRewardEnabledKey = "dailyRewardAvailableNotificationEnabled";

	std::shared_ptr<ControllerSerializer> s_dailyRewardSerializer;
}

using namespace DailyRewardAvailableGameNotificationControllerNamespace;

DailyRewardAvailableGameNotificationControllerNamespace::ControllerSerializer::ControllerSerializer() :
	ShowStatusWindowControllerSerializer(cs_dailyRewardTag, cs_dailyRewardName, makeTag("0000"))
{
}

// ======================================================================

void DailyRewardAvailableGameNotificationController::install()
{
	ExitChain::add(remove, cs_dailyRewardName);
	s_dailyRewardSerializer = std::make_shared<DailyRewardAvailableGameNotificationControllerNamespace::ControllerSerializer>();
	GameNotificationControllerTable::registerController(cs_dailyRewardTag, CrcString(cs_dailyRewardName), &GameNotificationControllerTable::createPlayerNotificationController<DailyRewardAvailableGameNotificationController>, s_dailyRewardSerializer);
}

void DailyRewardAvailableGameNotificationController::remove()
{
	GameNotificationControllerTable::unregisterController(cs_dailyRewardTag);
	s_dailyRewardSerializer.reset();
}

DailyRewardAvailableGameNotificationController::DailyRewardAvailableGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager) :
	GameNotificationController(notificationTemplate, player, manager),
	m_serializer(s_dailyRewardSerializer),
	m_notification()
{
}

DailyRewardAvailableGameNotificationController::~DailyRewardAvailableGameNotificationController() = default;

Tag DailyRewardAvailableGameNotificationController::getTag() const
{
	return cs_dailyRewardTag;
}

CrcString DailyRewardAvailableGameNotificationController::getName() const
{
	return CrcString(cs_dailyRewardName);
}

void DailyRewardAvailableGameNotificationController::activate()
{
	// Both events are bound to this player; deactivate drops the same pairs.
	DailyRewardDataReceivedEvent::get().subscribe(*getPlayer(), this, &DailyRewardAvailableGameNotificationController::onDataReceived);
	DailyRewardGrantedEvent::get().subscribe(*getPlayer(), this, &DailyRewardAvailableGameNotificationController::onGranted);
}

void DailyRewardAvailableGameNotificationController::deactivate()
{
	DailyRewardDataReceivedEvent::get().unsubscribe(*getPlayer(), this, &DailyRewardAvailableGameNotificationController::onDataReceived);
	DailyRewardGrantedEvent::get().unsubscribe(*getPlayer(), this, &DailyRewardAvailableGameNotificationController::onGranted);
	m_notification.reset();
}

void DailyRewardAvailableGameNotificationController::onDataReceived(bool const available, uint32, Timestamp const &)
{
	// Unavailable data withdraws even a notice the player has not dismissed, and the flag is left
	// untouched.
	if (!available)
	{
		GameNotificationControllerSupport::withdraw(*getManager(), m_notification);
		return;
	}
	// A held notice blocks a second post, and a cleared flag blocks any post.
	if (m_notification || !GameNotificationControllerSupport::getCharacterFlag(*getPlayer(), cs_dailyRewardEnabledKey))
		return;
	// The action gets no extra text or number here.
	m_notification = std::make_shared<GameNotification>(getTemplate(), m_serializer->createAction(getPlayer(), std::string(), 0), GameNotification::Placeholders(), Timestamp());
	getManager()->post(cs_dailyRewardTag, m_notification);
}

void DailyRewardAvailableGameNotificationController::onGranted(bool, uint32)
{
	// A grant withdraws the notice whatever its arguments are.
	GameNotificationControllerSupport::withdraw(*getManager(), m_notification);
}

void DailyRewardAvailableGameNotificationController::onNotificationDismissed(std::shared_ptr<GameNotification> const & notification)
{
	if (notification != m_notification)
		return;
	GameNotificationControllerSupport::setCharacterFlag(*getPlayer(), cs_dailyRewardEnabledKey, false);
	m_notification.reset();
}

void DailyRewardAvailableGameNotificationController::onNotificationExpired(std::shared_ptr<GameNotification> const & notification)
{
	// Expiry keeps the flag set, so the next report of an available reward can post again.
	if (notification == m_notification)
		m_notification.reset();
}
