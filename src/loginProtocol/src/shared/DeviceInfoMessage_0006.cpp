/*
 * Moves a device description as one Data value: the install id as a plain int32, then eight
 * strings, each through ScrambledString, then the identifier list through MessageContainer. pack
 * and the reader constructor walk the fields in the same order. A new field must be added at the
 * same point in both, or every later field is read from the wrong bytes.
 */
#include "shared/DeviceInfoMessage_0006.h"

#include "shared/message/MessageContainer.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"
#include "shared/random/ScrambledString.h"

DeviceInfoMessage_0006::DeviceInfoMessage_0006(Data const & data) :
	m_data(data)
{
}

DeviceInfoMessage_0006::DeviceInfoMessage_0006(MessageReader & reader) :
	m_data()
{
	reader >> m_data.installId;
	// Each text comes back from ScrambledString::read, so m_data holds the strings as read rather
	// than their wire form.
	m_data.deviceId = ScrambledString::read(reader);
	m_data.deviceModel = ScrambledString::read(reader);
	m_data.systemVersion = ScrambledString::read(reader);
	m_data.applicationVersion = ScrambledString::read(reader);
	m_data.countryCode = ScrambledString::read(reader);
	m_data.languageCode = ScrambledString::read(reader);
	m_data.pushToken = ScrambledString::read(reader);
	m_data.source = ScrambledString::read(reader);
	// The identifiers come last, each entry going through DeviceIdentifier's stream operators.
	MessageContainer::readList(reader, m_data.identifiers);
}

void DeviceInfoMessage_0006::pack(MessageWriter & writer) const
{
	writer << m_data.installId;
	ScrambledString::write(writer, m_data.deviceId);
	ScrambledString::write(writer, m_data.deviceModel);
	ScrambledString::write(writer, m_data.systemVersion);
	ScrambledString::write(writer, m_data.applicationVersion);
	ScrambledString::write(writer, m_data.countryCode);
	ScrambledString::write(writer, m_data.languageCode);
	ScrambledString::write(writer, m_data.pushToken);
	ScrambledString::write(writer, m_data.source);
	MessageContainer::writeList(writer, m_data.identifiers);
}
