/*
 * Gives each null data object just enough memory and bookkeeping to satisfy callers without a
 * device. Index and vertex buffers hand out writable memory on lock and forget its length on
 * unlock, queries answer zero, and textures take their width and height from the file header
 * without loading anything. Binding, selecting and resolving calls do nothing. The discardable
 * buffers allow one lock at a time, which is checked on each lock.
 */
#include "shared/graphics/nullRenderer/NullRendererData.h"

#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/StaticIndexBuffer.h"

#include "shared/core/ErrorReporter.h"

namespace NullRendererDataNamespace
{
	// These limits are only reported by the maximum getters; lock sizes its storage from the count
	// it is given.
	int const cms_maximumNumberOfDiscardableIndices = 0x80000;
	int const cms_maximumDiscardableVertexBytes = 0x400000;

	// Where a DDS header keeps the height and the width, little-endian.
	int const cms_heightOffset = 12;
	int const cms_widthOffset = 16;
	// Height at bytes 12 to 15 and width at 16 to 19 must both lie inside the file, so at least 20
	// bytes are needed.
	int const cms_minimumSizedFileLength = 20;

	int readLittleEndian32(uint8 const * const bytes)
	{
		// Assembled byte by byte, so the result does not depend on host byte order or alignment:
		// bytes 00 01 00 00 give 256.
		uint32 const value = static_cast<uint32>(bytes[0]) | (static_cast<uint32>(bytes[1]) << 8) | (static_cast<uint32>(bytes[2]) << 16) | (static_cast<uint32>(bytes[3]) << 24);
		return static_cast<int>(value);
	}
}

using namespace NullRendererDataNamespace;

// ======================================================================

NullRenderer::DiscardableIndexBufferData::DiscardableIndexBufferData(DiscardableIndexBuffer & owner) :
	Graphics::DiscardableIndexBufferData(owner),
	m_indices()
{
}

// The count of the lock in progress, 0 when unlocked.
int NullRenderer::DiscardableIndexBufferData::getNumberOfIndices() const
{
	return static_cast<int>(m_indices.size());
}

int NullRenderer::DiscardableIndexBufferData::getMaximumNumberOfIndices() const
{
	return cms_maximumNumberOfDiscardableIndices;
}

uint16 * NullRenderer::DiscardableIndexBufferData::lock(int, int const count)
{
	// An empty vector means unlocked, so a lock with count 0 leaves the buffer looking unlocked
	// and a further lock passes this check.
	FATAL(!m_indices.empty(), ("DiscardableIndexBufferData::lock: already locked"));
	// Zero-fills count indices; after unlock the vector keeps its capacity, so a later lock of no
	// greater size need not allocate.
	m_indices.assign(static_cast<size_t>(count), 0);
	return m_indices.data();
}

void NullRenderer::DiscardableIndexBufferData::unlock()
{
	// Keeps the storage for the next lock.
	m_indices.clear();
}

void NullRenderer::DiscardableIndexBufferData::select()
{
}

// ======================================================================

NullRenderer::DiscardableVertexBufferData::DiscardableVertexBufferData(DiscardableVertexBuffer & owner) :
	Graphics::DiscardableVertexBufferData(owner),
	m_storage(),
	m_capacity(0),
	m_lockedBytes(0)
{
}

int NullRenderer::DiscardableVertexBufferData::getVertexSize() const
{
	// Taken from the owner's format on each call rather than cached here.
	return getOwner().getFormat().getVertexSize();
}

int NullRenderer::DiscardableVertexBufferData::getNumberOfVertices() const
{
	int const vertexSize = getVertexSize();
	// Bytes of the current lock over the vertex size: 3200 locked bytes at 32 bytes a vertex give
	// 100 vertices, and a zero vertex size answers 0 instead of dividing.
	return vertexSize > 0 ? static_cast<int>(m_lockedBytes) / vertexSize : 0;
}

int NullRenderer::DiscardableVertexBufferData::getMaximumNumberOfVertices() const
{
	int const vertexSize = getVertexSize();
	// At 32 bytes a vertex the 4 MiB limit allows 131072 vertices.
	return vertexSize > 0 ? cms_maximumDiscardableVertexBytes / vertexSize : 0;
}

