/*
 * Serializes the item, loadout and purchase messages exchanged with the zone server. Each type
 * pairs a constructor that reads fields from a MessageReader with a pack that writes the same
 * fields to a MessageWriter in the same order. That order is the whole wire contract, so
 * reordering one side without the other mismatches the fields. Reading constructors zero their
 * numeric and bool fields first; UniqueId and string members rely on their own default
 * constructors. The give response and the two loadout requests also carry a reserved word that is
 * written and then discarded on read.
 */
#include "shared/message/ItemMessages.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

#include "shared/core/CrcString.h"

#include <cstdio>

// ======================================================================

ItemCreateMessage::ItemCreateMessage(uint32 const objectId, UniqueId const & itemId, uint32 const itemTemplateCrc, int32 const source, std::string const & giverName) :
	m_objectId(objectId),
	m_itemId(itemId),
	m_itemTemplateCrc(itemTemplateCrc),
	m_source(source),
	m_giverName(giverName)
{
}

// Only the scalars get explicit zeros; m_itemId and m_giverName start from their default
// constructors.
ItemCreateMessage::ItemCreateMessage(MessageReader & reader) :
	m_objectId(0),
	m_itemTemplateCrc(0),
	m_source(0)
{
	// The giver name is read whatever the source value is, so a sender with no giver must still
	// write a string in last place.
	reader >> m_objectId >> m_itemId >> m_itemTemplateCrc >> m_source >> m_giverName;
}

void ItemCreateMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId << m_itemId << m_itemTemplateCrc << m_source << m_giverName;
}

// ======================================================================

ItemDestroyMessage::ItemDestroyMessage(uint32 const objectId, UniqueId const & itemId, bool const recoverable) :
	m_objectId(objectId),
	m_itemId(itemId),
	m_recoverable(recoverable)
{
}

// The flag starts false, so it is not recoverable unless the reader sets it.
ItemDestroyMessage::ItemDestroyMessage(MessageReader & reader) :
	m_objectId(0),
	m_recoverable(false)
{
	reader >> m_objectId >> m_itemId >> m_recoverable;
}

void ItemDestroyMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId << m_itemId << m_recoverable;
}

// ======================================================================

ItemEquipMessage::ItemEquipMessage(uint32 const objectId, UniqueId const & itemId, uint32 const itemTemplateCrc) :
	m_objectId(objectId),
	m_itemId(itemId),
	m_itemTemplateCrc(itemTemplateCrc)
{
}

ItemEquipMessage::ItemEquipMessage(MessageReader & reader) :
	m_objectId(0),
	m_itemTemplateCrc(0)
{
	// The template CRC is always on the wire after the item id, whoever owns the item, so pack
	// writes it in every case.
	reader >> m_objectId >> m_itemId >> m_itemTemplateCrc;
}

void ItemEquipMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId << m_itemId << m_itemTemplateCrc;
}

// ======================================================================

ItemUnequipMessage::ItemUnequipMessage(uint32 const objectId, UniqueId const & itemId, bool const requirementsNoLongerMet) :
	m_objectId(objectId),
	m_itemId(itemId),
	m_requirementsNoLongerMet(requirementsNoLongerMet)
{
}

ItemUnequipMessage::ItemUnequipMessage(MessageReader & reader) :
	m_objectId(0),
	m_requirementsNoLongerMet(false)
{
	// The flag follows the item id, as in pack; it starts false.
	reader >> m_objectId >> m_itemId >> m_requirementsNoLongerMet;
}

void ItemUnequipMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId << m_itemId << m_requirementsNoLongerMet;
}

// ======================================================================

ItemGiveResponseMessage::ItemGiveResponseMessage(bool const success) :
	m_success(success)
{
}

ItemGiveResponseMessage::ItemGiveResponseMessage(MessageReader & reader) :
	m_success(false)
{
	reader >> m_success;
	// This matches the writeReserved that follows the flag in pack; the value is not kept.
	MessageWireValues::readReserved(reader);
}

void ItemGiveResponseMessage::pack(MessageWriter & writer) const
{
	writer << m_success;
	// The reserved word is written after the flag, where the reading constructor expects it.
	MessageWireValues::writeReserved(writer);
}

// ======================================================================

ItemPurchaseConfirmationWindowMessage::ItemPurchaseConfirmationWindowMessage(uint32 const itemTemplateCrc, uint32 const vendorCrc, bool const usePlatinum) :
	m_itemTemplateCrc(itemTemplateCrc),
	m_vendorCrc(vendorCrc),
	m_usePlatinum(usePlatinum)
{
}

