#ifndef INCLUDED_CollisionQuadrant_H
#define INCLUDED_CollisionQuadrant_H

#include "shared/collision/Collision.h"
#include "shared/math/Bounds2d.h"

#include <memory>
#include <vector>

// The spatial index over a collision's edges; each node holds the bounds of every corner ever
// given to it. A node keeps up to two edges itself; a third splits it into four children at once, one
// per quarter about the centre of its bounds, and from then on an edge goes down to the child
// whose quarter holds both its ends, or stays at the node when its ends lie in different
// quarters. Edges that never separate (coincident ones) stay at a node of the deepest level,
// cms_maximumDepth. Queries visit only the nodes whose bounds their segment overlaps; a node
// whose bounds are still empty is skipped.
//
// A node keeps a copy of the corners of its edges, for the queries: a polygon's corners change
// only by taking the polygon out of the tree (removePolygons) and putting its edges in again.
//
// Nodes come from the block pool "Collision::Quadrant" (128 a chunk), which
// Collision::Quadrant::install makes; making a node without it is fatal.
class Collision::Quadrant
{
public:
	static constexpr int cms_maximumDepth = 24;

	// The pool, with its removal on the ExitChain under "Collision::Quadrant".
	static void install();
	static bool isInstalled();
	// A node over the edges (two entries an edge: start corner, end corner).
	static std::shared_ptr<Quadrant> create(Collision const & collision, std::vector<VertexId> const & edges);
	// Nodes visited by queries since the last reset; a probe for tests and benchmarks.
	static int64 getVisitedNodes();
	static void resetVisitedNodes();

	// Made through create and copy, in the pool.
	Quadrant(Collision const & collision, std::vector<VertexId> const & edges, int depth);
	// The node and every child copied, each child a new node.
	Quadrant(Quadrant const & other);
	~Quadrant();
	Quadrant & operator=(Quadrant const &) = delete;

	std::shared_ptr<Quadrant> copy() const;

	void insertEdges(Collision const & collision, std::vector<VertexId> const & newEdges);
	// Takes the edges of these polygons out and renumbers those of the polygons after them, as
	// erasing the polygons from the collision does. Bounds stay as they are.
	void removePolygons(std::vector<int32> indices);

	// The queries read the corners the tree keeps of its edges, not the collision's. The move
	// query of Collision: hit.point is the end point on entry.
	bool findMoveHit(Vector2d const & from, Hit & hit, float radius) const;
	// Stops at the first wall that blocks a → b.
	bool isLineClear(Vector2d const & a, Vector2d const & b) const;
	// result ← to, then cut back to every blocking wall; true when nothing cut it. result may
	// be to itself.
	bool clipLine(Vector2d const & from, Vector2d const & to, Vector2d & result) const;
	void findSegmentsNear(Vector2d const & point, std::vector<Vector2d> & results, float scale, float distance) const;
	// Edges and bounds in the colour of the depth.
	void draw(int depth) const;

	Bounds2d const & getBounds() const;
	// No corner was ever given to the node.
	bool hasEmptyBounds() const;
	std::vector<std::shared_ptr<Quadrant>> const & getChildren() const;
	std::vector<VertexId> const & getEdges() const;
	int getDepth() const;

private:
	// What the queries read of an edge, kept beside it: no corner is looked up in the polygons.
	struct Wall
	{
		Wall(Corner const & startCorner, Corner const & endCorner);

		// The largest extrusion component of the two corners: the edge moved out by a radius
		// lies within the box of its corners grown by reach × radius.
		float getReach() const;

		Vector2d start;
		Vector2d startExtrusion;
		Vector2d normal;
		Vector2d end;
		Vector2d endExtrusion;
	};

	// The move's segment overlaps the bounds grown by 1.5 × radius, or by as much as any wall
	// under the node moves out where that is more (a sharp corner's mitre reaches farther);
	// never for empty bounds.
	bool overlapsMove(Bounds2d::Segment const & move, float radius) const;
	// The move query in a node it overlaps; move is the segment from → hit.point, kept up
	// to date as hits shorten it.
	bool findMoveHitInside(Vector2d const & from, Hit & hit, float radius, Bounds2d::Segment & move) const;
	void appendEdges(Collision const & collision, std::vector<VertexId> const & edges);
	void growBounds(Collision const & collision, std::vector<VertexId> const & newEdges);
	int getQuarter(Vector2d const & position, float centreX, float centreY) const;
	void sortInto(Collision const & collision, std::vector<VertexId> const & edges, float centreX, float centreY, std::vector<VertexId> (&buckets)[5]) const;

	Bounds2d m_bounds;
	std::vector<std::shared_ptr<Quadrant>> m_children;
	std::vector<VertexId> m_edges;
	// One for each edge of m_edges, in its order.
	std::vector<Wall> m_walls;
	// The box of each wall's corners, in its order, apart from the walls: the move query asks
	// every box of a node and few of its walls.
	std::vector<Bounds2d> m_wallBoxes;
	// The largest reach of the walls ever kept here (none shrinks it).
	float m_reach;
	// The largest reach of the walls ever given to the node or its children, as its bounds.
	float m_treeReach;
	int m_depth;
};

#endif
