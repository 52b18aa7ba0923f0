#ifndef INCLUDED_WorldPictureTestKit_H
#define INCLUDED_WorldPictureTestKit_H

#include "OpenGlTestKit.h"

#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/GraphicsWorldCamera.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/skeletalAnimation/SkeletalAppearance.h"
#include "shared/skeletalAnimation/SkeletalAppearanceTemplate.h"

#include "shared/animation/AnimationPropertyTemplate.h"
#include "shared/appearance/AppearanceTemplate.h"
#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/graphics/Frustum.h"
#include "shared/math/Math.h"
#include "shared/object/Object.h"

#include "clientTestSupport/SkeletalAnimationInstalls.h"

#include <memory>
#include <string>
#include <vector>

namespace WorldPictureTestKit
{
	// Where a world rectangle facing the camera lands on the screen, by the frustum's own
	// projection of its top-left and bottom-right corners.
	inline PixelRect project(Frustum const & frustum, Vector const & topLeft, Vector const & bottomRight)
	{
		int x0 = 0;
		int y0 = 0;
		int x1 = 0;
		int y1 = 0;
		EXPECT_TRUE(frustum.project_w(topLeft, x0, y0));
		EXPECT_TRUE(frustum.project_w(bottomRight, x1, y1));
		return PixelRect{x0, y0, x1 - x0, y1 - y0};
	}

	// Where a square of the half size about a world point, facing the camera, lands.
	inline PixelRect facingSquare(Frustum const & frustum, Vector const & centre_w, float const half)
	{
		return project(frustum, centre_w + Vector(-half, half, 0.0f), centre_w + Vector(half, -half, 0.0f));
	}

	// A graphics world with a world camera at the origin looking along +z with a right angle
	// of view, drawn on the GL back end as the in-game view draws it. The installs come first
	// (OpenGlTest's or a test's own), then makeWorld.
	class WorldPictureTest : public OpenGlTestKit::OpenGlTest
	{
	protected:
		explicit WorldPictureTest(int const width = 64, int const height = 64) :
			OpenGlTest(width, height)
		{
		}

		void makeWorld()
		{
			GraphicsInstalls::installWorldDrawing();
			m_world = std::make_shared<GraphicsWorld>("picture");
			m_camera = std::shared_ptr<GraphicsWorldCamera>(new GraphicsWorldCamera(*m_world));
			m_camera->addToWorld();
			m_camera->setFieldOfView(Math::cms_halfPi, 1.0f);
		}

		// The engine with its object systems, the back end, the shaders, the world and the
		// skeletal parts; the caller runs the InitializeChain after its own installs.
		void installSkeletalWorld()
		{
			Os::setScreenSize(m_gl.getWidth(), m_gl.getHeight());
			m_kit.installEngine(SetupSharedEngine::Data());
			m_renderer = std::make_unique<OpenGl_FF>(m_gl.getProcAddressLoader());
			GraphicsInstalls::installShaders(m_renderer.get());
			makeWorld();
			SkeletalAnimationInstalls::install();
			SkeletalAppearance::install();
			SkeletalAppearanceTemplate::install();
		}

		void writeFile(std::string const & name, DataFileBuilder const & file)
		{
			m_kit.writeFile(name, file.toIff());
		}

		// An object that animates (it has the animation property) and wears the appearance.
		static std::shared_ptr<Object> makeAnimatedObject(char const * const appearanceTemplate)
		{
			std::shared_ptr<Object> const object = std::make_shared<Object>();
			object->addProperty(AnimationPropertyTemplate::create()->createProperty(*object));
			object->setAppearance(AppearanceTemplateList::fetch(CrcString(appearanceTemplate))->createAppearance(object.get()));
			return object;
		}

		void TearDown() override
		{
			for (std::shared_ptr<Object> const & object : m_objects)
				object->removeFromWorld();
			m_objects.clear();
			if (m_camera)
				m_camera->removeFromWorld();
			m_camera.reset();
			m_world.reset();
			OpenGlTest::TearDown();
		}

		// In the world, kept until the test ends.
		void addObject(std::shared_ptr<Object> const & object)
		{
			object->addNotification(m_world->getObjectNotification(), false);
			object->addToWorld();
			m_objects.push_back(object);
		}

		void drawFrame()
		{
			RenderInterface & renderInterface = Graphics::getRenderInterface();
			Graphics::beginFrame();
			renderInterface.beginScene(nullptr);
			renderInterface.pushViewport(Viewport(0, 0, m_gl.getWidth(), m_gl.getHeight()));
			renderInterface.clearViewport(PackedArgb::black);
			renderInterface.enableFog(m_world->getFog());
			m_camera->render(renderInterface);
			renderInterface.disableFog();
			renderInterface.popViewport();
			renderInterface.endScene();
		}

		std::shared_ptr<GraphicsWorld> m_world;
		std::shared_ptr<GraphicsWorldCamera> m_camera;
		std::vector<std::shared_ptr<Object>> m_objects;
	};
}

#endif
