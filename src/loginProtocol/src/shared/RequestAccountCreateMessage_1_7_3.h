/*
 * Declares the account-creation request with six fields, built either from the form values to send
 * or from a reader. It overrides isEncrypted and exposes every field only through a getter, so the
 * message cannot be changed after construction.
 */
#ifndef INCLUDED_RequestAccountCreateMessage_1_7_3_H
#define INCLUDED_RequestAccountCreateMessage_1_7_3_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"
#include "shared/random/UniqueId.h"

#include <string>

class MessageReader;

// Creates an account from the account-creation page.
class RequestAccountCreateMessage_1_7_3 : public MessageBase
{
	MESSAGE_TYPE("RequestAccountCreate_1_7_3")

public:
	RequestAccountCreateMessage_1_7_3(std::string const & emailAddress, std::string const & firstName, std::string const & lastName, std::string const & password, UniqueId const & gameId, bool emailOptIn);
	explicit RequestAccountCreateMessage_1_7_3(MessageReader & reader);

	void pack(MessageWriter & writer) const override;
	// Overridden so this message type always reports itself as encrypted.
	bool isEncrypted() const override;

	std::string const & getEmailAddress() const { return m_emailAddress; }
	std::string const & getFirstName() const { return m_firstName; }
	std::string const & getLastName() const { return m_lastName; }
	std::string const & getPassword() const { return m_password; }
	// The game the account is created for, sent as a UniqueId after the four strings.
	UniqueId const & getGameId() const { return m_gameId; }
	bool getEmailOptIn() const { return m_emailOptIn; }

private:
	std::string m_emailAddress;
	std::string m_firstName;
	std::string m_lastName;
	std::string m_password;
	UniqueId m_gameId;
	// Set to false before the reader constructor reads it from the last field.
	bool m_emailOptIn;
};

#endif
