/*
 * Implements the shared base of the game's connections. It holds one static settings object for
 * all of them, the owner whose event context receives what the handlers report, and a NAT64 prefix
 * that is applied to server addresses before they are announced. Handlers reach the connection
 * through from(), and subclasses call setServerEncrypter when their outgoing messages must be
 * encrypted.
 */
#include "shared/network/GameConnection.h"

#include "shared/core/CrcString.h"
#include "shared/event/EventContext.h"
#include "shared/message/CodeVersion.h"
#include "shared/network/EncryptionKeyList.h"
#include "shared/network/RsaEncrypter.h"

#include <array>
#include <cstdio>
#include <cstring>

GameConnection::Settings const & GameConnection::getConnectionSettings()
{
	// A function-local static, built on the first call, so the base-class constructor can take it
	// during construction.
	static Settings const s_settings{262144, 10.0f};
	return s_settings;
}

GameConnection::GameConnection(std::shared_ptr<EventContextOwner> const & owner) :
	NetworkConnection(getConnectionSettings()),
	m_owner(owner),
	m_nat64Prefix()
{
}

GameConnection::~GameConnection() = default;

GameConnection * GameConnection::from(NetworkConnection & connection)
{
	return dynamic_cast<GameConnection *>(&connection);
}

std::shared_ptr<EventContextOwner> const & GameConnection::getOwner() const
{
	return m_owner;
}

void GameConnection::setNat64Prefix(std::vector<uint8> const & prefix)
{
	m_nat64Prefix = prefix;
}

std::vector<uint8> const & GameConnection::getNat64Prefix() const
{
	return m_nat64Prefix;
}

void GameConnection::applyNat64Prefix(std::vector<NetworkAddress> & addresses) const
{
	if (m_nat64Prefix.size() != cms_nat64PrefixSize)
		return;
	for (NetworkAddress & address : addresses)
	{
		if (address.getFamily() != NetworkAddress::F_ipv4)
			continue;
		std::array<unsigned char, NetworkAddress::cms_addressSize> bytes;
		memcpy(bytes.data(), m_nat64Prefix.data(), cms_nat64PrefixSize);
		memcpy(bytes.data() + cms_nat64PrefixSize, address.getAddressBytes(), 4);
		address = NetworkAddress(bytes, address.getPort());
	}
}

void GameConnection::fireAddresses(EventType<std::vector<NetworkAddress> const &> const & event, std::vector<NetworkAddress> const & addresses)
{
	// Copied so the message's list stays as it was received.
	std::vector<NetworkAddress> rewritten = addresses;
	applyNat64Prefix(rewritten);
	fire(event, rewritten);
}

void GameConnection::setServerEncrypter()
{
	char name[64];
	// With code version 42 the key name is public_key/42.der.
	snprintf(name, sizeof(name), "public_key/%d.der", CodeVersion::getCodeVersion());
	std::shared_ptr<EncryptionKey const> const key = EncryptionKeyList::fetch(CrcString(name));
	setEncrypter(std::make_shared<RsaEncrypter>(std::shared_ptr<EncryptionKey const>(), key));
}
