#include "FakeCutscene.h"
#include "UiControlKindsTestKit.h"

#include "shared/cutscene/CutsceneList.h"
#include "shared/event/EventContext.h"
#include "shared/userInterface/CutsceneUiControl.h"
#include "shared/userInterface/UiStateRegistry.h"

using namespace UiControlKindsTestKit;

namespace CutsceneUiControlTestNamespace
{
	std::string ms_cutsceneLog;
	std::vector<std::shared_ptr<FakeCutscene const>> ms_cutscenes;

	// Every fetch makes a new cutscene of 2 seconds, kept for the test to read.
	std::shared_ptr<Cutscene const> createCutscene(CrcString const & fileName)
	{
		std::shared_ptr<FakeCutscene const> const cutscene = std::make_shared<FakeCutscene>(fileName.getString(), 2.0f, ms_cutsceneLog);
		ms_cutscenes.push_back(cutscene);
		return cutscene;
	}

	// Notes each "CutsceneUiControlTriggeredEvent" with the length of the cutscene it carries;
	// may run an action on each.
	class TriggerListener
	{
	public:
		explicit TriggerListener(std::string & log) :
			m_log(log)
		{
			CutsceneUiControlTriggeredEvent::get().subscribe(UiParameterTable::getLocalEventContext(), this, &TriggerListener::onTriggered);
		}

		~TriggerListener()
		{
			CutsceneUiControlTriggeredEvent::get().unsubscribe(UiParameterTable::getLocalEventContext(), this, &TriggerListener::onTriggered);
		}

		void onTriggered(std::shared_ptr<Cutscene const> const & cutscene)
		{
			m_log += "triggered(" + std::to_string(static_cast<int>(cutscene->getDuration())) + ") ";
			if (action)
				action();
		}

		std::function<void()> action;

	private:
		std::string & m_log;
	};

	class CutsceneUiControlTest : public Fixture
	{
	protected:
		void SetUp() override
		{
			Fixture::SetUp();
			CutsceneList::install(&createCutscene);
			CutsceneUiControl::install();
		}

		void TearDown() override
		{
			ms_cutscenes.clear();
			Fixture::TearDown();
		}

		// At (30, 40) of its parent, 64 × 32.
		std::shared_ptr<CutsceneUiControl> makeControl(std::string const & fileName, std::string const & key = std::string(), int32 const value = 1, char const * const version = "0000")
		{
			DataFileBuilder tree;
			tree.form("CTSC").chunk(version).str(fileName).str(key).i32(value).end().end();
			openCommon(tree, "cutscene", 30, 40, 64, 32);
			closeCommon(tree);
			return create<CutsceneUiControl>(tree);
		}

		// The times of the drawings of the cutscene, in tenths of a second.
		std::string drawFrames(CutsceneUiControl & control, std::vector<float> const & updates)
		{
			ms_cutsceneLog.clear();
			for (float const seconds : updates)
			{
				dispatch(control, update(seconds));
				draw(control);
			}
			return ms_cutsceneLog;
		}
	};
}

using namespace CutsceneUiControlTestNamespace;

TEST_F(CutsceneUiControlTest, aLoopingControlPlaysFromItsFirstUpdateAndWrapsAtItsEnd)
{
	std::shared_ptr<CutsceneUiControl> const control = makeControl("cutscene/loop.cut");
	ASSERT_EQ(ms_cutscenes.size(), 1u);
	EXPECT_FALSE(control->isPlaying());
	draw(*control);
	EXPECT_EQ(ms_cutsceneLog, "");

	// The first update finds the timer at its end and wraps it to the start.
	EXPECT_EQ(drawFrames(*control, {0.5f, 0.5f, 0.75f, 0.5f, 0.25f}), "cutscene/loop.cut@0 cutscene/loop.cut@5 cutscene/loop.cut@13 cutscene/loop.cut@18 cutscene/loop.cut@0 ");
	EXPECT_TRUE(control->isPlaying());
	EXPECT_FALSE(dispatch(*control, update(0.1f)));
}

