/*
 * Tests PiecewiseLinearCurve evaluation (plain, wrapping and smooth), point ordering, the empty
 * and one-point cases and cloning, then reading and writing curves through PiecewiseCurveFactory
 * in both binary and XML text. The curve tests need no set-up. The factory tests use
 * CurveFactoryTest, which installs the factories in SetUp and removes them with ExitChain::run in
 * TearDown. The two CurveFactory tests at the end depend on that removal, because they check the
 * "not installed" failures and then the engine's own install and remove.
 */
#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/DebugFlags.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/XmlDataFileWriter.h"
#include "shared/math/EngineCurves.h"
#include "shared/math/FloatArgb.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/PiecewiseCurveFactory.h"
#include "shared/math/PiecewiseLinearCurve.h"
#include "shared/math/Vector.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestEngine.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace PiecewiseLinearCurveTestNamespace
{
	std::shared_ptr<DataFileReadInterface> open(std::string const & bytes)
	{
		// The reader is named "curve/test.iff" whatever the bytes hold, and that name appears in
		// the unknown-tag fatal message checked below.
		return DataFileReadInterface::openFromMemory("curve/test.iff", bytes.data(), static_cast<int32>(bytes.size()));
	}

	template <typename T>
	std::string writeToXml(Curve<T> const & curve)
	{
		// The curve writes itself into an XML writer, and the printed text is returned so it can
		// be reopened through open(). The round-trip tests show the reader accepts this text as
		// well as binary bytes.
		XmlDataFileWriter writer("curve/written.xml");
		curve.write(writer);
		std::string text;
		writer.print(text);
		return text;
	}

	// Two keys, (0, 0) and (1, 10), give a span of 1 with slope 10. With wrapping, time 1.25 folds
	// to 0.25 and gives 2.5.
	PiecewiseLinearCurve<float> makeRamp(bool const wrap)
	{
		PiecewiseLinearCurve<float> curve;
		curve.addPoint(0.0f, 0.0f);
		curve.addPoint(1.0f, 10.0f);
		curve.setWrapping(wrap);
		return curve;
	}

	// The factories and kinds as the engine's set-up installs them.
	class CurveFactoryTest : public ::testing::Test
	{
	protected:
		// The order matters: config and debug flags are installed before EngineCurves::install
		// binds the curve tags. m_errors is built before SetUp runs, so fatal calls throw and
		// EXPECT_FATAL can catch them.
		void SetUp() override
		{
			ConfigFile::install(nullptr, nullptr, "");
			DebugFlags::install();
			EngineCurves::install();
		}

		void TearDown() override
		{
			// Running the exit chain removes what SetUp installed, so each test starts without
			// factories.
			ExitChain::run();
		}

		ScopedThrowingErrorHandler m_errors;
	};
}

using namespace PiecewiseLinearCurveTestNamespace;

TEST(PiecewiseLinearCurve, evaluatesAtBetweenAndBeyondTheKeys)
{
	struct Case
	{
		bool wrap;
		float time;
		float expected;
	};
	// Wrapping folds time into the span [0, 1). For example, -0.25 becomes 0.75 and gives 7.5, 3.5
	// becomes 0.5 and gives 5, and -2.75 becomes 0.25 and gives 2.5. Without wrapping, times
	// outside the span clamp to the end values.
	Case const cases[] = {
		{false, 0.0f, 0.0f}, {false, 1.0f, 10.0f}, {false, 0.25f, 2.5f},
		{false, -1.0f, 0.0f}, {false, 2.0f, 10.0f},
		{true, 0.25f, 2.5f}, {true, 1.25f, 2.5f}, {true, -0.25f, 7.5f},
		// The last key wraps to the first; whole spans before the start land there too.
		{true, 1.0f, 0.0f}, {true, -1.0f, 0.0f}, {true, 3.5f, 5.0f}, {true, -2.75f, 2.5f},
	};
	for (Case const & c : cases)
		EXPECT_FLOAT_EQ(makeRamp(c.wrap).getValue(c.time), c.expected) << "wrap " << c.wrap << " at " << c.time;
}

