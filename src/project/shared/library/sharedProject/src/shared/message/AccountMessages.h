/*
 * Declares the zone login messages, the account data snapshot and the account change requests and
 * responses, each a MessageBase subclass. Every class has a value constructor for the sending side
 * and a MessageReader constructor for the receiving side, plus pack, which writes the fields in
 * the order the reader constructor reads them. Getters return strings and vectors by const
 * reference into the message, so the results are valid only while the message object exists. The
 * classes that carry a device id, a password or a referral also override isEncrypted.
 */
#ifndef INCLUDED_AccountMessages_H
#define INCLUDED_AccountMessages_H

#include "shared/core/Types.h"
#include "shared/message/AccountReferral.h"
#include "shared/message/MessageBase.h"
#include "shared/message/MessageRecords.h"
#include "shared/message/ParameterPair.h"
#include "shared/random/UniqueId.h"
#include "shared/time/Timestamp.h"

#include <string>
#include <vector>

class MessageReader;

// The zone login, the account's data and the account requests.

// ======================================================================

// Logs the client in to the zone server.
class ZoneServiceLoginMessage : public MessageBase
{
	MESSAGE_TYPE("ZoneServiceLogin")

public:
	// Copies the install id, the device id string and both UniqueIds into the message.
	ZoneServiceLoginMessage(int32 installId, std::string const & deviceId, UniqueId const & firstIdentifier, UniqueId const & secondIdentifier);
	explicit ZoneServiceLoginMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;
	// Overridden to return true, as are the modify, register and referral requests.
	bool isEncrypted() const override;

	int32 getInstallId() const { return m_installId; }
	std::string const & getDeviceId() const { return m_deviceId; }
	UniqueId const & getFirstIdentifier() const { return m_firstIdentifier; }
	UniqueId const & getSecondIdentifier() const { return m_secondIdentifier; }

private:
	// Set to 0 by the reader constructor before the read.
	int32 m_installId;
	std::string m_deviceId;
	UniqueId m_firstIdentifier;
	UniqueId m_secondIdentifier;
};

// ======================================================================

// The zone login succeeded.
class LoginSuccessMessage : public MessageBase
{
	MESSAGE_TYPE("LoginSuccess")

public:
	// Takes two independent flags. They are written and read in this parameter order.
	LoginSuccessMessage(bool baselineFencing, bool enterWorld);
	explicit LoginSuccessMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	bool getBaselineFencing() const { return m_baselineFencing; }
	bool getEnterWorld() const { return m_enterWorld; }

private:
	bool m_baselineFencing;
	bool m_enterWorld;
};

// ======================================================================

// The zone login failed; result names the notify-table entry.
class ZoneLoginFailureMessage : public MessageBase
{
	MESSAGE_TYPE("ZoneLoginFailure")

public:
	// Takes a result code plus parameter pairs. pack sends the pairs after the result as one list.
	ZoneLoginFailureMessage(uint32 result, std::vector<ParameterPair> const & parameters);
	explicit ZoneLoginFailureMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getResult() const { return m_result; }
	std::vector<ParameterPair> const & getParameters() const { return m_parameters; }

private:
	uint32 m_result;
	std::vector<ParameterPair> m_parameters;
};

// ======================================================================

// The account's currency, stash, flags and referrals.
class AccountDataMessage : public MessageBase
{
	MESSAGE_TYPE("AccountData")

public:
	// Parameters go straight into same-named fields. Adjacent parameters such as
	// stashHealthPotions and stashManaPotions share a type, so passing them in the wrong order
	// compiles without warning.
	AccountDataMessage(int32 platinumReceived, int32 platinumSpent, bool accountFlag, int16 firstCount, int16 stashItemCountMaximum, int32 stashGold, int16 stashHealthPotions, int16 stashManaPotions, Timestamp const & accountTime, std::vector<uint32> const & accountFlags, std::vector<AccountReferralEntry> const & referrals);
	explicit AccountDataMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	int32 getPlatinumReceived() const { return m_platinumReceived; }
	int32 getPlatinumSpent() const { return m_platinumSpent; }
	bool getAccountFlag() const { return m_accountFlag; }
	int16 getFirstCount() const { return m_firstCount; }
	int16 getStashItemCountMaximum() const { return m_stashItemCountMaximum; }
	int32 getStashGold() const { return m_stashGold; }
	int16 getStashHealthPotions() const { return m_stashHealthPotions; }
	int16 getStashManaPotions() const { return m_stashManaPotions; }
	// Read and written after the eight scalars and before the two lists.
	Timestamp const & getAccountTime() const { return m_accountTime; }
	std::vector<uint32> const & getAccountFlags() const { return m_accountFlags; }
	std::vector<AccountReferralEntry> const & getReferrals() const { return m_referrals; }

private:
	int32 m_platinumReceived;
	int32 m_platinumSpent;
	// A single bool, separate from the m_accountFlags vector below even though the names differ by
	// one letter.
	bool m_accountFlag;
	int16 m_firstCount;
	int16 m_stashItemCountMaximum;
	int32 m_stashGold;
	int16 m_stashHealthPotions;
	int16 m_stashManaPotions;
	Timestamp m_accountTime;
	// Sent through MessageContainer's list helpers, like m_referrals.
	std::vector<uint32> m_accountFlags;
	std::vector<AccountReferralEntry> m_referrals;
};

