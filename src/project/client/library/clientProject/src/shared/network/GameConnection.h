#ifndef INCLUDED_GameConnection_H
#define INCLUDED_GameConnection_H

#include "shared/core/Types.h"
#include "shared/event/Event.h"
#include "shared/network/NetworkConnection.h"

#include <memory>
#include <utility>
#include <vector>

class EventContextOwner;

// The game's base for its server connections: binds a connection to the owner on whose
// event context its handlers announce what arrived, and keeps the prefix that maps the
// IPv4 addresses servers give onto an IPv6-only network (NAT64).
class GameConnection : public NetworkConnection
{
public:
	static size_t const cms_nat64PrefixSize = 12;

	// Shared by every game connection: a 262,144-byte receive buffer, 10 seconds to connect.
	static Settings const & getConnectionSettings();

	explicit GameConnection(std::shared_ptr<EventContextOwner> const & owner);
	~GameConnection() override;

	// Every concrete connection has its own table and then falls back on the engine's.
	MessageHandler * findHandler(uint32 type) const override = 0;

	// The game connection a handler was called for; null for any other connection.
	static GameConnection * from(NetworkConnection & connection);

	std::shared_ptr<EventContextOwner> const & getOwner() const;

	// Used only when it holds exactly 12 bytes.
	void setNat64Prefix(std::vector<uint8> const & prefix);
	std::vector<uint8> const & getNat64Prefix() const;
	// With a 12-byte prefix, every IPv4 address becomes the IPv6 address of the prefix
	// followed by its four octets, with the same port; other addresses stay.
	void applyNat64Prefix(std::vector<NetworkAddress> & addresses) const;
	// Fires the event with the servers a message named, rewritten for the prefix.
	void fireAddresses(EventType<std::vector<NetworkAddress> const &> const & event, std::vector<NetworkAddress> const & addresses);

	// Fires an event on the owner's context; nothing happens for an owner without one.
	template <typename... Arguments, typename... Values>
	void fire(EventType<Arguments...> const & event, Values &&... values);

protected:
	// Encrypts with the servers' public key, the data file "public_key/%d.der" named by the
	// code version. A missing key file is fatal.
	void setServerEncrypter();

private:
	std::shared_ptr<EventContextOwner> const m_owner;
	std::vector<uint8> m_nat64Prefix;
};

template <typename... Arguments, typename... Values>
void GameConnection::fire(EventType<Arguments...> const & event, Values &&... values)
{
	if (m_owner)
		event.fire(*m_owner, std::forward<Values>(values)...);
}

#endif
