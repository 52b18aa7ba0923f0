// The ability effect interface: its forwarders with and without an installed implementation,
// the caster scope, the queries it asks of an object, and the refusal of added effects while
// an object's effects are being removed.
#include "shared/ability/AbilityEffectInterface.h"

#include "AbilityEffectTestKit.h"

#include "shared/message/AbilityMessages.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

using namespace AbilityEffectTestKit;

namespace AbilityEffectInterfaceTestNamespace
{
	class AbilityEffectInterfaceTest : public ::testing::Test
	{
	protected:
		// Clears the installed implementation after each test, because install is a static call
		// and a recorder left behind would answer for the next test's forwarders.
		void TearDown() override
		{
			AbilityEffectInterface::install(nullptr);
		}

		// Installs an implementation that the test keeps.
		RecordingEffects & installRecording()
		{
			// The returned reference outlives this local pointer, so the tests rely on the
			// installed pointer being held until TearDown installs null.
			std::shared_ptr<RecordingEffects> const effects = std::make_shared<RecordingEffects>();
			AbilityEffectInterface::install(effects);
			return *effects;
		}

		// Collects warnings so that a test can check that a call warned about nothing.
		ScopedThrowingErrorHandler m_errors;
		// A bare object that no ability effect property answers for, so the effect and category
		// queries on it get the defaults until a HeldEffects answers for it.
		Object m_object;
	};
}

using namespace AbilityEffectInterfaceTestNamespace;

