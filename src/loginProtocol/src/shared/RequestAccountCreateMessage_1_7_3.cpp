/*
 * Sends the account-creation form as six fields in a fixed order: email, first name, last name,
 * password, game id and the opt-in flag. isEncrypted returns true for every instance, so the whole
 * message, password included, is marked encrypted.
 */
#include "shared/RequestAccountCreateMessage_1_7_3.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

RequestAccountCreateMessage_1_7_3::RequestAccountCreateMessage_1_7_3(std::string const & emailAddress, std::string const & firstName, std::string const & lastName, std::string const & password, UniqueId const & gameId, bool const emailOptIn) :
	m_emailAddress(emailAddress),
	m_firstName(firstName),
	m_lastName(lastName),
	m_password(password),
	m_gameId(gameId),
	m_emailOptIn(emailOptIn)
{
}

// Only the flag needs a starting value; the strings and the UniqueId begin from their defaults
// before reading.
RequestAccountCreateMessage_1_7_3::RequestAccountCreateMessage_1_7_3(MessageReader & reader) :
	m_emailOptIn(false)
{
	reader >> m_emailAddress;
	reader >> m_firstName;
	reader >> m_lastName;
	reader >> m_password;
	reader >> m_gameId;
	reader >> m_emailOptIn;
}

void RequestAccountCreateMessage_1_7_3::pack(MessageWriter & writer) const
{
	writer << m_emailAddress;
	writer << m_firstName;
	writer << m_lastName;
	writer << m_password;
	// The game id goes after the four strings and before the flag, matching the reader's order.
	writer << m_gameId;
	writer << m_emailOptIn;
}

bool RequestAccountCreateMessage_1_7_3::isEncrypted() const
{
	return true;
}