void * NullRenderer::DiscardableVertexBufferData::lock(int, int const count)
{
	// Nonzero locked bytes mean a lock is open; a lock of zero vertices, or one with a zero vertex
	// size, leaves the count at 0, so the next lock is not refused.
	FATAL(m_lockedBytes != 0, ("DiscardableVertexBufferData::lock: already locked"));
	size_t const bytes = static_cast<size_t>(getVertexSize()) * static_cast<size_t>(count);
	// Storage only grows: a 3200-byte lock after a 6400-byte one reuses the larger block, and the
	// old contents are left as they were.
	if (bytes > m_capacity)
	{
		// make_unique_for_overwrite skips zeroing, so the caller sees indeterminate bytes until it
		// writes them.
		m_storage = std::make_unique_for_overwrite<uint8[]>(bytes);
		m_capacity = bytes;
	}
	m_lockedBytes = bytes;
	// Until a lock of nonzero size has happened, this pointer is null.
	return m_storage.get();
}

void NullRenderer::DiscardableVertexBufferData::unlock()
{
	// Keeps the storage for the next lock.
	m_lockedBytes = 0;
}

void NullRenderer::DiscardableVertexBufferData::select()
{
}

// ======================================================================

void NullRenderer::OcclusionQueryData::beginQuery()
{
}

void NullRenderer::OcclusionQueryData::endQuery()
{
}

int NullRenderer::OcclusionQueryData::getStatus()
{
	// Every query reports the same status and result, 0.
	return 0;
}

int NullRenderer::OcclusionQueryData::getResult()
{
	return 0;
}

// ======================================================================

NullRenderer::PixelFragmentProgramData::PixelFragmentProgramData(int const size) :
	Graphics::PixelFragmentProgramData(size)
{
}

void NullRenderer::PixelFragmentProgramData::select()
{
}

// ======================================================================

NullRenderer::RenderTargetData::RenderTargetData(RenderTarget & owner) :
	Graphics::RenderTargetData(owner)
{
}

void NullRenderer::RenderTargetData::select(TextureSamplerConstant const &)
{
}

void NullRenderer::RenderTargetData::makeCurrent()
{
}

void NullRenderer::RenderTargetData::resolve()
{
}

// ======================================================================

NullRenderer::ShaderEffectData::ShaderEffectData(std::shared_ptr<VertexShader const> const & vertexShader, std::shared_ptr<PixelShader const> const & pixelShader) :
	Graphics::ShaderEffectData(vertexShader, pixelShader)
{
}

void NullRenderer::ShaderEffectData::apply(Shader const &, int)
{
}

// ======================================================================

NullRenderer::StaticIndexBufferData::StaticIndexBufferData(StaticIndexBuffer & owner) :
	Graphics::StaticIndexBufferData(owner),
	m_indices(static_cast<size_t>(owner.getNumberOfIndices()), 0)
{
}

// Points into the owner-sized vector made at construction, offset by first; count is not used and
// the contents persist across locks.
uint16 * NullRenderer::StaticIndexBufferData::lock(int const first, int)
{
	return m_indices.data() + first;
}

// Nothing to flush: the written indices stay in the vector.
void NullRenderer::StaticIndexBufferData::unlock()
{
}

void NullRenderer::StaticIndexBufferData::select()
{
}

// ======================================================================

NullRenderer::StaticTextureData::StaticTextureData(void const * const fileData, int const fileSize) :
	Graphics::StaticTextureData(fileSize),
	m_width(0),
	m_height(0)
{
	// A null file, or one shorter than 20 bytes, leaves the size at 0 by 0.
	if (fileData && fileSize >= cms_minimumSizedFileLength)
	{
		uint8 const * const bytes = static_cast<uint8 const *>(fileData);
		// Read at these offsets whatever the file format is: a header holding 512 at byte 12 and
		// 256 at byte 16 gives a texture 256 wide and 512 high.
		m_height = readLittleEndian32(bytes + cms_heightOffset);
		m_width = readLittleEndian32(bytes + cms_widthOffset);
	}
}

bool NullRenderer::StaticTextureData::isLoaded() const
{
	// Never loaded, whatever the file held; only the size is known.
	return false;
}

int NullRenderer::StaticTextureData::getWidth() const
{
	return m_width;
}

int NullRenderer::StaticTextureData::getHeight() const
{
	return m_height;
}

// Selecting binds nothing; the texture stays unloaded.
void NullRenderer::StaticTextureData::select(TextureSamplerConstant const &)
{
}

// ======================================================================

NullRenderer::VertexFragmentProgramData::VertexFragmentProgramData(int const size) :
	Graphics::VertexFragmentProgramData(size)
{
}

void NullRenderer::VertexFragmentProgramData::select()
{
}
