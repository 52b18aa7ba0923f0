/*
 * Tests the surfaceless OpenGL ES fixture and its picture comparison. The fixture tests run on a
 * 40 × 30 framebuffer: bit depths, version string and extension loader, a black start, a cleared
 * colour read back, and top-down rows in the read picture. The comparison tests cover the
 * per-channel colour tolerance, the unchecked band along rectangle edges, the PPM files written on
 * a mismatch, and ignored rectangles that a later fill takes back.
 */
#include "clientTestSupport/SurfacelessGl.h"

#include <GLES/gl.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace
{
	Rgb const black{0, 0, 0};
	Rgb const red{255, 0, 0};
	Rgb const teal{0, 128, 128};

	class SurfacelessGlFixtureTest : public SurfacelessGlTest
	{
	protected:
		SurfacelessGlFixtureTest() :
			SurfacelessGlTest(40, 30)
		{
		}

		// Clears the whole colour buffer, or only the scissor rectangle while scissoring is on.
		static void clear(float const r, float const g, float const b)
		{
			glClearColor(r, g, b, 1.0f);
			glClear(GL_COLOR_BUFFER_BIT);
		}
	};
}

TEST_F(SurfacelessGlFixtureTest, theFramebufferIsMadeAsTheViewsOnAnOpenGlEs11ContextAndStartsBlack)
{
	GLint bits[4] = {};
	glGetIntegerv(GL_RED_BITS, &bits[0]);
	glGetIntegerv(GL_GREEN_BITS, &bits[1]);
	glGetIntegerv(GL_BLUE_BITS, &bits[2]);
	glGetIntegerv(GL_DEPTH_BITS, &bits[3]);
	// Red, green and blue have 5, 6 and 5 bits, and the depth buffer has 24.
	EXPECT_EQ(bits[0], 5);
	EXPECT_EQ(bits[1], 6);
	EXPECT_EQ(bits[2], 5);
	EXPECT_EQ(bits[3], 24);
	// rfind from position 0 can match only at the start, so this checks that the version string
	// begins with that name.
	EXPECT_EQ(std::string(reinterpret_cast<char const *>(glGetString(GL_VERSION))).rfind("OpenGL ES-CM 1.1", 0), 0u);
	EXPECT_NE(m_gl.getProcAddressLoader()("glBindFramebufferOES"), nullptr);

	EXPECT_TRUE(matchesPicture(ExpectedPicture(black)));
	EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(SurfacelessGlFixtureTest, aClearIsReadBackInItsColour)
{
	clear(0.0f, 0.5f, 0.5f);
	EXPECT_TRUE(matchesPicture(ExpectedPicture(teal)));
	Picture const picture = m_gl.readBack();
	EXPECT_EQ(picture.getWidth(), 40);
	EXPECT_EQ(picture.getHeight(), 30);
}

// GL counts rows from the bottom; the picture from the top.
TEST_F(SurfacelessGlFixtureTest, rowsComeBackTopDown)
{
	clear(0.0f, 0.0f, 0.0f);
	glEnable(GL_SCISSOR_TEST);
	glScissor(4, 20, 10, 6); // rows 20 to 25 from the bottom: 4 to 9 from the top
	clear(1.0f, 0.0f, 0.0f);
	glDisable(GL_SCISSOR_TEST);

	EXPECT_TRUE(matchesPicture(ExpectedPicture(black).fill({4, 4, 10, 6}, red).setMargin(0)));
	// The same rectangle in GL's bottom-up coordinates does not match.
	EXPECT_FALSE(matchesPicture(ExpectedPicture(black).fill({4, 20, 10, 6}, red)));
}

TEST(SurfacelessGlComparisonTest, colourMayDifferByOneRgb565Step)
{
	struct Case
	{
		Rgb actual;
		bool same;
	} const cases[] = {
		{{100, 100, 100}, true},
		{{108, 104, 108}, true},
		{{92, 96, 92}, true},
		{{109, 100, 100}, false},
		{{100, 105, 100}, false},
		{{100, 95, 100}, false},
		{{100, 100, 91}, false},
	};
	for (Case const & c : cases)
		EXPECT_EQ(isWithinOneStep(c.actual, Rgb{100, 100, 100}), c.same) << int(c.actual.red) << " " << int(c.actual.green) << " " << int(c.actual.blue);
}

TEST(SurfacelessGlComparisonTest, pixelsOnARectanglesEdgeAreNotCompared)
{
	ExpectedPicture const expected = ExpectedPicture(black).fill({2, 2, 3, 3}, red);
	// The fill covers x and y from 2 to 4; with the default margin the pixels on both sides of its
	// edges (1 and 2, 4 and 5) have no expectation, which leaves 3 red and 0 or 6 black.
	EXPECT_EQ(expected.at(0, 0), black);
	EXPECT_EQ(expected.at(1, 3), std::nullopt);
	EXPECT_EQ(expected.at(2, 3), std::nullopt);
	EXPECT_EQ(expected.at(3, 3), red);
	EXPECT_EQ(expected.at(4, 3), std::nullopt);
	EXPECT_EQ(expected.at(5, 3), std::nullopt);
	EXPECT_EQ(expected.at(6, 3), black);
	EXPECT_EQ(expected.at(3, 1), std::nullopt);
	EXPECT_EQ(expected.at(3, 6), black);
}

TEST(SurfacelessGlComparisonTest, aMismatchWritesBothPicturesBesideTheTest)
{
	std::string const actualPath = "SurfacelessGlComparisonTest.aMismatchWritesBothPicturesBesideTheTest.actual.ppm";
	std::string const expectedPath = "SurfacelessGlComparisonTest.aMismatchWritesBothPicturesBesideTheTest.expected.ppm";
	// Removes files left by an earlier failed run, so the checks below see only what this run
	// writes.
	unlink(actualPath.c_str());
	unlink(expectedPath.c_str());

	Picture const actual(4, 2, {black, black, black, black, black, red, black, black});
	EXPECT_TRUE(comparePictures(actual, ExpectedPicture(black).fill({1, 1, 1, 1}, red).setMargin(0)));
	// A match writes no file.
	EXPECT_EQ(access(actualPath.c_str(), F_OK), -1);

	::testing::AssertionResult const result = comparePictures(actual, ExpectedPicture(black));
	EXPECT_FALSE(result);
	EXPECT_NE(std::string(result.message()).find("(1, 1): (255, 0, 0), expected (0, 0, 0)"), std::string::npos) << result.message();

	FILE * const file = fopen(actualPath.c_str(), "rb");
	ASSERT_NE(file, nullptr);
	char header[16] = {};
	// The header is 11 bytes, and asking for one byte more than the 24 pixel bytes (4 × 2 pixels ×
	// 3) checks that the file ends there.
	size_t const headerSize = fread(header, 1, 11, file);
	unsigned char pixels[24] = {};
	size_t const pixelBytes = fread(pixels, 1, sizeof(pixels) + 1, file);
	fclose(file);
	EXPECT_EQ(std::string(header, headerSize), "P6\n4 2\n255\n");
	ASSERT_EQ(pixelBytes, 24u);
	// Pixel (1, 1) is the sixth, so its bytes start at 5 × 3 = 15.
	EXPECT_EQ(pixels[15], 255); // second row, second pixel: red
	EXPECT_EQ(pixels[16], 0);
	EXPECT_EQ(access(expectedPath.c_str(), F_OK), 0);
	unlink(actualPath.c_str());
	unlink(expectedPath.c_str());
}

TEST(SurfacelessGlComparisonTest, anIgnoredRectangleIsNotComparedUntilALaterFillOverIt)
{
	// The ignore spans x and y 0 to 9, the red fill 3 to 7 takes precedence over it there, and
	// margin 0 makes edge pixels count.
	ExpectedPicture const expected = ExpectedPicture(black).ignore({0, 0, 10, 10}).fill({3, 3, 5, 5}, red).setMargin(0);
	EXPECT_EQ(expected.at(1, 1), std::nullopt);
	EXPECT_EQ(expected.at(5, 5), red);
	EXPECT_EQ(expected.at(10, 5), black);
	// Anything in the ignored rectangle around the red square, black outside it.
	std::vector<Rgb> pixels(12u * 12u, black);
	auto const set = [&pixels](int const x, int const y, Rgb const colour) { pixels[static_cast<size_t>(y * 12 + x)] = colour; };
	for (int y = 0; y < 10; ++y)
		for (int x = 0; x < 10; ++x)
			set(x, y, x >= 3 && x < 8 && y >= 3 && y < 8 ? red : teal);
	EXPECT_TRUE(comparePictures(Picture(12, 12, pixels), expected));
	set(5, 5, teal);
	EXPECT_FALSE(comparePictures(Picture(12, 12, pixels), expected));
	set(5, 5, red);
	set(10, 5, teal);
	// (10, 5) lies outside the ignored rectangle, so teal there fails against black.
	EXPECT_FALSE(comparePictures(Picture(12, 12, pixels), expected));
}
