/*
 * Collects the fields of a new account and sends the creation request. Text fields are filled
 * through ClientBridge keyboard requests, one at a time; each callback stores its text and clears
 * m_textInputPending. The page reads the fields back through getString and getBoolean and reports
 * buttons through processUiEvent. Submit is allowed only at step 0 when canSubmit holds, and it
 * connects the window's own login connection. After that, update advances the handshake each frame
 * and the connection's events raise the step until the request is sent. A successful response
 * opens the connecting window; a failed one returns to the account window.
 */
#include "shared/window/AccountCreateWindow.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/window/AccountConnectingWindow.h"
#include "shared/window/AccountWindow.h"
#include "shared/window/LoginHandshake.h"

#include "shared/RequestAccountCreateMessage_1_7_3.h"

#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

#include "shared/core/StringUtilities.h"
#include "shared/event/EventContext.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

namespace AccountCreateWindowNamespace
{
	int32 const cms_AccountCreateReturnKeyCode = 0;
	// Length limits passed to the keyboard requests: 256 for the e-mail, 64 for names and
	// passwords.
	int32 const cms_maximumEmailLength = 256;
	int32 const cms_maximumTextLength = 64;

	struct AccountCreateLabels
	{
		CrcString accountFailedLogin{"accountCreate|accountFailedLogin"};
		CrcString canSubmit{"accountCreate|canSubmit"};
		CrcString acceptableEmail{"accountCreate|acceptableEmail"};
		CrcString acceptablePassword{"accountCreate|acceptablePassword"};
		CrcString acceptableVerifyPassword{"accountCreate|acceptableVerifyPassword"};
		CrcString emailOptIn{"accountCreate|emailOptIn"};
		CrcString email{"accountCreate|email"};
		CrcString firstName{"accountCreate|firstName"};
		CrcString lastName{"accountCreate|lastName"};
		CrcString password{"accountCreate|password"};
		CrcString verifyPassword{"accountCreate|verifyPassword"};

		CrcString back{"accountCreate|Back"};
		CrcString enterEmail{"accountCreate|EnterEmail"};
		CrcString enterFirstName{"accountCreate|EnterFirstName"};
		CrcString enterLastName{"accountCreate|EnterLastName"};
		CrcString enterPassword{"accountCreate|EnterPassword"};
		CrcString enterVerifyPassword{"accountCreate|EnterVerifyPassword"};
		CrcString submit{"accountCreate|Submit"};
	};

	AccountCreateLabels const & getAccountCreateLabels()
	{
		static AccountCreateLabels const labels;
		return labels;
	}

	// Prompt text for empty fields and keyboards comes from the client game configuration, looked
	// up by key.
	std::string const & getAccountCreatePrompt(char const * const key)
	{
		return ClientGameConfig::getPromptText(key);
	}
}

using namespace AccountCreateWindowNamespace;

char const * const AccountCreateWindow::cms_pageName = "ui/account/create.uip";
char const * const AccountCreateWindow::cms_waitingPageName = "ui/waiting.uip";

// The password field starts from the client-wide password, masked for display. The verify copy
// starts empty, so canSubmit stays false until the password is entered a second time.
AccountCreateWindow::AccountCreateWindow(NetworkAddress const & loginAddress, NetworkAddress const & webAddress, std::string const & firstName, std::string const & lastName, bool const accountNotFound) :
	GameWindow("AccountCreateWindow", 0),
	UiParameterInterface(),
	m_loginAddress(loginAddress),
	m_webAddress(webAddress),
	m_accountNotFound(accountNotFound),
	m_page(UiPageList::fetch(CrcString(cms_pageName))),
	m_waitingPage(UiPageList::fetch(CrcString(cms_waitingPageName))),
	m_renderer(),
	m_eventContext(std::make_shared<LocalEventContext>()),
	m_loginConnection(std::make_shared<UserAuthConnection>(m_eventContext)),
	m_textInputPending(false),
	m_emailOptIn(true),
	m_firstName(firstName),
	m_lastName(lastName),
	m_password(GameWindow::getPassword()),
	m_maskedPassword(LoginHandshake::mask(m_password)),
	m_verifyPassword(),
	m_maskedVerifyPassword(),
	m_step(0),
	m_answer()
{
	UserAuthConnection::Events::clientUpdateRequired().subscribe(*m_eventContext, this, &AccountCreateWindow::onClientUpdateRequired);
	UserAuthConnection::Events::clientVersionOk().subscribe(*m_eventContext, this, &AccountCreateWindow::onClientVersionOk);
	UserAuthConnection::Events::loginStatus().subscribe(*m_eventContext, this, &AccountCreateWindow::onLoginStatus);
	UserAuthConnection::Events::accountCreateResponse().subscribe(*m_eventContext, this, &AccountCreateWindow::onAccountCreateResponse);
	WindowManager::addWindow(this);
}

