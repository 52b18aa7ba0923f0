/*
 * Tests the debug renderer's forwarding and the debug drawables that are read from tagged message
 * bytes. RecordingDebugRenderer turns each call into one line of text, so a test can compare whole
 * sequences of calls with a list of strings. The fixture installs the engine's drawable bindings
 * and the recorder before each test. Afterwards it removes the renderer and runs the exit chain,
 * so each test starts with the factory empty. Drawables are built from hand-written bytes, read
 * through the factory, written back with their tag, and drawn.
 */
#include "shared/core/CallChain.h"
#include "shared/graphics/DebugCircle3d.h"
#include "shared/graphics/DebugDrawableFactory.h"
#include "shared/graphics/DebugLine3d.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/graphics/DebugText3d.h"
#include "shared/graphics/EngineDebugDrawables.h"
#include "shared/math/AxisAlignedBox.h"
#include "shared/math/IntRectangle.h"
#include "shared/math/Sphere.h"
#include "shared/math/Transform.h"
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/MessageReader.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/IgnoringDebugRenderer.h"
#include "testSupport/TestEngine.h"
#include "testSupport/ThrowingErrorHandler.h"
#include "testSupport/WireBytes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace DebugDrawableTestNamespace
{
	// Prints a vector as "(x y z)" using the stream's default float format, so 1.0f prints as 1
	// and -0.5f as -0.5.
	std::string describe(Vector const & v)
	{
		std::ostringstream text;
		text << "(" << v.x << " " << v.y << " " << v.z << ")";
		return text.str();
	}

	// Writes every call down as a line of text.
	class RecordingDebugRenderer : public IgnoringDebugRenderer
	{
	public:
		void drawBox(Transform const & transform, PackedArgb const colour, bool const depthTested, AxisAlignedBox const & box) override
		{
			add("box", colour, depthTested, describe(transform.getPosition()) + " " + describe(box.getMin()) + " " + describe(box.getMax()));
		}

		void drawCircle3d(PackedArgb const colour, Vector const & centre, Vector const & normal, bool const depthTested, float const radius) override
		{
			add("circle", colour, depthTested, describe(centre) + " " + describe(normal) + " " + std::to_string(radius));
		}

		void drawLine(PackedArgb const colour, bool const depthTested, Vector const & start, Vector const & end, float const duration) override
		{
			add("line", colour, depthTested, describe(start) + " " + describe(end) + " " + std::to_string(duration));
		}

		void drawIndexedTriangleList(Transform const &, PackedArgb const colour, bool const depthTested, std::vector<Vector> const & positions, std::vector<uint16> const & indices) override
		{
			add("triangles", colour, depthTested, std::to_string(positions.size()) + " " + std::to_string(indices.size()));
		}

		void drawSphere(Transform const &, PackedArgb const colour, bool const depthTested, Sphere const & sphere) override
		{
			add("sphere", colour, depthTested, describe(sphere.getCentre()) + " " + std::to_string(sphere.getRadius()));
		}

		void drawText3d(PackedArgb const colour, Vector const & position, char const * const text, bool const centred, bool const outlined, bool const pinned) override
		{
			// Text in 3d has no depth flag, so the line always records 0 there; the three flags
			// follow as digits, for example "101" for centred, not outlined, pinned.
			add("text", colour, false, describe(position) + " " + text + " " + std::to_string(centred) + std::to_string(outlined) + std::to_string(pinned));
		}

		void drawCircle2d(PackedArgb const colour, int const x, int const y, int const radius) override
		{
			add("circle2d", colour, false, std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(radius));
		}

		void drawFrame(Transform const & transform, bool const depthTested, float const size) override
		{
			// A frame carries no colour, so white is recorded in its place.
			add("frame", PackedArgb::white, depthTested, describe(transform.getPosition()) + " " + std::to_string(size));
		}

		void drawRectangle2d(PackedArgb const colour, IntRectangle const & rectangle) override
		{
			add("rectangle", colour, false, std::to_string(rectangle.getX0()) + " " + std::to_string(rectangle.getY0()) + " " + std::to_string(rectangle.getX1()) + " " + std::to_string(rectangle.getY1()));
		}

		void drawText2d(PackedArgb const colour, int const x, int const y, char const * const text, bool const centred, bool const outlined, bool const clamped) override
		{
			add("text2d", colour, false, std::to_string(x) + " " + std::to_string(y) + " " + text + " " + std::to_string(centred) + std::to_string(outlined) + std::to_string(clamped));
		}

		std::vector<std::string> calls;

	private:
		// Each line starts with the kind, the colour as eight hex digits of ARGB, and the depth
		// flag as 1 or 0; for example, opaque red depth-tested gives "box ffff0000 1 ".
		void add(char const * const kind, PackedArgb const colour, bool const depthTested, std::string const & rest)
		{
			char head[64];
			snprintf(head, sizeof(head), "%s %08x %d ", kind, colour.getArgb(), depthTested ? 1 : 0);
			calls.push_back(head + rest);
		}
	};

	class DebugDrawableTest : public ::testing::Test
	{
	protected:
		// The bindings must be in place before any bytes are read through the factory.
		void SetUp() override
		{
			EngineDebugDrawables::install();
			DebugRenderer::install(m_renderer);
		}

		void TearDown() override
		{
			// Installing an empty pointer takes the recorder out, so later tests that draw without
			// one are ignored; running the exit chain then removes what install set up.
			DebugRenderer::install(std::shared_ptr<DebugRenderer::Implementation>());
			ExitChain::run();
		}

		// A read counts only if the reader neither failed nor left bytes behind, so a record that
		// is too long or too short fails the test.
		std::shared_ptr<DebugDrawable> read(std::string const & bytes)
		{
			MessageReader reader("DebugAiBehavior", bytes.data(), bytes.size());
			std::shared_ptr<DebugDrawable> const drawable = DebugDrawableFactory::create(reader);
			EXPECT_FALSE(reader.hasFailed());
			EXPECT_EQ(reader.getBytesRemaining(), 0u);
			return drawable;
		}

		// Writes the drawable with its tag in front, so the result can be compared with the full
		// record that was read.
		static std::string written(DebugDrawable const & drawable)
		{
			BufferedMessageWriter writer;
			DebugDrawable::writeWithTag(drawable, writer);
			return std::string(reinterpret_cast<char const *>(writer.getData()), writer.getSize());
		}

		ScopedThrowingErrorHandler m_errors;
		std::shared_ptr<RecordingDebugRenderer> m_renderer = std::make_shared<RecordingDebugRenderer>();
	};
}

