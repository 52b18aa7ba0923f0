/*
 * The status screen's account-modify page holds a new email and its verification, a new password
 * and its verification, and the email opt-in, and reports them and their checks to the page by
 * label. Enter events open the platform field through AccountFormFields, each with its own
 * callback that clears the shared text-entry flag and stores the text. Submit sets the shared
 * request state to pending and sends ZoneAccountModifyRequestMessage. The
 * AccountModifyResponseEvent subscription made at construction then stores the login on success
 * and asks the host to reopen the status screen with the server's notice. Leaving the page or
 * destroying the helper cancels its fields.
 */
#include "shared/ui/AccountModifyUiHelper.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/window/GameWindow.h"

#include "shared/message/AccountMessages.h"

#include "shared/event/EventContext.h"
#include "shared/message/ParameterPair.h"

namespace AccountModifyUiHelperNamespace
{
	struct AccountModifyLabels
	{
		CrcString const canSubmit{"status|accountModifyCanSubmit"};
		CrcString const acceptableNewEmail{"status|accountModifyAcceptableNewEmail"};
		CrcString const acceptableVerifyNewEmail{"status|accountModifyAcceptableVerifyNewEmail"};
		CrcString const acceptableNewPassword{"status|accountModifyAcceptableNewPassword"};
		CrcString const acceptableVerifyNewPassword{"status|accountModifyAcceptableVerifyNewPassword"};
		CrcString const emailOptIn{"status|accountModifyEmailOptIn"};
		CrcString const newEmail{"status|accountModifyNewEmail"};
		CrcString const verifyNewEmail{"status|accountModifyVerifyNewEmail"};
		CrcString const newPassword{"status|accountModifyNewPassword"};
		CrcString const verifyNewPassword{"status|accountModifyVerifyNewPassword"};
		CrcString const enterNewEmail{"status|AccountModifyEnterNewEmail"};
		CrcString const enterVerifyNewEmail{"status|AccountModifyEnterVerifyNewEmail"};
		CrcString const enterNewPassword{"status|AccountModifyEnterNewPassword"};
		CrcString const enterVerifyNewPassword{"status|AccountModifyEnterVerifyNewPassword"};
		CrcString const submit{"status|AccountModifySubmit"};
	};

	// This is a function-local static, built on the first call and shared by every helper
	// afterwards.
	AccountModifyLabels const & modifyLabels()
	{
		static AccountModifyLabels const s_labels;
		return s_labels;
	}
}

using namespace AccountModifyUiHelperNamespace;

// onResponse uses this name as the first argument when it reopens the screen after a failure.
CrcString const AccountModifyUiHelper::cms_pageName("accountmodify");

// Both email fields start at the saved account name, so the match check passes until one of them
// is retyped. The passwords start empty, and the opt-in is false without a session.
AccountModifyUiHelper::AccountModifyUiHelper(UiParameterInterface & /*window*/, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 * const requestState, bool * const textEntryOpen, OpenStatusAfterNotice const & openStatusAfterNotice) :
	UiHelper(),
	m_staticData(staticData),
	m_session(session),
	m_requestState(requestState),
	m_textEntryOpen(textEntryOpen),
	m_openStatusAfterNotice(openStatusAfterNotice),
	m_newEmail(GameWindow::getAccountName()),
	m_verifyNewEmail(GameWindow::getAccountName()),
	m_newPassword(),
	m_verifyNewPassword(),
	m_emailOptIn(session && session->getEmailOptIn())
{
	// Without a session nothing is subscribed, and submit refuses as well.
	if (m_session)
		AccountModifyResponseEvent::get().subscribe(*m_session->getSessionContext(), this, &AccountModifyUiHelper::onResponse);
}

AccountModifyUiHelper::~AccountModifyUiHelper()
{
	if (m_session)
		AccountModifyResponseEvent::get().unsubscribe(*m_session->getSessionContext(), this, &AccountModifyUiHelper::onResponse);
	// The platform must never call back into a helper that is gone.
	cancelEntries();
}

// ----------------------------------------------------------------------

bool AccountModifyUiHelper::getBoolean(CrcString const & label, bool & out)
{
	AccountModifyLabels const & l = modifyLabels();
	// A label that belongs to another page returns false and leaves out untouched.
	if (label == l.canSubmit)
		out = canSubmit();
	else if (label == l.acceptableNewEmail)
		out = AccountFormFields::isAcceptableEmail(m_newEmail);
	else if (label == l.acceptableVerifyNewEmail)
		out = AccountFormFields::isAcceptableVerifyEmail(m_newEmail, m_verifyNewEmail);
	else if (label == l.acceptableNewPassword)
		out = AccountFormFields::isAcceptablePassword(m_newPassword.getText());
	else if (label == l.acceptableVerifyNewPassword)
		out = AccountFormFields::isAcceptableVerifyPassword(m_newPassword.getText(), m_verifyNewPassword.getText());
	else if (label == l.emailOptIn)
		out = m_emailOptIn;
	else
		return false;
	return true;
}

bool AccountModifyUiHelper::getString(CrcString const & label, std::string const * & out)
{
	AccountModifyLabels const & l = modifyLabels();
	// An empty email shows its prompt. A password field shows the masked copy or the prompt, never
	// its text.
	if (label == l.newEmail)
		out = &AccountFormFields::shown(m_newEmail, ClientGameConfig::getEnterNewEmailText());
	else if (label == l.verifyNewEmail)
		out = &AccountFormFields::shown(m_verifyNewEmail, ClientGameConfig::getVerifyNewEmailText());
	else if (label == l.newPassword)
		out = &m_newPassword.shown(ClientGameConfig::getEnterNewPasswordText());
	else if (label == l.verifyNewPassword)
		out = &m_verifyNewPassword.shown(ClientGameConfig::getVerifyNewPasswordText());
	else
		return false;
	return true;
}

