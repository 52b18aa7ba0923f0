/*
 * Packs motion orders for objects as fixed field sequences, and each reading constructor takes its
 * fields in the order its pack writes them. Path points go through readPoint and writePoint as two
 * floats. The one-point and complex motions send the facing point as a half-float pair, while
 * FreezeMessage sends it through the full-float pair. The two path messages read their lists point
 * by point into a deque, MotionComplexMessage with a 16-bit count capped when packing and
 * DebugMotionMessage with a 32-bit count. Transforms travel as separate position and rotation and
 * are rebuilt with setPosition and setRotation.
 */
#include "shared/message/MotionMessages.h"

#include "shared/math/Math.h"
#include "shared/math/Quaternion.h"
#include "shared/math/Vector.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

#include <algorithm>

namespace MotionMessagesNamespace
{
	// A path point: two floats, so a list of them never ends inside one.
	size_t const cms_pointWireSize = 4 + 4;

	void readPoint(MessageReader & reader, Vector2d & point)
	{
		reader >> point.x >> point.y;
	}

	void writePoint(MessageWriter & writer, Vector2d const & point)
	{
		writer << point.x << point.y;
	}

	void readFacingPoint(MessageReader & reader, Vector2d & point)
	{
		uint16 x = 0;
		uint16 z = 0;
		reader >> x >> z;
		// Both halves are read as raw uint16 bits and widened with halfToFloat; the second value
		// goes into y, which holds the ground plane's z.
		point.set(Math::halfToFloat(x), Math::halfToFloat(z));
	}

	void writeFacingPoint(MessageWriter & writer, Vector2d const & point)
	{
		// Each float is narrowed with floatToHalf, so a facing point read back can differ from the
		// one that was packed.
		writer << Math::floatToHalf(point.x) << Math::floatToHalf(point.y);
	}
}

using namespace MotionMessagesNamespace;

// ======================================================================

OnePointMotionMessage::OnePointMotionMessage(uint32 const objectId, Vector2d const & point, Vector2d const & facingPoint) :
	m_objectId(objectId),
	m_point(point),
	m_facingPoint(facingPoint)
{
}

// Shared by the simple and override motions, so both read the object id, then the point, then the
// facing point.
OnePointMotionMessage::OnePointMotionMessage(MessageReader & reader) :
	m_objectId(0)
{
	reader >> m_objectId;
	readPoint(reader, m_point);
	readFacingPoint(reader, m_facingPoint);
}

void OnePointMotionMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId;
	writePoint(writer, m_point);
	writeFacingPoint(writer, m_facingPoint);
}

// ======================================================================

MotionComplexMessage::MotionComplexMessage(uint32 const objectId, Path const & path, Vector2d const & facingPoint) :
	m_objectId(objectId),
	m_path(path),
	m_facingPoint(facingPoint)
{
}

MotionComplexMessage::MotionComplexMessage(MessageReader & reader) :
	m_objectId(0)
{
	reader >> m_objectId;
	uint16 count = 0;
	reader >> count;
	// Each step passes hasListEntry the index, the count read and the eight bytes a point takes;
	// emplace_back appends a default point, which readPoint then fills in place.
	for (uint16 i = 0; reader.hasListEntry(i, count, cms_pointWireSize); ++i)
		readPoint(reader, m_path.emplace_back());
	readFacingPoint(reader, m_facingPoint);
}

void MotionComplexMessage::pack(MessageWriter & writer) const
{
	// count goes into the 16-bit header and also bounds the loop, so the points written match the
	// count the reader sees: a 70000-point path writes a count of 65535 and then 65535 points.
	size_t const count = std::min(m_path.size(), cms_maximumPoints);
	writer << m_objectId << static_cast<uint16>(count);
	for (size_t i = 0; i < count; ++i)
		writePoint(writer, m_path[i]);
	writeFacingPoint(writer, m_facingPoint);
}

// ======================================================================

MoveToMessage::MoveToMessage(int32 const objectId, int32 const value, CrcString const & name, Transform const & transform, float const valueA, int32 const valueB, int32 const valueC, float const valueD) :
	m_objectId(objectId),
	m_value(value),
	m_name(name),
	m_transform(transform),
	m_valueA(valueA),
	m_valueB(valueB),
	m_valueC(valueC),
	m_valueD(valueD)
{
}

