/*
 * Tests StateUiControl by building controls from hand-made STAC data trees and driving them
 * through the fixture's dispatch and draw helpers and the UiStateRegistry. Each tree holds a
 * scroll speed and affected-state pairs, then one STAT form per state. Each control also gets
 * recording children: one named after each state and one named "always". Tests that share the name
 * "tabs" also share one registry index, so changing it moves every such control. SetUp writes the
 * three sound files the states refer to before installing the audio lists and the control. The
 * tests cover the state cycle, the slide, sounds, events, saving, scaling, validation and editing.
 */
#include "UiControlKindsTestKit.h"

#include "shared/audio/SampleList.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/userInterface/StateUiControl.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "clientTestSupport/PlayedSounds.h"
#include "starterDataKit/TextureKitFiles.h"

using namespace UiControlKindsTestKit;

namespace StateUiControlTestNamespace
{
	// One state of a test control, written as one STAT form; closedX and closedY are the offset
	// the state's child slides to while leaving and comes in from while entering, and an
	// imageColor of 0 means the state gets an empty image instead of a tinted texture.
	struct State
	{
		std::string name;
		float closedX = 0.0f;
		float closedY = 0.0f;
		std::string hoverSound;
		std::string clickSound;
		std::string event;
		uint32 imageColor = 0;
	};

	// A 2-D sound of the default sample.
	std::string soundFile()
	{
		DataFileBuilder tree;
		// The TYPE chunk is closed here; the three end() calls on the next line close the SAMP
		// chunk, the 0002 form and the SNDT form in that order.
		tree.form("SNDT").form("0002").chunk("TYPE").i8(0).i8(0).i8(0).f32(1.0f).f32(10.0f).end();
		tree.chunk("SAMP").str(SampleList::cms_defaultFileName).f32(1.0f).end().end().end();
		return tree.toIff();
	}

	class StateUiControlTest : public Fixture
	{
	protected:
		void SetUp() override
		{
			Fixture::SetUp();
			// Every sound name used by threeStates gets the same template, so a played sound is
			// told apart only by its file name.
			for (char const * const name : {"sound/hover.snd", "sound/click.snd", "sound/other.snd"})
				kit.writeFile(name, soundFile());
			SampleList::install();
			SoundTemplateList::install();
			SoundTemplate::install();
			StateUiControl::install();
		}

		// A control named "tabs" at (10, 20), 100 x 40, with the states and a recording child
		// for each state of the name given, and one child "always" that belongs to none.
		std::shared_ptr<StateUiControl> makeControl(std::vector<State> const & states, float const scrollSpeed = 100.0f, std::vector<std::pair<std::string, int32>> const & affected = {}, std::string const & name = "tabs")
		{
			DataFileBuilder tree;
			// The DATA chunk holds the scroll speed followed by each affected pair as a string and
			// an int32; it stays open until the loop below has written every pair.
			tree.form("STAC").form("0004").chunk("DATA").f32(scrollSpeed);
			for (auto const & entry : affected)
				tree.str(entry.first).i32(entry.second);
			tree.end();
			for (State const & state : states)
			{
				// The state's own DATA chunk holds its name, the closed offset, the hover and
				// click sound names and the event, in that order.
				tree.form("STAT").chunk("DATA").str(state.name).f32(state.closedX).f32(state.closedY).str(state.hoverSound).str(state.clickSound).str(state.event).end();
				// A non-zero colour gives the state the default texture tinted by that colour; the
				// second image written below is always empty.
				if (state.imageColor != 0)
					textureImage(tree, TextureKitFiles::cms_defaultDdsName, state.imageColor);
				else
					emptyImage(tree);
				emptyImage(tree);
				tree.end();
			}
			// Closes the 0004 form and the STAC form before the common block that every control
			// carries.
			tree.end().end();
			openCommon(tree, name, 10, 20, 100, 40);
			closeCommon(tree);
			std::shared_ptr<StateUiControl> const control = create<StateUiControl>(tree);
			// The children are added after the control is created, one per state in the order
			// given, so the drawn log shows which state is visible; "always" matches no state name
			// and is drawn in every state.
			for (State const & state : states)
				addChild(control, state.name);
			addChild(control, "always");
			return control;
		}

