#ifndef INCLUDED_ItemMessages_H
#define INCLUDED_ItemMessages_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"
#include "shared/random/UniqueId.h"

#include <string>

class CrcString;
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

// ======================================================================

// Asks to sell or destroy an item of the player's object.
class ItemDestroyRequestMessage : public MessageBase
{
	MESSAGE_TYPE("ItemDestroyRequest")

public:
	ItemDestroyRequestMessage(uint32 objectId, UniqueId const & itemId);
	explicit ItemDestroyRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }
	UniqueId const & getItemId() const { return m_itemId; }

private:
	uint32 m_objectId;
	UniqueId m_itemId;
};

// ======================================================================

// Asks to equip a carried item.
class ItemEquipRequestMessage : public MessageBase
{
	MESSAGE_TYPE("ItemEquipRequest")

public:
	explicit ItemEquipRequestMessage(UniqueId const & itemId);
	explicit ItemEquipRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	UniqueId const & getItemId() const { return m_itemId; }

private:
	UniqueId m_itemId;
};

// ======================================================================

// Asks to give a carried item to another player's object.
class ItemGiveRequestMessage : public MessageBase
{
	MESSAGE_TYPE("ItemTradeRequest")

public:
	ItemGiveRequestMessage(uint32 recipientId, UniqueId const & itemId);
	explicit ItemGiveRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getRecipientId() const { return m_recipientId; }
	UniqueId const & getItemId() const { return m_itemId; }

private:
	uint32 m_recipientId;
	UniqueId m_itemId;
};

// ======================================================================

// Asks to buy an item of a vendor, both by the CRC of their file names.
class ItemPurchaseRequestMessage : public MessageBase
{
	MESSAGE_TYPE("ItemPurchaseRequest")

public:
	ItemPurchaseRequestMessage(CrcString const & itemTemplateName, CrcString const & vendorName);
	explicit ItemPurchaseRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getItemTemplateCrc() const { return m_itemTemplateCrc; }
	uint32 getVendorCrc() const { return m_vendorCrc; }

private:
	uint32 m_itemTemplateCrc;
	uint32 m_vendorCrc;
};

// ======================================================================

// Asks to take back an item of the recoverable list.
class ItemRecoverRequestMessage : public MessageBase
{
	MESSAGE_TYPE("ItemRecoverRequest")

public:
	explicit ItemRecoverRequestMessage(UniqueId const & itemId);
	explicit ItemRecoverRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	UniqueId const & getItemId() const { return m_itemId; }

private:
	UniqueId m_itemId;
};

// ======================================================================

// Asks to unequip a worn item.
class ItemUnequipRequestMessage : public MessageBase
{
	MESSAGE_TYPE("ItemUnequipRequest")

public:
	explicit ItemUnequipRequestMessage(UniqueId const & itemId);
	explicit ItemUnequipRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	UniqueId const & getItemId() const { return m_itemId; }

private:
	UniqueId m_itemId;
};

// ======================================================================

// Asks to wear a saved loadout; a reserved zero word follows the index.
class LoadoutLoadMessage : public MessageBase
{
	MESSAGE_TYPE("LoadoutLoad")

public:
	explicit LoadoutLoadMessage(int32 loadoutIndex);
	explicit LoadoutLoadMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	int32 getLoadoutIndex() const { return m_loadoutIndex; }

private:
	int32 m_loadoutIndex;
};

// ======================================================================

// Asks to save what is worn as a loadout; a reserved zero word follows the index.
class LoadoutSaveMessage : public MessageBase
{
	MESSAGE_TYPE("LoadoutSave")

public:
	explicit LoadoutSaveMessage(int32 loadoutIndex);
	explicit LoadoutSaveMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	int32 getLoadoutIndex() const { return m_loadoutIndex; }

private:
	int32 m_loadoutIndex;
};

// ======================================================================

// Asks to buy an item of a vendor with platinum. The long form also names the game the
// purchase lets the player host or join: its instance id, dungeon id and password. The
// password is never written to a log: describe shows its length only.
class PlatinumItemPurchaseRequestMessage : public MessageBase
{
	MESSAGE_TYPE("PlatinumItemPurchaseRequest")

public:
	// An all-zero instance id, dungeon 0 and no password.
	PlatinumItemPurchaseRequestMessage(CrcString const & itemTemplateName, CrcString const & vendorName);
	PlatinumItemPurchaseRequestMessage(CrcString const & itemTemplateName, CrcString const & vendorName, UniqueId const & gameInstanceId, uint32 dungeonId, std::string const & password);
	explicit PlatinumItemPurchaseRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;
	// The fields for a log line, the password as its length.
	std::string describe() const;

	uint32 getItemTemplateCrc() const { return m_itemTemplateCrc; }
	uint32 getVendorCrc() const { return m_vendorCrc; }
	UniqueId const & getGameInstanceId() const { return m_gameInstanceId; }
	uint32 getDungeonId() const { return m_dungeonId; }
	std::string const & getPassword() const { return m_password; }

private:
	uint32 m_itemTemplateCrc;
	uint32 m_vendorCrc;
	UniqueId m_gameInstanceId;
	uint32 m_dungeonId;
	std::string m_password;
};

#endif
