/*
 * Checks the null renderer. It is built from width, height and a fixed-function switch, and
 * reports those sizes and capability (0, 2) or (3, 0). Viewport, state and draw calls leave every
 * answer unchanged. StaticTextureData reads its size from a file header without loading it. The
 * data objects it makes register their size in the InstanceCollector. answersOf takes a snapshot
 * of the queried values, and expectSameAnswers compares two snapshots field by field, so a change
 * after any call shows as a single mismatch.
 */
#include "shared/graphics/GraphicsData.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"
#include "shared/graphics/nullRenderer/NullRendererData.h"

#include "shared/math/AxisAlignedBox.h"
#include "shared/math/FloatArgb.h"
#include "shared/math/IntRectangle.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"
#include "shared/math/Vector4.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace NullRendererTestNamespace
{
	// Render target and window sizes are kept apart, though every test here expects them to be
	// equal.
	struct Answers
	{
		bool fixedFunction;
		ShaderCapability capability;
		int renderTargetWidth;
		int renderTargetHeight;
		int windowWidth;
		int windowHeight;
		bool renderToggle;
	};

	Answers answersOf(NullRenderer const & renderer)
	{
		return Answers{renderer.isFixedFunction(), renderer.getShaderCapability(), renderer.getRenderTargetWidth(), renderer.getRenderTargetHeight(), renderer.getWindowWidth(), renderer.getWindowHeight(), renderer.getRenderToggle()};
	}

	void expectSameAnswers(Answers const & actual, Answers const & expected)
	{
		EXPECT_EQ(actual.fixedFunction, expected.fixedFunction);
		EXPECT_EQ(actual.capability, expected.capability);
		EXPECT_EQ(actual.renderTargetWidth, expected.renderTargetWidth);
		EXPECT_EQ(actual.renderTargetHeight, expected.renderTargetHeight);
		EXPECT_EQ(actual.windowWidth, expected.windowWidth);
		EXPECT_EQ(actual.windowHeight, expected.windowHeight);
		EXPECT_EQ(actual.renderToggle, expected.renderToggle);
	}

	// Writes height, then width, as little-endian 32-bit values from byte 12 onward, with the
	// header cut to fit the length.
	std::vector<uint8> makeFile(size_t const length, uint32 const height, uint32 const width)
	{
		std::vector<uint8> file(length, 0);
		uint8 const header[8] =
		{
			static_cast<uint8>(height), static_cast<uint8>(height >> 8), static_cast<uint8>(height >> 16), static_cast<uint8>(height >> 24),
			static_cast<uint8>(width), static_cast<uint8>(width >> 8), static_cast<uint8>(width >> 16), static_cast<uint8>(width >> 24)
		};
		// For a length of 19 the copy takes 7 bytes and drops the width's top byte; for 12 or
		// fewer it copies nothing.
		memcpy(file.data() + 12, header, std::min(sizeof(header), length > 12 ? length - 12 : 0));
		return file;
	}
}

using namespace NullRendererTestNamespace;

TEST(NullRenderer, answersWithTheSizeAndSwitchesItWasMadeWith)
{
	// true gives a fixed-function renderer with capability (0, 2), and false below gives (3, 0);
	// the render toggle starts true either way.
	NullRenderer fixedFunction(1136, 640, true);
	expectSameAnswers(answersOf(fixedFunction), Answers{true, ShaderCapability(0, 2), 1136, 640, 1136, 640, true});
	EXPECT_STREQ(fixedFunction.getRendererName(), "Null Renderer");
	EXPECT_STREQ(fixedFunction.getDriverVersion(), "Null Driver");
	EXPECT_EQ(fixedFunction.getTotalVideoMemory(), 0);
	EXPECT_EQ(fixedFunction.getAvailableVideoMemory(), 0);

	NullRenderer programmable(320, 240, false);
	expectSameAnswers(answersOf(programmable), Answers{false, ShaderCapability(3, 0), 320, 240, 320, 240, true});

	// The window size changes without a check; the render toggle only remembers.
	programmable.setWindowDimensions(0, 17);
	programmable.setRenderToggle(false);
	expectSameAnswers(answersOf(programmable), Answers{false, ShaderCapability(3, 0), 0, 17, 0, 17, false});
	// Flipping the false toggle gives true again.
	programmable.setRenderToggle(!programmable.getRenderToggle());
	EXPECT_TRUE(programmable.getRenderToggle());
}