		std::shared_ptr<RecordingUiControl> addChild(std::shared_ptr<StateUiControl> const & control, std::string const & name)
		{
			std::shared_ptr<RecordingUiControl> const child = std::make_shared<RecordingUiControl>(name.c_str(), log);
			// Each child is as large as the control and so covers all of it.
			child->setSize(100, 40);
			UiControl::addChild(control, child);
			return child;
		}

		// Down and up inside the control.
		bool tap(StateUiControl & control, int32 const touchId = 1)
		{
			// The point (50, 30) lies inside the control's rectangle (10, 20)-(110, 60); the
			// result is whether the touch end was handled.
			dispatch(control, touch(WindowEvent::K_touchBegan, touchId, 50, 30));
			return dispatch(control, touch(WindowEvent::K_touchEnded, touchId, 50, 30));
		}

		std::string drawnChildren(StateUiControl & control)
		{
			// Cleared first so the result holds only the entries of this one draw.
			log.clear();
			draw(control);
			return log;
		}

		// Shared by every recording child; draws append "name@x,y " and events append "name:kind
		// ".
		std::string log;
		PlayedSounds sounds;
	};

	// State "a" has both sounds and an event, "b" has none, and "c" has only a click sound, so
	// each test can tell from the sounds which state a tap left.
	std::vector<State> threeStates()
	{
		State first;
		first.name = "a";
		first.hoverSound = "sound/hover.snd";
		first.clickSound = "sound/click.snd";
		first.event = "hud|toggled";
		State second;
		second.name = "b";
		State third;
		third.name = "c";
		third.clickSound = "sound/other.snd";
		return {first, second, third};
	}
}

using namespace StateUiControlTestNamespace;

TEST_F(StateUiControlTest, controlsOfOneNameSwitchTogetherButOnlyTheTappedOnePlaysAndSends)
{
	// Both controls are named "tabs" and so follow the same registry index.
	std::shared_ptr<StateUiControl> const tapped = makeControl(threeStates());
	std::shared_ptr<StateUiControl> const other = makeControl(threeStates());
	EXPECT_EQ(tapped->getNumberOfStates(), 3);
	draw(*tapped);
	draw(*other);

	// Tapping state "a" sets the index to 1. The tapped control plays a's hover sound on the touch
	// begin and its click sound on the end, and sends a's event. The other control only gets the
	// new target.
	EXPECT_TRUE(tap(*tapped));
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("tabs")), 1);
	EXPECT_EQ(tapped->getTargetState(), 1);
	EXPECT_EQ(other->getTargetState(), 1);
	EXPECT_EQ(sounds.getNames(), (std::vector<std::string>{"sound/hover.snd", "sound/click.snd"}));
	EXPECT_EQ(events(), "hud|toggled=0.00 ");
}

TEST_F(StateUiControlTest, theCycleWrapsAndRegistryIndexesAreClampedToTheStates)
{
	// A scroll speed of 0 makes every switch happen at once, with no slide.
	std::shared_ptr<StateUiControl> const control = makeControl(threeStates(), 0.0f);
	// Index 7 is past the last of the three states and is clamped to 2, so "c" is drawn.
	UiStateRegistry::setStateIndex(CrcString("tabs"), 7);
	EXPECT_EQ(drawnChildren(*control), "c@10,20 always@10,20 ");
	EXPECT_EQ(control->getCurrentState(), 2);

	// Tapping the last state sets the UI state to the first.
	sounds.clear();
	EXPECT_TRUE(tap(*control));
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("tabs")), 0);
	EXPECT_EQ(control->getTargetState(), 0);
	// Only c's click sound plays, because c has no hover sound.
	EXPECT_EQ(sounds.getNames(), (std::vector<std::string>{"sound/other.snd"}));

	// Below 0 clamps to the first state, so the target stays 0.
	UiStateRegistry::setStateIndex(CrcString("tabs"), -4);
	EXPECT_EQ(control->getTargetState(), 0);
	UiStateRegistry::setStateIndex(CrcString("tabs"), 1);
	dispatch(*control, update(0.1f));
	EXPECT_EQ(drawnChildren(*control), "b@10,20 always@10,20 ");
}

