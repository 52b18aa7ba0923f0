/*
 * Declares six stash messages over MessageBase: two item moves keyed by UniqueId, one
 * full-contents list and three signed amount messages. Each is built from values to send, or from
 * a MessageReader to receive, and exposes its fields through const getters.
 */
#ifndef INCLUDED_StashMessages_H
#define INCLUDED_StashMessages_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"
#include "shared/message/MessageRecords.h"
#include "shared/random/UniqueId.h"

#include <vector>

// Only MessageReader is declared here; MessageWriter, which every pack uses, must come in through
// the includes.
class MessageReader;

// Items, gold and potions kept in the stash.

// ======================================================================

// An item moves into the stash; the client sends the kind as 0.
class AddItemToStashMessage : public MessageBase
{
	MESSAGE_TYPE("AddItemToStash")

public:
	AddItemToStashMessage(UniqueId const & itemId, uint32 itemTemplateCrc);
	explicit AddItemToStashMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	UniqueId const & getItemId() const { return m_itemId; }
	// Returns whatever CRC arrived, including the 0 a client sends.
	uint32 getItemTemplateCrc() const { return m_itemTemplateCrc; }

private:
	UniqueId m_itemId;
	uint32 m_itemTemplateCrc;
};

// ======================================================================

// An item leaves the stash.
class RemoveItemFromStashMessage : public MessageBase
{
	MESSAGE_TYPE("RemoveItemFromStash")

public:
	explicit RemoveItemFromStashMessage(UniqueId const & itemId);
	explicit RemoveItemFromStashMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	UniqueId const & getItemId() const { return m_itemId; }

private:
	// Removal carries only the id, with no template CRC.
	UniqueId m_itemId;
};

// ======================================================================

// Everything in the stash.
class StashContentsMessage : public MessageBase
{
	MESSAGE_TYPE("StashContents")

public:
	explicit StashContentsMessage(std::vector<StashItem> const & items);
	explicit StashContentsMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	// The reference stays valid only while the message lives.
	std::vector<StashItem> const & getItems() const { return m_items; }

private:
	// Copied from the caller's vector in the value constructor.
	std::vector<StashItem> m_items;
};

// ======================================================================

// Gold into (positive) or out of (negative) the stash.
class StashGoldMessage : public MessageBase
{
	MESSAGE_TYPE("StashGold")

public:
	// explicit stops a bare int32 from converting silently into a gold message.
	explicit StashGoldMessage(int32 amount);
	explicit StashGoldMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	// Zero is carried like any other value; nothing here rejects it.
	int32 getAmount() const { return m_amount; }

private:
	int32 m_amount;
};

// ======================================================================

// Health potions into or out of the stash.
class StashHealthPotionsMessage : public MessageBase
{
	MESSAGE_TYPE("StashHealthPotions")

public:
	// Same single-int32 shape as StashGoldMessage, so the type, not the payload, tells them apart.
	explicit StashHealthPotionsMessage(int32 amount);
	explicit StashHealthPotionsMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	int32 getAmount() const { return m_amount; }

private:
	int32 m_amount;
};

// ======================================================================

// Mana potions into or out of the stash.
class StashManaPotionsMessage : public MessageBase
{
	MESSAGE_TYPE("StashManaPotions")

public:
	explicit StashManaPotionsMessage(int32 amount);
	explicit StashManaPotionsMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	int32 getAmount() const { return m_amount; }

private:
	int32 m_amount;
};

#endif
