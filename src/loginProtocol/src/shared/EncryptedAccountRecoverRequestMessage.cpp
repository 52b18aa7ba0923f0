/*
 * Sends an email address as the message's only field.
 */
#include "shared/EncryptedAccountRecoverRequestMessage.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

EncryptedAccountRecoverRequestMessage::EncryptedAccountRecoverRequestMessage(std::string const & emailAddress) :
	m_emailAddress(emailAddress)
{
}

EncryptedAccountRecoverRequestMessage::EncryptedAccountRecoverRequestMessage(MessageReader & reader)
{
	reader >> m_emailAddress;
}

void EncryptedAccountRecoverRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_emailAddress;
}

// Returns true for every instance, so this message type is marked encrypted whatever its contents.
bool EncryptedAccountRecoverRequestMessage::isEncrypted() const
{
	return true;
}
