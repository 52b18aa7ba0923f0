#include "shared/message/CraftingMessages.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

CraftingCombineRequestMessage::CraftingCombineRequestMessage(uint32 const professionCrc, uint32 const schematicCrc) :
	m_professionCrc(professionCrc),
	m_schematicCrc(schematicCrc)
{
}

CraftingCombineRequestMessage::CraftingCombineRequestMessage(MessageReader & reader) :
	m_professionCrc(0),
	m_schematicCrc(0)
{
	reader >> m_professionCrc >> m_schematicCrc;
}

void CraftingCombineRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_professionCrc << m_schematicCrc;
}

CraftingPurchaseSchematicRequestMessage::CraftingPurchaseSchematicRequestMessage(uint32 const professionCrc, uint32 const schematicCrc) :
	m_professionCrc(professionCrc),
	m_schematicCrc(schematicCrc)
{
}

CraftingPurchaseSchematicRequestMessage::CraftingPurchaseSchematicRequestMessage(MessageReader & reader) :
	m_professionCrc(0),
	m_schematicCrc(0)
{
	reader >> m_professionCrc >> m_schematicCrc;
}

void CraftingPurchaseSchematicRequestMessage::pack(MessageWriter & writer) const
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
