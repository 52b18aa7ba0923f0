/*
 * Deduplicates positions as triangle corners arrive. Each addVertex searches only the bucket for
 * its truncated x, reuses the index of an exactly equal stored position or appends a new one, and
 * always appends one index. createIndexedTriangleList then passes both arrays on.
 */
#include "shared/math/PositionIndexer.h"

#include "shared/core/ErrorReporter.h"
#include "shared/math/IndexedTriangleList.h"

#include <cmath>

namespace PositionIndexerNamespace
{
	// Truncation towards zero; values outside int32 (and NaN) land in the end buckets
	// instead of overflowing the conversion.
	int32 getBucketKey(float const x)
	{
		if (!(x > -2147483648.0f))
			return INT32_MIN;
		if (!(x < 2147483648.0f))
			return INT32_MAX;
		// For example, -0.5 and 0.5 both truncate to 0 and so share a bucket.
		return static_cast<int32>(x);
	}
}

using namespace PositionIndexerNamespace;

PositionIndexer::PositionIndexer() :
	m_positions(),
	m_indices(),
	m_buckets()
{
}

PositionIndexer::~PositionIndexer()
{
}

void PositionIndexer::addVertex(Vector const & position)
{
	std::vector<Entry> & bucket = m_buckets[getBucketKey(position.x)];
	for (Entry const & entry : bucket)
	{
		// Exact equality: positions that differ by any rounding stay distinct.
		if (entry.position == position)
		{
			m_indices.push_back(entry.index);
			return;
		}
	}

	// Checked before the push, so the largest index handed out is 65535, which still fits uint16.
	FATAL(m_positions.size() >= static_cast<size_t>(cms_maximumNumberOfPositions), ("too many vertices"));
	uint16 const index = static_cast<uint16>(m_positions.size());
	m_positions.push_back(position);
	m_indices.push_back(index);
	bucket.push_back(Entry{position, index});
}

IndexedTriangleList PositionIndexer::createIndexedTriangleList() const
{
	return IndexedTriangleList(m_positions, m_indices);
}
