/*
 * Exercises the discardable, static and system index and vertex buffers on the null renderer. Each
 * test locks a range, which yields a write stream; the stream ends with its scope, and the buffer
 * is then unlocked. Locks are checked against the fatal reports for zero, oversize, negative and
 * repeated locks. Sizes are read from the buffers, or from the InstanceCollector before and after.
 * Discardable buffers are an installed index singleton and per-format vertex buffers, and
 * SetupSharedEngine::remove takes them away. System buffers need no renderer and keep their
 * storage when a later lock is smaller.
 */
#include "GraphicsTestKit.h"

#include "shared/graphics/DiscardableIndexBuffer.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/GraphicsData.h"
#include "shared/graphics/IndexBufferWriteStream.h"
#include "shared/graphics/StaticIndexBuffer.h"
#include "shared/graphics/SystemIndexBuffer.h"
#include "shared/graphics/SystemVertexBuffer.h"
#include "shared/graphics/VertexBufferWriteStream.h"

#include "shared/core/CallChain.h"

namespace HardwareBufferTestNamespace
{
	// F shortens the VertexBufferFormat flag names in the format constructions below.
	typedef VertexBufferFormat F;

	// 20 bytes a vertex: the null renderer holds at most 4194304 / 20 of them.
	VertexBufferFormat const cms_format(F::VBF_position | F::VBF_color0, 1, 2);
	// Integer division drops the remainder, so 209715 vertices fit and 209716 is the first count a
	// lock refuses, as the overflow message below shows.
	int const cms_maximumVertices = 0x400000 / 20;
	// At two bytes an index, a full lock of these 524288 indices reports 1048576 bytes from
	// getSize.
	int const cms_maximumIndices = 0x80000;

	// The facade on the null renderer with both discardable buffers, as the client's set-up
	// installs them.
	class HardwareBufferTest : public GraphicsTest
	{
	protected:
		// Graphics is installed first, with an empty string and false, and both discardable
		// buffers are installed on top of it; the test that needs the vertex buffer before its
		// install uses the plain GraphicsTest fixture instead.
		void SetUp() override
		{
			installGraphics(std::string(), false);
			DiscardableIndexBuffer::install();
			DiscardableVertexBuffer::install();
		}
	};
}

using namespace HardwareBufferTestNamespace;

// The scope ends each stream before the unlock, so the second lock inside it meets the
// already-locked check while the first lock still holds; after unlock the same range locks again
// without a report.
TEST_F(HardwareBufferTest, aDiscardableBufferLockedTwiceWithoutUnlockIsTheRenderersFatalReport)
{
	DiscardableIndexBuffer & indices = DiscardableIndexBuffer::getInstance();
	{
		IndexBufferWriteStream stream = indices.lock(0, 3);
		EXPECT_FATAL(indices.lock(0, 3), "DiscardableIndexBufferData::lock: already locked");
	}
	indices.unlock();
	{
		IndexBufferWriteStream stream = indices.lock(0, 3);
	}
	indices.unlock();

	// A fetch with an equal format returns the same shared buffer, as the per-layout test further
	// on checks.
	std::shared_ptr<DiscardableVertexBuffer> const vertices = DiscardableVertexBuffer::fetch(cms_format);
	{
		VertexBufferWriteStream stream = vertices->lock(0, 2);
		EXPECT_FATAL(vertices->lock(0, 1), "DiscardableVertexBufferData::lock: already locked");
	}
	vertices->unlock();
	{
		VertexBufferWriteStream stream = vertices->lock(0, 2);
	}
	vertices->unlock();
}

