#ifndef INCLUDED_MotionMessages_H
#define INCLUDED_MotionMessages_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/math/Transform.h"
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

// ======================================================================

// An order from the zone server for one object's client motion; the transform travels as its
// position and packed rotation.
class MoveToMessage : public MessageBase
{
	MESSAGE_TYPE("MoveTo")

public:
	MoveToMessage(int32 objectId, int32 value, CrcString const & name, Transform const & transform, float valueA, int32 valueB, int32 valueC, float valueD);
	explicit MoveToMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	int32 getObjectId() const { return m_objectId; }
	int32 getValue() const { return m_value; }
	CrcString const & getName() const { return m_name; }
	Transform const & getTransform() const { return m_transform; }
	float getValueA() const { return m_valueA; }
	int32 getValueB() const { return m_valueB; }
	int32 getValueC() const { return m_valueC; }
	float getValueD() const { return m_valueD; }

private:
	int32 m_objectId;
	int32 m_value;
	CrcString m_name;
	Transform m_transform;
	float m_valueA;
	int32 m_valueB;
	int32 m_valueC;
	float m_valueD;
};

#endif
