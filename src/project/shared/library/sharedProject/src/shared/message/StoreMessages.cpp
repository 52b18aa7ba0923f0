/*
 * Encodes and decodes the store, window and notification messages; every reader constructor reads
 * the fields its pack writes, in the same order. Two messages do more on receipt: the
 * deal-of-the-day response and the status-window message look up a name for the received CRC
 * through AssetName::find. They store that name in a member that pack never writes, so the name
 * exists only on the receiving side. The deal request and the purchase-window message carry just
 * two reserved words, and the purchase request writes its record field by field.
 */
#include "shared/message/StoreMessages.h"

#include "shared/message/AssetName.h"
#include "shared/message/MessageContainer.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

// ======================================================================

DealOfTheDayRequestMessage::DealOfTheDayRequestMessage()
{
}

// Reads two reserved words to stay aligned with pack; the message has no real fields.
DealOfTheDayRequestMessage::DealOfTheDayRequestMessage(MessageReader & reader)
{
	MessageWireValues::readReserved(reader);
	MessageWireValues::readReserved(reader);
}

void DealOfTheDayRequestMessage::pack(MessageWriter & writer) const
{
	MessageWireValues::writeReserved(writer);
	MessageWireValues::writeReserved(writer);
}

// ======================================================================

DealOfTheDayResponseMessage::DealOfTheDayResponseMessage(Timestamp const & dealTime, uint32 const vendorCrc, int32 const dealValue) :
	m_dealTime(dealTime),
	m_vendorCrc(vendorCrc),
	m_dealValue(dealValue)
{
}

// m_dealTime and m_vendorName are default-constructed, and the two integers start at 0.
DealOfTheDayResponseMessage::DealOfTheDayResponseMessage(MessageReader & reader) :
	m_vendorCrc(0),
	m_dealValue(0)
{
	// Time, vendor CRC, deal value: pack's order.
	reader >> m_dealTime;
	reader >> m_vendorCrc;
	reader >> m_dealValue;
	// An unknown vendor leaves the name empty, without a warning.
	m_vendorName = AssetName::find(m_vendorCrc, "vnd");
}

// m_vendorName is not written. A message built with the value constructor keeps it
// default-constructed, and each receiver derives its own.
void DealOfTheDayResponseMessage::pack(MessageWriter & writer) const
{
	writer << m_dealTime;
	writer << m_vendorCrc;
	writer << m_dealValue;
}

// ======================================================================

PlatinumLogDataRequestMessage::PlatinumLogDataRequestMessage(int32 const firstValue, int32 const secondValue) :
	m_firstValue(firstValue),
	m_secondValue(secondValue)
{
}

// Both values start at 0 and are then read in pack's order, first then second.
PlatinumLogDataRequestMessage::PlatinumLogDataRequestMessage(MessageReader & reader) :
	m_firstValue(0),
	m_secondValue(0)
{
	reader >> m_firstValue;
	reader >> m_secondValue;
}

void PlatinumLogDataRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_firstValue;
	writer << m_secondValue;
}

// ======================================================================

PlatinumLogDataResponseMessage::PlatinumLogDataResponseMessage(std::vector<PurchaseLogEntry> const & entries, int32 const totalCount) :
	m_entries(entries),
	m_totalCount(totalCount)
{
}

PlatinumLogDataResponseMessage::PlatinumLogDataResponseMessage(MessageReader & reader) :
	m_totalCount(0)
{
	// The list comes before the total; the total is a separate int32, and nothing here ties it to
	// the number of decoded entries.
	MessageContainer::readList(reader, m_entries);
	reader >> m_totalCount;
}

void PlatinumLogDataResponseMessage::pack(MessageWriter & writer) const
{
	MessageContainer::writeList(writer, m_entries);
	writer << m_totalCount;
}

// ======================================================================

ShowPlatinumPurchaseWindowMessage::ShowPlatinumPurchaseWindowMessage()
{
}

// Same two-reserved-word layout as DealOfTheDayRequestMessage.
ShowPlatinumPurchaseWindowMessage::ShowPlatinumPurchaseWindowMessage(MessageReader & reader)
{
	MessageWireValues::readReserved(reader);
	MessageWireValues::readReserved(reader);
}

void ShowPlatinumPurchaseWindowMessage::pack(MessageWriter & writer) const
{
	MessageWireValues::writeReserved(writer);
	MessageWireValues::writeReserved(writer);
}

// ======================================================================

ShowPlatinumVendorWindowMessage::ShowPlatinumVendorWindowMessage(CrcString const & firstName, CrcString const & secondName) :
	m_firstName(firstName),
	m_secondName(secondName)
{
}

ShowPlatinumVendorWindowMessage::ShowPlatinumVendorWindowMessage(MessageReader & reader)
{
	// Both names go through the CrcString stream operators, first then second.
	reader >> m_firstName;
	reader >> m_secondName;
}

