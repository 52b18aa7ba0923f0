#ifndef INCLUDED_AccountCreateWindow_H
#define INCLUDED_AccountCreateWindow_H

#include "shared/window/GameWindow.h"

#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"

#include "shared/network/NetworkAddress.h"
#include "shared/network/UserAuthConnection.h"
#include "shared/window/NotifyWindow.h"

#include <memory>
#include <string>

class LocalEventContext;

// The account-creation form: an e-mail address (the client-wide account name), optional
// first and last names, a password twice and an e-mail opt-in. Submitted, it opens a login
// connection of its own, runs the version check and device report, sends the encrypted
// creation request and, on success, logs in with the new account through the connecting
// window. Steps: 0 form, 1 connecting, 2 version sent, 3 device report sent, 4 request sent.
class AccountCreateWindow : public GameWindow, public UiParameterInterface
{
public:
	static char const * const cms_pageName;
	static char const * const cms_waitingPageName;

	AccountCreateWindow(NetworkAddress const & loginAddress, NetworkAddress const & webAddress, std::string const & firstName, std::string const & lastName, bool accountNotFound);
	~AccountCreateWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;

	bool getBoolean(CrcString const & label) override;
	std::string const & getString(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;
	void deactivate() override;

	std::shared_ptr<UiPage> const & getPage() const override;
	std::shared_ptr<UiPage> const & getWaitingPage() const;
	int32 getStep() const;
	bool canSubmit() const;

private:
	void update(float elapsedTime);
	std::string const & answer(std::string const & text);

	void onClientUpdateRequired();
	void onClientVersionOk();
	void onLoginStatus(bool loginAllowed, int32 accountKind);
	void onAccountCreateResponse(bool success, CrcString const & notice, UserAuthConnection::Parameters const & parameters);

	void onEmailEntered(std::string const & text);
	void onFirstNameEntered(std::string const & text);
	void onLastNameEntered(std::string const & text);
	void onPasswordEntered(std::string const & text);
	void onVerifyPasswordEntered(std::string const & text);

	NetworkAddress const m_loginAddress;
	NetworkAddress const m_webAddress;
	bool const m_accountNotFound;
	std::shared_ptr<UiPage> m_page;
	std::shared_ptr<UiPage> m_waitingPage;
	UiRenderer m_renderer;
	std::shared_ptr<LocalEventContext> m_eventContext;
	std::shared_ptr<UserAuthConnection> m_loginConnection;
	bool m_textInputPending;
	bool m_emailOptIn;
	std::string m_firstName;
	std::string m_lastName;
	std::string m_password;
	std::string m_maskedPassword;
	std::string m_verifyPassword;
	std::string m_maskedVerifyPassword;
	int32 m_step;
	std::string m_answer;
};

#endif
