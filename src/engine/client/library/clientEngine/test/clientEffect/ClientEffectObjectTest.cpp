// A playing client effect: its timeline as the recording kinds see it, its play-once records,
// the local player's modifiers, following and drifting, the targets it passes on to its
// children, and its data source going away.
#include "ClientEffectTestKit.h"

#include "shared/clientEffect/KillClientEffectEvent.h"
#include "shared/clientEffect/ParticleTargetLocationEvent.h"
#include "shared/clientEffect/ParticleTargetObjectEvent.h"
#include "shared/clientEffect/ReplaceParticleEmitterObjectTemplateEvent.h"
#include "shared/clientEffect/SetActionContextEvent.h"
#include "shared/clientEffect/SubEffectModifier.h"
#include "shared/clientEffect/SubEffectModifierFactory.h"
#include "shared/clientEffect/SubEffectModifierTrack.h"
#include "shared/clientEffect/SubEffectTemplate.h"

#include "shared/setup/SetupClientEngine.h"

#include "shared/animation/AnimationPropertyTemplate.h"
#include "shared/appearance/Appearance.h"
#include "shared/appearance/AppearanceTemplate.h"
#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/object/GetLinearVelocityQuery.h"

#include "starterDataKit/SampleKitFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

using namespace ClientEffectTestKit;

namespace ClientEffectObjectTestNamespace
{
	// Prints with "%g", so a float such as 2.05f comes out as "2.05" rather than its full binary
	// expansion, which lets the expected log lines be written as short literals; 32 bytes hold any
	// "%g" form of a double.
	std::string text(float const value)
	{
		char buffer[32];
		snprintf(buffer, sizeof(buffer), "%g", static_cast<double>(value));
		return buffer;
	}

	// Writes the components space-separated in parentheses, so Vector(1, 1, 0) becomes "(1 1 0)";
	// the position and velocity checks below compare against this form.
	std::string text(Vector const & value)
	{
		return "(" + text(value.x) + " " + text(value.y) + " " + text(value.z) + ")";
	}

	// One update: what happens first, then the elapsed time.
	struct Step
	{
		// Passed unchanged to ClientEffectObject::alter, so NaN, infinite and negative values
		// reach the effect as they are.
		float elapsed;
		// Runs on the played effect just before that update's alter; an empty function means the
		// step only advances time.
		std::function<void(ClientEffectObject &)> before;
	};

	// These step actions flip switches that outlive the step. run turns lingering and end notices
	// back off when it finishes. The disableAllEffects debug flag is only turned off again by
	// enableAll, so a row that disables all effects must enable them again in a later step.
	void linger(ClientEffectObject &) { RecordingClientEffectKinds::setLingering(true); }
	void finish(ClientEffectObject &) { RecordingClientEffectKinds::setLingering(false); }
	void killEvent(ClientEffectObject & effect) { KillClientEffectEvent::fire(effect); }
	void disableAll(ClientEffectObject &) { setDebugFlag("ClientEngine/ClientEffectObject/disableAllEffects", true); }
	void enableAll(ClientEffectObject &) { setDebugFlag("ClientEngine/ClientEffectObject/disableAllEffects", false); }
	void endNotices(ClientEffectObject &) { RecordingClientEffectKinds::setEndNotices(true); }

	// What is fired on an effect: the targets and replacements it sends on.
	class TargetLog
	{
	public:
		// Subscribes to the three events fired on the given effect, keyed by this object's
		// address. The destructor removes exactly these subscriptions, so the log must be
		// destroyed before the effect.
		explicit TargetLog(Object & effect) : m_effect(effect)
		{
			ParticleTargetObjectEvent::get().subscribe(m_effect, this, &TargetLog::onObject);
			ParticleTargetLocationEvent::get().subscribe(m_effect, this, &TargetLog::onLocation);
			ReplaceParticleEmitterObjectTemplateEvent::get().subscribe(m_effect, this, &TargetLog::onReplace);
		}

		~TargetLog()
		{
			ParticleTargetObjectEvent::get().unsubscribe(m_effect, this, &TargetLog::onObject);
			ParticleTargetLocationEvent::get().unsubscribe(m_effect, this, &TargetLog::onLocation);
			ReplaceParticleEmitterObjectTemplateEvent::get().unsubscribe(m_effect, this, &TargetLog::onReplace);
		}

		// Copying is deleted because a copy would have no subscriptions of its own, yet its
		// destructor would still unsubscribe.
		TargetLog(TargetLog const &) = delete;
		TargetLog & operator=(TargetLog const &) = delete;

		// A null target is logged as "object -1", so an empty target still leaves a line in the
		// log.
		void onObject(std::shared_ptr<Object> const & target) { lines.push_back("object " + std::to_string(target ? target->getNetworkId() : -1)); }
		void onLocation(Vector const & location) { lines.push_back("location " + text(location)); }
		void onReplace(CrcString const & emitter, CrcString const & objectTemplate) { lines.push_back("replace " + emitter.getStdString() + " " + objectTemplate.getStdString()); }

		// Filled in the order the events arrive; tests clear it between phases to check only what
		// one action fired.
		std::vector<std::string> lines;

	private:
		// Held by reference and used again in the destructor, which is why the effect must outlive
		// the log.
		Object & m_effect;
	};

