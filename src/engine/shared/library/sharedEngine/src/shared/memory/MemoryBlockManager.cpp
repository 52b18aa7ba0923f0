#include "shared/memory/MemoryBlockManager.h"

#include "shared/core/ErrorReporter.h"

#include <utility>

namespace MemoryBlockManagerNamespace
{
	// Offsets inside a chunk are below 255 x the block size; multiplying by 2^32 / size
	// rounded up stays exact while 255 x size x size is below 2^32.
	int const cms_largestSizeForMultiplier = 4096;

	uint64 makeBlockIndexMultiplier(int const blockSize)
	{
		if (blockSize < 1 || blockSize >= cms_largestSizeForMultiplier)
			return 0;
		return ((static_cast<uint64>(1) << 32) / static_cast<uint64>(blockSize)) + 1;
	}
}

using namespace MemoryBlockManagerNamespace;

MemoryBlockManager::MemoryBlockManager(char const * const name, int const blockSize, int const blocksPerChunk, int const maximumNumberOfChunks) :
	m_name(name),
	m_blockSize(blockSize),
	m_blocksPerChunk(blocksPerChunk),
	m_maximumNumberOfChunks(maximumNumberOfChunks),
	m_chunkBytes(static_cast<size_t>(blockSize > 0 ? blockSize : 0) * static_cast<size_t>(blocksPerChunk > 0 ? blocksPerChunk : 0)),
	m_blockIndexMultiplier(makeBlockIndexMultiplier(blockSize)),
	m_chunks(),
	m_allocationChunk(-1),
	m_deallocationChunk(-1),
	m_mutex()
{
	// A free block holds the index of the next one in its first byte.
	FATAL(blockSize < 1, ("MemoryBlockManager %s: block size %d is too small", name, blockSize));
	FATAL(blocksPerChunk < 1 || blocksPerChunk > cms_maximumBlocksPerChunk, ("MemoryBlockManager %s: %d blocks per chunk is outside 1..%d", name, blocksPerChunk, cms_maximumBlocksPerChunk));
}

MemoryBlockManager::~MemoryBlockManager()
{
	for (Chunk const & chunk : m_chunks)
		delete [] chunk.data;
}

void * MemoryBlockManager::allocateFromAnotherChunk()
{
	m_allocationChunk = -1;
	for (size_t i = 0; i < m_chunks.size(); ++i)
		if (m_chunks[i].numberOfFreeBlocks != 0)
		{
			m_allocationChunk = static_cast<int>(i);
			break;
		}

	if (m_allocationChunk < 0)
	{
		if (m_maximumNumberOfChunks > 0 && static_cast<int>(m_chunks.size()) >= m_maximumNumberOfChunks)
			return nullptr;
		m_chunks.push_back(createChunk());
		m_allocationChunk = static_cast<int>(m_chunks.size()) - 1;
		m_deallocationChunk = m_allocationChunk;
	}

	Chunk & chunk = m_chunks[static_cast<size_t>(m_allocationChunk)];
	uint8 * const block = chunk.data + static_cast<size_t>(m_blockSize) * chunk.firstFreeBlock;
	chunk.firstFreeBlock = *block;
	--chunk.numberOfFreeBlocks;
	return block;
}

int MemoryBlockManager::findChunkOfFreedBlock(uint8 const * const pointer) const
{
	FATAL(m_chunks.empty(), ("Attempt to deallocate without having allocated."));
	int const index = findChunk(pointer);
	FATAL(index < 0, ("Failed to find a matching chunk."));
	return index;
}

void MemoryBlockManager::keepOneEmptyChunk(int const index)
{
	// Keep at most one empty chunk, and keep it at the end.
	int const last = static_cast<int>(m_chunks.size()) - 1;
	if (index == last)
	{
		if (last >= 1 && m_chunks[static_cast<size_t>(last - 1)].numberOfFreeBlocks == m_blocksPerChunk)
		{
			releaseLastChunk();
			m_allocationChunk = 0;
			m_deallocationChunk = 0;
		}
	}
	else if (m_chunks[static_cast<size_t>(last)].numberOfFreeBlocks == m_blocksPerChunk)
	{
		releaseLastChunk();
		// The empty chunk takes the end, where the next empty one will look for it; left
		// in the middle, empty chunks would pile up.
		int const newLast = last - 1;
		if (index != newLast)
		{
			std::swap(m_chunks[static_cast<size_t>(index)], m_chunks[static_cast<size_t>(newLast)]);
			m_deallocationChunk = newLast;
		}
		m_allocationChunk = newLast;
	}
	else
		std::swap(m_chunks[static_cast<size_t>(index)], m_chunks[static_cast<size_t>(last)]);
}

char const * MemoryBlockManager::getName() const
{
	return m_name;
}

int MemoryBlockManager::getBlockSize() const
{
	return m_blockSize;
}

int MemoryBlockManager::getBlocksPerChunk() const
{
	return m_blocksPerChunk;
}

int MemoryBlockManager::getNumberOfChunks() const
{
	return static_cast<int>(m_chunks.size());
}

int MemoryBlockManager::getNumberOfFreeBlocks() const
{
	int total = 0;
	for (Chunk const & chunk : m_chunks)
		total += chunk.numberOfFreeBlocks;
	return total;
}

int MemoryBlockManager::getNumberOfEmptyChunks() const
{
	int total = 0;
	for (Chunk const & chunk : m_chunks)
		if (chunk.numberOfFreeBlocks == m_blocksPerChunk)
			++total;
	return total;
}

MemoryBlockManager::Chunk MemoryBlockManager::createChunk() const
{
	Chunk chunk;
	chunk.data = new uint8[static_cast<size_t>(m_blockSize) * static_cast<size_t>(m_blocksPerChunk)];
	for (int i = 0; i < m_blocksPerChunk; ++i)
		chunk.data[static_cast<size_t>(m_blockSize) * static_cast<size_t>(i)] = static_cast<uint8>(i + 1);
	chunk.firstFreeBlock = 0;
	chunk.numberOfFreeBlocks = static_cast<uint8>(m_blocksPerChunk);
	return chunk;
}

void MemoryBlockManager::releaseLastChunk()
{
	delete [] m_chunks.back().data;
	m_chunks.pop_back();
}

int MemoryBlockManager::findChunk(uint8 const * const pointer) const
{
	// Outward from the chunk that took the last block back: frees tend to come in runs.
	int const count = static_cast<int>(m_chunks.size());
	int const start = m_deallocationChunk >= 0 && m_deallocationChunk < count ? m_deallocationChunk : 0;
	if (holds(m_chunks[static_cast<size_t>(start)], pointer))
		return start;
	for (int distance = 1; distance < count; ++distance)
	{
		int const lower = start - distance;
		int const higher = start + distance;
		if (lower < 0 && higher >= count)
			break;
		if (lower >= 0 && holds(m_chunks[static_cast<size_t>(lower)], pointer))
			return lower;
		if (higher < count && holds(m_chunks[static_cast<size_t>(higher)], pointer))
			return higher;
	}
	return -1;
}
