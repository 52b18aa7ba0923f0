/*
 * Tests the debug overlay window that sits on top of the window stack. With its render flag off it
 * draws nothing and returns 0 for every event kind it is given. With the flag on, set from the
 * configuration, it draws eight lines of memory and storage figures over the frame below, and the
 * debug flag registry can turn it off again between frames. drawFrame draws the whole stack
 * through the recording renderer, so a frame with the overlay can be compared call by call with
 * one made without it. The budget warning formatter and repeated starts of the user interface are
 * checked as well.
 */
#include "shared/window/ClientDebugWindow.h"

#include "shared/core/ClientBridge.h"

#include "shared/core/DebugFlags.h"
#include "shared/graphics/Graphics.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include "WindowTestKit.h"

#include <string>
#include <vector>

namespace ClientDebugWindowTestNamespace
{
	using namespace WindowTestKit;

	class ClientDebugWindowTest : public WindowFixture
	{
	protected:
		void TearDown() override
		{
			// Tests push windows with new and never delete them, so the stack is emptied here
			// before the next test starts.
			WindowManager::removeAllWindows();
			WindowFixture::TearDown();
		}

		static std::vector<std::string> windowNames()
		{
			std::vector<std::string> names;
			// The walk starts at the top window and follows getNext, so the list runs from top to
			// bottom.
			for (Window const * window = WindowManager::getTopWindow(); window; window = window->getNext())
				names.push_back(window->getName());
			return names;
		}

		std::vector<std::string> drawFrame()
		{
			// Clearing first means only this draw's calls are returned.
			m_renderer->clearCalls();
			WindowManager::draw(Graphics::getRenderInterface());
			return m_renderer->getCalls();
		}
	};
}

using namespace ClientDebugWindowTestNamespace;

TEST_F(ClientDebugWindowTest, withTheFlagOffItDrawsNothingOfItsOwnAndPassesEveryEvent)
{
	new TestGameWindow();
	// A frame with only the game window, used as the baseline.
	std::vector<std::string> const alone = drawFrame();
	ClientDebugWindow * const overlay = new ClientDebugWindow();
	// The overlay is pushed above the game window, so it is listed first.
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"ClientDebugWindow", "TestGameWindow"}));
	EXPECT_FALSE(overlay->isRendering());
	EXPECT_EQ(drawFrame(), alone);
	EXPECT_TRUE(overlay->getDrawCommand().getLines().empty());
	for (int const kind : {WindowEvent::K_update, WindowEvent::K_touchBegan, WindowEvent::K_touchEnded, WindowEvent::K_keyDown, WindowEvent::K_keyUp})
	{
		WindowEvent event;
		event.kind = kind;
		// Each of these event kinds gets 0 back, which here means the overlay leaves the event to
		// the windows below.
		EXPECT_EQ(overlay->handleEvent(event), 0) << kind;
	}
}

TEST_F(ClientDebugWindowTest, theFlagFromTheConfigurationShowsEightLinesOverTheFrameWithZerosWithoutAPlatform)
{
	// Restarts with a configuration that turns the overlay's render flag on.
	restart("[ClientProject/ClientDebugWindow]\nrender=true\n");
	ClientBridge::remove();
	// With a null platform, the free memory and free disk lines read zero, as the checks below
	// expect.
	ClientBridge::install(nullptr);
	new TestGameWindow();
	std::vector<std::string> const alone = drawFrame();
	ClientDebugWindow * const overlay = new ClientDebugWindow();
	EXPECT_TRUE(overlay->isRendering());
	std::vector<std::string> const calls = drawFrame();
	// The frame below first, then the read-out over it.
	ASSERT_GT(calls.size(), alone.size());
	// The overlay draws after the frame below it, so the first calls match the baseline exactly.
	EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(alone.size())), alone);
	std::vector<std::string> const & lines = overlay->getDrawCommand().getLines();
	ASSERT_EQ(lines.size(), 8u);
	char const * const prefixes[] = {"Current Bytes=", "Current Allocations=", "Maximum Bytes=", "Maximum Allocations=", "Frame Bytes=", "Frame Allocations="};
	// Only the prefixes of the first six lines are checked, because the allocation figures change
	// from run to run.
	for (size_t i = 0; i < 6; ++i)
		EXPECT_EQ(lines[i].rfind(prefixes[i], 0), 0u) << lines[i];
	EXPECT_EQ(lines[6], "Free Memory=0");
	EXPECT_EQ(lines[7], "Free Disk=0");

	// The registry switches it off for the next frame.
	for (int index = 0; index < DebugFlags::getNumberOfFlags(); ++index)
		if (DebugFlags::getFlagName(index) == "ClientProject/ClientDebugWindow/render")
			DebugFlags::setFlagValue(index, false);
	// Turning the flag off through the registry takes effect on the next frame without rebuilding
	// the overlay.
	EXPECT_FALSE(overlay->isRendering());
	EXPECT_EQ(drawFrame(), alone);
}

TEST_F(ClientDebugWindowTest, theBudgetWarningCountsTheBytesAboveFourMebibytes)
{
	struct Case
	{
		int64 bytes;
		char const * text;
	};
	// The budget is 4194304 bytes (4 MiB). One byte over shows 0.0 MB; 5242880 − 4194304 = 1048576
	// bytes shows 1.0 MB; 0x80000000 bytes over is 2048 MiB; 0x100000000 + 524288 bytes over shows
	// 4096.5.
	Case const cases[] = {
		{0, ""},
		{4194304, ""},
		{4194305, "Exceeding memory budget by 0.0 MB"},
		{5242880, "Exceeding memory budget by 1.0 MB"},
		// Above 2 GiB the figure neither wraps nor turns negative.
		{int64(0x80000000) + 4194304, "Exceeding memory budget by 2048.0 MB"},
		{int64(0x100000000) + 4194304 + 524288, "Exceeding memory budget by 4096.5 MB"},
	};
	for (Case const & test : cases)
		EXPECT_EQ(ClientDebugWindowNamespace::formatBudgetWarning(test.bytes), test.text) << test.bytes;
}

TEST_F(ClientDebugWindowTest, eachStartOfTheUserInterfaceLeavesOneOverlayAboveTheAccountWindow)
{
	m_platform.freeDiskSpace = 0;
	for (int start = 0; start < 3; ++start)
	{
		// Each start must leave exactly the overlay above the account window, with no overlay left
		// over from an earlier start.
		ClientBridge::startUserInterface();
		EXPECT_EQ(windowNames(), (std::vector<std::string>{"ClientDebugWindow", "AccountWindow"})) << start;
	}
	EXPECT_TRUE(m_errors->fatals.empty());
	int registered = 0;
	for (int index = 0; index < DebugFlags::getNumberOfFlags(); ++index)
		registered += DebugFlags::getFlagName(index) == "ClientProject/ClientDebugWindow/render" ? 1 : 0;
	EXPECT_EQ(registered, 1);
}
