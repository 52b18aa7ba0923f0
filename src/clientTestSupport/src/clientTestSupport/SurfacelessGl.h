#ifndef INCLUDED_SurfacelessGl_H
#define INCLUDED_SurfacelessGl_H

#include "headless/ViewFramebuffer.h"
#include "linux/SurfacelessEglContext.h"

#include "shared/core/Types.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// GL pictures for tests: an OpenGL ES 1.1 context on Mesa's software renderer with no window,
// drawing into a small framebuffer made as the view makes its own (RGB565 colour, 24-bit
// depth) and bound as the default, and a read-back compared with what the test expects:
//
//   class QuadTest : public SurfacelessGlTest {};
//   TEST_F(QuadTest, ...) {
//       ... draw ...
//       EXPECT_TRUE(matchesPicture(ExpectedPicture(black).fill({8, 8, 16, 16}, red)));
//   }
//
// Colours are compared within one RGB565 step (8 for red and blue, 4 for green), and pixels
// on the edges of the expected rectangles are left out, where rasterisation rules differ. On a
// mismatch the picture read back and the one expected are written as PPM files into the
// test's working directory, named after the test, for a person to look at.

struct Rgb
{
	uint8 red;
	uint8 green;
	uint8 blue;

	bool operator==(Rgb const & other) const = default;
};

// Pixel rectangles count rows from the top, as pictures do.
struct PixelRect
{
	int x;
	int y;
	int width;
	int height;
};

// A picture's pixels, rows top-down.
class Picture
{
public:
	Picture(int width, int height, std::vector<Rgb> pixels);

	int getWidth() const { return m_width; }
	int getHeight() const { return m_height; }
	Rgb at(int x, int y) const;
	// Binary PPM; false when the file cannot be written.
	bool writePpm(std::string const & path) const;

private:
	int m_width;
	int m_height;
	std::vector<Rgb> m_pixels;
};

// What a test expects: a background with rectangles filled over it in order. A pixel within
// the margin (1 by default) of a rectangle's edge, on either side, is not compared.
class ExpectedPicture
{
public:
	explicit ExpectedPicture(Rgb background);

	ExpectedPicture & fill(PixelRect const & rectangle, Rgb colour);
	// Leaves the rectangle out of the comparison, up to a later fill over it.
	ExpectedPicture & ignore(PixelRect const & rectangle);
	ExpectedPicture & setMargin(int pixels);

	// The colour expected at a pixel; none near an edge.
	std::optional<Rgb> at(int x, int y) const;
	Picture draw(int width, int height) const;

private:
	struct Fill
	{
		PixelRect rectangle;
		// None for a rectangle left out.
		std::optional<Rgb> colour;
	};

	Rgb m_background;
	std::vector<Fill> m_fills;
	int m_margin;
};

// Within one RGB565 step, channel by channel.
bool isWithinOneStep(Rgb actual, Rgb expected);

// The colour of a kit record's ARGB value, its alpha left out.
Rgb rgbOfArgb(uint32 argb);

// The bound framebuffer's pixels from the lower left corner, rows turned top-down.
Picture readBackPicture(int width, int height);

// Compares, writing both pictures beside the test's output on a mismatch.
::testing::AssertionResult comparePictures(Picture const & actual, ExpectedPicture const & expected);

// The context, made current, and its framebuffer, made, cleared to black and bound.
class SurfacelessGl
{
public:
	// Mesa's software renderer as the tests want it, whatever the environment says, set before
	// any display is made (the test programs' main does it first thing; create does it too):
	// no thread of Mesa's own, so that nothing of it runs while LeakSanitizer stops the process
	// at exit and the work is the same at every run. llvmpipe rasterises on the calling thread
	// (LP_NUM_THREADS=0) and keeps no shader cache on disk, whose writer is a thread and whose
	// files would land in the home directory (MESA_SHADER_CACHE_DISABLE=true).
	static void configureMesa();

	SurfacelessGl(int width, int height);

	// False, with the reason in `error`, when Mesa's surfaceless EGL or the framebuffer fails.
	bool create(std::string & error);

	int getWidth() const { return m_width; }
	int getHeight() const { return m_height; }
	// The loader that a GL back end takes, as the view gives it.
	PlatformView::ProcAddressLoader getProcAddressLoader() const;
	void bindFramebuffer() const;
	// The framebuffer's pixels; it is bound first.
	Picture readBack() const;

private:
	int const m_width;
	int const m_height;
	SurfacelessEglContext m_context;
	std::optional<ViewFramebuffer> m_framebuffer;
};

// A test with the context made before it runs (fatal to the test when it cannot be made).
class SurfacelessGlTest : public ::testing::Test
{
protected:
	explicit SurfacelessGlTest(int width = 64, int height = 64);

	void SetUp() override;

	// Reads the framebuffer back and compares it with the picture.
	::testing::AssertionResult matchesPicture(ExpectedPicture const & expected) const;

	SurfacelessGl m_gl;
};

#endif
