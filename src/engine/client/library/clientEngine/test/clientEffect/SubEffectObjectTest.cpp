// The run-time sub-effects on real objects: what each does to the world while its track runs
// and when it stops, through the events it raises.
#include "ClientEffectTestKit.h"

#include "shared/animation/AddAnimationStateModifierEvent.h"
#include "shared/animation/AnimationProperty.h"
#include "shared/animation/AnimationPropertyTemplate.h"
#include "shared/animation/RemoveAnimationStateModifierEvent.h"
#include "shared/appearance/SetColorMultiplierEvent.h"
#include "shared/audio/Audio.h"
#include "shared/audio/SampleList.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/clientEffect/AppearanceHighlightEvents.h"
#include "shared/clientEffect/subEffectObject/SubEffectObjects.h"
#include "shared/clientEffect/subEffectTemplate/SubEffectTemplateKinds.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/Light.h"
#include "shared/math/FloatArgb.h"

#include "clientTestSupport/RecordingAudio.h"

#include <cstdio>
#include <functional>

// This file is compiled together with others of its folder: its names stay apart.
namespace SubEffectObjectTestScope
{

using namespace ClientEffectTestKit;

namespace SubEffectObjectTestNamespace
{
	// Runs the callback on a fresh builder and returns it. This lets a template's or modifier's
	// payload be written inline as a lambda at the place it is used.
	DataFileBuilder blocks(std::function<void(DataFileBuilder &)> const & add)
	{
		DataFileBuilder file;
		add(file);
		return file;
	}

	// Prints the colour in A R G B order with %g, so 1.0 prints as "1" and 0.75 as "0.75". Every
	// expected colour string in these tests depends on this exact form.
	std::string text(FloatArgb const & color)
	{
		char buffer[64];
		snprintf(buffer, sizeof(buffer), "(%g %g %g %g)", static_cast<double>(color.getA()), static_cast<double>(color.getR()), static_cast<double>(color.getG()), static_cast<double>(color.getB()));
		return buffer;
	}

	// Writes what the sub-effects raise on one object into a shared log.
	struct Listener
	{
		// Keeps a reference to the shared log, so the vector must outlive the listener. Each entry
		// begins with the listener's own name, so one log shows the order of events across the
		// whole tree.
		Listener(std::string const & name, std::vector<std::string> & events) :
			name(name),
			events(events)
		{
		}

		void onColor(FloatArgb const & color) { events.push_back(name + " colour " + text(color)); }
		void onAdd(uint32 id) { events.push_back(name + " add " + std::to_string(id)); }
		void onRemove(uint32 id) { events.push_back(name + " remove " + std::to_string(id)); }
		// The owner pointer and shader are ignored. Backfaces is logged as 0 or 1, then the
		// extrusion and the fade time, for example " 0 0.5 2".
		void onEnable(void const *, std::shared_ptr<ShaderTemplate const> const &, bool backfaces, float extrusion, FloatArgb const & color, float fadeTime)
		{
			char buffer[64];
			snprintf(buffer, sizeof(buffer), " %d %g %g", backfaces ? 1 : 0, static_cast<double>(extrusion), static_cast<double>(fadeTime));
			events.push_back(name + " enable " + text(color) + buffer);
		}
		// The fade time is cut to an int, so a fade of 2 logs "2" but a fade of 0.5 would log "0".
		void onDisable(void const *, float fadeTime) { events.push_back(name + " disable " + std::to_string(static_cast<int>(fadeTime))); }

		// Subscribes all five handlers on this one object with this listener as receiver. stop
		// must later be called with the same object so that no subscription is left pointing at
		// the listener.
		void listen(Object & object)
		{
			SetColorMultiplierEvent::get().subscribe(object, this, &Listener::onColor);
			AddAnimationStateModifierEvent::get().subscribe(object, this, &Listener::onAdd);
			RemoveAnimationStateModifierEvent::get().subscribe(object, this, &Listener::onRemove);
			EnableAppearanceHighlightEvent::get().subscribe(object, this, &Listener::onEnable);
			DisableAppearanceHighlightEvent::get().subscribe(object, this, &Listener::onDisable);
		}

