/*
 * Checks how a skeletal appearance plays a character's animations: state loops and transitions
 * from its hierarchy, one-shot overlays from its table, blend weights, events, masks, additive
 * poses, movement speed and cleanup. SetUp writes the animation, mask, hierarchy, table and
 * template files, then makes an object that is not yet in the world and so has no skeleton.
 * enter() adds the object to the world and attaches a Listener that records the started, stopped
 * and effect events sent to it. Tests then call alter and the play methods and compare poses,
 * weights and recorded lines. TearDown drops the listener before the object and puts back the
 * static settings the tests change.
 */
#include "AnimationStateHierarchyTestKit.h"

#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/skeletalAnimation/SkeletalAppearance.h"
#include "shared/skeletalAnimation/SkeletalAppearanceEvents.h"
#include "shared/skeletalAnimation/SkeletalAppearanceTemplate.h"
#include "shared/skeletalAnimation/Skeleton.h"

#include "shared/animation/AddAnimationStateModifierEvent.h"
#include "shared/animation/AnimationPropertyTemplate.h"
#include "shared/core/Crc.h"
#include "shared/appearance/AnimationStateInterface.h"
#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceListManager.h"
#include "shared/setup/SetupSharedEngine.h"
#include "shared/object/Object.h"

#include "shared/data/DataFileReadInterface.h"

#include "testSupport/MovementVelocitySource.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace AnimationStateHierarchyTestKit;

namespace SkeletalAppearanceTestNamespace
{
	// Records what an object's appearance tells it, one line each: "started x", "stopped x",
	// "effect <crc>", where x is the animation's name.
	class Listener
	{
	public:
		// Subscribes to the four events for this object alone; the destructor has to unsubscribe
		// the same four with the same arguments.
		explicit Listener(Object & object) :
			m_object(object)
		{
			AnimationStartedEvent::get().subscribe(m_object, this, &Listener::onStarted);
			AnimationStoppedEvent::get().subscribe(m_object, this, &Listener::onStopped);
			PlayClientEffectEventEvent::get().subscribe(m_object, this, &Listener::onEffect);
			GetControlFlagsQuery::get().subscribe(m_object, this, &Listener::onControlFlags);
		}

		~Listener()
		{
			AnimationStartedEvent::get().unsubscribe(m_object, this, &Listener::onStarted);
			AnimationStoppedEvent::get().unsubscribe(m_object, this, &Listener::onStopped);
			PlayClientEffectEventEvent::get().unsubscribe(m_object, this, &Listener::onEffect);
			GetControlFlagsQuery::get().unsubscribe(m_object, this, &Listener::onControlFlags);
		}

		// Swapping empties lines, so each call returns only what was recorded since the previous
		// call.
		std::vector<std::string> take()
		{
			std::vector<std::string> result;
			result.swap(lines);
			return result;
		}

		std::vector<std::string> lines;
		// Returned to each GetControlFlagsQuery on the object; tests set it before alter to feed
		// the appearance flags.
		uint32 controlFlags = 0;

	private:
		void onStarted(std::shared_ptr<SkeletalAnimation> const & animation) { lines.push_back(std::string("started ") + animation->getName().getString()); }
		void onStopped(std::shared_ptr<SkeletalAnimation> const & animation) { lines.push_back(std::string("stopped ") + animation->getName().getString()); }
		void onEffect(std::shared_ptr<Object> const & context, uint32 const id)
		{
			// Every effect in these tests arrives with no context object; a non-null one fails the
			// test.
			EXPECT_FALSE(context);
			lines.push_back("effect " + std::to_string(id));
		}
		uint32 onControlFlags() { return controlFlags; }

		// Held by reference, so the object must outlive the listener; TearDown resets the listener
		// before the object for that reason.
		Object & m_object;
	};

	// Bone 0 of the three bones moves from (0, 0, 0) to (0, 3, 0) over the frames; an event at
	// the middle frame when named.
	DataFileBuilder movingAnimation(int16 const lastFrame, std::string const & event = std::string(), int16 const bone = 0)
	{
		// Two keys on the bone given, at frame 0 and at lastFrame; the named event goes at
		// lastFrame / 2 by integer division, so 30 puts it at frame 15.
		AnimationFile file;
		file.frames = {{0, {fullKey(bone, Vector(0.0f, 0.0f, 0.0f))}}, {lastFrame, {fullKey(bone, Vector(0.0f, 3.0f, 0.0f))}}};
		if (!event.empty())
			file.events = {{static_cast<int16>(lastFrame / 2), {event}}};
		return animationFile(file);
	}

	// A still, looping movement animation that covers a stride of 2 units a second.
	class StrideAnimation : public SkeletalAnimation
	{
	public:
		// Passes no bone mask and a speed of 1 to the base; looping comes from the table's
		// request.
		StrideAnimation(std::shared_ptr<SkeletonTemplate const> const & skeletonTemplate, CrcString const & name, bool const looping) :
			SkeletalAnimation(skeletonTemplate, name, std::shared_ptr<SkeletalBoneMask const>(), 0, false, false, true, true, 1.0f, looping)
		{
		}

		// The stride: the test expects the speed to be the owner's speed over this, so 5 units a
		// second gives 2.5.
		float getMovementSpeed() const override { return 2.0f; }
		// Only the clock moves, so no events fire and the pose never changes.
		void alter(EventSet &, float const elapsedTime) override { advanceTime(elapsedTime); }
		// A null target marks a plain animation rather than a blend.
		std::shared_ptr<SkeletalAnimation> getTargetAnimation() override { return std::shared_ptr<SkeletalAnimation>(); }
		CrcString const & getAnimationName() const override { return getName(); }
		void evaluate() override {}
	};

