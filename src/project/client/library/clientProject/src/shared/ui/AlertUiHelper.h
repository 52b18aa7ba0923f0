#ifndef INCLUDED_AlertUiHelper_H
#define INCLUDED_AlertUiHelper_H

#include "shared/ui/UiHelper.h"

#include "shared/event/Event.h"

#include <memory>

class Alert;
class DynamicData;
class EventContextOwner;
class GameSettings;

// "AlertDismissedEvent", fired on the session context with the alert the player dismissed.
struct AlertDismissedEvent
{
	static EventType<std::shared_ptr<Alert> const &> const & get();
	static void fire(EventContextOwner & session, std::shared_ptr<Alert> const & alert);
};

// The helper of one shown alert's page (its labels and its dismissal to come with the
// tutorial, rewards, notifications and purchases). Declared here with its constructor ahead of
// its owner, it keeps what it was made with and answers nothing yet, so every label goes on to
// the window.
class AlertUiHelper : public UiHelper
{
public:
	AlertUiHelper(std::shared_ptr<Alert> const & alert, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);
	~AlertUiHelper() override;

private:
	AlertUiHelper(AlertUiHelper const &) = delete;
	AlertUiHelper & operator=(AlertUiHelper const &) = delete;

	std::shared_ptr<Alert> const m_alert;
	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
};

#endif