	// oneTrack is public and static because the character test outside this fixture also builds
	// its effect file with it.
	class ClientEffectObjectTest : public ClientEffectTest
	{
	public:
		// One track "t" of the modifiers.
		static Effect oneTrack(std::vector<Modifier> const & modifiers, bool const looping = false, bool const killImmediately = false)
		{
			Effect effect;
			effect.looping = looping;
			effect.killImmediately = killImmediately;
			// A single sub-effect named "t" whose track holds every given modifier, so log lines
			// such as "created t" and "stopped t" refer to it.
			effect.tracks = {{"t", modifiers}};
			return effect;
		}

	protected:

		// Plays the effect through the steps: the kinds' log, then each update's answer and
		// window; at the end the effect leaves the world, as the world takes out an effect
		// that answers -1.
		std::vector<std::string> run(std::string const & name, Effect const & effect, std::vector<Step> const & steps)
		{
			// play returns null when no effect was made, and then the single line "not played"
			// stands for the whole log. The log is cleared after play, so the expected lines begin
			// with what the first update does.
			std::shared_ptr<ClientEffectObject> const played = play(load(name, effect));
			if (!played)
				return {"not played"};
			log().clear();
			for (Step const & step : steps)
			{
				if (step.before)
					step.before(*played);
				// The answer is recorded with the window [previous current] after the update. In
				// the rows, 0 means the effect stays and -1 means it asks to be taken out.
				float const answer = played->alter(step.elapsed);
				log().push_back("-> " + text(answer) + " [" + text(played->getPreviousTime()) + " " + text(played->getCurrentTime()) + "]");
			}
			// An effect that answered -1 is still in the world here, as the removal rows show, so
			// it is taken out to mimic the world. Whatever removal logs, such as "stopped t" in
			// the looping row, comes before "left the world".
			if (played->isInWorld())
			{
				played->removeFromWorld();
				log().push_back("left the world");
			}
			std::vector<std::string> const result = log();
			// Reset after the log is copied so the next row starts with both recording switches
			// off, whatever its steps left set.
			RecordingClientEffectKinds::setLingering(false);
			RecordingClientEffectKinds::setEndNotices(false);
			return result;
		}

		// The null fourth argument means no particle target object. The effect goes into the world
		// only when one was made, and keep holds the returned object, so a failed creation gives
		// back null.
		std::shared_ptr<ClientEffectObject> attached(std::shared_ptr<ClientEffectObjectTemplate const> const & effectTemplate, std::shared_ptr<Object> const & target, Transform const & offset)
		{
			std::shared_ptr<Object> const effect = ClientEffectObject::createAttached(*data, effectTemplate, target, nullptr, offset);
			if (effect)
				effect->addToWorld();
			return std::static_pointer_cast<ClientEffectObject>(keep(effect));
		}
	};
}

using namespace ClientEffectObjectTestNamespace;

