#ifndef INCLUDED_AccountReferral_H
#define INCLUDED_AccountReferral_H

#include "shared/core/Types.h"

#include <string>

class MessageReader;
class MessageWriter;

// A person referred to the game. On the wire the status comes first, then the e-mail address
// and the name as scrambled strings, each carrying the process-wide generator's state as its
// seed; the memory order differs on purpose.
struct AccountReferral
{
	// status, then two scrambled strings of at least a seed and a length each.
	static size_t const cms_minimumWireSize = 4 + 6 + 6;

	std::string name;
	uint32 status = 0;
	std::string emailAddress;

	bool operator==(AccountReferral const & rhs) const = default;
};

MessageReader & operator>>(MessageReader & reader, AccountReferral & value);
MessageWriter & operator<<(MessageWriter & writer, AccountReferral const & value);

#endif
