/*
 * Shared logic for the unspent-point controllers: one notice tracking the last known count. start
 * records a count and hands it, the held notice and the kind's serializer to
 * GameNotificationControllerSupport::showCount. onPointsChanged filters out unchanged counts
 * before calling start. Dismissal, expiry and stop only clear the held notice.
 */
#include "shared/gameNotification/controller/UnspentPointsGameNotificationControllerSupport.h"

#include "shared/gameNotification/GameNotification.h"

UnspentPointsGameNotificationControllerSupport::UnspentPointsGameNotificationControllerSupport(Tag const tag, char const * const name, std::shared_ptr<ShowStatusWindowControllerSerializer const> const & serializer, std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager) :
	GameNotificationController(notificationTemplate, player, manager),
	m_tag(tag),
	m_name(name),
	m_serializer(serializer),
	m_count(0),
	m_notification()
{
}

UnspentPointsGameNotificationControllerSupport::~UnspentPointsGameNotificationControllerSupport() = default;

Tag UnspentPointsGameNotificationControllerSupport::getTag() const
{
	return m_tag;
}

CrcString UnspentPointsGameNotificationControllerSupport::getName() const
{
	return CrcString(m_name);
}

void UnspentPointsGameNotificationControllerSupport::start(int32 const points)
{
	m_count = points;
	// The held notice is passed along with the count, so showCount works on the notice this
	// controller keeps.
	GameNotificationControllerSupport::showCount(*getManager(), m_tag, m_notification, m_count, getTemplate(), *m_serializer, getPlayer());
}

void UnspentPointsGameNotificationControllerSupport::onPointsChanged(int32 const points)
{
	// A change from 3 to 3 is skipped. After a dismissal, the same count therefore does not post
	// again; only a different count does.
	if (points != m_count)
		start(points);
}

void UnspentPointsGameNotificationControllerSupport::stop()
{
	m_notification.reset();
}

void UnspentPointsGameNotificationControllerSupport::onNotificationDismissed(std::shared_ptr<GameNotification> const & notification)
{
	// Compared by pointer, so another notice's dismissal leaves the held one alone.
	if (notification == m_notification)
		m_notification.reset();
}

void UnspentPointsGameNotificationControllerSupport::onNotificationExpired(std::shared_ptr<GameNotification> const & notification)
{
	onNotificationDismissed(notification);
}