// Unsubscribes, cancels any open keyboard through deactivate (called by its qualified name), and
// disconnects the login connection.
AccountCreateWindow::~AccountCreateWindow()
{
	UserAuthConnection::Events::clientUpdateRequired().unsubscribe(*m_eventContext, this, &AccountCreateWindow::onClientUpdateRequired);
	UserAuthConnection::Events::clientVersionOk().unsubscribe(*m_eventContext, this, &AccountCreateWindow::onClientVersionOk);
	UserAuthConnection::Events::loginStatus().unsubscribe(*m_eventContext, this, &AccountCreateWindow::onLoginStatus);
	UserAuthConnection::Events::accountCreateResponse().unsubscribe(*m_eventContext, this, &AccountCreateWindow::onAccountCreateResponse);
	AccountCreateWindow::deactivate();
	m_loginConnection->disconnect();
}

int AccountCreateWindow::handleEvent(WindowEvent & event)
{
	if (!isTransitioning())
	{
		// While the request is under way the waiting page sees input first.
		if (m_step != 0 && m_waitingPage && m_waitingPage->processInputEvent(event, *this, std::string()) == 1)
			return A_consumed;
		// The form page gets the event only if the waiting page did not take it.
		if (m_page && m_page->processInputEvent(event, *this, std::string()) == 1)
			return A_consumed;
		if (event.kind == WindowEvent::K_update)
			update(event.elapsedSeconds);
		else if (event.kind == WindowEvent::K_keyUp && event.keyCode == cms_AccountCreateReturnKeyCode && !isTransitioning())
			LoginHandshake::returnToAccountWindow(*this);
	}
	return GameWindow::handleEvent(event);
}

void AccountCreateWindow::draw(RenderInterface & renderInterface)
{
	if (!m_page)
	{
		clearFrame(renderInterface);
		return;
	}
	drawPage(renderInterface, *m_page, m_renderer, *this);
	// After step 0 the waiting page is drawn over the form, with its own draw command submitted at
	// the origin.
	if (m_step != 0 && m_waitingPage)
	{
		m_waitingPage->render(m_renderer, *this, Vector2d(), false, std::string());
		m_renderer.submitDrawCommand(Vector2d());
	}
}

// Cancels the keyboard request of every field, since which one is open is not tracked, and clears
// the pending flag so a new request can be made.
void AccountCreateWindow::deactivate()
{
	UiParameterInterface::deactivate();
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &AccountCreateWindow::onEmailEntered));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &AccountCreateWindow::onFirstNameEntered));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &AccountCreateWindow::onLastNameEntered));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &AccountCreateWindow::onPasswordEntered));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &AccountCreateWindow::onVerifyPasswordEntered));
	m_textInputPending = false;
}

// Whether first and last names are required depends on the game configuration. The e-mail checked
// is the client-wide account name, not a field of this window. The verify copy must equal the
// password exactly, so a one-character difference, or an empty verify copy under a set password,
// gives false.
bool AccountCreateWindow::canSubmit() const
{
	if (ClientGameConfig::getRequireFirstName() && m_firstName.empty())
		return false;
	if (ClientGameConfig::getRequireLastName() && m_lastName.empty())
		return false;
	return StringUtilities::isValidEmailAddress(GameWindow::getAccountName()) && LoginHandshake::isAcceptablePassword(m_password) && m_verifyPassword == m_password;
}

// Copies the text into m_answer and returns that member, so the page gets a reference that stays
// valid until the next call.
std::string const & AccountCreateWindow::answer(std::string const & text)
{
	m_answer = text;
	return m_answer;
}