	// The kind "STRD": a file of that form alone makes StrideAnimations.
	class StrideTemplate : public SkeletalAnimationTemplate
	{
	public:
		static Tag tag() { return makeTag("STRD"); }

		// The reader is ignored; the "DATA" chunk written in SetUp carries nothing.
		static std::shared_ptr<SkeletalAnimationTemplate> create(CrcString const & fileName, DataFileReadInterface &)
		{
			return std::make_shared<StrideTemplate>(fileName);
		}

		explicit StrideTemplate(CrcString const & fileName) : SkeletalAnimationTemplate(fileName) {}

		// Every argument but the skeleton and looping is dropped, so the table's mask and other
		// settings have no effect on this kind.
		std::shared_ptr<SkeletalAnimation> createAnimation(std::shared_ptr<SkeletonTemplate const> const & skeletonTemplate, std::shared_ptr<SkeletalBoneMask const> const &, int, bool, bool, bool, bool, bool const looping) const override
		{
			return std::make_shared<StrideAnimation>(skeletonTemplate, getName(), looping);
		}
	};

	// Only the name and file are set; priority, movement, mask and additive keep their defaults
	// unless a caller sets them.
	TableEntry tableEntry(std::string const & name, std::string const & animation)
	{
		TableEntry result;
		result.name = name;
		result.animation = animation;
		return result;
	}

	DataFileBuilder templateFile(std::string const & table)
	{
		DataFileBuilder file;
		// The single empty mesh name gives neither a high nor a low mesh, so these appearances
		// carry a skeleton and no mesh.
		file.form("SAT ").form("0000").chunk("SKT ").str("skeleton/three.skt").end().chunk("SMSH").str("").end().chunk("LAT ").str(table).end();
		return file.end().end();
	}

	// A character on "skeleton/three.skt" whose one state "stand" loops "idle" (a 31-frame
	// animation, "footstep" at frame 15), with one-shots "swing5" and "swing6" (priority 5 and 6,
	// 30 frames, "swing" at frame 15), a 1-second one-shot "second", a movement loop "run",
	// a one-shot "masked" of bone 2 alone, its additive twin "nod" and "lift", additive on every
	// bone, "idle2" (idle's bytes
	// under another name), "step" (idle's animation as an entry of its own) and "stride", a
	// movement loop of the test kind "STRD". The modifier "combat" moves it to "guard", looping
	// "second".
	class SkeletalAppearanceTest : public HierarchyTest
	{
	protected:
		void SetUp() override
		{
			HierarchyTest::SetUp();
			// Both kinds are installed so fetching "appearance/character.sat" builds a skeletal
			// template and its appearances.
			SkeletalAppearance::install();
			SkeletalAppearanceTemplate::install();
			// The frames run 0 to 30 with "footstep" at frame 15, which the tests reach at 0.5 s.
			write("animation/idle.ans", movingAnimation(30, "footstep"));
			write("animation/swing.ans", movingAnimation(29, "swing", 1));
			write("animation/second.ans", movingAnimation(29, std::string(), 1));
			// Moves bone 2, the bone "masked", "nod" and "lift" also use.
			write("animation/run.ans", movingAnimation(30, std::string(), 2));
			write("animation/idle2.ans", movingAnimation(30, "footstep"));
			write("mask/head.msk", maskFile({"head"}));
			// The binding has to exist before "animation/stride.ans" is read, or the "STRD" form
			// would have no reader.
			SkeletalAnimationTemplateList::assignBinding(StrideTemplate::tag(), StrideTemplate::create);
			write("animation/stride.ans", DataFileBuilder().form("STRD").chunk("DATA").end().end());
			StateEntry stand;
			stand.name = "stand";
			// The state's default loop plays the table entry "idle", and its event "attack" plays
			// "swing6".
			stand.loops = {{{"default", {"idle"}, {}}}};
			stand.events = {{"attack", "swing6"}};
			TransitionEntry toGuard;
			toGuard.destination = "guard";
			// The only transition: "stand" goes to "guard" once the modifier "combat" is present.
			toGuard.prerequisites = {modifierPrerequisite("combat")};
			stand.transitions = {toGuard};
			StateEntry guard;
			guard.name = "guard";
			guard.loops = {{{"default", {"second"}, {}}}};
			write("animationstatehierarchy/character.ash", hierarchyFile({stand, guard}));
			TableEntry idle = tableEntry("idle", "animation/idle.ans");
			TableEntry swing5 = tableEntry("swing5", "animation/swing.ans");
			swing5.priority = 5;
			TableEntry swing6 = tableEntry("swing6", "animation/swing.ans");
			swing6.priority = 6;
			TableEntry second = tableEntry("second", "animation/second.ans");
			TableEntry run = tableEntry("run", "animation/run.ans");
			run.movement = 1;
			TableEntry masked = tableEntry("masked", "animation/run.ans");
			masked.mask = "mask/head.msk";
			// Copies the mask along with the file, so "nod" is "masked" played additively.
			TableEntry nod = masked;
			nod.name = "nod";
			nod.additive = 1;
			TableEntry lift = tableEntry("lift", "animation/run.ans");
			lift.additive = 1;
			TableEntry idle2 = tableEntry("idle2", "animation/idle2.ans");
			// The same file as "idle" under a second entry, so two one-shots of it can blend.
			TableEntry step = tableEntry("step", "animation/idle.ans");
			TableEntry stride = tableEntry("stride", "animation/stride.ans");
			stride.movement = 1;
			// Every entry the tests look up by name, with the hierarchy written above.
			write("logicalanimationtable/character.lat", tableFile("0004", {idle, swing5, swing6, second, run, masked, nod, lift, idle2, step, stride}, "animationstatehierarchy/character.ash"));
			write("appearance/character.sat", templateFile("logicalanimationtable/character.lat"));
			// Made outside the world, so a test sees no skeleton until it calls enter().
			object = makeObject();
		}

