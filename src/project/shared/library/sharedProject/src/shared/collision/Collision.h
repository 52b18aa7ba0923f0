#ifndef INCLUDED_Collision_H
#define INCLUDED_Collision_H

#include "shared/core/Types.h"
#include "shared/math/Vector2d.h"

#include <deque>
#include <memory>
#include <set>
#include <vector>

class DataFileReadInterface;
class DataFileWriteInterface;
class Object;

// The zone collision: polygons on the ground plane (a world point (x, y, z) is the collision
// point (x, z)) whose edges are one-sided walls. Edge i of a polygon runs from corner i to
// corner i + 1, the last back to corner 0; its open side is the side its normal (d.y, -d.x)
// points to. A move that enters an edge from the open side is stopped; one from the closed side
// passes. Movement queries with a radius r test each edge moved out to position + extrusion × r
// of its two corners (the first corner's normal still deciding the side); line-of-sight and
// clipping use the corners themselves. Every query walks the quadrant tree over all edges
// (Collision::Quadrant), which is built again whenever the polygons are read or generated.
//
// A zone's collision is generated once from the collision meshes of its objects
// (Collision::Generator), stored in its file as form "COLL", and shared by everyone who walks
// the zone. While the debug flag "enabled" of "SharedProject/Collision" is off every query
// answers free and leaves the requested end point.
//
// File: form "COLL" > form "0001" > form "POLY" { chunk "DATA" {int16 polygon count}, per
// polygon chunk "POLY" {int16 corner count, per corner six floats: position, extrusion and edge
// normal} }, chunk "POV " {int16 count, per point int16 polygon, int16 corner}, chunk "VISG"
// {int32 count, per connection int16 from, int16 to, float distance}, optional chunk "ERRS"
// {four floats per error segment, up to the chunk's end}. Counts are 16-bit: a collision that
// exceeds them is not written.
class Collision
{
public:
	class Generator;
	class Quadrant;

	struct Corner
	{
		Vector2d position;
		// Where the corner goes for unit distance when the wall moves out: the mitre of its two
		// edges.
		Vector2d extrusion;
		// Unit normal of the edge that starts at this corner.
		Vector2d edgeNormal;
	};

	typedef std::vector<Corner> Polygon;

	struct VertexId
	{
		int32 polygon;
		int32 corner;
	};

	// A blocked move: where it stopped, and the first corner of the edge that stopped it.
	struct Hit
	{
		Vector2d point;
		VertexId vertex;
	};

	// A link of the visibility graph between two points of visibility.
	struct Connection
	{
		int16 from;
		int16 to;
		float distance;
	};

	// A link of a path's start or end to a point of visibility.
	struct Link
	{
		int32 point;
		float distance;
	};

	// Where a two-sided wall cut a polygon: the two corners its chord joins and, for each end of
	// each half, the positions of the corners standing there (two when the end was bevelled).
	struct DoubleEdge
	{
		Vector2d pointA;
		Vector2d pointB;
		std::vector<Vector2d> firstStartCorners;
		std::vector<Vector2d> firstEndCorners;
		std::vector<Vector2d> secondEndCorners;
		std::vector<Vector2d> secondStartCorners;
	};

	struct Segment
	{
		float x1;
		float y1;
		float x2;
		float y2;
	};

	class BoundarySegmentVisitor
	{
	public:
		virtual ~BoundarySegmentVisitor();
		virtual void beginSegments(int count) = 0;
		virtual void visitSegment(Vector2d const & start, Vector2d const & end) = 0;
	};

	// The most polygons, corners of one polygon or points of visibility a file holds.
	static constexpr int cms_maximumFileCount = 32767;

	// Registers the debug flag and installs the answer of CollisionResolution::resolvePosition;
	// "Collision" on the ExitChain undoes both.
	static void install();
	static bool isEnabled();

