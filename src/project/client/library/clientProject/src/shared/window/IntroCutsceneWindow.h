#ifndef INCLUDED_IntroCutsceneWindow_H
#define INCLUDED_IntroCutsceneWindow_H

#include "shared/window/GameWindow.h"

#include "shared/UserAuthenticateSuccessMessage_0001.h"

#include <memory>

class UserAuthConnection;

// Between a successful login and the loading window: plays the configured intro cutscene the
// first time an account logs in on this device (every time with the always-play flag), and
// opens the loading window at the next update it receives. The cutscene sits above it and
// takes the updates while it plays, so the loading window follows only after it. A notice
// open at login holds the intro back until it is gone. Draws nothing of its own.
class IntroCutsceneWindow : public GameWindow
{
public:
	IntroCutsceneWindow(std::shared_ptr<DynamicData> const & session, std::shared_ptr<UserAuthConnection> const & loginConnection, UserAuthenticateSuccessMessage_0001 const & message);

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;

	std::shared_ptr<DynamicData> const & getSession() const;
	std::shared_ptr<UserAuthConnection> const & getLoginConnection() const;
	UserAuthenticateSuccessMessage_0001 const & getMessage() const;
	bool isStarted() const;

private:
	void startIntro();

	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<UserAuthConnection> const m_loginConnection;
	UserAuthenticateSuccessMessage_0001 const m_message;
	bool m_started;
};

#endif
