/*
 * Reads and writes an AccountReferral in wire order: status as a signed 32-bit integer, then
 * e-mail address, then name, both through ScrambledString.
 */
#include "shared/message/AccountReferral.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"
#include "shared/random/ScrambledString.h"

MessageReader & operator>>(MessageReader & reader, AccountReferral & value)
{
	int32 status = 0;
	reader >> status;
	// The bits are kept, so -1 on the wire becomes 0xFFFFFFFF, and the writer casts it back.
	value.status = static_cast<uint32>(status);
	value.emailAddress = ScrambledString::read(reader);
	value.name = ScrambledString::read(reader);
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, AccountReferral const & value)
{
	writer << static_cast<int32>(value.status);
	ScrambledString::write(writer, value.emailAddress);
	ScrambledString::write(writer, value.name);
	return writer;
}
