#ifndef INCLUDED_TrackObject_H
#define INCLUDED_TrackObject_H

#include "shared/core/CrcString.h"
#include "shared/math/PackedArgb.h"

#include <memory>

class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;

// A named row of a client effect's timeline: the base of the sub-effect templates (the
// tracks) and of the modifiers on them. It carries a name, a callback name that nothing
// reads, and the two colours an editor draws the row in. Always owned through a shared
// pointer; the factories make each kind by its class name and initialize it.
//
//   FORM "SETO" > CHUNK "0001" (the chunk's tag is the version): name, callback, int32
//   justification (written as 0, read and dropped), uint32 trackColor, uint32
//   trackTextColor (both 0xAARRGGBB)
class TrackObject : public std::enable_shared_from_this<TrackObject>
{
public:
	TrackObject();
	virtual ~TrackObject();
	TrackObject(TrackObject const &) = delete;
	TrackObject & operator=(TrackObject const &) = delete;

	// The canonical class name of the kind ("TrackObject" here).
	virtual CrcString const & getTypeName() const;
	// Called by the factories right after creation.
	virtual void initialize();
	virtual void read(DataFileReadInterface & reader);
	virtual void write(DataFileWriteInterface & writer) const;
	// A sub-encoder "Track" with the two colours and the name.
	virtual void encode(DataEncoder & encoder) const;
	virtual void decode(DataEncoder const & encoder);
	// Warnings only; the context is the client effect's name.
	virtual void validate(CrcString const & context) const;

	CrcString const & getName() const;
	void setName(CrcString const & name);
	CrcString const & getCallback() const;
	PackedArgb getTrackColor() const;
	PackedArgb getTrackTextColor() const;
	// Each kind's constructor sets its own pair.
	void setTrackColors(PackedArgb trackColor, PackedArgb trackTextColor);

private:
	CrcString m_name;
	CrcString m_callback;
	PackedArgb m_trackColor;
	PackedArgb m_trackTextColor;
};

#endif
