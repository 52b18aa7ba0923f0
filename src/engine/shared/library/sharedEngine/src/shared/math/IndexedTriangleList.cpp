/*
 * Holds a triangle mesh as positions and 16-bit indices, and keeps one unit facing normal per
 * triangle beside them. The normals are rebuilt by computeNormals after every construction, append
 * or load, so that Geometry's batch segment tests find the normal of triangle n at index n. The
 * vector constructor and append check their input with validate, which is fatal on bad data. load
 * refuses bad file data with a format error and enforces the same rules while it reads. write
 * emits the counts and values in the order load reads them.
 */
#include "shared/math/IndexedTriangleList.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileError.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/math/AxisAlignedBox.h"
#include "shared/math/Geometry.h"

namespace IndexedTriangleListNamespace
{
	Tag const cms_triangleListFormTag = makeTag("INDE");
	Tag const cms_triangleListVersionTag = makeTag("0000");
	Tag const cms_positionsTag = makeTag("POSA");
	Tag const cms_indicesTag = makeTag("INDA");

	// Always ends in DataFileError::throwFormatError, which the [[noreturn]] marks as never
	// returning; the message carries the file name, the reader's path inside the file and the
	// offending value.
	[[noreturn]] void refuseTriangleList(DataFileReadInterface & reader, char const * const text, long long const value)
	{
		DataFileError::throwFormatError("IndexedTriangleList::load[%s]%s: %s (%lld)", reader.getFileName().getString(), reader.getCurrentPath().c_str(), text, value);
	}

	// The count comes from the file: values are taken one at a time and only while the
	// chunk has some left, so a count larger than the data never sizes an allocation.
	int32 readTriangleListCount(DataFileReadInterface & reader)
	{
		int32 const count = reader.readInt32();
		if (count < 0)
			refuseTriangleList(reader, "negative count", count);
		return count;
	}

	// Called before each value is read, so a count larger than the chunk holds is refused at the
	// first missing value instead of reading past the chunk's end.
	void requireTriangleListData(DataFileReadInterface & reader, int32 const count)
	{
		if (reader.isAtEndOfChunk())
			refuseTriangleList(reader, "chunk holds fewer values than its count", count);
	}
}

using namespace IndexedTriangleListNamespace;

IndexedTriangleList::IndexedTriangleList() :
	m_positions(),
	m_indices(),
	m_normals()
{
}

// Both vectors are copied, then validated before the normals are computed, because computeNormals
// indexes positions with the indices unchecked.
IndexedTriangleList::IndexedTriangleList(std::vector<Vector> const & positions, std::vector<uint16> const & indices) :
	m_positions(positions),
	m_indices(indices),
	m_normals()
{
	validate();
	computeNormals();
}

IndexedTriangleList::IndexedTriangleList(DataFileReadInterface & reader) :
	m_positions(),
	m_indices(),
	m_normals()
{
	load(reader);
}

void IndexedTriangleList::append(std::vector<Vector> const & positions, std::vector<uint16> const & indices)
{
	// Example: with 4 positions already held, appended indices 0, 1, 2 become 4, 5, 6 and so name
	// the newly appended positions.
	uint16 const offset = static_cast<uint16>(m_positions.size());
	m_positions.insert(m_positions.end(), positions.begin(), positions.end());
	m_indices.reserve(m_indices.size() + indices.size());
	for (uint16 const index : indices)
		m_indices.push_back(static_cast<uint16>(index + offset));
	// Validation and normals cover the whole list again, not only the appended part.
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

// One normal per whole triangle, in triangle order; the cross product order (c - a) × (b - a)
// matches the facing that Geometry's triangle tests use.
void IndexedTriangleList::computeNormals()
{
	m_normals.clear();
	m_normals.reserve(m_indices.size() / 3);
	// The condition n + 2 < size stops before any trailing partial triangle, which validate and
	// load never leave.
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

// Grows over every position, including any that no index names; computeBoundingBox below covers
// only the named ones.
AxisAlignedBox IndexedTriangleList::getBoundingBox() const
{
	AxisAlignedBox box;
	for (Vector const & position : m_positions)
		box.grow(position);
	return box;
}

// Each index must be below positions.size(), since indices are used unchecked here; a position
// named several times grows the box once per mention without changing it.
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
	// Each triangle adds three edges and three indices, so dividing by the index count gives the
	// mean edge length; a single triangle with sides 3, 4 and 5 sums to 12 over 3 indices, giving
	// 4. An edge shared by two triangles counts once for each.
	return total / static_cast<float>(m_indices.size());
}

// The intersect forms hand the stored normals to Geometry so that no normal is recomputed per
// test; they stay correct because every change of positions or indices goes through
// computeNormals.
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

void IndexedTriangleList::load(DataFileReadInterface & reader)
{
	// Reads into locals and swaps them in only after both chunks and both forms are read, so an
	// exception from the reader or a refusal leaves the current contents and normals untouched.
	std::vector<Vector> positions;
	std::vector<uint16> indices;

	reader.enterForm(cms_triangleListFormTag);
	reader.enterForm(cms_triangleListVersionTag);

	// Positions are read first because each index is checked against the positions already read.
	reader.enterChunk(cms_positionsTag);
	int32 const positionCount = readTriangleListCount(reader);
	for (int32 n = 0; n < positionCount; ++n)
	{
		requireTriangleListData(reader, positionCount);
		positions.push_back(DataFileUtilities::readVector(reader));
	}
	reader.exitChunk();

	reader.enterChunk(cms_indicesTag);
	int32 const indexCount = readTriangleListCount(reader);
	// Refused before any index is read, so a partial triangle never reaches the loop.
	if (indexCount % 3 != 0)
		refuseTriangleList(reader, "index count is not a multiple of three", indexCount);
	for (int32 n = 0; n < indexCount; ++n)
	{
		requireTriangleListData(reader, indexCount);
		// Stored as int32, kept as 16 bits.
		uint16 const index = static_cast<uint16>(reader.readInt32());
		if (index >= positions.size())
			refuseTriangleList(reader, "index names no position", index);
		indices.push_back(index);
	}
	reader.exitChunk();

	reader.exitForm();
	reader.exitForm();

	// swap hands the old contents to the locals, which free them on return; the normals are then
	// rebuilt from the new data.
	m_positions.swap(positions);
	m_indices.swap(indices);
	computeNormals();
}

void IndexedTriangleList::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_triangleListFormTag);
	writer.insertForm(cms_triangleListVersionTag);

	writer.insertChunk(cms_positionsTag);
	// Counts are written as int32 and each index is widened to int32, the widths load reads back.
	writer.writeInt32(static_cast<int32>(m_positions.size()), nullptr);
	for (Vector const & position : m_positions)
		DataFileUtilities::writeVector(writer, position);
	writer.exitChunk();

	writer.insertChunk(cms_indicesTag);
	writer.writeInt32(static_cast<int32>(m_indices.size()), nullptr);
	for (uint16 const index : m_indices)
		writer.writeInt32(index, nullptr);
	writer.exitChunk();

	writer.exitForm();
	writer.exitForm();
}
