/*
 * Serializes the crafting recipe request and the combine response. The combine and
 * purchase-schematic requests share the recipe request's layout. Each reader constructor zeroes
 * its fields, then reads them in the order pack writes them, so a field added to one side must be
 * added to the other at the same place.
 */
#include "shared/message/CraftingMessages.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

CraftingRecipeRequestMessage::CraftingRecipeRequestMessage(uint32 const professionCrc, uint32 const schematicCrc) :
	m_professionCrc(professionCrc),
	m_schematicCrc(schematicCrc)
{
}

CraftingRecipeRequestMessage::CraftingRecipeRequestMessage(MessageReader & reader) :
	m_professionCrc(0),
	m_schematicCrc(0)
{
	// Profession CRC first, then schematic CRC, as pack writes them.
	reader >> m_professionCrc >> m_schematicCrc;
}

void CraftingRecipeRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_professionCrc << m_schematicCrc;
}

CraftingCombineResponseMessage::CraftingCombineResponseMessage(uint32 const firstValue, uint32 const secondValue, bool const success) :
	m_firstValue(firstValue),
	m_secondValue(secondValue),
	m_success(success)
{
}

CraftingCombineResponseMessage::CraftingCombineResponseMessage(MessageReader & reader) :
	m_firstValue(0),
	m_secondValue(0),
	m_success(false)
{
	reader >> m_firstValue >> m_secondValue >> m_success;
}

void CraftingCombineResponseMessage::pack(MessageWriter & writer) const
{
	writer << m_firstValue << m_secondValue << m_success;
}
