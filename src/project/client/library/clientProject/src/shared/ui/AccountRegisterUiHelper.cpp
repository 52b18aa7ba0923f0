/*
 * Runs the account registration page. Label reads report each entered value and whether it passes.
 * UI events open text fields whose bound callbacks store what the player typed, toggle the opt-in,
 * or start a Facebook or Google sign-in. registerAccount sends a single request through the
 * session's zone connection, gated by the host's integer behind m_requestState: it proceeds only
 * while that reads 0 and then writes the pending value. The server's answer arrives as a session
 * event to onResponse, which keeps the new credentials on success and reopens the status screen
 * either way.
 */
#include "shared/ui/AccountRegisterUiHelper.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/service/FacebookInterface.h"
#include "shared/service/GoogleAuthInterface.h"
#include "shared/window/GameWindow.h"

#include "shared/message/AccountMessages.h"

#include "shared/event/EventContext.h"
#include "shared/message/ParameterPair.h"
#include "shared/userInterface/UiStateRegistry.h"

namespace AccountRegisterUiHelperNamespace
{
	// Holds every label this page answers plus the UI state it resets; registerLabels builds them
	// once, on its first call, and later lookups only compare them.
	struct AccountRegisterLabels
	{
		CrcString const acceptableFirstName{"accountRegister|acceptableFirstName"};
		CrcString const acceptableLastName{"accountRegister|acceptableLastName"};
		CrcString const acceptableEmail{"accountRegister|acceptableEmail"};
		CrcString const acceptableVerifyEmail{"accountRegister|acceptableVerifyEmail"};
		CrcString const acceptablePassword{"accountRegister|acceptablePassword"};
		CrcString const acceptableVerifyPassword{"accountRegister|acceptableVerifyPassword"};
		CrcString const canSubmit{"accountRegister|canSubmitForRegisterUsingEmail"};
		CrcString const emailOptIn{"accountRegister|emailOptIn"};
		CrcString const email{"accountRegister|email"};
		CrcString const verifyEmail{"accountRegister|verifyEmail"};
		CrcString const firstName{"accountRegister|firstName"};
		CrcString const lastName{"accountRegister|lastName"};
		CrcString const password{"accountRegister|password"};
		CrcString const verifyPassword{"accountRegister|verifyPassword"};
		CrcString const enterEmail{"accountRegister|EnterEmail"};
		CrcString const enterVerifyEmail{"accountRegister|EnterVerifyEmail"};
		CrcString const enterFirstName{"accountRegister|EnterFirstName"};
		CrcString const enterLastName{"accountRegister|EnterLastName"};
		CrcString const enterPassword{"accountRegister|EnterPassword"};
		CrcString const enterVerifyPassword{"accountRegister|EnterVerifyPassword"};
		CrcString const registerUsingFacebook{"accountRegister|RegisterUsingFacebook"};
		CrcString const registerUsingGoogle{"accountRegister|RegisterUsingGoogle"};
		CrcString const registerUsingEmail{"accountRegister|RegisterUsingEmail"};
		// This is not a label but the name of the UiStateRegistry entry that activate sets back to
		// index 0.
		CrcString const registerTypeState{"-account_register_type"};
	};

	AccountRegisterLabels const & registerLabels()
	{
		static AccountRegisterLabels const s_labels;
		return s_labels;
	}

	// Keyboard kind for the name fields, passed where the e-mail and password fields pass a
	// ClientBridge::TIF_ value.
	int32 const cs_registerPlainText = 0;
}

using namespace AccountRegisterUiHelperNamespace;

// onResponse passes this name to reopen this same page after a refusal.
CrcString const AccountRegisterUiHelper::cms_pageName("accountregister");

