/*
 * Tests ButtonUiControl's touch handling and its file versions on one page shown through
 * ControlFixture. Touches go in through `send` or `processInputEvent`, and the fixture's
 * parameterInterface records each UI event label with its value, in order. A press sends the start
 * events; sliding off sends the cancel events and sliding back on sends the start events again; a
 * touch that ends on the button sets its affected states in UiStateRegistry and then sends its
 * release events. The last test loads versions "0007" and "0008", saves each one, and round-trips
 * it.
 */
#include "ControlTestKit.h"

#include "shared/userInterface/UiStateRegistry.h"

using namespace ControlTestKit;

namespace
{
	// A button at (100, 50), 60 × 30, with one event in each list and two affected states.
	ButtonData const cms_threePhases{{"inventory|Start"}, {"inventory|Cancel"}, {"inventory|Equip"}, {{"tab", 2}, {"panel", 1}}};

	Common goButton()
	{
		// The button covers x 100 to 160 and y 50 to 80, so (110, 60) and (150, 60) are inside and
		// (200, 60) and (300, 60) are outside.
		return Common("Go").at(100, 50).size(60, 30).mode(3);
	}

	class ButtonUiControlTest : public ControlFixture
	{
	public:
		// The number of UI events recorded when each state changed.
		void onStateChanged(CrcString const &, int32)
		{
			// Records how many UI events were already recorded at each state change, which shows
			// whether the states changed before or after the release event.
			eventsAtStateChange.push_back(parameterInterface.uiEvents.size());
		}

	protected:
		std::vector<size_t> eventsAtStateChange;
	};
}

TEST_F(ButtonUiControlTest, aTouchThatBeginsAndEndsInsideSendsTheReleaseEventsOnceAfterSettingTheAffectedStates)
{
	show(onePage([](DataFileBuilder & tree) { buttonForm(tree, cms_threePhases); }, goButton()));
	// The listener is added after the page is shown, so only state changes caused by this touch
	// are counted; it is removed before the checks.
	UiStateRegistry::Listener const listener = UiStateRegistry::Listener::make<ButtonUiControlTest, &ButtonUiControlTest::onStateChanged>(this);
	UiStateRegistry::addListener(listener);

	send(WindowEvent::K_touchBegan, 110, 60);
	EXPECT_EQ((Texts{"inventory|Start"}), parameterInterface.getUiEventLabels());
	EXPECT_EQ(0, UiStateRegistry::getStateIndex(CrcString("tab")));
	send(WindowEvent::K_touchMoved, 120, 70);
	send(WindowEvent::K_touchEnded, 120, 70);
	UiStateRegistry::removeListener(listener);

	EXPECT_EQ((Texts{"inventory|Start", "inventory|Equip"}), parameterInterface.getUiEventLabels());
	// The release event is recorded with the value 0.
	EXPECT_EQ(0.0f, parameterInterface.uiEvents.back().second);
	EXPECT_EQ(2, UiStateRegistry::getStateIndex(CrcString("tab")));
	EXPECT_EQ(1, UiStateRegistry::getStateIndex(CrcString("panel")));
	// Both states changed before the release event went out.
	EXPECT_EQ((std::vector<size_t>{1, 1}), eventsAtStateChange);
}

