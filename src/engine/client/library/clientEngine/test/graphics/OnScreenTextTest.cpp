#include "DefaultFontTestKit.h"

#include "shared/core/ClientEngineMainLoop.h"
#include "shared/graphics/DrawCommand.h"
#include "shared/graphics/Font.h"
#include "shared/graphics/Texture.h"
#include "shared/graphics/TextureTemplate.h"

#include "shared/core/WarningCollector.h"

using namespace DefaultFontTestKit;

TEST_F(DefaultFontTest, withRenderMetricsOnTheReportIsDrawnInCyanWithTheDefaultFontLineByLine)
{
	install("[ClientEngine/Graphics]\ndisplayMetrics=true\nrenderMetrics=true\nprintMetrics=false\n");
	frame([] {});
	std::vector<CapturingRenderer::Vertices> const & locks = renderer.getVertexLocks();
	// One draw per line of text: the frame figures, the buffers, the draw metrics.
	ASSERT_GT(locks.size(), 20u);
	int const lineHeight = FontList::getDefaultFont()->getLineHeight();
	float previousTop = -1.0f;
	for (CapturingRenderer::Vertices const & lock : locks)
	{
		for (int vertex = 0; vertex < lock.getCount(); ++vertex)
			ASSERT_EQ(0xff00ffffu, lock.getColor(vertex));
		// Each line lower than the one before.
		float const top = lock.getPosition(0).y;
		EXPECT_GT(top, previousTop);
		previousTop = top;
	}
	// The first line sits one line down.
	EXPECT_GT(locks.front().getPosition(0).y, 0.0f);
	EXPECT_LE(locks.front().getPosition(0).y, static_cast<float>(2 * lineHeight));
}

TEST_F(DefaultFontTest, withRenderMetricsOffTheReportDrawsNothing)
{
	install("[ClientEngine/Graphics]\ndisplayMetrics=true\nrenderMetrics=false\nprintMetrics=true\n");
	frame([] {});
	EXPECT_TRUE(renderer.getVertexLocks().empty());
}

TEST_F(DefaultFontTest, theOnScreenWarningsAreDrawnBelowASeparatorAtHalfTheScreenOldestFirst)
{
	install();
	ClientEngineMainLoop::install();
	InitializeChain::run();
	std::shared_ptr<DrawCommand> const command = ClientEngineMainLoop::getWarningsDrawCommand(true);
	ASSERT_TRUE(command);
	EXPECT_STREQ("RenderWarningsDrawCommand", command->getName());
	int const lineHeight = FontList::getDefaultFont()->getLineHeight();

	// Nothing to show draws nothing, not even the separator.
	EXPECT_TRUE(frame([&] { Graphics::getRenderInterface().executeDrawCommand(command); }, 0).empty());

	ClientEngineMainLoop::addOnScreenWarning("first");
	ClientEngineMainLoop::addOnScreenWarning("second");
	std::vector<CapturingRenderer::Vertices> const locks = frame([&] { Graphics::getRenderInterface().executeDrawCommand(command); }, 0);
	ASSERT_EQ(3u, locks.size());
	EXPECT_EQ(Vector(0.0f, cms_height / 2 - 1, 0.0f), locks[0].getPosition(0));
	EXPECT_EQ(Vector(cms_width, cms_height / 2, 0.0f), locks[0].getPosition(1));
	EXPECT_EQ(0xffffffffu, locks[1].getColor(0));
	std::shared_ptr<Font> const font = FontList::getDefaultFont();
	EXPECT_EQ(font->countDrawnGlyphs("first") * 4, locks[1].getCount());
	EXPECT_EQ(font->countDrawnGlyphs("second") * 4, locks[2].getCount());
	// The second line one line height below the first: the tops of their first glyphs differ
	// by the line height plus the difference of those glyphs' own offsets.
	int const firstOffset = font->getGlyph('f').yOffset;
	int const secondOffset = font->getGlyph('s').yOffset;
	EXPECT_EQ(static_cast<float>(cms_height / 2 + firstOffset), locks[1].getPosition(0).y);
	EXPECT_EQ(static_cast<float>(cms_height / 2 + lineHeight + secondOffset), locks[2].getPosition(0).y);
}

TEST_F(DefaultFontTest, everyFontSharesTheAtlasTextureMadeFromTheInMemoryImage)
{
	install();
	std::shared_ptr<Font> const font = FontList::getDefaultFont();
	std::shared_ptr<Texture> const texture = font->getTexture();
	ASSERT_TRUE(texture);
	EXPECT_STREQ("font", texture->getTemplate()->getName().getString());
	// The renderer read the atlas's sides from the image's header.
	EXPECT_EQ(1.0f / static_cast<float>(texture->getWidth()), font->getUScale());
	EXPECT_EQ(1.0f / static_cast<float>(texture->getHeight()), font->getVScale());
	EXPECT_EQ(texture, FontList::getFont(CrcString("font/no_such_font.fnt"))->getTexture());
}
