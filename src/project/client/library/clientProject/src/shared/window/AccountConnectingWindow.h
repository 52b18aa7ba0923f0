#ifndef INCLUDED_AccountConnectingWindow_H
#define INCLUDED_AccountConnectingWindow_H

#include "shared/window/GameWindow.h"

#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"

#include "shared/network/NetworkAddress.h"
#include "shared/network/UserAuthConnection.h"
#include "shared/window/NotifyWindow.h"

#include <memory>
#include <string>
#include <vector>

class LocalEventContext;

// The login proper. It makes what lives for the whole play session (one event context, the
// login connection and the session model on it) and walks the handshake: connect, version,
// device report, the credentials of the account kind in use, and the answer. Success opens
// the intro, a list of files to patch the patch window, an unknown account the creation
// window; every other ending returns to a new account window, after a notice when the
// server named one. Steps: 0 not started, 1 connecting, 2 version sent, 3 device report
// sent, 4 credentials sent.
class AccountConnectingWindow : public GameWindow, public UiParameterInterface
{
public:
	static char const * const cms_pageName;

	AccountConnectingWindow(NetworkAddress const & loginAddress, NetworkAddress const & webAddress);
	~AccountConnectingWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;

	std::string const & getString(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;

	std::shared_ptr<UiPage> const & getPage() const override;
	int32 getStep() const;
	std::shared_ptr<UserAuthConnection> const & getLoginConnection() const;
	std::shared_ptr<DynamicData> const & getSession() const;

private:
	void update(float elapsedTime);

	void onClientUpdateRequired();
	void onClientVersionOk();
	void onCodeVersionMismatch(int32 serverCodeVersion);
	void onFileDataMismatch(std::vector<AuthFileRecord> const & files);
	void onLoginFailure(CrcString const & notice, UserAuthConnection::Parameters const & parameters);
	void onLoginStatus(bool loginAllowed, int32 accountKind);
	void onSetAuthAccountState(UserAuthenticateSuccessMessage_0001 const & message);

	NetworkAddress const m_loginAddress;
	NetworkAddress const m_webAddress;
	std::shared_ptr<UiPage> m_page;
	UiRenderer m_renderer;
	std::shared_ptr<LocalEventContext> m_eventContext;
	std::shared_ptr<UserAuthConnection> m_loginConnection;
	std::shared_ptr<DynamicData> m_session;
	int32 m_step;
};

#endif