		void TearDown() override
		{
			// The listener goes first, while the object it unsubscribes from still exists.
			listener.reset();
			if (object && object->isInWorld())
				object->removeFromWorld();
			object.reset();
			// These settings are static, so each is put back for the next test; 0.1 s is the blend
			// time the other tests' numbers assume.
			SkeletalAppearance::setHalfSpeedAnimations(false);
			SkeletalAppearance::setReportAnimations(false);
			SkeletalAppearance::setRootTrackBlendTime(0.1f);
			HierarchyTest::TearDown();
		}

		std::shared_ptr<Object> makeObject()
		{
			std::shared_ptr<Object> const made = std::make_shared<Object>();
			made->addProperty(AnimationPropertyTemplate::create()->createProperty(*made));
			// The animation property is added before the appearance is made from the character
			// template.
			made->setAppearance(AppearanceTemplateList::fetch(CrcString("appearance/character.sat"))->createAppearance(made.get()));
			return made;
		}

		SkeletalAppearance & appearance() const
		{
			// Dereferenced without a check, so it holds only for objects made from the skeletal
			// character template.
			return *object->getAppearance()->asSkeletalAppearance();
		}

		void enter()
		{
			object->addToWorld();
			// A new listener per entry, so it sees only events fired after the object joins the
			// world.
			listener = std::make_unique<Listener>(*object);
		}

		LogicalAnimationTable::Entry const & entry(char const * const name) const
		{
			// The entry is dereferenced, so the name must be one SetUp wrote into the table.
			return *appearance().getLogicalAnimationTable()->find(CrcString(name));
		}

		// The skeleton posed by the local transforms given, for comparison.
		std::vector<Transform> posed(SkeletalAnimation::Transforms const & locals) const
		{
			// A separate skeleton on the same template, given each local transform in turn;
			// update() then yields the transforms to compare against.
			Skeleton reference(appearance().getSkeletalAppearanceTemplate()->getSkeletonTemplate());
			for (size_t bone = 0; bone < locals.size(); ++bone)
				reference.setLocalTransform(static_cast<int>(bone), false, locals[bone]);
			reference.update();
			return reference.getTransforms();
		}

		void expectPose(std::vector<Transform> const & expected, std::string const & what) const
		{
			std::vector<Transform> const & actual = appearance().getSkeleton()->getTransforms();
			// Sizes are asserted first so the loop never indexes past either vector.
			ASSERT_EQ(actual.size(), expected.size()) << what;
			for (size_t bone = 0; bone < actual.size(); ++bone)
				expectTransform(actual[bone], expected[bone], what + " bone " + std::to_string(bone));
		}

		size_t countInformation(std::string const & text) const
		{
			size_t count = 0;
			// Each information line counts once, however often the text appears in it.
			for (std::string const & line : errors.informations())
				count += line.find(text) != std::string::npos ? 1u : 0u;
			return count;
		}

		std::shared_ptr<Object> object;
		std::unique_ptr<Listener> listener;
	};
}

using namespace SkeletalAppearanceTestNamespace;

TEST_F(SkeletalAppearanceTest, enteringTheWorldPlaysTheInitialStateAndAlterAlwaysAnswersZero)
{
	// No skeleton exists until the object enters the world.
	EXPECT_FALSE(appearance().getSkeleton());
	enter();
	ASSERT_TRUE(appearance().getSkeleton());
	EXPECT_TRUE(appearance().animatesItself());
	ASSERT_TRUE(appearance().getCurrentStateAnimation());
	// Entering plays "stand", whose loop is "idle", at once and with no blend.
	EXPECT_EQ(appearance().getCurrentStateAnimation()->getAnimationName(), CrcString("animation/idle.ans"));
	for (float const elapsed : {0.0f, 0.01f, 0.5f, 3.0f})
		EXPECT_EQ(appearance().alter(elapsed), 0.0f) << elapsed;

	// The skeleton shows the state animation.
	std::shared_ptr<SkeletalAnimation> const state = appearance().getCurrentStateAnimation();
	// With no overlay, the skeleton holds exactly the state animation's pose.
	expectPose(posed(state->getTransforms()), "state pose");

	object->removeFromWorld();
	// Leaving the world drops the skeleton, and alter still answers 0.
	EXPECT_FALSE(appearance().getSkeleton());
	EXPECT_EQ(appearance().alter(0.1f), 0.0f);
}

