#ifndef INCLUDED_UserAuthenticateFailureMessage_H
#define INCLUDED_UserAuthenticateFailureMessage_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"
#include "shared/message/ParameterPair.h"

#include <vector>

class MessageReader;

// The login was refused: the id of the notify-table entry that says why, and the pairs
// that fill its text.
class UserAuthenticateFailureMessage : public MessageBase
{
	MESSAGE_TYPE("UserAuthenticateFailure")

public:
	UserAuthenticateFailureMessage(uint32 result, std::vector<ParameterPair> const & parameters);
	explicit UserAuthenticateFailureMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getResult() const { return m_result; }
	std::vector<ParameterPair> const & getParameters() const { return m_parameters; }

private:
	uint32 m_result;
	std::vector<ParameterPair> m_parameters;
};

#endif
