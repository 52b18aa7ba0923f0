#ifndef INCLUDED_MotionMessages_H
#define INCLUDED_MotionMessages_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"
#include "shared/math/Vector2d.h"
#include "shared/message/MessageBase.h"

#include <deque>

class MessageReader;
class MessageWriter;

// The paths that objects walk on the ground plane, both ways between the client and the zone
// server. Points travel as two floats (x, z); the facing point as two half floats, truncated
// on packing and widened exactly on reading.

// ======================================================================

// A path of one point and the facing point; the simple and the overriding motion differ only
// in their wire names.
class OnePointMotionMessage : public MessageBase
{
public:
	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }
	Vector2d const & getPoint() const { return m_point; }
	Vector2d const & getFacingPoint() const { return m_facingPoint; }

protected:
	OnePointMotionMessage(uint32 objectId, Vector2d const & point, Vector2d const & facingPoint);
	explicit OnePointMotionMessage(MessageReader & reader);

private:
	uint32 m_objectId;
	Vector2d m_point;
	Vector2d m_facingPoint;
};

class MotionSimpleMessage : public OnePointMotionMessage
{
	MESSAGE_TYPE("MotionSimple")

public:
	MotionSimpleMessage(uint32 const objectId, Vector2d const & point, Vector2d const & facingPoint) : OnePointMotionMessage(objectId, point, facingPoint) {}
	explicit MotionSimpleMessage(MessageReader & reader) : OnePointMotionMessage(reader) {}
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

// ======================================================================

// A path of one point that the server forces on an object, even on the player's own.
class MotionOverrideMessage : public OnePointMotionMessage
{
	MESSAGE_TYPE("MotionOverride")

public:
	MotionOverrideMessage(uint32 const objectId, Vector2d const & point, Vector2d const & facingPoint) : OnePointMotionMessage(objectId, point, facingPoint) {}
	explicit MotionOverrideMessage(MessageReader & reader) : OnePointMotionMessage(reader) {}
};

// ======================================================================

// Stops an object where it stands, facing a point, with an external velocity; the facing
// point travels as two full floats.
class FreezeMessage : public MessageBase
{
	MESSAGE_TYPE("Freeze")

public:
	FreezeMessage(uint32 objectId, Vector2d const & position, Vector2d const & facingPoint, Vector const & velocity);
	explicit FreezeMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }
	Vector2d const & getPosition() const { return m_position; }
	Vector2d const & getFacingPoint() const { return m_facingPoint; }
	Vector const & getVelocity() const { return m_velocity; }

private:
	uint32 m_objectId;
	Vector2d m_position;
	Vector2d m_facingPoint;
	Vector m_velocity;
};

// ======================================================================

class SetSpeedMultiplierMessage : public MessageBase
{
	MESSAGE_TYPE("SetSpeedMultiplier")

public:
	SetSpeedMultiplierMessage(uint32 objectId, float speedMultiplier);
	explicit SetSpeedMultiplierMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }
	float getSpeedMultiplier() const { return m_speedMultiplier; }

private:
	uint32 m_objectId;
	float m_speedMultiplier;
};

// ======================================================================

// A push: the velocity to add and the facing direction beside it.
class AddExternalVelocityMessage : public MessageBase
{
	MESSAGE_TYPE("AddExternalVelocity")

public:
	AddExternalVelocityMessage(uint32 objectId, Vector const & velocity, Vector const & facingDirection);
	explicit AddExternalVelocityMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }
	Vector const & getVelocity() const { return m_velocity; }
	Vector const & getFacingDirection() const { return m_facingDirection; }

private:
	uint32 m_objectId;
	Vector m_velocity;
	Vector m_facingDirection;
};

// ======================================================================

// The server's own transform and path of an object, for debug drawing; the transform
// travels as its position and packed rotation, the path with a 32-bit count.
class DebugMotionMessage : public MessageBase
{
	MESSAGE_TYPE("DebugMotion")

public:
	typedef std::deque<Vector2d> Path;

	DebugMotionMessage(uint32 objectId, Transform const & transform, Path const & path);
	explicit DebugMotionMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }
	Transform const & getTransform() const { return m_transform; }
	Path const & getPath() const { return m_path; }

private:
	uint32 m_objectId;
	Transform m_transform;
	Path m_path;
};

#endif
