#ifndef INCLUDED_AccountWindow_H
#define INCLUDED_AccountWindow_H

#include "shared/window/GameWindow.h"

#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"

#include "shared/core/Types.h"
#include "shared/network/NetworkAddress.h"
#include "shared/time/Timer.h"

#include <memory>
#include <string>
#include <vector>

class AsyncDnsResolver;
class HttpStream;
class LocalEventContext;
class UiPage;
class UserAuthConnection;

// The sign-in screen, and where every failure of the front end returns to. While open it
// checks on its own whether the service can be used: the status text of the web server,
// then a short exchange with the login server (version, device report, login status), after
// which it closes that connection again. Once logins are allowed the player logs in with an
// own account, the social network, Google or a trial account, which opens the connecting
// window; it also opens account creation and recovery and, with debug options, takes another
// login-server address.
//
// Status: 0 too little free disk space, 1 contacting the server, 2 server down, 3 update
// required, 4 login allowed. Steps: 0 resolving the web host, 1 fetching the status text,
// 2 resolving the login host, 3 connecting, 4 version sent, 5 device report sent, 6 idle,
// 7 waiting to retry.
class AccountWindow : public GameWindow, public UiParameterInterface
{
public:
	enum Status
	{
		S_freeDiskLow = 0,
		S_contactingServer = 1,
		S_serverDown = 2,
		S_updateRequired = 3,
		S_loginAllowed = 4
	};

	static char const * const cms_pageName;
	static char const * const cms_startupCutsceneName;
	static int32 const cms_quickAccountCount = 4;

	// Registers the debug flag "debugAndroidMarketDisabled" and the remove step
	// "AccountWindow" on the ExitChain.
	static void install();
	// The force-patching switch, answered once: reading clears it.
	static bool takeForcePatch();

	explicit AccountWindow(bool automaticLogin);
	~AccountWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;

	bool getBoolean(CrcString const & label) override;
	std::string const & getString(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;
	void deactivate() override;

	std::shared_ptr<UiPage> const & getPage() const override;
	int32 getStatus() const;
	int32 getStep() const;
	std::string const & getServerStatus() const;
	Timer const & getRetryTimer() const;
	NetworkAddress const & getCurrentLoginAddress() const;
	NetworkAddress const & getCurrentWebAddress() const;
	bool isTextInputPending() const;

private:
	static void remove();

	bool checkCredentials() const;
	void update(float elapsedTime);
	void onResolved();
	void takeNextWebAddress();
	void goToLoginServer();
	void takeNextLoginAddress();
	void retryAfter(float delay);
	void openConnectingWindow();
	void openCreateWindow();
	void requestName();
	void requestPassword();
	std::string const & answer(std::string const & text);

	void onClientUpdateRequired();
	void onClientVersionOk();
	void onLoginStatus(bool loginAllowed, int32 accountKind);
	void onFacebookLogin(std::string const & userId);
	void onFacebookLogout();
	void onFacebookReauth();
	void onGoogleAuthLogin();

	void onNameEntered(std::string const & text);
	void onPasswordEntered(std::string const & text);
	void onQuickAccountNameEntered(std::string const & text);
	void onServerAddressEntered(std::string const & text);

	std::shared_ptr<UiPage> m_page;
	UiRenderer m_renderer;
	std::string m_displayVersion;
	std::string m_versionText;
	std::shared_ptr<LocalEventContext> m_eventContext;
	std::shared_ptr<UserAuthConnection> m_loginConnection;
	int32 m_status;
	int32 m_step;
	std::shared_ptr<AsyncDnsResolver> m_resolver;
	std::shared_ptr<HttpStream> m_statusStream;
	bool m_textInputPending;
	std::string m_maskedPassword;
	std::string m_serverStatus;
	Timer m_retryTimer;
	int32 m_quickAccountIndex;
	std::string m_serverAddressText;
	std::vector<NetworkAddress> m_webAddresses;
	NetworkAddress m_currentWebAddress;
	std::vector<NetworkAddress> m_loginAddresses;
	NetworkAddress m_currentLoginAddress;
	bool m_escapeKeyDown;
	bool m_automaticLogin;
	int32 m_pendingExternalLogin;
	// What getString hands out lives here until the next request.
	std::string m_answer;
};

#endif