// Both discardable buffers take counts from 1 up to their limit, while the static buffer also
// checks the range end against its own size and refuses a negative start, each case with its own
// message.
TEST_F(HardwareBufferTest, aLockTakesOneToTheLimitAndSetsTheDiscardableCount)
{
	DiscardableIndexBuffer & indices = DiscardableIndexBuffer::getInstance();
	EXPECT_FATAL(indices.lock(0, 0), "DiscardableIndexBuffer::lock: attempting to lock 0 indices");
	// cms_maximumIndices + 1 is 524289, so the message shows the requested count over the limit.
	EXPECT_FATAL(indices.lock(0, cms_maximumIndices + 1), "DiscardableIndexBuffer::lock: size overflow (524289 > 524288)");
	{
		IndexBufferWriteStream stream = indices.lock(0, cms_maximumIndices);
		EXPECT_EQ(stream.getNumberOfIndices(), cms_maximumIndices);
	}
	EXPECT_EQ(indices.getNumberOfIndices(), cms_maximumIndices);
	// 524288 indices at two bytes each give 1048576 while locked; unlock returns the size to 0.
	EXPECT_EQ(indices.getSize(), cms_maximumIndices * 2);
	indices.unlock();
	EXPECT_EQ(indices.getSize(), 0);
	{
		IndexBufferWriteStream stream = indices.lock(0, 6);
		// One quad from vertex 0 fills all 6 locked indices, so the stream is full when it ends.
		stream.writeQuads(1, 0);
	}
	// The next draw uses exactly the locked indices.
	EXPECT_EQ(indices.getNumberOfIndices(), 6);
	indices.unlock();

	std::shared_ptr<DiscardableVertexBuffer> const vertices = DiscardableVertexBuffer::fetch(cms_format);
	EXPECT_FATAL(vertices->lock(0, 0), "DiscardableVertexBuffer::lock: attempting to lock 0 vertices");
	EXPECT_FATAL(vertices->lock(0, cms_maximumVertices + 1), "DiscardableVertexBuffer::lock: size overflow (209716 > 209715)");
	{
		VertexBufferWriteStream stream = vertices->lock(0, cms_maximumVertices);
		EXPECT_EQ(stream.getLength(), cms_maximumVertices * 20);
	}
	EXPECT_EQ(vertices->getNumberOfVertices(), cms_maximumVertices);
	vertices->unlock();

	StaticIndexBuffer staticIndices(100);
	EXPECT_FATAL(staticIndices.lock(0, 0), "StaticIndexBuffer::lock: attempting to lock 0 indices");
	// A start of 1 plus 100 indices ends at 101, past the 100 the buffer holds; the lock of 4 from
	// 96 below ends exactly at 100 and is accepted.
	EXPECT_FATAL(staticIndices.lock(1, 100), "StaticIndexBuffer::lock: size overflow (101 > 100)");
	EXPECT_FATAL(staticIndices.lock(-1, 2), "StaticIndexBuffer::lock: attempting to lock from indices -1");
	{
		IndexBufferWriteStream stream = staticIndices.lock(96, 4);
	}
	staticIndices.unlock();
	// A static buffer keeps its own count.
	EXPECT_EQ(staticIndices.getNumberOfIndices(), 100);
}

// The count and size are taken first, so other live buffers do not matter; 100 indices add 200
// bytes while the buffer lives, and its destruction takes back both.
TEST_F(HardwareBufferTest, aStaticIndexBufferOf100IndicesCounts200Bytes)
{
	int const instances = Graphics::InstanceCollector<Graphics::StaticIndexBufferData>::getNumberOfInstances();
	int const size = Graphics::InstanceCollector<Graphics::StaticIndexBufferData>::getTotalSize();
	{
		StaticIndexBuffer const buffer(100);
		EXPECT_EQ(Graphics::InstanceCollector<Graphics::StaticIndexBufferData>::getNumberOfInstances(), instances + 1);
		EXPECT_EQ(Graphics::InstanceCollector<Graphics::StaticIndexBufferData>::getTotalSize(), size + 200);
	}
	EXPECT_EQ(Graphics::InstanceCollector<Graphics::StaticIndexBufferData>::getNumberOfInstances(), instances);
	EXPECT_EQ(Graphics::InstanceCollector<Graphics::StaticIndexBufferData>::getTotalSize(), size);
}

// Formats equal in flags and both numbers share one buffer; changing the last argument from 2 to 3
// makes a second one, so two buffers exist.
TEST_F(HardwareBufferTest, oneDiscardableVertexBufferServesEachLayoutUntilTheExitChain)
{
	std::shared_ptr<DiscardableVertexBuffer> const first = DiscardableVertexBuffer::fetch(cms_format);
	EXPECT_EQ(DiscardableVertexBuffer::fetch(VertexBufferFormat(F::VBF_position | F::VBF_color0, 1, 2)), first);
	std::shared_ptr<DiscardableVertexBuffer> const other = DiscardableVertexBuffer::fetch(VertexBufferFormat(F::VBF_position | F::VBF_color0, 1, 3));
	EXPECT_NE(other, first);
	EXPECT_EQ(first->getNumberOfVertices(), 0);
	EXPECT_EQ(DiscardableVertexBuffer::getNumberOfBuffers(), 2);

	{
		VertexBufferWriteStream stream = first->lock(0, 3);
	}
	// Three locked vertices of 20 bytes make the total 60; the total counts only locked data and
	// falls to 0 on unlock.
	EXPECT_EQ(DiscardableVertexBuffer::getTotalSize(), 60);
	first->unlock();
	EXPECT_EQ(DiscardableVertexBuffer::getTotalSize(), 0);

	// Removing the shared engine drops every fetched vertex buffer and uninstalls the index
	// buffer, so getInstance afterwards is fatal.
	SetupSharedEngine::remove();
	EXPECT_EQ(DiscardableVertexBuffer::getNumberOfBuffers(), 0);
	EXPECT_FALSE(DiscardableIndexBuffer::isInstalled());
	EXPECT_FATAL(DiscardableIndexBuffer::getInstance(), "not installed");
}

