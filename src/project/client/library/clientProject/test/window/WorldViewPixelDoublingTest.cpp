#include "WorldViewSessionFixture.h"

#include "shared/core/GameCamera.h"
#include "shared/game/DynamicDataNamespace.h"
#include "shared/window/GameWindow.h"

#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/RenderTarget.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/math/Math.h"

#include "clientTestSupport/ColoredQuadAppearance.h"

#include <gtest/gtest.h>

#include <memory>

// The world view's pixel doubling on Mesa's surfaceless context: the preference sends the
// world through the session's game camera at half the screen's size.
namespace WorldViewPixelDoublingTestNamespace
{
	using namespace WorldViewSessionFixtureNamespace;

	int const cs_doublingWidth = 160;
	int const cs_doublingHeight = 120;

	// The session's real graphics world and game camera over GL; the camera at the origin
	// looking along +z with a quarter turn of view, so at 10 ahead a unit is 8 pixels across.
	// There a red square from column 61 to 98, and a red line from 22.4 to 22.9 across: it
	// covers the centre of column 22 but no pixel centre at half the size (at 11.2 to 11.45).
	class WorldViewPixelDoublingFixture : public WorldViewSessionFixture
	{
	protected:
		void beforeModel() override
		{
			m_screen.start();
			SessionGraphics::setFactory(&DynamicDataNamespace::WorldGraphics::create);
		}

		void SetUp() override
		{
			WorldViewSessionFixture::SetUp();
			if (HasFatalFailure())
				return;
			m_camera = dynamic_cast<GameCamera *>(m_model->getCamera().get());
			ASSERT_TRUE(m_camera);
			m_camera->setTransform_o2p(Transform::identity);
			m_camera->setFieldOfView(Math::cms_halfPi, static_cast<float>(cs_doublingWidth) / static_cast<float>(cs_doublingHeight));
			float const half = 19.0f / 8.0f;
			m_square = ColoredQuads::makeObject(Vector(0.0f, 0.0f, 10.0f), ShaderTemplateList::fetchShader(CrcString("shader/e_3d_color_z.sht")), {ColoredQuads::facingQuad(-half, -half, half, half, 0.0f, PackedArgb::red), ColoredQuads::facingQuad(-7.2f, -1.0f, -7.1375f, 1.0f, 0.0f, PackedArgb::red)});
			m_square->addNotification(m_model->getGraphics().getGraphicsWorld()->getObjectNotification(), false);
			m_square->addToWorld();
			open();
		}

		void TearDown() override
		{
			WindowManager::removeAllWindows();
			if (m_square)
				m_square->removeFromWorld();
			m_square.reset();
			GameWindow::setPixelDoubleEnabled(false);
			WorldViewSessionFixture::TearDown();
			SessionGraphics::setFactory(nullptr);
			m_screen.stop();
		}

		Picture drawWindow()
		{
			return m_screen.draw([this](RenderInterface & renderInterface) { m_window->draw(renderInterface); });
		}

		GlScreen m_screen{cs_doublingWidth, cs_doublingHeight};
		GameCamera * m_camera = nullptr;
		std::shared_ptr<Object> m_square;
	};
}

using namespace WorldViewPixelDoublingTestNamespace;

TEST_F(WorldViewPixelDoublingFixture, thePreferenceDrawsTheWorldAtHalfSizeScaledOverTheScreenAndOffDrawsItWhole)
{
	Rgb const red{255, 0, 0};
	Rgb const clear = rgbOfArgb(m_model->getClearColor().getArgb());
	ASSERT_FALSE(isWithinOneStep(clear, red));

	// Off: the square and the thin line, no target.
	Picture const whole = drawWindow();
	EXPECT_FALSE(m_camera->isRenderingToTexture());
	EXPECT_FALSE(m_camera->getRenderTargetDrawCommand());
	EXPECT_TRUE(isWithinOneStep(whole.at(60, 60), clear));
	EXPECT_TRUE(isWithinOneStep(whole.at(61, 60), red));
	EXPECT_TRUE(isWithinOneStep(whole.at(98, 60), red));
	EXPECT_TRUE(isWithinOneStep(whole.at(99, 60), clear));
	EXPECT_TRUE(isWithinOneStep(whole.at(21, 60), clear));
	EXPECT_TRUE(isWithinOneStep(whole.at(22, 60), red));
	EXPECT_TRUE(isWithinOneStep(whole.at(23, 60), clear));

	// On: the world went through a target of half the screen, where the thin line meets no
	// pixel, and was scaled back over the whole screen: the square stands where it stood, and
	// nothing of the last frame shows through the target's background.
	GameWindow::setPixelDoubleEnabled(true);
	Picture const doubled = drawWindow();
	EXPECT_TRUE(m_camera->isRenderingToTexture());
	ASSERT_TRUE(m_camera->getRenderTargetDrawCommand());
	std::shared_ptr<RenderTarget> const & target = m_camera->getRenderTargetDrawCommand()->getRenderTarget();
	EXPECT_EQ(cs_doublingWidth / 2, target->getWidth());
	EXPECT_EQ(cs_doublingHeight / 2, target->getHeight());
	for (int x = 16; x < 30; ++x)
		EXPECT_TRUE(isWithinOneStep(doubled.at(x, 60), clear)) << x;
	for (int const x : {63, 80, 96})
		EXPECT_TRUE(isWithinOneStep(doubled.at(x, 60), red)) << x;
	for (int const x : {57, 102})
		EXPECT_TRUE(isWithinOneStep(doubled.at(x, 60), clear)) << x;
	EXPECT_TRUE(isWithinOneStep(doubled.at(10, 10), clear));
	EXPECT_TRUE(isWithinOneStep(doubled.at(150, 110), clear));

	// Off again: the whole picture comes back and the camera lets its target go.
	GameWindow::setPixelDoubleEnabled(false);
	Picture const again = drawWindow();
	EXPECT_FALSE(m_camera->getRenderTargetDrawCommand());
	EXPECT_TRUE(isWithinOneStep(again.at(22, 60), red));
	EXPECT_TRUE(isWithinOneStep(again.at(61, 60), red));
	if (HasFailure())
	{
		whole.writePpm("worldViewPixelDoublingOff.ppm");
		doubled.writePpm("worldViewPixelDoublingOn.ppm");
	}
}
