#ifndef INCLUDED_AccountRecoverWindow_H
#define INCLUDED_AccountRecoverWindow_H

#include "shared/window/GameWindow.h"

#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"

#include "shared/network/NetworkAddress.h"
#include "shared/network/UserAuthConnection.h"

#include <memory>
#include <string>

class LocalEventContext;

// Asks the login server to mail the account's details to the account name the player
// entered on the account window, over a login connection of its own (version check and
// device report first), and shows the answer as a notice before a new account window.
// Steps as the creation window's.
class AccountRecoverWindow : public GameWindow, public UiParameterInterface
{
public:
	static char const * const cms_pageName;

	explicit AccountRecoverWindow(NetworkAddress const & loginAddress);
	~AccountRecoverWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;

	std::string const & getString(CrcString const & label) override;

	std::shared_ptr<UiPage> const & getPage() const override;
	int32 getStep() const;

private:
	void update(float elapsedTime);

	void onAccountRecoverResponse(bool success, CrcString const & notice, UserAuthConnection::Parameters const & parameters);
	void onClientUpdateRequired();
	void onClientVersionOk();
	void onLoginStatus(bool loginAllowed, int32 accountKind);

	NetworkAddress const m_loginAddress;
	std::shared_ptr<UiPage> m_page;
	UiRenderer m_renderer;
	std::shared_ptr<LocalEventContext> m_eventContext;
	std::shared_ptr<UserAuthConnection> m_loginConnection;
	int32 m_step;
	bool m_started;
};

#endif
