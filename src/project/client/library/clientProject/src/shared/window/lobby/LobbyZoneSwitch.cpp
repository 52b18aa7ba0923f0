/*
 * Moves a session to another zone server. begin drops the current connection and keeps the address
 * list; step is then called each frame. Each step sends the zone login once connected, waits while
 * a connect runs, or else tries the next address in order. When the list runs out, or begin was
 * never called and the index is still -1, it reports failure.
 */
#include "shared/window/lobby/LobbyZoneSwitch.h"

#include "shared/game/DynamicData.h"
#include "shared/network/ZoneConnection.h"
#include "shared/window/GameWindow.h"

#include "shared/message/AccountMessages.h"

#include "shared/core/ErrorReporter.h"

ZoneServiceLoginMessage LobbyZoneSwitch::makeZoneLogin(DynamicData const & session)
{
	return ZoneServiceLoginMessage(GameWindow::getInstallId(), GameWindow::getDeviceId(), session.getAccountId(), session.getLoginId());
}

LobbyZoneSwitch::LobbyZoneSwitch(char const * const ownerName) :
	m_ownerName(ownerName),
	m_addresses(),
	m_nextAddress(-1)
{
}

void LobbyZoneSwitch::begin(DynamicData & session, std::vector<NetworkAddress> const & addresses)
{
	if (std::shared_ptr<ZoneConnection> const & connection = session.getZoneConnection())
		connection->disconnect();
	m_addresses = addresses;
	m_nextAddress = 0;
}

LobbyZoneSwitch::Outcome LobbyZoneSwitch::step(DynamicData & session)
{
	std::shared_ptr<ZoneConnection> const & connection = session.getZoneConnection();
	if (!connection)
		return O_connectFailed;
	if (connection->isConnected())
	{
		// The login goes out on every step that finds the connection up, so the owner must stop
		// stepping after O_loginSent.
		connection->send(makeZoneLogin(session));
		return O_loginSent;
	}
	if (connection->isConnecting())
		return O_waiting;
	// This also covers an empty list: index 0 is not below size 0.
	if (m_nextAddress < 0 || m_nextAddress >= static_cast<int32>(m_addresses.size()))
		return O_connectFailed;
	NetworkAddress const & address = m_addresses[static_cast<size_t>(m_nextAddress++)];
	REPORT_INFORMATION(("[ClientProject/%s] connecting to zone service: %s", m_ownerName, address.getText().c_str()));
	connection->connect(address);
	return O_waiting;
}