// The window is not kept. The opt-in starts on and neither sign-in counts as started, so a login
// event before the player taps a sign-in button registers nothing.
AccountRegisterUiHelper::AccountRegisterUiHelper(UiParameterInterface & /*window*/, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 * const requestState, bool * const textEntryOpen, OpenStatusAfterNotice const & openStatusAfterNotice) :
	UiHelper(),
	m_staticData(staticData),
	m_session(session),
	m_requestState(requestState),
	m_textEntryOpen(textEntryOpen),
	m_openStatusAfterNotice(openStatusAfterNotice),
	m_email(),
	m_verifyEmail(),
	m_emailOptIn(true),
	m_firstName(),
	m_lastName(),
	m_password(),
	m_verifyPassword(),
	m_facebookLoginStarted(false),
	m_googleLoginStarted(false)
{
	// Without a session there is no context to listen on; the destructor tests the same const
	// member, so subscribing and unsubscribing stay paired.
	if (m_session)
		AccountRegisterResponseEvent::get().subscribe(*m_session->getSessionContext(), this, &AccountRegisterUiHelper::onResponse);
	// The sign-in events come on the local context whether or not there is a session and fire for
	// any login, which is why the handlers check the started flags.
	FacebookInterface::Events::login().subscribe(ClientBridge::getLocalEventContext(), this, &AccountRegisterUiHelper::onFacebookLogin);
	GoogleAuthInterface::Events::login().subscribe(ClientBridge::getLocalEventContext(), this, &AccountRegisterUiHelper::onGoogleLogin);
}

AccountRegisterUiHelper::~AccountRegisterUiHelper()
{
	if (m_session)
		AccountRegisterResponseEvent::get().unsubscribe(*m_session->getSessionContext(), this, &AccountRegisterUiHelper::onResponse);
	FacebookInterface::Events::login().unsubscribe(ClientBridge::getLocalEventContext(), this, &AccountRegisterUiHelper::onFacebookLogin);
	GoogleAuthInterface::Events::login().unsubscribe(ClientBridge::getLocalEventContext(), this, &AccountRegisterUiHelper::onGoogleLogin);
	// The platform must never call back into a helper that is gone.
	cancelEntries();
}

// ----------------------------------------------------------------------

bool AccountRegisterUiHelper::getBoolean(CrcString const & label, bool & out)
{
	// A name is acceptable when the configuration does not require it or the player entered one;
	// an unknown label returns false and leaves out unchanged. Example: with a first name required
	// and none entered, acceptableFirstName reads false and so does canSubmit.
	AccountRegisterLabels const & l = registerLabels();
	if (label == l.acceptableFirstName)
		out = !ClientGameConfig::getRequireFirstName() || !m_firstName.empty();
	else if (label == l.acceptableLastName)
		out = !ClientGameConfig::getRequireLastName() || !m_lastName.empty();
	else if (label == l.acceptableEmail)
		out = AccountFormFields::isAcceptableEmail(m_email);
	else if (label == l.acceptableVerifyEmail)
		out = AccountFormFields::isAcceptableVerifyEmail(m_email, m_verifyEmail);
	else if (label == l.acceptablePassword)
		out = AccountFormFields::isAcceptablePassword(m_password.getText());
	else if (label == l.acceptableVerifyPassword)
		out = AccountFormFields::isAcceptableVerifyPassword(m_password.getText(), m_verifyPassword.getText());
	else if (label == l.canSubmit)
		out = canSubmit();
	else if (label == l.emailOptIn)
		out = m_emailOptIn;
	else
		return false;
	return true;
}

bool AccountRegisterUiHelper::getString(CrcString const & label, std::string const * & out)
{
	// Each out points at a string returned by reference from AccountFormFields::shown or
	// Secret::shown, given the stored field and a prompt; both e-mail fields pass the enter-e-mail
	// prompt and both password fields the enter-password prompt.
	AccountRegisterLabels const & l = registerLabels();
	if (label == l.email)
		out = &AccountFormFields::shown(m_email, ClientGameConfig::getEnterEmailText());
	else if (label == l.verifyEmail)
		out = &AccountFormFields::shown(m_verifyEmail, ClientGameConfig::getEnterEmailText());
	else if (label == l.firstName)
		out = &AccountFormFields::shown(m_firstName, ClientGameConfig::getEnterFirstNameText());
	else if (label == l.lastName)
		out = &AccountFormFields::shown(m_lastName, ClientGameConfig::getEnterLastNameText());
	else if (label == l.password)
		out = &m_password.shown(ClientGameConfig::getEnterPasswordText());
	else if (label == l.verifyPassword)
		out = &m_verifyPassword.shown(ClientGameConfig::getEnterPasswordText());
	else
		return false;
	return true;
}

