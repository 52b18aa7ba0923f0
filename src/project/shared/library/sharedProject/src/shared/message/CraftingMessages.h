#ifndef INCLUDED_CraftingMessages_H
#define INCLUDED_CraftingMessages_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"

class MessageReader;

// The crafting requests: a recipe of a profession, as the CRCs of the profession's file name
// (as fetched) and of the recipe's schematic.
class CraftingRecipeRequestMessage : public MessageBase
{
public:
	CraftingRecipeRequestMessage(uint32 professionCrc, uint32 schematicCrc);
	explicit CraftingRecipeRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getProfessionCrc() const { return m_professionCrc; }
	uint32 getSchematicCrc() const { return m_schematicCrc; }

private:
	uint32 m_professionCrc;
	uint32 m_schematicCrc;
};

#define CRAFTING_RECIPE_REQUEST_MESSAGE(Class, wireName) \
	class Class : public CraftingRecipeRequestMessage \
	{ \
		MESSAGE_TYPE(wireName) \
	public: \
		Class(uint32 const professionCrc, uint32 const schematicCrc) : CraftingRecipeRequestMessage(professionCrc, schematicCrc) {} \
		explicit Class(MessageReader & reader) : CraftingRecipeRequestMessage(reader) {} \
	};

// Makes the recipe's product of its components.
CRAFTING_RECIPE_REQUEST_MESSAGE(CraftingCombineRequestMessage, "CraftingCombineRequest")
// Buys the recipe's schematic.
CRAFTING_RECIPE_REQUEST_MESSAGE(CraftingPurchaseSchematicRequestMessage, "CraftingPurchaseSchematicRequest")

#undef CRAFTING_RECIPE_REQUEST_MESSAGE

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
