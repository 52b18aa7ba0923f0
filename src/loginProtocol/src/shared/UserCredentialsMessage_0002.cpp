/*
 * Carries the login credentials to and from the wire. pack and the reading constructor share one
 * field order (login id, account type, name, password, token, launch reason), which the message
 * test checks byte by byte.
 */
#include "shared/UserCredentialsMessage_0002.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

UserCredentialsMessage_0002::UserCredentialsMessage_0002(UniqueId const & loginId, int32 const accountType, std::string const & name, std::string const & password, std::string const & token, int32 const launchReason) :
	m_loginId(loginId),
	m_accountType(accountType),
	m_name(name),
	m_password(password),
	m_token(token),
	m_launchReason(launchReason)
{
}

// The two integers start at zero so they are defined even if the reader fails before reaching
// them.
UserCredentialsMessage_0002::UserCredentialsMessage_0002(MessageReader & reader) :
	m_accountType(0),
	m_launchReason(0)
{
	reader >> m_loginId;
	reader >> m_accountType;
	reader >> m_name;
	reader >> m_password;
	reader >> m_token;
	reader >> m_launchReason;
}

void UserCredentialsMessage_0002::pack(MessageWriter & writer) const
{
	writer << m_loginId;
	writer << m_accountType;
	writer << m_name;
	writer << m_password;
	writer << m_token;
	writer << m_launchReason;
}

// Returns true unconditionally; the message test expects this alongside the other
// credential-carrying requests.
bool UserCredentialsMessage_0002::isEncrypted() const
{
	return true;
}
