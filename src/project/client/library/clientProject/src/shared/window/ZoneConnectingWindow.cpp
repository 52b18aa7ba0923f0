/*
 * Drives a zone login as a step machine, moved on by per-frame updates and by session events.
 * update() tries the addresses in order and sends the zone login once connected. The login success
 * event starts the purchase step, which sends pending store purchases one at a time, each
 * completion event sending the next. After that, an account without characters goes to character
 * creation; otherwise the window waits for the session's player object and leaves for the world or
 * the default window. Cancel, the back key, a failed connect, a disconnect or a login failure
 * return to the account window.
 */
#include "shared/window/ZoneConnectingWindow.h"

#include "shared/core/ClientBridge.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/service/NativeX.h"
#include "shared/window/AccountWindow.h"
#include "shared/window/CreateCharacterWindow.h"
#include "shared/window/ClientGameServerWindow.h"
#include "shared/window/lobby/LobbyZoneSwitch.h"

#include "shared/message/AccountMessages.h"
#include "shared/message/StoreMessages.h"

#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

#include "shared/core/ErrorReporter.h"
#include "shared/event/EventContext.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

namespace ZoneConnectingWindowNamespace
{
	// The key code whose key-up returns to the account window, as Cancel does.
	int32 const cms_zoneConnectingBackKeyCode = 0;

	CrcString const & zoneStatusLabel() { static CrcString const label("connecting|status"); return label; }
	CrcString const & zoneCancelLabel() { static CrcString const label("connecting|Cancel"); return label; }

	std::string const & zoneStatusText(int32 const step)
	{
		static std::string const texts[] = {"Connecting", "Authenticating", "Updating Pending Purchases", ""};
		// Indexes 0 to 2 match the first three steps; step 3 and any value outside 0 to 3 take the
		// last entry.
		return texts[step >= 0 && step < 4 ? step : 3];
	}
}

using namespace ZoneConnectingWindowNamespace;

char const * const ZoneConnectingWindow::cms_pageName = "ui/zoneconnecting.uip";

ZoneConnectingWindow::ZoneConnectingWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::vector<NetworkAddress> const & addresses) :
	GameWindow("ZoneConnectingWindow", 0),
	UiParameterInterface(),
	m_staticData(staticData),
	m_session(session),
	m_addresses(addresses),
	m_page(UiPageList::fetch(CrcString(cms_pageName))),
	m_renderer(),
	m_step(S_connecting),
	m_nextAddress(0),
	m_enterWorld(false),
	m_answer()
{
	// The purchase event lives on the bridge's own local context and the login events on the
	// session's. The destructor unsubscribes from exactly these, so both lists must change
	// together.
	WindowManager::addWindow(this);
	ClientBridge::Events::inAppPurchaseComplete().subscribe(ClientBridge::getLocalEventContext(), this, &ZoneConnectingWindow::onInAppPurchaseComplete);
	LocalEventContext & context = *m_session->getSessionContext();
	LoginSuccessEvent::get().subscribe(context, this, &ZoneConnectingWindow::onLoginSuccess);
	UserAuthConnection::Events::loginFailure().subscribe(context, this, &ZoneConnectingWindow::onLoginFailure);
}

ZoneConnectingWindow::~ZoneConnectingWindow()
{
	ClientBridge::Events::inAppPurchaseComplete().unsubscribe(ClientBridge::getLocalEventContext(), this, &ZoneConnectingWindow::onInAppPurchaseComplete);
	LocalEventContext & context = *m_session->getSessionContext();
	LoginSuccessEvent::get().unsubscribe(context, this, &ZoneConnectingWindow::onLoginSuccess);
	UserAuthConnection::Events::loginFailure().unsubscribe(context, this, &ZoneConnectingWindow::onLoginFailure);
}

int ZoneConnectingWindow::handleEvent(WindowEvent & event)
{
	// A window already transitioning gives its page no input.
	if (!isTransitioning() && m_page && m_page->processInputEvent(event, *this, std::string()) == 1)
		return A_consumed;
	if (event.kind == WindowEvent::K_update)
		update(event.elapsedSeconds);
	else if (event.kind == WindowEvent::K_keyUp && event.keyCode == cms_zoneConnectingBackKeyCode && !isTransitioning())
		transition(new AccountWindow(false));
	return GameWindow::handleEvent(event);
}

void ZoneConnectingWindow::draw(RenderInterface & renderInterface)
{
	if (m_page)
		drawPage(renderInterface, *m_page, m_renderer, *this);
	else
		clearFrame(renderInterface);
}

std::string const & ZoneConnectingWindow::getString(CrcString const & label)
{
	if (label == zoneStatusLabel())
		return zoneStatusText(m_step);
	return UiParameterInterface::getString(label);
}

void ZoneConnectingWindow::processUiEvent(CrcString const & label, float const value)
{
	if (label == zoneCancelLabel())
	{
		if (!isTransitioning())
			transition(new AccountWindow(false));
		return;
	}
	UiParameterInterface::processUiEvent(label, value);
}

std::shared_ptr<UiPage> const & ZoneConnectingWindow::getPage() const
{
	return m_page;
}

int32 ZoneConnectingWindow::getStep() const
{
	return m_step;
}

