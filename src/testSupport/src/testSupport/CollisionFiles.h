#ifndef INCLUDED_CollisionFiles_H
#define INCLUDED_CollisionFiles_H

#include "shared/core/Types.h"
#include "shared/math/Vector2d.h"
#include "testSupport/DataFileBuilder.h"

#include <memory>
#include <string>
#include <vector>

class DataFileReadInterface;

// Zone collision files laid out by hand from the format, for the tests of the collision and of
// the code that walks it: form "COLL" > form "0001" > form "POLY" { chunk "DATA" {int16 polygon
// count}, per polygon chunk "POLY" {int16 corner count, per corner position, extrusion and edge
// normal} }, chunk "POV " {int16 count, per point int16 polygon, int16 corner}, chunk "VISG"
// {int32 count, per connection int16 from, int16 to, float distance}, and chunk "ERRS" {four
// floats per segment} when there are errors. A collision point (x, y) is the ground point (x, z).
//
//   CollisionFiles::File file;
//   file.polygons.push_back(CollisionFiles::makeBlock(0.0f, 5.0f, 20.0f, 6.0f));
//   std::shared_ptr<Collision> const collision = Collision::load(*CollisionFiles::open(file));
namespace CollisionFiles
{
	struct Corner
	{
		Vector2d position;
		Vector2d extrusion;
		Vector2d edgeNormal;
	};

	typedef std::vector<Corner> Polygon;

	struct PointOfVisibility
	{
		int16 polygon;
		int16 corner;
	};

	struct Connection
	{
		int16 from;
		int16 to;
		float distance;
	};

	struct Segment
	{
		float x1;
		float y1;
		float x2;
		float y2;
	};

	struct File
	{
		File() = default;
		// A file of these polygons alone: CollisionFiles::open({{makeBlock(...)}}).
		File(std::vector<Polygon> const & newPolygons) : polygons(newPolygons) {}

		std::vector<Polygon> polygons;
		std::vector<PointOfVisibility> pointsOfVisibility;
		std::vector<Connection> connections;
		std::vector<Segment> errors;
		std::string version = "0001";
	};

	// Corners at the points in order. Each edge's normal is (d.y, -d.x) made unit, so a wall is
	// open on the right of its direction; each corner's extrusion is the mitre of the normals n1
	// (of the edge that ends there) and n2 (of the edge that starts there): (n1 + n2) / (1 + n1·n2).
	Polygon makePolygon(std::vector<Vector2d> const & points);
	// The rectangle x0..x1 × y0..y1 with its walls facing out: a solid block that stops whatever
	// enters it from any side.
	Polygon makeBlock(float x0, float y0, float x1, float y1);
	// The same rectangle with its walls facing in: a room that keeps a mover inside.
	Polygon makeRoom(float x0, float y0, float x1, float y1);

	// The file's tree, with the value names the game's writer gives.
	DataFileBuilder build(File const & file);
	// A reader over the file's IFF bytes, at form "COLL".
	std::shared_ptr<DataFileReadInterface> open(File const & file, char const * name = "collision/test.coll");
}

#endif
