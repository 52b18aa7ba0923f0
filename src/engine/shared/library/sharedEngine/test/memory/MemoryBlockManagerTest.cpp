#include "shared/memory/MemoryBlockManager.h"
#include "shared/memory/MemoryTracker.h"
#include "shared/random/RandomGenerator.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

namespace MemoryBlockManagerTestNamespace
{
	// Indices of five blocks in the order they are given back.
	std::vector<std::vector<int>> const cms_freeOrders = {
		{0, 1, 2, 3, 4},
		{4, 3, 2, 1, 0},
		{4, 0, 1, 2, 3},
		{2, 4, 0, 3, 1},
		{1, 3, 0, 4, 2},
	};
}

using namespace MemoryBlockManagerTestNamespace;

TEST(MemoryBlockManager, aFifthBlockAddsAChunkAndFreeingAllKeepsOneEmptyChunk)
{
	for (std::vector<int> const & order : cms_freeOrders)
	{
		MemoryBlockManager pool("test", 16, 4, 0);
		void * blocks[5];
		for (int i = 0; i < 4; ++i)
			blocks[i] = pool.allocate();
		EXPECT_EQ(pool.getNumberOfChunks(), 1);
		blocks[4] = pool.allocate();
		EXPECT_EQ(pool.getNumberOfChunks(), 2);
		EXPECT_EQ(pool.getNumberOfFreeBlocks(), 3);

		for (int const index : order)
		{
			pool.free(blocks[index]);
			EXPECT_LE(pool.getNumberOfEmptyChunks(), 1);
		}
		EXPECT_EQ(pool.getNumberOfChunks(), 1);
		EXPECT_EQ(pool.getNumberOfEmptyChunks(), 1);
		EXPECT_EQ(pool.getNumberOfFreeBlocks(), 4);
	}
}

TEST(MemoryBlockManager, anEmptyChunkLeftInTheMiddleDoesNotMakeASecond)
{
	MemoryBlockManager pool("middle", 16, 2, 0);
	void * blocks[8];
	for (void *& block : blocks)
		block = pool.allocate();
	ASSERT_EQ(pool.getNumberOfChunks(), 4);
	// Empty the last chunk, then the first (which drops the last), then the third, then the second.
	int const order[] = {6, 7, 0, 1, 4, 5, 2, 3};
	for (int const index : order)
	{
		pool.free(blocks[index]);
		EXPECT_LE(pool.getNumberOfEmptyChunks(), 1) << "after block " << index;
	}
	EXPECT_EQ(pool.getNumberOfChunks(), 1);
}

TEST(MemoryBlockManager, aPoolAtItsChunkLimitGivesNull)
{
	MemoryBlockManager pool("limited", 8, 2, 1);
	void * const first = pool.allocate();
	void * const second = pool.allocate();
	EXPECT_NE(first, nullptr);
	EXPECT_NE(second, nullptr);
	EXPECT_EQ(pool.allocate(), nullptr);
	pool.free(first);
	EXPECT_EQ(pool.allocate(), first);

	// Refused at the limit, then the block handed out last and another go back to their chunk.
	EXPECT_EQ(pool.allocate(), nullptr);
	pool.free(first);
	pool.free(second);
	EXPECT_EQ(pool.getNumberOfFreeBlocks(), 2);
	EXPECT_EQ(pool.allocate(), second);
	EXPECT_EQ(pool.allocate(), first);
	EXPECT_EQ(pool.getNumberOfChunks(), 1);
}

TEST(MemoryBlockManager, freedBlocksComeBackMostRecentlyFreedFirst)
{
	MemoryBlockManager pool("order", 24, 8, 0);
	std::vector<void *> blocks;
	for (int i = 0; i < 4; ++i)
		blocks.push_back(pool.allocate());
	pool.free(blocks[1]);
	pool.free(blocks[3]);
	pool.free(blocks[0]);
	EXPECT_EQ(pool.allocate(), blocks[0]);
	EXPECT_EQ(pool.allocate(), blocks[3]);
	EXPECT_EQ(pool.allocate(), blocks[1]);
	// Then the blocks never handed out, in order.
	EXPECT_EQ(static_cast<char *>(pool.allocate()), static_cast<char *>(blocks[3]) + 24);
}

