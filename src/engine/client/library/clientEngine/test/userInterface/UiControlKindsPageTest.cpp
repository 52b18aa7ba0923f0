#include "UiControlKindsTestKit.h"

#include "shared/setup/SetupClientEngine.h"
#include "shared/userInterface/CutsceneUiControl.h"
#include "shared/userInterface/ProgressBarUiControl.h"
#include "shared/userInterface/SliderBarUiControl.h"
#include "shared/userInterface/StateUiControl.h"
#include "shared/userInterface/TaggedFolderUiControl.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "clientTestSupport/CutsceneFiles.h"
#include "clientTestSupport/PlayedSounds.h"
#include "starterDataKit/TextureKitFiles.h"
#include "starterDataKit/UserInterfaceKitFiles.h"

using namespace UiControlKindsTestKit;
using UiPageTestKit::Common;

namespace UiControlKindsPageTestNamespace
{
	// A page of the five kinds: a tagged folder "row" (tag "7") holding a progress bar and a
	// slider; a state control "tabs" whose states "on" and "off" have a child each, beside a
	// looping cutscene that belongs to no state; and a cutscene "intro" that plays once when
	// "tabs" takes the index 1.
	DataFileBuilder makePage()
	{
		char const * const texture = TextureKitFiles::cms_defaultDdsName;
		DataFileBuilder tree;
		UiPageTestKit::openPage(tree, 480, 320, "hud");

		tree.form("TFLC").chunk("0000").str("7").end().end();
		UiPageTestKit::openCommon(tree, Common("row").size(480, 100));
		tree.form("PRGC").form("0008");
		for (int i = 0; i < 5; ++i)
			textureImage(tree, texture);
		tree.chunk("DATA").i8(0).i8(0).i8(0).f32(0.0f).f32(0.5f).f32(0.5f).str("hud|health_").end().end().end();
		UiPageTestKit::openCommon(tree, Common("health").at(10, 10).size(100, 10));
		closeCommon(tree);
		tree.form("SLIC").form("0002");
		for (int i = 0; i < 3; ++i)
			textureImage(tree, texture);
		tree.chunk("DATA").i8(0).i32(20).i32(16).str("prefs|volume").end().end().end();
		UiPageTestKit::openCommon(tree, Common("volume").at(10, 40).size(100, 20));
		closeCommon(tree);
		closeCommon(tree);

		tree.form("STAC").form("0004").chunk("DATA").f32(500.0f).end();
		for (char const * const state : {"on", "off"})
		{
			tree.form("STAT").chunk("DATA").str(state).f32(-50.0f).f32(0.0f).str("").str(UserInterfaceKitFiles::cms_defaultSoundName).str("").end();
			emptyImage(tree);
			emptyImage(tree);
			tree.end();
		}
		tree.end().end();
		UiPageTestKit::openCommon(tree, Common("tabs").at(0, 100).size(200, 100));
		for (char const * const child : {"on", "off"})
		{
			UiPageTestKit::emptyKindForm(tree, "BNDC");
			UiPageTestKit::openCommon(tree, Common(child).size(200, 100));
			closeCommon(tree);
		}
		tree.form("CTSC").chunk("0000").str("cutscene/loop.cut").str("").i32(1).end().end();
		UiPageTestKit::openCommon(tree, Common("movie").size(200, 100));
		closeCommon(tree);
		closeCommon(tree);

		tree.form("CTSC").chunk("0000").str("cutscene/intro.cut").str("tabs").i32(1).end().end();
		UiPageTestKit::openCommon(tree, Common("intro").at(300, 100).size(100, 100));
		closeCommon(tree);

		UiPageTestKit::closePage(tree);
		return tree;
	}

	class UiControlKindsPageTest : public UiPageTestKit::UiPageFixture
	{
	protected:
		// Both cutscenes are clocks of 2 seconds.
		void installKinds() override
		{
			for (char const * const name : {"cutscene/loop.cut", "cutscene/intro.cut"})
				kit.writeFile(name, CutsceneFiles::clock(2.0f, TextureKitFiles::cms_defaultDdsName));
			SetupClientEngine::installCutscenes();
		}

