/*
 * Builds collision polygons from corner points and lays a collision file out as a DataFileBuilder
 * tree, then as classic IFF bytes a reader opens from memory. makeBlock and makeRoom differ only
 * in corner order, which flips every edge normal. makePolygon derives each corner's extrusion and
 * edge normal from its two neighbouring edges. build writes polygons, points of visibility,
 * connections and the optional error segments in that order. Counts are narrowed to int16 (int32
 * for connections).
 */
#include "testSupport/CollisionFiles.h"

#include "shared/data/DataFileReadInterface.h"

#include <cmath>

namespace CollisionFilesNamespace
{
	// This is the right-hand normal of the edge from → to: from (0,0) to (10,0) gives (0,-1). A
	// zero-length edge gives the zero vector rather than dividing by zero.
	Vector2d unitNormal(Vector2d const & from, Vector2d const & to)
	{
		float const dx = to.x - from.x;
		float const dy = to.y - from.y;
		float const length = std::sqrt(dx * dx + dy * dy);
		return length > 0.0f ? Vector2d(dy / length, -dx / length) : Vector2d();
	}
}

using namespace CollisionFilesNamespace;

CollisionFiles::Polygon CollisionFiles::makePolygon(std::vector<Vector2d> const & points)
{
	size_t const count = points.size();
	Polygon polygon;
	for (size_t i = 0; i < count; ++i)
	{
		// Neighbours wrap around. For i = 0 the incoming edge starts at the last point, and the
		// last point's outgoing edge ends at the first. A single point has zero-length edges on
		// both sides.
		Vector2d const incoming = unitNormal(points[(i + count - 1) % count], points[i]);
		Vector2d const outgoing = unitNormal(points[i], points[(i + 1) % count]);
		// A square corner has perpendicular normals: dot 0, scale 1, extrusion n1 + n2 of length
		// √2 along the diagonal. A straight corner has dot 1 and scale 2, which gives back the
		// shared normal. An edge that folds straight back has dot -1 and scale 0, so the outgoing
		// normal is used instead.
		float const scale = 1.0f + incoming.dot(outgoing);
		polygon.push_back({points[i], scale > 0.0f ? (incoming + outgoing) * (1.0f / scale) : outgoing, outgoing});
	}
	return polygon;
}

CollisionFiles::Polygon CollisionFiles::makeBlock(float const x0, float const y0, float const x1, float const y1)
{
	// Corners run (x0,y0) → (x1,y0) → (x1,y1) → (x0,y1). With x0 < x1 and y0 < y1 the first edge's
	// normal is (0,-1), which points away from the block.
	return makePolygon({Vector2d(x0, y0), Vector2d(x1, y0), Vector2d(x1, y1), Vector2d(x0, y1)});
}

CollisionFiles::Polygon CollisionFiles::makeRoom(float const x0, float const y0, float const x1, float const y1)
{
	// This is the reverse order. The first edge runs (x0,y0) → (x0,y1) with normal (1,0), which
	// points into the room.
	return makePolygon({Vector2d(x0, y0), Vector2d(x0, y1), Vector2d(x1, y1), Vector2d(x1, y0)});
}

DataFileBuilder CollisionFiles::build(File const & file)
{
	DataFileBuilder tree;
	tree.form("COLL").form(file.version);
	// The POLY form starts with a DATA chunk holding the polygon count. Then comes one POLY chunk
	// per polygon, as siblings of DATA inside the form.
	tree.form("POLY").chunk("DATA").i16(static_cast<int16>(file.polygons.size()), "poly count").end();
	for (Polygon const & polygon : file.polygons)
	{
		tree.chunk("POLY").i16(static_cast<int16>(polygon.size()), "corner count");
		for (Corner const & corner : polygon)
			tree.f32(corner.position.x, "position.x").f32(corner.position.y, "position.y").f32(corner.extrusion.x, "extrusion.x")
				.f32(corner.extrusion.y, "extrusion.y").f32(corner.edgeNormal.x, "edgeNormal.x").f32(corner.edgeNormal.y, "edgeNormal.y");
		tree.end();
	}
	tree.end();

	tree.chunk("POV ").i16(static_cast<int16>(file.pointsOfVisibility.size()), "pov count");
	for (PointOfVisibility const & point : file.pointsOfVisibility)
		tree.i16(point.polygon, "poly index").i16(point.corner, "corner index");
	tree.end();

	tree.chunk("VISG").i32(static_cast<int32>(file.connections.size()), "connection count");
	for (Connection const & connection : file.connections)
		tree.i16(connection.from, "from").i16(connection.to, "to").f32(connection.distance, "distance");
	tree.end();

	// With no errors the ERRS chunk is left out entirely rather than written empty.
	if (!file.errors.empty())
	{
		tree.chunk("ERRS");
		for (Segment const & segment : file.errors)
			tree.f32(segment.x1, "x1").f32(segment.y1, "y1").f32(segment.x2, "x2").f32(segment.y2, "y2");
		tree.end();
	}
	tree.end().end();
	return tree;
}

std::shared_ptr<DataFileReadInterface> CollisionFiles::open(File const & file, char const * const name)
{
	// The classic FORM/CHUN layout is used, not IFF2.
	std::string const bytes = build(file).toIff();
	return DataFileReadInterface::openFromMemory(name, bytes.data(), static_cast<int32>(bytes.size()));
}