TEST_F(AbilityEffectInterfaceTest, withoutAnImplementationEveryForwarderDoesNothingAndAnswersNothing)
{
	// Template index 0 is passed only to build an effect for the forwarders to receive.
	AbilityEffect effect(makeTemplate("abilityeffect/burn.aet"), 0);
	EXPECT_FALSE(AbilityEffectInterface::getImplementation());
	// No effect timer runs.
	EXPECT_FALSE(AbilityEffectInterface::shouldAlterAbilityEffect(m_object, effect));
	EXPECT_FALSE(AbilityEffectInterface::removeAbilityEffect(m_object, CrcString("abilityeffect/burn.aet")));
	// One second elapses but 0 comes back, so without an implementation no time passes on any
	// effect.
	EXPECT_EQ(AbilityEffectInterface::alterAbilityEffect(m_object, effect, 1.0f), 0.0f);
	EXPECT_FALSE(AbilityEffectInterface::getAbilityEffectCaster(m_object, effect));
	EXPECT_FALSE(AbilityEffectInterface::getCurrentCaster());
	AbilityEffectInterface::addAbilityEffect(m_object, effect.getTemplate(), nullptr);
	// A single persisted entry, which is dropped because nothing is installed to take it.
	AbilityEffectInterface::activatePersistedAbilityEffects(m_object, {{1u, 2.0f}});
	AbilityEffectInterface::onAbilityEffectAdded(m_object, effect);
	AbilityEffectInterface::onAbilityEffectRemoved(m_object, effect);
	{
		// Built and destroyed at once; with nothing installed there is nothing to push or pop.
		AbilityEffectInterface::ScopedCaster const scope(std::make_shared<Object>());
	}
	AbilityEffectInterface::removeAllAbilityEffects(m_object);
	// None of the forwarders above warns when it finds no implementation.
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(AbilityEffectInterfaceTest, theForwardersReachTheImplementationAndTheServersDefaultsAnswerNothing)
{
	// The shared operations' own bodies: nothing removed, no caster.
	class ServerDefaults : public AbilityEffectInterface::Implementation
	{
	public:
		void onAbilityEffectAdded(Object &, AbilityEffect &) override {}
		void onAbilityEffectRemoved(Object &, AbilityEffect &) override {}
		bool shouldAlterAbilityEffect(Object &, AbilityEffect const &) override { return true; }
		// Hands the elapsed time straight back, so the forwarder's answer of 0.5 shows the call
		// reached this body.
		float alterAbilityEffect(Object &, AbilityEffect &, float const elapsedSeconds) override { return elapsedSeconds; }
	};
	AbilityEffect effect(makeTemplate("abilityeffect/burn.aet"), 0);
	AbilityEffectInterface::install(std::make_shared<ServerDefaults>());
	EXPECT_TRUE(AbilityEffectInterface::shouldAlterAbilityEffect(m_object, effect));
	EXPECT_EQ(AbilityEffectInterface::alterAbilityEffect(m_object, effect, 0.5f), 0.5f);
	EXPECT_FALSE(AbilityEffectInterface::removeAbilityEffect(m_object, CrcString("abilityeffect/burn.aet")));
	EXPECT_FALSE(AbilityEffectInterface::getAbilityEffectCaster(m_object, effect));
	EXPECT_FALSE(AbilityEffectInterface::getCurrentCaster());

	// Replacing the installation makes every later call reach the recorder, which notes each one
	// in order.
	RecordingEffects & recording = installRecording();
	AbilityEffectInterface::addAbilityEffect(m_object, effect.getTemplate(), nullptr);
	EXPECT_TRUE(AbilityEffectInterface::removeAbilityEffect(m_object, CrcString("abilityeffect/burn.aet")));
	AbilityEffectInterface::onAbilityEffectAdded(m_object, effect);
	AbilityEffectInterface::onAbilityEffectRemoved(m_object, effect);
	EXPECT_TRUE(AbilityEffectInterface::shouldAlterAbilityEffect(m_object, effect));
	AbilityEffectInterface::alterAbilityEffect(m_object, effect, 0.5f);
	// One entry per forwarder in call order; the add and remove entries carry the template name
	// that was passed in.
	EXPECT_EQ(recording.calls, (std::vector<std::string>{"add abilityeffect/burn.aet", "remove abilityeffect/burn.aet", "added abilityeffect/burn.aet",
		"removed abilityeffect/burn.aet", "should alter", "alter"}));
}

TEST_F(AbilityEffectInterfaceTest, theCasterScopePushesAndPopsAroundWhatRunsInside)
{
	RecordingEffects & recording = installRecording();
	{
		// Each scope pushes when built and pops when destroyed, inner before outer, which gives
		// push, push, inside, pop, pop.
		AbilityEffectInterface::ScopedCaster const outer(std::make_shared<Object>());
		{
			// A null caster still pushes and pops.
			AbilityEffectInterface::ScopedCaster const inner(nullptr);
			recording.calls.push_back("inside");
		}
	}
	EXPECT_EQ(recording.calls, (std::vector<std::string>{"push", "push", "inside", "pop", "pop"}));
}

TEST_F(AbilityEffectInterfaceTest, theEffectAndCategoryQueriesAskTheObjectAndAnswerTheDefaultWithoutAnAnswer)
{
	std::shared_ptr<AbilityEffect> const fallback = makeTemplate("abilityeffect/fallback.aet")->createAbilityEffect(0);
	std::shared_ptr<AbilityEffectTemplate const> const burn = makeTemplate("abilityeffect/burn.aet");
	AbilityEffectTemplate const & burnTemplate = *burn;

	// An object without an ability effect property.
	EXPECT_EQ(AbilityEffectInterface::getAbilityEffect(m_object, CrcString("abilityeffect/burn.aet"), fallback), fallback);
	EXPECT_FALSE(AbilityEffectInterface::hasAbilityEffect(m_object, CrcString("abilityeffect/burn.aet")));
	EXPECT_FALSE(AbilityEffectInterface::hasAbilityEffect(m_object, burnTemplate));
	EXPECT_FALSE(AbilityEffectInterface::hasAbilityEffectCategory(m_object, CrcString("fire")));

	// From here the object answers the queries from the effects held here; each hold takes a name
	// and an optional category.
	HeldEffects held(m_object);
	held.hold("abilityeffect/burn.aet", "fire");
	held.hold("abilityeffect/chill.aet", "frost");
	held.hold("abilityeffect/mark.aet");
	EXPECT_EQ(AbilityEffectInterface::getAbilityEffect(m_object, CrcString("abilityeffect/burn.aet"), fallback), held.effects[0]);
	// Once the object answers, a name it does not hold gives null, not the fallback; the fallback
	// is returned only when no answer comes at all.
	EXPECT_EQ(AbilityEffectInterface::getAbilityEffect(m_object, CrcString("abilityeffect/gone.aet"), fallback), nullptr);
	EXPECT_TRUE(AbilityEffectInterface::hasAbilityEffect(m_object, CrcString("abilityeffect/chill.aet")));
	EXPECT_TRUE(AbilityEffectInterface::hasAbilityEffect(m_object, burnTemplate));
	// A different case gives a different CrcString, so matching is exact.
	EXPECT_FALSE(AbilityEffectInterface::hasAbilityEffect(m_object, CrcString("abilityeffect/Burn.aet")));

	struct Case
	{
		char const * category;
		bool carried;
	};
	// Category matching is exact too: "Fire" misses "fire".
	Case const cases[] = {
		{"fire", true},
		{"frost", true},
		{"Fire", false},
		{"poison", false},
		// The effect without a category is of the empty one.
		{"", true},
	};
	for (Case const & row : cases)
		EXPECT_EQ(AbilityEffectInterface::hasAbilityEffectCategory(m_object, CrcString(row.category)), row.carried) << row.category;
}

TEST_F(AbilityEffectInterfaceTest, removingAllEffectsRemovesEachByNameAndRefusesAddsUntilTheOutermostRemovalEnds)
{
	RecordingEffects & recording = installRecording();
	Object other;
	HeldEffects held(m_object);
	held.hold("abilityeffect/burn.aet");
	held.hold("abilityeffect/chill.aet");
	HeldEffects otherHeld(other);
	otherHeld.hold("abilityeffect/other.aet");
	std::shared_ptr<AbilityEffectTemplate const> const death = makeTemplate("abilityeffect/death.aet");

	// Each removal's remove actions try to add an effect to their object and to the outer one;
	// the first also starts a nested removal, for the other object or for the same one.
	bool nestForSameObject = false;
	bool nested = false;
	recording.onRemove = [&](Object & target, CrcString const & name) {
		held.release(name);
		AbilityEffectInterface::addAbilityEffect(target, death, nullptr);
		AbilityEffectInterface::addAbilityEffect(m_object, death, nullptr);
		// Only the first removal on m_object starts a nested removal, so the hook cannot recurse
		// without end.
		if (!nested && &target == &m_object)
		{
			nested = true;
			AbilityEffectInterface::removeAllAbilityEffects(nestForSameObject ? m_object : other);
			AbilityEffectInterface::addAbilityEffect(m_object, death, nullptr);
		}
	};

	AbilityEffectInterface::removeAllAbilityEffects(m_object);
	// The nested removal for the other object refuses its adds and leaves the outer one's
	// refusal standing.
	EXPECT_EQ(recording.calls, (std::vector<std::string>{"remove abilityeffect/burn.aet", "remove abilityeffect/other.aet", "remove abilityeffect/chill.aet"}));

	// Once the removal ends, adds go through again.
	AbilityEffectInterface::addAbilityEffect(m_object, death, nullptr);
	AbilityEffectInterface::addAbilityEffect(other, death, nullptr);
	// Three removals plus the two adds that now go through.
	EXPECT_EQ(recording.calls.size(), 5u);

	// A nested removal for the same object does not end the outer one's refusal either.
	recording.calls.clear();
	held.hold("abilityeffect/burn.aet");
	held.hold("abilityeffect/chill.aet");
	nested = false;
	nestForSameObject = true;
	AbilityEffectInterface::removeAllAbilityEffects(m_object);
	// The nested removal on the same object removes chill, and the outer removal then asks for
	// chill again, so it goes on with the names it had when it started.
	EXPECT_EQ(recording.calls, (std::vector<std::string>{"remove abilityeffect/burn.aet", "remove abilityeffect/chill.aet", "remove abilityeffect/chill.aet"}));
	AbilityEffectInterface::addAbilityEffect(m_object, death, nullptr);
	EXPECT_EQ(recording.calls.back(), "add abilityeffect/death.aet");

	// Without an answer from the object nothing is removed.
	recording.calls.clear();
	// A fresh object holds no effects that answer, so there is nothing to remove.
	AbilityEffectInterface::removeAllAbilityEffects(*std::make_shared<Object>());
	EXPECT_TRUE(recording.calls.empty());
}