TEST_F(StateUiControlTest, aSlideMovesTheOldChildOutAndTheNewOneInAndKeepsTheChildrenFromEveryEvent)
{
	std::vector<State> states = threeStates();
	// "a" leaves toward x offset -50 and "b" comes in from y offset 30.
	states[0].closedX = -50.0f;
	states[1].closedY = 30.0f;
	std::shared_ptr<StateUiControl> const control = makeControl(states, 100.0f);
	EXPECT_EQ(drawnChildren(*control), "a@10,20 always@10,20 ");

	UiStateRegistry::setStateIndex(CrcString("tabs"), 1);
	EXPECT_FALSE(control->isAtRest());
	// Leaving: the child of "a" slides 100 pixels a second toward its closed offset; the
	// children get nothing, updates included.
	log.clear();
	// At 100 pixels a second, 0.25 s moves a's child 25 pixels: x goes from 10 to -15, as drawn
	// below.
	EXPECT_FALSE(dispatch(*control, update(0.25f)));
	// A touch at (500, 500) is outside the control and is not handled either.
	EXPECT_FALSE(dispatch(*control, touch(WindowEvent::K_touchBegan, 1, 500, 500)));
	EXPECT_EQ(log, "");
	EXPECT_EQ(drawnChildren(*control), "a@-15,20 always@10,20 ");
	// 0.25 s more moves it another 25 pixels, to -40, which is its closed offset of -50 from 10;
	// the current state then becomes "b".
	dispatch(*control, update(0.25f));
	// At its closed offset the new state comes in from its own.
	EXPECT_EQ(control->getCurrentState(), 1);
	EXPECT_EQ(drawnChildren(*control), "b@10,50 always@10,20 ");
	log.clear();
	// "b" starts at y 20 + 30 = 50; 0.2 s moves it 20 pixels, to 30.
	dispatch(*control, update(0.2f));
	EXPECT_EQ(log, "");
	EXPECT_EQ(drawnChildren(*control), "b@10,30 always@10,20 ");

	// Another 0.2 s would pass y 20, so it stops there and the control comes to rest.
	dispatch(*control, update(0.2f));
	EXPECT_TRUE(control->isAtRest());
	EXPECT_EQ(drawnChildren(*control), "b@10,20 always@10,20 ");
	// At rest the children of the current state and the shared ones get events again.
	log.clear();
	dispatch(*control, update(0.1f));
	// Only the child of the current state and the shared child get the update; "a" and "c" get
	// nothing.
	EXPECT_EQ(log, "always:2 b:2 ");
}

TEST_F(StateUiControlTest, aControlThatCannotSlideSwitchesAtOnce)
{
	std::vector<State> states = threeStates();
	states[0].closedX = -50.0f;
	// A speed of 0 and a negative speed both switch within a single update.
	for (float const speed : {0.0f, -20.0f})
	{
		std::shared_ptr<StateUiControl> const control = makeControl(states, speed, {}, "still");
		draw(*control);
		UiStateRegistry::setStateIndex(CrcString("still"), 1);
		dispatch(*control, update(0.1f));
		EXPECT_TRUE(control->isAtRest()) << speed;
		EXPECT_EQ(control->getCurrentState(), 1);
		log.clear();
		dispatch(*control, update(0.1f));
		EXPECT_EQ(log, "always:2 b:2 ");
		// The registry is reset because the control in the next pass has the same name "still".
		UiStateRegistry::setStateIndex(CrcString("still"), 0);
	}
}

