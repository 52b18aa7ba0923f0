#ifndef INCLUDED_OverheadMarkerTestKit_H
#define INCLUDED_OverheadMarkerTestKit_H

// The overhead pages of the interaction properties in a test session: a camera looking along
// the world's +z from the origin over a 480x320 screen, a page of one text control showing
// "play|playerName", and the texts one target draw of objects queues.

#include "../game/SessionFixture.h"
#include "../player/PlayerNameTestKit.h"

#include "shared/game/SessionEvents.h"

#include "shared/core/Os.h"
#include "shared/graphics/Camera.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/UiPageTestKit.h"

#include <memory>
#include <string>
#include <vector>

namespace OverheadMarkerTestKit
{
	int32 const cms_screenWidth = 480;
	int32 const cms_screenHeight = 320;

	// Looks along the world's +z from the origin.
	class TestCamera : public Camera
	{
	public:
		void render(RenderInterface &) override {}
	};

	// One text control showing "play|playerName", 100x30.
	inline std::string overheadPage()
	{
		DataFileBuilder tree;
		UiPageTestKit::openPage(tree, cms_screenWidth, cms_screenHeight);
		UiPageTestKit::emptyKindForm(tree, "FLDC");
		UiPageTestKit::openCommon(tree, UiPageTestKit::Common("marker").size(100, 30));
		tree.form("TXTC").form("0007");
		tree.form("TEXT").form("0000").form("PARM").chunk("0000").str("T_string").str("play|playerName").end().end().end().end();
		tree.chunk("DATA").u8(1).u8(1).i8(1).str(UiTextStyleTable::cms_defaultStyleName).i32(0).i32(0).i8(0).end();
		tree.end().end();
		UiPageTestKit::openCommon(tree, UiPageTestKit::Common("name").size(96, 26));
		UiPageTestKit::closeCommon(tree);
		UiPageTestKit::closeCommon(tree);
		UiPageTestKit::closePage(tree);
		return tree.toIff();
	}

	// The session with the text kinds and the camera; the test writes its files before SetUp
	// and binds its templates in installTemplates.
	class OverheadMarkerFixture : public SessionFixture
	{
	protected:
		void SetUp() override
		{
			SessionFixture::SetUp();
			Os::setScreenSize(cms_screenWidth, cms_screenHeight);
			GraphicsInstalls::installShaders(nullptr);
			PlayerNameTestKit::installChatPageParts();
			InitializeChain::run();
			installTemplates();
			m_camera = std::make_shared<TestCamera>();
			m_camera->setViewport(Viewport(0, 0, cms_screenWidth, cms_screenHeight));
			m_camera->addToWorld();
			makeModel();
		}

		void TearDown() override
		{
			m_camera->removeFromWorld();
			m_camera.reset();
			SessionFixture::TearDown();
			Os::setScreenSize(0, 0);
		}

		virtual void installTemplates() = 0;

		std::shared_ptr<Object> createAt(uint32 const id, char const * const templateName, Vector const & position)
		{
			std::shared_ptr<Object> const object = fireCreate(id, templateName);
			EXPECT_TRUE(object);
			if (object)
				object->setPosition_p(position);
			return object;
		}

		// The texts one frame's target draw of the objects queues, with where each stands.
		struct DrawnText
		{
			std::string text;
			int32 x;
			int32 y;
		};

		std::vector<DrawnText> drawTargetsAt(std::vector<std::shared_ptr<Object>> const & objects)
		{
			UiRenderer renderer;
			for (std::shared_ptr<Object> const & object : objects)
				DrawTargetUiEvent::get().fire(*object, renderer, *m_camera, 0u, 0, CrcString());
			std::vector<DrawnText> texts;
			for (auto const & pass : renderer.getDrawCommand().getPasses())
				for (auto const & text : pass->texts)
					texts.push_back(DrawnText{text.text, text.x, text.y});
			return texts;
		}

		std::vector<std::string> drawTargets(std::vector<std::shared_ptr<Object>> const & objects)
		{
			std::vector<std::string> texts;
			for (DrawnText const & drawn : drawTargetsAt(objects))
				texts.push_back(drawn.text);
			return texts;
		}

		// Whether a text drawn at (x, y) lies in the 100x30 page put at the point's projection.
		bool isOnPageAt(DrawnText const & drawn, Vector const & point_w) const
		{
			int x = 0;
			int y = 0;
			if (!m_camera->project_w(point_w, x, y))
				return false;
			return drawn.x >= x && drawn.y >= y && drawn.x < x + 100 && drawn.y < y + 30;
		}

		std::shared_ptr<TestCamera> m_camera;
	};
}

#endif