		void stop(Object & object)
		{
			SetColorMultiplierEvent::get().unsubscribe(object, this, &Listener::onColor);
			AddAnimationStateModifierEvent::get().unsubscribe(object, this, &Listener::onAdd);
			RemoveAnimationStateModifierEvent::get().unsubscribe(object, this, &Listener::onRemove);
			EnableAppearanceHighlightEvent::get().unsubscribe(object, this, &Listener::onEnable);
			DisableAppearanceHighlightEvent::get().unsubscribe(object, this, &Listener::onDisable);
		}

		std::string name;
		std::vector<std::string> & events;
	};

	class SubEffectObjectTest : public ClientEffectTest
	{
	protected:
		// A target in the world with a child, both heard.
		void SetUp() override
		{
			// The base set-up runs first, because makeObject, data and the kit used below and in
			// attach come from it.
			ClientEffectTest::SetUp();
			target = makeObject(Vector::zero);
			// The arm is a plain object hung under the target with an empty name. The tests use it
			// to see an effect reach the target's children as well as the target.
			arm = std::make_shared<Object>();
			target->addChildObject(arm, CrcString());
			// Listening starts after the tree is built, and both listeners write to the one log,
			// so its order shows body before arm.
			targetListener.listen(*target);
			armListener.listen(*arm);
		}

		void TearDown() override
		{
			// Unsubscribes from both objects before the base tear-down, so no handler is still
			// registered on them while the kit cleans up.
			targetListener.stop(*target);
			armListener.stop(*arm);
			ClientEffectTest::TearDown();
		}

		// Loads the effect under the given file name and creates it attached to the fixture's
		// target at the identity transform. It is added to the world only if it was made. keep
		// holds it for the rest of the test. A failed creation returns null, which callers check
		// with ASSERT_NE.
		std::shared_ptr<ClientEffectObject> attach(std::string const & name, Effect const & effect)
		{
			std::shared_ptr<Object> const made = ClientEffectObject::createAttached(*data, load(name, effect), target, nullptr, Transform::identity);
			if (made)
				made->addToWorld();
			return std::static_pointer_cast<ClientEffectObject>(keep(made));
		}

		// Declared before the two listeners so that it is constructed before they bind their
		// references to it.
		std::vector<std::string> events;
		std::shared_ptr<Object> target;
		std::shared_ptr<Object> arm;
		Listener targetListener{"body", events};
		Listener armListener{"arm", events};
	};

	// A colour-multiplier modifier whose window runs from start to end. The tests show its colour
	// going linearly from white to black over the window: with 0..2, 0.5 gives 0.75 and 1.5 gives
	// 0.25 on each channel.
	Modifier colourModifier(float const start, float const end)
	{
		return {"tint", start, end, false, false, "ColorMultiplierSubEffectModifier", "SFMC", "0000",
			blocks([](DataFileBuilder & f) { f.chunk("DATA").u32(0xffffffffu).f32(1.0f).f32(1.0f).u32(0xff000000u).f32(1.0f).f32(1.0f).end(); })};
	}

