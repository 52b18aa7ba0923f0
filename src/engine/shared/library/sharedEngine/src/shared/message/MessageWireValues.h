#ifndef INCLUDED_MessageWireValues_H
#define INCLUDED_MessageWireValues_H

#include "shared/core/Types.h"

class MessageReader;
class MessageWriter;
class PackedArgb;
class Quaternion;
class TimeSpan;
class Timestamp;
class UniqueId;
class Vector;

// Wire forms of the engine's value types inside messages, beside the primitives of the reader
// and writer: a Vector as three floats, a rotation packed into one uint32, a UniqueId as its
// 16 bytes, a PackedArgb as one uint32, Timestamp and TimeSpan as 8-byte seconds, and the
// reserved word that is written as 0 and read and dropped.
class MessageWireValues
{
public:
	// The greatest component (by signed value, the higher index on a tie) is dropped and
	// rebuilt on unpacking; the other three travel as 9-bit magnitudes with a sign bit each.
	static uint32 packRotation(Quaternion const & rotation);
	static Quaternion unpackRotation(uint32 packed);

	static void readReserved(MessageReader & reader);
	static void writeReserved(MessageWriter & writer);
};

MessageReader & operator>>(MessageReader & reader, Vector & value);
MessageWriter & operator<<(MessageWriter & writer, Vector const & value);

// A Quaternion on the wire is always the packed rotation.
MessageReader & operator>>(MessageReader & reader, Quaternion & value);
MessageWriter & operator<<(MessageWriter & writer, Quaternion const & value);

MessageReader & operator>>(MessageReader & reader, UniqueId & value);
MessageWriter & operator<<(MessageWriter & writer, UniqueId const & value);

MessageReader & operator>>(MessageReader & reader, PackedArgb & value);
MessageWriter & operator<<(MessageWriter & writer, PackedArgb const & value);

MessageReader & operator>>(MessageReader & reader, Timestamp & value);
MessageWriter & operator<<(MessageWriter & writer, Timestamp const & value);

MessageReader & operator>>(MessageReader & reader, TimeSpan & value);
MessageWriter & operator<<(MessageWriter & writer, TimeSpan const & value);

#endif
