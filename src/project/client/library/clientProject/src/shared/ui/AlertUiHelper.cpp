/*
 * Serves one alert's page. The helper answers the "alert|" labels from the alert it holds, sends
 * the alert's action event through its own parameter interface, and on dismissal gives the alert
 * up and fires AlertDismissedEvent on the session context. The parameter interface handles the
 * platinum purchase and status-window labels itself and passes every other label to its base
 * class. A one-shot web request, started at construction when the alert has an outgoing ad-partner
 * id, is driven from alter on every frame.
 */
#include "shared/ui/AlertUiHelper.h"

#include "shared/core/AlertTable.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/ui/OneShotWebRequest.h"
#include "shared/ui/UiHelperLabels.h"
#include "shared/window/PlatinumPurchaseWindow.h"

#include "shared/core/CrcString.h"
#include "shared/event/EventContext.h"
#include "shared/icon/Icon.h"
#include "shared/core/StringUtilities.h"

#include <string_view>
#include <vector>

namespace AlertUiHelperNamespace
{
	// Every label in AlertLabels starts with this domain, so a failed prefix check rules out all
	// of them before any full comparison.
	std::string_view const cs_alertDomain = "alert|";
	std::string_view const cs_showStatusWindowPrefix = "alert|ShowStatusWindow_";

	struct AlertLabels
	{
		CrcString const hasAction{"alert|hasAction"};
		CrcString const icon{"alert|icon"};
		CrcString const buttonText{"alert|buttonText"};
		CrcString const title{"alert|title"};
		CrcString const text{"alert|text"};
		CrcString const action{"alert|Action"};
		CrcString const dismiss{"alert|Dismiss"};
		CrcString const purchasePlatinum{"alert|PurchasePlatinum"};
	};

	// The function-local static is built the first time control passes through, and every caller
	// shares that one instance.
	AlertLabels const & alertLabels()
	{
		static AlertLabels const s_labels;
		return s_labels;
	}
}

using namespace AlertUiHelperNamespace;

// The event type is created once, on first use, and fire goes through that same instance.
EventType<std::shared_ptr<Alert> const &> const & AlertDismissedEvent::get()
{
	static EventType<std::shared_ptr<Alert> const &> const s_type("AlertDismissedEvent");
	return s_type;
}

void AlertDismissedEvent::fire(EventContextOwner & session, std::shared_ptr<Alert> const & alert)
{
	get().fire(session, alert);
}

// ----------------------------------------------------------------------

AlertUiParameterInterface::AlertUiParameterInterface(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	UiParameterInterface(),
	m_staticData(staticData),
	m_session(session)
{
}

AlertUiParameterInterface::~AlertUiParameterInterface() = default;

void AlertUiParameterInterface::processUiEvent(CrcString const & label, float const value)
{
	if (label == alertLabels().purchasePlatinum)
	{
		PlatinumPurchaseWindow::open(m_staticData, m_session);
		return;
	}
	if (UiHelperLabels::hasPrefix(label, cs_showStatusWindowPrefix))
	{
		// Any pieces the split did not produce become empty strings through the resize, so a tail
		// with fewer than two colons still supplies all three arguments; a tail with more pieces
		// keeps the extras, which are ignored.
		std::vector<std::string> pieces;
		StringUtilities::split(std::string(UiHelperLabels::getTail(label, cs_showStatusWindowPrefix)), ":", pieces);
		pieces.resize(std::max<size_t>(pieces.size(), 3));
		// Without a session the label is still consumed and nothing fires.
		if (m_session)
			ShowStatusWindowEvent::fire(*m_session->getSessionContext(), pieces[0], pieces[1], CrcString(pieces[2]), 0);
		return;
	}
	UiParameterInterface::processUiEvent(label, value);
}

// ----------------------------------------------------------------------

AlertUiHelper::AlertUiHelper(std::shared_ptr<Alert> const & alert, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	UiHelper(),
	m_alert(alert),
	m_session(session),
	m_actionInterface(std::make_shared<AlertUiParameterInterface>(staticData, session)),
	m_webRequest(std::make_unique<OneShotWebRequest>())
{
	// The request goes out only for an alert with an outgoing ad-partner id; its path is the
	// configured prefix followed by that id.
	if (m_alert && !m_alert->getOutgoingAdPartnerId().empty())
		m_webRequest->start(ClientGameConfig::getPromptText("alertRequestPrefix") + m_alert->getOutgoingAdPartnerId());
}

AlertUiHelper::~AlertUiHelper() = default;

bool AlertUiHelper::getBoolean(CrcString const & label, bool & out)
{
	if (!m_alert || label != alertLabels().hasAction)
		return false;
	out = m_alert->hasActionEvent();
	return true;
}

bool AlertUiHelper::getImage(CrcString const & label, std::shared_ptr<UiImage const> & out)
{
	if (!m_alert || label != alertLabels().icon)
		return false;
	std::shared_ptr<Icon const> const icon = m_alert->getIcon();
	// An alert without an icon still answers the label, with an empty image.
	out = icon ? icon->getImage() : nullptr;
	return true;
}

bool AlertUiHelper::getString(CrcString const & label, std::string const * & out)
{
	if (!m_alert || !UiHelperLabels::hasPrefix(label, cs_alertDomain))
		return false;
	AlertLabels const & l = alertLabels();
	if (label == l.buttonText)
		out = &m_alert->getButtonText();
	else if (label == l.title)
		out = &m_alert->getTitle();
	else if (label == l.text)
		out = &m_alert->getText();
	else
		return false;
	return true;
}

bool AlertUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	if (!m_alert || !UiHelperLabels::hasPrefix(label, cs_alertDomain))
		return false;
	AlertLabels const & l = alertLabels();
	if (label == l.action)
	{
		// An empty action only dismisses, rather than warn that nobody handles it.
		if (m_alert->hasActionEvent())
			m_actionInterface->processUiEventWithSuffix(m_alert->getActionEvent(), std::string(), 0.0f);
		dismiss();
	}
	else if (label == l.dismiss)
		dismiss();
	else
		return false;
	return true;
}

void AlertUiHelper::alter(float /*elapsedTime*/)
{
	// Once the alert is dismissed, update is passed false.
	m_webRequest->update(m_alert != nullptr);
}

std::shared_ptr<Alert> const & AlertUiHelper::getAlert() const
{
	return m_alert;
}

OneShotWebRequest const & AlertUiHelper::getWebRequest() const
{
	return *m_webRequest;
}

void AlertUiHelper::dismiss()
{
	// The alert is moved out before the event fires, so handlers calling getAlert already see
	// none, and a second dismiss finds nothing and fires nothing.
	std::shared_ptr<Alert> const alert = std::move(m_alert);
	m_alert.reset();
	if (m_session && alert)
		AlertDismissedEvent::fire(*m_session->getSessionContext(), alert);
}
