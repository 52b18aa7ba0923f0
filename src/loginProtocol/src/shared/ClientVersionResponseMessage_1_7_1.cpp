/*
 * Sends a status followed by a fixed second int32.
 */
#include "shared/ClientVersionResponseMessage_1_7_1.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

namespace ClientVersionResponseMessage_1_7_1Namespace
{
	// Written after the status in every packed message.
	int32 const cms_secondValue = 66;
}

ClientVersionResponseMessage_1_7_1::ClientVersionResponseMessage_1_7_1(int32 const status) :
	m_status(status)
{
}

ClientVersionResponseMessage_1_7_1::ClientVersionResponseMessage_1_7_1(MessageReader & reader) :
	m_status(0)
{
	int32 second = 0;
	reader >> m_status;
	// Read into a local only to move past it; the value is discarded.
	reader >> second;
}

void ClientVersionResponseMessage_1_7_1::pack(MessageWriter & writer) const
{
	writer << m_status;
	writer << ClientVersionResponseMessage_1_7_1Namespace::cms_secondValue;
}
