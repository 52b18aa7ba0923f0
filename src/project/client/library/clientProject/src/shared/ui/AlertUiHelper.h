#ifndef INCLUDED_AlertUiHelper_H
#define INCLUDED_AlertUiHelper_H

#include "shared/ui/UiHelper.h"

#include "shared/event/Event.h"
#include "shared/userInterface/UiParameterInterface.h"

#include <memory>

class Alert;
class DynamicData;
class EventContextOwner;
class GameSettings;
class OneShotWebRequest;

// "AlertDismissedEvent", fired on the session context with the alert the player dismissed.
struct AlertDismissedEvent
{
	static EventType<std::shared_ptr<Alert> const &> const & get();
	static void fire(EventContextOwner & session, std::shared_ptr<Alert> const & alert);
};

namespace AlertUiHelperNamespace
{
	// Where an alert's action goes: "alert|PurchasePlatinum" opens the platinum store,
	// "alert|ShowStatusWindow_" + page [":" argument [":" argument]] a page of the status
	// screen, and anything else the engine's own domains, without helpers.
	class AlertUiParameterInterface : public UiParameterInterface
	{
	public:
		AlertUiParameterInterface(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);
		~AlertUiParameterInterface() override;

		void processUiEvent(CrcString const & label, float value) override;

	private:
		std::shared_ptr<GameSettings> const m_staticData;
		std::shared_ptr<DynamicData> const m_session;
	};
}

// The helper of one shown alert's page ("alert|"): its title, text, icon and button, its
// action and its dismissal. Dismissing hands the alert back to the lobby through
// "AlertDismissedEvent" once; from then on every label goes on. An alert with a request path
// tells the web server, once, that it was shown ("alertRequestPrefix" of the configuration's
// prompt texts, then the path), unless it is dismissed before the server's address is known.
class AlertUiHelper : public UiHelper
{
public:
	AlertUiHelper(std::shared_ptr<Alert> const & alert, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);
	~AlertUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;
	void alter(float elapsedTime) override;

	std::shared_ptr<Alert> const & getAlert() const;
	OneShotWebRequest const & getWebRequest() const;

private:
	AlertUiHelper(AlertUiHelper const &) = delete;
	AlertUiHelper & operator=(AlertUiHelper const &) = delete;

	void dismiss();

	std::shared_ptr<Alert> m_alert;
	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<AlertUiHelperNamespace::AlertUiParameterInterface> const m_actionInterface;
	std::unique_ptr<OneShotWebRequest> const m_webRequest;
};

#endif
