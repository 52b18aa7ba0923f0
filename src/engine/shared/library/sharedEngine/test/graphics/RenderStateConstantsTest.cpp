/*
 * Checks how RenderStateConstants reads chunk "RCON" of a shader pass. Trees built by the kit's
 * makeRenderState are opened from memory and entered at form "PASS", and then the constants are
 * constructed from the reader. The tests compare results with the default-constructed constants
 * and check that keywords match regardless of case. They also check which colour-write letters
 * make up the mask, and that an unknown keyword is fatal with the file name in the message.
 */
#include "shared/graphics/RenderStateConstants.h"

#include "GraphicsSupportTestKit.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace GraphicsSupportTestKit;

namespace RenderStateConstantsTestNamespace
{
	// The reader enters form "PASS" before construction, so the constructor meets chunk "RCON"
	// next. Error messages carry open()'s default name "shader/test.sht".
	RenderStateConstants readFrom(std::string const & bytes)
	{
		std::shared_ptr<DataFileReadInterface> const reader = open(bytes);
		reader->enterForm(makeTag("PASS"));
		RenderStateConstants const constants(*reader);
		reader->exitForm();
		return constants;
	}

	// Reads IFF only; tests that need both encodings go through encodings() and readFrom.
	RenderStateConstants read(RenderStateFields const & fields)
	{
		return readFrom(makeRenderState(fields).toIff());
	}
}

using namespace RenderStateConstantsTestNamespace;

TEST(RenderStateConstants, defaultsTestAndWriteDepthWithoutBlendingAndWriteEveryChannel)
{
	RenderStateConstants const defaults;
	EXPECT_FALSE(defaults.getAlphaTestEnable());
	EXPECT_EQ(defaults.getAlphaTestFunction(), RenderStateConstants::CF_greater);
	EXPECT_TRUE(defaults.getDepthTestEnable());
	EXPECT_TRUE(defaults.getDepthWriteEnable());
	EXPECT_EQ(defaults.getDepthTestFunction(), RenderStateConstants::CF_lessEqual);
	EXPECT_FALSE(defaults.getBlendEnable());
	EXPECT_EQ(defaults.getSourceBlend(), RenderStateConstants::B_one);
	EXPECT_EQ(defaults.getDestinationBlend(), RenderStateConstants::B_zero);
	// 15 sets all four channel bits. The cases below give r 1, g 2, b 4 and a 8: "rgb" is 7, "ga"
	// is 10 and "rb" is 5.
	EXPECT_EQ(defaults.getColorWriteMask(), 15);

	// The defaults written out in full read back equal, carried stencil fields included.
	EXPECT_FALSE(read(RenderStateFields()) != defaults);
}

TEST(RenderStateConstants, readsEveryFieldInBothEncodings)
{
	RenderStateFields fields;
	fields.alphaTestEnable = "TRUE";
	fields.alphaTestFunction = "cf_greaterequal";
	fields.depthTestEnable = "False";
	fields.depthWriteEnable = "false";
	fields.depthFunction = "CF_always";
	fields.blendEnable = "true";
	fields.blendOperation = "BO_max";
	fields.sourceBlend = "B_sourceAlpha";
	fields.destinationBlend = "b_inverseSourceAlpha";
	fields.colorWrite = "rgb";
	// Keywords in mixed case are read in both encodings. "rgb" gives 1 + 2 + 4 = 7.
	for (auto const & encoding : encodings(makeRenderState(fields)))
	{
		RenderStateConstants const constants = readFrom(encoding.second);
		EXPECT_TRUE(constants.getAlphaTestEnable()) << encoding.first;
		EXPECT_EQ(constants.getAlphaTestFunction(), RenderStateConstants::CF_greaterEqual);
		EXPECT_FALSE(constants.getDepthTestEnable());
		EXPECT_FALSE(constants.getDepthWriteEnable());
		EXPECT_EQ(constants.getDepthTestFunction(), RenderStateConstants::CF_always);
		EXPECT_TRUE(constants.getBlendEnable());
		EXPECT_EQ(constants.getSourceBlend(), RenderStateConstants::B_sourceAlpha);
		EXPECT_EQ(constants.getDestinationBlend(), RenderStateConstants::B_inverseSourceAlpha);
		EXPECT_EQ(constants.getColorWriteMask(), 7);
	}
}

