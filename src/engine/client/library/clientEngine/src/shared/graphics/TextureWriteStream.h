#ifndef INCLUDED_TextureWriteStream_H
#define INCLUDED_TextureWriteStream_H

#include "shared/core/Types.h"

// The write cursor over texture memory that a locked dynamic texture hands out: where its
// first byte is, how long a row is and how many rows there are. An empty one is fatal.
class TextureWriteStream
{
public:
	TextureWriteStream(uint8 * data, int32 bytesPerRow, int32 numberOfRows);

	uint8 * getData() const { return m_data; }
	int32 getBytesPerRow() const { return m_bytesPerRow; }
	int32 getNumberOfRows() const { return m_numberOfRows; }

private:
	uint8 * m_data;
	int32 m_bytesPerRow;
	int32 m_numberOfRows;
};

#endif
