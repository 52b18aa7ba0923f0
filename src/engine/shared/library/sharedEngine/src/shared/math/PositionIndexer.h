#ifndef INCLUDED_PositionIndexer_H
#define INCLUDED_PositionIndexer_H

#include "shared/core/Types.h"
#include "shared/math/Vector.h"

#include <map>
#include <vector>

class IndexedTriangleList;

// Turns a stream of triangle corners into an indexed list in which each distinct
// position appears once. Holds at most 65,536 positions, so every index fits 16 bits.
class PositionIndexer
{
public:
	static int const cms_maximumNumberOfPositions = 65536;

	PositionIndexer();
	virtual ~PositionIndexer();

	void addVertex(Vector const & position);
	IndexedTriangleList createIndexedTriangleList() const;

	int getNumberOfPositions() const { return static_cast<int>(m_positions.size()); }

private:
	struct Entry
	{
		Vector position;
		uint16 index;
	};

	std::vector<Vector> m_positions;
	std::vector<uint16> m_indices;
	// Keyed by x truncated towards zero, so that a lookup compares only nearby positions.
	std::map<int32, std::vector<Entry>> m_buckets;
};

#endif
