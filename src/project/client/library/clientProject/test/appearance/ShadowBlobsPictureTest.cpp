/*
 * Renders blob shadows through an OpenGl_FF renderer on a surfaceless 64x48 context and checks the
 * resulting pixels. SetUp copies the starter colour effect under a multiply effect name, builds a
 * shader template on top of it, and installs the engine without object systems. It then places a
 * camera 6 units up, looking down, and three blob-property objects at increasing heights. A
 * carrier object holds the ShadowBlobsAppearance, and it is the only object with an appearance.
 * drawFrame renders one frame and reads it back, and blobCentres projects each blob's ground point
 * to find the pixel to test.
 */
#include "shared/appearance/ShadowBlobsAppearance.h"

#include "shared/core/GameCamera.h"
#include "shared/property/ShadowBlobPropertyTemplate.h"
#include "shared/window/GameWindow.h"

#include "opengl_ff/OpenGl_FF.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/graphics/ShaderTemplateList.h"

#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/graphics/Frustum.h"
#include "shared/math/Math.h"
#include "shared/math/PackedArgb.h"
#include "shared/object/Object.h"
#include "shared/setup/SetupSharedEngine.h"

#include "starterDataKit/ShaderKitFiles.h"
#include "starterDataKit/StarterDataKit.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/SurfacelessGl.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

// Blob shadows on the OpenGL ES back end, seen from above: with the multiply effect each blob
// is a grey square, the lighter the nearer its object is to the ground.
namespace ShadowBlobsPictureTestNamespace
{
	// Heights by blob index; the test expects greys 255, 191 and 127 at these heights, so each
	// quarter unit of height darkens a blob by about 64.
	float const cs_heights[] = {0.0f, 0.25f, 0.5f};
	// Blob i sits at x = (i - 1) * 2.5, which gives -2.5, 0 and 2.5; blobCentres uses the same
	// formula.
	float const cs_spacing = 2.5f;

	class ShadowBlobsPictureTest : public SurfacelessGlTest
	{
	protected:
		ShadowBlobsPictureTest() :
			SurfacelessGlTest(64, 48)
		{
		}

		void SetUp() override
		{
			SurfacelessGlTest::SetUp();
			// When no GL context could be made, the base class has already failed the test, and
			// nothing else is set up.
			if (HasFatalFailure())
				return;
			Os::setScreenSize(m_gl.getWidth(), m_gl.getHeight());
			for (StarterDataKit::File const & file : StarterDataKit::getFiles())
				if (std::strcmp(file.fileName, "effect/e_3d_color_z.eft") == 0)
					m_kit.writeFile("effect/e_3d_multiply.eft", file.contents());
			m_kit.writeFile("shader/blob_multiply.sht", ShaderKitFiles::makeShaderTemplate("effect/e_3d_multiply.eft", nullptr));
			SetupSharedEngine::Data data;
			data.installObjectSystems = false;
			m_kit.installEngine(data);
			m_renderer = std::make_unique<OpenGl_FF>(m_gl.getProcAddressLoader());
			GraphicsInstalls::installShaders(m_renderer.get());
			GraphicsInstalls::installWorldDrawing();
			m_world = std::make_shared<GraphicsWorld>("blobs");
			m_camera = std::shared_ptr<GameCamera>(new GameCamera(*m_world));
			// Above the blobs, looking straight down.
			m_camera->setPosition_p(Vector(0.0f, 6.0f, 0.0f));
			m_camera->pitch_o(Math::cms_halfPi);
			m_camera->addToWorld();
			// A 90-degree field of view with an aspect ratio of 64/48 keeps all three blobs inside
			// the 64x48 picture.
			m_camera->setFieldOfView(Math::cms_halfPi, static_cast<float>(m_gl.getWidth()) / static_cast<float>(m_gl.getHeight()));

			std::shared_ptr<PropertyTemplate> const blob = ShadowBlobPropertyTemplate::create();
			for (size_t i = 0; i < 3; ++i)
			{
				std::shared_ptr<Object> const object = std::make_shared<Object>();
				// All three objects take their property from one template.
				object->addProperty(blob->createProperty(*object));
				object->setPosition_p(Vector((static_cast<float>(i) - 1.0f) * cs_spacing, cs_heights[i], 0.0f));
				enter(object);
			}
			std::shared_ptr<Object> const carrier = std::make_shared<Object>();
			// Entered after the blob objects, the carrier's appearance is what the camera renders.
			carrier->setAppearance(std::make_shared<ShadowBlobsAppearance>(*carrier, std::shared_ptr<GraphicsWorld const>(), ShaderTemplateList::fetchShader(CrcString("shader/blob_multiply.sht"))));
			enter(carrier);
			// High quality starts on, so the first frame shows blobs; the test turns it off for
			// the second frame.
			GameWindow::setHighQuality(true);
		}