TEST_F(SkeletalAppearanceTest, theInterfaceHoldsTheLowSixBitsOfTheControlFlags)
{
	enter();
	// 0xFF masked to its low six bits gives 0x3F; 0x41 keeps only bit 0, giving 0x01. The flags
	// are read during alter.
	listener->controlFlags = 0xFFu;
	appearance().alter(0.01f);
	EXPECT_EQ(appearance().getAnimationStateInterface().getControlFlags(), 0x3Fu);
	listener->controlFlags = 0x41u;
	appearance().alter(0.01f);
	EXPECT_EQ(appearance().getAnimationStateInterface().getControlFlags(), 0x01u);
}

TEST_F(SkeletalAppearanceTest, playingTheRunningStateAnimationChangesNothing)
{
	enter();
	appearance().alter(0.2f);
	listener->take();
	std::shared_ptr<SkeletalAnimation> const running = appearance().getCurrentStateAnimation();
	float const time = running->getCurrentTime();
	// Asking again for the loop already playing keeps the same object and clock and reports
	// nothing.
	appearance().playStateAnimation(entry("idle"));
	EXPECT_EQ(appearance().getCurrentStateAnimation(), running);
	EXPECT_EQ(running->getCurrentTime(), time);
	EXPECT_TRUE(listener->take().empty());

	// Another animation cross-fades.
	appearance().playStateAnimation(entry("second"));
	ASSERT_TRUE(appearance().getCurrentStateAnimation());
	EXPECT_NE(appearance().getCurrentStateAnimation(), running);
	// A different animation gives a new blend whose target is the one asked for.
	EXPECT_EQ(appearance().getCurrentStateAnimation()->getTargetAnimation()->getAnimationName(), CrcString("animation/second.ans"));
}

TEST_F(SkeletalAppearanceTest, aLowerPriorityOneShotDoesNotInterruptAndAnEqualOrHigherCrossFades)
{
	enter();
	appearance().playOneShotAnimation(entry("swing6"));
	std::shared_ptr<SkeletalAnimation> const first = appearance().getCurrentAuxiliaryAnimation();
	ASSERT_TRUE(first);
	EXPECT_EQ(first->getPriority(), 6);
	listener->take();

	// Priority 5 under a playing priority 6 is ignored, with no events.
	appearance().playOneShotAnimation(entry("swing5"));
	EXPECT_EQ(appearance().getCurrentAuxiliaryAnimation(), first);
	EXPECT_TRUE(listener->take().empty());

	// Equal priority cross-fades: the old overlay's stop is reported before the new blend's start.
	appearance().playOneShotAnimation(entry("swing6"));
	std::shared_ptr<SkeletalAnimation> const blend = appearance().getCurrentAuxiliaryAnimation();
	ASSERT_TRUE(blend);
	EXPECT_NE(blend, first);
	EXPECT_TRUE(blend->getTargetAnimation());
	std::vector<std::string> const lines = listener->take();
	ASSERT_EQ(lines.size(), 2u);
	EXPECT_EQ(lines[0], std::string("stopped ") + first->getName().getString());
	EXPECT_EQ(lines[1], std::string("started ") + blend->getName().getString());
}

TEST_F(SkeletalAppearanceTest, aMovementStateAnimationClearsTheOverlay)
{
	enter();
	appearance().playOneShotAnimation(entry("second"));
	// At 0.5 s the 0.1 s fade-in is long finished, so the weight is 1.
	appearance().alter(0.5f);
	EXPECT_EQ(appearance().getAuxiliaryWeight(), 1.0f);
	std::shared_ptr<SkeletalAnimation> const overlay = appearance().getCurrentAuxiliaryAnimation();
	listener->take();
	// A movement animation on the state track drops the overlay at once, weight included, and
	// reports its stop.
	appearance().playStateAnimation(entry("run"));
	EXPECT_FALSE(appearance().getCurrentAuxiliaryAnimation());
	EXPECT_EQ(appearance().getAuxiliaryWeight(), 0.0f);
	std::vector<std::string> const lines = listener->take();
	EXPECT_NE(std::find(lines.begin(), lines.end(), std::string("stopped ") + overlay->getName().getString()), lines.end());
}

TEST_F(SkeletalAppearanceTest, theOverlayWeightRisesStaysAndFallsOverTheBlendTime)
{
	enter();
	appearance().playOneShotAnimation(entry("second"));
	float const duration = appearance().getCurrentAuxiliaryAnimation()->getDuration();
	ASSERT_NEAR(duration, 1.0f, 1e-4f);
	// Times after the start, in steps of 0.025 s, and the weight expected.
	float const step = 0.025f;
	float time = 0.0f;
	while (time + step < duration - 1e-4f)
	{
		appearance().alter(step);
		time += step;
		float const remaining = duration - time;
		// Ramps up over 0.1 s and down over the last 0.1 s; at 0.05 s in the weight is 0.5, and
		// 0.05 s before the end it is 0.5 again.
		float const expected = std::min({1.0f, time / 0.1f, remaining / 0.1f});
		EXPECT_NEAR(appearance().getAuxiliaryWeight(), expected, 1e-3f) << time;
	}
	// Past the end, whatever the sum of the steps left.
	appearance().alter(2.0f * step);
	EXPECT_FALSE(appearance().getCurrentAuxiliaryAnimation());
	EXPECT_EQ(appearance().getAuxiliaryWeight(), 0.0f);
}

