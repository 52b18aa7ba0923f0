// The collision's form "COLL": its reader, which refuses indices that name nothing it read, and
// its writer, which refuses counts the 16-bit fields cannot hold.
#include "shared/collision/Collision.h"

#include "shared/core/CrcString.h"
#include "shared/data/DataFileError.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

namespace CollisionFileNamespace
{
	Tag const cs_collisionTag = makeTag("COLL");
	Tag const cs_version0001 = makeTag("0001");
	Tag const cs_polygonsTag = makeTag("POLY");
	Tag const cs_dataTag = makeTag("DATA");
	Tag const cs_polygonTag = makeTag("POLY");
	Tag const cs_pointsOfVisibilityTag = makeTag("POV ");
	Tag const cs_visibilityGraphTag = makeTag("VISG");
	Tag const cs_errorsTag = makeTag("ERRS");

	int32 readCount(DataFileReadInterface & reader, int32 const count, char const * const what)
	{
		if (count < 0)
			DataFileError::throwFormatError("[%s] collision %s count %d is negative", reader.getFileName().getString(), what, static_cast<int>(count));
		return count;
	}

	Vector2d readVector2d(DataFileReadInterface & reader)
	{
		float const x = reader.readFloat();
		float const y = reader.readFloat();
		return Vector2d(x, y);
	}
}

using namespace CollisionFileNamespace;

// ======================================================================

std::shared_ptr<Collision> Collision::load(DataFileReadInterface & reader)
{
	std::shared_ptr<Collision> const collision = std::make_shared<Collision>();
	collision->read(reader);
	collision->buildQuadrant();
	return collision;
}

void Collision::read(DataFileReadInterface & reader)
{
	char const * const fileName = reader.getFileName().getString();
	reader.enterForm(cs_collisionTag);
	if (reader.getCurrentTag() != cs_version0001)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cs_version0001);

	reader.enterForm(cs_polygonsTag);
	reader.enterChunk(cs_dataTag);
	int32 const polygonCount = readCount(reader, reader.readInt16(), "polygon");
	reader.exitChunk();
	// Grown as the chunks are read, never from a count alone.
	for (int32 p = 0; p < polygonCount; ++p)
	{
		reader.enterChunk(cs_polygonTag);
		int32 const cornerCount = readCount(reader, reader.readInt16(), "corner");
		Polygon polygon;
		for (int32 c = 0; c < cornerCount; ++c)
		{
			Corner corner;
			corner.position = readVector2d(reader);
			corner.extrusion = readVector2d(reader);
			corner.edgeNormal = readVector2d(reader);
			polygon.push_back(corner);
		}
		reader.exitChunk();
		m_polygons.push_back(std::move(polygon));
	}
	reader.exitForm();

	// The polygons are final: references into them stay valid.
	reader.enterChunk(cs_pointsOfVisibilityTag);
	int32 const pointCount = readCount(reader, reader.readInt16(), "point of visibility");
	for (int32 i = 0; i < pointCount; ++i)
	{
		int32 const polygon = reader.readInt16();
		int32 const corner = reader.readInt16();
		if (polygon < 0 || static_cast<size_t>(polygon) >= m_polygons.size() || corner < 0 || static_cast<size_t>(corner) >= m_polygons[static_cast<size_t>(polygon)].size())
			DataFileError::throwFormatError("[%s] collision point of visibility %d names corner %d of polygon %d, which does not exist", fileName, static_cast<int>(i), static_cast<int>(corner), static_cast<int>(polygon));
		m_pointsOfVisibility.push_back(&getCorner(VertexId{polygon, corner}));
	}
	reader.exitChunk();

	reader.enterChunk(cs_visibilityGraphTag);
	int32 const connectionCount = readCount(reader, reader.readInt32(), "connection");
	for (int32 i = 0; i < connectionCount; ++i)
	{
		Connection connection;
		connection.from = reader.readInt16();
		connection.to = reader.readInt16();
		connection.distance = reader.readFloat();
		for (int32 const point : {static_cast<int32>(connection.from), static_cast<int32>(connection.to)})
			if (point < 0 || point >= pointCount)
				DataFileError::throwFormatError("[%s] collision connection %d names point of visibility %d of %d", fileName, static_cast<int>(i), static_cast<int>(point), static_cast<int>(pointCount));
		m_connections.push_back(connection);
	}
	reader.exitChunk();
	// The search finds a point's connections by binary search: a file made by hand or damaged
	// may hold them in any order.
	sortConnections(m_connections);

	if (reader.enterChunk(cs_errorsTag, true))
	{
		while (!reader.isAtEndOfChunk())
		{
			Segment segment;
			segment.x1 = reader.readFloat();
			segment.y1 = reader.readFloat();
			segment.x2 = reader.readFloat();
			segment.y2 = reader.readFloat();
			m_errors.push_back(segment);
		}
		reader.exitChunk();
	}

	reader.exitForm();
	reader.exitForm();
}

bool Collision::write(DataFileWriteInterface & writer) const
{
	if (!fitsFile())
		return false;

	writer.insertForm(cs_collisionTag);
	writer.insertForm(cs_version0001);

	writer.insertForm(cs_polygonsTag);
	writer.insertChunk(cs_dataTag);
	writer.writeInt16(static_cast<int16>(m_polygons.size()), "poly count");
	writer.exitChunk();
	for (Polygon const & polygon : m_polygons)
	{
		writer.insertChunk(cs_polygonTag);
		writer.writeInt16(static_cast<int16>(polygon.size()), "corner count");
		for (Corner const & corner : polygon)
		{
			writer.writeFloat(corner.position.x, "position.x");
			writer.writeFloat(corner.position.y, "position.y");
			writer.writeFloat(corner.extrusion.x, "extrusion.x");
			writer.writeFloat(corner.extrusion.y, "extrusion.y");
			writer.writeFloat(corner.edgeNormal.x, "edgeNormal.x");
			writer.writeFloat(corner.edgeNormal.y, "edgeNormal.y");
		}
		writer.exitChunk();
	}
	writer.exitForm();

	writer.insertChunk(cs_pointsOfVisibilityTag);
	writer.writeInt16(static_cast<int16>(m_pointsOfVisibility.size()), "pov count");
	for (Corner const * const corner : m_pointsOfVisibility)
	{
		VertexId const vertex = findVertex(corner);
		writer.writeInt16(static_cast<int16>(vertex.polygon), "poly index");
		writer.writeInt16(static_cast<int16>(vertex.corner), "corner index");
	}
	writer.exitChunk();

	writer.insertChunk(cs_visibilityGraphTag);
	writer.writeInt32(static_cast<int32>(m_connections.size()), "connection count");
	for (Connection const & connection : m_connections)
	{
		writer.writeInt16(connection.from, "from");
		writer.writeInt16(connection.to, "to");
		writer.writeFloat(connection.distance, "distance");
	}
	writer.exitChunk();

	if (!m_errors.empty())
	{
		writer.insertChunk(cs_errorsTag);
		for (Segment const & segment : m_errors)
		{
			writer.writeFloat(segment.x1, "x1");
			writer.writeFloat(segment.y1, "y1");
			writer.writeFloat(segment.x2, "x2");
			writer.writeFloat(segment.y2, "y2");
		}
		writer.exitChunk();
	}

	writer.exitForm();
	writer.exitForm();
	return true;
}
