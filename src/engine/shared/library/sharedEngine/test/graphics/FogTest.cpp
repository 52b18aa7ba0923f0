/*
 * Tests reading, writing, copying and the editing fields of Fog, using fog records made by
 * GraphicsSupportTestKit in both encodings. Each record is read through open under one file name,
 * which appears in fatal messages. The helpers reach into the programmable fog's colour and alpha
 * curves through a dynamic_cast, which throws if a curve is of another type. Copies made by copy
 * construction share their curves, while assignment and reading again give new ones, and several
 * tests depend on that difference.
 */
#include "shared/graphics/Fog.h"

#include "shared/data/DataEncoder.h"
#include "shared/math/PiecewiseLinearCurve.h"

#include "GraphicsSupportTestKit.h"

#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>

using namespace GraphicsSupportTestKit;

namespace FogTestNamespace
{
	Fog readFog(std::string const & bytes)
	{
		Fog fog;
		// The file name given here is the one the fatal message for an unknown version starts
		// with.
		fog.read(*open(bytes, "dungeon/test.dgt"));
		return fog;
	}

	// Returns a reference the caller can change even though the Fog is const, because the curve is
	// reached through a pointer; tests use this to see which fogs share a curve.
	PiecewiseLinearCurve<FloatArgb> & colorCurveOf(Fog const & fog)
	{
		return dynamic_cast<PiecewiseLinearCurve<FloatArgb> &>(*fog.getProgrammableFog().getColorCurve());
	}

	PiecewiseLinearCurve<float> & alphaCurveOf(Fog const & fog)
	{
		return dynamic_cast<PiecewiseLinearCurve<float> &>(*fog.getProgrammableFog().getAlphaCurve());
	}

	// Builds the fields an editor would send: fog turned on, and a fixed-function part whose
	// equation is picked by its text from four choices, with start 5, end 6 and density 0.5.
	DataEncoder fixedFunctionFields(char const * const equation)
	{
		std::vector<CrcString> const choices{CrcString("linear"), CrcString("exp"), CrcString("exp2"), CrcString("cubic")};
		DataEncoder fixedFunction;
		fixedFunction.setColor("color", PackedArgb(0xff112233u));
		fixedFunction.setStringSelection("equation", choices, CrcString(equation));
		fixedFunction.setFloat("start", 5.0f);
		fixedFunction.setFloat("end", 6.0f);
		fixedFunction.setFloat("density", 0.5f);
		DataEncoder encoder;
		encoder.setBoolean("fog enabled", true);
		encoder.setSubEncoder("fog (fixed function)", fixedFunction);
		return encoder;
	}
}

using namespace FogTestNamespace;

// Besides the values checked by name, both curves start empty, the alpha curve is not smooth, and
// its range value at index 1 is 1.
TEST(Fog, aNewFogIsOffLinearFrom65To80)
{
	Fog const fog;
	EXPECT_FALSE(fog.isEnabled());
	FixedFunctionFog const & fixedFunction = fog.getFixedFunctionFog();
	EXPECT_EQ(fixedFunction.getEquation(), FE_linear);
	EXPECT_EQ(fixedFunction.getStart(), 65.0f);
	EXPECT_EQ(fixedFunction.getEnd(), 80.0f);
	EXPECT_EQ(fixedFunction.getDensity(), 1.0f);
	EXPECT_EQ(fixedFunction.getColor().getArgb(), 0u);
	EXPECT_EQ(fog.getProgrammableFog().getStart(), 1000.0f);
	EXPECT_EQ(fog.getProgrammableFog().getEnd(), 2000.0f);
	EXPECT_EQ(colorCurveOf(fog).getNumberOfPoints(), 0);
	EXPECT_EQ(alphaCurveOf(fog).getNumberOfPoints(), 0);
	EXPECT_FALSE(alphaCurveOf(fog).isSmooth());
	EXPECT_EQ(alphaCurveOf(fog).getRangeValue(1), 1.0f);
}

