#ifndef INCLUDED_IndexedTriangleList_H
#define INCLUDED_IndexedTriangleList_H

#include "shared/core/Types.h"
#include "shared/math/Vector.h"

#include <vector>

class AxisAlignedBox;
class DataFileReadInterface;
class DataFileWriteInterface;

// Positions, 16-bit indices three per triangle, and one facing normal per triangle that
// every change of positions or indices recomputes. Every index names a position.
class IndexedTriangleList
{
public:
	IndexedTriangleList();
	// A count of indices that is not a multiple of three, or an index without a position, is fatal.
	IndexedTriangleList(std::vector<Vector> const & positions, std::vector<uint16> const & indices);
	// From a reader at the form "INDE"; bad data raises FormatErrorException.
	explicit IndexedTriangleList(DataFileReadInterface & reader);

	// The appended indices are offset by the number of positions already held.
	void append(std::vector<Vector> const & positions, std::vector<uint16> const & indices);

	std::vector<Vector> const & getPositions() const { return m_positions; }
	std::vector<uint16> const & getIndices() const { return m_indices; }
	std::vector<Vector> const & getNormals() const { return m_normals; }
	bool isEmpty() const { return m_positions.empty(); }

	AxisAlignedBox getBoundingBox() const;
	// The box of the positions that the indices name.
	static AxisAlignedBox computeBoundingBox(std::vector<Vector> const & positions, std::vector<uint16> const & indices);
	// The summed edge lengths over the number of indices; -1 without indices.
	float computeAverageEdgeLength() const;

	// The batch triangle tests with the stored normals.
	bool intersect(Vector const & start, Vector const & end) const;
	bool intersect(Vector const & start, Vector const & end, Vector & point) const;
	bool intersect(Vector const & start, Vector const & end, Vector & point, Vector & normal) const;

	// Form "INDE" holding form "0000" with the chunks "POSA" (positions) and "INDA" (indices).
	// A list whose indices do not make whole triangles, or name a missing position, is refused
	// with FormatErrorException and leaves this list as it was.
	void load(DataFileReadInterface & reader);
	void write(DataFileWriteInterface & writer) const;

private:
	void validate() const;
	void computeNormals();

	std::vector<Vector> m_positions;
	std::vector<uint16> m_indices;
	std::vector<Vector> m_normals;
};

#endif