	// An effect with exactly this one track and every other field left at its default.
	Effect oneTrack(Track const & track)
	{
		Effect effect;
		effect.tracks = {track};
		return effect;
	}
}

using namespace SubEffectObjectTestNamespace;

TEST_F(SubEffectObjectTest, aColourMultiplierTintsTheTargetsTreeWhileItRunsAndWhitensItOnceAfter)
{
	// The track is named tint, runs the 0..2 colour modifier and uses the colour-multiplier
	// template kind with tag "SETC".
	std::shared_ptr<ClientEffectObject> const effect = attach("clienteffect/tint.cef", oneTrack({"tint", {colourModifier(0.0f, 2.0f)}, "ColorMultiplierSubEffectTemplate", -1, "SETC"}));
	ASSERT_NE(effect, nullptr);
	// The first frame covers 0 to 0.5. At 0.5 of the 2-second window the colour is 1 - 0.5/2 =
	// 0.75, set on the body first and then on its child.
	effect->alter(0.5f);
	EXPECT_EQ(events, (std::vector<std::string>{"body colour (1 0.75 0.75 0.75)", "arm colour (1 0.75 0.75 0.75)"}));

	// A child added meanwhile is tinted at once, a removed one made white.
	events.clear();
	// The sword gets its own listener on the same log, so its events can be checked apart from the
	// body and arm.
	std::shared_ptr<Object> const sword = std::make_shared<Object>();
	Listener swordListener("sword", events);
	swordListener.listen(*sword);
	// Adding the sword under the arm while the tint runs gives it the current colour straight
	// away, without waiting for a frame.
	arm->addChildObject(sword, CrcString());
	EXPECT_EQ(events, (std::vector<std::string>{"sword colour (1 0.75 0.75 0.75)"}));
	events.clear();
	// Taking the sword out of the tinted tree resets it to white.
	arm->removeChildObject(sword);
	EXPECT_EQ(events, (std::vector<std::string>{"sword colour (1 1 1 1)"}));
	swordListener.stop(*sword);

	events.clear();
	// The time goes 1.5, 2.5, 3.5. At 1.5 the colour is 0.25. The frame that crosses the end at 2
	// sets the end colour 0. The frame after that stops the track and whitens the tree once.
	effect->alter(1.0f);
	effect->alter(1.0f);
	effect->alter(1.0f);
	EXPECT_EQ(events, (std::vector<std::string>{"body colour (1 0.25 0.25 0.25)", "arm colour (1 0.25 0.25 0.25)", "body colour (1 0 0 0)", "arm colour (1 0 0 0)",
		"body colour (1 1 1 1)", "arm colour (1 1 1 1)"}));
}

TEST_F(SubEffectObjectTest, aColourOfNothingRaisesNothingAndAGoneTargetOnlyStoresTheColour)
{
	std::shared_ptr<ClientEffectObject> const effect = attach("clienteffect/tint.cef", oneTrack({"tint", {colourModifier(0.0f, 2.0f)}, "ColorMultiplierSubEffectTemplate", -1, "SETC"}));
	// A second colour sub-effect built straight on the track's template, so setColor can be called
	// directly without any frame.
	ColorMultiplierSubEffect colour(*effect, *effect->getClientEffectObjectTemplate()->getSubEffectTemplates().front());
	// The test expects this zero colour to raise nothing, while the next colour reaches both body
	// and arm: 2 events.
	colour.setColor(FloatArgb(0.0f, 0.0f, 0.0f, 0.0f));
	EXPECT_TRUE(events.empty());
	colour.setColor(FloatArgb(1.0f, 0.5f, 0.5f, 0.5f));
	EXPECT_EQ(events.size(), 2u);

	events.clear();
	// Attaching to nothing takes the target away. setColor then raises no event, but
	// getCurrentColor still returns the colour that was last set.
	effect->attachTo(nullptr, Transform::identity);
	colour.setColor(FloatArgb(1.0f, 0.0f, 0.0f, 0.0f));
	EXPECT_TRUE(events.empty());
	EXPECT_EQ(text(colour.getCurrentColor()), "(1 0 0 0)");
}

// The target is not held while it is tinted: a handler that destroys it ends the tinting
// there, and its children, gone with it, hear nothing more.
TEST_F(SubEffectObjectTest, aTargetThatAColourHandlerDestroysIsTintedNoFurther)
{
	// The handler first unsubscribes itself so it is not called again. It then takes the object
	// out of the world and drops the test's reference to it.
	struct Destroyer
	{
		void onColor(FloatArgb const &)
		{
			events.push_back("doomed colour");
			SetColorMultiplierEvent::get().unsubscribe(*doomed, this, &Destroyer::onColor);
			doomed->removeFromWorld();
			doomed.reset();
		}

		std::shared_ptr<Object> doomed;
		std::vector<std::string> & events;
	};
	Destroyer destroyer{std::make_shared<Object>(), events};
	destroyer.doomed->addToWorld();
	std::shared_ptr<Object> const child = std::make_shared<Object>();
	// The child of the doomed object is heard by its own listener. The expected log shows it never
	// gets a colour, because the parent is destroyed during the parent's own colour event.
	destroyer.doomed->addChildObject(child, CrcString());
	Listener childListener("child", events);
	childListener.listen(*child);
	SetColorMultiplierEvent::get().subscribe(*destroyer.doomed, &destroyer, &Destroyer::onColor);
	// createAttached is called directly instead of attach, because the target here is the doomed
	// object and not the fixture's target.
	std::shared_ptr<Object> const made = ClientEffectObject::createAttached(*data, load("clienteffect/doomed.cef", oneTrack({"tint", {colourModifier(0.0f, 2.0f)}, "ColorMultiplierSubEffectTemplate", -1, "SETC"})), destroyer.doomed, nullptr, Transform::identity);
	ASSERT_NE(made, nullptr);
	made->addToWorld();
	keep(made);

	made->alter(0.5f);
	// The first frame's colour event destroys the target, so only the one "doomed colour" is
	// logged. The second frame finds no target and raises nothing.
	EXPECT_EQ(destroyer.doomed, nullptr);
	EXPECT_EQ(events, (std::vector<std::string>{"doomed colour"}));
	made->alter(0.5f);
	EXPECT_EQ(events, (std::vector<std::string>{"doomed colour"}));
	// The child is still held by the test, so its listener can still be stopped safely here.
	childListener.stop(*child);
}

TEST_F(SubEffectObjectTest, anAnimationStateModifierIsAddedWhenMadeAndRemovedOnceWhenStopped)
{
	// The target's animation property counts the holders; another holder keeps id 42 at 1.
	target->addProperty(AnimationPropertyTemplate::create()->createProperty(*target));
	AnimationProperty const & animation = static_cast<AnimationProperty const &>(*target->getProperty(AnimationProperty::getClassPropertyId()));
	AddAnimationStateModifierEvent::fire(*target, 42);
	events.clear();
	struct Case
	{
		char const * what;
		uint32 id;
		bool add;
		bool remove;
		std::vector<std::string> expected;
		// The property's count of id 42 while the track runs, then after.
		int32 running;
		int32 after;
	};
	// Each case gives the id, the add flag and the remove flag. For example, "both" goes 1 to 2
	// while running and back to 1 after. Id 0 raises nothing and never gets an entry. A remove
	// without an add still lowers the count from 1 to 0.
	std::vector<Case> const cases = {
		{"both", 42, true, true, {"body add 42", "body remove 42"}, 2, 1},
		{"no id raises nothing", 0, true, true, {}, 1, 1},
		{"add clear raises only the remove", 42, false, true, {"body remove 42"}, 1, 0},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.what);
		events.clear();
		Modifier const on{"on", 0.0f, 1.0f, false, false, "AnimationStateModifierSubEffectModifier"};
		// Each case loads a file of its own, asm_0.cef to asm_2.cef, named after the case's index.
		// The CLNT chunk holds the id as u32 and the two flags as i8.
		std::shared_ptr<ClientEffectObject> const effect = attach(std::string("clienteffect/asm_") + std::to_string(&c - cases.data()) + ".cef", oneTrack({"asm", {on}, "AnimationStateModifierSubEffectTemplate", -1, "ASMT", "0001",
			blocks([&c](DataFileBuilder & f) { f.chunk("CLNT").u32(c.id).i8(c.add ? 1 : 0).i8(c.remove ? 1 : 0).end(); })}));
		ASSERT_NE(effect, nullptr);
		effect->alter(0.5f);
		// Returns 0 when the property has no entry for 42.
		auto const count = [&animation] {
			auto const found = animation.getModifiers().find(42);
			return found == animation.getModifiers().end() ? 0 : found->second;
		};
		EXPECT_EQ(count(), c.running);
		// Three more half-second frames take the time to 1.0, which still touches the 0..1 window,
		// then to 1.5, which stops it, then to 2.0. So the remove has happened before the checks.
		for (int frame = 0; frame < 3; ++frame)
			effect->alter(0.5f);
		EXPECT_EQ(events, c.expected);
		EXPECT_EQ(count(), c.after);
		// Checks that an id of 0 never reaches the property's modifier counts.
		EXPECT_EQ(animation.getModifiers().count(0), 0u);
	}
}