// The touch starts inside; the move to x = 200 leaves the button and sends Cancel, the move to x =
// 210 stays outside and sends nothing, and the move to x = 150 comes back inside and sends Start
// again.
TEST_F(ButtonUiControlTest, slidingOffAndBackOnGivesTheCancelEventsThenTheStartEventsAndNoClick)
{
	show(onePage([](DataFileBuilder & tree) { buttonForm(tree, cms_threePhases); }, goButton()));

	send(WindowEvent::K_touchBegan, 110, 60);
	send(WindowEvent::K_touchMoved, 200, 60);
	send(WindowEvent::K_touchMoved, 210, 60);
	send(WindowEvent::K_touchMoved, 150, 60);
	EXPECT_EQ((Texts{"inventory|Start", "inventory|Cancel", "inventory|Start"}), parameterInterface.getUiEventLabels());
	// Lifted off the button: a cancel, and no state changes.
	send(WindowEvent::K_touchMoved, 300, 60);
	// Ending outside the button is not a click, so no release event is sent and "tab" keeps index
	// 0.
	send(WindowEvent::K_touchEnded, 300, 60);
	EXPECT_EQ((Texts{"inventory|Start", "inventory|Cancel", "inventory|Start", "inventory|Cancel"}), parameterInterface.getUiEventLabels());
	EXPECT_EQ(0, UiStateRegistry::getStateIndex(CrcString("tab")));

	// Input reset while pressed cancels too.
	parameterInterface.uiEvents.clear();
	send(WindowEvent::K_touchBegan, 110, 60);
	// A reset of input while the button is held cancels the press just as sliding off does.
	send(WindowEvent::K_resetInput, 0, 0);
	EXPECT_EQ((Texts{"inventory|Start", "inventory|Cancel"}), parameterInterface.getUiEventLabels());
}

TEST_F(ButtonUiControlTest, anEventEndingInAnUnderscoreTakesTheSuffixHandedToTheWalk)
{
	ButtonData data;
	data.release = {"inventory|Row_", "inventory|Equip"};
	show(onePage([&data](DataFileBuilder & tree) { buttonForm(tree, data); }, goButton()));

	// As a list row hands its suffix down to the controls of the row.
	EXPECT_EQ(1, page->processInputEvent(touchEvent(WindowEvent::K_touchBegan, 110, 60), parameterInterface, "7"));
	EXPECT_EQ(1, page->processInputEvent(touchEvent(WindowEvent::K_touchEnded, 110, 60), parameterInterface, "7"));
	EXPECT_EQ((Texts{"inventory|Row_7", "inventory|Equip"}), parameterInterface.getUiEventLabels());
}

TEST_F(ButtonUiControlTest, withPassthroughTheControlBeneathGetsTheTouchToo)
{
	for (bool const passthrough : {true, false})
	{
		SCOPED_TRACE(passthrough);
		ButtonData below;
		below.release = {"inventory|Equip"};
		ButtonData above;
		above.release = {"inventory|Start"};
		above.passthrough = passthrough;
		DataFileBuilder tree;
		UiPageTestKit::openPage(tree, 480, 320, "test");
		buttonForm(tree, below);
		// Both buttons share one rectangle; "Above" is written after "Below" and is the one on
		// top.
		UiPageTestKit::closeCommon(UiPageTestKit::openCommon(tree, Common("Below").at(100, 50).size(60, 30).mode(3)));
		buttonForm(tree, above);
		UiPageTestKit::closeCommon(UiPageTestKit::openCommon(tree, Common("Above").at(100, 50).size(60, 30).mode(3)));
		UiPageTestKit::closePage(tree);
		// Each case uses its own file name, so the passthrough and plain pages are loaded
		// separately.
		std::shared_ptr<UiPage> const twoButtons = load(passthrough ? "ui/passthrough.uip" : "ui/plain.uip", tree, false);
		parameterInterface.uiEvents.clear();

		int const began = twoButtons->processInputEvent(touchEvent(WindowEvent::K_touchBegan, 110, 60), parameterInterface, std::string());
		int const ended = twoButtons->processInputEvent(touchEvent(WindowEvent::K_touchEnded, 110, 60), parameterInterface, std::string());
		if (passthrough)
		{
			// The top button sends its events but hands the touch on: the one beneath takes it.
			EXPECT_EQ((Texts{"inventory|Start", "inventory|Equip"}), parameterInterface.getUiEventLabels());
		}
		else
			EXPECT_EQ((Texts{"inventory|Start"}), parameterInterface.getUiEventLabels());
		// The walk reports the touch as taken in both cases; passthrough changes only which
		// buttons send events.
		EXPECT_EQ(1, began);
		EXPECT_EQ(1, ended);
	}
}

