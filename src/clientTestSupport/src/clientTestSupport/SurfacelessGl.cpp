/*
 * Captures what GL drew into an offscreen framebuffer and compares it pixel by pixel with an
 * expected picture built from filled rectangles. SurfacelessGl sets Mesa's environment, then makes
 * the EGL context, then the framebuffer, which loads its GL functions through the context.
 * readBack binds the framebuffer and reads it into a top-down Picture. comparePictures asks
 * ExpectedPicture::at about each pixel and skips those near edges. It allows one RGB565 step of
 * difference, and on failure writes both pictures as PPM files named after the current test.
 */
#include "clientTestSupport/SurfacelessGl.h"

#include <GLES/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

namespace SurfacelessGlNamespace
{
	// One RGB565 step in eight-bit units: 5 bits of red and blue, 6 of green.
	int const cms_redBlueStep = 8;
	// Green has 6 bits, so one step in eight-bit units is 256 / 64 = 4.
	int const cms_greenStep = 4;
	// Mismatches listed in a failure's message; the pictures show the rest.
	int const cms_mismatchesListed = 8;

	// Half-open band [edge - margin, edge + margin) around each of the two edges. With low 8 and
	// margin 1, the values 7 and 8 are near and 9 is not.
	bool isNearEdge(int const value, int const low, int const high, int const margin)
	{
		return (value >= low - margin && value < low + margin) || (value >= high - margin && value < high + margin);
	}

	std::string describe(Rgb const colour)
	{
		char buffer[32];
		snprintf(buffer, sizeof(buffer), "(%d, %d, %d)", colour.red, colour.green, colour.blue);
		return buffer;
	}

	// The current test's name, fit for a file name.
	std::string getPictureName()
	{
		::testing::TestInfo const * const test = ::testing::UnitTest::GetInstance()->current_test_info();
		// Outside a running test the name falls back to "picture".
		std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : std::string("picture");
		// Every character other than a letter, digit, '.', '_' or '-' becomes '_'; for example
		// "Suite/Case.Name" becomes "Suite_Case.Name".
		std::replace_if(name.begin(), name.end(), [](char const c) { return !(isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-'); }, '_');
		return name;
	}
}

using namespace SurfacelessGlNamespace;

Picture::Picture(int const width, int const height, std::vector<Rgb> pixels) :
	m_width(width),
	m_height(height),
	m_pixels(std::move(pixels))
{
	// Pads with black, or truncates, to exactly width × height pixels; negative sizes count as 0.
	m_pixels.resize(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)), Rgb{0, 0, 0});
}

Rgb Picture::at(int const x, int const y) const
{
	// Rows are stored row-major, top-down; x must lie in [0, width) and y in [0, height).
	return m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
}

bool Picture::writePpm(std::string const & path) const
{
	// The deleter closes the file on every return, including the early false after a short write.
	std::unique_ptr<FILE, int (*)(FILE *)> const file(fopen(path.c_str(), "wb"), &fclose);
	if (!file)
		return false;
	// The P6 header gives the size and a maximum of 255, followed by 3 bytes per pixel, top row
	// first.
	fprintf(file.get(), "P6\n%d %d\n255\n", m_width, m_height);
	for (Rgb const & pixel : m_pixels)
	{
		unsigned char const bytes[] = {pixel.red, pixel.green, pixel.blue};
		if (fwrite(bytes, 1, sizeof(bytes), file.get()) != sizeof(bytes))
			return false;
	}
	return true;
}

ExpectedPicture::ExpectedPicture(Rgb const background) :
	m_background(background),
	m_fills(),
	m_margin(1)
{
}

ExpectedPicture & ExpectedPicture::fill(PixelRect const & rectangle, Rgb const colour)
{
	m_fills.push_back(Fill{rectangle, colour});
	return *this;
}

ExpectedPicture & ExpectedPicture::ignore(PixelRect const & rectangle)
{
	m_fills.push_back(Fill{rectangle, std::nullopt});
	return *this;
}

ExpectedPicture & ExpectedPicture::setMargin(int const pixels)
{
	m_margin = pixels;
	return *this;
}

std::optional<Rgb> ExpectedPicture::at(int const x, int const y) const
{
	// Later fills overwrite earlier ones, and ignore sets the colour to none until a later fill
	// covers it.
	std::optional<Rgb> colour = m_background;
	for (Fill const & fill : m_fills)
	{
		PixelRect const & r = fill.rectangle;
		// Example: rectangle {8, 8, 16, 16} with margin 1. x = 7, 8, 23 and 24 are skipped for
		// rows 7 to 24; x = 9 gets the fill and x = 25 the background.
		bool const nearColumns = y >= r.y - m_margin && y < r.y + r.height + m_margin && isNearEdge(x, r.x, r.x + r.width, m_margin);
		bool const nearRows = x >= r.x - m_margin && x < r.x + r.width + m_margin && isNearEdge(y, r.y, r.y + r.height, m_margin);
		// A pixel near any rectangle's edge is skipped, even when a later fill covers it.
		if (nearColumns || nearRows)
			return std::nullopt;
		if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height)
			colour = fill.colour;
	}
	return colour;
}

