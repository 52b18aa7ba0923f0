#include "shared/ui/AlertUiHelper.h"

#include "shared/event/EventContext.h"

EventType<std::shared_ptr<Alert> const &> const & AlertDismissedEvent::get()
{
	static EventType<std::shared_ptr<Alert> const &> const s_type("AlertDismissedEvent");
	return s_type;
}

void AlertDismissedEvent::fire(EventContextOwner & session, std::shared_ptr<Alert> const & alert)
{
	get().fire(session, alert);
}

AlertUiHelper::AlertUiHelper(std::shared_ptr<Alert> const & alert, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	UiHelper(),
	m_alert(alert),
	m_staticData(staticData),
	m_session(session)
{
}

AlertUiHelper::~AlertUiHelper() = default;
