/*
 * Declares a request with a single email field and an isEncrypted override, built either from an
 * address to send or from a reader.
 */
#ifndef INCLUDED_EncryptedAccountRecoverRequestMessage_H
#define INCLUDED_EncryptedAccountRecoverRequestMessage_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"

#include <string>

class MessageReader;

// Asks for the account-recovery mail for an address.
class EncryptedAccountRecoverRequestMessage : public MessageBase
{
	MESSAGE_TYPE("EncryptedAccountRecoverRequest")

public:
	explicit EncryptedAccountRecoverRequestMessage(std::string const & emailAddress);
	explicit EncryptedAccountRecoverRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;
	// Overrides MessageBase so this message type reports itself as encrypted.
	bool isEncrypted() const override;

	std::string const & getEmailAddress() const { return m_emailAddress; }

private:
	// Written exactly as stored, with no trimming or checks.
	std::string m_emailAddress;
};

#endif
