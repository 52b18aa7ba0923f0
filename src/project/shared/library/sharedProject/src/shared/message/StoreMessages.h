#ifndef INCLUDED_StoreMessages_H
#define INCLUDED_StoreMessages_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"
#include "shared/message/MessageRecords.h"
#include "shared/random/UniqueId.h"
#include "shared/store/PurchaseRecord.h"
#include "shared/time/TimeSpan.h"
#include "shared/time/Timestamp.h"

#include <string>
#include <vector>

class MessageReader;

// The premium-currency store and the zone server's window and notification requests.

// ======================================================================

// Asks for the current deal of the day.
class DealOfTheDayRequestMessage : public MessageBase
{
	MESSAGE_TYPE("DealOfTheDayRequest")

public:
	DealOfTheDayRequestMessage();
	explicit DealOfTheDayRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;
};

// ======================================================================

// The deal of the day.
class DealOfTheDayResponseMessage : public MessageBase
{
	MESSAGE_TYPE("DealOfTheDayResponse")

public:
	DealOfTheDayResponseMessage(Timestamp const & dealTime, uint32 vendorCrc, int32 dealValue);
	explicit DealOfTheDayResponseMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	Timestamp const & getDealTime() const { return m_dealTime; }
	uint32 getVendorCrc() const { return m_vendorCrc; }
	// Found by CRC when read ("vnd"); empty when no such file is known.
	CrcString const & getVendorName() const { return m_vendorName; }
	int32 getDealValue() const { return m_dealValue; }

private:
	Timestamp m_dealTime;
	uint32 m_vendorCrc;
	CrcString m_vendorName;
	int32 m_dealValue;
};

// ======================================================================

// Asks for a part of the purchase history.
class PlatinumLogDataRequestMessage : public MessageBase
{
	MESSAGE_TYPE("PlatinumLogDataRequest")

public:
	PlatinumLogDataRequestMessage(int32 firstValue, int32 secondValue);
	explicit PlatinumLogDataRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	int32 getFirstValue() const { return m_firstValue; }
	int32 getSecondValue() const { return m_secondValue; }

private:
	int32 m_firstValue;
	int32 m_secondValue;
};

// ======================================================================

// A part of the purchase history.
class PlatinumLogDataResponseMessage : public MessageBase
{
	MESSAGE_TYPE("PlatinumLogDataResponse")

public:
	PlatinumLogDataResponseMessage(std::vector<PurchaseLogEntry> const & entries, int32 totalCount);
	explicit PlatinumLogDataResponseMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	std::vector<PurchaseLogEntry> const & getEntries() const { return m_entries; }
	int32 getTotalCount() const { return m_totalCount; }

private:
	std::vector<PurchaseLogEntry> m_entries;
	int32 m_totalCount;
};

// ======================================================================

// Opens the premium-currency purchase window.
class ShowPlatinumPurchaseWindowMessage : public MessageBase
{
	MESSAGE_TYPE("ShowPlatinumPurchaseWindow")

public:
	ShowPlatinumPurchaseWindowMessage();
	explicit ShowPlatinumPurchaseWindowMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;
};

// ======================================================================

// Opens the premium-currency vendor window.
class ShowPlatinumVendorWindowMessage : public MessageBase
{
	MESSAGE_TYPE("ShowPlatinumVendorWindow")

public:
	ShowPlatinumVendorWindowMessage(CrcString const & firstName, CrcString const & secondName);
	explicit ShowPlatinumVendorWindowMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	CrcString const & getFirstName() const { return m_firstName; }
	CrcString const & getSecondName() const { return m_secondName; }

private:
	CrcString m_firstName;
	CrcString m_secondName;
};

// ======================================================================

// Opens a page of the status window.
class ShowStatusWindowMessage : public MessageBase
{
	MESSAGE_TYPE("ShowStatusWindow")

public:
	ShowStatusWindowMessage(std::string const & firstText, std::string const & secondText, uint32 objectTemplateCrc, uint32 value);
	explicit ShowStatusWindowMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	std::string const & getFirstText() const { return m_firstText; }
	std::string const & getSecondText() const { return m_secondText; }
	uint32 getObjectTemplateCrc() const { return m_objectTemplateCrc; }
	// Found by CRC when read ("obt"); empty when the CRC is 0 or no such file is known.
	CrcString const & getObjectTemplateName() const { return m_objectTemplateName; }
	// A page that names an object template no file is known for: the request is dropped.
	bool isObjectTemplateUnknown() const { return m_objectTemplateCrc != 0 && m_objectTemplateName.isEmpty(); }
	uint32 getValue() const { return m_value; }

private:
	std::string m_firstText;
	std::string m_secondText;
	uint32 m_objectTemplateCrc;
	CrcString m_objectTemplateName;
	uint32 m_value;
};

// ======================================================================

// Schedules a local notification a number of seconds after receipt. The delay is a signed
// TimeSpan, as its field says; 0 and anything below fire at once.
class ScheduleLocalNotificationMessage : public MessageBase
{
	MESSAGE_TYPE("ScheduleLocalNotification")

public:
	ScheduleLocalNotificationMessage(uint32 notificationId, std::string const & text, TimeSpan const & delay);
	explicit ScheduleLocalNotificationMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getNotificationId() const { return m_notificationId; }
	std::string const & getText() const { return m_text; }
	TimeSpan const & getDelay() const { return m_delay; }

private:
	uint32 m_notificationId;
	std::string m_text;
	TimeSpan m_delay;
};

// ======================================================================

// Asks the zone server whether a purchase of the product may start.
class InAppPurchasePrecheckRequestMessage : public MessageBase
{
	MESSAGE_TYPE("InAppPurchasePrecheckRequest")

public:
	explicit InAppPurchasePrecheckRequestMessage(std::string const & productId);
	explicit InAppPurchasePrecheckRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	std::string const & getProductId() const { return m_productId; }

private:
	std::string m_productId;
};

// ======================================================================

// The zone server's answer to the precheck: the purchase id (invalid when refused) and a text.
class InAppPurchasePrecheckResponseMessage : public MessageBase
{
	MESSAGE_TYPE("InAppPurchasePrecheckResponse")

public:
	InAppPurchasePrecheckResponseMessage(UniqueId const & purchaseId, std::string const & text);
	explicit InAppPurchasePrecheckResponseMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	UniqueId const & getPurchaseId() const { return m_purchaseId; }
	std::string const & getText() const { return m_text; }

private:
	UniqueId m_purchaseId;
	std::string m_text;
};

// ======================================================================

// Hands the zone server a payment the store completed: the whole record.
class InAppPurchaseRequestMessage : public MessageBase
{
	MESSAGE_TYPE("InAppPurchaseRequest")

public:
	explicit InAppPurchaseRequestMessage(PurchaseRecord const & record);
	explicit InAppPurchaseRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	PurchaseRecord const & getRecord() const { return m_record; }

private:
	PurchaseRecord m_record;
};

// ======================================================================

// The zone server took (or refused) the payment of that store and transaction.
class InAppPurchaseResponseMessage : public MessageBase
{
	MESSAGE_TYPE("InAppPurchaseResponse")

public:
	InAppPurchaseResponseMessage(uint32 storeId, std::string const & transactionId, bool success);
	explicit InAppPurchaseResponseMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getStoreId() const { return m_storeId; }
	std::string const & getTransactionId() const { return m_transactionId; }
	bool getSuccess() const { return m_success; }

private:
	uint32 m_storeId;
	std::string m_transactionId;
	bool m_success;
};

#endif