bool AccountCreateWindow::getBoolean(CrcString const & label)
{
	AccountCreateLabels const & labels = getAccountCreateLabels();
	// True when the connecting window opened this form because the server reported the account as
	// not found.
	if (label == labels.accountFailedLogin)
		return m_accountNotFound;
	if (label == labels.canSubmit)
		return canSubmit();
	if (label == labels.acceptableEmail)
		return StringUtilities::isValidEmailAddress(GameWindow::getAccountName());
	if (label == labels.acceptablePassword)
		return LoginHandshake::isAcceptablePassword(m_password);
	// The verify field counts as acceptable only when the password itself is acceptable and the
	// two match.
	if (label == labels.acceptableVerifyPassword)
		return LoginHandshake::isAcceptablePassword(m_password) && m_verifyPassword == m_password;
	if (label == labels.emailOptIn)
		return m_emailOptIn;
	return UiParameterInterface::getBoolean(label);
}

std::string const & AccountCreateWindow::getString(CrcString const & label)
{
	AccountCreateLabels const & labels = getAccountCreateLabels();
	// An empty field shows its configured prompt instead of its value, and password fields show
	// only their masked copy. The verify field reuses the password prompt.
	if (label == labels.email)
		return GameWindow::getAccountName().empty() ? getAccountCreatePrompt("enterEmailText") : answer(GameWindow::getAccountName());
	if (label == labels.firstName)
		return m_firstName.empty() ? getAccountCreatePrompt("enterFirstNameText") : m_firstName;
	if (label == labels.lastName)
		return m_lastName.empty() ? getAccountCreatePrompt("enterLastNameText") : m_lastName;
	if (label == labels.password)
		return m_password.empty() ? getAccountCreatePrompt("enterPasswordText") : m_maskedPassword;
	if (label == labels.verifyPassword)
		return m_verifyPassword.empty() ? getAccountCreatePrompt("enterPasswordText") : m_maskedVerifyPassword;
	return UiParameterInterface::getString(label);
}

void AccountCreateWindow::processUiEvent(CrcString const & label, float const value)
{
	AccountCreateLabels const & labels = getAccountCreateLabels();
	// Any of the five entry buttons opens a keyboard. While one is open, further presses are
	// ignored until its callback or deactivate clears the flag.
	bool const entry = label == labels.enterEmail || label == labels.enterFirstName || label == labels.enterLastName || label == labels.enterPassword || label == labels.enterVerifyPassword;
	if (entry)
	{
		if (m_textInputPending)
			return;
		m_textInputPending = true;
		// The e-mail keyboard starts from the account name and uses the e-mail layout; names use
		// no flags; both passwords use the secure flag.
		if (label == labels.enterEmail)
			ClientBridge::requestTextInput(ClientBridge::TIF_emailKeyboard, GameWindow::getAccountName(), getAccountCreatePrompt("enterEmailText"), cms_maximumEmailLength, false, ClientBridge::TextCallback(this, &AccountCreateWindow::onEmailEntered));
		else if (label == labels.enterFirstName)
			ClientBridge::requestTextInput(0, m_firstName, getAccountCreatePrompt("enterFirstNameText"), cms_maximumTextLength, false, ClientBridge::TextCallback(this, &AccountCreateWindow::onFirstNameEntered));
		else if (label == labels.enterLastName)
			ClientBridge::requestTextInput(0, m_lastName, getAccountCreatePrompt("enterLastNameText"), cms_maximumTextLength, false, ClientBridge::TextCallback(this, &AccountCreateWindow::onLastNameEntered));
		else if (label == labels.enterPassword)
			ClientBridge::requestTextInput(ClientBridge::TIF_secure, m_password, getAccountCreatePrompt("enterPasswordText"), cms_maximumTextLength, false, ClientBridge::TextCallback(this, &AccountCreateWindow::onPasswordEntered));
		else
			ClientBridge::requestTextInput(ClientBridge::TIF_secure, m_verifyPassword, getAccountCreatePrompt("enterPasswordText"), cms_maximumTextLength, false, ClientBridge::TextCallback(this, &AccountCreateWindow::onVerifyPasswordEntered));
		return;
	}
	// Back leaves only when no transition is pending; the opt-in flips on each press.
	if (label == labels.back)
	{
		if (!isTransitioning())
			LoginHandshake::returnToAccountWindow(*this);
	}
	else if (label == labels.emailOptIn)
		m_emailOptIn = !m_emailOptIn;
	else if (label == labels.submit)
	{
		// Nothing leaves with a form the server would refuse, whatever the page offers.
		if (m_step == 0 && canSubmit())
		{
			// The step moves to 1 before connecting, so a second Submit is ignored and the waiting
			// page takes over input and drawing.
			m_step = 1;
			LoginHandshake::connect(*m_loginConnection, m_loginAddress);
		}
	}
	else
		UiParameterInterface::processUiEvent(label, value);
}