ItemPurchaseConfirmationWindowMessage::ItemPurchaseConfirmationWindowMessage(MessageReader & reader) :
	m_itemTemplateCrc(0),
	m_vendorCrc(0),
	m_usePlatinum(false)
{
	// Item CRC, vendor CRC, then the platinum flag, the same order pack writes them.
	reader >> m_itemTemplateCrc >> m_vendorCrc >> m_usePlatinum;
}

void ItemPurchaseConfirmationWindowMessage::pack(MessageWriter & writer) const
{
	writer << m_itemTemplateCrc << m_vendorCrc << m_usePlatinum;
}

// ======================================================================

ItemPurchaseResponseMessage::ItemPurchaseResponseMessage(bool const success) :
	m_success(success)
{
}

ItemPurchaseResponseMessage::ItemPurchaseResponseMessage(MessageReader & reader) :
	m_success(false)
{
	// Only one bool, unlike the give response, which also carries a reserved word after its flag.
	reader >> m_success;
}

void ItemPurchaseResponseMessage::pack(MessageWriter & writer) const
{
	writer << m_success;
}

// ======================================================================

LoadoutNameMessage::LoadoutNameMessage(int32 const loadoutIndex, std::string const & name) :
	m_loadoutIndex(loadoutIndex),
	m_name(name)
{
}

LoadoutNameMessage::LoadoutNameMessage(MessageReader & reader) :
	m_loadoutIndex(0)
{
	// The index precedes the name in both directions.
	reader >> m_loadoutIndex >> m_name;
}

void LoadoutNameMessage::pack(MessageWriter & writer) const
{
	writer << m_loadoutIndex << m_name;
}

// ======================================================================

ItemDestroyRequestMessage::ItemDestroyRequestMessage(uint32 const objectId, UniqueId const & itemId) :
	m_objectId(objectId),
	m_itemId(itemId)
{
}

ItemDestroyRequestMessage::ItemDestroyRequestMessage(MessageReader & reader) :
	m_objectId(0)
{
	// The object id comes before the item id, as in pack.
	reader >> m_objectId >> m_itemId;
}

void ItemDestroyRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId << m_itemId;
}

// ======================================================================

ItemEquipRequestMessage::ItemEquipRequestMessage(UniqueId const & itemId) :
	m_itemId(itemId)
{
}

ItemEquipRequestMessage::ItemEquipRequestMessage(MessageReader & reader)
{
	// There are no scalar fields, so nothing is zeroed; m_itemId starts default-constructed and is
	// then overwritten by the read.
	reader >> m_itemId;
}

void ItemEquipRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_itemId;
}

// ======================================================================

ItemGiveRequestMessage::ItemGiveRequestMessage(uint32 const recipientId, UniqueId const & itemId) :
	m_recipientId(recipientId),
	m_itemId(itemId)
{
}

ItemGiveRequestMessage::ItemGiveRequestMessage(MessageReader & reader) :
	m_recipientId(0)
{
	// The recipient id comes before the item id, as in pack.
	reader >> m_recipientId >> m_itemId;
}

void ItemGiveRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_recipientId << m_itemId;
}

// ======================================================================

ItemPurchaseRequestMessage::ItemPurchaseRequestMessage(CrcString const & itemTemplateName, CrcString const & vendorName) :
	m_itemTemplateCrc(itemTemplateName.getCrc()),
	m_vendorCrc(vendorName.getCrc())
{
}

// The receiving side reads the CRCs directly. Only the sending constructor takes names and reduces
// each to its CRC with getCrc, so the names themselves never travel.
ItemPurchaseRequestMessage::ItemPurchaseRequestMessage(MessageReader & reader) :
	m_itemTemplateCrc(0),
	m_vendorCrc(0)
{
	reader >> m_itemTemplateCrc >> m_vendorCrc;
}

void ItemPurchaseRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_itemTemplateCrc << m_vendorCrc;
}

// ======================================================================

ItemRecoverRequestMessage::ItemRecoverRequestMessage(UniqueId const & itemId) :
	m_itemId(itemId)
{
}

ItemRecoverRequestMessage::ItemRecoverRequestMessage(MessageReader & reader)
{
	// As with the equip request, the item id is the only field.
	reader >> m_itemId;
}

void ItemRecoverRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_itemId;
}

// ======================================================================