TEST_F(SubEffectObjectTest, aHighlightRaisesItsEventsOverTheTreeWithTheTemplatesValues)
{
	// The fixture's target is made the local player for this test.
	data->localPlayer = target;
	Modifier const outline{"outline", 0.0f, 1.0f, false, true, "HighlightSubEffectModifier", "SFMH", "0000",
		blocks([](DataFileBuilder & f) { f.form("SCLR").chunk("0000").u32(0xffff0000u).u32(0xffff0000u).end().end(); })};
	// The STNM chunk holds an empty string, then the i8 0, 0.5 and 2 that come back in the log as
	// backfaces, extrusion and fade time.
	std::shared_ptr<ClientEffectObject> const effect = attach("clienteffect/outline.cef", oneTrack({"outline", {outline}, "HighlightSubEffectTemplate", -1, "SETL", "0000",
		blocks([](DataFileBuilder & f) { f.form("STNM").chunk("0000").str("").i8(0).f32(0.5f).f32(2.0f).end().end(); })}));
	ASSERT_NE(effect, nullptr);
	// A window touching a frame's start still acts in it: the stop comes in the frame after.
	for (int frame = 0; frame < 4; ++frame)
		effect->alter(0.5f);
	// The time goes 0.5, 1.0, 1.5, 2.0. The first frame enables the highlight on the whole tree.
	// The frame at 1.0 still touches the window, so the disables, with fade 2, come at 1.5.
	EXPECT_EQ(events, (std::vector<std::string>{"body enable (1 1 0 0) 0 0.5 2", "arm enable (1 1 0 0) 0 0.5 2", "body disable 2", "arm disable 2"}));
}

