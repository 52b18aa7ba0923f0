/*
 * Tests the headless view in both of its modes. Without a GL renderer every call succeeds, no
 * context exists, and only presents are counted. After createGlContext the view owns a surfaceless
 * context, and the test reads back its framebuffer directly. The second test follows the frame's
 * order of make, bind, draw and present, then checks the framebuffer's size, its clearing and its
 * rebuild after destroyFramebuffer.
 */
#include "headless/HeadlessView.h"

#include "clientTestSupport/SurfacelessGl.h"

#include <GLES/gl.h>
#include <GLES/glext.h>

#include <gtest/gtest.h>

namespace
{
	// These are the colours the read-backs are compared against: a new or rebuilt framebuffer
	// reads back black, and the drawn frame reads back green.
	Rgb const black{0, 0, 0};
	Rgb const green{0, 255, 0};
}

TEST(HeadlessViewTest, withoutAGlRendererThereIsNoContext)
{
	HeadlessView view(100, 60, nullptr);
	EXPECT_TRUE(view.createContext());
	EXPECT_TRUE(view.createFramebuffer());
	view.bindFramebuffer();
	view.present();
	view.finish();
	EXPECT_FALSE(view.hasGlContext());
	EXPECT_EQ(view.getProcAddressLoader(), nullptr);
	// Presenting is counted even with no context: one present call gives a count of one.
	EXPECT_EQ(view.getNumberOfPresents(), 1);
}

// The frame's order on the view: make the framebuffer, bind it, draw, present.
TEST(HeadlessViewTest, forAGlRendererFramesDrawIntoTheViewsOwnFramebufferOfTheScreenSize)
{
	HeadlessView view(100, 60, nullptr);
	ASSERT_TRUE(view.createGlContext());
	// Asking again once the context exists still reports true.
	EXPECT_TRUE(view.createGlContext());
	EXPECT_TRUE(view.createContext());
	ASSERT_NE(view.getProcAddressLoader(), nullptr);
	EXPECT_NE(view.getProcAddressLoader()("glGenFramebuffersOES"), nullptr);

	ASSERT_TRUE(view.createFramebuffer());
	GLint bound = 0;
	// createFramebuffer leaves the view's own framebuffer object bound; a nonzero binding here is
	// what lets frames draw at all.
	glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &bound);
	EXPECT_NE(bound, 0) << "a surfaceless context has no framebuffer 0 to draw into";
	GLint size[2] = {};
	// The renderbuffer queries also go through the loader, and they read the renderbuffer that
	// createFramebuffer left bound.
	auto const getRenderbufferParameter = reinterpret_cast<void (*)(GLenum, GLenum, GLint *)>(view.getProcAddressLoader()("glGetRenderbufferParameterivOES"));
	getRenderbufferParameter(GL_RENDERBUFFER_OES, GL_RENDERBUFFER_WIDTH_OES, &size[0]);
	getRenderbufferParameter(GL_RENDERBUFFER_OES, GL_RENDERBUFFER_HEIGHT_OES, &size[1]);
	EXPECT_EQ(size[0], 100);
	EXPECT_EQ(size[1], 60);
	EXPECT_TRUE(comparePictures(readBackPicture(100, 60), ExpectedPicture(black)));

	// A frame that left another framebuffer bound draws into the view's again.
	PlatformView::ProcAddressLoader const loader = view.getProcAddressLoader();
	// Framebuffer 0 is bound through the extension entry point, which leaves nothing drawable
	// bound until bindFramebuffer restores the view's own framebuffer.
	reinterpret_cast<void (*)(GLenum, GLuint)>(loader("glBindFramebufferOES"))(GL_FRAMEBUFFER_OES, 0);
	view.bindFramebuffer();
	glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
	glClear(GL_COLOR_BUFFER_BIT);
	view.present();
	view.finish();
	// The count stays at one for this view: createGlContext, createFramebuffer, bindFramebuffer
	// and finish add nothing to it.
	EXPECT_EQ(view.getNumberOfPresents(), 1);
	EXPECT_TRUE(comparePictures(readBackPicture(100, 60), ExpectedPicture(green)));
	EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

	// A layout pass rebuilds it at the same size, cleared.
	view.destroyFramebuffer();
	ASSERT_TRUE(view.createFramebuffer());
	// The green frame is gone, so the rebuilt framebuffer starts cleared again.
	EXPECT_TRUE(comparePictures(readBackPicture(100, 60), ExpectedPicture(black)));
}