ItemUnequipRequestMessage::ItemUnequipRequestMessage(UniqueId const & itemId) :
	m_itemId(itemId)
{
}

ItemUnequipRequestMessage::ItemUnequipRequestMessage(MessageReader & reader)
{
	// The item id is the only field, read into a default-constructed UniqueId.
	reader >> m_itemId;
}

void ItemUnequipRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_itemId;
}

// ======================================================================

LoadoutLoadMessage::LoadoutLoadMessage(int32 const loadoutIndex) :
	m_loadoutIndex(loadoutIndex)
{
}

LoadoutLoadMessage::LoadoutLoadMessage(MessageReader & reader) :
	m_loadoutIndex(0)
{
	// A local receives the reserved word so the reader moves past it. Its value is then dropped,
	// so any value a sender puts there is accepted.
	int32 reserved = 0;
	reader >> m_loadoutIndex >> reserved;
}

void LoadoutLoadMessage::pack(MessageWriter & writer) const
{
	// The cast selects the int32 write, matching the int32 local the reading constructor reads the
	// reserved word into.
	writer << m_loadoutIndex << static_cast<int32>(0);
}

// ======================================================================

LoadoutSaveMessage::LoadoutSaveMessage(int32 const loadoutIndex) :
	m_loadoutIndex(loadoutIndex)
{
}

LoadoutSaveMessage::LoadoutSaveMessage(MessageReader & reader) :
	m_loadoutIndex(0)
{
	int32 reserved = 0;
	// The layout is the same as LoadoutLoadMessage, the index and then a discarded reserved word;
	// only the wire name differs.
	reader >> m_loadoutIndex >> reserved;
}

void LoadoutSaveMessage::pack(MessageWriter & writer) const
{
	// The reserved word is written as an explicit int32 zero, just as in LoadoutLoadMessage.
	writer << m_loadoutIndex << static_cast<int32>(0);
}

// ======================================================================

PlatinumItemPurchaseRequestMessage::PlatinumItemPurchaseRequestMessage(CrcString const & itemTemplateName, CrcString const & vendorName) :
	PlatinumItemPurchaseRequestMessage(itemTemplateName, vendorName, UniqueId(), 0, std::string())
{
}

// Both CRCs are taken from the names here. The short constructor delegates to this one with a
// default UniqueId, dungeon 0 and an empty password, so every instance packs the same five fields
// whichever constructor made it.
PlatinumItemPurchaseRequestMessage::PlatinumItemPurchaseRequestMessage(CrcString const & itemTemplateName, CrcString const & vendorName, UniqueId const & gameInstanceId, uint32 const dungeonId, std::string const & password) :
	m_itemTemplateCrc(itemTemplateName.getCrc()),
	m_vendorCrc(vendorName.getCrc()),
	m_gameInstanceId(gameInstanceId),
	m_dungeonId(dungeonId),
	m_password(password)
{
}

PlatinumItemPurchaseRequestMessage::PlatinumItemPurchaseRequestMessage(MessageReader & reader) :
	m_itemTemplateCrc(0),
	m_vendorCrc(0),
	m_dungeonId(0)
{
	// The password comes last, after the instance and dungeon ids, and pack writes them in the
	// same order.
	reader >> m_itemTemplateCrc >> m_vendorCrc >> m_gameInstanceId >> m_dungeonId >> m_password;
}

void PlatinumItemPurchaseRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_itemTemplateCrc << m_vendorCrc << m_gameInstanceId << m_dungeonId << m_password;
}

std::string PlatinumItemPurchaseRequestMessage::describe() const
{
	// 160 bytes fit the longest fixed part. That is 27 characters for the name, 8 hex digits per
	// CRC, 10 digits for a uint32 dungeon and 20 for a 64-bit size, about 118 characters plus the
	// terminator, so snprintf never cuts it.
	char line[160];
	// For example, item 0x1a2b, vendor 0x3c, dungeon 7 and password "abc" give "item=0x00001a2b
	// vendor=0x0000003c dungeon=7 password=(3 bytes)"; only the password's size is formatted.
	snprintf(line, sizeof(line), "PlatinumItemPurchaseRequest item=0x%08x vendor=0x%08x dungeon=%u password=(%zu bytes)", m_itemTemplateCrc, m_vendorCrc, m_dungeonId, m_password.size());
	// The instance id is appended after the buffer has been copied into a std::string, so its
	// length does not count against the 160 bytes.
	return std::string(line) + " instance=" + m_gameInstanceId.getString();
}