TEST(PiecewiseLinearCurve, smoothCurvesUseCatmullRomWeightsOverClampedNeighbours)
{
	PiecewiseLinearCurve<float> two = makeRamp(false);
	two.setSmooth(true);
	// With only two points, both outer neighbours are copies of the inner ones. The weights then
	// give -0.0625*0 + 0.5625*0 + 0.5625*10 - 0.0625*10 = 5, the same as plain interpolation.
	EXPECT_FLOAT_EQ(two.getValue(0.5f), 5.0f);

	// Half way between the second and third of four points the weights are
	// (-0.0625, 0.5625, 0.5625, -0.0625), whatever the spacing of the times.
	PiecewiseLinearCurve<float> four;
	four.setSmooth(true);
	four.addPoint(0.0f, 0.0f);
	four.addPoint(1.0f, 10.0f);
	four.addPoint(5.0f, 20.0f);
	four.addPoint(6.0f, 40.0f);
	// Time 3 is half way from time 1 to time 5, so the local parameter is 0.5 even though that
	// segment is four times longer than its neighbours. The expected value is 14.375.
	EXPECT_FLOAT_EQ(four.getValue(3.0f), -0.0625f * 0.0f + 0.5625f * 10.0f + 0.5625f * 20.0f - 0.0625f * 40.0f);
	// The first segment repeats its first point as the one before it.
	EXPECT_FLOAT_EQ(four.getValue(0.5f), -0.0625f * 0.0f + 0.5625f * 0.0f + 0.5625f * 10.0f - 0.0625f * 20.0f);
	// At the last key the smooth curve returns that key's value exactly.
	EXPECT_FLOAT_EQ(four.getValue(6.0f), 40.0f);
}

// addPoint keeps the points sorted by time, and a point whose time equals an existing one goes
// after it.
TEST(PiecewiseLinearCurve, pointsOfEqualTimeKeepTheirOrder)
{
	PiecewiseLinearCurve<float> curve;
	curve.addPoint(1.0f, 3.0f);
	curve.addPoint(0.0f, 0.0f);
	curve.addPoint(1.0f, 5.0f);
	ASSERT_EQ(curve.getNumberOfPoints(), 3);
	EXPECT_EQ(curve.getPoints()[0].value, 0.0f);
	EXPECT_EQ(curve.getPoints()[1].value, 3.0f);
	EXPECT_EQ(curve.getPoints()[2].value, 5.0f);
	// At a repeated time the later point wins: 5, not 3.
	EXPECT_FLOAT_EQ(curve.getValue(1.0f), 5.0f);
	// Between 0 and 1 the segment ends at the first point of time 1, so the value is half of 3,
	// which is 1.5.
	EXPECT_FLOAT_EQ(curve.getValue(0.5f), 1.5f);
}

TEST(PiecewiseLinearCurve, emptyAndSinglePointCurvesIgnoreTheirFlags)
{
	// An empty curve returns a zero of its value type.
	EXPECT_EQ(PiecewiseLinearCurve<float>().getValue(3.0f), 0.0f);
	EXPECT_EQ(PiecewiseLinearCurve<FloatArgb>().getValue(3.0f), FloatArgb(0.0f, 0.0f, 0.0f, 0.0f));
	EXPECT_EQ(PiecewiseLinearCurve<Vector>().getValue(3.0f), Vector::zero);

	PiecewiseLinearCurve<Vector> one;
	one.setWrapping(true);
	one.setSmooth(true);
	one.addPoint(4.0f, Vector(1.0f, 2.0f, 3.0f));
	// One point is returned at any time, even with wrapping and smoothing on and for a time that
	// is not a number.
	EXPECT_EQ(one.getValue(-100.0f), Vector(1.0f, 2.0f, 3.0f));
	EXPECT_EQ(one.getValue(std::numeric_limits<float>::quiet_NaN()), Vector(1.0f, 2.0f, 3.0f));
}

