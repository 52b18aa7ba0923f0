#include "shared/message/CraftingMessages.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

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