TEST_F(CutsceneUiControlTest, theTimeHandedToTheCutsceneNeverExceedsItsDuration)
{
	std::shared_ptr<CutsceneUiControl> const looping = makeControl("cutscene/loop.cut");
	std::shared_ptr<CutsceneUiControl> const triggered = makeControl("cutscene/once.cut", "cinematic", 1);
	UiStateRegistry::setStateIndex(CrcString("cinematic"), 1);
	for (int frame = 0; frame < 12; ++frame)
	{
		dispatch(*looping, update(0.7f));
		dispatch(*triggered, update(0.7f));
		draw(*looping);
		draw(*triggered);
	}
	for (std::shared_ptr<FakeCutscene const> const & cutscene : ms_cutscenes)
	{
		EXPECT_FALSE(cutscene->getDrawings().empty());
		for (FakeCutscene::Drawing const & drawing : cutscene->getDrawings())
		{
			EXPECT_GE(drawing.time, 0.0f);
			EXPECT_LE(drawing.time, cutscene->getDuration());
		}
	}
	// The triggered one played once, at 0.7 and 1.4 seconds, then fell idle.
	EXPECT_EQ(ms_cutscenes[1]->getDrawings().size(), 2u);
}

TEST_F(CutsceneUiControlTest, aTriggeredControlFiresOncePlaysOnceAndFallsIdle)
{
	std::string triggers;
	TriggerListener const listener(triggers);
	std::shared_ptr<CutsceneUiControl> const control = makeControl("cutscene/once.cut", "cinematic", 2);
	CrcString const state("cinematic");

	// Updates and other values leave it idle.
	UiStateRegistry::setStateIndex(state, 1);
	EXPECT_EQ(drawFrames(*control, {0.5f}), "");
	EXPECT_EQ(triggers, "");

	UiStateRegistry::setStateIndex(state, 2);
	EXPECT_EQ(triggers, "triggered(2) ");
	EXPECT_TRUE(control->isPlaying());
	EXPECT_EQ(drawFrames(*control, {0.0f, 1.5f}), "cutscene/once.cut@0 cutscene/once.cut@15 ");

	// The trigger value again while it plays neither restarts it nor fires.
	UiStateRegistry::setStateIndex(state, 3);
	UiStateRegistry::setStateIndex(state, 2);
	EXPECT_EQ(triggers, "triggered(2) ");
	EXPECT_EQ(drawFrames(*control, {0.25f, 0.25f, 1.0f}), "cutscene/once.cut@18 ");
	EXPECT_FALSE(control->isPlaying());

	// After its end it takes another value and then the trigger value to play again.
	UiStateRegistry::setStateIndex(state, 0);
	UiStateRegistry::setStateIndex(state, 2);
	EXPECT_EQ(triggers, "triggered(2) triggered(2) ");
	EXPECT_EQ(drawFrames(*control, {0.5f}), "cutscene/once.cut@5 ");
}

TEST_F(CutsceneUiControlTest, twoControlsOfOneTriggerStartTogetherAndOneDestroyedMeanwhileIsNeverCalled)
{
	std::string triggers;
	TriggerListener listener(triggers);
	std::shared_ptr<CutsceneUiControl> const first = makeControl("cutscene/a.cut", "cinematic", 1);
	std::shared_ptr<CutsceneUiControl> second = makeControl("cutscene/b.cut", "cinematic", 1);

	UiStateRegistry::setStateIndex(CrcString("cinematic"), 1);
	EXPECT_EQ(triggers, "triggered(2) triggered(2) ");
	EXPECT_TRUE(first->isPlaying());
	EXPECT_TRUE(second->isPlaying());

	// The page of the second closes when the first starts: the registry never reaches it.
	UiStateRegistry::setStateIndex(CrcString("cinematic"), 0);
	dispatch(*first, update(5.0f));
	triggers.clear();
	listener.action = [&]() { second.reset(); };
	UiStateRegistry::setStateIndex(CrcString("cinematic"), 1);
	EXPECT_EQ(second, nullptr);
	EXPECT_EQ(triggers, "triggered(2) ");
}