// The plain fixture lets the vertex buffer be fetched before its install; the later install must
// not add a second removal, which the empty fatal list confirms.
TEST_F(GraphicsTest, aDiscardableVertexBufferFetchedWithoutTheInstallStillGoesWithTheExitChain)
{
	installGraphics(std::string(), false);
	DiscardableVertexBuffer::fetch(cms_format);
	EXPECT_EQ(DiscardableVertexBuffer::getNumberOfBuffers(), 1);
	// The install after it finds the removal there already.
	DiscardableVertexBuffer::install();
	SetupSharedEngine::remove();
	EXPECT_EQ(DiscardableVertexBuffer::getNumberOfBuffers(), 0);
	EXPECT_TRUE(errors->fatals.empty());
}

// With no graphics installed, both discardable buffers have size 0, so any lock overflows against
// 0; the static buffer has no renderer data to lock, yet select raises no fatal.
TEST(HardwareBuffer, withoutARendererTheBuffersHoldNothingAndEveryLockIsFatal)
{
	ScopedThrowingErrorHandler errors;
	DiscardableIndexBuffer::install();
	EXPECT_EQ(DiscardableIndexBuffer::getInstance().getSize(), 0);
	EXPECT_FATAL(DiscardableIndexBuffer::getInstance().lock(0, 1), "DiscardableIndexBuffer::lock: size overflow (1 > 0)");
	DiscardableVertexBuffer buffer(cms_format);
	EXPECT_FATAL(buffer.lock(0, 1), "DiscardableVertexBuffer::lock: size overflow (1 > 0)");
	StaticIndexBuffer staticIndices(6);
	EXPECT_FATAL(staticIndices.lock(0, 6), "StaticIndexBuffer::lock: no renderer data");
	staticIndices.select();
	// Runs the registered removals, so the index buffer installed here does not outlive the test.
	ExitChain::run();
}

// A lock sizes the system buffer, and a smaller later lock reuses the same storage and changes
// only the count; the vertex buffer takes whatever format each lock gives.
TEST(SystemBuffer, aLockSizesTheBufferWhichNeverShrinks)
{
	ScopedThrowingErrorHandler errors;
	SystemIndexBuffer indices;
	EXPECT_FATAL(indices.lock(0), "SystemIndexBuffer::lock: attempting to lock 0 indices");
	{
		IndexBufferWriteStream stream = indices.lock(12);
		stream.writeQuads(2, 0);
	}
	// This is the storage left by the 12-index lock; the 6-index lock below must return the same
	// pointer.
	uint16 const * const storage = indices.getData();
	{
		IndexBufferWriteStream stream = indices.lock(6);
		stream.writeQuads(1, 4);
	}
	EXPECT_EQ(indices.getNumberOfIndices(), 6);
	EXPECT_EQ(indices.getData(), storage);
	// The quad from vertex 4 writes 4, 5, 6, 4, 6, 7, so index 5 is 7.
	EXPECT_EQ(indices.getData()[5], 7);

	SystemVertexBuffer vertices;
	EXPECT_FATAL(vertices.lock(cms_format, 0), "SystemVertexBuffer::lock: attempting to lock 0 vertices");
	{
		VertexBufferWriteStream stream = vertices.lock(cms_format, 2);
		// Two vertices of 20 bytes give 40.
		EXPECT_EQ(stream.getLength(), 40);
	}
	EXPECT_EQ(vertices.getDataSize(), 40);
	// Another format is taken with the lock.
	VertexBufferFormat const small(F::VBF_color0, 0);
	{
		VertexBufferWriteStream stream = vertices.lock(small, 3);
		// The small format holds only color0, so 3 vertices in 12 bytes is 4 bytes each;
		// getDataSize follows the last lock, not the storage kept.
		EXPECT_EQ(stream.getLength(), 12);
	}
	EXPECT_EQ(vertices.getFormat().getKey(), small.getKey());
	EXPECT_EQ(vertices.getNumberOfVertices(), 3);
	EXPECT_EQ(vertices.getDataSize(), 12);
}