TEST_F(SubEffectObjectTest, anObjectIsMadeAsAChildOfTheEffectAndDetachedAtTheStop)
{
	Modifier const place{"place", 0.0f, 1.0f, false, false, "ObjectSubEffectModifier"};
	// The DATA chunk names the object template to make, followed by an empty string.
	std::shared_ptr<ClientEffectObject> const effect = attach("clienteffect/object.cef", oneTrack({"thing", {place}, "ObjectSubEffectTemplate", -1, "OSET", "0000",
		blocks([](DataFileBuilder & f) { f.chunk("DATA").str("object/defaultobject.obt").str("").end(); })}));
	ASSERT_NE(effect, nullptr);
	effect->alter(0.5f);
	// After the first frame the made object is the effect's only child and is in the world.
	ASSERT_EQ(effect->getNumberOfChildObjects(), 1);
	std::shared_ptr<Object> const made = effect->getChildObject(0);
	EXPECT_TRUE(made->isInWorld());
	// This frame covers 0.5 to 1.5. It meets the window's end at 1, so the object is still kept.
	effect->alter(1.0f);
	EXPECT_EQ(effect->getNumberOfChildObjects(), 1);
	// The next frame, up to 2.0, stops the track. The object is detached from the effect and taken
	// out of the world.
	effect->alter(0.5f);
	EXPECT_EQ(effect->getNumberOfChildObjects(), 0);
	EXPECT_EQ(made->getParent(), nullptr);
	EXPECT_FALSE(made->isInWorld());
}

TEST_F(SubEffectObjectTest, anEffectWhoseObjectTrackNamesItselfNestsEightDeepAndWarnsOnce)
{
	// The object track names this same effect file, so each object it makes is another copy of
	// this effect, which makes another in turn.
	Modifier const place{"place", 0.0f, 5.0f, false, false, "ObjectSubEffectModifier"};
	std::shared_ptr<ClientEffectObject> effect;
	// Any fatal report is turned into a test failure that shows its text, instead of escaping the
	// test.
	try { effect = attach("clienteffect/nest.cef", oneTrack({"again", {place}, "ObjectSubEffectTemplate", -1, "OSET", "0000",
		blocks([](DataFileBuilder & f) { f.chunk("DATA").str("clienteffect/nest.cef").str("").end(); })})); } catch (FatalReport const & report) { FAIL() << report.text; }
	ASSERT_NE(effect, nullptr);
	try
	{
		// Twelve frames of 0.1 take the time to 1.2, so every frame stays inside the 0..5 window.
		for (int frame = 0; frame < 12; ++frame)
			effect->alter(0.1f);
	}
	catch (FatalReport const & report)
	{
		FAIL() << report.text;
	}
	// Counts the effect itself, then follows the first child down level by level. Eight levels are
	// expected, and the warning must be given once in all, not once per frame.
	int depth = 1;
	for (std::shared_ptr<Object> level = effect; level->getNumberOfChildObjects() > 0; level = level->getChildObject(0))
		++depth;
	EXPECT_EQ(depth, 8);
	EXPECT_EQ(errors.countWarningsContaining("clienteffect/nest.cef: object track [again] would nest client effects more than 8 deep"), 1u);
}

TEST(SubEffectPoolTest, aSubEffectMadeBeforeItsPoolIsInstalledIsNotInstalled)
{
	// Without the fixture, no pool is installed. The throwing handler turns the fatal into a
	// FatalReport that the catch below can check.
	ScopedThrowingErrorHandler errors;
	ASSERT_FALSE(CameraSubEffect::isInstalled());
	std::shared_ptr<SubEffectTemplate> const subEffectTemplate = std::make_shared<SubEffectTemplate>();
	try
	{
		// The constructor is expected to throw before it returns. If it returns, the test records
		// a failure.
		static_cast<void>(new CameraSubEffect(*subEffectTemplate));
		ADD_FAILURE() << "made without a pool";
	}
	catch (FatalReport const & report)
	{
		// The report must name the camera sub-effect's source and say that it is not installed.
		EXPECT_NE(report.text.find("shared/clientEffect/subEffectObject/CameraSubEffect"), std::string::npos) << report.text;
		EXPECT_NE(report.text.find("FATAL not installed"), std::string::npos) << report.text;
	}
}