	// Reads form "COLL" at the reader's position. Bad data, indices of points of visibility
	// or connections that name nothing among them, raises FormatErrorException; an unknown
	// version is fatal. The connections are sorted as buildVisibilityGraph sorts them.
	static std::shared_ptr<Collision> load(DataFileReadInterface & reader);
	// The walls of the objects' floor meshes; the generator's warnings and error segments when
	// the outline does not close.
	static std::shared_ptr<Collision> generate(std::vector<std::shared_ptr<Object>> const & objects);

	// Empty: no polygons and no tree; every move is free.
	Collision();
	~Collision();
	Collision(Collision const &) = delete;
	Collision & operator=(Collision const &) = delete;

	// A deep copy with a tree of its own.
	std::shared_ptr<Collision> clone() const;
	// False, with a warning naming the count, and nothing written, when a count exceeds the file's.
	bool write(DataFileWriteInterface & writer) const;
	// Warns about saved errors, then about the first overlap of two polygons or else every
	// acute corner; changes nothing.
	void validate() const;

	// True, with result = to, when a mover of that radius can go straight from from to to;
	// otherwise false with result 0.01 on the open side of the nearest wall in the way. result
	// may be to itself.
	bool resolvePosition(Vector2d const & from, Vector2d const & to, Vector2d & result, float radius) const;
	// Like resolvePosition, but a blocked move slides along the wall it met, as far as a
	// second move query lets it.
	void slidePosition(Vector2d const & from, Vector2d const & to, Vector2d & result, float radius) const;
	// The farthest point a mover of that radius reaches on the straight move: to itself when
	// the way is free, else 0.01 on the open side of the wall in the way.
	void clampMove(Vector2d const & from, Vector2d const & to, Vector2d & result, float radius) const;
	// The straight line from a to b crosses no wall.
	bool isLineClear(Vector2d const & a, Vector2d const & b) const;
	// No wall stands between a and b, seen from either end.
	bool canSee(Vector2d const & a, Vector2d const & b) const;
	// True, with result = to, when no wall cuts the segment; otherwise false with result the
	// nearest crossing.
	bool clipSegment(Vector2d const & from, Vector2d const & to, Vector2d & result) const;
	// Appends, for every edge of the tree nodes near the point, the point of the edge moved out
	// by scale nearest to it, when nearer than distance.
	void findSegmentsNear(Vector2d const & point, std::vector<Vector2d> & results, float scale, float distance) const;
	// beginSegments with the number of corners, then every edge of every polygon in order.
	void visitBoundarySegments(BoundarySegmentVisitor & visitor) const;

	// Walking paths. A path goes straight, around the one corner shared by the two edges the
	// line meets from either end, or through the points of visibility (reflex corners, moved out
	// by radius + 0.01) found by an A* search over the visibility graph, which generate builds
	// once for every radius. A path holds to last and never from.

	// Appends a reference to every reflex corner (the turn from the previous corner to the next
	// one not ≥ 0); a warning when there are more than the graph's 16-bit indices can link.
	void findPointsOfVisibility();
	// Appends both directions of every pair of points of visibility that see each other (moved
	// out by 0.41, walked with radius 0.4), then sorts by from, then to.
	void buildVisibilityGraph();
	// Appends (point, distance) for every point of visibility reachable straight from start /
	// from which end is reachable; true when any was added.
	bool linkStart(Vector2d const & start, float radius, std::vector<Link> & links) const;
	bool linkEnd(Vector2d const & end, float radius, std::vector<Link> & links) const;
	// The points of visibility from a start link to an end link, first first; empty when the end
	// cannot be reached. Links and connections that name points beyond points are not followed.
	static std::deque<int32> searchVisibilityGraph(std::vector<Link> const & startLinks, std::vector<Link> const & endLinks, std::vector<Connection> const & connections,
		std::vector<Corner const *> const & points, Vector2d const & end, float radius);
	// True with path replaced by the waypoints after from, to last; false with path untouched.
	bool findPath(Vector2d const & from, Vector2d const & to, std::deque<Vector2d> & path, float radius) const;
	// The walking path from from to to is shorter than limit.
	bool isWithinPathDistance(Vector2d const & from, Vector2d const & to, float radius, float limit) const;

