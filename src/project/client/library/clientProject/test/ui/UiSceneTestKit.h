/*
 * Builds scene templates for tests and hosts them in a fixture. makeTemplate turns a Fields value
 * into the bytes of a template file. SceneFixture::SetUp installs the engine, a recording renderer
 * sized to the 480 x 320 screen, the shaders, the user interface, the camera and the scene
 * template list, then makes a graphics world with a camera on it. Tests write files through the
 * data kit and read them back by name through the template and object template lists. TearDown
 * releases the fixture's own references before it removes the engine.
 */
#ifndef INCLUDED_UiSceneTestKit_H
#define INCLUDED_UiSceneTestKit_H

#include "shared/ui/scene/UiSceneTemplate.h"
#include "shared/ui/scene/UiSceneTemplateList.h"

#include "shared/appearance/HardpointMap.h"
#include "shared/core/CallChain.h"
#include "shared/core/Os.h"
#include "shared/graphics/Camera.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/GraphicsWorldCamera.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/RecordingRenderer.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace UiSceneTestKit
{
	// The values a test can vary. A test sets only the fields it checks, and every other field
	// keeps its default; a string left empty is written as an empty string.
	struct Fields
	{
		float fieldOfView = 60.0f;
		float nearPlane = 1.0f;
		float farPlane = 100.0f;
		std::string sceneObject;
		std::string focusHardpoint;
		std::string cameraHardpoint;
		float focusRadius = 1.0f;
		std::string focusPage;
		std::string focusControl;
		float yawScale = 0.4f;
		std::string childAttachment;
	};

	// A template laid out by hand: FORM "UIST", CHUNK "0000" of the eleven values.
	inline std::string makeTemplate(Fields const & f, char const * version = "0000")
	{
		DataFileBuilder tree;
		// The order of these calls is the field layout: moving one call shifts every later value
		// into a different field when the template is read back. The version argument only renames
		// the chunk; the body is the same for any version.
		tree.form("UIST").chunk(version).f32(f.fieldOfView).f32(f.nearPlane).f32(f.farPlane).str(f.sceneObject).str(f.focusHardpoint).str(f.cameraHardpoint).f32(f.focusRadius).str(f.focusPage).str(f.focusControl).f32(f.yawScale).str(f.childAttachment).end().end();
		return tree.toIff();
	}

	// The engine with a recording renderer, the user interface, the camera and the scene
	// template list over a 480 x 320 screen; object templates get hardpoints by hand.
	class SceneFixture : public ::testing::Test
	{
	protected:
		static constexpr int cms_screenWidth = 480;
		static constexpr int cms_screenHeight = 320;

		void SetUp() override
		{
			m_kit.installEngine();
			Os::setScreenSize(cms_screenWidth, cms_screenHeight);
			Os::setScreenDpi(96.0f);
			// Sized from the same constants as the screen, and created before the shader install
			// because that install takes its pointer.
			m_renderer = std::make_unique<RecordingRenderer>(cms_screenWidth, cms_screenHeight);
			GraphicsInstalls::installShaders(m_renderer.get());
			DiscardableVertexBuffer::install();
			UiPageTestKit::installUserInterface();
			Camera::install();
			UiSceneTemplateList::install();
			m_graphicsWorld = std::make_shared<GraphicsWorld>("test scene");
			m_camera = std::make_shared<GraphicsWorldCamera>(*m_graphicsWorld);
		}

		// The camera goes before the world it was built from, and the held templates go before the
		// engine is removed. The engine is removed only if it is still installed, so a test that
		// already removed it causes no second removal.
		void TearDown() override
		{
			m_camera.reset();
			m_graphicsWorld.reset();
			m_templates.clear();
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
			m_renderer.reset();
		}

		// An object template (held while the test runs) with hardpoints at the given positions.
		void makeObjectTemplate(std::string const & name, std::vector<std::pair<std::string, Vector>> const & hardpoints)
		{
			writeObjectTemplate(name);
			// The file is written first so the list can load it. The hardpoints are then added to
			// the loaded template in memory, each under index 0, and m_templates keeps that edited
			// template alive.
			std::shared_ptr<ObjectTemplate> const objectTemplate = ObjectTemplateList::fetchMutable(CrcString(name.c_str()));
			for (auto const & [hardpointName, position] : hardpoints)
				objectTemplate->getHardpoints().addHardpoint(0, CrcString(hardpointName.c_str()), Transform(position));
			m_templates.push_back(objectTemplate);
		}

		// An object template with no blocks.
		void writeObjectTemplate(std::string const & name)
		{
			// An OBJT form wrapping an empty 0003 form.
			m_kit.writeFile(name, DataFileBuilder().form("OBJT").form("0003").end().end().toIff());
		}

		std::shared_ptr<UiSceneTemplate const> writeAndFetch(std::string const & name, Fields const & fields)
		{
			// Always written with the 0000 chunk version, and fetched by the same name it was
			// written under.
			m_kit.writeFile(name, makeTemplate(fields));
			return UiSceneTemplateList::fetch(CrcString(name.c_str()));
		}

		// A 480 x 320 page with one boundary control.
		void writeFramePage(std::string const & name, std::string const & controlName, int32 x, int32 y, int32 width, int32 height)
		{
			DataFileBuilder tree;
			// The page takes the full screen size, and its one BNDC control gets the name and
			// rectangle passed in.
			UiPageTestKit::openPage(tree, cms_screenWidth, cms_screenHeight, "");
			UiPageTestKit::emptyKindForm(tree, "BNDC");
			UiPageTestKit::openCommon(tree, UiPageTestKit::Common(controlName).at(x, y).size(width, height));
			UiPageTestKit::closeCommon(tree);
			UiPageTestKit::closePage(tree);
			m_kit.writeFile(name, tree.toIff());
		}

		// Declared first, so it is constructed before and destroyed after every other member.
		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
		std::unique_ptr<RecordingRenderer> m_renderer;
		std::shared_ptr<GraphicsWorld> m_graphicsWorld;
		std::shared_ptr<GraphicsWorldCamera> m_camera;
		std::vector<std::shared_ptr<ObjectTemplate>> m_templates;
	};
}

#endif