void ShowPlatinumVendorWindowMessage::pack(MessageWriter & writer) const
{
	writer << m_firstName;
	writer << m_secondName;
}

// ======================================================================

ShowStatusWindowMessage::ShowStatusWindowMessage(std::string const & firstText, std::string const & secondText, uint32 const objectTemplateCrc, uint32 const value) :
	m_firstText(firstText),
	m_secondText(secondText),
	m_objectTemplateCrc(objectTemplateCrc),
	m_value(value)
{
}

// The CRC and the value start at 0; m_objectTemplateName stays default-constructed unless the
// lookup below runs.
ShowStatusWindowMessage::ShowStatusWindowMessage(MessageReader & reader) :
	m_objectTemplateCrc(0),
	m_value(0)
{
	reader >> m_firstText;
	reader >> m_secondText;
	reader >> m_objectTemplateCrc;
	reader >> m_value;
	// A CRC of 0 skips the lookup, so 0 means no template. A CRC of 0 leaves the name unset and
	// isObjectTemplateUnknown() false. A nonzero CRC that find cannot resolve leaves the name
	// empty and makes that call true.
	if (m_objectTemplateCrc != 0)
		m_objectTemplateName = AssetName::find(m_objectTemplateCrc, "obt");
}

// As with the deal response, only the CRC is sent, and each receiver rebuilds the name.
void ShowStatusWindowMessage::pack(MessageWriter & writer) const
{
	writer << m_firstText;
	writer << m_secondText;
	writer << m_objectTemplateCrc;
	writer << m_value;
}

// ======================================================================

ScheduleLocalNotificationMessage::ScheduleLocalNotificationMessage(uint32 const notificationId, std::string const & text, TimeSpan const & delay) :
	m_notificationId(notificationId),
	m_text(text),
	m_delay(delay)
{
}

ScheduleLocalNotificationMessage::ScheduleLocalNotificationMessage(MessageReader & reader) :
	m_notificationId(0)
{
	// Id, text, then delay, the order pack writes.
	reader >> m_notificationId;
	reader >> m_text;
	reader >> m_delay;
}

void ScheduleLocalNotificationMessage::pack(MessageWriter & writer) const
{
	writer << m_notificationId;
	writer << m_text;
	writer << m_delay;
}

// ======================================================================

InAppPurchasePrecheckRequestMessage::InAppPurchasePrecheckRequestMessage(std::string const & productId) :
	m_productId(productId)
{
}

InAppPurchasePrecheckRequestMessage::InAppPurchasePrecheckRequestMessage(MessageReader & reader)
{
	reader >> m_productId;
}

void InAppPurchasePrecheckRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_productId;
}

// ======================================================================

InAppPurchasePrecheckResponseMessage::InAppPurchasePrecheckResponseMessage(UniqueId const & purchaseId, std::string const & text) :
	m_purchaseId(purchaseId),
	m_text(text)
{
}

InAppPurchasePrecheckResponseMessage::InAppPurchasePrecheckResponseMessage(MessageReader & reader)
{
	// Id first, then the text, as pack writes them.
	reader >> m_purchaseId;
	reader >> m_text;
}

void InAppPurchasePrecheckResponseMessage::pack(MessageWriter & writer) const
{
	writer << m_purchaseId;
	writer << m_text;
}

// ======================================================================

InAppPurchaseRequestMessage::InAppPurchaseRequestMessage(PurchaseRecord const & record) :
	m_record(record)
{
}

InAppPurchaseRequestMessage::InAppPurchaseRequestMessage(MessageReader & reader)
{
	// The record is read member by member, not as one unit. A field added to PurchaseRecord must
	// be added here and in pack at the same position.
	reader >> m_record.storeId;
	reader >> m_record.transactionId;
	reader >> m_record.productId;
	reader >> m_record.receipt;
	reader >> m_record.extra;
}

void InAppPurchaseRequestMessage::pack(MessageWriter & writer) const
{
	// The same five members, in the same order as the reader constructor above.
	writer << m_record.storeId;
	writer << m_record.transactionId;
	writer << m_record.productId;
	writer << m_record.receipt;
	writer << m_record.extra;
}

// ======================================================================

InAppPurchaseResponseMessage::InAppPurchaseResponseMessage(uint32 const storeId, std::string const & transactionId, bool const success) :
	m_storeId(storeId),
	m_transactionId(transactionId),
	m_success(success)
{
}

// The store id and success flag start at 0 and false; m_transactionId starts empty.
InAppPurchaseResponseMessage::InAppPurchaseResponseMessage(MessageReader & reader) :
	m_storeId(0),
	m_success(false)
{
	// Store id, transaction id, success flag: pack's order.
	reader >> m_storeId;
	reader >> m_transactionId;
	reader >> m_success;
}

void InAppPurchaseResponseMessage::pack(MessageWriter & writer) const
{
	writer << m_storeId;
	writer << m_transactionId;
	writer << m_success;
}