TEST_F(ClientEffectObjectTest, theTimelineMakesAppliesStopsAndDropsSubEffectsAndEndsTheEffect)
{
	// The fourth field of atZero is set and its range ends at 0. The rows show that without
	// looping this kills the effect on the first update.
	Modifier const zeroToTwo{"m", 0.0f, 2.0f};
	Modifier const atZero{"m", 0.0f, 0.0f, true};
	struct Row
	{
		char const * what;
		Effect effect;
		std::vector<Step> steps;
		std::vector<std::string> expected;
	};
	// In the first row, steps of 1 and 1.05 carry the time to 2.05, past the range end of 2. That
	// update still answers 0. The stop, the removal and the -1 come in the next update, with
	// window [2.05 2.55], since nothing lingers. Across the rows, the -1 arrives in the update
	// after the one whose window passes the end.
	std::vector<Row> const rows = {
		{"not looping: killed at 2.05, and a sub-effect that finishes when stopped is gone in that update", oneTrack({zeroToTwo}), {{1.0f}, {1.05f}, {0.5f}},
			{"created t", "applied m [0 2] at 1", "-> 0 [0 1]", "applied m [0 2] at 2.05", "-> 0 [1 2.05]", "stopped t", "removed t", "-> -1 [2.05 2.55]", "left the world"}},
		{"not looping: a sub-effect that lingers keeps the killed effect until it finishes", oneTrack({zeroToTwo}), {{1.0f, linger}, {1.05f}, {0.5f}, {0.25f}, {0.25f, finish}},
			{"created t", "applied m [0 2] at 1", "-> 0 [0 1]", "applied m [0 2] at 2.05", "-> 0 [1 2.05]", "stopped t", "-> 0 [2.05 2.55]", "-> 0 [2.55 2.8]", "removed t", "-> -1 [2.8 3.05]", "left the world"}},
		{"killing immediately cuts a lingering sub-effect off when the timeline ends", oneTrack({zeroToTwo}, false, true), {{1.0f, linger}, {1.05f}, {0.5f}},
			{"created t", "applied m [0 2] at 1", "-> 0 [0 1]", "applied m [0 2] at 2.05", "-> 0 [1 2.05]", "stopped t", "removed t", "-> -1 [2.05 2.55]", "left the world"}},
		{"killing immediately: after a kill event the next update asks for removal, and leaving the world stops it", oneTrack({zeroToTwo}, false, true), {{0.5f}, {0.5f, killEvent}},
			{"created t", "applied m [0 2] at 0.5", "-> 0 [0 0.5]", "-> -1 [0 0.5]", "stopped t", "removed t", "left the world"}},
		{"killed by the event, a sub-effect that finishes when stopped is gone in the next update", oneTrack({zeroToTwo}), {{0.5f}, {0.5f, killEvent}},
			{"created t", "applied m [0 2] at 0.5", "-> 0 [0 0.5]", "stopped t", "applied m [0 2] at 1", "removed t", "-> -1 [0.5 1]", "left the world"}},
		{"looping: at 2.03 the window wraps to (0.03, 0.08) and the sub-effect runs on", oneTrack({zeroToTwo}, true), {{1.0f}, {1.03f}, {0.05f}},
			{"created t", "applied m [0 2] at 1", "-> 0 [0 1]", "applied m [0 2] at 2.03", "-> 0 [1 2.03]", "applied m [0 2] at 0.08", "-> 0 [0.03 0.08]", "stopped t", "removed t", "left the world"}},
		{"a range ending at 0 is killed at once", oneTrack({atZero}), {{0.5f}}, {"-> -1 [0 0.5]", "left the world"}},
		{"looping with a range ending at 0 keeps the window (0, elapsed) until killed", oneTrack({atZero}, true), {{0.5f}, {0.25f}, {0.1f, killEvent}},
			{"created t", "applied m [0 0] at 0.5", "-> 0 [0 0.5]", "applied m [0 0] at 0.25", "-> 0 [0 0.25]", "stopped t", "applied m [0 0] at 0.1", "removed t", "-> -1 [0 0.1]", "left the world"}},
		{"a track whose sub-effect was dropped never starts again", oneTrack({{"a", 0.0f, 1.0f}, {"b", 2.0f, 3.0f}}), {{0.5f}, {1.0f}, {0.25f}, {0.5f}, {1.0f}, {0.1f}},
			{"created t", "applied a [0 1] at 0.5", "-> 0 [0 0.5]", "applied a [0 1] at 1.5", "-> 0 [0.5 1.5]", "stopped t", "removed t", "-> 0 [1.5 1.75]", "-> 0 [1.75 2.25]",
				"-> 0 [2.25 3.25]", "-> -1 [3.25 3.35]", "left the world"}},
		{"every effect asks for removal while all effects are disabled", oneTrack({zeroToTwo}), {{0.5f}, {0.5f, disableAll}, {0.5f, enableAll}},
			{"created t", "applied m [0 2] at 0.5", "-> 0 [0 0.5]", "-> -1 [0 0.5]", "applied m [0 2] at 1", "-> 0 [0.5 1]", "stopped t", "removed t", "left the world"}},
		{"an elapsed time that is NaN, infinite or negative counts as 0", oneTrack({zeroToTwo}), {{0.5f}, {NAN}, {INFINITY}, {-1.0f}},
			{"created t", "applied m [0 2] at 0.5", "-> 0 [0 0.5]", "applied m [0 2] at 0.5", "-> 0 [0.5 0.5]", "applied m [0 2] at 0.5", "-> 0 [0.5 0.5]", "applied m [0 2] at 0.5", "-> 0 [0.5 0.5]",
				"stopped t", "removed t", "left the world"}},
		{"a modifier that asks for it hears the end once", oneTrack({{"m", 0.0f, 1.0f}}, false, true), {{0.5f, endNotices}, {1.0f}, {0.1f}},
			{"created t", "applied m [0 1] at 0.5", "-> 0 [0 0.5]", "applied m [0 1] at 1.5", "-> 0 [0.5 1.5]", "stopped t", "removed t", "ended m t", "-> -1 [1.5 1.6]", "left the world"}},
		{"an effect without tracks asks for removal at once", Effect(), {{0.5f}}, {"-> -1 [0 0]", "left the world"}},
	};
	// Each row is loaded under its own file name, rowN.cef, so no row plays a template written for
	// another.
	for (size_t i = 0; i < rows.size(); ++i)
		EXPECT_EQ(run("clienteffect/row" + std::to_string(i) + ".cef", rows[i].effect, rows[i].steps), rows[i].expected) << rows[i].what;
}

// The windows of every track apply in one order, start then end, equal windows in track-list
// order; a track edited while the effect plays is played as edited from the next update on.
TEST_F(ClientEffectObjectTest, theTracksModifiersApplyInWindowOrderAndATrackEditedWhilePlayingTakesEffectAtTheNextUpdate)
{
	// Track a lists "late" [1 3] before "same" [0 2], and b lists "first" [0 1] before "same too"
	// [0 2]. Ordered by start and then end, the first update applies first, same, same too, late.
	// So b is created before a, and the two equal windows keep track-list order, a before b.
	Effect effect;
	effect.tracks = {{"a", {{"late", 1.0f, 3.0f}, {"same", 0.0f, 2.0f}}}, {"b", {{"first", 0.0f, 1.0f}, {"same too", 0.0f, 2.0f}}}};
	std::shared_ptr<ClientEffectObjectTemplate const> const effectTemplate = load("clienteffect/edited.cef", effect);
	std::shared_ptr<ClientEffectObject> const played = play(effectTemplate);
	ASSERT_NE(played, nullptr);
	log().clear();
	played->alter(1.5f);
	EXPECT_EQ(log(), (std::vector<std::string>{"created b", "applied first [0 1] at 1.5", "created a", "applied same [0 2] at 1.5", "applied same too [0 2] at 1.5", "applied late [1 3] at 1.5"}));

	// The tracks are taken from the very template the playing effect was made from. Editing them
	// changes what that effect plays from its next update.
	SubEffectModifierTrack & trackA = effectTemplate->getSubEffectTemplates()[0]->getModifierTrack();
	SubEffectModifierTrack & trackB = effectTemplate->getSubEffectTemplates()[1]->getModifierTrack();
	for (SubEffectModifierTrack::Modifiers::value_type const & entry : trackA.getModifiers())
		if (entry.second->getName() == CrcString("late"))
		{
			// The loop stops right after removing an entry, so it never steps on through the
			// container it just changed.
			trackA.remove(entry.second.get());
			break;
		}
	// Made through the factory under the recording kinds' modifier name, so it logs "applied" like
	// the others. Its range [0.5 5] starts after the two [0 2] windows, so it is applied after
	// them.
	std::shared_ptr<SubEffectModifier> const added = SubEffectModifierFactory::create(CrcString(RecordingClientEffectKinds::cms_modifierName));
	ASSERT_NE(added, nullptr);
	added->setName(CrcString("added"));
	trackB.add(added, 0.5f, 5.0f);
	log().clear();
	played->alter(0.25f);
	// "late" is gone, and "first" is no longer applied at 1.75 because its window [0 1] has
	// passed.
	EXPECT_EQ(log(), (std::vector<std::string>{"applied same [0 2] at 1.75", "applied same too [0 2] at 1.75", "applied added [0.5 5] at 1.75"}));
}