TEST_F(StateUiControlTest, pressingPlaysTheHoverSoundOnEachEntryAndLiftingOutsideIsNoTap)
{
	std::shared_ptr<StateUiControl> const control = makeControl(threeStates());
	draw(*control);
	// The touch begins inside and plays a's hover sound.
	EXPECT_TRUE(dispatch(*control, touch(WindowEvent::K_touchBegan, 3, 50, 30)));
	dispatch(*control, touch(WindowEvent::K_touchMoved, 3, 300, 30));
	// After moving out to x 300 (the control ends at 110), coming back in at x 60 plays the hover
	// sound a second time.
	dispatch(*control, touch(WindowEvent::K_touchMoved, 3, 60, 30));
	dispatch(*control, touch(WindowEvent::K_touchMoved, 3, 300, 30));
	// Lifting outside is no tap: no click sound plays, the index stays 0 and no event is sent.
	EXPECT_FALSE(dispatch(*control, touch(WindowEvent::K_touchEnded, 3, 300, 30)));
	EXPECT_EQ(sounds.count("sound/hover.snd"), 2);
	EXPECT_EQ(sounds.total(), 2);
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("tabs")), 0);
	EXPECT_EQ(events(), "");
}

TEST_F(StateUiControlTest, aControlWithoutStatesStillAppliesItsAffectedStates)
{
	// The pairs set "panel" to 2 and "mode" to 1 on a tap; with no states, the control's own
	// "tabs" index stays 0.
	std::shared_ptr<StateUiControl> const control = makeControl({}, 100.0f, {{"panel", 2}, {"mode", 1}});
	EXPECT_EQ(control->getNumberOfStates(), 0);
	EXPECT_TRUE(tap(*control));
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("panel")), 2);
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("mode")), 1);
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("tabs")), 0);

	UiControl::States defined;
	// The control still defines its own name "tabs" as a state, even with no states of its own.
	control->collectStatesTree(defined);
	EXPECT_EQ(defined.count(CrcString("tabs")), 1u);
	UiControl::AffectedStates affected;
	control->collectAffectedStatesTree(affected);
	ASSERT_EQ(affected.size(), 2u);
	EXPECT_EQ(affected[0].state, CrcString("panel"));
	// Each affected entry records the path of the control that sets it, here "tabs".
	EXPECT_EQ(affected[1].path, "tabs");
}

TEST_F(StateUiControlTest, aDestroyedControlIsNeverCalledByTheRegistry)
{
	std::shared_ptr<StateUiControl> first = makeControl(threeStates());
	std::shared_ptr<StateUiControl> second = makeControl(threeStates());
	// The second control is destroyed before the registry changes "tabs", so only the first one is
	// told.
	second.reset();
	UiStateRegistry::setStateIndex(CrcString("tabs"), 2);
	EXPECT_EQ(first->getTargetState(), 2);
}

