#ifndef INCLUDED_UserCredentialsMessage_0002_H
#define INCLUDED_UserCredentialsMessage_0002_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"
#include "shared/random/UniqueId.h"

#include <string>

class MessageReader;

// The login: a new id for this attempt, the account type (0 the game's own account,
// 1 Facebook, 2 Google sign-in, 3 trial), the name, password and token that type uses, and
// how the application was started (0 by the user, 1 a local, 2 a remote notification).
class UserCredentialsMessage_0002 : public MessageBase
{
	MESSAGE_TYPE("UserCredentialsMessage_0002")

public:
	UserCredentialsMessage_0002(UniqueId const & loginId, int32 accountType, std::string const & name, std::string const & password, std::string const & token, int32 launchReason);
	explicit UserCredentialsMessage_0002(MessageReader & reader);

	void pack(MessageWriter & writer) const override;
	bool isEncrypted() const override;

	UniqueId const & getLoginId() const { return m_loginId; }
	int32 getAccountType() const { return m_accountType; }
	std::string const & getName() const { return m_name; }
	std::string const & getPassword() const { return m_password; }
	std::string const & getToken() const { return m_token; }
	int32 getLaunchReason() const { return m_launchReason; }

private:
	UniqueId m_loginId;
	int32 m_accountType;
	std::string m_name;
	std::string m_password;
	std::string m_token;
	int32 m_launchReason;
};

#endif