// The snapshots before and after show that no call, including the draws and disableFog, changes
// the sizes, the capability or the toggle.
TEST(NullRenderer, theViewportStateAndDrawSlotsDoNoWork)
{
	NullRenderer renderer(64, 32, true);
	Answers const before = answersOf(renderer);

	renderer.setViewport(Viewport(1, 2, 3, 4));
	renderer.enableInsetViewport(5, 6, 0.5f, 0.25f);
	renderer.disableInsetViewport();
	renderer.clearViewport(true, PackedArgb::red, true, 1.0f, true, 0);
	renderer.setScissorRect(IntRectangle(0, 0, 1, 1));
	renderer.beginFrame();
	renderer.beginScene(nullptr);
	renderer.endScene();
	renderer.present(nullptr);
	renderer.setCullMode(7);
	renderer.setFillMode(3);
	renderer.setCameraData(Transform::identity, Transform::identity, 1.0f, 10.0f, 1.0f, 1.0f);
	renderer.setGlobalColor(PackedArgb::green);
	renderer.setObjectTransform(Transform::identity, Vector(1.0f, 1.0f, 1.0f), Vector(), AxisAlignedBox());
	renderer.setShader(std::shared_ptr<Shader>(), 3, FloatArgb(1.0f, 1.0f, 1.0f, 1.0f));
	renderer.reservedOperation();
	renderer.setShaderConstant(9, Vector4(1.0f, 2.0f, 3.0f, 4.0f));
	renderer.drawIndexedPointList();
	renderer.drawIndexedLineList();
	renderer.drawIndexedLineStrip();
	renderer.drawIndexedTriangleList(12);
	renderer.drawIndexedTriangleStrip();
	renderer.drawIndexedTriangleFan();
	renderer.drawPointList();
	renderer.drawLineList();
	renderer.drawLineStrip();
	renderer.drawTriangleList();
	renderer.drawTriangleStrip();
	renderer.drawTriangleFan();
	renderer.drawQuadList();
	renderer.disableFog();

	expectSameAnswers(answersOf(renderer), before);
}

TEST(NullRenderer, staticTextureDataReadsItsSizeWhereADdsHeaderKeepsItAndCountsTheFileLength)
{
	struct Case
	{
		size_t length;
		int width;
		int height;
	};
	// Height at byte 12 and width at byte 16, little-endian, whatever the file; a file
	// shorter than 20 bytes is 0 × 0.
	Case const cases[] =
	{
		{128, 256, 64},
		{20, 3, 0x01020304},
		{19, 0, 0},
		{12, 0, 0},
		{0, 0, 0}
	};
	for (Case const & entry : cases)
	{
		// Files under 20 bytes get 9 in both fields, so a reader that took part of the header
		// would not come out at 0.
		std::vector<uint8> const file = makeFile(entry.length, entry.length >= 20 ? static_cast<uint32>(entry.height) : 9u, entry.length >= 20 ? static_cast<uint32>(entry.width) : 9u);
		{
			// The object lives in its own scope, so the collector's count and size fall back to 0
			// after it.
			NullRenderer::StaticTextureData const data(file.data(), static_cast<int>(file.size()));
			EXPECT_EQ(data.getWidth(), entry.width) << entry.length;
			EXPECT_EQ(data.getHeight(), entry.height) << entry.length;
			EXPECT_FALSE(data.isLoaded());
			EXPECT_EQ(Graphics::InstanceCollector<Graphics::StaticTextureData>::getNumberOfInstances(), 1);
			// The size counted is the file length, not width times height: the 20-byte file with a
			// 3 by 0x01020304 header counts 20.
			EXPECT_EQ(Graphics::InstanceCollector<Graphics::StaticTextureData>::getTotalSize(), static_cast<int>(entry.length));
		}
		EXPECT_EQ(Graphics::InstanceCollector<Graphics::StaticTextureData>::getNumberOfInstances(), 0);
		EXPECT_EQ(Graphics::InstanceCollector<Graphics::StaticTextureData>::getTotalSize(), 0);
	}
}

// Occlusion query and shader effect data are made with nothing passed in, and fragment program
// data counts the byte size it is given, 48 for the pixel program.
TEST(NullRenderer, makesTheDataObjectsThatNeedNoOwner)
{
	NullRenderer renderer(64, 32, true);
	EXPECT_NE(renderer.createOcclusionQueryData(), nullptr);
	EXPECT_NE(renderer.createShaderEffectData(nullptr, nullptr), nullptr);

	std::shared_ptr<Graphics::PixelFragmentProgramData> const pixelProgram = renderer.createPixelFragmentProgramData(48);
	ASSERT_NE(pixelProgram, nullptr);
	EXPECT_EQ(Graphics::InstanceCollector<Graphics::PixelFragmentProgramData>::getTotalSize(), 48);
	std::shared_ptr<Graphics::VertexFragmentProgramData> const vertexProgram = renderer.createVertexFragmentProgramData(16);
	ASSERT_NE(vertexProgram, nullptr);
	EXPECT_EQ(Graphics::InstanceCollector<Graphics::VertexFragmentProgramData>::getNumberOfInstances(), 1);
}
