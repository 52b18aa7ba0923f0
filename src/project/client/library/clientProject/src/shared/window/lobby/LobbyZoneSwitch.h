#ifndef INCLUDED_LobbyZoneSwitch_H
#define INCLUDED_LobbyZoneSwitch_H

#include "shared/core/Types.h"
#include "shared/network/NetworkAddress.h"

#include <string>
#include <vector>

class DynamicData;
class ZoneConnectionMessage;
class ZoneServiceLoginMessage;

// The one place that follows a game to another zone server. The server names the addresses;
// the switch drops the session's zone connection, then, one frame at a time, tries the
// addresses in the order given (an information line per address, naming its owner) until one
// connects, and sends the zone login there. The owner window turns the outcome into its next
// state or its notice.
class LobbyZoneSwitch
{
public:
	enum Outcome
	{
		// A connection attempt runs, or was started now.
		O_waiting,
		// Connected: the zone login is sent.
		O_loginSent,
		// Every address failed (or there was none): the owner shows "connect_fail".
		O_connectFailed
	};

	// The zone login, the same bytes wherever the client logs in to a zone server.
	static ZoneServiceLoginMessage makeZoneLogin(DynamicData const & session);

	// The owner's name goes into the information line, "[ClientProject/<owner>] ...".
	explicit LobbyZoneSwitch(char const * ownerName);

	// Drops the session's zone connection and keeps the addresses; the next step connects.
	void begin(DynamicData & session, std::vector<NetworkAddress> const & addresses);
	// One frame of the switch.
	Outcome step(DynamicData & session);

	std::vector<NetworkAddress> const & getAddresses() const { return m_addresses; }
	// -1 until a switch begins.
	int32 getNextAddress() const { return m_nextAddress; }

private:
	char const * const m_ownerName;
	std::vector<NetworkAddress> m_addresses;
	int32 m_nextAddress;
};

#endif
