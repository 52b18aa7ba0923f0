/*
 * Runs the program headless at 96 by 64 for three frames, with a window that clears to one colour
 * under a window that records events. With the opengl_ff renderer, the frame's picture is read
 * back on the third callback and must be that colour throughout. Without a renderer chosen, the
 * run still counts three frames but finds no GL instance and reads nothing.
 */
#include "ClientRunTestKit.h"

#include "linux/ClientApplication.h"

#include "opengl_ff/OpenGl_FF.h"
#include "shared/graphics/RenderInterface.h"

#include "shared/math/PackedArgb.h"
#include "shared/window/Window.h"
#include "shared/window/WindowManager.h"

#include "clientTestSupport/SurfacelessGl.h"

#include "testSupport/RecordingWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace
{
	int const cms_width = 96;
	int const cms_height = 64;

	// A window that clears the screen to its colour.
	class ClearingWindow : public Window
	{
	public:
		explicit ClearingWindow(PackedArgb const & colour) : Window("clearing", 0), m_colour(colour) {}
		void draw(RenderInterface & renderInterface) override { renderInterface.clearViewport(m_colour); }

	private:
		PackedArgb const m_colour;
	};

	class ClientApplicationGlTest : public ClientRunTest
	{
	protected:
		// Runs three frames with a clearing window; with the GL renderer, the picture of the
		// frame before the last, read back during the last frame's update, before it draws.
		std::optional<Picture> runAndReadBack()
		{
			std::optional<Picture> picture;
			ClientApplication::Hooks hooks;
			hooks.launched = [this, &picture] {
				WindowManager::addWindow(new ClearingWindow(PackedArgb(255, 0, 128, 255)));
				WindowManager::addWindow(new RecordingWindow(m_events, [this, &picture](WindowEvent const &) {
					// m_frame is a fixture member, so the null-renderer test can check afterwards
					// that all three callbacks ran.
					if (++m_frame == 3)
					{
						// Whether GL drew is decided by the renderer's instance at that moment;
						// with no instance there is nothing to read back, so picture stays empty.
						m_drewWithGl = OpenGl_FF::getInstance() != nullptr;
						if (m_drewWithGl)
							picture = readBackPicture(cms_width, cms_height);
					}
				}));
			};
			EXPECT_EQ(run({"--frames", "3", "--size", std::to_string(cms_width) + "x" + std::to_string(cms_height)}, hooks), 0);
			return picture;
		}

		bool m_drewWithGl = false;
	};
}

TEST_F(ClientApplicationGlTest, theProgramRunHeadlessWithTheGlRendererDrawsItsFramesIntoTheViewsFramebuffer)
{
	m_renderer = "opengl_ff";
	std::optional<Picture> const picture = runAndReadBack();
	EXPECT_TRUE(m_drewWithGl);
	ASSERT_TRUE(picture.has_value());
	// The expected colour is the clear colour's last three components; the first PackedArgb value,
	// alpha, is not compared.
	EXPECT_TRUE(comparePictures(*picture, ExpectedPicture(Rgb{0, 128, 255})));
}

TEST_F(ClientApplicationGlTest, theNullRendererRunsHeadlessWithoutAGlContext)
{
	EXPECT_FALSE(runAndReadBack().has_value());
	EXPECT_EQ(m_frame, 3u);
	EXPECT_FALSE(m_drewWithGl);
}
