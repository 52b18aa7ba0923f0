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

// Never written: with no free block it sends every allocation to the slow path.
MemoryBlockManager::Chunk MemoryBlockManager::ms_noChunk = {nullptr, 0, 0};

MemoryBlockManager::MemoryBlockManager(char const * const name, int const blockSize, int const blocksPerChunk, int const maximumNumberOfChunks) :
	m_name(name),
	m_blockSize(blockSize),
	m_blocksPerChunk(blocksPerChunk),
	m_maximumNumberOfChunks(maximumNumberOfChunks),
	m_chunkBytes(static_cast<size_t>(blockSize > 0 ? blockSize : 0) * static_cast<size_t>(blocksPerChunk > 0 ? blocksPerChunk : 0)),
	m_blockIndexMultiplier(makeBlockIndexMultiplier(blockSize)),
	m_chunks(),
	m_allocationChunk(&ms_noChunk),
	m_deallocationChunk(nullptr),
	m_emptyChunkWatch(0),
	m_lastBlock(nullptr),
	m_lastBlockIndex(0),
	m_lastBlockFree(false),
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
	threadLastBlock();
	// The allocation chunk changes, and the block handed out last may lie in another.
	m_lastBlock = nullptr;
	m_allocationChunk = &ms_noChunk;
	for (Chunk & chunk : m_chunks)
		if (chunk.numberOfFreeBlocks != 0)
		{
			m_allocationChunk = &chunk;
			break;
		}

	if (m_allocationChunk == &ms_noChunk)
	{
		if (m_maximumNumberOfChunks > 0 && static_cast<int>(m_chunks.size()) >= m_maximumNumberOfChunks)
			return nullptr;
		m_chunks.push_back(createChunk());
		m_allocationChunk = &m_chunks.back();
		m_deallocationChunk = m_allocationChunk;
		watchForAnEmptyChunk();
	}

	Chunk & chunk = *m_allocationChunk;
	uint8 const blockIndex = chunk.firstFreeBlock;
	uint8 * const block = chunk.data + static_cast<size_t>(m_blockSize) * blockIndex;
	chunk.firstFreeBlock = *block;
	--chunk.numberOfFreeBlocks;
	m_lastBlock = block;
	m_lastBlockIndex = blockIndex;
	return block;
}

void MemoryBlockManager::freeToAnyChunk(uint8 * const block)
{
	// The block waiting outside the list was freed first: it goes in first.
	threadLastBlock();
	Chunk * chunk = m_deallocationChunk;
	if (!chunk || !holds(*chunk, block))
		chunk = findChunkOfFreedBlock(block);

	size_t const offset = static_cast<size_t>(block - chunk->data);
	size_t const blockIndex = getBlockIndex(offset);
	FATAL(blockIndex * static_cast<size_t>(m_blockSize) != offset, ("p does not point to the start of a block"));
	giveBack(*chunk, block, static_cast<uint8>(blockIndex));
}

void MemoryBlockManager::giveBack(Chunk & chunk, uint8 * const block, uint8 const blockIndex)
{
	if (m_deallocationChunk != &chunk) [[unlikely]]
		m_deallocationChunk = &chunk;
	*block = chunk.firstFreeBlock;
	chunk.firstFreeBlock = blockIndex;
	if (++chunk.numberOfFreeBlocks == m_emptyChunkWatch) [[unlikely]]
		keepOneEmptyChunk(&chunk);
}

void MemoryBlockManager::threadLastBlock()
{
	if (!m_lastBlockFree)
		return;
	// Where a free would have put it at once, the search for the next freed block's chunk
	// included.
	Chunk & chunk = *m_allocationChunk;
	m_deallocationChunk = &chunk;
	*m_lastBlock = chunk.firstFreeBlock;
	chunk.firstFreeBlock = m_lastBlockIndex;
	++chunk.numberOfFreeBlocks;
	m_lastBlockFree = false;
}

MemoryBlockManager::Chunk * MemoryBlockManager::findChunkOfFreedBlock(uint8 const * const pointer)
{
	FATAL(m_chunks.empty(), ("Attempt to deallocate without having allocated."));

	// Outward from the chunk that took the last block back: frees tend to come in runs.
	int const count = static_cast<int>(m_chunks.size());
	int const start = m_deallocationChunk ? static_cast<int>(m_deallocationChunk - m_chunks.data()) : 0;
	int found = holds(m_chunks[static_cast<size_t>(start)], pointer) ? start : -1;
	for (int distance = 1; found < 0 && distance < count; ++distance)
	{
		int const lower = start - distance;
		int const higher = start + distance;
		if (lower < 0 && higher >= count)
			break;
		if (lower >= 0 && holds(m_chunks[static_cast<size_t>(lower)], pointer))
			found = lower;
		else if (higher < count && holds(m_chunks[static_cast<size_t>(higher)], pointer))
			found = higher;
	}
	FATAL(found < 0, ("Failed to find a matching chunk."));

	m_deallocationChunk = &m_chunks[static_cast<size_t>(found)];
	return m_deallocationChunk;
}

void MemoryBlockManager::keepOneEmptyChunk(Chunk * const chunk)
{
	// Records move or go: the block handed out last is found again by the search.
	threadLastBlock();
	m_lastBlock = nullptr;

	// Keep at most one empty chunk, and keep it at the end.
	Chunk * const last = &m_chunks.back();
	if (chunk == last)
	{
		if ((last - 1)->numberOfFreeBlocks == m_blocksPerChunk)
		{
			releaseLastChunk();
			m_allocationChunk = m_chunks.data();
			m_deallocationChunk = m_chunks.data();
		}
	}
	else if (last->numberOfFreeBlocks == m_blocksPerChunk)
	{
		releaseLastChunk();
		// The empty chunk takes the end, where the next empty one will look for it; left
		// in the middle, empty chunks would pile up.
		Chunk * const newLast = &m_chunks.back();
		if (chunk != newLast)
		{
			std::swap(*chunk, *newLast);
			m_deallocationChunk = newLast;
		}
		m_allocationChunk = newLast;
	}
	else
	{
		// The records trade places; the deallocation chunk stays where it was in the array.
		std::swap(*chunk, *last);
	}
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
	int total = m_lastBlockFree ? 1 : 0;
	for (Chunk const & chunk : m_chunks)
		total += chunk.numberOfFreeBlocks;
	return total;
}

int MemoryBlockManager::getNumberOfEmptyChunks() const
{
	int total = 0;
	for (Chunk const & chunk : m_chunks)
		if (chunk.numberOfFreeBlocks + (m_lastBlockFree && &chunk == m_allocationChunk ? 1 : 0) == m_blocksPerChunk)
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
	watchForAnEmptyChunk();
}

void MemoryBlockManager::watchForAnEmptyChunk()
{
	m_emptyChunkWatch = static_cast<uint8>(m_chunks.size() > 1 ? m_blocksPerChunk : 0);
}
