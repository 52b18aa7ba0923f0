/*
 * Tests the global cutscene list and a window's aging of the cutscenes it shows. Fetching is fatal
 * until the list is installed. Once installed with a create function, fetch returns what that
 * function makes, and ExitChain::run uninstalls it. Installing with no function makes each fetch
 * warn and return null. Fake cutscenes log each drawing as their name and the time in tenths of a
 * second.
 */
#include "FakeCutscene.h"
#include "UiTestKit.h"

#include "shared/cutscene/CutsceneList.h"

namespace CutsceneListTestNamespace
{
	// Every cutscene made by createFake writes into this one log.
	std::string ms_log;

	std::shared_ptr<Cutscene const> createFake(CrcString const & fileName)
	{
		return std::make_shared<FakeCutscene>(fileName.getString(), 2.0f, ms_log);
	}

	// The drawing context is only handed through to the cutscenes, which never touch it.
	RenderInterface & anyRenderInterface()
	{
		// A static byte gives the reference an address that lasts for the whole run.
		static char storage;
		return *reinterpret_cast<RenderInterface *>(&storage);
	}

	class CutsceneListTest : public UiTestKit::Fixture
	{
	};
}

using namespace CutsceneListTestNamespace;

TEST_F(CutsceneListTest, theWindowAgesItsCutscenesAndDropsEachAfterItsLength)
{
	UiTestKit::TestInterface window;
	std::string log;
	window.showCutscene(std::make_shared<FakeCutscene>("short", 1.0f, log));
	window.showCutscene(std::make_shared<FakeCutscene>("long", 1.5f, log));
	// A null cutscene leaves nothing in the log; only "short" and "long" appear.
	window.showCutscene(nullptr);

	window.renderCutscenes(anyRenderInterface());
	window.alter(0.5f);
	window.renderCutscenes(anyRenderInterface());
	EXPECT_EQ(log, "short@0 long@0 short@5 long@5 ");

	// At exactly its length a cutscene still shows; past it, it is gone.
	log.clear();
	// At 1.0 s "short" is exactly at its length and still draws; at 1.25 s it is gone and "long"
	// logs 13. At 1.75 s "long", whose length is 1.5, is gone too.
	window.alter(0.5f);
	window.renderCutscenes(anyRenderInterface());
	window.alter(0.25f);
	window.renderCutscenes(anyRenderInterface());
	window.alter(0.5f);
	window.renderCutscenes(anyRenderInterface());
	EXPECT_EQ(log, "short@10 long@10 long@13 ");
}

TEST_F(CutsceneListTest, fetchNeedsTheListAndHandsOutWhatItsCreateFunctionMakes)
{
	EXPECT_FATAL(CutsceneList::fetch(CrcString("cutscene/intro.cut")), "CutsceneList::fetch: not installed");

	CutsceneList::install(&createFake);
	std::shared_ptr<Cutscene const> const intro = CutsceneList::fetch(CrcString("cutscene/intro.cut"));
	ASSERT_NE(intro, nullptr);
	EXPECT_EQ(intro->getDuration(), 2.0f);
	intro->renderToScreen(anyRenderInterface(), 0.5f);
	// 0.5 s is logged as 5 tenths, under the fetched file name.
	EXPECT_EQ(ms_log, "cutscene/intro.cut@5 ");

	// Running the exit chain removes the installed list, so fetch is fatal again.
	ExitChain::run();
	EXPECT_FATAL(CutsceneList::fetch(CrcString("cutscene/intro.cut")), "not installed");

	// Without cutscene support a fetch warns and gives none.
	CutsceneList::install();
	EXPECT_EQ(CutsceneList::fetch(CrcString("cutscene/intro.cut")), nullptr);
	EXPECT_TRUE(m_errors.hasWarningContaining("CutsceneList::fetch: no cutscene support for cutscene/intro.cut"));
}