TEST_F(ClientEffectObjectTest, aPlayOnceEffectIsRefusedUntilItsRecordIsClearedAndBothSwitchesCountAsPerSession)
{
	Effect perSession;
	perSession.oncePerSession = true;
	Effect perZone;
	perZone.oncePerZoneEntry = true;
	Effect both;
	both.oncePerSession = true;
	both.oncePerZoneEntry = true;
	std::shared_ptr<ClientEffectObjectTemplate const> const session = load("clienteffect/session.cef", perSession);
	std::shared_ptr<ClientEffectObjectTemplate const> const zone = load("clienteffect/zone.cef", perZone);
	std::shared_ptr<ClientEffectObjectTemplate const> const twice = load("clienteffect/both.cef", both);
	std::shared_ptr<ClientEffectObjectTemplate const> const always = load("clienteffect/always.cef", Effect());
	// An effect that is refused comes back null, so plays reports false. keep holds every effect
	// that is made, so each made effect stays alive.
	auto plays = [this](std::shared_ptr<ClientEffectObjectTemplate const> const & effectTemplate) {
		return keep(ClientEffectObject::create(*data, effectTemplate, nullptr, Transform::identity)) != nullptr;
	};
	auto playsEach = [&plays, &session, &zone, &twice, &always] {
		return std::vector<bool>{plays(session), plays(zone), plays(twice), plays(always)};
	};

	// The first round plays all four. After it, each play-once template has a record and only the
	// effect without switches plays again.
	EXPECT_EQ(playsEach(), (std::vector<bool>{true, true, true, true}));
	EXPECT_EQ(playsEach(), (std::vector<bool>{false, false, false, true}));
	// Five effects were added: the four from the first round and the one switch-free effect of the
	// second. A refused effect is never added.
	EXPECT_EQ(data->added.size(), 5u);
	ClientEffectObject::clearPlayedOncePerZoneEntry();
	// Clearing the zone-entry records lets only the zone-only template play again. The template
	// with both switches stays refused, because it counts as played once per session.
	EXPECT_EQ(playsEach(), (std::vector<bool>{false, true, false, true}));
	ClientEffectObject::clearPlayedOncePerSession();
	// Clearing the session records frees the session and both-switch templates. The zone template
	// is refused again because it played in the previous round and its record was not cleared
	// after that.
	EXPECT_EQ(playsEach(), (std::vector<bool>{true, false, true, true}));
}

TEST_F(ClientEffectObjectTest, aLocalPlayersModifierActsOnlyOnAnEffectOnTheLocalPlayerAndNeverWithLocalEffectsDisabled)
{
	// The fifth field marks "mine" as the modifier that acts only for the local player. "anyone's"
	// applies whatever the target.
	std::shared_ptr<ClientEffectObjectTemplate const> const effectTemplate = load("clienteffect/local.cef", oneTrack({{"mine", 0.0f, 5.0f, false, true}, {"anyone's", 0.0f, 5.0f}}));
	std::shared_ptr<Object> const player = makeObject(Vector(0.0f, 0.0f, 0.0f));
	std::shared_ptr<Object> const other = makeObject(Vector(1.0f, 0.0f, 0.0f));
	data->localPlayer = player;
	auto applied = [this, &effectTemplate](std::shared_ptr<Object> const & target) {
		log().clear();
		// A null target plays the effect unattached, so no target can be the local player.
		std::shared_ptr<ClientEffectObject> const effect = target ? attached(effectTemplate, target, Transform::identity) : play(effectTemplate);
		effect->alter(0.5f);
		std::vector<std::string> names;
		// Keeps only the name after "applied ", up to the next space. The names used here hold no
		// spaces, so each is taken whole.
		for (std::string const & line : log())
			if (line.rfind("applied ", 0) == 0)
				names.push_back(line.substr(8, line.find(' ', 8) - 8));
		return names;
	};

	EXPECT_EQ(applied(player), (std::vector<std::string>{"mine", "anyone's"}));
	EXPECT_EQ(applied(other), (std::vector<std::string>{"anyone's"}));
	EXPECT_EQ(applied(nullptr), (std::vector<std::string>{"anyone's"}));
	// With local effects disabled, even the local player's own effect skips "mine". The flag is
	// turned off again before the test ends.
	setDebugFlag("ClientEngine/ClientEffectObject/disableLocalEffects", true);
	EXPECT_EQ(applied(player), (std::vector<std::string>{"anyone's"}));
	setDebugFlag("ClientEngine/ClientEffectObject/disableLocalEffects", false);
}

