#ifndef INCLUDED_AccountRecoverResponseMessage_H
#define INCLUDED_AccountRecoverResponseMessage_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"
#include "shared/message/ParameterPair.h"

#include <vector>

class MessageReader;

// The answer to a recovery request: 0 for success, otherwise the id of a notify-table
// entry, with the pairs that fill its text.
class AccountRecoverResponseMessage : public MessageBase
{
	MESSAGE_TYPE("AccountRecoverResponse")

public:
	AccountRecoverResponseMessage(uint32 result, std::vector<ParameterPair> const & parameters);
	explicit AccountRecoverResponseMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getResult() const { return m_result; }
	std::vector<ParameterPair> const & getParameters() const { return m_parameters; }

private:
	uint32 m_result;
	std::vector<ParameterPair> m_parameters;
};

#endif
