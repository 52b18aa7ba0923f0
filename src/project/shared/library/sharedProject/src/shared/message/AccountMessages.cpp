/*
 * Reads and writes the account messages declared in AccountMessages.h. Each reader constructor
 * first sets every scalar field to a default, then takes the fields from the MessageReader one
 * after another. Its pack method writes the same fields to the MessageWriter in the same order.
 * Single values go through the reader's and writer's stream operators, vectors through
 * MessageContainer::readList and writeList, and placeholder slots through
 * MessageWireValues::readReserved and writeReserved. Because fields are matched only by position,
 * a field added, removed or reordered in pack must be changed the same way in that class's reader
 * constructor, or every later field reads the wrong bytes.
 */
#include "shared/message/AccountMessages.h"

#include "shared/message/MessageContainer.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

// ======================================================================

ZoneServiceLoginMessage::ZoneServiceLoginMessage(int32 const installId, std::string const & deviceId, UniqueId const & firstIdentifier, UniqueId const & secondIdentifier) :
	m_installId(installId),
	m_deviceId(deviceId),
	m_firstIdentifier(firstIdentifier),
	m_secondIdentifier(secondIdentifier)
{
}

// m_installId starts at 0 so it has a defined value before the read. The string and the two
// UniqueIds are default-constructed before they are read.
ZoneServiceLoginMessage::ZoneServiceLoginMessage(MessageReader & reader) :
	m_installId(0)
{
	// The read order (install id, device id, first identifier, second identifier) mirrors pack
	// below.
	reader >> m_installId;
	reader >> m_deviceId;
	reader >> m_firstIdentifier;
	reader >> m_secondIdentifier;
}

// Writes the four login fields in the order the reader constructor expects them.
void ZoneServiceLoginMessage::pack(MessageWriter & writer) const
{
	writer << m_installId;
	writer << m_deviceId;
	writer << m_firstIdentifier;
	writer << m_secondIdentifier;
}

// Returns true for every instance, whatever it holds. The other overrides in this file that carry
// a password or a referral do the same.
bool ZoneServiceLoginMessage::isEncrypted() const
{
	return true;
}

// ======================================================================

LoginSuccessMessage::LoginSuccessMessage(bool const baselineFencing, bool const enterWorld) :
	m_baselineFencing(baselineFencing),
	m_enterWorld(enterWorld)
{
}

// Both flags start false before they are read from the reader.
LoginSuccessMessage::LoginSuccessMessage(MessageReader & reader) :
	m_baselineFencing(false),
	m_enterWorld(false)
{
	// The order is fencing first, then enter-world, matching pack. The two bools have the same
	// type, so swapping them here would still compile but would exchange their meanings on the
	// receiving side.
	reader >> m_baselineFencing;
	reader >> m_enterWorld;
}

void LoginSuccessMessage::pack(MessageWriter & writer) const
{
	writer << m_baselineFencing;
	writer << m_enterWorld;
}

// ======================================================================

ZoneLoginFailureMessage::ZoneLoginFailureMessage(uint32 const result, std::vector<ParameterPair> const & parameters) :
	m_result(result),
	m_parameters(parameters)
{
}

// m_result starts at 0. The parameter vector starts empty and is filled by readList.
ZoneLoginFailureMessage::ZoneLoginFailureMessage(MessageReader & reader) :
	m_result(0)
{
	reader >> m_result;
	// The list comes after the result code, as pack writes it.
	MessageContainer::readList(reader, m_parameters);
}

void ZoneLoginFailureMessage::pack(MessageWriter & writer) const
{
	writer << m_result;
	MessageContainer::writeList(writer, m_parameters);
}

// ======================================================================

AccountDataMessage::AccountDataMessage(int32 const platinumReceived, int32 const platinumSpent, bool const accountFlag, int16 const firstCount, int16 const stashItemCountMaximum, int32 const stashGold, int16 const stashHealthPotions, int16 const stashManaPotions, Timestamp const & accountTime, std::vector<uint32> const & accountFlags, std::vector<AccountReferralEntry> const & referrals) :
	m_platinumReceived(platinumReceived),
	m_platinumSpent(platinumSpent),
	m_accountFlag(accountFlag),
	m_firstCount(firstCount),
	m_stashItemCountMaximum(stashItemCountMaximum),
	m_stashGold(stashGold),
	m_stashHealthPotions(stashHealthPotions),
	m_stashManaPotions(stashManaPotions),
	m_accountTime(accountTime),
	m_accountFlags(accountFlags),
	m_referrals(referrals)
{
}

