#ifndef INCLUDED_MotionMessages_H
#define INCLUDED_MotionMessages_H

#include "shared/core/Types.h"
#include "shared/math/Vector2d.h"
#include "shared/message/MessageBase.h"

#include <deque>

class MessageReader;
class MessageWriter;

// The paths that objects walk on the ground plane, both ways between the client and the zone
// server. Points travel as two floats (x, z); the facing point as two half floats, truncated
// on packing and widened exactly on reading.

// ======================================================================

class MotionSimpleMessage : public MessageBase
{
	MESSAGE_TYPE("MotionSimple")

public:
	MotionSimpleMessage(uint32 objectId, Vector2d const & point, Vector2d const & facingPoint);
	explicit MotionSimpleMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }
	Vector2d const & getPoint() const { return m_point; }
	Vector2d const & getFacingPoint() const { return m_facingPoint; }

private:
	uint32 m_objectId;
	Vector2d m_point;
	Vector2d m_facingPoint;
};

// ======================================================================

class MotionComplexMessage : public MessageBase
{
	MESSAGE_TYPE("MotionComplex")

public:
	typedef std::deque<Vector2d> Path;

	// A path longer than a 16-bit count can say sends its first 65535 points.
	static constexpr size_t cms_maximumPoints = 0xFFFF;

	MotionComplexMessage(uint32 objectId, Path const & path, Vector2d const & facingPoint);
	explicit MotionComplexMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }
	Path const & getPath() const { return m_path; }
	Vector2d const & getFacingPoint() const { return m_facingPoint; }

private:
	uint32 m_objectId;
	Path m_path;
	Vector2d m_facingPoint;
};

#endif
