/*
 * Checks when generated textures are altered under each kind of renderer, that pending ones are
 * let go when the textures are cleared, how a render target counts its memory and takes over
 * drawing while pushed, and that an empty texture write stream is fatal. RecordingGeneratedTexture
 * writes down the time of each alter, and renderFrame drives one whole frame: beginFrame,
 * beginScene, any number of registrations, endScene, present. Each test first calls install with
 * the renderer kind it needs, since the moment of the alter depends on that kind.
 */
#include "TextureTestKit.h"

#include "shared/graphics/GeneratedTexture.h"
#include "shared/graphics/GraphicsData.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/graphics/RenderTarget.h"
#include "shared/graphics/TextureWriteStream.h"

#include "shared/time/Clock.h"

#include <vector>

namespace GeneratedTextureTestNamespace
{
	// Writes down the time of every alter.
	class RecordingGeneratedTexture : public GeneratedTexture
	{
	public:
		// The template pointer is empty, so nothing here depends on a texture template.
		RecordingGeneratedTexture() : GeneratedTexture(std::shared_ptr<TextureTemplate const>()) {}

		bool isLoaded() const override { return true; }
		bool isRenderTarget() const override { return false; }
		int getWidth() const override { return 1; }
		int getHeight() const override { return 1; }
		int getMemorySize() const override { return 4; }
		// Each alter appends its time, so a test reads both how often the texture was altered and
		// with which time.
		void alter(float const elapsedTime) override { alters.push_back(elapsedTime); }

		std::vector<float> alters;
	};
}

using namespace GeneratedTextureTestNamespace;

class GeneratedTextureTest : public TextureTest
{
protected:
	// A frame in which the texture is bound the times given.
	static void renderFrame(std::shared_ptr<RecordingGeneratedTexture> const & texture, int const bindings)
	{
		RenderInterface & renderInterface = Graphics::getRenderInterface();
		// beginFrame comes before beginScene so that the clock has the frame's time when the alter
		// reads it.
		Graphics::beginFrame();
		renderInterface.beginScene(nullptr);
		// Registering the same pointer several times in one scene is what lets the tests check
		// that repeats collapse into one alter.
		for (int i = 0; i < bindings; ++i)
			Graphics::registerGeneratedTexture(texture);
		renderInterface.endScene();
		renderInterface.present(nullptr);
	}
};

// A programmable renderer alters the texture as the scene ends, with the frame's time.
TEST_F(GeneratedTextureTest, boundManyTimesItIsAlteredOncePerFrameAtTheSceneEndWhenShadersAreProgrammable)
{
	install(R_programmable);
	std::shared_ptr<RecordingGeneratedTexture> const texture = std::make_shared<RecordingGeneratedTexture>();
	renderFrame(texture, 5);
	// Five registrations in one frame still give exactly one alter.
	ASSERT_EQ(texture->alters.size(), 1u);
	EXPECT_EQ(texture->alters[0], Graphics::getClock().getElapsedTime());

	// A frame in which it is not drawn leaves it standing.
	renderFrame(texture, 0);
	// No registration in this frame, so the count stays at one.
	EXPECT_EQ(texture->alters.size(), 1u);
	renderFrame(texture, 3);
	EXPECT_EQ(texture->alters.size(), 2u);
}

// The fixed-function renderer adds the frame's time and alters the texture as the next
// scene begins.
TEST_F(GeneratedTextureTest, onTheFixedFunctionRendererItIsAlteredAtTheNextSceneBegin)
{
	install(R_fixedFunction);
	std::shared_ptr<RecordingGeneratedTexture> const texture = std::make_shared<RecordingGeneratedTexture>();
	renderFrame(texture, 4);
	// On this renderer nothing happens within the frame that registered the texture.
	EXPECT_TRUE(texture->alters.empty());
	// Taken before the next scene begins, because that scene's alter is expected to carry this
	// earlier frame's time.
	float const firstFrameTime = Graphics::getClock().getElapsedTime();

	Graphics::getRenderInterface().beginScene(nullptr);
	ASSERT_EQ(texture->alters.size(), 1u);
	EXPECT_EQ(texture->alters[0], firstFrameTime);
	Graphics::getRenderInterface().endScene();
	EXPECT_EQ(texture->alters.size(), 1u);
}

