#ifndef INCLUDED_UnspentPointsGameNotificationControllerSupport_H
#define INCLUDED_UnspentPointsGameNotificationControllerSupport_H

#include "shared/gameNotification/GameNotificationController.h"
#include "shared/gameNotification/controller/GameNotificationControllerSupport.h"

#include "shared/core/Types.h"

#include <memory>

// What the two kinds of points left to spend share: one notice counting them ("%QUANTITY%"),
// from the points query at activation and the points events after it; re-texted while the
// count is above 0, withdrawn at 0 or below. A dismissal keeps the count; the next change
// that leaves it above 0 posts a new notice.
class UnspentPointsGameNotificationControllerSupport : public GameNotificationController
{
public:
	Tag getTag() const override;
	CrcString getName() const override;
	void onNotificationDismissed(std::shared_ptr<GameNotification> const & notification) override;
	void onNotificationExpired(std::shared_ptr<GameNotification> const & notification) override;

protected:
	UnspentPointsGameNotificationControllerSupport(Tag tag, char const * name, std::shared_ptr<ShowStatusWindowControllerSerializer const> const & serializer, std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager);
	~UnspentPointsGameNotificationControllerSupport() override;

	// The count at activation.
	void start(int32 points);
	void onPointsChanged(int32 points);
	// Forgets the notice without withdrawing it.
	void stop();

private:
	Tag const m_tag;
	char const * const m_name;
	std::shared_ptr<ShowStatusWindowControllerSerializer const> const m_serializer;
	int32 m_count;
	std::shared_ptr<GameNotification> m_notification;
};

#endif
