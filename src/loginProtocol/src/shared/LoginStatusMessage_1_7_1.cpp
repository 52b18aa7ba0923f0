/*
 * Carries an availability flag and a status, and maps any status outside the known range to
 * cms_unknownStatus both when the message is built and when it is read.
 */
#include "shared/LoginStatusMessage_1_7_1.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

namespace LoginStatusMessage_1_7_1Namespace
{
	int32 const cms_thirdValue = 0;
	int32 const cms_fourthValue = 66;

	bool isKnownStatus(int32 const status)
	{
		return status >= 0 && status < LoginStatusMessage_1_7_1::cms_unknownStatus;
	}
}

LoginStatusMessage_1_7_1::LoginStatusMessage_1_7_1(bool const available, int32 const status) :
	m_available(available),
	m_status(LoginStatusMessage_1_7_1Namespace::isKnownStatus(status) ? status : cms_unknownStatus)
{
}

LoginStatusMessage_1_7_1::LoginStatusMessage_1_7_1(MessageReader & reader) :
	m_available(false),
	m_status(0)
{
	// The status is a single byte on the wire, widened to int32 after reading.
	int8 status = 0;
	int32 third = 0;
	int32 fourth = 0;
	reader >> m_available;
	reader >> status;
	reader >> third;
	// Both trailing values are read only to move past them.
	reader >> fourth;
	m_status = LoginStatusMessage_1_7_1Namespace::isKnownStatus(status) ? status : cms_unknownStatus;
}

void LoginStatusMessage_1_7_1::pack(MessageWriter & writer) const
{
	writer << m_available;
	// For example, a status of 2 goes out as 2, but a stored 4 goes out as -1, which a reader
	// turns back into 4.
	writer << static_cast<int8>(LoginStatusMessage_1_7_1Namespace::isKnownStatus(m_status) ? m_status : -1);
	writer << LoginStatusMessage_1_7_1Namespace::cms_thirdValue;
	writer << LoginStatusMessage_1_7_1Namespace::cms_fourthValue;
}
