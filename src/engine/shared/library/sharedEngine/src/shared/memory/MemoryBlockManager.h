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

	// The common cases run inline: the chunk that gave the last block serves again, and the
	// block handed out last comes back and waits to be handed out again.
	void * allocateFromAnotherChunk();
	void freeToAnyChunk(uint8 * block);
	void threadLastBlock();
	Chunk * findChunkOfFreedBlock(uint8 const * pointer);
	void giveBack(Chunk & chunk, uint8 * block, uint8 blockIndex);
	void keepOneEmptyChunk(Chunk * chunk);
	Chunk createChunk() const;
	static Chunk ms_noChunk;
	void releaseLastChunk();
	void watchForAnEmptyChunk();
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
	// Records in m_chunks; the vector only changes out of line, where both are set anew. The
	// allocation chunk is a record without free blocks when there is none (so the common path
	// tests one count), the deallocation chunk null.
	Chunk * m_allocationChunk;
	Chunk * m_deallocationChunk;
	// The free count at which a freed block leaves its chunk empty while another chunk exists
	// (only then is there an empty chunk to drop or move); 0, which no count reaches after a
	// block comes back, with one chunk.
	uint8 m_emptyChunkWatch;
	// The block handed out last and its index in the allocation chunk, kept after it comes
	// back; null once the records change.
	uint8 * m_lastBlock;
	uint8 m_lastBlockIndex;
	// The block handed out last is back, but neither threaded into its chunk's list nor
	// counted there yet: taken again at once, it costs no trip through the list and no wait
	// on the count just written. Anything else threads and counts it first, so blocks come
	// out in the same order as without it.
	bool m_lastBlockFree;
	Mutex m_mutex;
};

// ======================================================================

[[gnu::always_inline]] inline void * MemoryBlockManager::allocate()
{
	LockGuard const guard(m_mutex);

	if (m_lastBlockFree) [[likely]]
	{
		m_lastBlockFree = false;
		return m_lastBlock;
	}

	Chunk * const chunk = m_allocationChunk;
	if (chunk->numberOfFreeBlocks == 0) [[unlikely]]
		return allocateFromAnotherChunk();

	uint8 const blockIndex = chunk->firstFreeBlock;
	uint8 * const block = chunk->data + static_cast<size_t>(m_blockSize) * blockIndex;
	chunk->firstFreeBlock = *block;
	--chunk->numberOfFreeBlocks;
	// Written only when it changes: a block taken and given back at once is taken again next.
	if (block != m_lastBlock) [[unlikely]]
	{
		m_lastBlock = block;
		m_lastBlockIndex = blockIndex;
	}
	return block;
}

[[gnu::always_inline]] inline void MemoryBlockManager::free(void * const pointer)
{
	LockGuard const guard(m_mutex);

	uint8 * const block = static_cast<uint8 *>(pointer);
	if (block != m_lastBlock) [[unlikely]]
	{
		freeToAnyChunk(block);
		return;
	}
	// Objects made and destroyed at once give back the block taken last: its chunk is known,
	// and it waits outside the list for the next allocation.
	Chunk const & chunk = *m_allocationChunk;
	m_lastBlockFree = true;
	// A chunk this leaves empty is dealt with at once, the block threaded first.
	if (chunk.numberOfFreeBlocks + 1 == m_emptyChunkWatch) [[unlikely]]
		keepOneEmptyChunk(m_allocationChunk);
}

#endif