bool AccountModifyUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	AccountModifyLabels const & l = modifyLabels();
	// The result of open is dropped. While another field of the host is open, the event still
	// counts as handled, but no field opens.
	if (label == l.enterNewEmail)
		AccountFormFields::open(m_textEntryOpen, ClientBridge::TIF_emailKeyboard, m_newEmail, ClientGameConfig::getEnterNewEmailText(), AccountFormFields::cms_emailLength, ClientBridge::TextCallback(this, &AccountModifyUiHelper::onNewEmail));
	else if (label == l.enterVerifyNewEmail)
		AccountFormFields::open(m_textEntryOpen, ClientBridge::TIF_emailKeyboard, m_verifyNewEmail, ClientGameConfig::getVerifyNewEmailText(), AccountFormFields::cms_emailLength, ClientBridge::TextCallback(this, &AccountModifyUiHelper::onVerifyNewEmail));
	else if (label == l.enterNewPassword)
		AccountFormFields::open(m_textEntryOpen, ClientBridge::TIF_secure, m_newPassword.getText(), ClientGameConfig::getEnterNewPasswordText(), AccountFormFields::cms_passwordLength, ClientBridge::TextCallback(this, &AccountModifyUiHelper::onNewPassword));
	else if (label == l.enterVerifyNewPassword)
		AccountFormFields::open(m_textEntryOpen, ClientBridge::TIF_secure, m_verifyNewPassword.getText(), ClientGameConfig::getVerifyNewPasswordText(), AccountFormFields::cms_passwordLength, ClientBridge::TextCallback(this, &AccountModifyUiHelper::onVerifyNewPassword));
	else if (label == l.emailOptIn)
		m_emailOptIn = !m_emailOptIn;
	else if (label == l.submit)
		submit();
	else
		return false;
	return true;
}

void AccountModifyUiHelper::deactivate()
{
	cancelEntries();
}

// A null request state blocks submitting, and zero means no request is in flight. Example: valid,
// matching emails and passwords still give false while the state is pending.
bool AccountModifyUiHelper::canSubmit() const
{
	return AccountFormFields::isAcceptableEmail(m_newEmail)
		&& AccountFormFields::isAcceptableVerifyEmail(m_newEmail, m_verifyNewEmail)
		&& AccountFormFields::isAcceptablePassword(m_newPassword.getText())
		&& AccountFormFields::isAcceptableVerifyPassword(m_newPassword.getText(), m_verifyNewPassword.getText())
		&& m_requestState && *m_requestState == 0;
}

std::string const & AccountModifyUiHelper::getNewEmail() const { return m_newEmail; }
bool AccountModifyUiHelper::getEmailOptIn() const { return m_emailOptIn; }

// ----------------------------------------------------------------------

void AccountModifyUiHelper::cancelEntries()
{
	// All four callbacks are cancelled, whichever field is open.
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &AccountModifyUiHelper::onNewEmail));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &AccountModifyUiHelper::onVerifyNewEmail));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &AccountModifyUiHelper::onNewPassword));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &AccountModifyUiHelper::onVerifyNewPassword));
}

void AccountModifyUiHelper::submit()
{
	// Only what the page would offer goes out: the server's checks are not the only ones.
	if (!m_session || !canSubmit())
		return;
	// If the name, password and opt-in all equal the saved ones, only the account-modified notice
	// is shown. Nothing is sent, and the request state is left as it was.
	if (m_newEmail == GameWindow::getAccountName() && m_newPassword.getText() == GameWindow::getPassword() && m_emailOptIn == m_session->getEmailOptIn())
	{
		SystemMessageEvent::fire(*m_session->getSessionContext(), ClientGameConfig::getAccountModifiedText(), true, false);
		return;
	}
	*m_requestState = cms_requestPending;
	if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
		connection->send(ZoneAccountModifyRequestMessage(m_newEmail, m_newPassword.getText(), m_emailOptIn));
}

void AccountModifyUiHelper::onNewEmail(std::string const & text)
{
	AccountFormFields::closed(m_textEntryOpen);
	// An empty text keeps the previous address.
	if (!text.empty())
		m_newEmail = text;
}

void AccountModifyUiHelper::onVerifyNewEmail(std::string const & text)
{
	AccountFormFields::closed(m_textEntryOpen);
	if (!text.empty())
		m_verifyNewEmail = text;
}

void AccountModifyUiHelper::onNewPassword(std::string const & text)
{
	AccountFormFields::closed(m_textEntryOpen);
	// Passwords accept any text, so an empty answer clears the password and its masked copy.
	m_newPassword.set(text);
}

void AccountModifyUiHelper::onVerifyNewPassword(std::string const & text)
{
	AccountFormFields::closed(m_textEntryOpen);
	m_verifyNewPassword.set(text);
}

void AccountModifyUiHelper::onResponse(bool const success, CrcString const & notice, std::vector<ParameterPair> const & parameters)
{
	if (success)
	{
		// On success the typed email and password become the saved login and are written to
		// preferences, the opt-in goes to the session, and the host reopens with the success text
		// as its first argument.
		GameWindow::setAccountName(m_newEmail);
		GameWindow::setPassword(m_newPassword.getText());
		GameWindow::savePreferences();
		m_session->setEmailOptIn(m_emailOptIn);
		if (m_openStatusAfterNotice)
			m_openStatusAfterNotice(ClientGameConfig::getAccountModifySuccessText(), std::string(), CrcString(), notice, parameters);
	}
	else if (m_openStatusAfterNotice)
		m_openStatusAfterNotice(cms_pageName.getString(), std::string(), CrcString(), notice, parameters);
}