TEST(MemoryBlockManager, aBlockGivenBackAtOnceIsCountedFreeAndKeepsTheOrder)
{
	MemoryBlockManager pool("at once", 16, 4, 0);
	void * const first = pool.allocate();
	pool.free(first);
	EXPECT_EQ(pool.getNumberOfEmptyChunks(), 1);
	EXPECT_EQ(pool.getNumberOfFreeBlocks(), 4);
	EXPECT_EQ(pool.allocate(), first);
	void * const second = pool.allocate();

	// Made and destroyed at once: free in the books, and the next block handed out.
	pool.free(second);
	EXPECT_EQ(pool.getNumberOfFreeBlocks(), 3);
	EXPECT_EQ(pool.allocate(), second);
	EXPECT_EQ(pool.getNumberOfFreeBlocks(), 2);

	// Given back before an older block, it comes out after it.
	pool.free(second);
	pool.free(first);
	EXPECT_EQ(pool.getNumberOfFreeBlocks(), 4);
	EXPECT_EQ(pool.getNumberOfEmptyChunks(), 1);
	EXPECT_EQ(pool.allocate(), first);
	EXPECT_EQ(pool.allocate(), second);

	// The last block of a second chunk, given back at once, empties that chunk; freeing the
	// first chunk then drops one of the two.
	std::vector<void *> blocks = {first, second, pool.allocate(), pool.allocate()};
	void * const fifth = pool.allocate();
	EXPECT_EQ(pool.getNumberOfChunks(), 2);
	pool.free(fifth);
	EXPECT_EQ(pool.getNumberOfEmptyChunks(), 1);
	EXPECT_EQ(pool.getNumberOfFreeBlocks(), 4);
	for (void * const block : blocks)
		pool.free(block);
	EXPECT_EQ(pool.getNumberOfChunks(), 1);
	EXPECT_EQ(pool.getNumberOfEmptyChunks(), 1);
	EXPECT_EQ(pool.getNumberOfFreeBlocks(), 4);
}

TEST(MemoryBlockManager, everyBlockOfAFullChunkGoesBackToItsOwnPlace)
{
	// Each freed block must be found at its own index, up to the last of 255 and at sizes
	// on both sides of where the index stops being worked out by a multiply.
	ScopedThrowingErrorHandler errors;
	int const sizes[] = {1, 3, 7, 24, 200, 1000, 4095, 4096, 5000};
	int const count = MemoryBlockManager::cms_maximumBlocksPerChunk;
	for (int const size : sizes)
	{
		SCOPED_TRACE(size);
		MemoryBlockManager pool("full", size, count, 0);
		std::vector<char *> blocks;
		for (int i = 0; i < count; ++i)
			blocks.push_back(static_cast<char *>(pool.allocate()));
		ASSERT_EQ(pool.getNumberOfChunks(), 1);
		if (size > 1)
			EXPECT_FATAL(pool.free(blocks.back() + size - 1), "p does not point to the start of a block");
		// Given back in a scrambled order, they come out again most recently freed first.
		std::vector<char *> order;
		for (int i = 0; i < count; ++i)
			order.push_back(blocks[static_cast<size_t>((i * 97) % count)]);
		for (char * const block : order)
			pool.free(block);
		EXPECT_EQ(pool.getNumberOfFreeBlocks(), count);
		for (auto block = order.rbegin(); block != order.rend(); ++block)
			ASSERT_EQ(static_cast<char *>(pool.allocate()), *block);
		for (char * const block : blocks)
			pool.free(block);
	}
}

TEST(MemoryBlockManager, blocksHoldTheirWholeSizeWithoutDisturbingNeighbours)
{
	int const sizes[] = {1, 8, 13, 64, 200};
	for (int const size : sizes)
	{
		MemoryBlockManager pool("sizes", size, 128, 0);
		std::vector<unsigned char *> blocks;
		for (int i = 0; i < 300; ++i)
		{
			unsigned char * const block = static_cast<unsigned char *>(pool.allocate());
			memset(block, i & 0xff, static_cast<size_t>(size));
			blocks.push_back(block);
		}
		// Every other block goes back; the rest keep their bytes.
		for (size_t i = 0; i < blocks.size(); i += 2)
			pool.free(blocks[i]);
		for (size_t i = 1; i < blocks.size(); i += 2)
			for (int b = 0; b < size; ++b)
				ASSERT_EQ(blocks[i][b], i & 0xff) << "size " << size << " block " << i;
		EXPECT_EQ(std::set<unsigned char *>(blocks.begin(), blocks.end()).size(), blocks.size());
		if (size % 8 == 0)
		{
			EXPECT_EQ(reinterpret_cast<uintptr_t>(blocks[1]) % 8, 0u);
		}
	}
}