namespace SubEffectObjectTestNamespace
{
	// A sound template: FORM "SNDT" > FORM "0002" > CHUNK "TYPE" (3-D, looping, streaming,
	// ranges), one sample.
	std::string soundFile(bool const is3d, bool const looping)
	{
		// The third i8 and the two floats are the streaming flag and the ranges from the comment
		// above. The one sample uses the default file name with 1.0.
		DataFileBuilder sound;
		sound.form("SNDT").form("0002").chunk("TYPE").i8(is3d ? 1 : 0).i8(looping ? 1 : 0).i8(0).f32(0.5f).f32(10.0f).end();
		// The three end calls close SAMP, then "0002", then "SNDT", before toIff turns the builder
		// into the file's bytes.
		sound.chunk("SAMP").str(SampleList::cms_defaultFileName).f32(1.0f).end().end().end();
		return sound.toIff();
	}

	Track soundTrack(char const * const fileName, float const end)
	{
		// A sound modifier whose window runs from 0 to the given end. The track's CLNT form holds
		// the sound file name and an empty string.
		Modifier const move{"move", 0.0f, end, false, false, "SoundSubEffectModifier"};
		return {"sound", {move}, "SoundSubEffectTemplate", -1, "SETS", "0001",
			blocks([fileName](DataFileBuilder & f) { f.form("CLNT").chunk("0000").str(fileName).str("").end().end(); })};
	}

	std::string where(Vector const & v)
	{
		char buffer[64];
		snprintf(buffer, sizeof(buffer), "(%g %g %g)", static_cast<double>(v.x), static_cast<double>(v.y), static_cast<double>(v.z));
		return buffer;
	}
}

TEST_F(SubEffectObjectTest, aSoundFollowsTheTargetWhileItsModifierRunsAndALoopingOneStopsAfter)
{
	// The sample list, the template list and the templates are installed before the sound files
	// are written and the effects loaded.
	SampleList::install();
	SoundTemplateList::install();
	SoundTemplate::install();
	kit.writeFile("sound/step.snd", soundFile(true, false));
	kit.writeFile("sound/hum.snd", soundFile(false, true));
	RecordingAudio audio;
	// Gives the target a velocity of (0 0 2), which the positioned sound is expected to report.
	LinearVelocitySource velocity(*target);
	velocity.velocity = Vector(0.0f, 0.0f, 2.0f);
	target->setPosition_p(Vector(1.0f, 2.0f, 3.0f));

	std::shared_ptr<ClientEffectObject> const step = attach("clienteffect/step.cef", oneTrack(soundTrack("sound/step.snd", 1.0f)));
	std::shared_ptr<ClientEffectObject> const hum = attach("clienteffect/hum.cef", oneTrack(soundTrack("sound/hum.snd", 1.0f)));
	ASSERT_NE(step, nullptr);
	ASSERT_NE(hum, nullptr);
	auto const playing = [&audio](char const * const name) {
		return audio.getPlaying(CrcString(name));
	};
	// After 0.25 both sounds play. The 3-D step is placed at the target with its velocity. The hum
	// is not 3-D, so it starts once without a position.
	step->alter(0.25f);
	hum->alter(0.25f);
	EXPECT_TRUE(playing("sound/step.snd").positioned);
	EXPECT_EQ(where(playing("sound/step.snd").position), "(1 2 3)");
	EXPECT_EQ(where(playing("sound/step.snd").velocity), "(0 0 2)");
	EXPECT_FALSE(playing("sound/hum.snd").positioned);
	// Both in play context 0: heard in the normal sound mode.
	EXPECT_EQ(playing("sound/step.snd").playContext, 0);
	EXPECT_EQ(playing("sound/hum.snd").playContext, 0);
	EXPECT_EQ(audio.getSoundCounts("sound/hum.snd").started, 1);
	EXPECT_EQ(audio.getSoundCounts("sound/hum.snd").startedWithoutPosition, 1);
	EXPECT_EQ(audio.getSoundCounts("sound/step.snd").startedWithoutPosition, 0);

	target->setPosition_p(Vector(1.0f, 2.0f, 4.0f));
	// This frame goes from 0.25 to 0.75, still inside the 0..1 window, so the step follows the
	// target to z = 4.
	step->alter(0.5f);
	EXPECT_EQ(where(playing("sound/step.snd").position), "(1 2 4)");

	// The modifier has ended: the one-shot plays on where it was, the looping one is cut off.
	step->alter(0.5f);
	// The step has already passed 1.25, which still touches the window but with the target at 4.
	// The move to 9 comes only after that, and the frame to 1.75 stops the track.
	target->setPosition_p(Vector(1.0f, 2.0f, 9.0f));
	step->alter(0.5f);
	// The hum goes 0.25, 1.0, 1.5, 2.0. It is stopped once, in the frame after the one that
	// touches the window's end.
	hum->alter(0.75f);
	hum->alter(0.5f);
	hum->alter(0.5f);
	// The one-shot keeps its last position and is never stopped. Only the looping sound is cut
	// off.
	EXPECT_EQ(where(playing("sound/step.snd").position), "(1 2 4)");
	EXPECT_EQ(audio.getSoundCounts("sound/step.snd").stopped, 0);
	EXPECT_EQ(audio.getSoundCounts("sound/hum.snd").stopped, 1);
}