TEST_F(GeneratedTextureTest, pendingTexturesAreLetGoWhenTheTexturesAreCleared)
{
	install(R_fixedFunction);
	std::shared_ptr<RecordingGeneratedTexture> const texture = std::make_shared<RecordingGeneratedTexture>();
	renderFrame(texture, 1);
	// Two owners: the test's pointer and the registration still pending in Graphics; clearing the
	// textures drops that one.
	EXPECT_EQ(texture.use_count(), 2);
	Graphics::clearTextures();
	EXPECT_EQ(texture.use_count(), 1);
}

TEST_F(GeneratedTextureTest, aRenderTargetCountsItsTexelsAndIsTheTargetOfDrawingWhilePushed)
{
	install();
	int const bytesBefore = Graphics::InstanceCollector<Graphics::RenderTargetData>::getTotalSize();
	{
		std::shared_ptr<RenderTarget> const target = std::make_shared<RenderTarget>("scene", 256, 128, 1, false, true, false);
		// 131072 is 256 × 128 × 4, so four bytes are counted for each texel.
		EXPECT_EQ(target->getMemorySize(), 131072);
		EXPECT_EQ(Graphics::InstanceCollector<Graphics::RenderTargetData>::getTotalSize(), bytesBefore + 131072);
		EXPECT_TRUE(target->isRenderTarget());
		EXPECT_TRUE(target->isLoaded());
		EXPECT_FALSE(target->getTemplate());
		EXPECT_TRUE(target->getName().isEmpty());

		Graphics::pushViewport(Viewport(10, 20, 100, 50));
		Graphics::pushRenderTarget(target);
		// While the target is pushed, the viewport becomes its full 256 × 128 and the target width
		// is its own; the pop brings back the pushed viewport and a width of 320.
		EXPECT_EQ(Graphics::getViewport(), Viewport(0, 0, 256, 128));
		EXPECT_EQ(Graphics::getRenderTargetWidth(), 256);
		Graphics::popRenderTarget();
		EXPECT_EQ(Graphics::getViewport(), Viewport(10, 20, 100, 50));
		EXPECT_EQ(Graphics::getRenderTargetWidth(), 320);
		Graphics::popViewport();
	}
	// When the last pointer goes at the end of the block, the collector's total returns to its
	// starting value.
	EXPECT_EQ(Graphics::InstanceCollector<Graphics::RenderTargetData>::getTotalSize(), bytesBefore);
}

TEST_F(GeneratedTextureTest, withoutARendererARenderTargetHasNoDataButItsSize)
{
	install(R_none);
	RenderTarget target("scene", 64, 32, 0, false, false, false);
	EXPECT_EQ(target.getWidth(), 64);
	EXPECT_EQ(target.getHeight(), 32);
	// 2048 is 64 × 32: the size is counted even though no renderer made any data.
	EXPECT_EQ(target.getMemorySize(), 2048);
	target.makeCurrent();
	EXPECT_EQ(target.getRendererObject(), nullptr);
}

TEST_F(GeneratedTextureTest, aTextureWriteStreamOfNoBytesIsFatal)
{
	uint8 bytes[16] = {};
	TextureWriteStream const stream(bytes, 8, 2);
	// 8 bytes a row for 2 rows gives the 16-byte buffer; a zero in either dimension is fatal.
	EXPECT_EQ(stream.getBytesPerRow() * stream.getNumberOfRows(), 16);
	EXPECT_FATAL(TextureWriteStream(bytes, 0, 2), "TextureWriteStream: cannot create zero-length stream");
	EXPECT_FATAL(TextureWriteStream(bytes, 8, 0), "TextureWriteStream: cannot create zero-length stream");
}
