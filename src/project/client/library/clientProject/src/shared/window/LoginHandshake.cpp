/*
 * Free functions shared by the sign-in windows for their exchange with the login server. advance
 * is called once per frame with a step counter that the calling window owns. It only ever moves
 * step 1 to step 2 and reports failures, which endOnFailure turns into a return to a new account
 * window. The rest are small helpers: the two opening messages, the NAT64 prefix for connecting,
 * the trial rule and the password field rules.
 */
#include "shared/window/LoginHandshake.h"

#include "shared/core/ClientBridge.h"
#include "shared/window/AccountWindow.h"
#include "shared/window/GameWindow.h"

#include "shared/ClientVersionMessage_0001.h"
#include "shared/DeviceInfoMessage_0006.h"
#include "shared/LoginRecords.h"
#include "shared/message/CodeVersion.h"

#include "shared/core/ConfigFile.h"
#include "shared/core/Crc.h"
#include "shared/core/ErrorReporter.h"
#include "shared/message/ParameterPair.h"
#include "shared/network/GameConnection.h"
#include "shared/network/NetworkAddress.h"

void LoginHandshake::sendClientVersion(NetworkConnection & connection)
{
	// Carries the game id, platform id, device configuration id, code version and client version
	// in a single message.
	connection.send(ClientVersionMessage_0001(GameWindow::getGameId(), ClientBridge::getPlatformId(), ClientBridge::getDeviceConfigId(), CodeVersion::getCodeVersion(), GameWindow::getClientVersion()));
}

void LoginHandshake::sendDeviceInfo(NetworkConnection & connection)
{
	DeviceInfoMessage_0006::Data data;
	data.installId = GameWindow::getInstallId();
	data.deviceId = GameWindow::getDeviceId();
	data.deviceModel = ClientBridge::getHardwareModel();
	data.systemVersion = ClientBridge::getSystemVersion();
	data.applicationVersion = ClientBridge::getApplicationVersion();
	data.countryCode = ClientBridge::getCountryCode();
	data.languageCode = ClientBridge::getLanguageCode();
	data.pushToken = ClientBridge::getPushToken();
	// An empty source is sent when the config has no such key.
	data.source = ConfigFile::getKeyString("ClientProject/AccountWindow", "source", "");
	// Each (kind CRC, value) pair from the platform becomes one record, in the platform's order.
	for (auto const & identifier : ClientBridge::getDeviceIdentifiers())
	{
		DeviceIdentifier record;
		record.kindCrc = identifier.first;
		record.value = identifier.second;
		data.identifiers.push_back(record);
	}
	connection.send(DeviceInfoMessage_0006(data));
}

LoginHandshake::Outcome LoginHandshake::advance(NetworkConnection & connection, int32 & step)
{
	if (step == 1)
	{
		// Step 1 waits without sending while the connection is still being made; only a connection
		// that is neither connected nor connecting counts as failed.
		if (connection.isConnected())
		{
			sendClientVersion(connection);
			step = 2;
		}
		else if (!connection.isConnecting())
			return O_connectFailed;
	}
	else if (step >= 2 && step <= 4 && !connection.isConnected())
		return O_disconnected;
	return O_none;
}

bool LoginHandshake::endOnFailure(GameWindow & window, Outcome const outcome)
{
	switch (outcome)
	{
	case O_connectFailed:
		returnToAccountWindow(window, CrcString("connect_fail"));
		return true;
	case O_disconnected:
		returnToAccountWindow(window, CrcString("disconnect"));
		return true;
	default:
		return false;
	}
}

void LoginHandshake::returnToAccountWindow(GameWindow & window, CrcString const & notice, NotifyWindow::Substitutions const & substitutions)
{
	// Built first so the notice can be given it as its follow-up window.
	Window const * const followUp = new AccountWindow(false);
	if (!notice.isEmpty())
		new NotifyWindow(notice, followUp, substitutions);
	window.transition(followUp);
}

std::vector<uint8> LoginHandshake::getNat64Prefix(NetworkAddress const & address)
{
	if (address.getFamily() != NetworkAddress::F_ipv6)
		return std::vector<uint8>();
	REPORT_INFORMATION(("using nat64"));
	unsigned char const * const bytes = address.getAddressBytes();
	// Copies the leading cms_nat64PrefixSize bytes of the address's raw bytes.
	return std::vector<uint8>(bytes, bytes + GameConnection::cms_nat64PrefixSize);
}

void LoginHandshake::connect(UserAuthConnection & connection, NetworkAddress const & address)
{
	connection.setNat64Prefix(getNat64Prefix(address));
	connection.connect(address);
	REPORT_INFORMATION(("Connecting to %s", address.getText().c_str()));
}

bool LoginHandshake::allowsTrialAccounts()
{
	uint32 const device = ClientBridge::getDeviceConfigId();
	// The device configuration id is compared against the CRCs of the two names.
	return device != Crc::calculate("nacl") && device != Crc::calculate("flash");
}

std::string LoginHandshake::mask(std::string const & text)
{
	std::string masked;
	for (char const character : text)
		if ((static_cast<unsigned char>(character) & 0xC0) != 0x80)
			masked += '*';
	return masked;
}

bool LoginHandshake::isAcceptablePassword(std::string const & password)
{
	// Counts bytes, not characters: "éé" is four bytes in UTF-8 and passes.
	return password.size() >= 4;
}

NotifyWindow::Substitutions LoginHandshake::toSubstitutions(UserAuthConnection::Parameters const & parameters)
{
	NotifyWindow::Substitutions substitutions;
	// Pairs are kept in the server's order.
	for (ParameterPair const & pair : parameters)
		substitutions.emplace_back(pair.name, pair.value);
	return substitutions;
}