void ZoneConnectingWindow::update(float const elapsedSeconds)
{
	if (isTransitioning())
		return;
	ZoneConnection & connection = *m_session->getZoneConnection();
	// Updating the connection can deliver the login success or failure events, and these may
	// transition. The second check keeps the step machine from acting after that.
	connection.update(elapsedSeconds);
	if (isTransitioning())
		return;

	switch (m_step)
	{
	case S_connecting:
		if (connection.isConnected())
		{
			m_step = S_loginSent;
			connection.send(LobbyZoneSwitch::makeZoneLogin(*m_session));
		}
		else if (!connection.isConnecting())
		{
			// m_nextAddress counts the addresses already tried. With two addresses, the third pass
			// with no connection and no attempt under way finds 2 >= 2 and leaves with
			// "connect_fail".
			if (m_nextAddress >= static_cast<int32>(m_addresses.size()))
				leaveWithNotice(CrcString("connect_fail"), NotifyWindow::Substitutions());
			else
			{
				// The post-increment takes the address before the count moves on, so each address
				// is tried once.
				NetworkAddress const & address = m_addresses[static_cast<size_t>(m_nextAddress++)];
				REPORT_INFORMATION(("[ClientProject/ZoneConnectingWindow] connecting to zone service: %s", address.getText().c_str()));
				connection.connect(address);
			}
		}
		break;
	case S_loginSent:
	// In these steps progress comes from the login and purchase events; update only watches for a
	// dropped connection.
	case S_updatingPurchases:
		if (!connection.isConnected())
			leaveWithNotice(CrcString("disconnect"), NotifyWindow::Substitutions());
		break;
	case S_awaitingPlayer:
		if (!connection.isConnected())
			leaveWithNotice(CrcString("disconnect"), NotifyWindow::Substitutions());
		else if (m_session->getPlayer())
		{
			// Sent once the player exists, while this window still runs; the transition follows in
			// the same update.
			sendAdProviderIds();
			if (m_enterWorld)
				transition(new ClientGameServerWindow(m_staticData, m_session));
			else
				openDefaultWindow(m_staticData, m_session);
		}
		break;
	default:
		break;
	}
}

void ZoneConnectingWindow::runPurchaseStep()
{
	// Called from onLoginSuccess and again from each purchase completion while the step is
	// S_updatingPurchases. It ends the step only once the list is empty.
	std::vector<PurchaseRecord> const & pending = ClientBridge::getPendingPurchases();
	if (!pending.empty())
	{
		// The zone server's answer takes the record off the list and brings the next one here.
		m_session->getZoneConnection()->send(InAppPurchaseRequestMessage(pending.front()));
		return;
	}
	// An account with characters waits for the player object in update(); one without goes
	// straight to creation.
	if (!m_session->getCharacters().empty())
	{
		m_step = S_awaitingPlayer;
		return;
	}
	transition(new CreateCharacterWindow(CreateCharacterWindow::CreationContext(m_staticData, m_session, -1, -1)));
}

void ZoneConnectingWindow::sendAdProviderIds()
{
	UniqueId const & accountId = m_session->getAccountId();
	// The mark is set before the identifiers are collected. An account with no identifiers at all
	// is therefore still marked and not asked again.
	if (GameWindow::hasSentAdProviderUserIds(accountId))
		return;
	GameWindow::setSentAdProviderUserIds(accountId);
	std::vector<AdvertisingIdentifier> identifiers;
	// Only entries with a non-empty identifier go into the message, and none is sent when both are
	// empty.
	for (AdvertisingIdentifier const & entry : {NativeX::getAdProviderDeviceIdEntry(), NativeX::getAdProviderImeiEntry()})
		if (!entry.identifier.empty())
			identifiers.push_back(entry);
	if (!identifiers.empty())
		m_session->getZoneConnection()->send(AdProviderMessage(identifiers));
}

void ZoneConnectingWindow::leaveWithNotice(CrcString const & notice, NotifyWindow::Substitutions const & substitutions)
{
	leaveForAccountWindow(notice, substitutions);
}

void ZoneConnectingWindow::onLoginSuccess(bool const enterWorld)
{
	// Ignored once the purchase step runs, so a repeated success event does not resend the front
	// purchase. m_enterWorld keeps the value from the first accepted success.
	if (isTransitioning() || m_step == S_updatingPurchases)
		return;
	m_enterWorld = enterWorld;
	m_step = S_updatingPurchases;
	runPurchaseStep();
}

void ZoneConnectingWindow::onLoginFailure(CrcString const & notice, UserAuthConnection::Parameters const & parameters)
{
	if (isTransitioning())
		return;
	NotifyWindow::Substitutions substitutions;
	// Each name/value pair of the failure becomes a substitution for the notice text, in the same
	// order.
	for (ParameterPair const & pair : parameters)
		substitutions.emplace_back(pair.name, pair.value);
	leaveWithNotice(notice, substitutions);
}

void ZoneConnectingWindow::onInAppPurchaseComplete(std::string const &, bool, std::string const &)
{
	// The product, result and text are not read; any completion during the purchase step moves on
	// to the next pending record.
	if (m_step == S_updatingPurchases && !isTransitioning())
		runPurchaseStep();
}