TEST_F(ClientEffectObjectTest, anAttachedEffectFollowsItsTargetAndDriftsOnWithItsLastVelocityOnceTheTargetIsGone)
{
	std::shared_ptr<ClientEffectObjectTemplate const> const effectTemplate = load("clienteffect/follow.cef", oneTrack({{"m", 0.0f, 10.0f}}));
	std::shared_ptr<Object> target = std::make_shared<Object>();
	target->setPosition_p(Vector(1.0f, 0.0f, 0.0f));
	target->addToWorld();
	// The source answers velocity queries for the target while it lives, and it is destroyed
	// before the target is.
	std::unique_ptr<LinearVelocitySource> velocity = std::make_unique<LinearVelocitySource>(*target);
	velocity->velocity = Vector(2.0f, 0.0f, 0.0f);
	Transform offset;
	offset.setPosition(Vector(0.0f, 1.0f, 0.0f));
	std::shared_ptr<ClientEffectObject> const effect = attached(effectTemplate, target, offset);
	// The target is at (1 0 0) and the offset is (0 1 0), so the attached effect starts at (1 1
	// 0).
	EXPECT_EQ(text(effect->getPosition_w()), "(1 1 0)");
	EXPECT_EQ(effect->getAttachTarget(), target);
	EXPECT_EQ(effect->getRootObject(), target);

	target->setPosition_p(Vector(5.0f, 0.0f, 0.0f));
	// The target moved to x = 5 and the effect follows to (5 1 0). It also takes the source's (2 0
	// 0) as its own velocity.
	effect->alter(0.5f);
	EXPECT_EQ(text(effect->getPosition_w()), "(5 1 0)");
	EXPECT_EQ(text(effect->getVelocity()), "(2 0 0)");

	velocity.reset();
	target->removeFromWorld();
	target.reset();
	// Each update moves it by the velocity times the length of the update before.
	effect->alter(0.25f);
	// After the target is gone, the previous update lasted 0.5, so 5 + 2 × 0.5 = 6. The next
	// update of 0.1 adds 2 × 0.25, the length of the update before it, giving 6.5.
	EXPECT_EQ(text(effect->getPosition_w()), "(6 1 0)");
	effect->alter(0.1f);
	EXPECT_EQ(text(effect->getPosition_w()), "(6.5 1 0)");
	EXPECT_EQ(effect->getAttachTarget(), nullptr);
	// With no target left, the effect becomes its own root object.
	EXPECT_EQ(effect->getRootObject(), effect);
}

// The velocity is asked again each update: of whoever answers now, and of the root of a
// target that is a child.
TEST_F(ClientEffectObjectTest, anAttachedEffectTakesEachUpdateTheVelocityItsTargetsRootAnswersThen)
{
	std::shared_ptr<ClientEffectObjectTemplate const> const effectTemplate = load("clienteffect/velocity.cef", oneTrack({{"m", 0.0f, 10.0f}}));
	std::shared_ptr<Object> const root = makeObject(Vector(0.0f, 0.0f, 0.0f));
	std::shared_ptr<Object> const child = std::make_shared<Object>();
	// The child hangs under root at an empty hardpoint name, so an effect attached to it has root
	// as its target's root.
	root->addChildObject(child, CrcString());
	std::shared_ptr<ClientEffectObject> const onRoot = attached(effectTemplate, root, Transform::identity);
	std::shared_ptr<ClientEffectObject> const onChild = attached(effectTemplate, child, Transform::identity);
	auto const velocities = [&] {
		onRoot->alter(0.1f);
		onChild->alter(0.1f);
		return text(onRoot->getVelocity()) + " " + text(onChild->getVelocity());
	};

	// With no velocity source answering, both effects report zero velocity.
	EXPECT_EQ(velocities(), "(0 0 0) (0 0 0)");
	std::unique_ptr<LinearVelocitySource> velocity = std::make_unique<LinearVelocitySource>(*root);
	velocity->velocity = Vector(2.0f, 0.0f, 0.0f);
	EXPECT_EQ(velocities(), "(2 0 0) (2 0 0)");
	velocity->velocity = Vector(0.0f, 3.0f, 0.0f);
	EXPECT_EQ(velocities(), "(0 3 0) (0 3 0)");
	// The child's own answer is not the one asked: its root's is.
	std::unique_ptr<LinearVelocitySource> childVelocity = std::make_unique<LinearVelocitySource>(*child);
	childVelocity->velocity = Vector(9.0f, 9.0f, 9.0f);
	EXPECT_EQ(velocities(), "(0 3 0) (0 3 0)");
	// After the source is gone the answer falls back to zero, so no earlier velocity is kept.
	velocity.reset();
	EXPECT_EQ(velocities(), "(0 0 0) (0 0 0)");
	velocity = std::make_unique<LinearVelocitySource>(*root);
	velocity->velocity = Vector(0.0f, 0.0f, 4.0f);
	EXPECT_EQ(velocities(), "(0 0 4) (0 0 4)");
	childVelocity.reset();
	velocity.reset();
}

