#ifndef INCLUDED_UserAuthConnection_H
#define INCLUDED_UserAuthConnection_H

#include "shared/network/GameConnection.h"

#include <vector>

class CrcString;
class UserAuthenticateSuccessMessage_0001;
struct AuthFileRecord;
struct ParameterPair;

// The connection to the authentication server. Its handlers turn the login replies into
// events on the owner's context; the account messages it sends are encrypted with the
// servers' public key. The signing-in windows create it, send the login messages and
// listen for the events below.
class UserAuthConnection : public GameConnection
{
public:
	typedef std::vector<ParameterPair> Parameters;

	// The events the handlers fire.
	struct Events
	{
		// (success, notice, parameters)
		static EventType<bool, CrcString const &, Parameters const &> const & accountRecoverResponse();
		static EventType<> const & clientVersionOk();
		static EventType<> const & clientUpdateRequired();
		// (available, status 0 to 4)
		static EventType<bool, int32> const & loginStatus();
		static EventType<std::vector<NetworkAddress> const &> const & patchServiceAddresses();
		// (success, notice, parameters)
		static EventType<bool, CrcString const &, Parameters const &> const & accountCreateResponse();
		// (notice, parameters)
		static EventType<CrcString const &, Parameters const &> const & loginFailure();
		// (the server's code version)
		static EventType<int32> const & codeVersionMismatch();
		// (the files to patch)
		static EventType<std::vector<AuthFileRecord> const &> const & fileDataMismatch();
		static EventType<UserAuthenticateSuccessMessage_0001 const &> const & setAuthAccountState();
	};

	static MessageHandlerMap & getHandlerMap();

	explicit UserAuthConnection(std::shared_ptr<EventContextOwner> const & owner);
	~UserAuthConnection() override;

	MessageHandler * findHandler(uint32 type) const override;
};

#endif
