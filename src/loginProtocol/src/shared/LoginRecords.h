#ifndef INCLUDED_LoginRecords_H
#define INCLUDED_LoginRecords_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <map>
#include <string>

class MessageReader;
class MessageWriter;

// Records inside the login messages, each read and written field by field in wire order.
// cms_minimumWireSize is the fewest bytes an entry takes, which bounds a list's count
// against the bytes left. Parameter pairs are the engine's ParameterPair.

// A data file the authentication server expects on disk: its name, the data-file CRC that
// File::getCrc gives, and its length in bytes.
struct AuthFileRecord
{
	static size_t const cms_minimumWireSize = 2 + 4 + 4;

	CrcString fileName;
	uint32 crc = 0;
	uint32 length = 0;

	bool operator==(AuthFileRecord const & rhs) const = default;
};

MessageReader & operator>>(MessageReader & reader, AuthFileRecord & value);
MessageWriter & operator<<(MessageWriter & writer, AuthFileRecord const & value);

// A server cluster the player may choose. Its properties travel as a list of name and value
// pairs; a later pair with a name already present replaces the value.
struct AuthCluster
{
	static size_t const cms_minimumWireSize = 2 + 4 + 2;
	static int32 const cms_maximumStatus = 3;

	std::string name;
	// Clamped to 0 to 3 when read.
	int32 status = 0;
	std::map<std::string, std::string> properties;

	bool operator==(AuthCluster const & rhs) const = default;
};

MessageReader & operator>>(MessageReader & reader, AuthCluster & value);
MessageWriter & operator<<(MessageWriter & writer, AuthCluster const & value);

// One identifier the platform knows the device by: the CRC-32C of the identifier kind's
// name and the identifier, scrambled on the wire.
struct DeviceIdentifier
{
	// The kind, then a scrambled string of at least a seed and a length.
	static size_t const cms_minimumWireSize = 4 + 4 + 2;

	uint32 kindCrc = 0;
	std::string value;

	bool operator==(DeviceIdentifier const & rhs) const = default;
};

MessageReader & operator>>(MessageReader & reader, DeviceIdentifier & value);
MessageWriter & operator<<(MessageWriter & writer, DeviceIdentifier const & value);

#endif