// Each Enter label opens one text field with the host's flag, a keyboard kind, the current value,
// a prompt, a length limit and a callback bound to this helper; the matching on-handler later
// stores the answer. An e-mail registration sends m_email as its identifier and an empty token.
bool AccountRegisterUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	AccountRegisterLabels const & l = registerLabels();
	if (label == l.enterEmail)
		AccountFormFields::open(m_textEntryOpen, ClientBridge::TIF_emailKeyboard, m_email, ClientGameConfig::getEnterEmailText(), AccountFormFields::cms_emailLength, ClientBridge::TextCallback(this, &AccountRegisterUiHelper::onEmail));
	else if (label == l.enterVerifyEmail)
		AccountFormFields::open(m_textEntryOpen, ClientBridge::TIF_emailKeyboard, m_verifyEmail, ClientGameConfig::getVerifyEmailText(), AccountFormFields::cms_emailLength, ClientBridge::TextCallback(this, &AccountRegisterUiHelper::onVerifyEmail));
	else if (label == l.enterFirstName)
		AccountFormFields::open(m_textEntryOpen, cs_registerPlainText, m_firstName, ClientGameConfig::getEnterFirstNameText(), AccountFormFields::cms_nameLength, ClientBridge::TextCallback(this, &AccountRegisterUiHelper::onFirstName));
	else if (label == l.enterLastName)
		AccountFormFields::open(m_textEntryOpen, cs_registerPlainText, m_lastName, ClientGameConfig::getEnterLastNameText(), AccountFormFields::cms_nameLength, ClientBridge::TextCallback(this, &AccountRegisterUiHelper::onLastName));
	else if (label == l.enterPassword)
		AccountFormFields::open(m_textEntryOpen, ClientBridge::TIF_secure, m_password.getText(), ClientGameConfig::getEnterPasswordText(), AccountFormFields::cms_passwordLength, ClientBridge::TextCallback(this, &AccountRegisterUiHelper::onPassword));
	else if (label == l.enterVerifyPassword)
		AccountFormFields::open(m_textEntryOpen, ClientBridge::TIF_secure, m_verifyPassword.getText(), ClientGameConfig::getVerifyPasswordText(), AccountFormFields::cms_passwordLength, ClientBridge::TextCallback(this, &AccountRegisterUiHelper::onVerifyPassword));
	else if (label == l.emailOptIn)
		m_emailOptIn = !m_emailOptIn;
	else if (label == l.registerUsingFacebook)
	{
		// Set first: without a platform the login answers at once.
		m_facebookLoginStarted = true;
		FacebookInterface::login();
	}
	else if (label == l.registerUsingGoogle)
	{
		// Set before the call, in the same order as the Facebook case above.
		m_googleLoginStarted = true;
		GoogleAuthInterface::login();
	}
	else if (label == l.registerUsingEmail)
	{
		// Only what the page would offer goes out: the server's checks are not the only ones.
		if (canSubmit())
			registerAccount(RT_email, m_email, std::string());
	}
	else
		return false;
	return true;
}

void AccountRegisterUiHelper::activate(CrcString const & /*name*/, std::shared_ptr<UiPage> const & /*first*/, std::shared_ptr<UiPage> const & /*second*/, UiParameterInterface & /*owner*/)
{
	// The index lives in UiStateRegistry, not in this helper, so each activation writes it afresh.
	UiStateRegistry::setStateIndex(registerLabels().registerTypeState, 0);
}

void AccountRegisterUiHelper::deactivate()
{
	cancelEntries();
}

// The name terms repeat the tests in getBoolean; the e-mail and password terms use only the verify
// checks, each given both values. A null pending pointer counts as not submittable, and so does
// any nonzero value, such as 8 while this page's registration is out.
bool AccountRegisterUiHelper::canSubmit() const
{
	return (!ClientGameConfig::getRequireFirstName() || !m_firstName.empty())
		&& (!ClientGameConfig::getRequireLastName() || !m_lastName.empty())
		&& AccountFormFields::isAcceptableVerifyEmail(m_email, m_verifyEmail)
		&& AccountFormFields::isAcceptableVerifyPassword(m_password.getText(), m_verifyPassword.getText())
		&& m_requestState && *m_requestState == 0;
}

bool AccountRegisterUiHelper::getEmailOptIn() const { return m_emailOptIn; }

// ----------------------------------------------------------------------

