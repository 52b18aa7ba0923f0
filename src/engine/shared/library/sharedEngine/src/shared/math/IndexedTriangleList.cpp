#include "shared/math/IndexedTriangleList.h"

#include "shared/core/ErrorReporter.h"
#include "shared/math/AxisAlignedBox.h"
#include "shared/math/Geometry.h"

IndexedTriangleList::IndexedTriangleList() :
	m_positions(),
	m_indices(),
	m_normals()
{
}

IndexedTriangleList::IndexedTriangleList(std::vector<Vector> const & positions, std::vector<uint16> const & indices) :
	m_positions(positions),
	m_indices(indices),
	m_normals()
{
	validate();
	computeNormals();
}

void IndexedTriangleList::append(std::vector<Vector> const & positions, std::vector<uint16> const & indices)
{
	uint16 const offset = static_cast<uint16>(m_positions.size());
	m_positions.insert(m_positions.end(), positions.begin(), positions.end());
	m_indices.reserve(m_indices.size() + indices.size());
	for (uint16 const index : indices)
		m_indices.push_back(static_cast<uint16>(index + offset));
	validate();
	computeNormals();
}

void IndexedTriangleList::validate() const
{
	// Every operation reads three indices at a time and uses them unchecked.
	FATAL(m_indices.size() % 3 != 0, ("IndexedTriangleList: %zu indices do not make whole triangles", m_indices.size()));
	for (uint16 const index : m_indices)
		FATAL(index >= m_positions.size(), ("IndexedTriangleList: index %u names no position (%zu positions)", static_cast<unsigned>(index), m_positions.size()));
}

void IndexedTriangleList::computeNormals()
{
	m_normals.clear();
	m_normals.reserve(m_indices.size() / 3);
	for (size_t n = 0; n + 2 < m_indices.size(); n += 3)
	{
		Vector const & a = m_positions[m_indices[n]];
		Vector const & b = m_positions[m_indices[n + 1]];
		Vector const & c = m_positions[m_indices[n + 2]];
		Vector normal = (c - a).cross(b - a);
		// A degenerate triangle keeps its near-zero cross product.
		static_cast<void>(normal.normalize());
		m_normals.push_back(normal);
	}
}

AxisAlignedBox IndexedTriangleList::getBoundingBox() const
{
	AxisAlignedBox box;
	for (Vector const & position : m_positions)
		box.grow(position);
	return box;
}

AxisAlignedBox IndexedTriangleList::computeBoundingBox(std::vector<Vector> const & positions, std::vector<uint16> const & indices)
{
	AxisAlignedBox box;
	for (uint16 const index : indices)
		box.grow(positions[index]);
	return box;
}

float IndexedTriangleList::computeAverageEdgeLength() const
{
	if (m_indices.empty())
		return -1.0f;
	float total = 0.0f;
	for (size_t n = 0; n + 2 < m_indices.size(); n += 3)
	{
		Vector const & a = m_positions[m_indices[n]];
		Vector const & b = m_positions[m_indices[n + 1]];
		Vector const & c = m_positions[m_indices[n + 2]];
		total += a.magnitudeBetween(b) + b.magnitudeBetween(c) + c.magnitudeBetween(a);
	}
	return total / static_cast<float>(m_indices.size());
}

bool IndexedTriangleList::intersect(Vector const & start, Vector const & end) const
{
	return Geometry::intersectTriangles(m_positions, m_indices, m_normals, start, end);
}

bool IndexedTriangleList::intersect(Vector const & start, Vector const & end, Vector & point) const
{
	return Geometry::intersectTriangles(m_positions, m_indices, m_normals, start, end, point);
}

bool IndexedTriangleList::intersect(Vector const & start, Vector const & end, Vector & point, Vector & normal) const
{
	return Geometry::intersectTriangles(m_positions, m_indices, m_normals, start, end, point, normal);
}
