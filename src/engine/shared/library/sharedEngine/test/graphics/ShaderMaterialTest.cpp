/*
 * Tests ShaderMaterial on its own. It covers the uv scroll/scale units and their default for
 * indexes out of range, and float ARGB constants kept by name. It also covers the editor fields
 * that encodeData writes and decodeData reads back. The elements of the editor's uv list are built
 * by makeElement from a string selection "entry" plus named floats.
 */
#include "shared/graphics/ShaderMaterial.h"

#include "shared/data/DataEncoder.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ShaderMaterialTestNamespace
{
	// The only choice is "<entry>". Passing "" gives an element with no entry, which decoding
	// skips.
	DataEncoder makeElement(char const * const entry, std::vector<std::pair<char const *, float>> const & floats)
	{
		std::vector<CrcString> const choices{CrcString("<entry>")};
		DataEncoder element;
		element.setStringSelection("entry", choices, CrcString(entry));
		for (auto const & field : floats)
			element.setFloat(field.first, field.second);
		return element;
	}
}

using namespace ShaderMaterialTestNamespace;

TEST(ShaderMaterial, anIndexBeyondTheUvListAnswersNoScrollAndUnitScale)
{
	ShaderMaterial material;
	// Any index outside the list, negative ones included, answers no scroll and unit scale, (0, 0,
	// 1, 1).
	EXPECT_EQ(material.getUvScrollScale(0), Vector4(0.0f, 0.0f, 1.0f, 1.0f));
	material.addUvScrollScale(Vector4(0.5f, 0.25f, 2.0f, 3.0f));
	EXPECT_EQ(material.getNumberOfUvScrollScales(), 1);
	EXPECT_EQ(material.getUvScrollScale(0), Vector4(0.5f, 0.25f, 2.0f, 3.0f));
	EXPECT_EQ(material.getUvScrollScale(1), Vector4(0.0f, 0.0f, 1.0f, 1.0f));
	EXPECT_EQ(material.getUvScrollScale(-1), Vector4(0.0f, 0.0f, 1.0f, 1.0f));
}

TEST(ShaderMaterial, aConstantSetTwiceIsOneConstantWithTheSecondValue)
{
	ScopedThrowingErrorHandler errors;
	ShaderMaterial material;
	material.setFloatArgbConstant(CrcString("transform_o2w"), FloatArgb(0.5f, 0.1f, 0.2f, 0.3f));
	material.setFloatArgbConstant(CrcString("tint"), FloatArgb(1.0f, 0.0f, 1.0f, 0.0f));
	// Setting a name that already exists replaces its value rather than adding a second constant.
	material.setFloatArgbConstant(CrcString("transform_o2w"), FloatArgb(0.25f, 0.4f, 0.5f, 0.6f));
	EXPECT_EQ(material.getFloatArgbConstant(CrcString("transform_o2w")), FloatArgb(0.25f, 0.4f, 0.5f, 0.6f));
	EXPECT_EQ(material.getFloatArgbConstant(CrcString("tint")), FloatArgb(1.0f, 0.0f, 1.0f, 0.0f));
	EXPECT_TRUE(errors.warnings().empty());

	// A copy carries the constants; changing it leaves the original alone.
	ShaderMaterial copy = material;
	copy.setFloatArgbConstant(CrcString("tint"), FloatArgb(0.0f, 0.0f, 0.0f, 0.0f));
	EXPECT_EQ(material.getFloatArgbConstant(CrcString("tint")), FloatArgb(1.0f, 0.0f, 1.0f, 0.0f));
}

TEST(ShaderMaterial, aMissingConstantWarnsAndAnswersOpaqueMagenta)
{
	ScopedThrowingErrorHandler errors;
	ShaderMaterial const material;
	// A missing constant answers (1, 1, 0, 1) and logs a warning instead of a fatal error.
	EXPECT_EQ(material.getFloatArgbConstant(CrcString("glow")), FloatArgb(1.0f, 1.0f, 0.0f, 1.0f));
	EXPECT_TRUE(errors.hasWarningContaining("FloatArgbConstant glow could not be found"));
}

TEST(ShaderMaterial, theEditingFieldsListOneElementPerUnit)
{
	ShaderMaterial source;
	source.setAlphaTestReference(0.5f);
	source.addUvScrollScale(Vector4(1.0f, 2.0f, 3.0f, 4.0f));
	source.addUvScrollScale(Vector4(5.0f, 6.0f, 7.0f, 8.0f));
	DataEncoder encoder;
	source.encodeData(encoder);

	std::vector<DataEncoder> elements;
	ASSERT_TRUE(encoder.getList("texture unit uv scroll/scale", elements));
	ASSERT_EQ(elements.size(), 2u);
	std::string entry;
	// Every element carries the selection "entry" set to "<entry>".
	EXPECT_TRUE(elements[1].getStringSelection("entry", entry));
	EXPECT_EQ(entry, "<entry>");

	ShaderMaterial decoded;
	// The unit already present is not kept: decoding leaves exactly the two encoded units.
	decoded.addUvScrollScale(Vector4(9.0f, 9.0f, 9.0f, 9.0f));
	decoded.decodeData(encoder);
	EXPECT_EQ(decoded.getAlphaTestReference(), 0.5f);
	ASSERT_EQ(decoded.getNumberOfUvScrollScales(), 2);
	EXPECT_EQ(decoded.getUvScrollScale(1), Vector4(5.0f, 6.0f, 7.0f, 8.0f));
}

TEST(ShaderMaterial, decodingSkipsElementsWithoutAnEntryAndFillsMissingFloats)
{
	DataEncoder elementTemplate;
	// The template's entry is the empty CrcString.
	elementTemplate.setStringSelection("entry", {CrcString("<entry>")}, CrcString());
	std::vector<DataEncoder> const elements{
		makeElement("", {{"u scroll", 7.0f}}),
		makeElement("<entry>", {{"v scroll", 0.5f}}),
		makeElement("<entry>", {{"u scroll", 1.0f}, {"v scroll", 2.0f}, {"u scale", 3.0f}, {"v scale", 4.0f}}),
	};
	DataEncoder encoder;
	encoder.setList("texture unit uv scroll/scale", elementTemplate, elements);

	ShaderMaterial material;
	material.setAlphaTestReference(0.75f);
	material.decodeData(encoder);
	// No alpha test reference among the fields: it stays.
	EXPECT_EQ(material.getAlphaTestReference(), 0.75f);
	ASSERT_EQ(material.getNumberOfUvScrollScales(), 2);
	// The first element, which has no entry, is dropped. The second takes v scroll 0.5 and fills
	// its other fields with 0, 1 and 1.
	EXPECT_EQ(material.getUvScrollScale(0), Vector4(0.0f, 0.5f, 1.0f, 1.0f));
	EXPECT_EQ(material.getUvScrollScale(1), Vector4(1.0f, 2.0f, 3.0f, 4.0f));

	// Without the list the uv entries stay.
	material.decodeData(DataEncoder());
	// Decoding an empty encoder leaves both units in place.
	EXPECT_EQ(material.getNumberOfUvScrollScales(), 2);
}