TEST(PiecewiseLinearCurve, colourAndVectorCurvesInterpolateEachChannel)
{
	PiecewiseLinearCurve<FloatArgb> colours;
	colours.addPoint(0.0f, FloatArgb(1.0f, 0.0f, 0.5f, 2.0f));
	colours.addPoint(2.0f, FloatArgb(0.0f, 1.0f, 0.5f, -2.0f));
	// Time 0.5 over a span of 2 is a quarter of the way. A goes 1 to 0, giving 0.75. R goes 0 to
	// 1, giving 0.25. G stays at 0.5. B goes 2 to -2, giving 1.
	FloatArgb const colour = colours.getValue(0.5f);
	EXPECT_FLOAT_EQ(colour.getA(), 0.75f);
	EXPECT_FLOAT_EQ(colour.getR(), 0.25f);
	EXPECT_FLOAT_EQ(colour.getG(), 0.5f);
	// Not clamped to 0..1.
	EXPECT_FLOAT_EQ(colour.getB(), 1.0f);

	PiecewiseLinearCurve<Vector> path;
	path.addPoint(10.0f, Vector(0.0f, 0.0f, 0.0f));
	path.addPoint(20.0f, Vector(10.0f, -20.0f, 40.0f));
	path.setWrapping(true);
	EXPECT_EQ(path.getValue(12.5f), Vector(2.5f, -5.0f, 10.0f));
	// The span runs from 10 to 20. Time 37.5 folds to 17.5, three quarters of the way, giving
	// (7.5, -15, 30).
	EXPECT_EQ(path.getValue(37.5f), Vector(7.5f, -15.0f, 30.0f));
}

// A wrapping curve with no span, or a time that is not a number, used to wrap without end.
TEST(PiecewiseLinearCurve, wrappingWithoutASpanOrANumberGivesTheFirstValue)
{
	float const nan = std::numeric_limits<float>::quiet_NaN();
	float const infinity = std::numeric_limits<float>::infinity();

	PiecewiseLinearCurve<float> flat;
	flat.setWrapping(true);
	flat.addPoint(2.0f, 7.0f);
	flat.addPoint(2.0f, 9.0f);
	// Both points share time 2, so the span is zero, and every time gives the first point's value.
	for (float const time : {-1.0f, 2.0f, 3.0f, nan, infinity})
		EXPECT_EQ(flat.getValue(time), 7.0f) << time;

	PiecewiseLinearCurve<float> const ramp = makeRamp(true);
	// A ramp with a real span still returns the first value for NaN and for both infinities.
	for (float const time : {nan, infinity, -infinity})
		EXPECT_EQ(ramp.getValue(time), 0.0f) << time;
	// Without wrapping a time that is not a number is before every point.
	EXPECT_EQ(makeRamp(false).getValue(nan), 0.0f);
}

TEST(PiecewiseLinearCurve, cloneCopiesPointsFlagsAndRangeValues)
{
	PiecewiseLinearCurve<float> curve = makeRamp(true);
	curve.setSmooth(true);
	curve.setRangeValue(0, -5.0f);
	curve.setRangeValue(3, 50.0f);
	std::unique_ptr<Curve<float>> const copy = curve.clone();
	// The point is added after cloning, so the clone keeps only the two original points.
	curve.addPoint(0.5f, 100.0f);

	PiecewiseLinearCurve<float> const & cloned = dynamic_cast<PiecewiseLinearCurve<float> const &>(*copy);
	EXPECT_EQ(cloned.getNumberOfPoints(), 2);
	EXPECT_TRUE(cloned.isSmooth());
	EXPECT_TRUE(cloned.isWrapping());
	EXPECT_EQ(cloned.getRangeValue(0), -5.0f);
	// Range values 1 and 2 were never set and read back as 1 and 0.
	EXPECT_EQ(cloned.getRangeValue(1), 1.0f);
	EXPECT_EQ(cloned.getRangeValue(2), 0.0f);
	EXPECT_EQ(cloned.getRangeValue(3), 50.0f);
	// The clone wraps, so 1.25 folds to 0.25 and must match.
	EXPECT_FLOAT_EQ(cloned.getValue(1.25f), copy->getValue(0.25f));
}