TEST(MemoryBlockManager, afterWarmUpBlocksComeAndGoWithoutTheHeap)
{
	MemoryBlockManager pool("steady", 48, 128, 0);
	std::vector<void *> live;
	live.reserve(1000);
	RandomGenerator random(2024);

	// Warm-up: 500 live blocks.
	for (int i = 0; i < 500; ++i)
		live.push_back(pool.allocate());
	int const chunks = pool.getNumberOfChunks();

	MemoryTracker::takeFrameAllocations();
	int64 const bytesBefore = MemoryTracker::getCurrentBytesAllocated();
	// Churn: give back a random block and take one, many times over.
	for (int i = 0; i < 20000; ++i)
	{
		size_t const index = static_cast<size_t>(random.random(static_cast<int>(live.size())));
		pool.free(live[index]);
		live[index] = pool.allocate();
	}
	// Back and forth over a chunk boundary: the one empty chunk kept stops the churn.
	for (int i = 0; i < 1000; ++i)
	{
		for (int j = 0; j < 12; ++j)
			live.push_back(pool.allocate());
		for (int j = 0; j < 12; ++j)
		{
			pool.free(live.back());
			live.pop_back();
		}
	}
	int64 const heapAllocations = MemoryTracker::takeFrameAllocations();
	int64 const bytesAfter = MemoryTracker::getCurrentBytesAllocated();

	EXPECT_EQ(heapAllocations, 0);
	EXPECT_EQ(bytesAfter, bytesBefore);
	EXPECT_LE(pool.getNumberOfChunks(), chunks + 1);

	for (void * const block : live)
		pool.free(block);
	EXPECT_EQ(pool.getNumberOfEmptyChunks(), pool.getNumberOfChunks());
	EXPECT_EQ(pool.getNumberOfChunks(), 1);
}

TEST(MemoryBlockManager, randomUseKeepsItsBooks)
{
	MemoryBlockManager pool("books", 32, 16, 0);
	std::vector<void *> live;
	RandomGenerator random(7);
	for (int step = 0; step < 20000; ++step)
	{
		bool const give = !live.empty() && random.random(0, 99) < (live.size() > 200 ? 60 : 45);
		if (give)
		{
			size_t const index = static_cast<size_t>(random.random(static_cast<int>(live.size())));
			pool.free(live[index]);
			live[index] = live.back();
			live.pop_back();
		}
		else
			live.push_back(pool.allocate());
		ASSERT_LE(pool.getNumberOfEmptyChunks(), 1);
		ASSERT_EQ(pool.getNumberOfChunks() * 16 - pool.getNumberOfFreeBlocks(), static_cast<int>(live.size()));
	}
	std::vector<void *> sorted = live;
	std::sort(sorted.begin(), sorted.end());
	EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
}

TEST(MemoryBlockManager, misuseIsFatal)
{
	ScopedThrowingErrorHandler errors;
	MemoryBlockManager pool("misuse", 16, 4, 0);
	int onStack = 0;
	EXPECT_FATAL(pool.free(&onStack), "Attempt to deallocate without having allocated.");
	char * const block = static_cast<char *>(pool.allocate());
	EXPECT_FATAL(pool.free(&onStack), "Failed to find a matching chunk.");
	EXPECT_FATAL(pool.free(block + 3), "p does not point to the start of a block");

	EXPECT_FATAL(MemoryBlockManager("wide", 16, 256, 0), "blocks per chunk is outside 1..255");
	EXPECT_FATAL(MemoryBlockManager("empty", 0, 4, 0), "block size 0 is too small");
	pool.free(block);
}
