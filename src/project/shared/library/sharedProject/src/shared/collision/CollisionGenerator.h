#ifndef INCLUDED_CollisionGenerator_H
#define INCLUDED_CollisionGenerator_H

#include "shared/collision/Collision.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class Extent;
class IndexedTriangleListExtent;
class Transform;

// Turns the collision meshes of a zone's objects into collision polygons. Only triangles on the
// floor count (every corner within 0.1 of height 0); points closer than 0.1 on both axes are one
// vertex. Each triangle gives its edges with the winding reversed, so that the walls face into
// the floor; edges that two triangles share are inner edges and go. The rest must close: every
// vertex needs exactly one edge out and one in, else generation warns about each bad vertex and
// gives the edges at them as error segments instead of polygons. A closed outline loses the
// vertices in the middle of straight runs, is chained into polygons, has its acute corners cut
// by a short edge, and gets every corner's edge normal and extrusion.
//
// Children of an object whose template has a spawner property ("SPAW") are left out: they stand
// for what the spawner makes, not for the zone's floor.
class Collision::Generator
{
public:
	struct Result
	{
		std::vector<Polygon> polygons;
		std::vector<Segment> errors;
	};

	static Result generate(std::vector<std::shared_ptr<Object>> const & objects);

	// Set that corner's normal (of the edge it starts) and extrusion (the mitre of its two
	// edges moved out by 1; for a right angle the sum of their normals).
	static void computeEdgeNormal(Polygon & polygon, int index);
	static void computeExtrusion(Polygon & polygon, int index);
	// A corner between edges at least 1 long that turns by less than a right angle into the
	// floor moves 0.5 toward the previous corner, and a new corner 0.5 toward the next one
	// follows it; true when it did.
	static bool bevelCorner(Polygon & polygon, int index);
	// Bevels the corner, then each corner the bevel put after it, while they bevel; how many
	// corners now stand in the place of that one (1 when it was not bevelled).
	static int32 bevelRun(Polygon & polygon, int index);

private:
	typedef std::pair<int32, int32> Edge;

	// Where a two-sided wall attaches, and how near a vertex must lie to be kept for it.
	struct EdgePropertyEnd
	{
		Vector2d point;
		float tolerance;
	};

	Generator();

	// The 0.1 cell of a point, scaled coordinates rounded down (exact in double precision).
	struct Cell
	{
		double x;
		double y;
		bool operator==(Cell const & rhs) const { return x == rhs.x && y == rhs.y; }
	};

	struct CellHash
	{
		size_t operator()(Cell const & cell) const;
	};

	static Cell getCell(Vector2d const & point);

	// The ends of the gates of the object and its children, depth first.
	void collectEdgePropertyEnds(Object const & object);
	void collectObjectEdges(Object const & object);
	void addExtentEdges(Extent const & extent, Transform const & transform);
	void addMeshEdges(IndexedTriangleListExtent const & extent, Transform const & transform);
	int32 findOrAddVertex(Vector2d const & point);
	void addEdge(int32 start, int32 end);
	void removeSharedEdges();
	void compactVertices();
	bool validateVertices(std::vector<size_t> & errorEdges) const;
	void mergeCollinearEdges();
	void buildPolygons(std::vector<Polygon> & polygons) const;

	std::vector<Vector2d> m_vertices;
	// The vertices of each cell, in list order: a point's matches lie in its cell and the eight
	// around it.
	std::unordered_map<Cell, std::vector<int32>, CellHash> m_cells;
	std::vector<Edge> m_edges;
	// Triangles using each undirected edge, by (smaller, larger) vertex index.
	std::map<Edge, int32> m_useCounts;
	// The merge keeps the vertices near them.
	std::vector<EdgePropertyEnd> m_edgePropertyEnds;
};

#endif
