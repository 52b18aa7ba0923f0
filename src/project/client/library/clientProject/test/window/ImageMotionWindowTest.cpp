/*
 * Tests ImageMotionWindow, which flies copies of an icon from a start point and size to an end
 * point and size, each copy starting one interval after the one before. The fixture installs the
 * icon and atlas lists, fetches the default icon, sends update events of chosen lengths and reads
 * every drawn quad back from the recording renderer as its corner and size. The tests check the
 * in-between positions, that the callback runs once at the first arrival, that a motion goes when
 * its last copy arrives, and what happens with zero, negative or missing counts and durations.
 */
#include "WindowTestKit.h"

#include "shared/utility/Callback.h"
#include "shared/window/ImageMotionWindow.h"

#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlasList.h"

#include <memory>
#include <string>
#include <vector>

using namespace WindowTestKit;

namespace ImageMotionWindowTestNamespace
{
	// Counts its runs, so a test can see that a motion with several copies runs it only once.
	class CountingCallback : public Callback
	{
	public:
		void run() override { ++runs; }
		int runs = 0;
	};

	class ImageMotionWindowTest : public WindowFixture
	{
	protected:
		void SetUp() override
		{
			// The base set-up runs first, and the lists must be installed before the icon can be
			// fetched from them.
			WindowFixture::SetUp();
			IconList::install();
			ImageAtlasList::install();
			m_icon = IconList::fetch(IconList::getDefaultFileName());
			// Stops the test here if the default icon or its image is missing, since every
			// expected quad is drawn from that image.
			ASSERT_TRUE(m_icon && m_icon->getImage());
		}

		void TearDown() override
		{
			// Drops the fixture's hold on the icon before the base tear-down runs.
			m_icon.reset();
			WindowFixture::TearDown();
		}

		static void update(ImageMotionWindow & window, float const seconds)
		{
			WindowEvent event;
			event.kind = WindowEvent::K_update;
			event.elapsedSeconds = seconds;
			// An update is expected to go on to the windows beneath and never be consumed.
			EXPECT_EQ(window.handleEvent(event), Window::A_pass);
		}

		// The top-left corner and the size of every quad drawn, as "x,y wxh".
		std::vector<std::string> drawn(ImageMotionWindow & window)
		{
			// Clears earlier draws so that only this call's quads are read.
			m_renderer->clearDraws();
			window.draw(Graphics::getRenderInterface());
			std::vector<std::string> quads;
			for (RecordingRenderer::Draw const & draw : m_renderer->getDraws())
				for (size_t first = 0; first + 3 < draw.vertices.size(); first += 4)
				{
					// Vertices come in groups of four per quad; the first is taken as the top-left
					// corner and the third as the bottom-right one.
					RecordingRenderer::Vertex const & topLeft = draw.vertices[first];
					RecordingRenderer::Vertex const & bottomRight = draw.vertices[first + 2];
					// The size is the corner difference, cut to int: a quad from (50,100) to
					// (70,140) reads "50,100 20x40".
					quads.push_back(std::to_string(static_cast<int>(topLeft.x)) + "," + std::to_string(static_cast<int>(topLeft.y)) + " " + std::to_string(static_cast<int>(bottomRight.x - topLeft.x)) + "x" + std::to_string(static_cast<int>(bottomRight.y - topLeft.y)));
				}
			return quads;
		}

		// From (0, 0) at 10 x 20 to (100, 200) at 30 x 60.
		void add(ImageMotionWindow & window, int const copies, std::shared_ptr<Callback> const & callback, float const duration, float const interval, Vector2d const & offset = Vector2d())
		{
			// The offset moves both ends, so an offset of (200,0) flies from (200,0) at 10 x 20 to
			// (300,200) at 30 x 60.
			window.addImageMotion(m_icon, offset, Vector2d(100.0f, 200.0f) + offset, Vector2d(10.0f, 20.0f), Vector2d(30.0f, 60.0f), copies, callback, duration, interval);
		}

		std::shared_ptr<Icon const> m_icon;
	};
}

using namespace ImageMotionWindowTestNamespace;

