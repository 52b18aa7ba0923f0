#include "UiControlKindsTestKit.h"

#include "shared/cutscene/Cutscene.h"
#include "shared/event/EventContext.h"
#include "shared/setup/SetupClientEngine.h"
#include "shared/userInterface/CutsceneUiControl.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "clientTestSupport/CutsceneFiles.h"

using namespace UiControlKindsTestKit;

namespace CutsceneUiControlTestNamespace
{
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

	// Cutscenes of 2 seconds whose one image tells the time it is drawn at (a clock).
	class CutsceneUiControlTest : public Fixture
	{
	protected:
		void SetUp() override
		{
			Fixture::SetUp();
			for (char const * const name : {"cutscene/loop.cut", "cutscene/once.cut", "cutscene/a.cut", "cutscene/b.cut", "cutscene/other.cut"})
				kit.writeFile(name, CutsceneFiles::clock(2.0f, TextureKitFiles::cms_defaultDdsName));
			SetupClientEngine::installCutscenes();
			CutsceneUiControl::install();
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

		// The times, in tenths of a second, that a drawing of the control at the origin shows.
		static std::string readTimes(std::vector<ImageItem> const & images)
		{
			std::string times;
			for (ImageItem const & image : images)
				times += "@" + std::to_string(std::lround(CutsceneFiles::readClock(image.position.x, 1.0f, 30.0f) * 10.0f)) + " ";
			return times;
		}

		// Each update, then a drawing; the times drawn.
		std::string drawFrames(CutsceneUiControl & control, std::vector<float> const & updates)
		{
			std::string times;
			for (float const seconds : updates)
			{
				dispatch(control, update(seconds));
				times += readTimes(draw(control));
			}
			return times;
		}
	};
}

using namespace CutsceneUiControlTestNamespace;

TEST_F(CutsceneUiControlTest, aLoopingControlPlaysFromItsFirstUpdateAndWrapsAtItsEnd)
{
	std::shared_ptr<CutsceneUiControl> const control = makeControl("cutscene/loop.cut");
	EXPECT_FALSE(control->isPlaying());
	EXPECT_TRUE(draw(*control).empty());

	// The first update finds the timer at its end and wraps it to the start.
	EXPECT_EQ(drawFrames(*control, {0.5f, 0.5f, 0.75f, 0.5f, 0.25f}), "@0 @5 @13 @18 @0 ");
	EXPECT_TRUE(control->isPlaying());
	EXPECT_FALSE(dispatch(*control, update(0.1f)));
}

TEST_F(CutsceneUiControlTest, theTimeHandedToTheCutsceneNeverExceedsItsDuration)
{
	std::shared_ptr<CutsceneUiControl> const looping = makeControl("cutscene/loop.cut");
	std::shared_ptr<CutsceneUiControl> const triggered = makeControl("cutscene/once.cut", "cinematic", 1);
	UiStateRegistry::setStateIndex(CrcString("cinematic"), 1);
	// A time past the clock's 2 seconds would draw nothing.
	std::string loopingTimes;
	std::string triggeredTimes;
	for (int frame = 0; frame < 12; ++frame)
	{
		dispatch(*looping, update(0.7f));
		dispatch(*triggered, update(0.7f));
		loopingTimes += readTimes(draw(*looping));
		triggeredTimes += readTimes(draw(*triggered));
	}
	EXPECT_EQ(loopingTimes, "@0 @7 @14 @0 @7 @14 @0 @7 @14 @0 @7 @14 ");
	// The triggered one played once, at 0.7 and 1.4 seconds, then fell idle.
	EXPECT_EQ(triggeredTimes, "@7 @14 ");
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
	EXPECT_EQ(drawFrames(*control, {0.0f, 1.5f}), "@0 @15 ");

	// The trigger value again while it plays neither restarts it nor fires.
	UiStateRegistry::setStateIndex(state, 3);
	UiStateRegistry::setStateIndex(state, 2);
	EXPECT_EQ(triggers, "triggered(2) ");
	EXPECT_EQ(drawFrames(*control, {0.25f, 0.25f, 1.0f}), "@18 ");
	EXPECT_FALSE(control->isPlaying());

	// After its end it takes another value and then the trigger value to play again.
	UiStateRegistry::setStateIndex(state, 0);
	UiStateRegistry::setStateIndex(state, 2);
	EXPECT_EQ(triggers, "triggered(2) triggered(2) ");
	EXPECT_EQ(drawFrames(*control, {0.5f}), "@5 ");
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
	// The first update wraps the looping timer to its start; the second takes it to 0.1.
	dispatch(*control, update(0.1f));
	dispatch(*control, update(0.1f));
	submit();
	control->renderTree(uiRenderer, parameterInterface, std::string(), Vector2d(5.0f, 7.0f));

	// The offset (30, 40) stretched to (60, 60), moved by the origin: the clock's square of
	// 10 canvas pixels, 10 of them along at 0.1 seconds, scaled by 2 and 1.5.
	std::vector<ImageItem> const images = queuedImages();
	ASSERT_EQ(images.size(), 1u);
	EXPECT_EQ(images[0].position.x, 65.0f + 10.0f * 2.0f);
	EXPECT_EQ(images[0].position.y, 67.0f);
	EXPECT_EQ(images[0].size.x, 20.0f);
	EXPECT_EQ(images[0].size.y, 15.0f);
	EXPECT_EQ(images[0].opacity, 1.0f);
}

TEST_F(CutsceneUiControlTest, aControlWithoutACutsceneNeverDrawsNorFires)
{
	std::string triggers;
	TriggerListener const listener(triggers);
	std::shared_ptr<CutsceneUiControl> const control = makeControl("", "cinematic", 1);
	UiStateRegistry::setStateIndex(CrcString("cinematic"), 1);
	EXPECT_EQ(drawFrames(*control, {0.5f, 0.5f}), "");
	EXPECT_EQ(triggers, "");
	EXPECT_FALSE(control->isPlaying());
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
	// A fresh trigger plays the new one for its whole length.
	UiStateRegistry::setStateIndex(CrcString("cinematic"), 0);
	UiStateRegistry::setStateIndex(CrcString("cinematic"), 3);
	EXPECT_EQ(drawFrames(*control, {0.5f, 1.0f}), "@5 @15 ");
}
