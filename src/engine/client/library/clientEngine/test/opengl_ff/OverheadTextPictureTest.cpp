#include "WorldPictureTestKit.h"

#include "shared/clientEffect/property/OverheadTextPropertyTemplate.h"
#include "shared/core/ClientEngineConfig.h"
#include "shared/graphics/Font.h"
#include "shared/property/AddOverheadTextEvent.h"
#include "shared/property/DrawOverheadTextEvent.h"
#include "shared/setup/SetupClientEngine.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/property/PropertyTemplateList.h"

#include "starterDataKit/SampleKitFiles.h"
#include "testSupport/ClientEngineConfigFiles.h"

using namespace OpenGlTestKit;
using namespace WorldPictureTestKit;

namespace OverheadTextPictureTestNamespace
{
	int const cms_side = 96;
	// The kit character's feet, facing the camera; its body is 1.6 high.
	Vector const cms_feet(0.0f, -1.2f, 2.4f);
	Rgb const cms_hitColor{255, 64, 64};

	// The whole client engine on the GL back end over the kit, its fonts sized for this
	// small window (the default font 12 pixels high), and the kit's sample character in a
	// graphics world.
	class OverheadTextPictureTest : public WorldPictureTest
	{
	protected:
		OverheadTextPictureTest() :
			WorldPictureTest(cms_side, cms_side)
		{
		}

		void SetUp() override
		{
			SurfacelessGlTest::SetUp();
			if (HasFatalFailure())
				return;
			ClientEngineConfigFiles::Platform platform;
			platform.uiReferenceHeight = cms_side;
			m_kit.writeFile(ClientEngineConfig::cms_platformFileName, ClientEngineConfigFiles::platform(platform).toXml());
			Os::setScreenSize(m_gl.getWidth(), m_gl.getHeight());
			m_kit.installEngine(SetupSharedEngine::Data());
			SetupClientEngine::Data data;
			data.glProcAddressLoader = m_gl.getProcAddressLoader();
			SetupClientEngine::install(data);
			InitializeChain::run();
			m_world = std::make_shared<GraphicsWorld>("picture");
			m_camera = std::shared_ptr<GraphicsWorldCamera>(new GraphicsWorldCamera(*m_world));
			m_camera->addToWorld();
			m_camera->setFieldOfView(Math::cms_halfPi, 1.0f);
		}
	};
}

using namespace OverheadTextPictureTestNamespace;

TEST_F(OverheadTextPictureTest, aDamageNumberFloatsInItsKindsColourAboveTheKitCharactersHead)
{
	std::shared_ptr<Object> const character = makeAnimatedObject(SampleKitFiles::cms_characterAppearanceName);
	character->addProperty(PropertyTemplateList::fetch(CrcString(OverheadTextPropertyTemplate::cms_defaultFileName))->createProperty(*character));
	character->setPosition_p(cms_feet);
	addObject(character);

	AddOverheadTextEvent::fire(*character, Crc::calculate("_hitHealth"), "1234");
	character->alter(0.0f);
	// The world, then the heads-up display's texts over it, as the in-game view draws them.
	UiRenderer uiRenderer;
	DrawOverheadTextEvent::fire(*character, uiRenderer, *m_camera);
	RenderInterface & renderInterface = Graphics::getRenderInterface();
	Graphics::beginFrame();
	renderInterface.beginScene(nullptr);
	renderInterface.pushViewport(Viewport(0, 0, m_gl.getWidth(), m_gl.getHeight()));
	renderInterface.clearViewport(PackedArgb::black);
	m_camera->render(renderInterface);
	uiRenderer.submitDrawCommand(Vector2d(0.0f, 0.0f));
	renderInterface.popViewport();
	renderInterface.endScene();
	Picture const picture = m_gl.readBack();

	// The body's middle is the kit's red; the text is centred on the point two units above the
	// feet, over the head 1.6 above them.
	Frustum const & frustum = *m_camera->getFrustum();
	int bodyX = 0;
	int bodyY = 0;
	ASSERT_TRUE(frustum.project_w(cms_feet + Vector(0.0f, 0.8f, 0.0f), bodyX, bodyY));
	expectPixel(picture, bodyX, bodyY, cms_red);
	int anchorX = 0;
	int anchorY = 0;
	ASSERT_TRUE(frustum.project_w(cms_feet + Vector(0.0f, 2.0f, 0.0f), anchorX, anchorY));
	int headX = 0;
	int headY = 0;
	ASSERT_TRUE(frustum.project_w(cms_feet + Vector(0.0f, 1.6f, 0.0f), headX, headY));
	std::shared_ptr<Font> const font = UiTextStyleTable::getFont(CrcString(UiTextStyleTable::cms_defaultStyleName));
	int const halfWidth = UiRenderer::getTextWidth(*font, "1234") / 2 + 1;
	int const halfHeight = font->getLineHeight() / 2 + 1;
	ASSERT_LT(anchorY, headY);

	int lit = 0;
	for (int row = 0; row < picture.getHeight(); ++row)
		for (int column = 0; column < picture.getWidth(); ++column)
		{
			if (!isWithinOneStep(picture.at(column, row), cms_hitColor))
				continue;
			++lit;
			EXPECT_LE(std::abs(column - anchorX), halfWidth) << column << ", " << row;
			EXPECT_LE(std::abs(row - anchorY), halfHeight) << column << ", " << row;
		}
	// Four digits' worth of fully covered pixels, all around the anchor.
	EXPECT_GE(lit, 8);
	EXPECT_TRUE(m_errors.warnings().empty());
}
