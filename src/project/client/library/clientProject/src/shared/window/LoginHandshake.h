#ifndef INCLUDED_LoginHandshake_H
#define INCLUDED_LoginHandshake_H

#include "shared/core/Types.h"
#include "shared/network/UserAuthConnection.h"
#include "shared/window/NotifyWindow.h"

#include <string>
#include <vector>

class GameWindow;
class NetworkAddress;
class NetworkConnection;

// What the sign-in windows share of their talk with the login server: the two messages that
// open every exchange (the version, then the device report once the version is accepted),
// the NAT64 prefix of the address they connect to, and the few small rules of the account
// forms.
namespace LoginHandshake
{
	enum Outcome
	{
		O_none,
		O_connectFailed,
		O_disconnected
	};

	void sendClientVersion(NetworkConnection & connection);
	void sendDeviceInfo(NetworkConnection & connection);

	// One frame of a window's handshake after its connect (steps 1 to 4): at step 1 the
	// version goes out once connected (step 2); a connect that failed, or a connection lost
	// at steps 2 to 4, is reported for the window to end.
	Outcome advance(NetworkConnection & connection, int32 & step);
	// Ends the window for a failed frame ("connect_fail", "disconnect"); false for O_none.
	bool endOnFailure(GameWindow & window, Outcome outcome);
	// Ends the window with a new account window (automatic login off), beneath a notice when
	// one is named.
	void returnToAccountWindow(GameWindow & window, CrcString const & notice = CrcString(), NotifyWindow::Substitutions const & substitutions = NotifyWindow::Substitutions());

	// The first 12 bytes of an IPv6 address, logged as "using nat64"; empty for IPv4.
	std::vector<uint8> getNat64Prefix(NetworkAddress const & address);
	// Gives the connection the address's prefix, connects and logs "Connecting to %s".
	void connect(UserAuthConnection & connection, NetworkAddress const & address);

	// Every device but the web players ("nacl", "flash") may play a trial account.
	bool allowsTrialAccounts();
	// One "*" per character (UTF-8 continuation bytes are no characters of their own).
	std::string mask(std::string const & text);
	// A password of at least four bytes.
	bool isAcceptablePassword(std::string const & password);
	// The server's (name, value) pairs as a notice's substitutions.
	NotifyWindow::Substitutions toSubstitutions(UserAuthConnection::Parameters const & parameters);
}

#endif