// The target is not held while it is followed: an answerer that destroys it is the last to
// see it, and the effect moves to where it was, telling of the move with the velocity just
// answered; the next update drifts on with it.
TEST_F(ClientEffectObjectTest, anAttachedEffectMovesWithTheVelocityJustAnsweredEvenWhenTheAnswererDestroysTheTarget)
{
	// Answers the target's velocity query. When told to, it first unsubscribes itself, then takes
	// the target out of the world and drops the last strong reference, all in the middle of the
	// effect's update.
	struct Answerer
	{
		Vector answer()
		{
			if (destroyTarget)
			{
				GetLinearVelocityQuery::get().unsubscribe(*target, this, &Answerer::answer);
				target->removeFromWorld();
				target.reset();
			}
			return Vector(2.0f, 0.0f, 0.0f);
		}
		// Records the effect's velocity at the moment the effect reports that it moved, to show
		// the velocity was already stored when the move was told.
		void onMoved(Object &, Transform const &) { velocitiesSeenMoving.push_back(text(effect->getVelocity())); }

		std::shared_ptr<Object> target;
		ClientEffectObject * effect = nullptr;
		bool destroyTarget = false;
		std::vector<std::string> velocitiesSeenMoving;
	};
	// Subscribes by event name to the move notice the effect fires on itself.
	EventType<Object &, Transform const &> const moved("ObjectPositionAndRotationChangedEvent");
	std::shared_ptr<ClientEffectObjectTemplate const> const effectTemplate = load("clienteffect/doomed.cef", oneTrack({{"m", 0.0f, 10.0f}}));
	Answerer answerer;
	answerer.target = std::make_shared<Object>();
	answerer.target->addToWorld();
	GetLinearVelocityQuery::get().subscribe(*answerer.target, &answerer, &Answerer::answer);
	std::shared_ptr<ClientEffectObject> const effect = attached(effectTemplate, answerer.target, Transform::identity);
	// A raw pointer is enough, since the shared pointer named effect holds the object for the
	// whole test.
	answerer.effect = effect.get();
	moved.subscribe(*effect, &answerer, &Answerer::onMoved);

	answerer.target->setPosition_p(Vector(1.0f, 0.0f, 0.0f));
	answerer.destroyTarget = true;
	// During this update the answerer destroys the target. The effect still moves to the target's
	// last position, (1 0 0), and its move notice sees the velocity (2 0 0) answered in the same
	// update.
	effect->alter(0.5f);
	EXPECT_EQ(answerer.target, nullptr);
	EXPECT_EQ(text(effect->getPosition_w()), "(1 0 0)");
	EXPECT_EQ(answerer.velocitiesSeenMoving, (std::vector<std::string>{"(2 0 0)"}));
	effect->alter(0.25f);
	// The next update drifts by 2 × 0.5, the previous update's length: 1 + 1 = 2.
	EXPECT_EQ(text(effect->getPosition_w()), "(2 0 0)");
	EXPECT_EQ(effect->getAttachTarget(), nullptr);
	// Unsubscribed while answerer is still alive, since the subscription holds its address.
	moved.unsubscribe(*effect, &answerer, &Answerer::onMoved);
}

TEST_F(ClientEffectObjectTest, anEffectAtAHardpointTheTargetLacksStartsAtTheTargetAndFollowsIt)
{
	std::shared_ptr<ClientEffectObjectTemplate const> const effectTemplate = load("clienteffect/hardpoint.cef", oneTrack({{"m", 0.0f, 10.0f}}));
	std::shared_ptr<Object> const target = makeObject(Vector(3.0f, 0.0f, 0.0f));
	// An empty name and a name the target has no hardpoint for both leave the effect at the
	// target's own position.
	for (char const * const name : {"", "nowhere"})
	{
		std::shared_ptr<ClientEffectObject> const effect = std::static_pointer_cast<ClientEffectObject>(keep(ClientEffectObject::createAtHardpoint(*data, effectTemplate, target, nullptr, CrcString(name))));
		ASSERT_NE(effect, nullptr);
		effect->addToWorld();
		EXPECT_EQ(text(effect->getPosition_w()), "(3 0 0)") << name;
		EXPECT_EQ(effect->getAttachTarget(), target);
	}
}

TEST_F(ClientEffectObjectTest, aChildAddedUnderTheEffectGetsItsTargetAndItsReplacementsInNameOrder)
{
	std::shared_ptr<Object> const target = makeObject(Vector(0.0f, 0.0f, 0.0f));
	// The network id 7 is what the forwarded object target shows as "object 7".
	target->setNetworkId(7);
	std::shared_ptr<ClientEffectObject> const effect = std::static_pointer_cast<ClientEffectObject>(
		keep(ClientEffectObject::create(*data, load("clienteffect/targets.cef", Effect()), target, Transform::identity)));
	ASSERT_NE(effect, nullptr);
	effect->addToWorld();
	EXPECT_EQ(effect->getParticleTargetObject(), target);
	for (char const * const emitter : {"smoke", "fire", "ash", "spark"})
		ReplaceParticleEmitterObjectTemplateEvent::fire(*effect, CrcString(emitter), CrcString(std::string("object/") + emitter + "_old.obt"));
	ReplaceParticleEmitterObjectTemplateEvent::fire(*effect, CrcString("fire"), CrcString("object/fire.obt"));
	std::vector<CrcString> order = {CrcString("smoke"), CrcString("fire"), CrcString("ash"), CrcString("spark")};
	// The order is CrcString's own ordering, the same one std::sort uses here. The replacements
	// reach a child in that order, not in the order they were fired.
	std::sort(order.begin(), order.end());

	// The log is started after the fires, so it hears only what adding a child passes on: the
	// object target first, then one line per emitter.
	TargetLog heard(*effect);
	effect->addChildObject(std::make_shared<Object>(), CrcString());
	std::vector<std::string> expected = {"object 7"};
	for (CrcString const & emitter : order)
		expected.push_back("replace " + emitter.getStdString() + " " + (emitter.getStdString() == "fire" ? "object/fire.obt" : "object/" + emitter.getStdString() + "_old.obt"));
	EXPECT_EQ(heard.lines, expected);

	// A location sent after an object target wins, and a child of a child tells the effect nothing.
	ParticleTargetLocationEvent::fire(*effect, Vector(1.0f, 2.0f, 3.0f));
	std::shared_ptr<Object> const child = std::make_shared<Object>();
	heard.lines.clear();
	effect->addChildObject(child, CrcString());
	// The location is passed on first, and the object target is cleared.
	EXPECT_EQ(heard.lines.front(), "location (1 2 3)");
	EXPECT_EQ(effect->getParticleTargetObject(), nullptr);
	heard.lines.clear();
	child->addChildObject(std::make_shared<Object>(), CrcString());
	// Adding a grandchild under the effect's child fires nothing on the effect.
	EXPECT_TRUE(heard.lines.empty());
}

