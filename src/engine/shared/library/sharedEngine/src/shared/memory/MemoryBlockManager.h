#ifndef INCLUDED_MemoryBlockManager_H
#define INCLUDED_MemoryBlockManager_H

#include "shared/core/ErrorReporter.h"
#include "shared/core/Types.h"
#include "shared/task/LockGuard.h"

#include <cstdint>
#include <vector>

// A pool of fixed-size blocks for small objects made and destroyed in great numbers. Blocks
// come in chunks; the free blocks of a chunk form a list threaded through their first bytes,
// so handing a block out or taking it back touches the heap only when a chunk is added or
// dropped, and the pool keeps at most one empty chunk.
class MemoryBlockManager
{
public:
	static int const cms_maximumBlocksPerChunk = 255;

	// A maximum of 0 chunks means no limit.
	MemoryBlockManager(char const * name, int blockSize, int blocksPerChunk, int maximumNumberOfChunks);
	~MemoryBlockManager();
	MemoryBlockManager(MemoryBlockManager const &) = delete;
	MemoryBlockManager & operator=(MemoryBlockManager const &) = delete;

	// Null only when the chunk limit is reached.
	void * allocate();
	void free(void * pointer);

	char const * getName() const;
	int getBlockSize() const;
	int getBlocksPerChunk() const;
	int getNumberOfChunks() const;
	int getNumberOfFreeBlocks() const;
	int getNumberOfEmptyChunks() const;

private:
	struct Chunk
	{
		uint8 * data;
		uint8 firstFreeBlock;
		uint8 numberOfFreeBlocks;
	};

	// The common cases run inline: the chunk that gave or took the last block serves again.
	void * allocateFromAnotherChunk();
	int findChunkOfFreedBlock(uint8 const * pointer) const;
	void keepOneEmptyChunk(int index);
	Chunk createChunk() const;
	void releaseLastChunk();
	int findChunk(uint8 const * pointer) const;
	bool holds(Chunk const & chunk, uint8 const * pointer) const
	{
		// Compared as addresses: the pointer may belong to no chunk at all. One below the
		// chunk wraps round to a large offset.
		return reinterpret_cast<uintptr_t>(pointer) - reinterpret_cast<uintptr_t>(chunk.data) < m_chunkBytes;
	}
	// The index of the block at an offset inside a chunk.
	size_t getBlockIndex(size_t const offset) const
	{
		if (m_blockIndexMultiplier != 0) [[likely]]
			return (offset * m_blockIndexMultiplier) >> 32;
		return offset / static_cast<size_t>(m_blockSize);
	}

	char const * const m_name;
	int const m_blockSize;
	int const m_blocksPerChunk;
	int const m_maximumNumberOfChunks;
	size_t const m_chunkBytes;
	// 2^32 / block size rounded up, which turns the division of every free into a multiply
	// exact for every offset inside a chunk; 0 for blocks too large for it.
	uint64 const m_blockIndexMultiplier;
	std::vector<Chunk> m_chunks;
	int m_allocationChunk;
	int m_deallocationChunk;
	Mutex m_mutex;
};

// ======================================================================

inline void * MemoryBlockManager::allocate()
{
	LockGuard const guard(m_mutex);

	if (m_allocationChunk < 0 || m_chunks[static_cast<size_t>(m_allocationChunk)].numberOfFreeBlocks == 0) [[unlikely]]
		return allocateFromAnotherChunk();

	Chunk & chunk = m_chunks[static_cast<size_t>(m_allocationChunk)];
	uint8 * const block = chunk.data + static_cast<size_t>(m_blockSize) * chunk.firstFreeBlock;
	chunk.firstFreeBlock = *block;
	--chunk.numberOfFreeBlocks;
	return block;
}

inline void MemoryBlockManager::free(void * const pointer)
{
	LockGuard const guard(m_mutex);

	uint8 * const block = static_cast<uint8 *>(pointer);
	int index = m_deallocationChunk;
	if (index < 0 || index >= static_cast<int>(m_chunks.size()) || !holds(m_chunks[static_cast<size_t>(index)], block)) [[unlikely]]
		index = findChunkOfFreedBlock(block);
	m_deallocationChunk = index;

	Chunk & chunk = m_chunks[static_cast<size_t>(index)];
	size_t const offset = static_cast<size_t>(block - chunk.data);
	size_t const blockIndex = getBlockIndex(offset);
	FATAL(blockIndex * static_cast<size_t>(m_blockSize) != offset, ("p does not point to the start of a block"));

	*block = chunk.firstFreeBlock;
	chunk.firstFreeBlock = static_cast<uint8>(blockIndex);
	++chunk.numberOfFreeBlocks;

	if (chunk.numberOfFreeBlocks == m_blocksPerChunk && m_chunks.size() > 1)
		keepOneEmptyChunk(index);
}

#endif