TEST_F(SkeletalAppearanceTest, aBlendTimeOfZeroOrNotANumberMovesTheWeightAtOnce)
{
	// Zero, negative and NaN blend times all skip the ramp.
	for (float const blendTime : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()})
	{
		SkeletalAppearance::setRootTrackBlendTime(blendTime);
		// Leaves and re-enters each round, so every blend time starts from a fresh skeleton and
		// listener.
		if (object->isInWorld())
			object->removeFromWorld();
		listener.reset();
		enter();
		appearance().playOneShotAnimation(entry("second"));
		appearance().alter(0.1f);
		// Full weight after one 0.1 s frame, where 0.1 s blend time would need the whole frame to
		// ramp.
		EXPECT_EQ(appearance().getAuxiliaryWeight(), 1.0f) << blendTime;
		for (int frame = 0; frame < 8; ++frame)
			appearance().alter(0.1f);
		EXPECT_EQ(appearance().getAuxiliaryWeight(), 1.0f) << blendTime;
		// 1.1 s in, past the 1 s one-shot, so the weight drops to 0 at once.
		appearance().alter(0.2f);
		EXPECT_EQ(appearance().getAuxiliaryWeight(), 0.0f) << blendTime;
		// A NaN blend time must not reach the pose.
		for (Transform const & transform : appearance().getSkeleton()->getTransforms())
			EXPECT_TRUE(std::isfinite(transform.getPosition().x) && std::isfinite(transform.getPosition().y)) << blendTime;
	}
}

TEST_F(SkeletalAppearanceTest, aFullOverlayHidesTheStateEventsAndAnEmptyOneItsOwn)
{
	enter();
	// Past the start of the state animation's "footstep".
	appearance().getCurrentStateAnimation()->setCompletionRatio(0.0f);
	appearance().playOneShotAnimation(entry("swing6"));
	appearance().alter(0.2f);
	EXPECT_EQ(appearance().getAuxiliaryWeight(), 1.0f);
	listener->take();
	// Crosses "footstep" at 0.5 s and "swing" at 0.5 s of the one-shot under a full overlay.
	appearance().alter(0.4f);
	std::vector<std::string> const lines = listener->take();
	EXPECT_EQ(lines, (std::vector<std::string>{"effect " + std::to_string(CrcString("swing").getCrc())}));
}

TEST_F(SkeletalAppearanceTest, stateEventsFireAsClientEffectsAndMappedAnimationEventsPlayOneShots)
{
	enter();
	appearance().getCurrentStateAnimation()->setCompletionRatio(0.0f);
	// From 0.4 s to 0.6 s "idle" crosses "footstep" at 0.5 s, which arrives as a client effect
	// with its name's CRC.
	appearance().alter(0.4f);
	listener->take();
	appearance().alter(0.2f);
	EXPECT_EQ(listener->take(), (std::vector<std::string>{"effect " + std::to_string(CrcString("footstep").getCrc())}));

	// "attack" is mapped by "stand" to "swing6", so a priority 6 overlay starts.
	AnimationEventEvent::get().fire(*object, CrcString("attack"), false);
	ASSERT_TRUE(appearance().getCurrentAuxiliaryAnimation());
	EXPECT_EQ(appearance().getCurrentAuxiliaryAnimation()->getPriority(), 6);
}

TEST_F(SkeletalAppearanceTest, theCompletionRatioEventsAndQueries)
{
	enter();
	EXPECT_EQ(GetCurrentAnimationCompletionRatioQuery::get().ask(*object, 5.0f), 0.0f);
	std::shared_ptr<SkeletalAnimation> const state = appearance().getCurrentStateAnimation();
	// A ratio of 0.5 puts the state clock at half its duration.
	SetAnimationCompletionRatioEvent::get().fire(*object, 0.5f);
	EXPECT_NEAR(state->getCurrentTime(), state->getDuration() * 0.5f, 1e-5f);
	float const time = state->getCurrentTime();
	listener->take();
	// Stopping all animations leaves the state loop playing at the same time and reports no stop.
	StopAllAnimationsEvent::get().fire(*object);
	EXPECT_EQ(appearance().getCurrentStateAnimation(), state);
	EXPECT_EQ(state->getCurrentTime(), time);
	EXPECT_TRUE(listener->take().empty());
}

TEST_F(SkeletalAppearanceTest, halfSpeedHalvesTheAnimationsClock)
{
	enter();
	std::shared_ptr<SkeletalAnimation> const state = appearance().getCurrentStateAnimation();
	state->setCompletionRatio(0.0f);
	SkeletalAppearance::setHalfSpeedAnimations(true);
	// With half speed on, 0.4 s of frame time moves the animation clock 0.2 s.
	appearance().alter(0.4f);
	EXPECT_NEAR(state->getCurrentTime(), 0.2f, 1e-5f);
}

TEST_F(SkeletalAppearanceTest, reportAnimationsNamesWhatStartsAndStops)
{
	// Reporting is turned on before enter so the state start is reported too; errors.clear() then
	// drops it.
	SkeletalAppearance::setReportAnimations(true);
	enter();
	errors.clear();
	appearance().playOneShotAnimation(entry("swing6"));
	// Expected: one "+anim/aux" for the overlay, and one "-anim/sta" and one "+anim/sta" for the
	// state change.
	appearance().playStateAnimation(entry("second"));
	EXPECT_EQ(countInformation("+anim/aux: "), 1u);
	EXPECT_EQ(countInformation("-anim/sta: "), 1u);
	EXPECT_EQ(countInformation("+anim/sta: "), 1u);
	// A blend is reported by its blend name.
	std::shared_ptr<SkeletalAnimation> const blend = appearance().getCurrentStateAnimation();
	ASSERT_TRUE(blend && blend->getTargetAnimation());
	// The blend is reported by its own name, which differs from its target's.
	EXPECT_EQ(countInformation(std::string("+anim/sta: ") + blend->getName().getString()), 1u);
	EXPECT_NE(blend->getName(), blend->getTargetAnimation()->getName());
}