TEST_F(CurveFactoryTest, readsEveryCurveKindFromHandWrittenFiles)
{
	DataFileBuilder floats;
	// The layout is a byte for smooth, a byte for wrap, four range floats, a 32-bit point count,
	// then a time and value per point. The points (1, 10), (0, 0) and (1, 20) are stored out of
	// order on purpose.
	floats.form("PLCF").chunk("0001").i8(0).i8(1).f32(-1.0f).f32(2.0f).f32(-3.0f).f32(4.0f).i32(3)
		.f32(1.0f).f32(10.0f).f32(0.0f).f32(0.0f).f32(1.0f).f32(20.0f).end().end();
	std::shared_ptr<Curve<float>> const floatCurve = PiecewiseCurveFactory<float>::create(*open(floats.toIff()));
	ASSERT_TRUE(floatCurve);
	PiecewiseLinearCurve<float> const & plcf = dynamic_cast<PiecewiseLinearCurve<float> const &>(*floatCurve);
	EXPECT_FALSE(plcf.isSmooth());
	EXPECT_TRUE(plcf.isWrapping());
	EXPECT_EQ(plcf.getRangeValue(0), -1.0f);
	EXPECT_EQ(plcf.getRangeValue(3), 4.0f);
	// Sorted by time, file order kept among equal times.
	ASSERT_EQ(plcf.getNumberOfPoints(), 3);
	EXPECT_EQ(plcf.getPoints()[0].value, 0.0f);
	EXPECT_EQ(plcf.getPoints()[1].value, 10.0f);
	EXPECT_EQ(plcf.getPoints()[2].value, 20.0f);
	// Wrapping over the span [0, 1], time 1.5 folds to 0.5, between (0, 0) and the first point of
	// time 1, giving 5.
	EXPECT_FLOAT_EQ(plcf.getValue(1.5f), 5.0f);

	DataFileBuilder colours0001;
	// In version 0001 each colour point is a time followed by four floats, in the same order as
	// the FloatArgb constructor.
	colours0001.form("PLFA").chunk("0001").i8(1).i8(0).f32(0.0f).f32(1.0f).f32(0.0f).f32(1.0f).i32(2)
		.f32(0.0f).f32(1.0f).f32(0.5f).f32(0.25f).f32(0.0f)
		.f32(1.0f).f32(0.0f).f32(0.5f).f32(0.75f).f32(1.0f).end().end();
	std::shared_ptr<Curve<FloatArgb>> const colourCurve = PiecewiseCurveFactory<FloatArgb>::create(*open(colours0001.toIff()));
	ASSERT_TRUE(colourCurve);
	EXPECT_TRUE(dynamic_cast<PiecewiseLinearCurve<FloatArgb> const &>(*colourCurve).isSmooth());
	EXPECT_EQ(colourCurve->getValue(0.0f), FloatArgb(1.0f, 0.5f, 0.25f, 0.0f));
	EXPECT_EQ(colourCurve->getValue(1.0f), FloatArgb(0.0f, 0.5f, 0.75f, 1.0f));

	DataFileBuilder colours0002;
	// In version 0002 each colour point is a time followed by one 32-bit packed colour.
	colours0002.form("PLFA").chunk("0002").i8(0).i8(0).f32(0.0f).f32(1.0f).f32(0.0f).f32(1.0f).i32(1)
		.f32(0.0f).u32(0xff804000u).end().end();
	std::shared_ptr<Curve<FloatArgb>> const packedCurve = PiecewiseCurveFactory<FloatArgb>::create(*open(colours0002.toIff()));
	ASSERT_TRUE(packedCurve);
	EXPECT_EQ(packedCurve->getValue(0.0f), FloatArgb(PackedArgb(0xff804000u)));

	DataFileBuilder vectors;
	vectors.form("PLCV").chunk("0001").i8(0).i8(0).f32(0.0f).f32(1.0f).f32(0.0f).f32(1.0f).i32(2)
		.f32(0.0f).f32(1.0f).f32(2.0f).f32(3.0f)
		.f32(2.0f).f32(3.0f).f32(2.0f).f32(1.0f).end().end();
	std::shared_ptr<DataFileReadInterface> const vectorReader = open(vectors.toIff2());
	std::shared_ptr<Curve<Vector>> const vectorCurve = PiecewiseCurveFactory<Vector>::create(*vectorReader);
	ASSERT_TRUE(vectorCurve);
	// Time 1 is half way from (1, 2, 3) at 0 to (3, 2, 1) at 2.
	EXPECT_EQ(vectorCurve->getValue(1.0f), Vector(2.0f, 2.0f, 2.0f));

	// The same float curve in the text encoding.
	std::shared_ptr<Curve<float>> const fromXml = PiecewiseCurveFactory<float>::create(*open(floats.toXml()));
	ASSERT_TRUE(fromXml);
	// Time 2.25 folds to 0.25 in the wrapping span, giving 2.5.
	EXPECT_FLOAT_EQ(fromXml->getValue(2.25f), 2.5f);
}

