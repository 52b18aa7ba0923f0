/*
 * Tests how a shader effect picks its implementation, holds its passes and reloads. Effect files
 * are built with the kit's makeEffect, written into the test data, and fetched through
 * ShaderEffectList. An effect takes the first implementation in file order whose required
 * capability the renderer meets, and takes its passes from it. A missing effect is read from the
 * default effect file, and an unknown version tag is fatal. The last group of tests checks that
 * the effect, the shader template, the geometry and both shader stages reload the file they were
 * really read from, not the one their name gives.
 */
#include "ShaderTestKit.h"

#include "shared/graphics/FixedFunctionPixelShader.h"
#include "shared/graphics/FixedFunctionVertexShader.h"
#include "shared/graphics/GraphicsData.h"
#include "shared/graphics/MeshGeometry.h"
#include "shared/graphics/PixelShader.h"
#include "shared/graphics/ShaderEffect.h"
#include "shared/graphics/ShaderEffectList.h"
#include "shared/graphics/ShaderTemplate.h"
#include "shared/graphics/ShaderTemplateList.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/graphics/TextureSamplerConstants.h"

#include <memory>

using namespace ShaderTestKit;

namespace ShaderEffectTestNamespace
{
	// Needs (1, 0) with one pass over "pixel/main.psh", then (0, 2) with two passes.
	DataFileBuilder makeTwoImplementations()
	{
		// Each entry lists the capability major, the capability minor, and the pixel shader of
		// each pass.
		return makeEffect({{1, 0, {"pixel/main.psh"}}, {0, 2, {"pixel/main.psh", "pixel/main_detail.psh"}}});
	}

	std::shared_ptr<ShaderEffect const> fetchEffect(char const * const name)
	{
		return ShaderEffectList::fetch(CrcString(name));
	}
}

using namespace ShaderEffectTestNamespace;

// Traced case by case: a renderer at (0, 4) misses (1, 0) but meets (0, 2), giving 2 passes. A
// renderer at (1, 0) or (3, 0) meets the first implementation, giving 1 pass. A renderer at (0, 1)
// meets neither, giving 0.
TEST_F(ShaderTest, anEffectReadsTheFirstImplementationTheRendererMeets)
{
	struct Case
	{
		ShaderCapability renderer;
		int passes;
	} const cases[] = {
		{ShaderCapability(0, 4), 2},
		{ShaderCapability(1, 0), 1},
		{ShaderCapability(3, 0), 1},
		{ShaderCapability(0, 1), 0},
		// Without a renderer nothing with a major of 0 or more is met.
		{ShaderCapability(-1, -1), 0},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(testing::Message() << "renderer (" << c.renderer.getMajor() << ", " << c.renderer.getMinor() << ")");
		install(c.renderer, c.renderer.getMajor() < 1);
		writeCommonFiles();
		write("effect/two.eft", makeTwoImplementations());
		std::shared_ptr<ShaderEffect const> const effect = fetchEffect("effect/two.eft");
		EXPECT_EQ(effect->getNumberOfPasses(), c.passes);
		if (c.passes > 0)
		{
			EXPECT_TRUE(effect->getPass(0).effectData);
			EXPECT_EQ(effect->getPass(0).effectData->getPixelShader(), effect->getPass(0).pixelShader);
		}
		// These flags come out the same in every case, including those that met no implementation,
		// so they do not depend on which implementation was taken.
		EXPECT_TRUE(effect->getEffectFlag0());
		EXPECT_FALSE(effect->isIntersectable());
		EXPECT_TRUE(effect->isDrawFirst());
		EXPECT_FALSE(effect->isWorldProjection());
		// TearDown is called by hand so that each case installs the engine afresh with its own
		// renderer capability.
		TearDown();
	}
}

TEST_F(ShaderTest, anImplementationWithoutPassesGivesNoPassesAndAskingForOneIsFatal)
{
	install();
	writeCommonFiles();
	// Both implementations need (0, 0). The first one, which has no passes, is the one read, so
	// the effect has no passes even though the second has one.
	write("effect/empty.eft", makeEffect({{0, 0, {}}, {0, 0, {"pixel/main.psh"}}}));
	std::shared_ptr<ShaderEffect const> const effect = fetchEffect("effect/empty.eft");
	EXPECT_EQ(effect->getNumberOfPasses(), 0);
	EXPECT_FALSE(effect->usesTextureTag(makeTag("MAIN")));

	write("shader/empty.sht", makeShaderTemplate("effect/empty.eft", {}));
	std::shared_ptr<Shader> const shader = ShaderTemplateList::fetchShader(CrcString("shader/empty.sht"));
	// The message gives the range as ">= 0, < 0", so with zero passes any index is out of range.
	EXPECT_FATAL(effect->applyPass(*shader, 0), "pass 0 out of range (>= 0, < 0)");
}