void AccountCreateWindow::onEmailEntered(std::string const & text)
{
	m_textInputPending = false;
	// The e-mail becomes the client-wide account name and preferences are saved at once.
	GameWindow::setAccountName(text);
	GameWindow::savePreferences();
}

void AccountCreateWindow::onFirstNameEntered(std::string const & text)
{
	m_textInputPending = false;
	m_firstName = text;
}

void AccountCreateWindow::onLastNameEntered(std::string const & text)
{
	m_textInputPending = false;
	m_lastName = text;
}

void AccountCreateWindow::onPasswordEntered(std::string const & text)
{
	m_textInputPending = false;
	// The masked copy is recomputed along with the text, so getString never shows a mask of the
	// old password.
	m_password = text;
	m_maskedPassword = LoginHandshake::mask(text);
}

void AccountCreateWindow::onVerifyPasswordEntered(std::string const & text)
{
	m_textInputPending = false;
	m_verifyPassword = text;
	m_maskedVerifyPassword = LoginHandshake::mask(text);
}

// ======================================================================

void AccountCreateWindow::update(float const elapsedTime)
{
	// The connection is updated before the transition check. Every frame, including those at step
	// 0, LoginHandshake::advance is handed the step and endOnFailure receives its result.
	m_loginConnection->update(elapsedTime);
	if (isTransitioning())
		return;
	LoginHandshake::endOnFailure(*this, LoginHandshake::advance(*m_loginConnection, m_step));
}

void AccountCreateWindow::onClientUpdateRequired()
{
	// Unlike the connecting window, a required update sends the player back at any step.
	if (!isTransitioning())
		LoginHandshake::returnToAccountWindow(*this);
}

void AccountCreateWindow::onClientVersionOk()
{
	// Only the version answer at step 2 counts; the device report goes out and the step moves to
	// 3.
	if (m_step != 2)
		return;
	LoginHandshake::sendDeviceInfo(*m_loginConnection);
	m_step = 3;
}

void AccountCreateWindow::onLoginStatus(bool, int32)
{
	// The login status only signals that the request may be sent; whether login is allowed is not
	// looked at. Step 4 makes repeats no-ops.
	if (m_step != 3)
		return;
	m_step = 4;
	// The request carries the account name as the e-mail, both names, the password, the game id
	// and the opt-in flag.
	m_loginConnection->send(RequestAccountCreateMessage_1_7_3(GameWindow::getAccountName(), m_firstName, m_lastName, m_password, GameWindow::getGameId(), m_emailOptIn));
}

void AccountCreateWindow::onAccountCreateResponse(bool const success, CrcString const & notice, UserAuthConnection::Parameters const & parameters)
{
	if (isTransitioning())
		return;
	if (!success)
	{
		LoginHandshake::returnToAccountWindow(*this, notice, LoginHandshake::toSubstitutions(parameters));
		return;
	}
	// The new password becomes the client-wide one, which the connecting window reads for own
	// accounts. A non-empty notice is shown in a notify window tied to the connecting window, and
	// the transition goes to the connecting window either way.
	GameWindow::setPassword(m_password);
	Window const * const connecting = new AccountConnectingWindow(m_loginAddress, m_webAddress);
	if (!notice.isEmpty())
		new NotifyWindow(notice, connecting, LoginHandshake::toSubstitutions(parameters));
	transition(connecting);
}

// ======================================================================

std::shared_ptr<UiPage> const & AccountCreateWindow::getPage() const
{
	return m_page;
}

std::shared_ptr<UiPage> const & AccountCreateWindow::getWaitingPage() const
{
	return m_waitingPage;
}

int32 AccountCreateWindow::getStep() const
{
	return m_step;
}