Picture ExpectedPicture::draw(int const width, int const height) const
{
	std::vector<Rgb> pixels;
	pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
	// Pixels left out of the comparison show as magenta.
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x)
			pixels.push_back(at(x, y).value_or(Rgb{255, 0, 255}));
	return Picture(width, height, std::move(pixels));
}

bool isWithinOneStep(Rgb const actual, Rgb const expected)
{
	// Example: expected (255, 0, 0) passes for (248, 3, 0) but fails for (246, 0, 0), since red
	// then differs by 9.
	return abs(actual.red - expected.red) <= cms_redBlueStep && abs(actual.green - expected.green) <= cms_greenStep && abs(actual.blue - expected.blue) <= cms_redBlueStep;
}

Rgb rgbOfArgb(uint32 const argb)
{
	// Example: 0xFF102030 gives (0x10, 0x20, 0x30); the top byte is dropped.
	return Rgb{static_cast<uint8>((argb >> 16) & 0xffu), static_cast<uint8>((argb >> 8) & 0xffu), static_cast<uint8>(argb & 0xffu)};
}

Picture readBackPicture(int const width, int const height)
{
	std::vector<unsigned char> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u);
	// Packs rows with no padding, matching the index arithmetic below.
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
	std::vector<Rgb> pixels;
	pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
	// GL gives the bottom row first.
	for (int y = height - 1; y >= 0; --y)
		for (int x = 0; x < width; ++x)
		{
			// y runs from height - 1 down, so GL's top row becomes the picture's row 0.
			unsigned char const * const pixel = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4u];
			pixels.push_back(Rgb{pixel[0], pixel[1], pixel[2]});
		}
	return Picture(width, height, std::move(pixels));
}

::testing::AssertionResult comparePictures(Picture const & actual, ExpectedPicture const & expected)
{
	std::ostringstream mismatches;
	int count = 0;
	for (int y = 0; y < actual.getHeight(); ++y)
		for (int x = 0; x < actual.getWidth(); ++x)
		{
			std::optional<Rgb> const wanted = expected.at(x, y);
			if (!wanted || isWithinOneStep(actual.at(x, y), *wanted))
				continue;
			// Only the first eight mismatches in row order are listed, while count keeps counting
			// all of them.
			if (count < cms_mismatchesListed)
				mismatches << "\n  (" << x << ", " << y << "): " << describe(actual.at(x, y)) << ", expected " << describe(*wanted);
			++count;
		}
	if (count == 0)
		return ::testing::AssertionSuccess();

	std::string const name = getPictureName();
	std::string const actualPath = name + ".actual.ppm";
	std::string const expectedPath = name + ".expected.ppm";
	// The expected picture is drawn at the actual picture's size, with skipped pixels in magenta.
	// It is written only if the actual one was.
	bool const written = actual.writePpm(actualPath) && expected.draw(actual.getWidth(), actual.getHeight()).writePpm(expectedPath);
	return ::testing::AssertionFailure() << count << " pixel(s) differ by more than one RGB565 step" << mismatches.str() << (written ? "\n  pictures: " + actualPath + ", " + expectedPath : std::string("\n  the pictures could not be written"));
}

SurfacelessGl::SurfacelessGl(int const width, int const height) :
	m_width(width),
	m_height(height),
	m_context(),
	m_framebuffer()
{
}

void SurfacelessGl::configureMesa()
{
	// The overwrite flag 1 replaces whatever the environment already holds.
	setenv("LP_NUM_THREADS", "0", 1);
	setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
}

bool SurfacelessGl::create(std::string & error)
{
	configureMesa();
	if (!m_context.create(error))
		return false;
	// Made only after the context exists, because the framebuffer loads its GL functions through
	// the context's getProcAddress.
	m_framebuffer.emplace(&SurfacelessEglContext::getProcAddress);
	if (!m_framebuffer->create(m_width, m_height))
	{
		error = "the framebuffer is not complete";
		return false;
	}
	return true;
}

PlatformView::ProcAddressLoader SurfacelessGl::getProcAddressLoader() const
{
	return &SurfacelessEglContext::getProcAddress;
}

void SurfacelessGl::bindFramebuffer() const
{
	// Before a successful create there is no framebuffer, and nothing is bound.
	if (m_framebuffer)
		m_framebuffer->bind();
}

Picture SurfacelessGl::readBack() const
{
	bindFramebuffer();
	return readBackPicture(m_width, m_height);
}

SurfacelessGlTest::SurfacelessGlTest(int const width, int const height) :
	m_gl(width, height)
{
}

void SurfacelessGlTest::SetUp()
{
	std::string error;
	// A fatal failure in SetUp stops the test body from running.
	ASSERT_TRUE(m_gl.create(error)) << error;
}

::testing::AssertionResult SurfacelessGlTest::matchesPicture(ExpectedPicture const & expected) const
{
	return comparePictures(m_gl.readBack(), expected);
}
