/*
 * Appends every write to one growing vector and hands out the collected bytes as a single block.
 */
#include "shared/message/BufferedMessageWriter.h"

void BufferedMessageWriter::write(void const * const data, size_t const count)
{
	// Null data writes nothing, even with a nonzero count.
	if (!data)
		return;
	unsigned char const * const bytes = static_cast<unsigned char const *>(data);
	m_data.insert(m_data.end(), bytes, bytes + count);
}

unsigned char const * BufferedMessageWriter::getData() const
{
	return m_data.empty() ? nullptr : m_data.data();
}

size_t BufferedMessageWriter::getSize() const
{
	return m_data.size();
}
