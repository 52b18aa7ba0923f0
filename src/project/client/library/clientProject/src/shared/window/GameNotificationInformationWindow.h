#ifndef INCLUDED_GameNotificationInformationWindow_H
#define INCLUDED_GameNotificationInformationWindow_H

#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/window/Window.h"

#include <memory>
#include <string>

class DynamicData;
class Object;
class UiPage;

// The information panel a game notification opens over whatever full-screen window is up
// (layer 1): its page, or "ui/defaultinformation.uip" when that file does not exist. Events
// its page leaves go on to the windows beneath. Its page may dismiss it (it goes with the next
// event, which goes on) or send the player to a named page of the status screen through the
// session; a key-up of key 0 closes it at once. Nothing opens it before the notification
// actions come.
class GameNotificationInformationWindow : public Window, public UiParameterInterface
{
public:
	static char const * const cms_defaultPageName;

	GameNotificationInformationWindow(std::shared_ptr<DynamicData> const & session, std::string const & pageName);
	GameNotificationInformationWindow(std::shared_ptr<Object> const & context, std::string const & pageName);
	~GameNotificationInformationWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;
	void processUiEvent(CrcString const & label, float value) override;

	std::shared_ptr<UiPage> const & getPage() const;
	bool isDismissed() const;

private:
	GameNotificationInformationWindow(std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & context, std::string const & pageName);

	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<Object> const m_context;
	std::shared_ptr<UiPage> const m_page;
	UiRenderer m_renderer;
	bool m_dismissed;
};

#endif