TEST_F(ButtonUiControlTest, aButtonWithoutEventsOrStatesStillTracksAndOnlyAClickChangesStates)
{
	ButtonData statesOnly;
	statesOnly.affectedStates = {{"tab", 3}};
	show(onePage([&statesOnly](DataFileBuilder & tree) { buttonForm(tree, statesOnly); }, goButton()));
	send(WindowEvent::K_touchBegan, 110, 60);
	// The press alone leaves the state unchanged; only the touch that ends on the button sets
	// "tab" to 3.
	EXPECT_EQ(0, UiStateRegistry::getStateIndex(CrcString("tab")));
	send(WindowEvent::K_touchEnded, 110, 60);
	EXPECT_EQ(3, UiStateRegistry::getStateIndex(CrcString("tab")));
	EXPECT_TRUE(parameterInterface.uiEvents.empty());
}

TEST_F(ButtonUiControlTest, bothVersionsLoadAndSaveAsVersion0008WithOnlyTheListsThatHoldEvents)
{
	struct Case
	{
		char const * version;
		ButtonData data;
		Texts expectedStart;
		Texts expectedRelease;
	};
	Case const cases[] = {
		// "0007" keeps its release events in "EVNT" and has no start or cancel events.
		{"0007", {{}, {}, {"inventory|Equip"}, {{"tab", 2}}}, {}, {"inventory|Equip"}},
		{"0008", cms_threePhases, {"inventory|Start"}, {"inventory|Equip"}},
		{"0008", {{}, {}, {"inventory|Equip"}, {}}, {}, {"inventory|Equip"}},
	};
	int index = 0;
	for (Case const & test : cases)
	{
		SCOPED_TRACE(index);
		std::string const name = "ui/button" + std::to_string(index++) + ".uip";
		std::shared_ptr<UiPage> const loaded = load(name, onePage([&test](DataFileBuilder & tree) { buttonForm(tree, test.data, test.version); }, goButton()), false);
		std::shared_ptr<ButtonUiControl> const button = std::dynamic_pointer_cast<ButtonUiControl>(loaded->findControl(CrcString("Go")));
		ASSERT_TRUE(button);
		EXPECT_EQ(test.expectedStart, UiTestKit::texts(button->getStartPressEvents()));
		EXPECT_EQ(test.expectedRelease, UiTestKit::texts(button->getReleasePressEvents()));

		DataFileBuilderWriter written;
		button->save(written);
		std::string const layout = written.getTree().describe();
		EXPECT_NE(std::string::npos, layout.find("0008"));
		EXPECT_EQ(!test.expectedStart.empty(), layout.find("SEVT") != std::string::npos);
		EXPECT_EQ(!test.data.cancel.empty(), layout.find("CEVT") != std::string::npos);
		EXPECT_EQ(!test.data.affectedStates.empty(), layout.find("AFST") != std::string::npos);

		// The copy must keep the events, states, name and rectangle of the loaded button,
		// whichever version it was loaded from.
		std::shared_ptr<ButtonUiControl> const copy = roundTrip(*button);
		ASSERT_TRUE(copy);
		EXPECT_EQ(test.expectedStart, UiTestKit::texts(copy->getStartPressEvents()));
		EXPECT_EQ(UiTestKit::texts(button->getCancelPressEvents()), UiTestKit::texts(copy->getCancelPressEvents()));
		EXPECT_EQ(test.expectedRelease, UiTestKit::texts(copy->getReleasePressEvents()));
		UiControl::AffectedStates original;
		UiControl::AffectedStates reloaded;
		button->collectAffectedStates(original);
		copy->collectAffectedStates(reloaded);
		// Compares against the states in the test data, so a state lost on both save and reload
		// still fails.
		ASSERT_EQ(test.data.affectedStates.size(), reloaded.size());
		for (size_t state = 0; state < reloaded.size(); ++state)
			EXPECT_EQ(original[state].state, reloaded[state].state);
		EXPECT_EQ(button->getName(), copy->getName());
		EXPECT_EQ(button->getPageRectangle(), copy->getPageRectangle());
	}
}