TEST(Fog, readsTheHandWrittenFormInBothEncodings)
{
	// Each encoding is a pair of a name and its bytes; the name is printed when a check fails.
	for (auto const & encoding : encodings(makeFog(1, false)))
	{
		Fog const fog = readFog(encoding.second);
		EXPECT_TRUE(fog.isEnabled()) << encoding.first;
		EXPECT_EQ(fog.getProgrammableFog().getStart(), 10.0f);
		EXPECT_EQ(fog.getProgrammableFog().getEnd(), 300.0f);
		EXPECT_EQ(colorCurveOf(fog).getValue(0.5f), FloatArgb(PackedArgb(0xff204080u)));
		EXPECT_TRUE(alphaCurveOf(fog).isSmooth());
		EXPECT_FLOAT_EQ(alphaCurveOf(fog).getValue(50.0f), 0.625f);
		FixedFunctionFog const & fixedFunction = fog.getFixedFunctionFog();
		EXPECT_EQ(fixedFunction.getColor().getArgb(), 0x80c0d0e0u);
		EXPECT_EQ(fixedFunction.getEquation(), FE_exponential);
		EXPECT_EQ(fixedFunction.getDensity(), 0.125f);
		// Not in the file, so as they were.
		EXPECT_EQ(fixedFunction.getStart(), 65.0f);
		EXPECT_EQ(fixedFunction.getEnd(), 80.0f);
	}
}

TEST(Fog, equationBytesOutsideTheRangeReadAsTheNearestEquation)
{
	struct Case
	{
		int8 byte;
		bool linearTail;
		FogEquation equation;
	};
	// Bytes below 0 read as linear and bytes above 2 read as squared exponential. A linear record
	// brings start 20 and end 90 and keeps density 1, while the others keep start 65 and end 80
	// and bring density 0.125.
	Case const cases[] = {{-3, true, FE_linear}, {0, true, FE_linear}, {2, false, FE_exponentialSquared}, {7, false, FE_exponentialSquared}};
	for (Case const & c : cases)
	{
		for (auto const & encoding : encodings(makeFog(c.byte, c.linearTail)))
		{
			FixedFunctionFog const fixedFunction = readFog(encoding.second).getFixedFunctionFog();
			EXPECT_EQ(fixedFunction.getEquation(), c.equation) << int(c.byte) << " " << encoding.first;
			EXPECT_EQ(fixedFunction.getStart(), c.linearTail ? 20.0f : 65.0f);
			EXPECT_EQ(fixedFunction.getEnd(), c.linearTail ? 90.0f : 80.0f);
			EXPECT_EQ(fixedFunction.getDensity(), c.linearTail ? 1.0f : 0.125f);
		}
	}
}

TEST(Fog, writesTheBytesItReads)
{
	for (int8 const equation : {int8(0), int8(1), int8(2)})
	{
		// Equation 0 is given the linear fields and the others are given a density, so each record
		// is one that read and write would produce.
		DataFileBuilder const expected = makeFog(equation, equation == 0, true);
		Fog const fog = readFog(expected.toIff());

		DataFileBuilderWriter writer;
		fog.write(writer);
		// The writer must reproduce the record exactly in both the IFF and the XML form.
		EXPECT_EQ(writer.getTree().toIff(), expected.toIff()) << int(equation);
		EXPECT_EQ(writer.getTree().toXml(), expected.toXml()) << int(equation);

		// Read back, the record is the same.
		Fog const again = readFog(writer.getTree().toXml());
		EXPECT_EQ(again.isEnabled(), fog.isEnabled());
		EXPECT_EQ(again.getFixedFunctionFog().getEquation(), fog.getFixedFunctionFog().getEquation());
		EXPECT_EQ(again.getFixedFunctionFog().getDensity(), fog.getFixedFunctionFog().getDensity());
		EXPECT_EQ(again.getFixedFunctionFog().getStart(), fog.getFixedFunctionFog().getStart());
		EXPECT_EQ(colorCurveOf(again).getNumberOfPoints(), 1);
		EXPECT_EQ(alphaCurveOf(again).getNumberOfPoints(), 2);
	}
}

TEST(Fog, unknownVersionsAreFatal)
{
	ScopedThrowingErrorHandler errors;
	DataFileBuilder tree;
	tree.form("FOGC").form("0001").end().end();
	// Only version tags the reader knows are accepted; the message starts with the file name in
	// brackets.
	EXPECT_FATAL(readFog(tree.toIff()), "[dungeon/test.dgt] unknown version tag 0001");
}

TEST(Fog, assignmentClonesTheCurvesWhileCopyConstructionSharesThem)
{
	Fog const source = readFog(makeFog(0, true).toIff());
	Fog const copied(source);
	Fog assigned;
	assigned = source;
	EXPECT_EQ(assigned.getProgrammableFog().getStart(), 10.0f);
	EXPECT_EQ(assigned.getFixedFunctionFog().getEnd(), 90.0f);
	ASSERT_EQ(colorCurveOf(assigned).getNumberOfPoints(), 1);

	// Assignment cloned the curves, so adding points to them leaves the source with 1 colour point
	// and 2 alpha points.
	colorCurveOf(assigned).addPoint(2.0f, FloatArgb(1.0f, 1.0f, 1.0f, 1.0f));
	alphaCurveOf(assigned).addPoint(200.0f, 0.0f);
	EXPECT_EQ(colorCurveOf(source).getNumberOfPoints(), 1);
	EXPECT_EQ(alphaCurveOf(source).getNumberOfPoints(), 2);

	// The copy shares the source's curve, so the point added through the copy shows in the source
	// as a second point.
	colorCurveOf(copied).addPoint(2.0f, FloatArgb(1.0f, 1.0f, 1.0f, 1.0f));
	EXPECT_EQ(colorCurveOf(source).getNumberOfPoints(), 2);
}