TEST_F(ImageMotionWindowTest, threeStaggeredCopiesFlyAndTheFirstArrivalRunsTheCallbackOnce)
{
	ImageMotionWindow window;
	EXPECT_EQ(window.getName(), std::string("ImageMotionWindow"));
	std::shared_ptr<CountingCallback> const callback = std::make_shared<CountingCallback>();
	add(window, 3, callback, 1.0f, 0.25f);
	// At 0 only copy 0 has started.
	EXPECT_EQ(drawn(window), (std::vector<std::string>{"0,0 10x20"}));

	// Halfway through, copy 0 is at 0 + 0.5 * 100 = 50, 0 + 0.5 * 200 = 100 with size 10 + 0.5 *
	// 20 = 20 by 20 + 0.5 * 40 = 40; copy 1, a quarter of the way along, reads 25,50 15x30.
	update(window, 0.5f);
	// Copies 0, 1 and 2 at t = 0.5, 0.25 and 0.
	EXPECT_EQ(drawn(window), (std::vector<std::string>{"50,100 20x40", "25,50 15x30", "0,0 10x20"}));

	// At 1.0 copy 0 arrives, and its arrival runs the callback.
	update(window, 0.5f);
	EXPECT_EQ(callback->runs, 1);
	// At 1.25 copy 1 has arrived, but copy 2, which started at 0.5, is still flying.
	update(window, 0.25f);
	EXPECT_EQ(window.getNumberOfMotions(), 1);
	update(window, 0.25f);
	EXPECT_EQ(callback->runs, 1);
	EXPECT_EQ(window.getNumberOfMotions(), 0);
	// Only the test's own pointer is left, so the window let go of the callback when the motion
	// ended.
	EXPECT_EQ(callback.use_count(), 1);
	EXPECT_TRUE(drawn(window).empty());
}

TEST_F(ImageMotionWindowTest, oneLongUpdateBringsEveryCopyInWithOneCallback)
{
	ImageMotionWindow window;
	std::shared_ptr<CountingCallback> const callback = std::make_shared<CountingCallback>();
	add(window, 3, callback, 1.0f, 0.25f);
	// One update of 2 seconds takes every copy past its end, and the callback still runs just
	// once.
	update(window, 2.0f);
	EXPECT_EQ(callback->runs, 1);
	EXPECT_EQ(window.getNumberOfMotions(), 0);
}

TEST_F(ImageMotionWindowTest, noCopiesEndAtTheFirstUpdateWithoutTheCallback)
{
	// A negative count counts as none, instead of a motion that never ends.
	for (int const copies : {0, -2})
	{
		SCOPED_TRACE(copies);
		ImageMotionWindow window;
		std::shared_ptr<CountingCallback> const callback = std::make_shared<CountingCallback>();
		add(window, copies, callback, 1.0f, 0.25f);
		EXPECT_TRUE(drawn(window).empty());
		// Even a very short update removes a motion that has no copies.
		update(window, 0.01f);
		EXPECT_EQ(window.getNumberOfMotions(), 0);
		EXPECT_EQ(callback->runs, 0);
	}
}

TEST_F(ImageMotionWindowTest, withoutADurationEachCopyArrivesAtItsStartUndrawn)
{
	for (float const duration : {0.0f, -1.0f})
	{
		SCOPED_TRACE(duration);
		ImageMotionWindow window;
		std::shared_ptr<CountingCallback> const callback = std::make_shared<CountingCallback>();
		// With an interval of 1, copy 0 arrives at the first update and runs the callback, while
		// copy 1 starts only at 1.0 and arrives at once; neither is ever drawn.
		add(window, 2, callback, duration, 1.0f);
		EXPECT_TRUE(drawn(window).empty());
		update(window, 0.5f);
		EXPECT_EQ(callback->runs, 1);
		EXPECT_EQ(window.getNumberOfMotions(), 1);
		EXPECT_TRUE(drawn(window).empty());
		update(window, 0.5f);
		EXPECT_EQ(window.getNumberOfMotions(), 0);
	}
}

TEST_F(ImageMotionWindowTest, motionsAreDrawnInTheOrderAddedAndTheFirstEndingKeepsTheOthers)
{
	ImageMotionWindow window;
	std::shared_ptr<CountingCallback> const first = std::make_shared<CountingCallback>();
	std::shared_ptr<CountingCallback> const second = std::make_shared<CountingCallback>();
	std::shared_ptr<CountingCallback> const third = std::make_shared<CountingCallback>();
	add(window, 1, first, 1.0f, 0.0f);
	// At 0.5 the first motion is halfway, which is why it is drawn at 50,100 20x40.
	update(window, 0.5f);
	add(window, 1, second, 2.0f, 0.0f, Vector2d(200.0f, 0.0f));
	add(window, 1, third, 5.0f, 0.0f, Vector2d(300.0f, 0.0f));
	EXPECT_EQ(drawn(window), (std::vector<std::string>{"50,100 20x40", "200,0 10x20", "300,0 10x20"}));
	// The first motion arrives at 1.0 and goes; the second is at 0.5 / 2 = 0.25 of its way (225,50
	// 15x30), the third at 0.5 / 5 = 0.1 (310,20 12x24).
	update(window, 0.5f);
	EXPECT_EQ(first->runs, 1);
	ASSERT_EQ(window.getNumberOfMotions(), 2);
	EXPECT_EQ(drawn(window), (std::vector<std::string>{"225,50 15x30", "310,20 12x24"}));
	// At 2.0 the second motion arrives, while the third, lasting 5 seconds, stays.
	update(window, 1.5f);
	EXPECT_EQ(second->runs, 1);
	EXPECT_EQ(third->runs, 0);
	EXPECT_EQ(window.getNumberOfMotions(), 1);
}