namespace SubEffectObjectTestNamespace
{
	class WorldData : public LocalPlayerData
	{
	public:
		// Hands out this data's own graphics world, so the test can count the lights listed in it.
		GraphicsWorld * getGraphicsWorld() override { return world.get(); }
		std::shared_ptr<GraphicsWorld> world = std::make_shared<GraphicsWorld>("effects");
	};

	std::string hex(PackedArgb const color)
	{
		char buffer[16];
		// Prints the packed ARGB value as eight lowercase hex digits.
		snprintf(buffer, sizeof(buffer), "%08x", color.getArgb());
		return buffer;
	}
}

TEST_F(SubEffectObjectTest, aLightIsListedInTheWorldWhileItsModifierRunsWithItsColourAndIntensity)
{
	std::shared_ptr<WorldData> const worldData = std::make_shared<WorldData>();
	// The data is replaced before attach, so the effect is made against this world.
	data = worldData;
	Modifier const glow{"glow", 0.0f, 2.0f, false, false, "LightSubEffectModifier", "SEML", "0001",
		blocks([](DataFileBuilder & f) { f.form("SCLR").chunk("0000").i32(-16711936).i32(-1).i8(0).f32(60.0f).f32(1.0f).f32(3.0f).end().end(); })};
	std::shared_ptr<ClientEffectObject> const effect = attach("clienteffect/light.cef", oneTrack({"light", {glow}, "LightSubEffectTemplate", -1, "SFTL", "0000",
		blocks([](DataFileBuilder & f) { f.form("HARD").chunk("0000").str("").f32(0.0f).end().end(); })}));
	ASSERT_NE(effect, nullptr);
	// One frame up to 1.0, the middle of the 0..2 window. The light is then the effect's only
	// child and the only light listed in the world.
	effect->alter(1.0f);
	ASSERT_EQ(effect->getNumberOfChildObjects(), 1);
	std::shared_ptr<Light> const light = std::dynamic_pointer_cast<Light>(effect->getChildObject(0));
	ASSERT_NE(light, nullptr);
	EXPECT_EQ(light->getType(), 2);
	EXPECT_FLOAT_EQ(light->getRange(), 0.01f);
	EXPECT_EQ(hex(light->getColor()), "ff7fff7f");
	EXPECT_FLOAT_EQ(light->getIntensity(), 2.0f);
	EXPECT_EQ(worldData->world->getNumberOfObjects(GraphicsWorld::LI_lights), 1);

	// The time goes to 2.5, which crosses the window's end, then to 3.0, which stops the track.
	// The light is then detached, out of the world and no longer listed.
	effect->alter(1.5f);
	effect->alter(0.5f);
	EXPECT_EQ(effect->getNumberOfChildObjects(), 0);
	EXPECT_FALSE(light->isInWorld());
	EXPECT_EQ(worldData->world->getNumberOfObjects(GraphicsWorld::LI_lights), 0);
}
}
