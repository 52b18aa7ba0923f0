/*
 * Asks the server to start account recovery for the client-wide account name. The window connects
 * its login connection when built, checks the name as an e-mail address on its first update, and
 * from step 1 hands each frame to LoginHandshake. The version answer sends the device report, and
 * the login status sends the recovery request. Whatever the server answers, the player returns to
 * the account window with the server's notice.
 */
#include "shared/window/AccountRecoverWindow.h"

#include "shared/window/AccountWindow.h"
#include "shared/window/LoginHandshake.h"
#include "shared/window/NotifyWindow.h"

#include "shared/EncryptedAccountRecoverRequestMessage.h"

#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

#include "shared/core/StringUtilities.h"
#include "shared/event/EventContext.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

namespace AccountRecoverWindowNamespace
{
	int32 const cms_AccountRecoverReturnKeyCode = 0;

	CrcString const & getEmailLabel()
	{
		static CrcString const label("accountRecover|email");
		return label;
	}
}

using namespace AccountRecoverWindowNamespace;

char const * const AccountRecoverWindow::cms_pageName = "ui/account/recover.uip";

AccountRecoverWindow::AccountRecoverWindow(NetworkAddress const & loginAddress) :
	GameWindow("AccountRecoverWindow", 0),
	UiParameterInterface(),
	m_loginAddress(loginAddress),
	m_page(UiPageList::fetch(CrcString(cms_pageName))),
	m_renderer(),
	m_eventContext(std::make_shared<LocalEventContext>()),
	m_loginConnection(std::make_shared<UserAuthConnection>(m_eventContext)),
	m_step(0),
	m_started(false)
{
	WindowManager::addWindow(this);
	UserAuthConnection::Events::accountRecoverResponse().subscribe(*m_eventContext, this, &AccountRecoverWindow::onAccountRecoverResponse);
	UserAuthConnection::Events::clientUpdateRequired().subscribe(*m_eventContext, this, &AccountRecoverWindow::onClientUpdateRequired);
	UserAuthConnection::Events::clientVersionOk().subscribe(*m_eventContext, this, &AccountRecoverWindow::onClientVersionOk);
	UserAuthConnection::Events::loginStatus().subscribe(*m_eventContext, this, &AccountRecoverWindow::onLoginStatus);
	LoginHandshake::connect(*m_loginConnection, m_loginAddress);
}

AccountRecoverWindow::~AccountRecoverWindow()
{
	UserAuthConnection::Events::accountRecoverResponse().unsubscribe(*m_eventContext, this, &AccountRecoverWindow::onAccountRecoverResponse);
	UserAuthConnection::Events::clientUpdateRequired().unsubscribe(*m_eventContext, this, &AccountRecoverWindow::onClientUpdateRequired);
	UserAuthConnection::Events::clientVersionOk().unsubscribe(*m_eventContext, this, &AccountRecoverWindow::onClientVersionOk);
	UserAuthConnection::Events::loginStatus().unsubscribe(*m_eventContext, this, &AccountRecoverWindow::onLoginStatus);
	// Unsubscribes all four handlers and disconnects the window's login connection.
	m_loginConnection->disconnect();
}

int AccountRecoverWindow::handleEvent(WindowEvent & event)
{
	if (!isTransitioning())
	{
		if (m_page && m_page->processInputEvent(event, *this, std::string()) == 1)
			return A_consumed;
		if (event.kind == WindowEvent::K_update)
			update(event.elapsedSeconds);
		else if (event.kind == WindowEvent::K_keyUp && event.keyCode == cms_AccountRecoverReturnKeyCode && !isTransitioning())
			LoginHandshake::returnToAccountWindow(*this);
	}
	return GameWindow::handleEvent(event);
}

void AccountRecoverWindow::draw(RenderInterface & renderInterface)
{
	if (m_page)
		drawPage(renderInterface, *m_page, m_renderer, *this);
	else
		clearFrame(renderInterface);
}

std::string const & AccountRecoverWindow::getString(CrcString const & label)
{
	// The e-mail label shows the account name as it stands, even when empty.
	if (label == getEmailLabel())
		return GameWindow::getAccountName();
	return UiParameterInterface::getString(label);
}

void AccountRecoverWindow::update(float const elapsedTime)
{
	m_loginConnection->update(elapsedTime);
	if (isTransitioning())
		return;
	// The first update checks the address once. An empty or invalid name ends the window at once
	// with the accountrecover_email_invalid notice, and no request is ever sent.
	if (!m_started)
	{
		m_started = true;
		std::string const & name = GameWindow::getAccountName();
		if (name.empty() || !StringUtilities::isValidEmailAddress(name))
		{
			LoginHandshake::returnToAccountWindow(*this, CrcString("accountrecover_email_invalid"));
			return;
		}
		m_step = 1;
		LoginHandshake::connect(*m_loginConnection, m_loginAddress);
		return;
	}
	// Later frames pass the step to LoginHandshake::advance and its result to endOnFailure.
	LoginHandshake::endOnFailure(*this, LoginHandshake::advance(*m_loginConnection, m_step));
}

// The success flag is ignored: both outcomes return to the account window, showing the server's
// notice with its parameters substituted.
void AccountRecoverWindow::onAccountRecoverResponse(bool, CrcString const & notice, UserAuthConnection::Parameters const & parameters)
{
	if (!isTransitioning())
		LoginHandshake::returnToAccountWindow(*this, notice, LoginHandshake::toSubstitutions(parameters));
}

void AccountRecoverWindow::onClientUpdateRequired()
{
	// A required update is acted on only during the version check at step 2.
	if (m_step == 2 && !isTransitioning())
		LoginHandshake::returnToAccountWindow(*this);
}

void AccountRecoverWindow::onClientVersionOk()
{
	if (m_step != 2)
		return;
	LoginHandshake::sendDeviceInfo(*m_loginConnection);
	m_step = 3;
}

void AccountRecoverWindow::onLoginStatus(bool, int32)
{
	// Login status at step 3 triggers the single recovery request; moving to step 4 first turns
	// repeats into no-ops.
	if (m_step != 3)
		return;
	m_step = 4;
	m_loginConnection->send(EncryptedAccountRecoverRequestMessage(GameWindow::getAccountName()));
}

std::shared_ptr<UiPage> const & AccountRecoverWindow::getPage() const
{
	return m_page;
}

int32 AccountRecoverWindow::getStep() const
{
	return m_step;
}
