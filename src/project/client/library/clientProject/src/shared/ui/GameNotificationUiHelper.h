#ifndef INCLUDED_GameNotificationUiHelper_H
#define INCLUDED_GameNotificationUiHelper_H

#include "shared/ui/UiHelper.h"

#include "shared/core/Types.h"
#include "shared/time/Timer.h"

#include <memory>
#include <vector>

class GameNotification;
class GameSettings;
class LocalEventContext;

// The notices' labels ("gameNotification|"): the live notices of the notification manager,
// newest first, as rows of a paged list (text, button, icon, remaining time, action and
// dismissal), the tab that opens their window and, for the configured time after a notice
// arrives, the banner of the newest. The list follows the manager's activations and
// deactivations; running a row's action or dismissing it tells the manager.
class GameNotificationUiHelper : public UiHelper
{
public:
	explicit GameNotificationUiHelper(std::shared_ptr<GameSettings> const & staticData);
	~GameNotificationUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getInterval(CrcString const & label, TimeSpan & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;
	void alter(float elapsedTime) override;

	// Newest first after every change.
	std::vector<std::shared_ptr<GameNotification>> const & getNotifications() const;
	bool isWindowOpen() const;
	int32 getPage() const;

private:
	GameNotificationUiHelper(GameNotificationUiHelper const &) = delete;
	GameNotificationUiHelper & operator=(GameNotificationUiHelper const &) = delete;

	void onActivated(std::shared_ptr<GameNotification> const & notification);
	void onDeactivated(std::shared_ptr<GameNotification> const & notification);
	bool remove(std::shared_ptr<GameNotification> const & notification);
	void sort();
	int64 getIndex(int32 row) const;
	GameNotification const * find(int32 row) const;

	bool const m_pagingOn;
	int32 const m_pageSize;
	// The manager's, kept to leave it again.
	std::shared_ptr<LocalEventContext> const m_context;
	std::vector<std::shared_ptr<GameNotification>> m_notifications;
	bool m_windowOpen;
	int32 m_page;
	int32 m_selection;
	Timer m_mostRecentTimer;
};

#endif
