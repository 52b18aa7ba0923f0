#ifndef INCLUDED_IndexedTriangleListExtent_H
#define INCLUDED_IndexedTriangleListExtent_H

#include "shared/core/Types.h"
#include "shared/extent/Extent.h"
#include "shared/math/AxisAlignedBox.h"
#include "shared/math/IndexedTriangleList.h"

#include <memory>
#include <vector>

class DataFileReadInterface;

// The exact mesh extent; form "INDE". Segment queries go through an octree that
// finishCreation builds: a triangle lives in the deepest node whose octant holds all three
// of its corners, and nodes of at most 100 triangles are not split.
class IndexedTriangleListExtent : public Extent
{
public:
	class Octant
	{
	public:
		// The box is grown by 0.01 on every side; the positions are the extent's and must outlive the node.
		Octant(std::vector<Vector> const & positions, AxisAlignedBox const & box, std::vector<uint16> const & indices, int depth = 0);

		AxisAlignedBox const & getBox() const { return m_box; }
		Sphere const & getSphere() const { return m_sphere; }
		// The triangles this node holds itself.
		std::vector<uint16> const & getIndices() const { return m_indices; }
		std::vector<std::shared_ptr<Octant>> const & getChildren() const { return m_children; }

		bool intersect(Vector const & start, Vector const & end) const;
		// end is pulled in to every hit, in this node and in those asked after it.
		bool intersect(Vector const & start, Vector & end, Vector & point, Vector * normal) const;
		void debugDraw(Transform const & transform, bool option, int depth) const;

	private:
		bool passesBounds(Vector const & start, Vector const & end) const;
		void computeNormals();

		std::vector<Vector> const & m_positions;
		AxisAlignedBox m_box;
		Sphere m_sphere;
		std::vector<uint16> m_indices;
		// One facing normal per own triangle, as the triangle test would compute it; zero for
		// a triangle too small to face anywhere, which no segment hits.
		std::vector<Vector> m_normals;
		std::vector<std::shared_ptr<Octant>> m_children;
	};

	// Binds "INDE" on the extent factory and registers the debug flags "debugRender" and
	// "debugReport"; the exit chain undoes both.
	static void install();
	static std::shared_ptr<Extent> create(DataFileReadInterface & reader);

	// Triangles of whole meshes whose queries ran, and triangles tested inside nodes;
	// "debugReport" sets both back to 0 at each report.
	static uint64 getQueriedTriangles();
	static uint64 getTestedTriangles();
	static void resetCounters();

	// The box and sphere as stored.
	explicit IndexedTriangleListExtent(DataFileReadInterface & reader);
	// The box of the positions, 0.01 larger on every side, and the sphere around it.
	explicit IndexedTriangleListExtent(IndexedTriangleList const & triangles);

	IndexedTriangleList const & getIndexedTriangleList() const { return m_triangles; }
	// Empty until finishCreation.
	std::shared_ptr<Octant const> getRoot() const { return m_root; }

	AxisAlignedBox getBoundingBox() const override;
	bool intersect(Vector const & start, Vector const & end) const override;
	bool intersect(Vector const & start, Vector const & end, Vector & point) const override;
	bool intersect(Vector const & start, Vector const & end, Vector & point, Vector & normal) const override;
	void debugDraw(Transform const & transform, PackedArgb colour, bool option) const override;
	void write(DataFileWriteInterface & writer) const override;
	// Builds the octree again from the current list.
	void finishCreation() override;
	IndexedTriangleListExtent const * asIndexedTriangleListExtent() const override;

private:
	static void remove();

	IndexedTriangleList m_triangles;
	AxisAlignedBox m_box;
	std::shared_ptr<Octant const> m_root;
};

#endif