// Every scalar starts at 0 or false. m_accountTime and both vectors are default-constructed before
// the eleven fields are read.
AccountDataMessage::AccountDataMessage(MessageReader & reader) :
	m_platinumReceived(0),
	m_platinumSpent(0),
	m_accountFlag(false),
	m_firstCount(0),
	m_stashItemCountMaximum(0),
	m_stashGold(0),
	m_stashHealthPotions(0),
	m_stashManaPotions(0)
{
	// These eight scalars must be read in exactly the order pack writes them. Several neighbours
	// share a type (the int16 counts and potions, the two int32 platinum values), so a swap would
	// not show up as a compile error.
	reader >> m_platinumReceived;
	reader >> m_platinumSpent;
	reader >> m_accountFlag;
	reader >> m_firstCount;
	reader >> m_stashItemCountMaximum;
	reader >> m_stashGold;
	reader >> m_stashHealthPotions;
	reader >> m_stashManaPotions;
	reader >> m_accountTime;
	// The flag list is read before the referral list, matching the two writeList calls in pack.
	MessageContainer::readList(reader, m_accountFlags);
	MessageContainer::readList(reader, m_referrals);
}

// Writes the scalars, the timestamp, the flag list and the referral list, in the order the reader
// constructor reads them.
void AccountDataMessage::pack(MessageWriter & writer) const
{
	writer << m_platinumReceived;
	writer << m_platinumSpent;
	writer << m_accountFlag;
	writer << m_firstCount;
	writer << m_stashItemCountMaximum;
	writer << m_stashGold;
	writer << m_stashHealthPotions;
	writer << m_stashManaPotions;
	writer << m_accountTime;
	MessageContainer::writeList(writer, m_accountFlags);
	MessageContainer::writeList(writer, m_referrals);
}

// ======================================================================

AddAccountFlagsMessage::AddAccountFlagsMessage(std::vector<uint32> const & accountFlags) :
	m_accountFlags(accountFlags)
{
}

// Has no scalar to default. The vector starts empty and is filled by readList.
AddAccountFlagsMessage::AddAccountFlagsMessage(MessageReader & reader)
{
	MessageContainer::readList(reader, m_accountFlags);
}

void AddAccountFlagsMessage::pack(MessageWriter & writer) const
{
	MessageContainer::writeList(writer, m_accountFlags);
}

// ======================================================================

RemoveAccountFlagsMessage::RemoveAccountFlagsMessage(std::vector<uint32> const & accountFlags) :
	m_accountFlags(accountFlags)
{
}

// Reads the same layout as AddAccountFlagsMessage, a single list of flags.
RemoveAccountFlagsMessage::RemoveAccountFlagsMessage(MessageReader & reader)
{
	MessageContainer::readList(reader, m_accountFlags);
}

void RemoveAccountFlagsMessage::pack(MessageWriter & writer) const
{
	MessageContainer::writeList(writer, m_accountFlags);
}

// ======================================================================

AccountFirstEventMessage::AccountFirstEventMessage(uint32 const eventCrc) :
	m_eventCrc(eventCrc)
{
}

// m_eventCrc starts at 0 before the read.
AccountFirstEventMessage::AccountFirstEventMessage(MessageReader & reader) :
	m_eventCrc(0)
{
	reader >> m_eventCrc;
	// Consumes the reserved slot that writeReserved puts after the CRC in pack. Dropping the call
	// on only one side leaves the reader and writer disagreeing about where the message ends.
	MessageWireValues::readReserved(reader);
}

void AccountFirstEventMessage::pack(MessageWriter & writer) const
{
	writer << m_eventCrc;
	MessageWireValues::writeReserved(writer);
}

// ======================================================================

AccountVerifiedClientRequestMessage::AccountVerifiedClientRequestMessage()
{
}

// Carries no fields. The body is just two reserved slots, read here and written by pack.
AccountVerifiedClientRequestMessage::AccountVerifiedClientRequestMessage(MessageReader & reader)
{
	// Two reads for the two writeReserved calls in pack. Each count must be kept equal to the
	// other.
	MessageWireValues::readReserved(reader);
	MessageWireValues::readReserved(reader);
}

void AccountVerifiedClientRequestMessage::pack(MessageWriter & writer) const
{
	MessageWireValues::writeReserved(writer);
	MessageWireValues::writeReserved(writer);
}

// ======================================================================

ZoneAccountModifyRequestMessage::ZoneAccountModifyRequestMessage(std::string const & newEmailAddress, std::string const & newPassword, bool const emailOptIn) :
	m_newEmailAddress(newEmailAddress),
	m_newPassword(newPassword),
	m_emailOptIn(emailOptIn)
{
}

// Only the opt-in bool needs a default. The two strings start empty.
ZoneAccountModifyRequestMessage::ZoneAccountModifyRequestMessage(MessageReader & reader) :
	m_emailOptIn(false)
{
	reader >> m_newEmailAddress;
	reader >> m_newPassword;
	reader >> m_emailOptIn;
}

void ZoneAccountModifyRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_newEmailAddress;
	writer << m_newPassword;
	writer << m_emailOptIn;
}

// Reports true unconditionally, as for the login message.
bool ZoneAccountModifyRequestMessage::isEncrypted() const
{
	return true;
}

// ======================================================================