	// Two-sided walls (gates). A wall from pointA to pointB cuts the first polygon that has a
	// corner within tolerance of each end (the nearest, the first on equal distances), two
	// corners that are neither the same nor neighbours, along the chord between them: the two
	// halves share the chord in opposite directions, so it blocks both ways.

	// For each point, the index of the polygon's nearest corner strictly within tolerance, or
	// -1; true when every point found one.
	static bool findNearestCorners(Polygon const & polygon, std::vector<Vector2d> const & points, float tolerance, std::vector<int32> & corners);
	bool canPlaceDoubleEdge(Vector2d const & pointA, Vector2d const & pointB, float tolerance) const;
	// Cuts the polygon and fills record; the points of visibility and the graph are made again,
	// and every registered object the wall went up around is told (RevalidateMotionPathEvent
	// when it still stands on the open side, else FreezeEvent at the nearest wall). False, with
	// a warning naming owner and nothing changed, when no polygon fits.
	bool addDoubleEdge(Vector2d const & pointA, Vector2d const & pointB, DoubleEdge & record, float tolerance, char const * owner);
	// Merges the halves record names back into one polygon at the end of the list; a warning,
	// and the collision stays cut, when they are not found.
	void removeDoubleEdge(DoubleEdge const & record);
	// The objects addDoubleEdge examines; each unregisters before it dies.
	void registerObject(Object & object);
	void unregisterObject(Object & object);

	// Through the debug renderer, at height 0.
	void drawEdges(float radius) const;
	void drawQuadTree() const;
	void drawPointsOfVisibility(float radius) const;
	void drawVisibilityGraph(float radius) const;

	std::vector<Polygon> const & getPolygons() const;
	// Each one a corner of getPolygons().
	std::vector<Corner const *> const & getPointsOfVisibility() const;
	// The visibility graph's links, as made (sorted by from, then to).
	std::vector<Connection> const & getConnections() const;
	std::vector<Segment> const & getErrors() const;
	// None for a collision made by the default constructor.
	std::shared_ptr<Quadrant const> getQuadrant() const;

private:
	static void remove();

	Corner const & getCorner(VertexId const & vertex) const;
	// Every edge of every polygon from the first one given, two entries an edge.
	std::vector<VertexId> collectEdges(size_t firstPolygon = 0) const;
	void buildQuadrant();
	// The move query: free, or hit.point (the end point on entry) shortened to the nearest
	// crossing of the walls moved out by the radius.
	bool findMoveHit(Vector2d const & from, Hit & hit, float radius) const;
	// 0.01 off the hit on the open side of the wall that was hit.
	Vector2d getOpenSidePoint(Hit const & hit) const;
	// The polygon and corner a point of visibility refers to.
	VertexId findVertex(Corner const * corner) const;
	void read(DataFileReadInterface & reader);
	// By from, then to, as the search's binary search needs them; equal pairs keep their order.
	static void sortConnections(std::vector<Connection> & connections);
	// The first polygon fitting a wall from pointA to pointB, or -1; its corners at the ends.
	int32 findDoubleEdgePolygon(Vector2d const & pointA, Vector2d const & pointB, float tolerance, int32 & cornerA, int32 & cornerB) const;
	// The quadrant tree without these polygons, and with the edges of the last count.
	void replaceInQuadrant(std::vector<int32> const & removed, size_t count);
	void rebuildVisibility();
	void revalidateRegisteredObjects(Polygon const & cut) const;
	// False, with a warning naming the count, when a count exceeds the file's.
	bool fitsFile() const;

	std::vector<Polygon> m_polygons;
	std::shared_ptr<Quadrant> m_quadrant;
	std::vector<Corner const *> m_pointsOfVisibility;
	std::vector<Connection> m_connections;
	std::vector<Segment> m_errors;
	// Not copied by clone.
	std::set<Object *> m_registeredObjects;
};

// ======================================================================

// Inline: every wall query reads its corners through it.
inline Collision::Corner const & Collision::getCorner(VertexId const & vertex) const
{
	return m_polygons[static_cast<size_t>(vertex.polygon)][static_cast<size_t>(vertex.corner)];
}

#endif