using namespace DebugDrawableTestNamespace;

TEST(DebugRenderer, forwardsToTheInstalledImplementationAndIgnoresCallsWithoutOne)
{
	Transform const transform(Vector(1.0f, 2.0f, 3.0f));
	// No implementation is installed yet, so these calls must be dropped quietly, even with null
	// text.
	DebugRenderer::drawBox(transform, PackedArgb::red, true, AxisAlignedBox::unitBox);
	DebugRenderer::drawText3d(PackedArgb::red, Vector::zero, nullptr, false, false, false);

	std::shared_ptr<RecordingDebugRenderer> const renderer = std::make_shared<RecordingDebugRenderer>();
	DebugRenderer::install(renderer);
	DebugRenderer::drawBox(transform, PackedArgb::red, true, AxisAlignedBox::unitBox);
	DebugRenderer::drawSphere(transform, PackedArgb::blue, false, Sphere(Vector::unitY, 2.0f));
	DebugRenderer::drawIndexedTriangleList(transform, PackedArgb::green, true, {Vector::zero, Vector::unitX, Vector::unitZ}, {0, 2, 1});
	DebugRenderer::drawLine(PackedArgb::white, true, Vector::zero, Vector::unitX, 2.5f);
	DebugRenderer::drawCircle3d(PackedArgb::cyan, Vector::unitZ, Vector::unitY, false, 4.0f);
	DebugRenderer::drawText3d(PackedArgb::yellow, Vector::unitX, nullptr, true, false, true);
	DebugRenderer::drawCircle2d(PackedArgb::red, 10, 20, 5);
	DebugRenderer::drawFrame(transform, false, 1.5f);
	DebugRenderer::drawRectangle2d(PackedArgb::green, IntRectangle(1, 2, 3, 4));
	DebugRenderer::drawText2d(PackedArgb::blue, 7, 8, nullptr, false, true, true);
	DebugRenderer::drawText2d(PackedArgb::blue, 7, 8, "hp", true, false, false);
	// The expected lines show a null text arriving at the implementation as "(null)".
	std::vector<std::string> const expected = {
		"box ffff0000 1 (1 2 3) (-0.5 -0.5 -0.5) (0.5 0.5 0.5)",
		"sphere ff0000ff 0 (0 1 0) 2.000000",
		"triangles ff00ff00 1 3 3",
		"line ffffffff 1 (0 0 0) (1 0 0) 2.500000",
		"circle ff00ffff 0 (0 0 1) (0 1 0) 4.000000",
		"text ffffff00 0 (1 0 0) (null) 101",
		"circle2d ffff0000 0 10 20 5",
		"frame ffffffff 0 (1 2 3) 1.500000",
		"rectangle ff00ff00 0 1 2 3 4",
		"text2d ff0000ff 0 7 8 (null) 011",
		"text2d ff0000ff 0 7 8 hp 100"};
	EXPECT_EQ(renderer->calls, expected);

	// After an empty pointer is installed there is no implementation, and the draw that follows
	// adds nothing to the recorder.
	DebugRenderer::install(std::shared_ptr<DebugRenderer::Implementation>());
	EXPECT_FALSE(DebugRenderer::getImplementation());
	DebugRenderer::drawBox(transform, PackedArgb::red, true, AxisAlignedBox::unitBox);
	EXPECT_EQ(renderer->calls.size(), expected.size());
}