// ======================================================================

// Adds flags to the account flags.
class AddAccountFlagsMessage : public MessageBase
{
	MESSAGE_TYPE("AddAccountFlags")

public:
	// Copies the given flag vector. An empty vector is stored as is.
	explicit AddAccountFlagsMessage(std::vector<uint32> const & accountFlags);
	explicit AddAccountFlagsMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	std::vector<uint32> const & getAccountFlags() const { return m_accountFlags; }

private:
	std::vector<uint32> m_accountFlags;
};

// ======================================================================

// Removes flags from the account flags.
class RemoveAccountFlagsMessage : public MessageBase
{
	MESSAGE_TYPE("RemoveAccountFlags")

public:
	// Has the same layout as AddAccountFlagsMessage.
	explicit RemoveAccountFlagsMessage(std::vector<uint32> const & accountFlags);
	explicit RemoveAccountFlagsMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	std::vector<uint32> const & getAccountFlags() const { return m_accountFlags; }

private:
	std::vector<uint32> m_accountFlags;
};

// ======================================================================

// The account reached a first-time event.
class AccountFirstEventMessage : public MessageBase
{
	MESSAGE_TYPE("AccountFirstEvent")

public:
	// Stores only the CRC. pack also writes one reserved slot after it.
	explicit AccountFirstEventMessage(uint32 eventCrc);
	explicit AccountFirstEventMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getEventCrc() const { return m_eventCrc; }

private:
	uint32 m_eventCrc;
};

// ======================================================================

// Asks the server to mark the client verified, once per session.
class AccountVerifiedClientRequestMessage : public MessageBase
{
	MESSAGE_TYPE("AccountVerifiedClientRequest")

public:
	// Holds no fields. The message consists of two reserved slots.
	AccountVerifiedClientRequestMessage();
	explicit AccountVerifiedClientRequestMessage(MessageReader & reader);

	// Writes only the two reserved slots.
	void pack(MessageWriter & writer) const override;
};

// ======================================================================

// Changes the account's e-mail address, password and opt-in.
class ZoneAccountModifyRequestMessage : public MessageBase
{
	MESSAGE_TYPE("ZoneAccountModifyRequest")

public:
	// Both strings are copied into the message. isEncrypted returns true for this class.
	ZoneAccountModifyRequestMessage(std::string const & newEmailAddress, std::string const & newPassword, bool emailOptIn);
	explicit ZoneAccountModifyRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;
	bool isEncrypted() const override;

	std::string const & getNewEmailAddress() const { return m_newEmailAddress; }
	std::string const & getNewPassword() const { return m_newPassword; }
	bool getEmailOptIn() const { return m_emailOptIn; }

private:
	std::string m_newEmailAddress;
	std::string m_newPassword;
	bool m_emailOptIn;
};

// ======================================================================

// Outcome of the modify request; 0 is success.
class ZoneAccountModifyResponseMessage : public MessageBase
{
	MESSAGE_TYPE("ZoneAccountModifyResponse")

public:
	// Takes a result code and parameter pairs with the same layout as ZoneLoginFailureMessage.
	ZoneAccountModifyResponseMessage(uint32 result, std::vector<ParameterPair> const & parameters);
	explicit ZoneAccountModifyResponseMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getResult() const { return m_result; }
	std::vector<ParameterPair> const & getParameters() const { return m_parameters; }

private:
	uint32 m_result;
	std::vector<ParameterPair> m_parameters;
};

// ======================================================================