TEST_F(ShaderTest, aReloadedEffectHoldsExactlyTheNewPasses)
{
	install();
	writeCommonFiles();
	write("effect/reloaded.eft", makeEffect({{0, 0, {"pixel/main.psh", "pixel/main_detail.psh", "pixel/main.psh"}}}));
	std::shared_ptr<ShaderEffect const> const effect = fetchEffect("effect/reloaded.eft");
	ASSERT_EQ(effect->getNumberOfPasses(), 3);
	EXPECT_TRUE(effect->usesTextureTag(makeTag("DETL")));

	// Passing true here makes the rewritten file world-projected, which is checked below alongside
	// the new pass list.
	write("effect/reloaded.eft", makeEffect({{0, 0, {"pixel/main.psh"}}}, true));
	std::const_pointer_cast<ShaderEffect>(effect)->reload();
	// After the reload the pass count and the texture tags come only from the new file: DETL, used
	// by the old second pass, is gone.
	EXPECT_EQ(effect->getNumberOfPasses(), 1);
	EXPECT_TRUE(effect->usesTextureTag(makeTag("MAIN")));
	EXPECT_FALSE(effect->usesTextureTag(makeTag("DETL")));
	EXPECT_TRUE(effect->isWorldProjection());
}

TEST_F(ShaderTest, aMissingEffectIsReadFromTheDefaultAndAnotherVersionIsFatal)
{
	install();
	// The missing name is answered with the default effect file, which has one pass, plus a
	// warning that names the missing file.
	std::shared_ptr<ShaderEffect const> const effect = fetchEffect("effect/missing.eft");
	EXPECT_EQ(effect->getFileName(), CrcString("effect/default.eft"));
	EXPECT_EQ(effect->getNumberOfPasses(), 1);
	EXPECT_TRUE(errors.hasWarningContaining("effect/missing.eft which does not exist"));

	DataFileBuilder future;
	// The file is well formed apart from its version form, 0005, which the reader does not know
	// and treats as fatal.
	future.form("EFFE").form("0005").chunk("DATA").i8(0).i8(0).i8(0).i8(0).i8(0).end().end().end();
	write("effect/future.eft", future);
	EXPECT_FATAL(fetchEffect("effect/future.eft"), "unknown version tag 0005");
}

// A resource read from another file than its name (the list's default in place of a missing
// file) reads that file again when it reloads: its name would end the program at every
// reset. The shader stages' lists have no default; there the name is changed by hand.
TEST_F(ShaderTest, theShadersAndTheGeometryReloadTheFileTheyWereReadFrom)
{
	install();
	writeCommonFiles();
	// These three are fetched under names with no file, so each is read from its list's default
	// file while keeping the missing name.
	std::shared_ptr<ShaderEffect> const effect = std::const_pointer_cast<ShaderEffect>(fetchEffect("effect/missing.eft"));
	std::shared_ptr<ShaderTemplate> const shaderTemplate = std::const_pointer_cast<ShaderTemplate>(ShaderTemplateList::fetch(CrcString("shader/missing.sht")));
	std::shared_ptr<MeshGeometry> const geometry = std::const_pointer_cast<MeshGeometry>(GeometryList::fetch(CrcString("geometry/missing.geo")));
	write("pixel/read.psh", makePixelShader({"MAIN", "DETL"}));
	write("vertex/read.vsh", makeVertexShader(1, 0, 1));
	std::shared_ptr<PixelShader> const pixelShader = FixedFunctionPixelShader::create(CrcString("pixel/read.psh"), *DataFileReadInterface::open(CrcString("pixel/read.psh")));
	pixelShader->setName(CrcString("pixel/renamed.psh"));
	std::shared_ptr<VertexShader> const vertexShader = FixedFunctionVertexShader::create(CrcString("vertex/read.vsh"), *DataFileReadInterface::open(CrcString("vertex/read.vsh")));
	vertexShader->setName(CrcString("vertex/renamed.vsh"));

	for (std::shared_ptr<FileResource> const & resource : std::vector<std::shared_ptr<FileResource>>{effect, shaderTemplate, geometry, pixelShader, vertexShader})
	{
		// Each resource's name differs from the file it came from, so a reload that opened the
		// file by name would fail.
		ASSERT_NE(resource->getName(), resource->getFileName());
		resource->reload();
	}
	EXPECT_TRUE(errors->fatals.empty());
	EXPECT_EQ(effect->getNumberOfPasses(), 1);
	// After reloading, the template's file name is still its list's default.
	EXPECT_EQ(shaderTemplate->getFileName(), CrcString(ShaderTemplateList::cms_defaultFileName));
	EXPECT_EQ(geometry->getPrimitives().size(), 1u);
	EXPECT_EQ(static_cast<FixedFunctionPixelShader const &>(*pixelShader).getStages().size(), 2u);
	EXPECT_TRUE(static_cast<FixedFunctionVertexShader const &>(*vertexShader).isScreenSpace());
}

TEST(ShaderEffectList, fetchingBeforeInstallIsFatal)
{
	// No fixture installs anything here; the scoped handler alone is enough for EXPECT_FATAL to
	// see the fatal error.
	ScopedThrowingErrorHandler errors;
	EXPECT_FATAL(ShaderEffectList::fetch(CrcString("effect/default.eft")), "not installed");
}
