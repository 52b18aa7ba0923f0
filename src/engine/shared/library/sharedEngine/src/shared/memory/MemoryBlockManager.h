#ifndef INCLUDED_MemoryBlockManager_H
#define INCLUDED_MemoryBlockManager_H

#include "shared/core/Types.h"
#include "shared/task/LockGuard.h"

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

	Chunk createChunk() const;
	void releaseLastChunk();
	int findChunk(uint8 const * pointer) const;
	bool holds(Chunk const & chunk, uint8 const * pointer) const;

	char const * const m_name;
	int const m_blockSize;
	int const m_blocksPerChunk;
	int const m_maximumNumberOfChunks;
	std::vector<Chunk> m_chunks;
	int m_allocationChunk;
	int m_deallocationChunk;
	Mutex m_mutex;
};

#endif
