/*
 * Builds the write cursor over locked texture memory and refuses an empty one.
 */
#include "shared/graphics/TextureWriteStream.h"

#include "shared/core/ErrorReporter.h"

TextureWriteStream::TextureWriteStream(uint8 * const data, int32 const bytesPerRow, int32 const numberOfRows) :
	m_data(data),
	m_bytesPerRow(bytesPerRow),
	m_numberOfRows(numberOfRows)
{
	// The product is taken in 64 bits so 65536 × 65536 does not wrap to zero; it is fatal when
	// either count is zero.
	FATAL(static_cast<int64>(bytesPerRow) * numberOfRows == 0, ("TextureWriteStream: cannot create zero-length stream"));
}
