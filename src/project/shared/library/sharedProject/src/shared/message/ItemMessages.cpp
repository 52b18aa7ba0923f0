#include "shared/message/ItemMessages.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

// ======================================================================

ItemCreateMessage::ItemCreateMessage(uint32 const objectId, UniqueId const & itemId, uint32 const itemTemplateCrc, int32 const source, std::string const & giverName) :
	m_objectId(objectId),
	m_itemId(itemId),
	m_itemTemplateCrc(itemTemplateCrc),
	m_source(source),
	m_giverName(giverName)
{
}

ItemCreateMessage::ItemCreateMessage(MessageReader & reader) :
	m_objectId(0),
	m_itemTemplateCrc(0),
	m_source(0)
{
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
	MessageWireValues::readReserved(reader);
}

void ItemGiveResponseMessage::pack(MessageWriter & writer) const
{
	writer << m_success;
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
	reader >> m_loadoutIndex >> m_name;
}

void LoadoutNameMessage::pack(MessageWriter & writer) const
{
	writer << m_loadoutIndex << m_name;
}
