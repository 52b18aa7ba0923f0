/*
 * Builds, reads and packs the recovery response: the result, then its parameter list.
 */
#include "shared/AccountRecoverResponseMessage.h"

#include "shared/message/MessageContainer.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

AccountRecoverResponseMessage::AccountRecoverResponseMessage(uint32 const result, std::vector<ParameterPair> const & parameters) :
	m_result(result),
	m_parameters(parameters)
{
}

AccountRecoverResponseMessage::AccountRecoverResponseMessage(MessageReader & reader) :
	m_result(0)
{
	reader >> m_result;
	MessageContainer::readList(reader, m_parameters);
}

// Must write in the order the reader constructor reads, result first, or a packed message will not
// read back.
void AccountRecoverResponseMessage::pack(MessageWriter & writer) const
{
	writer << m_result;
	MessageContainer::writeList(writer, m_parameters);
}