TEST_F(SkeletalAppearanceTest, aMaskedOverlayMovesOnlyItsBonesAndWithoutStateTheBindPoseShows)
{
	enter();
	appearance().getCurrentStateAnimation()->setCompletionRatio(0.0f);
	appearance().playOneShotAnimation(entry("masked"));
	appearance().alter(0.5f);
	ASSERT_EQ(appearance().getAuxiliaryWeight(), 1.0f);
	// The state pose everywhere except bone 2, which takes the masked overlay's pose.
	SkeletalAnimation::Transforms locals = appearance().getCurrentStateAnimation()->getTransforms();
	locals[2] = appearance().getCurrentAuxiliaryAnimation()->getTransforms()[2];
	expectPose(posed(locals), "masked overlay");

	// A character whose table plays nothing shows its skeleton's bind pose.
	std::shared_ptr<SkeletonTemplate const> const skeletonTemplate = appearance().getSkeletalAppearanceTemplate()->getSkeletonTemplate();
	// The table list's default name gives a table that plays nothing.
	write("appearance/still.sat", templateFile(LogicalAnimationTableList::cms_defaultFileName));
	std::shared_ptr<Object> const still = std::make_shared<Object>();
	still->setAppearance(AppearanceTemplateList::fetch(CrcString("appearance/still.sat"))->createAppearance(still.get()));
	// No listener is attached here; the object leaves the world at the end of the test so TearDown
	// need not handle it.
	still->addToWorld();
	SkeletalAppearance & stillAppearance = *still->getAppearance()->asSkeletalAppearance();
	stillAppearance.alter(0.5f);
	EXPECT_FALSE(stillAppearance.getCurrentStateAnimation());
	std::vector<Transform> const & transforms = stillAppearance.getSkeleton()->getTransforms();
	for (size_t bone = 0; bone < transforms.size(); ++bone)
		expectTransform(transforms[bone], skeletonTemplate->getBindTransform(static_cast<int>(bone)), "bind bone " + std::to_string(bone));
	still->removeFromWorld();
}

TEST_F(SkeletalAppearanceTest, aChildOnTheSameSkeletonSharesItAndDoesNotAnimate)
{
	// Made from the same template, so the child is on the same skeleton as its parent.
	std::shared_ptr<Object> const child = makeObject();
	object->addChildObject(child, CrcString());
	enter();
	SkeletalAppearance & childAppearance = *child->getAppearance()->asSkeletalAppearance();
	EXPECT_FALSE(childAppearance.animatesItself());
	// The child uses the parent's skeleton and has no state animation or hierarchy of its own.
	EXPECT_EQ(childAppearance.getSkeleton(), appearance().getSkeleton());
	EXPECT_FALSE(childAppearance.getCurrentStateAnimation());
	EXPECT_FALSE(childAppearance.getAnimationStateHierarchy());
	EXPECT_EQ(childAppearance.alter(0.1f), 0.0f);

	// Declared after the child, so it is destroyed first and never outlives the object it refers
	// to.
	Listener childListener(*child);
	// Play requests and mapped events sent to the child start nothing and report nothing.
	PlayOneShotAnimationEvent::get().fire(*child, entry("swing6"));
	PlayLoopingAnimationEvent::get().fire(*child, entry("swing6"));
	AnimationEventEvent::get().fire(*child, CrcString("attack"), true);
	EXPECT_FALSE(childAppearance.getCurrentAuxiliaryAnimation());
	EXPECT_TRUE(childListener.take().empty());
}

TEST_F(SkeletalAppearanceTest, resettingAnObjectsHierarchyReplaysItsInitialState)
{
	enter();
	// The modifier opens the transition to "guard", whose loop is "second"; 2 s of frames let it
	// settle.
	AddAnimationStateModifierEvent::fire(*object, Crc::calculate("combat"));
	for (int frame = 0; frame < 10; ++frame)
		appearance().alter(0.2f);
	ASSERT_EQ(appearance().getCurrentStateAnimation()->getAnimationName(), CrcString("animation/second.ans"));
	// The reset brings back "stand", so the state track blends toward "idle".
	AnimationStateHierarchy::resetToDefault(*object);
	std::shared_ptr<SkeletalAnimation> const state = appearance().getCurrentStateAnimation();
	ASSERT_TRUE(state && state->getTargetAnimation());
	EXPECT_EQ(state->getTargetAnimation()->getAnimationName(), CrcString("animation/idle.ans"));
}