TEST_F(CurveFactoryTest, writesTheLayoutItReads)
{
	PiecewiseLinearCurve<float> floats = makeRamp(true);
	// The default range values written here are 0, 1, 0, 1, so setting index 1 to 8 writes 0, 8,
	// 0, 1.
	floats.setRangeValue(1, 8.0f);
	DataFileBuilder expectedFloats;
	expectedFloats.form("PLCF").chunk("0001").i8(0).i8(1).f32(0.0f).f32(8.0f).f32(0.0f).f32(1.0f).i32(2)
		.f32(0.0f).f32(0.0f).f32(1.0f).f32(10.0f).end().end();
	// readBack parses the written XML as a chunk layout and must describe exactly the layout built
	// here.
	EXPECT_EQ(expectedFloats.readBack(*open(writeToXml(floats))), expectedFloats.describe());

	PiecewiseLinearCurve<Vector> vectors;
	vectors.setSmooth(true);
	vectors.addPoint(0.5f, Vector(1.0f, 2.0f, 3.0f));
	DataFileBuilder expectedVectors;
	expectedVectors.form("PLCV").chunk("0001").i8(1).i8(0).f32(0.0f).f32(1.0f).f32(0.0f).f32(1.0f).i32(1)
		.f32(0.5f).f32(1.0f).f32(2.0f).f32(3.0f).end().end();
	EXPECT_EQ(expectedVectors.readBack(*open(writeToXml(vectors))), expectedVectors.describe());

	// Colours are written packed, as version "0002".
	PiecewiseLinearCurve<FloatArgb> colours;
	// Each expected byte is 255 times the channel with the fraction dropped, clamped to 0..255. So
	// 0.999 gives 0xfe, 0.5 gives 0x7f, 0.25 gives 0x3f, 1.2 gives 0xff and -0.5 gives 0x00.
	colours.addPoint(0.0f, FloatArgb(1.0f, 0.999f, 1.2f, -0.5f));
	colours.addPoint(1.0f, FloatArgb(0.5f, 0.25f, 0.0f, 1.0f));
	DataFileBuilder expectedColours;
	expectedColours.form("PLFA").chunk("0002").i8(0).i8(0).f32(0.0f).f32(1.0f).f32(0.0f).f32(1.0f).i32(2)
		.f32(0.0f).u32(0xfffeff00u).f32(1.0f).u32(0x7f3f00ffu).end().end();
	std::string const written = writeToXml(colours);
	EXPECT_EQ(expectedColours.readBack(*open(written)), expectedColours.describe());

	// Read back, 0.999 has become 254/255 and 1.2 has become 1.
	std::shared_ptr<Curve<FloatArgb>> const readBack = PiecewiseCurveFactory<FloatArgb>::create(*open(written));
	FloatArgb const first = readBack->getValue(0.0f);
	EXPECT_FLOAT_EQ(first.getR(), 254.0f / 255.0f);
	EXPECT_FLOAT_EQ(first.getG(), 1.0f);
	EXPECT_FLOAT_EQ(first.getB(), 0.0f);
}