TEST_F(StateUiControlTest, itsFormIsSavedAndReadBackScaledAndValidated)
{
	std::vector<State> states = threeStates();
	states[0].closedX = -15.0f;
	states[0].imageColor = 0xff102030u;
	std::shared_ptr<StateUiControl> const control = makeControl(states, 100.0f, {{"panel", 2}});
	// The copy is saved again below, and its description must equal the one saved from the
	// original.
	std::shared_ptr<StateUiControl> const copy = roundTrip<StateUiControl>(*control);
	EXPECT_EQ(copy->getNumberOfStates(), 3);
	DataFileBuilderWriter original;
	control->save(original);
	DataFileBuilderWriter again;
	copy->save(again);
	EXPECT_EQ(again.getTree().describe(), original.getTree().describe());
	EXPECT_NE(original.getTree().describe().find("sound/click.snd"), std::string::npos);

	// The state image shows over the children.
	std::vector<ImageItem> const items = draw(*copy);
	ASSERT_EQ(items.size(), 1u);
	EXPECT_EQ(items[0].image->getColor(UiImage::CI_topLeft).getArgb(), 0xff102030u);

	// Scaling: the speed by y, the closed offsets to whole pixels (-15 x 1.5 gives -22).
	draw(*control);
	// Scaling by 1.5 in x and 2 in y puts the control at (15, 40) and makes the speed 200 pixels a
	// second; a's closed x becomes -22.
	control->rescaleTree(UiControl::SM_stretch, 1.5f, 2.0f, 1.0f);
	UiStateRegistry::setStateIndex(CrcString("tabs"), 1);
	// 0.05 s at 200 pixels a second moves a's child 10 pixels: from 15 to 5.
	dispatch(*control, update(0.05f));
	EXPECT_EQ(drawnChildren(*control), "a@5,40 always@15,40 ");
	// 0.06 s adds 12 pixels, 22 in all, which reaches the closed offset of -22, so "b" becomes
	// current.
	dispatch(*control, update(0.06f));
	EXPECT_EQ(control->getCurrentState(), 1);

	DataFileBuilder bare;
	// A form with no states and no children; the warning names the control by its class because it
	// has no name.
	bare.form("STAC").form("0004").chunk("DATA").f32(1.0f).end().end().end();
	create<StateUiControl>(bare)->validateTree(CrcString("ui/hud.uip"), CrcString("hud"));
	EXPECT_TRUE(errors.hasWarningContaining("StateUiControl::validate(ui/hud.uip): 'StateUiControl' contains no children"));

	DataFileBuilder unknown;
	// Version 0003 is not read and is fatal.
	unknown.form("STAC").form("0003").end().end();
	EXPECT_FATAL(create<StateUiControl>(unknown), "unknown version tag 0003");
}

TEST_F(StateUiControlTest, editingKeepsEveryFieldMovesTheDefaultStateFirstAndShowsTheVisibleState)
{
	std::vector<State> states = threeStates();
	states[0].closedX = -15.0f;
	states[0].imageColor = 0xff102030u;
	std::shared_ptr<StateUiControl> const control = makeControl(states, 80.0f, {{"panel", 2}});
	// Equal forms mean that encoding for the editor and decoding back keeps every field.
	std::pair<std::string, std::string> const forms = editedForm(*control);
	EXPECT_EQ(forms.first, forms.second);

	// The editor blanks the name of "b" and makes "c" the default; the visible state is "a".
	DataEncoder encoder;
	control->encodeData(encoder, CrcString("hud"));
	std::vector<DataEncoder> elements;
	ASSERT_TRUE(encoder.getList("states", elements));
	ASSERT_EQ(elements.size(), 3u);
	// A state whose name is blanked is dropped, so three states become two.
	elements[1].setString("state", CrcString());
	// The default state is moved first, so the order becomes c, a; the visible state "a" is then
	// index 1, and both the target and the registry follow it.
	elements[2].setBoolean("make default", true);
	DataEncoder elementTemplate;
	elementTemplate.setString("state", CrcString());
	encoder.setList("states", elementTemplate, elements);
	encoder.setStringSelection("visible state (Editor Only)", {CrcString("a"), CrcString("c")}, CrcString("a"));
	control->decodeData(encoder);

	EXPECT_EQ(control->getNumberOfStates(), 2);
	EXPECT_EQ(control->getTargetState(), 1);
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("tabs")), 1);
	DataFileBuilderWriter writer;
	control->save(writer);
	std::string const saved = writer.getTree().describe();
	// c's click sound is saved before a's, which shows that c now comes first.
	EXPECT_LT(saved.find("sound/other.snd"), saved.find("sound/click.snd"));
}
