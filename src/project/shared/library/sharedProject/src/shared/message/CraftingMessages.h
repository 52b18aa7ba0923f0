#ifndef INCLUDED_CraftingMessages_H
#define INCLUDED_CraftingMessages_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"

class MessageReader;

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