		// The images the page queues, "x,y wxh " each.
		std::string render(UiPage & page)
		{
			UiRenderer uiRenderer;
			page.render(uiRenderer, parameters, Vector2d(), false, std::string());
			std::string text;
			for (auto const & pass : uiRenderer.getDrawCommand().getPasses())
				for (ImageItem const & item : pass->images)
					text += std::to_string(static_cast<int>(item.position.x)) + "," + std::to_string(static_cast<int>(item.position.y)) + " " + std::to_string(static_cast<int>(item.size.x)) + "x" + std::to_string(static_cast<int>(item.size.y)) + " ";
			return text;
		}

		int send(UiPage & page, WindowEvent const & event)
		{
			return page.processInputEvent(event, parameters, std::string());
		}

		PlayedSounds sounds;
	};
}

using namespace UiControlKindsPageTestNamespace;

TEST_F(UiControlKindsPageTest, aPageOfTheFiveKindsLoadsDrawsAndAnswersInBothEncodings)
{
	for (bool const xml : {true, false})
	{
		std::shared_ptr<UiPage> const page = load(xml ? "ui/kinds.uip" : "ui/kinds_iff.uip", makePage(), xml);
		ASSERT_NE(std::dynamic_pointer_cast<TaggedFolderUiControl>(page->findControl(CrcString("row"))), nullptr);
		ASSERT_NE(std::dynamic_pointer_cast<ProgressBarUiControl>(page->findControl(CrcString("health"))), nullptr);
		ASSERT_NE(std::dynamic_pointer_cast<SliderBarUiControl>(page->findControl(CrcString("volume"))), nullptr);
		std::shared_ptr<StateUiControl> const tabs = std::dynamic_pointer_cast<StateUiControl>(page->findControl(CrcString("tabs")));
		ASSERT_NE(tabs, nullptr);
		EXPECT_EQ(tabs->getNumberOfStates(), 2);
		std::shared_ptr<CutsceneUiControl> const intro = std::dynamic_pointer_cast<CutsceneUiControl>(page->findControl(CrcString("intro")));
		ASSERT_NE(intro, nullptr);
		ASSERT_NE(std::dynamic_pointer_cast<CutsceneUiControl>(page->findControl(CrcString("movie"))), nullptr);

		// The bar inside the folder asks its label with the folder's tag: its base, then its
		// fill at half; the slider's bar, then its knob at a quarter.
		parameters.floats["hud|health_7"] = 0.5f;
		parameters.floats["prefs|volume"] = 0.25f;
		EXPECT_EQ(render(*page), "10,10 100x10 10,10 50x10 10,40 100x20 25,42 20x16 ");

		// The slider's drag reaches the window as its UI event.
		parameters.uiEvents.clear();
		EXPECT_EQ(send(*page, touch(WindowEvent::K_touchBegan, 1, 60, 50)), 1);
		send(*page, touch(WindowEvent::K_touchEnded, 1, 60, 50));
		ASSERT_EQ(parameters.uiEvents.size(), 2u);
		EXPECT_EQ(parameters.uiEvents[0].first, "prefs|volume");
		EXPECT_EQ(parameters.uiEvents[0].second, 0.5f);

		// The looping cutscene plays from its first update, inside the state control; a tap
		// there switches the state and starts the cutscene that waits for it, while the slide
		// holds every event back from the state control's children.
		send(*page, update(0.5f));
		sounds.clear();
		send(*page, touch(WindowEvent::K_touchBegan, 2, 50, 150));
		send(*page, touch(WindowEvent::K_touchEnded, 2, 50, 150));
		EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("tabs")), 1);
		EXPECT_EQ(sounds.count(UserInterfaceKitFiles::cms_defaultSoundName), 1);
		EXPECT_TRUE(intro->isPlaying());
		send(*page, update(0.5f));
		// The bar and the slider, then the clocks: the looping one at (0, 100) still at 0
		// seconds, the intro at (300, 100) half a second on.
		EXPECT_EQ(render(*page), "10,10 100x10 10,10 50x10 10,40 100x20 25,42 20x16 0,100 10x10 350,100 10x10 ");

		// Saved and read back, the page holds the same forms.
		DataFileBuilderWriter writer;
		page->save(writer);
		std::shared_ptr<UiPage> const again = UiPageTestKit::loadPage(kit, xml ? "ui/again.uip" : "ui/again_iff.uip", xml ? writer.getTree().toXml() : writer.getTree().toIff());
		DataFileBuilderWriter second;
		again->save(second);
		EXPECT_EQ(second.getTree().describe(), writer.getTree().describe());
		page->validate();
		UiStateRegistry::setStateIndex(CrcString("tabs"), 0);
	}
}