void AccountRegisterUiHelper::cancelEntries()
{
	// All six callbacks are withdrawn because the helper keeps no record of which field, if any,
	// is open; each call names one by this object and its handler.
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &AccountRegisterUiHelper::onEmail));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &AccountRegisterUiHelper::onVerifyEmail));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &AccountRegisterUiHelper::onFirstName));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &AccountRegisterUiHelper::onLastName));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &AccountRegisterUiHelper::onPassword));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &AccountRegisterUiHelper::onVerifyPassword));
}

// The type is narrowed to int8, which all three RegistrationType values fit. Names, password and
// opt-in go out with every type. Example: a Google sign-in sends type 2, an empty identifier and
// the access token; a Facebook one sends type 1 with Facebook's e-mail and token.
void AccountRegisterUiHelper::registerAccount(int32 const type, std::string const & identifier, std::string const & token)
{
	// Returns without sending when there is no session, no host integer, or a request is already
	// out; otherwise the integer becomes 8 before sending, so a repeated tap or a second sign-in
	// stops here.
	if (!m_session || !m_requestState || *m_requestState != 0)
		return;
	*m_requestState = cms_requestPending;
	if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
		connection->send(ZoneAccountRegisterRequestMessage(static_cast<int8>(type), identifier, token, m_firstName, m_lastName, m_password.getText(), m_emailOptIn));
}

// Each field callback first reports the entry closed through the host's flag, then stores the text
// as given; the passwords go through Secret::set.
void AccountRegisterUiHelper::onEmail(std::string const & text)
{
	AccountFormFields::closed(m_textEntryOpen);
	m_email = text;
}

void AccountRegisterUiHelper::onVerifyEmail(std::string const & text)
{
	AccountFormFields::closed(m_textEntryOpen);
	m_verifyEmail = text;
}

void AccountRegisterUiHelper::onFirstName(std::string const & text)
{
	AccountFormFields::closed(m_textEntryOpen);
	m_firstName = text;
}

void AccountRegisterUiHelper::onLastName(std::string const & text)
{
	AccountFormFields::closed(m_textEntryOpen);
	m_lastName = text;
}

void AccountRegisterUiHelper::onPassword(std::string const & text)
{
	AccountFormFields::closed(m_textEntryOpen);
	m_password.set(text);
}

void AccountRegisterUiHelper::onVerifyPassword(std::string const & text)
{
	AccountFormFields::closed(m_textEntryOpen);
	m_verifyPassword.set(text);
}

void AccountRegisterUiHelper::onFacebookLogin(std::string const & /*userId*/)
{
	if (!m_facebookLoginStarted)
		return;
	// Cleared before registering, so one started sign-in yields at most one request. The user id
	// is not used; the e-mail and token come from FacebookInterface.
	m_facebookLoginStarted = false;
	registerAccount(RT_facebook, FacebookInterface::getEmail(), FacebookInterface::getAccessToken());
}

void AccountRegisterUiHelper::onGoogleLogin()
{
	if (!m_googleLoginStarted)
		return;
	m_googleLoginStarted = false;
	// Sent with an empty identifier, so the access token is the only credential taken from Google.
	registerAccount(RT_google, std::string(), GoogleAuthInterface::getAccessToken());
}

// m_session is used without a test because this handler is subscribed only when the session
// exists. Only an e-mail account stores a name and password, the ones typed on this page; a
// sign-in stores just its type. A refusal leaves every field as typed and reopens this page. A
// success reopens the screen on whatever getAccountRegisterSuccessText returns, in the place where
// a refusal passes a page name.
void AccountRegisterUiHelper::onResponse(bool const success, CrcString const & notice, std::vector<ParameterPair> const & parameters, int32 const type)
{
	if (success)
	{
		GameWindow::setAccountType(type);
		if (type == RT_email)
		{
			GameWindow::setAccountName(m_email);
			GameWindow::setPassword(m_password.getText());
		}
		GameWindow::savePreferences();
		m_session->setEmailOptIn(m_emailOptIn);
		if (m_openStatusAfterNotice)
			m_openStatusAfterNotice(ClientGameConfig::getAccountRegisterSuccessText(), std::string(), CrcString(), notice, parameters);
	}
	else if (m_openStatusAfterNotice)
		m_openStatusAfterNotice(cms_pageName.getString(), std::string(), CrcString(), notice, parameters);
}