TEST_F(CurveFactoryTest, unknownVersionsAndTagsAreFatal)
{
	DataFileBuilder wrongVersion;
	wrongVersion.form("PLCF").chunk("0002").i8(0).i8(0).end().end();
	// The float curve reader accepts only version 0001.
	EXPECT_FATAL(PiecewiseCurveFactory<float>::create(*open(wrongVersion.toIff())), "unknown version tag 0002");

	// A colour curve is no float curve.
	DataFileBuilder colours;
	colours.form("PLFA").chunk("0002").i8(0).i8(0).end().end();
	// Each value type has its own factory, and a tag bound in one is unknown to the others.
	EXPECT_FATAL(PiecewiseCurveFactory<float>::create(*open(colours.toIff())), "PiecewiseCurveFactory<float>: found file curve/test.iff with unknown tag binding PLFA");

	// Binding a tag twice and unbinding a tag that was never bound are both fatal.
	EXPECT_FATAL(PiecewiseCurveFactory<Vector>::registerTag(makeTag("PLCV"), &PiecewiseLinearCurve<Vector>::create), "PiecewiseCurveFactory<Vector>: Tag PLCV is already bound");
	EXPECT_FATAL(PiecewiseCurveFactory<Vector>::unregisterTag(makeTag("PLCF")), "PiecewiseCurveFactory<Vector>: Tag PLCF is not bound");
}

// There is no fixture here, so no factory is installed and create, registerTag and unregisterTag
// all fail.
TEST(CurveFactory, isFatalWithoutAFactory)
{
	ScopedThrowingErrorHandler errors;
	DataFileBuilder floats;
	floats.form("PLCF").chunk("0001").i8(0).i8(0).f32(0.0f).f32(1.0f).f32(0.0f).f32(1.0f).i32(0).end().end();
	EXPECT_FATAL(PiecewiseCurveFactory<float>::create(*open(floats.toIff())), "not installed");
	EXPECT_FATAL(PiecewiseCurveFactory<FloatArgb>::registerTag(makeTag("PLFA"), &PiecewiseLinearCurve<FloatArgb>::create), "not installed");
	EXPECT_FATAL(PiecewiseCurveFactory<Vector>::unregisterTag(makeTag("PLCV")), "not installed");
}

TEST(CurveFactory, engineSetUpInstallsEveryKindAndItsExitRemovesThem)
{
	ScopedThrowingErrorHandler errors;
	// The full engine set-up installs the curve factories.
	TestEngine::installWithoutObjectSystems();
	EXPECT_TRUE(PiecewiseCurveFactory<float>::isInstalled());

	DataFileBuilder vectors;
	vectors.form("PLCV").chunk("0001").i8(0).i8(0).f32(0.0f).f32(1.0f).f32(0.0f).f32(1.0f).i32(1).f32(0.0f).f32(1.0f).f32(1.0f).f32(1.0f).end().end();
	ASSERT_TRUE(PiecewiseCurveFactory<Vector>::create(*open(vectors.toIff())));

	// Removing the shared engine uninstalls the factory of every value type, so later creates
	// fail.
	SetupSharedEngine::remove();
	EXPECT_FALSE(PiecewiseCurveFactory<float>::isInstalled());
	EXPECT_FALSE(PiecewiseCurveFactory<FloatArgb>::isInstalled());
	EXPECT_FALSE(PiecewiseCurveFactory<Vector>::isInstalled());
	EXPECT_FATAL(PiecewiseCurveFactory<Vector>::create(*open(vectors.toIff())), "not installed");
}