TEST(RenderStateConstants, theCarriedFieldsTakePartInTheComparison)
{
	RenderStateConstants const defaults;
	// Each of the seven copies of the defaults changes one field that has no getter tested here.
	// Every one of them must compare unequal to the defaults, which shows that operator!= looks at
	// those fields too.
	std::vector<RenderStateFields> changed(7);
	changed[0].blendOperation = "BO_subtract";
	changed[1].stencilEnable = "true";
	changed[2].stencilPass = "SO_replace";
	changed[3].stencilReference = 1;
	changed[4].stencilWriteMask = 0xff;
	changed[5].twoSidedStencilEnable = "true";
	changed[6].counterClockwiseFunction = "CF_never";
	for (size_t index = 0; index < changed.size(); ++index)
		EXPECT_TRUE(read(changed[index]) != defaults) << "case " << index;
}

TEST(RenderStateConstants, keywordsMatchWithoutRegardToCase)
{
	for (char const * const text : {"true", "TRUE", "True"})
	{
		RenderStateFields fields;
		fields.alphaTestEnable = text;
		EXPECT_TRUE(read(fields).getAlphaTestEnable()) << text;
	}

	struct ColorWriteCase
	{
		char const * text;
		int32 mask;
	};
	// The order of the letters makes no difference. "CW_rb" gives r 1 + b 4 = 5, and "cw_none"
	// gives an empty mask.
	ColorWriteCase const colorWrites[] = {
		{"rgba", 15}, {"abgr", 15}, {"argb", 15}, {"CW_NONE", 0}, {"cw_none", 0}, {"r", 1}, {"ga", 10}, {"CW_rb", 5},
	};
	for (ColorWriteCase const & c : colorWrites)
	{
		RenderStateFields fields;
		fields.colorWrite = c.text;
		EXPECT_EQ(read(fields).getColorWriteMask(), c.mask) << c.text;
	}
}

TEST(RenderStateConstants, anUnknownKeywordIsFatalWithTheFileName)
{
	// Held for the whole test, so each EXPECT_FATAL below sees the message of the fatal error.
	ScopedThrowingErrorHandler errors;
	struct Case
	{
		// A member pointer, so one loop can set any of the struct's string fields.
		std::string RenderStateFields::*field;
		char const * text;
		char const * expected;
	};
	// Blends and blend operations have separate keyword sets: "B_one" is rejected as an operation
	// and "BO_add" as a blend. An upper-case "RGBA" names no channel and is not "CW_none", so it
	// is fatal.
	Case const cases[] = {
		{&RenderStateFields::alphaTestEnable, "yes", "shader/test.sht: unknown render state bool yes"},
		{&RenderStateFields::depthFunction, "CF_lessThan", "shader/test.sht: unknown render state compare function CF_lessThan"},
		{&RenderStateFields::blendOperation, "B_one", "shader/test.sht: unknown render state blend B_one"},
		{&RenderStateFields::sourceBlend, "BO_add", "shader/test.sht: unknown render state blend BO_add"},
		{&RenderStateFields::counterClockwisePass, "SO_keepAll", "shader/test.sht: unknown render state stencil operation SO_keepAll"},
		// Only the lower-case letters count.
		{&RenderStateFields::colorWrite, "x", "shader/test.sht: no color channels written, but CW_none was not specified x"},
		{&RenderStateFields::colorWrite, "RGBA", "shader/test.sht: no color channels written, but CW_none was not specified RGBA"},
	};
	for (Case const & c : cases)
	{
		RenderStateFields fields;
		fields.*c.field = c.text;
		// Every case fails the same way in IFF and in XML, both under the same file name.
		for (auto const & encoding : encodings(makeRenderState(fields)))
			EXPECT_FATAL(readFrom(encoding.second), c.expected);
	}
}