ZoneAccountModifyResponseMessage::ZoneAccountModifyResponseMessage(uint32 const result, std::vector<ParameterPair> const & parameters) :
	m_result(result),
	m_parameters(parameters)
{
}

ZoneAccountModifyResponseMessage::ZoneAccountModifyResponseMessage(MessageReader & reader) :
	m_result(0)
{
	reader >> m_result;
	MessageContainer::readList(reader, m_parameters);
}

void ZoneAccountModifyResponseMessage::pack(MessageWriter & writer) const
{
	writer << m_result;
	MessageContainer::writeList(writer, m_parameters);
}

// ======================================================================

ZoneAccountRegisterRequestMessage::ZoneAccountRegisterRequestMessage(int8 const accountKind, std::string const & identifier, std::string const & serviceValue, std::string const & firstName, std::string const & lastName, std::string const & password, bool const emailOptIn) :
	m_accountKind(accountKind),
	m_identifier(identifier),
	m_serviceValue(serviceValue),
	m_firstName(firstName),
	m_lastName(lastName),
	m_password(password),
	m_emailOptIn(emailOptIn)
{
}

// Both scalars start at 0 or false before the account kind, the five strings and the opt-in are
// read in order.
ZoneAccountRegisterRequestMessage::ZoneAccountRegisterRequestMessage(MessageReader & reader) :
	m_accountKind(0),
	m_emailOptIn(false)
{
	// The account kind is read first, before the five strings, matching pack.
	reader >> m_accountKind;
	reader >> m_identifier;
	reader >> m_serviceValue;
	reader >> m_firstName;
	reader >> m_lastName;
	reader >> m_password;
	reader >> m_emailOptIn;
}

void ZoneAccountRegisterRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_accountKind;
	writer << m_identifier;
	writer << m_serviceValue;
	writer << m_firstName;
	writer << m_lastName;
	writer << m_password;
	writer << m_emailOptIn;
}

bool ZoneAccountRegisterRequestMessage::isEncrypted() const
{
	return true;
}

// ======================================================================

ZoneAccountRegisterResponseMessage::ZoneAccountRegisterResponseMessage(uint32 const result, std::vector<ParameterPair> const & parameters, int8 const accountKind) :
	m_result(result),
	m_parameters(parameters),
	m_accountKind(accountKind)
{
}

// m_accountKind starts at 4 here, while the request's reader constructor starts it at 0.
ZoneAccountRegisterResponseMessage::ZoneAccountRegisterResponseMessage(MessageReader & reader) :
	m_result(0),
	m_accountKind(4)
{
	reader >> m_result;
	MessageContainer::readList(reader, m_parameters);
	// The account kind comes last, after the parameter list, so it is read after readList has
	// consumed the whole list.
	reader >> m_accountKind;
}

void ZoneAccountRegisterResponseMessage::pack(MessageWriter & writer) const
{
	writer << m_result;
	MessageContainer::writeList(writer, m_parameters);
	writer << m_accountKind;
}

// ======================================================================

ZoneReferralAddRequestMessage::ZoneReferralAddRequestMessage(AccountReferral const & referral) :
	m_referral(referral)
{
}

// m_referral is default-constructed, then filled through AccountReferral's own stream operator.
ZoneReferralAddRequestMessage::ZoneReferralAddRequestMessage(MessageReader & reader)
{
	reader >> m_referral;
}

void ZoneReferralAddRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_referral;
}

bool ZoneReferralAddRequestMessage::isEncrypted() const
{
	return true;
}

// ======================================================================

ZoneReferralCancelRequestMessage::ZoneReferralCancelRequestMessage(AccountReferral const & referral) :
	m_referral(referral)
{
}

// Has the same layout as the add request: one AccountReferral and nothing else.
ZoneReferralCancelRequestMessage::ZoneReferralCancelRequestMessage(MessageReader & reader)
{
	reader >> m_referral;
}

void ZoneReferralCancelRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_referral;
}

bool ZoneReferralCancelRequestMessage::isEncrypted() const
{
	return true;
}

// ======================================================================

AdProviderMessage::AdProviderMessage(std::vector<AdvertisingIdentifier> const & identifiers) :
	m_identifiers(identifiers)
{
}

// The identifier vector is filled by readList, with no other fields.
AdProviderMessage::AdProviderMessage(MessageReader & reader)
{
	MessageContainer::readList(reader, m_identifiers);
}

void AdProviderMessage::pack(MessageWriter & writer) const
{
	MessageContainer::writeList(writer, m_identifiers);
}

// ======================================================================

IncrementGameEventMessage::IncrementGameEventMessage(uint32 const gameEventCrc) :
	m_gameEventCrc(gameEventCrc)
{
}

// m_gameEventCrc starts at 0. The message has this one field and no reserved slot.
IncrementGameEventMessage::IncrementGameEventMessage(MessageReader & reader) :
	m_gameEventCrc(0)
{
	reader >> m_gameEventCrc;
}

void IncrementGameEventMessage::pack(MessageWriter & writer) const
{
	writer << m_gameEventCrc;
}
