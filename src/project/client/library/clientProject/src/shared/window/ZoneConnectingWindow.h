#ifndef INCLUDED_ZoneConnectingWindow_H
#define INCLUDED_ZoneConnectingWindow_H

#include "shared/window/GameWindow.h"

#include "shared/network/UserAuthConnection.h"
#include "shared/window/NotifyWindow.h"

#include "shared/core/Types.h"
#include "shared/network/NetworkAddress.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"

#include <memory>
#include <string>
#include <vector>

// Connects the session's zone connection and logs in there: the addresses in order until one
// connects, the encrypted zone login, then, after the zone server's answer, each store
// purchase it has not confirmed yet, one after the other. It ends in character creation (an
// account without characters), the world view or the default lobby once the player's object
// is there, or under a notice over a new sign-in window.
class ZoneConnectingWindow : public GameWindow, public UiParameterInterface
{
public:
	enum Step
	{
		S_connecting = 0,
		S_loginSent = 1,
		S_updatingPurchases = 2,
		S_awaitingPlayer = 3
	};

	static char const * const cms_pageName;

	ZoneConnectingWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::vector<NetworkAddress> const & addresses);
	~ZoneConnectingWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;

	std::string const & getString(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;

	std::shared_ptr<UiPage> const & getPage() const override;
	int32 getStep() const;

private:
	void update(float elapsedSeconds);
	void runPurchaseStep();
	void sendAdProviderIds();
	void leaveWithNotice(CrcString const & notice, NotifyWindow::Substitutions const & substitutions);
	void onLoginSuccess(bool enterWorld);
	void onLoginFailure(CrcString const & notice, UserAuthConnection::Parameters const & parameters);
	void onInAppPurchaseComplete(std::string const & productId, bool success, std::string const & text);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::vector<NetworkAddress> const m_addresses;
	std::shared_ptr<UiPage> const m_page;
	UiRenderer m_renderer;
	int32 m_step;
	int32 m_nextAddress;
	bool m_enterWorld;
	std::string m_answer;
};

#endif