		void TearDown() override
		{
			// Objects leave the world before the camera, world and engine go, and the renderer is
			// reset only after the engine has been removed.
			for (std::shared_ptr<Object> const & object : m_objects)
				object->removeFromWorld();
			m_objects.clear();
			if (m_camera)
				m_camera->removeFromWorld();
			m_camera.reset();
			m_world.reset();
			GameWindow::setHighQuality(false);
			// Guarded because SetUp may have returned before installing the engine.
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
			m_renderer.reset();
			Os::setScreenSize(0, 0);
		}

		void enter(std::shared_ptr<Object> const & object)
		{
			// Linking the object to the world's notification is what lets the camera's render find
			// it.
			object->addNotification(m_world->getObjectNotification(), false);
			object->addToWorld();
			m_objects.push_back(object);
		}

		Picture drawFrame()
		{
			RenderInterface & renderInterface = Graphics::getRenderInterface();
			Graphics::beginFrame();
			renderInterface.beginScene(nullptr);
			renderInterface.pushViewport(Viewport(0, 0, Os::getScreenWidth(), Os::getScreenHeight()));
			renderInterface.clearViewport(PackedArgb::black);
			m_camera->render(renderInterface);
			renderInterface.popViewport();
			renderInterface.endScene();
			// Reads back the frame just drawn.
			return m_gl.readBack();
		}

		// The pixel under each blob's centre.
		std::vector<Rgb> blobCentres(Picture const & picture)
		{
			std::vector<Rgb> centres;
			for (size_t i = 0; i < 3; ++i)
			{
				int x = 0;
				int y = 0;
				// The point is on the ground plane (y = 0) at the blob's x, because the blob is
				// drawn on the ground even when its object is raised.
				EXPECT_TRUE(m_camera->getFrustum()->project_w(Vector((static_cast<float>(i) - 1.0f) * cs_spacing, 0.0f, 0.0f), x, y));
				centres.push_back(picture.at(x, y));
			}
			return centres;
		}

		TestDataKit m_kit;
		ScopedThrowingErrorHandler m_errors;
		std::unique_ptr<OpenGl_FF> m_renderer;
		std::shared_ptr<GraphicsWorld> m_world;
		std::shared_ptr<GameCamera> m_camera;
		std::vector<std::shared_ptr<Object>> m_objects;
	};
}

using namespace ShadowBlobsPictureTestNamespace;

TEST_F(ShadowBlobsPictureTest, threeBlobsFadeWithHeightAndNoneShowWithHighQualityOff)
{
	Picture const on = drawFrame();
	std::vector<Rgb> const centres = blobCentres(on);
	// Full brightness for the object resting on the ground, getting darker as the object rises.
	uint8 const greys[] = {255, 191, 127};
	for (size_t i = 0; i < 3; ++i)
		EXPECT_TRUE(isWithinOneStep(centres[i], Rgb{greys[i], greys[i], greys[i]})) << "blob " << i << ": " << int(centres[i].red) << " " << int(centres[i].green) << " " << int(centres[i].blue);
	// The corner lies outside every blob, so it keeps the black clear colour.
	EXPECT_TRUE(isWithinOneStep(on.at(0, 0), Rgb{0, 0, 0}));

	// With high quality off, no blobs are drawn and every centre stays black.
	GameWindow::setHighQuality(false);
	Picture const off = drawFrame();
	for (Rgb const & centre : blobCentres(off))
		EXPECT_TRUE(isWithinOneStep(centre, Rgb{0, 0, 0}));
}