TEST_F(SkeletalAppearanceTest, aStateTransitionPushesTheOverlayOutAtTheSameRateAndHidesItsEvents)
{
	enter();
	appearance().playOneShotAnimation(entry("swing6"));
	// Half of the 0.1 s blend time gives a weight of 0.5.
	appearance().alter(0.05f);
	EXPECT_NEAR(appearance().getAuxiliaryWeight(), 0.5f, 1e-4f);
	appearance().alter(0.05f);
	ASSERT_NEAR(appearance().getAuxiliaryWeight(), 1.0f, 1e-4f);

	// The transition plays on the state track and pushes the overlay out.
	appearance().playStateTransition(entry("idle"), entry("second"));
	ASSERT_TRUE(appearance().getCurrentStateAnimation()->isTransition());
	listener->take();
	// Down by a quarter each 0.025 s, as it rose; then it stays out while the transition plays,
	// and the overlay's "swing" (0.47 s into it) is not fired.
	float overlayTime = 0.1f;
	// A quarter per 0.025 s, the rise rate of 1 per 0.1 s run backwards.
	for (float const expected : {0.75f, 0.5f, 0.25f, 0.0f})
	{
		appearance().alter(0.025f);
		overlayTime += 0.025f;
		EXPECT_NEAR(appearance().getAuxiliaryWeight(), expected, 1e-4f) << overlayTime;
	}
	std::shared_ptr<SkeletalAnimation> const overlay = appearance().getCurrentAuxiliaryAnimation();
	ASSERT_TRUE(overlay);
	// The overlay stays current at weight 0 while its clock runs past its event, and the event
	// does not fire.
	while (overlayTime < 0.9f)
	{
		appearance().alter(0.025f);
		overlayTime += 0.025f;
		EXPECT_EQ(appearance().getAuxiliaryWeight(), 0.0f) << overlayTime;
	}
	EXPECT_EQ(appearance().getCurrentAuxiliaryAnimation(), overlay);
	EXPECT_GT(overlay->getCurrentTime(), 0.5f);
	std::string const swing = "effect " + std::to_string(CrcString("swing").getCrc());
	for (std::string const & line : listener->take())
		EXPECT_NE(line, swing);
}

TEST_F(SkeletalAppearanceTest, anAdditiveOverlayComposesOntoTheStatePoseEveryFrameAlike)
{
	enter();
	appearance().getCurrentStateAnimation()->setCompletionRatio(0.0f);
	// Set after the state loop has started, so it governs the overlay's 0.5 s fade-in below.
	SkeletalAppearance::setRootTrackBlendTime(0.5f);
	appearance().playOneShotAnimation(entry("nod"));
	std::shared_ptr<SkeletalAnimation> const overlay = appearance().getCurrentAuxiliaryAnimation();
	ASSERT_TRUE(overlay->isAdditive());

	// Half faded in: half the overlay's change since its first frame.
	appearance().alter(0.25f);
	ASSERT_NEAR(appearance().getAuxiliaryWeight(), 0.5f, 1e-5f);
	SkeletalAnimation::Transforms state = appearance().getCurrentStateAnimation()->getTransforms();
	SkeletalAnimation::Transforms change = overlay->getTransforms();
	SkeletalAnimation::Transforms locals = state;
	// Half weight blends from identity toward bone 2's change, then composes that onto the state
	// pose.
	locals[2] = state[2].multiply(Transform::identity.interpolate(change[2], appearance().getAuxiliaryWeight()));
	expectPose(posed(locals), "half-weight additive overlay");

	// Fully in: the whole change, which lifts the head.
	appearance().alter(0.25f);
	ASSERT_EQ(appearance().getAuxiliaryWeight(), 1.0f);
	state = appearance().getCurrentStateAnimation()->getTransforms();
	change = overlay->getTransforms();
	EXPECT_GT(change[2].getPosition().y, 1.0f);
	locals = state;
	// At full weight the whole change is composed onto bone 2's state pose.
	locals[2] = state[2].multiply(change[2]);
	std::vector<Transform> const expected = posed(locals);
	expectPose(expected, "additive overlay");
	// Frames that move no clock keep the pose: the change is not composed again.
	for (int frame = 0; frame < 3; ++frame)
	{
		// A zero-length frame moves no clock, so the pose must stay as it was.
		appearance().alter(0.0f);
		expectPose(expected, "still frame " + std::to_string(frame));
	}

	// Without a mask, fully in, every bone takes the change on its state pose.
	appearance().playOneShotAnimation(entry("lift"));
	appearance().alter(0.3f);
	ASSERT_EQ(appearance().getAuxiliaryWeight(), 1.0f);
	std::shared_ptr<SkeletalAnimation> const lift = appearance().getCurrentAuxiliaryAnimation();
	ASSERT_TRUE(lift && lift->isAdditive() && !lift->getBoneMask());
	state = appearance().getCurrentStateAnimation()->getTransforms();
	change = lift->getTransforms();
	// Without a mask every bone composes its change onto its state pose.
	for (size_t bone = 0; bone < locals.size(); ++bone)
		locals[bone] = state[bone].multiply(change[bone]);
	expectPose(posed(locals), "unmasked additive overlay");
}