TEST_F(CutsceneUiControlTest, theCutsceneIsDrawnAtTheControlsPlaceWithThePagesScale)
{
	std::shared_ptr<CutsceneUiControl> const control = makeControl("cutscene/loop.cut");
	control->rescaleTree(UiControl::SM_stretch, 2.0f, 1.5f, 1.0f);
	dispatch(*control, update(0.1f));
	control->renderTree(uiRenderer, parameterInterface, std::string(), Vector2d(5.0f, 7.0f));

	ASSERT_EQ(ms_cutscenes.size(), 1u);
	ASSERT_EQ(ms_cutscenes[0]->getDrawings().size(), 1u);
	FakeCutscene::Drawing const & drawing = ms_cutscenes[0]->getDrawings()[0];
	EXPECT_EQ(drawing.xScale, 2.0f);
	EXPECT_EQ(drawing.yScale, 1.5f);
	EXPECT_EQ(drawing.alpha, 1.0f);
	// The offset (30, 40) stretched to (60, 60), moved by the origin.
	EXPECT_EQ(drawing.x, 65.0f);
	EXPECT_EQ(drawing.y, 67.0f);
}

TEST_F(CutsceneUiControlTest, aControlWithoutACutsceneNeverDrawsNorFires)
{
	std::string triggers;
	TriggerListener const listener(triggers);
	std::shared_ptr<CutsceneUiControl> const control = makeControl("", "cinematic", 1);
	UiStateRegistry::setStateIndex(CrcString("cinematic"), 1);
	EXPECT_EQ(drawFrames(*control, {0.5f, 0.5f}), "");
	EXPECT_EQ(triggers, "");
	EXPECT_TRUE(ms_cutscenes.empty());
}

TEST_F(CutsceneUiControlTest, itsFormIsSavedAndReadBackAndAnotherVersionIsFatal)
{
	std::shared_ptr<CutsceneUiControl> const control = makeControl("cutscene/once.cut", "cinematic", 4);
	DataFileBuilderWriter writer;
	control->save(writer);
	EXPECT_EQ(writer.getTree().describe(), DataFileBuilder().form("CTSC").chunk("0000").str("cutscene/once.cut").str("cinematic").i32(4).end().end().describe());

	std::shared_ptr<CutsceneUiControl> const copy = roundTrip<CutsceneUiControl>(*control);
	EXPECT_FALSE(copy->isPlaying());
	UiStateRegistry::setStateIndex(CrcString("cinematic"), 4);
	EXPECT_TRUE(copy->isPlaying());

	EXPECT_FATAL(makeControl("cutscene/once.cut", "", 1, "0001"), "unknown version tag 0001");
}

TEST_F(CutsceneUiControlTest, editingFetchesTheChosenCutsceneAndLeavesTheControlIdle)
{
	std::shared_ptr<CutsceneUiControl> const control = makeControl("cutscene/once.cut", "cinematic", 3);
	std::pair<std::string, std::string> const forms = editedForm(*control);
	EXPECT_EQ(forms.first, forms.second);

	UiStateRegistry::setStateIndex(CrcString("cinematic"), 3);
	EXPECT_TRUE(control->isPlaying());
	DataEncoder encoder;
	control->encodeData(encoder, CrcString("hud"));
	encoder.setFileName("Cutscene", "choose cutscene", "cutscene", CrcString("cutscene/other.cut"), false);
	control->decodeData(encoder);
	EXPECT_FALSE(control->isPlaying());
	ASSERT_FALSE(ms_cutscenes.empty());
	// A fresh trigger plays the new one for its whole length.
	UiStateRegistry::setStateIndex(CrcString("cinematic"), 0);
	UiStateRegistry::setStateIndex(CrcString("cinematic"), 3);
	dispatch(*control, update(0.5f));
	draw(*control);
	EXPECT_EQ(ms_cutscenes.back()->getDrawings().size(), 1u);
}
