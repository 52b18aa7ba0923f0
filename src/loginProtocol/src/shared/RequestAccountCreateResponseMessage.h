#ifndef INCLUDED_RequestAccountCreateResponseMessage_H
#define INCLUDED_RequestAccountCreateResponseMessage_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"
#include "shared/message/ParameterPair.h"

#include <vector>

class MessageReader;

// The answer to an account creation: 0 for success, otherwise the id of a notify-table
// entry, with the pairs that fill its text.
class RequestAccountCreateResponseMessage : public MessageBase
{
	MESSAGE_TYPE("RequestAccountCreateResponse")

public:
	RequestAccountCreateResponseMessage(uint32 result, std::vector<ParameterPair> const & parameters);
	explicit RequestAccountCreateResponseMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getResult() const { return m_result; }
	std::vector<ParameterPair> const & getParameters() const { return m_parameters; }

private:
	uint32 m_result;
	std::vector<ParameterPair> m_parameters;
};

#endif