TEST_F(DebugDrawableTest, readsWritesAndDrawsEachKindFromHandWrittenBytes)
{
	// Each record is a tag, a colour as ARGB, then the fields of its kind. A circle has a centre,
	// a normal, a radius and a depth byte. A line has a start, an end and a depth byte. A text has
	// a position, a string, and the bytes for centred, outlined and pinned.
	std::string const circle = WireBuilder().raw("CRCL").u32(0x80112233u).f32(1.0f).f32(2.0f).f32(3.0f).f32(0.0f).f32(1.0f).f32(0.0f).f32(0.5f).u8(1).bytes();
	std::string const line = WireBuilder().raw("LINE").u32(0xff00ff00u).f32(-1.0f).f32(0.0f).f32(0.0f).f32(1.0f).f32(0.0f).f32(0.0f).u8(0).bytes();
	std::string const text = WireBuilder().raw("TEXT").u32(0xffffffffu).f32(0.0f).f32(5.0f).f32(0.0f).str("goal: flee").u8(1).u8(0).u8(1).bytes();

	DebugDrawable::List drawables;
	for (std::string const & bytes : {circle, line, text})
	{
		drawables.push_back(read(bytes));
		ASSERT_TRUE(drawables.back());
		// Writing the drawable back must give exactly the bytes it was read from.
		EXPECT_EQ(written(*drawables.back()), bytes);
	}
	DebugText3d const & label = dynamic_cast<DebugText3d const &>(*drawables[2]);
	EXPECT_EQ(label.getText(), "goal: flee");
	EXPECT_TRUE(label.isCentred());
	EXPECT_FALSE(label.isOutlined());
	EXPECT_TRUE(label.isPinned());
	EXPECT_EQ(drawables[0]->getTag(), makeTag("CRCL"));

	// The empty entry is put between the others to show that drawAll skips it: only three calls
	// are expected.
	drawables.insert(drawables.begin() + 1, std::shared_ptr<DebugDrawable>());
	DebugDrawable::drawAll(drawables);
	std::vector<std::string> const expected = {
		"circle 80112233 1 (1 2 3) (0 1 0) 0.500000",
		"line ff00ff00 0 (-1 0 0) (1 0 0) 0.000000",
		"text ffffffff 0 (0 5 0) goal: flee 101"};
	EXPECT_EQ(m_renderer->calls, expected);
}

// The drawables come from the server: a tag that names no kind must not end the client.
TEST_F(DebugDrawableTest, anUnboundTagIsWarnedAboutAndGivesNothing)
{
	// The tag CAPS is bound to no kind; the four bytes after it stand for a body that is never
	// read.
	std::string const bytes = WireBuilder().raw("CAPS").u32(0).bytes();
	MessageReader reader("DebugAiBehavior", bytes.data(), bytes.size());
	EXPECT_FALSE(DebugDrawableFactory::create(reader));
	EXPECT_TRUE(m_errors.hasWarningContaining("DebugDrawableFactory: Tried to create drawable with unbound Tag CAPS"));

	// Binding a tag twice and removing a tag that is not bound are both fatal, unlike reading an
	// unbound tag.
	EXPECT_FATAL(DebugDrawableFactory::assignBinding(makeTag("LINE"), &DebugLine3d::create), "DebugDrawableFactory: Tried to assign a binding to Tag LINE, which is already bound");
	EXPECT_FATAL(DebugDrawableFactory::removeBinding(makeTag("CAPS")), "DebugDrawableFactory: Tried to remove binding to Tag CAPS, which is not bound");
}

TEST_F(DebugDrawableTest, theFactoryWarnsAboutTagsStillBoundWhenItGoes)
{
	DebugDrawableFactory::assignBinding(makeTag("CAPS"), &DebugLine3d::create);
	// Clearing here means that only the warnings raised by the exit are counted.
	m_errors.clear();
	// The exit warns about CAPS, which the test bound, but not about LINE, and afterwards no tag
	// remains bound.
	ExitChain::run();
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_NE(m_errors.warnings()[0].find("DebugDrawableFactory: Tag CAPS was never unbound"), std::string::npos);
	EXPECT_FALSE(DebugDrawableFactory::isBound(makeTag("CAPS")));
	EXPECT_FALSE(DebugDrawableFactory::isBound(makeTag("LINE")));
}

TEST(DebugDrawableSetUp, engineSetUpBindsTheThreeKindsAndItsExitUnbindsThemQuietly)
{
	ScopedThrowingErrorHandler errors;
	TestEngine::installWithoutObjectSystems();
	EXPECT_TRUE(DebugDrawableFactory::isBound(makeTag("CRCL")));
	EXPECT_TRUE(DebugDrawableFactory::isBound(makeTag("LINE")));
	EXPECT_TRUE(DebugDrawableFactory::isBound(makeTag("TEXT")));
	errors.clear();
	// Removing the engine unbinds its three kinds itself, so the factory finds nothing left over
	// to warn about.
	SetupSharedEngine::remove();
	EXPECT_FALSE(DebugDrawableFactory::isBound(makeTag("TEXT")));
	EXPECT_FALSE(errors.hasWarningContaining("never unbound"));
}