// Registers the account (0 own, 1 Facebook, 2 Google sign-in).
class ZoneAccountRegisterRequestMessage : public MessageBase
{
	// The string given to MESSAGE_TYPE carries a suffix that the class name lacks.
	MESSAGE_TYPE("ZoneAccountRegisterRequest_0001")

public:
	// Five of the parameters are std::string in a row (identifier, service value, first name, last
	// name, password), so arguments in the wrong order still compile.
	ZoneAccountRegisterRequestMessage(int8 accountKind, std::string const & identifier, std::string const & serviceValue, std::string const & firstName, std::string const & lastName, std::string const & password, bool emailOptIn);
	explicit ZoneAccountRegisterRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;
	bool isEncrypted() const override;

	int8 getAccountKind() const { return m_accountKind; }
	std::string const & getIdentifier() const { return m_identifier; }
	std::string const & getServiceValue() const { return m_serviceValue; }
	std::string const & getFirstName() const { return m_firstName; }
	std::string const & getLastName() const { return m_lastName; }
	std::string const & getPassword() const { return m_password; }
	bool getEmailOptIn() const { return m_emailOptIn; }

private:
	// The first field written by pack, ahead of all the strings.
	int8 m_accountKind;
	std::string m_identifier;
	std::string m_serviceValue;
	std::string m_firstName;
	std::string m_lastName;
	std::string m_password;
	bool m_emailOptIn;
};

// ======================================================================

// Outcome of the registration.
class ZoneAccountRegisterResponseMessage : public MessageBase
{
	MESSAGE_TYPE("ZoneAccountRegisterResponse")

public:
	// Has the same result and parameters as the modify response, plus an account kind written
	// after the list.
	ZoneAccountRegisterResponseMessage(uint32 result, std::vector<ParameterPair> const & parameters, int8 accountKind);
	explicit ZoneAccountRegisterResponseMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getResult() const { return m_result; }
	std::vector<ParameterPair> const & getParameters() const { return m_parameters; }
	int8 getAccountKind() const { return m_accountKind; }

private:
	uint32 m_result;
	std::vector<ParameterPair> m_parameters;
	// The reader constructor sets this to 4 before reading, unlike the 0 used for the request's
	// account kind.
	int8 m_accountKind;
};

// ======================================================================

// Refers a person to the game.
class ZoneReferralAddRequestMessage : public MessageBase
{
	MESSAGE_TYPE("ZoneReferralAddRequest")

public:
	// Copies one AccountReferral. isEncrypted returns true for this class.
	explicit ZoneReferralAddRequestMessage(AccountReferral const & referral);
	explicit ZoneReferralAddRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;
	bool isEncrypted() const override;

	AccountReferral const & getReferral() const { return m_referral; }

private:
	AccountReferral m_referral;
};

// ======================================================================

// Cancels one of the account's referrals.
class ZoneReferralCancelRequestMessage : public MessageBase
{
	MESSAGE_TYPE("ZoneReferralCancelRequest")

public:
	// Same layout and encryption as ZoneReferralAddRequestMessage. Only the message type tells the
	// two apart.
	explicit ZoneReferralCancelRequestMessage(AccountReferral const & referral);
	explicit ZoneReferralCancelRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;
	bool isEncrypted() const override;

	AccountReferral const & getReferral() const { return m_referral; }

private:
	AccountReferral m_referral;
};

// ======================================================================

// The identifiers the advertising services know the device by.
class AdProviderMessage : public MessageBase
{
	MESSAGE_TYPE("AdProvider")

public:
	// Copies the identifier list, which pack sends through MessageContainer::writeList.
	explicit AdProviderMessage(std::vector<AdvertisingIdentifier> const & identifiers);
	explicit AdProviderMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	std::vector<AdvertisingIdentifier> const & getIdentifiers() const { return m_identifiers; }

private:
	std::vector<AdvertisingIdentifier> m_identifiers;
};

// ======================================================================

// Counts one occurrence of a game event.
class IncrementGameEventMessage : public MessageBase
{
	MESSAGE_TYPE("IncrementGameEvent")

public:
	// Stores one CRC with no reserved slot, unlike AccountFirstEventMessage.
	explicit IncrementGameEventMessage(uint32 gameEventCrc);
	explicit IncrementGameEventMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getGameEventCrc() const { return m_gameEventCrc; }

private:
	uint32 m_gameEventCrc;
};

#endif