MoveToMessage::MoveToMessage(MessageReader & reader) :
	m_objectId(0),
	m_value(0),
	m_valueA(0.0f),
	m_valueB(0),
	m_valueC(0),
	m_valueD(0.0f)
{
	Vector position;
	Quaternion rotation;
	// Position and rotation come off the wire separately and are only then set on the default
	// transform; pack writes the same pair from the transform's getters.
	reader >> m_objectId >> m_value >> m_name >> position >> rotation;
	m_transform.setPosition(position);
	m_transform.setRotation(rotation);
	// The four trailing values follow the transform in this order, matching the second line of
	// pack.
	reader >> m_valueA >> m_valueB >> m_valueC >> m_valueD;
}

void MoveToMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId << m_value << m_name << m_transform.getPosition() << m_transform.getRotation();
	writer << m_valueA << m_valueB << m_valueC << m_valueD;
}

// ======================================================================

FreezeMessage::FreezeMessage(uint32 const objectId, Vector2d const & position, Vector2d const & facingPoint, Vector const & velocity) :
	m_objectId(objectId),
	m_position(position),
	m_facingPoint(facingPoint),
	m_velocity(velocity)
{
}

FreezeMessage::FreezeMessage(MessageReader & reader) :
	m_objectId(0)
{
	reader >> m_objectId;
	// Unlike the one-point motions, both points go through readPoint, so the facing point takes
	// eight bytes here instead of four.
	readPoint(reader, m_position);
	readPoint(reader, m_facingPoint);
	// The velocity is a full three-component Vector read through the reader's own operator.
	reader >> m_velocity;
}

void FreezeMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId;
	writePoint(writer, m_position);
	writePoint(writer, m_facingPoint);
	writer << m_velocity;
}

// ======================================================================

SetSpeedMultiplierMessage::SetSpeedMultiplierMessage(uint32 const objectId, float const speedMultiplier) :
	m_objectId(objectId),
	m_speedMultiplier(speedMultiplier)
{
}

SetSpeedMultiplierMessage::SetSpeedMultiplierMessage(MessageReader & reader) :
	m_objectId(0),
	m_speedMultiplier(0.0f)
{
	reader >> m_objectId >> m_speedMultiplier;
}

void SetSpeedMultiplierMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId << m_speedMultiplier;
}

// ======================================================================

AddExternalVelocityMessage::AddExternalVelocityMessage(uint32 const objectId, Vector const & velocity, Vector const & facingDirection) :
	m_objectId(objectId),
	m_velocity(velocity),
	m_facingDirection(facingDirection)
{
}

AddExternalVelocityMessage::AddExternalVelocityMessage(MessageReader & reader) :
	m_objectId(0)
{
	reader >> m_objectId >> m_velocity >> m_facingDirection;
}

void AddExternalVelocityMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId << m_velocity << m_facingDirection;
}

// ======================================================================

DebugMotionMessage::DebugMotionMessage(uint32 const objectId, Transform const & transform, Path const & path) :
	m_objectId(objectId),
	m_transform(transform),
	m_path(path)
{
}

DebugMotionMessage::DebugMotionMessage(MessageReader & reader) :
	m_objectId(0)
{
	Vector position;
	Quaternion rotation;
	reader >> m_objectId >> position >> rotation;
	m_transform.setPosition(position);
	m_transform.setRotation(rotation);
	uint32 count = 0;
	reader >> count;
	// The same point-by-point read as MotionComplexMessage, but the count is 32-bit and no facing
	// point follows.
	for (uint32 i = 0; reader.hasListEntry(i, count, cms_pointWireSize); ++i)
		readPoint(reader, m_path.emplace_back());
}

void DebugMotionMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId << m_transform.getPosition() << m_transform.getRotation();
	// The path's full size goes out as a 32-bit count, unlike the capped 16-bit count of
	// MotionComplexMessage.
	writer << static_cast<uint32>(m_path.size());
	for (Vector2d const & point : m_path)
		writePoint(writer, point);
}
