/*
 * Holds the data every timeline row shares and moves it between the binary form and a named-field
 * encoder. The binary form stores name, callback, a dropped justification word and two packed
 * colours; the encoder form carries only the colours and the name. initialize and validate do
 * nothing here and exist for kinds to override.
 */
#include "shared/clientEffect/TrackObject.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

namespace TrackObjectNamespace
{
	Tag const cms_trackObjectTag = makeTag("SETO");
	Tag const cms_trackObjectVersion = makeTag("0001");
	char const * const cms_trackObjectEncoderName = "Track";
}

using namespace TrackObjectNamespace;

TrackObject::TrackObject() :
	m_name(),
	m_callback(),
	m_trackColor(255, 255, 255, 255),
	m_trackTextColor(255, 0, 0, 0)
{
}

TrackObject::~TrackObject() = default;

CrcString const & TrackObject::getTypeName() const
{
	static CrcString const s_typeName("TrackObject");
	return s_typeName;
}

void TrackObject::initialize()
{
}

void TrackObject::read(DataFileReadInterface & reader)
{
	reader.enterForm(cms_trackObjectTag);
	if (reader.getCurrentTag() != cms_trackObjectVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	// The version tag opens a chunk, not a form, so the fields follow it directly.
	reader.enterChunk(cms_trackObjectVersion);
	reader.readString(m_name);
	reader.readString(m_callback);
	// Read only to step past the word; write always puts 0 there.
	static_cast<void>(reader.readInt32());
	// Each colour is one 32-bit ARGB word, matching getArgb on write.
	m_trackColor.setArgb(reader.readUint32());
	m_trackTextColor.setArgb(reader.readUint32());
	reader.exitChunk();
	reader.exitForm();
}

void TrackObject::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_trackObjectTag);
	writer.insertChunk(cms_trackObjectVersion);
	writer.writeString(m_name, "name");
	writer.writeString(m_callback, "callback");
	writer.writeInt32(0, "justification");
	writer.writeUint32(m_trackColor.getArgb(), "trackColor");
	writer.writeUint32(m_trackTextColor.getArgb(), "trackTextColor");
	writer.exitChunk();
	writer.exitForm();
}

void TrackObject::encode(DataEncoder & encoder) const
{
	DataEncoder track;
	track.setColor("trackColor", m_trackColor);
	track.setColor("trackTextColor", m_trackTextColor);
	track.setString("name", m_name);
	// The callback is left out, so decode never changes it.
	encoder.setSubEncoder(cms_trackObjectEncoderName, track);
}

void TrackObject::decode(DataEncoder const & encoder)
{
	DataEncoder track;
	// Without a "Track" sub-encoder the object keeps all its current values.
	if (!encoder.getSubEncoder(cms_trackObjectEncoderName, track))
		return;
	track.getColor("trackColor", m_trackColor);
	track.getColor("trackTextColor", m_trackTextColor);
	track.getString("name", m_name);
}

void TrackObject::validate(CrcString const & /*context*/) const
{
}

CrcString const & TrackObject::getName() const
{
	return m_name;
}

void TrackObject::setName(CrcString const & name)
{
	m_name = name;
}

CrcString const & TrackObject::getCallback() const
{
	return m_callback;
}

PackedArgb TrackObject::getTrackColor() const
{
	return m_trackColor;
}

PackedArgb TrackObject::getTrackTextColor() const
{
	return m_trackTextColor;
}

void TrackObject::setTrackColors(PackedArgb const trackColor, PackedArgb const trackTextColor)
{
	m_trackColor = trackColor;
	m_trackTextColor = trackTextColor;
}