TEST(Fog, readingAgainReplacesTheCurvesAndLeavesCopiesAlone)
{
	std::string const bytes = makeFog(0, true).toIff();
	Fog fog = readFog(bytes);
	Fog const copied(fog);
	// Reading again builds new curves instead of filling the shared ones, so the copy keeps its
	// two alpha points and the fog does not gain more.
	fog.read(*open(bytes));
	EXPECT_EQ(colorCurveOf(fog).getNumberOfPoints(), 1);
	EXPECT_EQ(alphaCurveOf(fog).getNumberOfPoints(), 2);
	EXPECT_EQ(alphaCurveOf(copied).getNumberOfPoints(), 2);
}

TEST(Fog, theEditingFieldsChooseTheEquationByItsText)
{
	struct Case
	{
		char const * text;
		FogEquation equation;
		float start;
		float density;
	};
	// Texts that match none of the first three choices, cubic and the empty string, give the
	// squared exponential. Only linear takes start 5 from the fields and keeps density 1. The
	// others take density 0.5 and keep start 65.
	Case const cases[] = {
		{"linear", FE_linear, 5.0f, 1.0f},
		{"exp", FE_exponential, 65.0f, 0.5f},
		{"exp2", FE_exponentialSquared, 65.0f, 0.5f},
		{"cubic", FE_exponentialSquared, 65.0f, 0.5f},
		{"", FE_exponentialSquared, 65.0f, 0.5f},
	};
	for (Case const & c : cases)
	{
		Fog fog;
		fog.decodeData(fixedFunctionFields(c.text));
		EXPECT_TRUE(fog.isEnabled()) << c.text;
		EXPECT_EQ(fog.getFixedFunctionFog().getEquation(), c.equation) << c.text;
		EXPECT_EQ(fog.getFixedFunctionFog().getStart(), c.start) << c.text;
		EXPECT_EQ(fog.getFixedFunctionFog().getDensity(), c.density) << c.text;
		EXPECT_EQ(fog.getFixedFunctionFog().getColor().getArgb(), 0xff112233u) << c.text;
	}
}

TEST(Fog, theEditingFieldsRoundTripAndAFogThatIsOffShowsNoMore)
{
	Fog const source = readFog(makeFog(2, false).toIff());
	DataEncoder encoder;
	source.encodeData(encoder);
	EXPECT_TRUE(encoder.hasEntry("fog (programmable)"));
	DataEncoder fixedFunction;
	ASSERT_TRUE(encoder.getSubEncoder("fog (fixed function)", fixedFunction));
	std::string equation;
	EXPECT_TRUE(fixedFunction.getStringSelection("equation", equation));
	EXPECT_EQ(equation, "exp2");
	EXPECT_TRUE(fixedFunction.hasEntry("density"));
	// For a squared exponential fog only the density is written; the start belongs to the linear
	// equation.
	EXPECT_FALSE(fixedFunction.hasEntry("start"));

	Fog decoded;
	decoded.decodeData(encoder);
	EXPECT_EQ(decoded.getFixedFunctionFog().getEquation(), FE_exponentialSquared);
	EXPECT_EQ(decoded.getFixedFunctionFog().getDensity(), 0.125f);
	EXPECT_EQ(decoded.getProgrammableFog().getEnd(), 300.0f);
	// The decoded fog holds the same alpha curve pointer as the source, so decoding shares curves
	// rather than cloning them.
	EXPECT_EQ(decoded.getProgrammableFog().getAlphaCurve(), source.getProgrammableFog().getAlphaCurve());

	DataEncoder off;
	Fog().encodeData(off);
	// A fog that is off writes one entry and nothing more.
	EXPECT_EQ(off.getNumberOfEntries(), 1);
	Fog stillOn = source;
	stillOn.decodeData(off);
	EXPECT_FALSE(stillOn.isEnabled());
	// Decoding the one entry turns the fog off but leaves its other settings as they were.
	EXPECT_EQ(stillOn.getFixedFunctionFog().getDensity(), 0.125f);
}
