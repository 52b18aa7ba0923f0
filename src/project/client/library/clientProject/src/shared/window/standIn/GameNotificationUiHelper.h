#ifndef INCLUDED_GameNotificationUiHelper_H
#define INCLUDED_GameNotificationUiHelper_H

#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <memory>
#include <vector>

class GameNotification;
class GameSettings;
class LocalEventContext;

// Stand-in for the helper that answers the labels of the domain "gameNotification": it keeps what it
// was made with and answers nothing, so every label goes on. It keeps the live notices as the
// notification manager reports them (those live when it is made, then each one activated,
// less each one deactivated), in the order it heard of them, so that tests can read them.
// The shared user-interface helpers replace it.
class GameNotificationUiHelper : public UiParameterInterfaceHelper
{
public:
	explicit GameNotificationUiHelper(std::shared_ptr<GameSettings> const & staticData);
	~GameNotificationUiHelper() override;

	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::vector<std::shared_ptr<GameNotification>> const & getNotifications() const;

private:
	void onActivated(std::shared_ptr<GameNotification> const & notification);
	void onDeactivated(std::shared_ptr<GameNotification> const & notification);

	std::shared_ptr<GameSettings> const m_staticData;
	// The manager's, kept to leave it again.
	std::shared_ptr<LocalEventContext> const m_context;
	std::vector<std::shared_ptr<GameNotification>> m_notifications;
};

#endif
