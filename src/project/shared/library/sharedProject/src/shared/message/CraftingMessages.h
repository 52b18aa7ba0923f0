#ifndef INCLUDED_CraftingMessages_H
#define INCLUDED_CraftingMessages_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"

class MessageReader;

// Asks the zone server to make a recipe of a profession: the CRCs of the profession's file
// name (as fetched) and of the recipe's schematic.
class CraftingCombineRequestMessage : public MessageBase
{
	MESSAGE_TYPE("CraftingCombineRequest")

public:
	CraftingCombineRequestMessage(uint32 professionCrc, uint32 schematicCrc);
	explicit CraftingCombineRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getProfessionCrc() const { return m_professionCrc; }
	uint32 getSchematicCrc() const { return m_schematicCrc; }

private:
	uint32 m_professionCrc;
	uint32 m_schematicCrc;
};

// Asks the zone server to sell the player a recipe's schematic, laid out as the combine request.
class CraftingPurchaseSchematicRequestMessage : public MessageBase
{
	MESSAGE_TYPE("CraftingPurchaseSchematicRequest")

public:
	CraftingPurchaseSchematicRequestMessage(uint32 professionCrc, uint32 schematicCrc);
	explicit CraftingPurchaseSchematicRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getProfessionCrc() const { return m_professionCrc; }
	uint32 getSchematicCrc() const { return m_schematicCrc; }

private:
	uint32 m_professionCrc;
	uint32 m_schematicCrc;
};

// The zone server's answer to a combine request. The two words before the flag are carried
// as they come; the client reads only the flag.
class CraftingCombineResponseMessage : public MessageBase
{
	MESSAGE_TYPE("CraftingCombineResponse")

public:
	CraftingCombineResponseMessage(uint32 firstValue, uint32 secondValue, bool success);
	explicit CraftingCombineResponseMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getFirstValue() const { return m_firstValue; }
	uint32 getSecondValue() const { return m_secondValue; }
	bool getSuccess() const { return m_success; }

private:
	uint32 m_firstValue;
	uint32 m_secondValue;
	bool m_success;
};

#endif