TEST_F(SkeletalAppearanceTest, anEventCrossedByBothSidesOfABlendFiresOncePerTrackAndFrame)
{
	enter();
	// The weight rises over a second, so both tracks show.
	SkeletalAppearance::setRootTrackBlendTime(1.0f);
	std::shared_ptr<SkeletalAnimation> const idle = appearance().getCurrentStateAnimation();
	// A ratio of 0.45 s over the duration; from there 0.1 s crosses "footstep" at 0.5 s.
	float const justBefore = 0.45f / idle->getDuration();
	idle->setCompletionRatio(justBefore);
	// Both loops of the state blend run in phase.
	appearance().playStateAnimation(entry("idle2"));
	ASSERT_TRUE(appearance().getCurrentStateAnimation()->getTargetAnimation());
	// A blend of two one-shots of the same animation, both just before "footstep".
	appearance().playOneShotAnimation(entry("step"));
	appearance().getCurrentAuxiliaryAnimation()->setCompletionRatio(justBefore);
	// Playing "step" again cross-fades between two copies; each side is set just before
	// "footstep".
	appearance().playOneShotAnimation(entry("step"));
	std::shared_ptr<SkeletalAnimation> const overlay = appearance().getCurrentAuxiliaryAnimation();
	ASSERT_TRUE(overlay->getTargetAnimation());
	overlay->getTargetAnimation()->setCompletionRatio(justBefore);
	listener->take();

	appearance().alter(0.1f);
	EXPECT_GT(appearance().getAuxiliaryWeight(), 0.0f);
	EXPECT_LT(appearance().getAuxiliaryWeight(), 1.0f);
	std::vector<std::string> effects;
	for (std::string const & line : listener->take())
		if (line.rfind("effect ", 0) == 0)
			effects.push_back(line);
	std::string const footstep = "effect " + std::to_string(CrcString("footstep").getCrc());
	// Four animations cross the event but only two effects fire, one for the state track and one
	// for the overlay.
	EXPECT_EQ(effects, (std::vector<std::string>{footstep, footstep}));
}

TEST_F(SkeletalAppearanceTest, halfSpeedLeavesTheHierarchyTheFullTime)
{
	enter();
	std::shared_ptr<SkeletalAnimation> const state = appearance().getCurrentStateAnimation();
	state->setCompletionRatio(0.0f);
	// The hierarchy's fidget timer is read before half speed is turned on.
	float const fidgetTimer = appearance().getAnimationStateHierarchy()->getFidgetTimer();
	SkeletalAppearance::setHalfSpeedAnimations(true);
	appearance().alter(0.4f);
	EXPECT_NEAR(state->getCurrentTime(), 0.2f, 1e-5f);
	// The animation clock halves but the hierarchy still gets the full 0.4 s.
	EXPECT_NEAR(appearance().getAnimationStateHierarchy()->getFidgetTimer(), fidgetTimer + 0.4f, 1e-5f);
}

TEST_F(SkeletalAppearanceTest, aMovementAnimationTakesItsSpeedFromTheOwnersMovement)
{
	enter();
	MovementVelocitySource source(*object);
	// Speed |(3, 0, 4)| = 5 over the stride 2 gives 2.5.
	source.velocity = Vector(3.0f, 0.0f, 4.0f);
	// Made at 5 / 2 = 2.5 times its speed; on the state track it follows the velocity each frame.
	appearance().getCurrentStateAnimation()->setCompletionRatio(0.0f);
	LogicalAnimationTable::Entry const & stride = entry("stride");
	appearance().playStateAnimation(stride);
	std::shared_ptr<SkeletalAnimation> const blend = appearance().getCurrentStateAnimation();
	std::shared_ptr<SkeletalAnimation> const animation = blend->getTargetAnimation();
	ASSERT_TRUE(animation && animation->isMovement());
	EXPECT_NEAR(animation->getSpeed(), 2.5f, 1e-5f);
	// A second of frames finishes the 0.1 s blend, leaving the stride animation itself on the
	// state track.
	for (int frame = 0; frame < 20; ++frame)
		appearance().alter(0.05f);
	ASSERT_EQ(appearance().getCurrentStateAnimation(), animation);
	source.velocity = Vector(1.0f, 0.0f, 0.0f);
	animation->setCompletionRatio(0.0f);
	appearance().alter(0.2f);
	// Speed 1 over stride 2 gives 0.5, so 0.2 s of frames moves the clock 0.1 s.
	EXPECT_NEAR(animation->getSpeed(), 0.5f, 1e-5f);
	EXPECT_NEAR(animation->getCurrentTime(), 0.1f, 1e-5f);

	// A movement animation of no stride plays at its own speed, whatever the velocity.
	appearance().playStateAnimation(entry("run"));
	std::shared_ptr<SkeletalAnimation> const run = appearance().getCurrentStateAnimation()->getTargetAnimation();
	ASSERT_TRUE(run && run->isMovement());
	// "run" keeps its own speed of 1.
	EXPECT_EQ(run->getSpeed(), 1.0f);
}

TEST_F(SkeletalAppearanceTest, nothingIsLeftOnceTheObjectsLeaveAndTheEngineIsTakenDown)
{
	std::shared_ptr<Object> child = makeObject();
	object->addChildObject(child, CrcString());
	enter();
	appearance().playOneShotAnimation(entry("masked"));
	// Ends with an overlay, a state transition and a child all live, so cleanup has every kind of
	// animation to release.
	appearance().playStateTransition(entry("second"), entry("swing5"));
	for (int frame = 0; frame < 10; ++frame)
	{
		appearance().alter(0.05f);
		child->getAppearance()->alter(0.05f);
	}
	// Released in order: listener, world membership, then the object and child handles.
	listener.reset();
	object->removeFromWorld();
	object.reset();
	child.reset();

	errors.clear();
	// Once the engine is taken down no file resource may stay registered and no leak may be
	// reported.
	SetupSharedEngine::remove();
	EXPECT_EQ(FileResource::getNumberOfRegisteredResources(), 0);
	for (std::string const & line : errors.informations())
		EXPECT_EQ(line.find("reportLeaks"), std::string::npos) << line;
	EXPECT_FALSE(errors.hasWarningContaining("FileResource leaks reported"));
}
