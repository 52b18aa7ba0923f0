/*
 * Provides the stream operators for three record types, each moving fields in the order its struct
 * lists them. AuthFileRecord moves its three fields directly. AuthCluster clamps its status on
 * read and converts between its property map and a list of ParameterPair. DeviceIdentifier sends
 * its kind CRC plainly and its text through ScrambledString.
 */
#include "shared/LoginRecords.h"

#include "shared/message/MessageContainer.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"
#include "shared/message/ParameterPair.h"
#include "shared/random/ScrambledString.h"

#include <vector>

// ======================================================================

MessageReader & operator>>(MessageReader & reader, AuthFileRecord & value)
{
	reader >> value.fileName;
	reader >> value.crc;
	reader >> value.length;
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, AuthFileRecord const & value)
{
	writer << value.fileName;
	writer << value.crc;
	writer << value.length;
	return writer;
}

// ======================================================================

MessageReader & operator>>(MessageReader & reader, AuthCluster & value)
{
	reader >> value.name;
	reader >> value.status;
	// For example, a sent status of -2 reads as 0, 7 reads as 3, and 2 is kept.
	if (value.status < 0)
		value.status = 0;
	else if (value.status > AuthCluster::cms_maximumStatus)
		value.status = AuthCluster::cms_maximumStatus;

	std::vector<ParameterPair> pairs;
	MessageContainer::readList(reader, pairs);
	// Cleared so that reading into a reused record keeps no properties from before.
	value.properties.clear();
	for (ParameterPair const & pair : pairs)
		value.properties[pair.name] = pair.value;
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, AuthCluster const & value)
{
	writer << value.name;
	writer << value.status;
	std::vector<ParameterPair> pairs;
	pairs.reserve(value.properties.size());
	// The map iterates in key order, so the pairs go out sorted by name whatever order they were
	// read in. The status is written as stored, without clamping.
	for (auto const & property : value.properties)
		pairs.push_back(ParameterPair{property.first, property.second});
	MessageContainer::writeList(writer, pairs);
	return writer;
}

// ======================================================================

MessageReader & operator>>(MessageReader & reader, DeviceIdentifier & value)
{
	reader >> value.kindCrc;
	value.value = ScrambledString::read(reader);
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, DeviceIdentifier const & value)
{
	writer << value.kindCrc;
	ScrambledString::write(writer, value.value);
	return writer;
}
