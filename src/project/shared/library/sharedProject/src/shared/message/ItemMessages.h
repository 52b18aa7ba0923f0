#ifndef INCLUDED_ItemMessages_H
#define INCLUDED_ItemMessages_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"
#include "shared/random/UniqueId.h"

#include <string>

class MessageReader;

// The zone server's reports of items on objects (created, destroyed, equipped, unequipped),
// its answers to give and purchase requests, the purchase confirmation it can open and a
// loadout's name. Objects go by network id, items by their 16-byte id, templates and vendors
// by the CRC of their file names.

// ======================================================================

// An item created in an object's inventory. Source: 0 received, 1 given by the player named,
// 2 purchased.
class ItemCreateMessage : public MessageBase
{
	MESSAGE_TYPE("ItemCreate")

public:
	ItemCreateMessage(uint32 objectId, UniqueId const & itemId, uint32 itemTemplateCrc, int32 source, std::string const & giverName);
	explicit ItemCreateMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }
	UniqueId const & getItemId() const { return m_itemId; }
	uint32 getItemTemplateCrc() const { return m_itemTemplateCrc; }
	int32 getSource() const { return m_source; }
	std::string const & getGiverName() const { return m_giverName; }

private:
	uint32 m_objectId;
	UniqueId m_itemId;
	uint32 m_itemTemplateCrc;
	int32 m_source;
	std::string m_giverName;
};

// ======================================================================

// An item leaves an object's inventory, into its recoverable items when the flag is set.
class ItemDestroyMessage : public MessageBase
{
	MESSAGE_TYPE("ItemDestroy")

public:
	ItemDestroyMessage(uint32 objectId, UniqueId const & itemId, bool recoverable);
	explicit ItemDestroyMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }
	UniqueId const & getItemId() const { return m_itemId; }
	bool isRecoverable() const { return m_recoverable; }

private:
	uint32 m_objectId;
	UniqueId m_itemId;
	bool m_recoverable;
};

// ======================================================================

// An object equips an item (another object's item comes with its template's CRC).
class ItemEquipMessage : public MessageBase
{
	MESSAGE_TYPE("ItemEquip")

public:
	ItemEquipMessage(uint32 objectId, UniqueId const & itemId, uint32 itemTemplateCrc);
	explicit ItemEquipMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }
	UniqueId const & getItemId() const { return m_itemId; }
	uint32 getItemTemplateCrc() const { return m_itemTemplateCrc; }

private:
	uint32 m_objectId;
	UniqueId m_itemId;
	uint32 m_itemTemplateCrc;
};

// ======================================================================

// An object unequips an item, possibly because its wearer no longer meets its requirements.
class ItemUnequipMessage : public MessageBase
{
	MESSAGE_TYPE("ItemUnequip")

public:
	ItemUnequipMessage(uint32 objectId, UniqueId const & itemId, bool requirementsNoLongerMet);
	explicit ItemUnequipMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }
	UniqueId const & getItemId() const { return m_itemId; }
	bool areRequirementsNoLongerMet() const { return m_requirementsNoLongerMet; }

private:
	uint32 m_objectId;
	UniqueId m_itemId;
	bool m_requirementsNoLongerMet;
};

// ======================================================================

// The answer to a give request; it travels under the trade's wire name, with a reserved word.
class ItemGiveResponseMessage : public MessageBase
{
	MESSAGE_TYPE("ItemTradeResponse")

public:
	explicit ItemGiveResponseMessage(bool success);
	explicit ItemGiveResponseMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	bool getSuccess() const { return m_success; }

private:
	bool m_success;
};

// ======================================================================

// The server asks the player to confirm buying a vendor's item, for platinum when the flag is set.
class ItemPurchaseConfirmationWindowMessage : public MessageBase
{
	MESSAGE_TYPE("ItemPurchaseConfirmationWindow")

public:
	ItemPurchaseConfirmationWindowMessage(uint32 itemTemplateCrc, uint32 vendorCrc, bool usePlatinum);
	explicit ItemPurchaseConfirmationWindowMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getItemTemplateCrc() const { return m_itemTemplateCrc; }
	uint32 getVendorCrc() const { return m_vendorCrc; }
	bool getUsePlatinum() const { return m_usePlatinum; }

private:
	uint32 m_itemTemplateCrc;
	uint32 m_vendorCrc;
	bool m_usePlatinum;
};

// ======================================================================

class ItemPurchaseResponseMessage : public MessageBase
{
	MESSAGE_TYPE("ItemPurchaseResponse")

public:
	explicit ItemPurchaseResponseMessage(bool success);
	explicit ItemPurchaseResponseMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	bool getSuccess() const { return m_success; }

private:
	bool m_success;
};

// ======================================================================

// A loadout's name (both directions).
class LoadoutNameMessage : public MessageBase
{
	MESSAGE_TYPE("LoadoutName")

public:
	LoadoutNameMessage(int32 loadoutIndex, std::string const & name);
	explicit LoadoutNameMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	int32 getLoadoutIndex() const { return m_loadoutIndex; }
	std::string const & getName() const { return m_name; }

private:
	int32 m_loadoutIndex;
	std::string m_name;
};

#endif