TEST_F(ClientEffectObjectTest, anEffectKeepsAtMost64ReplacementsAndWarnsOnceAboutTheRest)
{
	std::shared_ptr<ClientEffectObject> const effect = play(load("clienteffect/many.cef", Effect()));
	// 66 replacements are fired, emitter0 through emitter65. The first 64 are kept, emitter64 and
	// emitter65 are dropped, and only one warning is given.
	for (int i = 0; i < 66; ++i)
		ReplaceParticleEmitterObjectTemplateEvent::fire(*effect, CrcString("emitter" + std::to_string(i)), CrcString("object/spark.obt"));
	EXPECT_EQ(errors.countWarningsContaining("emitter replacements"), 1u);
	EXPECT_TRUE(errors.hasWarningContaining("64 emitter replacements already; the replacement of [emitter64] and any further ones are dropped"));
	// One it holds still changes.
	ReplaceParticleEmitterObjectTemplateEvent::fire(*effect, CrcString("emitter0"), CrcString("object/ash.obt"));

	TargetLog heard(*effect);
	effect->addChildObject(std::make_shared<Object>(), CrcString());
	// The child hears 64 lines: emitter64 is absent, and emitter0 carries its later template.
	EXPECT_EQ(heard.lines.size(), 64u);
	EXPECT_EQ(std::count(heard.lines.begin(), heard.lines.end(), "replace emitter64 object/spark.obt"), 0);
	EXPECT_EQ(std::count(heard.lines.begin(), heard.lines.end(), "replace emitter0 object/ash.obt"), 1);
}

TEST_F(ClientEffectObjectTest, anEffectActsOnItselfUntilAnActionContextIsSet)
{
	std::shared_ptr<ClientEffectObject> const effect = play(load("clienteffect/action.cef", Effect()));
	// With no action context set, the effect is both its own action source and its own target.
	EXPECT_EQ(effect->getActionSource(), effect);
	EXPECT_EQ(effect->getActionTarget(), effect);
	std::shared_ptr<Object> const source = makeObject(Vector(0.0f, 0.0f, 0.0f));
	std::shared_ptr<Object> const target = makeObject(Vector(1.0f, 0.0f, 0.0f));
	SetActionContextEvent::fire(*effect, source, target);
	EXPECT_EQ(effect->getActionSource(), source);
	EXPECT_EQ(effect->getActionTarget(), target);
}

TEST_F(ClientEffectObjectTest, anEffectHandsItsDataSourceToItsClientDataPropertyAndPlaysOnWhenTheSourceIsGone)
{
	std::shared_ptr<Object> const player = makeObject(Vector(0.0f, 0.0f, 0.0f));
	data->localPlayer = player;
	std::shared_ptr<ClientEffectObject> const effect = attached(load("clienteffect/orphan.cef", oneTrack({{"mine", 0.0f, 1.0f, false, true}, {"anyone's", 0.0f, 1.0f}})), player, Transform::identity);
	ASSERT_NE(effect, nullptr);
	// Making the effect adds it to its data source, and the effect answers the data query with
	// that source.
	EXPECT_EQ(data->added, (std::vector<std::shared_ptr<Object>>{effect}));
	EXPECT_EQ(GetClientDataInterfaceQuery::query(*effect), data);
	EXPECT_EQ(effect->getClientDataInterface(), data);

	// The scene that owned the source closes; the effect runs on without it.
	data->added.clear();
	// data is reset here. Because the data source is gone, the effect reports no client data, and
	// "mine" is no longer applied, as no local player is known.
	data.reset();
	EXPECT_EQ(effect->getClientDataInterface(), nullptr);
	EXPECT_EQ(GetClientDataInterfaceQuery::query(*effect), nullptr);
	log().clear();
	EXPECT_EQ(effect->alter(0.5f), 0.0f);
	EXPECT_EQ(log(), (std::vector<std::string>{"created t", "applied anyone's [0 1] at 0.5"}));
	// The window [0.5 1.25] passes the end at 1 and the update still answers 0. The next update,
	// with no sub-effect lingering, asks for removal.
	EXPECT_EQ(effect->alter(0.75f), 0.0f);
	EXPECT_EQ(effect->alter(0.1f), -1.0f);
}

