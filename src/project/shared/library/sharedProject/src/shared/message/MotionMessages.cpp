#include "shared/message/MotionMessages.h"

#include "shared/math/Math.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

#include <algorithm>

namespace MotionMessagesNamespace
{
	size_t const cms_pointWireSize = 8;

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
		point.set(Math::halfToFloat(x), Math::halfToFloat(z));
	}

	void writeFacingPoint(MessageWriter & writer, Vector2d const & point)
	{
		writer << Math::floatToHalf(point.x) << Math::floatToHalf(point.y);
	}
}

using namespace MotionMessagesNamespace;

// ======================================================================

MotionSimpleMessage::MotionSimpleMessage(uint32 const objectId, Vector2d const & point, Vector2d const & facingPoint) :
	m_objectId(objectId),
	m_point(point),
	m_facingPoint(facingPoint)
{
}

MotionSimpleMessage::MotionSimpleMessage(MessageReader & reader) :
	m_objectId(0)
{
	reader >> m_objectId;
	readPoint(reader, m_point);
	readFacingPoint(reader, m_facingPoint);
}

void MotionSimpleMessage::pack(MessageWriter & writer) const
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
	// The count is checked against the bytes left before any point is kept.
	uint16 const count = reader.readCount16(cms_pointWireSize);
	m_path.resize(count);
	for (Vector2d & point : m_path)
		readPoint(reader, point);
	readFacingPoint(reader, m_facingPoint);
}

void MotionComplexMessage::pack(MessageWriter & writer) const
{
	size_t const count = std::min(m_path.size(), cms_maximumPoints);
	writer << m_objectId << static_cast<uint16>(count);
	for (size_t i = 0; i < count; ++i)
		writePoint(writer, m_path[i]);
	writeFacingPoint(writer, m_facingPoint);
}