TEST_F(ClientEffectObjectTest, theNameFormsFetchTheTemplateAndMakeNothingOfAFileThatIsNotAnEffect)
{
	// A file of another object kind, used to show that a name which does not name a client effect
	// makes nothing.
	kit.writeFile("object/thing.obt", DataFileBuilder().form("OBJT").form("0003").form("PROP").end().end().end().toIff());
	write("clienteffect/named.cef", oneTrack({{"m", 0.0f, 1.0f}}));
	std::shared_ptr<Object> const target = makeObject(Vector(2.0f, 0.0f, 0.0f));
	std::shared_ptr<Object> const aim = makeObject(Vector(0.0f, 0.0f, 9.0f));
	Transform offset;
	offset.setPosition(Vector(0.0f, 1.0f, 0.0f));

	// The name form loads the template itself. The fourth argument becomes the particle target,
	// and the offset (0 1 0) puts the effect at (2 1 0) above the target at (2 0 0).
	std::shared_ptr<ClientEffectObject> const onTarget = std::dynamic_pointer_cast<ClientEffectObject>(keep(ClientEffectObject::createAttached(data, CrcString("clienteffect/named.cef"), target, aim, offset)));
	ASSERT_NE(onTarget, nullptr);
	EXPECT_EQ(onTarget->getObjectTemplateName().getStdString(), "clienteffect/named.cef");
	EXPECT_EQ(onTarget->getAttachTarget(), target);
	EXPECT_EQ(onTarget->getParticleTargetObject(), aim);
	EXPECT_EQ(text(onTarget->getPosition_w()), "(2 1 0)");
	std::shared_ptr<ClientEffectObject> const placed = std::dynamic_pointer_cast<ClientEffectObject>(keep(ClientEffectObject::create(data, CrcString("clienteffect/named.cef"), offset, aim)));
	ASSERT_NE(placed, nullptr);
	EXPECT_EQ(placed->getAttachTarget(), nullptr);
	EXPECT_EQ(placed->getParticleTargetObject(), aim);
	EXPECT_TRUE(errors.warnings().empty());

	// A file that is not a client effect gives null and a warning naming the file.
	EXPECT_EQ(ClientEffectObject::create(data, CrcString("object/thing.obt"), offset, nullptr), nullptr);
	EXPECT_TRUE(errors.hasWarningContaining("ClientEffectObject: [object/thing.obt] is not a client effect; no effect is made"));
	errors.clear();
	// An empty name is warned about in the same way.
	EXPECT_EQ(ClientEffectObject::createAttached(data, CrcString(), target, nullptr, offset), nullptr);
	EXPECT_TRUE(errors.hasWarningContaining("ClientEffectObject: [] is not a client effect"));
	errors.clear();
	// Null data gives null without any warning.
	EXPECT_EQ(ClientEffectObject::create(nullptr, CrcString("clienteffect/named.cef"), offset, nullptr), nullptr);
	EXPECT_TRUE(errors.warnings().empty());
	// Only the two effects that were made were added to the data source. None of the failed calls
	// added anything.
	EXPECT_EQ(data->added.size(), 2u);
}

// The whole client engine, as the program sets it up, with the recording kinds bound: an effect
// at the shoulder of the kit's sample character.
TEST(ClientEffectCharacterTest, anEffectAtAHardpointOfTheKitCharacterStartsThereAndFollowsTheCharacter)
{
	// Errors are thrown while this handler lives, so a failure anywhere in setup ends the test.
	ScopedThrowingErrorHandler const errors;
	TestDataKit kit;
	// The engine is set up with the null renderer and null audio.
	kit.installEngine(SetupSharedEngine::Data(), "[ClientEngine/SetupClientEngine]\nrenderer=null\naudio=null\n");
	SetupClientEngine::install(SetupClientEngine::Data());
	// The recording kinds are bound after both engines are installed and before the initialize
	// chain runs.
	RecordingClientEffectKinds::bind();
	InitializeChain::run();
	// The effect file is written after setup, and ObjectTemplateList::fetch loads it from this
	// file by name.
	kit.writeFile("clienteffect/shoulder.cef", ClientEffectFiles::makeFile(ClientEffectObjectTest::oneTrack({{"m", 0.0f, 10.0f}})).toIff());

	std::shared_ptr<Object> const character = std::make_shared<Object>();
	// The animation property is added before the sample appearance is set on the character.
	character->addProperty(AnimationPropertyTemplate::create()->createProperty(*character));
	character->setAppearance(AppearanceTemplateList::fetch(CrcString(SampleKitFiles::cms_characterAppearanceName))->createAppearance(character.get()));
	character->setPosition_p(Vector(10.0f, 0.0f, 0.0f));
	character->addToWorld();
	NullClientData data;
	std::shared_ptr<Object> const effect = ClientEffectObject::createAtHardpoint(data, std::dynamic_pointer_cast<ClientEffectObjectTemplate const>(ObjectTemplateList::fetch(CrcString("clienteffect/shoulder.cef"))),
		character, nullptr, CrcString(SampleKitFiles::cms_shoulderBoneName));
	ASSERT_NE(effect, nullptr);
	effect->addToWorld();
	// The expected start is the character's position (10 0 0) plus the sample shoulder position.
	Vector const shoulder(10.0f + SampleKitFiles::cms_shoulderPosition[0], SampleKitFiles::cms_shoulderPosition[1], SampleKitFiles::cms_shoulderPosition[2]);
	EXPECT_EQ(text(effect->getPosition_w()), text(shoulder));
	EXPECT_EQ(std::static_pointer_cast<ClientEffectObject>(effect)->getAttachTarget(), character);

	character->setPosition_p(Vector(20.0f, 0.0f, 0.0f));
	effect->alter(0.1f);
	// Moving the character 10 along x moves the effect by the same 10 after one update.
	EXPECT_EQ(text(effect->getPosition_w()), text(shoulder + Vector(10.0f, 0.0f, 0.0f)));
	// The effect leaves the world before the character it is attached to.
	effect->removeFromWorld();
	character->removeFromWorld();
}
