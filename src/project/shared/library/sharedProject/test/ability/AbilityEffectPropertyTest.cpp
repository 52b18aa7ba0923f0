// The ability effect property: stacking, removal of the oldest effect of a name, damage
// allowances, the death effect, persisted effects, the per-frame count-down, the effects of its
// template, and its baselines with fencing on and off.
#include "shared/ability/AbilityEffectProperty.h"

#include "AbilityEffectTestFixture.h"

#include "shared/ability/AbilityEffect.h"
#include "shared/ability/AbilityEffectInterface.h"
#include "shared/ability/AbilityEffectPropertyTemplate.h"
#include "shared/ability/AbilityEvents.h"
#include "shared/message/AbilityMessages.h"
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/MessageReader.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/statistic/StatisticEvents.h"
#include "shared/property/PropertyTemplateList.h"

#include "testSupport/ObjectBaselines.h"
#include "testSupport/WireBytes.h"

#include <cmath>
#include <limits>

using namespace AbilityEffectTestFixture;

namespace AbilityEffectPropertyTestNamespace
{
	// Runs each effect's own count-down, as the client does, and notes the rest.
	class CountingDown : public AbilityEffectTestKit::RecordingEffects
	{
	public:
		// Answers true for every effect, so every effect's timer counts down in each frame.
		bool shouldAlterAbilityEffect(Object &, AbilityEffect const &) override { return true; }
		// Notes the effect's name, runs the test's hook first, then lets the effect count itself
		// down and returns what the effect answers.
		float alterAbilityEffect(Object & owner, AbilityEffect & effect, float const elapsedSeconds) override
		{
			altered.push_back(effect.getTemplate()->getName().getStdString());
			if (onAlter)
				onAlter(owner, effect);
			return effect.alter(elapsedSeconds);
		}

		std::vector<std::string> altered;
		// Optional hook that runs inside a frame, so a test can change the effects while the frame
		// is running.
		std::function<void(Object & owner, AbilityEffect & effect)> onAlter;
	};

	// Installs the property, its template and the counting-down interface, then writes nine effect
	// templates that differ only in stack type and category.
	class AbilityEffectPropertyTest : public AbilityEffectTest
	{
	protected:
		void SetUp() override
		{
			AbilityEffectTest::SetUp();
			AbilityEffectProperty::install();
			AbilityEffectPropertyTemplate::install();
			AbilityEffectInterface::install(m_effects);

			struct Effect
			{
				char const * name;
				char const * stackType;
				char const * category;
			};
			// "always" and "plain" are both added always, but "always" is in "frozen" and "plain"
			// is in the empty category, so the category stack types can be tested against both.
			Effect const effects[] = {
				{"always", "ST_addAlways", "frozen"},
				{"plain", "ST_addAlways", ""},
				{"byname", "ST_ignoreIfExistsByName", ""},
				{"bycategory", "ST_ignoreIfExistsByCategory", "frozen"},
				{"bynocategory", "ST_ignoreIfExistsByCategory", ""},
				{"replacename", "ST_replaceIfExistsByName", ""},
				{"replacecategory", "ST_replaceIfExistsByCategory", "frozen"},
				{"replacenocategory", "ST_replaceIfExistsByCategory", ""},
				{"invalid", "ST_invalid", ""},
			};
			for (Effect const & effect : effects)
			{
				AbilityEffectFile file;
				file.stackType = effect.stackType;
				file.category = effect.category;
				writeEffect(effect.name, file);
			}
		}

		// Uninstalls the interface first, so that nothing reaches it while the base fixture tears
		// down.
		void TearDown() override
		{
			AbilityEffectInterface::install(nullptr);
			AbilityEffectTest::TearDown();
		}

		void writeEffect(char const * const shortName, AbilityEffectFile const & file)
		{
			m_kit.writeFile("abilityeffect/" + std::string(shortName) + ".aet", file.tree().toIff());
		}

		// An object with the property; its template names the effects it starts with.
		std::shared_ptr<Object> makeObject(std::vector<std::string> const & startingEffects = {})
		{
			// A new name for each call, for example "object/carrier1.obt" and then
			// "object/carrier2.obt", so each object is given its own template with its own
			// starting effects.
			std::string const name = "object/carrier" + std::to_string(++m_files) + ".obt";
			DataFileBuilder tree;
			// Under OBJT, 0003, PROP, AETP, the chunk 0000 holds one template path per starting
			// effect; the five ends close that chunk and the four forms.
			tree.form("OBJT").form("0003").form("PROP").form("AETP").chunk("0000");
			for (std::string const & effect : startingEffects)
				tree.str("abilityeffect/" + effect + ".aet", "AbilityEffectTemplate");
			tree.end().end().end().end().end();
			m_kit.writeFile(name, tree.toIff());
			return ObjectTemplateList::fetch(CrcString(name.c_str()))->createObject();
		}

		// The cast assumes the object carries the property, which each object from makeObject
		// does.
		static AbilityEffectProperty & property(Object & object)
		{
			return static_cast<AbilityEffectProperty &>(*object.getProperty(AbilityEffectProperty::getPropertyClassId()));
		}

		// Expands the short name to "abilityeffect/<name>.aet" and returns the event's added flag.
		static bool add(Object & object, char const * const shortName, std::shared_ptr<Object> const & caster = nullptr)
		{
			bool added = false;
			AddAbilityEffectEvent::fire(object, CrcString(("abilityeffect/" + std::string(shortName) + ".aet").c_str()), caster, added);
			return added;
		}

		// The short names of the object's effects, in order.
		static std::string effects(Object & object)
		{
			std::vector<std::shared_ptr<AbilityEffect>> list;
			// The query also lists server-only effects, which the baselines leave out.
			EXPECT_TRUE(GetAbilityEffectsQuery::ask(object, list, false));
			std::string names;
			for (std::shared_ptr<AbilityEffect> const & effect : list)
			{
				std::string const & name = effect->getTemplate()->getName().getStdString();
				// Strips the 14 characters of "abilityeffect/" and the 4 of ".aet":
				// "abilityeffect/plain.aet" has 23 characters, so substr(14, 5) gives "plain".
				names += (names.empty() ? "" : " ") + name.substr(14, name.size() - 18);
			}
			return names;
		}

		std::shared_ptr<CountingDown> const m_effects = std::make_shared<CountingDown>();
		int m_files = 0;
	};
}

using namespace AbilityEffectPropertyTestNamespace;

// ======================================================================

TEST_F(AbilityEffectPropertyTest, eachStackTypeDecidesWhetherAndHowTheEffectJoinsThoseThere)
{
	// The property template is registered under the tag AETP, the tag that makeObject writes.
	EXPECT_EQ(PropertyTemplateList::getTagForClassName("AbilityEffectPropertyTemplate"), makeTag("AETP"));
	struct Case
	{
		std::vector<char const *> present;
		char const * added;
		bool result;
		char const * after;
	};
	// Replacing rows drop every match and put the new effect last: with always, plain, always
	// present, replacecategory removes both frozen effects and leaves "plain replacecategory";
	// replacenocategory likewise removes both plain ones.
	Case const cases[] = {
		{{"always"}, "always", true, "always always"},
		{{"byname"}, "byname", false, "byname"},
		{{"plain"}, "byname", true, "plain byname"},
		{{"always"}, "bycategory", false, "always"},
		{{"plain"}, "bycategory", true, "plain bycategory"},
		// The empty category is a category too.
		{{"always", "plain"}, "bynocategory", false, "always plain"},
		{{"always"}, "bynocategory", true, "always bynocategory"},
		{{"replacename", "plain"}, "replacename", true, "plain replacename"},
		{{"always", "plain", "always"}, "replacecategory", true, "plain replacecategory"},
		{{"plain", "always", "plain"}, "replacenocategory", true, "always replacenocategory"},
		{{"plain"}, "invalid", false, "plain"},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.added);
		std::shared_ptr<Object> const object = makeObject();
		for (char const * const present : row.present)
			ASSERT_TRUE(add(*object, present));
		int addedEvents = 0;
		auto const count = [&addedEvents](std::shared_ptr<AbilityEffect> const &) { ++addedEvents; };
		// Wraps the counting lambda in an object, because subscribe takes an object and a member
		// function; the count must be exactly one for an effect that was added and zero for one
		// that was refused.
		struct Counter
		{
			std::function<void(std::shared_ptr<AbilityEffect> const &)> onAdded;
			void heard(std::shared_ptr<AbilityEffect> const & effect) { onAdded(effect); }
		} counter{count};
		AbilityEffectAddedEvent::get().subscribe(*object, &counter, &Counter::heard);
		EXPECT_EQ(add(*object, row.added), row.result);
		// Unsubscribes before counter goes out of scope at the end of this loop pass.
		AbilityEffectAddedEvent::get().unsubscribe(*object, &counter, &Counter::heard);
		EXPECT_EQ(effects(*object), row.after);
		EXPECT_EQ(addedEvents, row.result ? 1 : 0);
	}
}

TEST_F(AbilityEffectPropertyTest, aRemovalTakesTheOldestEffectOfTheNameWithItsRemoveStep)
{
	// A 30 second effect that keeps counting down, carries armor 4 and has a remove action.
	AbilityEffectFile file;
	file.duration = 30.0f;
	file.persistType = "PT_persistCountDownAlways";
	file.statistics = {{"armor", 4.0f}};
	file.removeObjectActions = [](DataFileBuilder & tree) { objectAction(tree, "boom"); };
	writeEffect("timed", file);
	std::shared_ptr<Object> const object = makeObject();
	ASSERT_TRUE(add(*object, "timed"));
	ASSERT_TRUE(add(*object, "plain"));
	ASSERT_TRUE(add(*object, "timed"));
	std::shared_ptr<AbilityEffect> const oldest = property(*object).getAbilityEffects()[0];
	// Both timed effects count down to 20 seconds remaining (30 - 10).
	property(*object).alter(10.0f);
	m_effects->calls.clear();

	std::vector<float> armor;
	struct Listener
	{
		std::vector<float> & armor;
		void heard(StatisticData const & data) { armor.push_back(data.getStatistic(StatisticData::cms_armor)); }
	} listener{armor};
	RemoveEffectStatisticDataEvent::get().subscribe(*object, &listener, &Listener::heard);
	bool removed = false;
	// Sentinel values show that the event writes the outputs on success and leaves them untouched
	// on failure.
	float remaining = -5.0f;
	int32 persistType = -5;
	RemoveAbilityEffectEvent::fire(*object, CrcString("abilityeffect/timed.aet"), removed, remaining, persistType);
	EXPECT_TRUE(removed);
	// The remaining time of the removed effect: 30 - 10 = 20.
	EXPECT_EQ(remaining, 20.0f);
	EXPECT_EQ(persistType, AbilityEffectTemplate::PT_persistCountDownAlways);
	EXPECT_EQ(effects(*object), "plain timed");
	// The timed effect left at index 1 is the newer one, so the oldest of that name was the one
	// removed.
	EXPECT_NE(property(*object).getAbilityEffects()[1], oldest);
	// The removal takes back the effect's statistics once, with its armor of 4.
	EXPECT_EQ(armor, std::vector<float>{4.0f});
	// The removal is reported between a push and a pop.
	EXPECT_EQ(m_effects->calls, (std::vector<std::string>{"push", "removed abilityeffect/timed.aet", "pop"}));

	// Nothing of that name: removed false, the rest untouched.
	remaining = -5.0f;
	persistType = -5;
	RemoveAbilityEffectEvent::fire(*object, CrcString("abilityeffect/gone.aet"), removed, remaining, persistType);
	EXPECT_FALSE(removed);
	EXPECT_EQ(remaining, -5.0f);
	EXPECT_EQ(persistType, -5);
	RemoveEffectStatisticDataEvent::get().unsubscribe(*object, &listener, &Listener::heard);
}

TEST_F(AbilityEffectPropertyTest, damageCancelsAnEffectOnceItsAllowanceIsUsedUpAndANonNumberChangesNothing)
{
	for (auto const & [name, allowance] : std::vector<std::pair<char const *, float>>{{"zero", 0.0f}, {"never", -1.0f}, {"fifty", 50.0f}})
	{
		AbilityEffectFile file;
		file.damageUntilCancel = allowance;
		writeEffect(name, file);
	}
	std::shared_ptr<Object> const object = makeObject();
	for (char const * const name : {"zero", "never", "fifty"})
		ASSERT_TRUE(add(*object, name));

	// The 20 damage removes "zero" (allowance 0), leaves "never" (-1) alone, and takes "fifty"
	// from 50 to 30.
	ApplyHealthDamageEvent::fire(*object, 20.0f, 7);
	EXPECT_EQ(effects(*object), "never fifty");
	// The server's floats may be anything; one that is not a number leaves the allowance.
	ApplyManaDamageEvent::fire(*object, std::numeric_limits<float>::quiet_NaN(), 7);
	// NaN leaves the 30, and 29 then brings it to 1, as checked below.
	ApplyManaDamageEvent::fire(*object, 29.0f, 7);
	EXPECT_EQ(effects(*object), "never fifty");
	EXPECT_EQ(property(*object).getAbilityEffects()[1]->getDamageAllowance(), 1.0f);
	// This 1 uses up the allowance, so "fifty" goes; "never" stays at any amount of damage.
	ApplyHealthDamageEvent::fire(*object, 1.0f, 7);
	EXPECT_EQ(effects(*object), "never");
	ApplyHealthDamageEvent::fire(*object, 1000.0f, 7);
	EXPECT_EQ(effects(*object), "never");

	// An allowance of 0 goes with a damage of 0 too.
	ASSERT_TRUE(add(*object, "zero"));
	// Zero damage still removes an effect whose allowance is 0.
	ApplyHealthDamageEvent::fire(*object, 0.0f, 7);
	EXPECT_EQ(effects(*object), "never");
}

TEST_F(AbilityEffectPropertyTest, theDeathEffectMakesItsCarrierDie)
{
	std::shared_ptr<Object> const object = makeObject();
	std::vector<std::string> heard;
	struct Listener
	{
		std::vector<std::string> & heard;
		Object * died = nullptr;
		void onDied(Object & object) { died = &object; heard.push_back("died"); }
		void onTarget(uint32 const target) { heard.push_back("target " + std::to_string(target)); }
		void onAutoAttack(bool const on) { heard.push_back(on ? "auto attack on" : "auto attack off"); }
	} listener{heard};
	ObjectDiedEvent::get().subscribe(*object, &listener, &Listener::onDied);
	SetAbilityTargetEvent::get().subscribe(*object, &listener, &Listener::onTarget);
	SetAutoAttackEvent::get().subscribe(*object, &listener, &Listener::onAutoAttack);

	ASSERT_TRUE(add(*object, "plain"));
	EXPECT_TRUE(heard.empty());
	bool added = false;
	// The death path is taken from the full template name; the carrier then hears it died, its
	// target cleared to 0 and its auto attack turned off, in that order.
	AddAbilityEffectEvent::fire(*object, CrcString("abilityeffect/system/death.aet"), nullptr, added);
	EXPECT_TRUE(added);
	EXPECT_EQ(heard, (std::vector<std::string>{"died", "target 0", "auto attack off"}));
	EXPECT_EQ(listener.died, object.get());
	ASSERT_TRUE(PlayerProperty::getDeathAbilityEffectTemplate());
	EXPECT_TRUE(AbilityEffectInterface::hasAbilityEffect(*object, *PlayerProperty::getDeathAbilityEffectTemplate()));

	// A name that falls back to the default template is not the death effect.
	heard.clear();
	AddAbilityEffectEvent::fire(*object, CrcString("abilityeffect/missing.aet"), nullptr, added);
	EXPECT_TRUE(heard.empty());
	// Unsubscribes before listener goes out of scope at the end of the test.
	ObjectDiedEvent::get().unsubscribe(*object, &listener, &Listener::onDied);
	SetAbilityTargetEvent::get().unsubscribe(*object, &listener, &Listener::onTarget);
	SetAutoAttackEvent::get().unsubscribe(*object, &listener, &Listener::onAutoAttack);
}

TEST_F(AbilityEffectPropertyTest, persistedEffectsComeBackWithTheirTimeAndTheCarrierAsCaster)
{
	AbilityEffectFile file;
	file.duration = 30.0f;
	writeEffect("stored", file);
	std::shared_ptr<Object> const object = makeObject();
	uint32 const stored = CrcString("abilityeffect/stored.aet").getCrc();
	// Entries pair a template crc with a remaining time: a time of 0 gives the full 30 seconds,
	// and the unknown crc 0x1234 is skipped without a warning, as checked below.
	AddPersistedAbilityEffectsEvent::fire(*object, {{stored, 0.0f}, {0x1234u, 5.0f}, {stored, 12.5f}});
	std::vector<std::shared_ptr<AbilityEffect>> const & list = property(*object).getAbilityEffects();
	ASSERT_EQ(list.size(), 2u);
	EXPECT_EQ(list[0]->getRemainingTime(), 30.0f);
	EXPECT_EQ(list[1]->getRemainingTime(), 12.5f);
	EXPECT_EQ(list[1]->getDurationTimer().getExpireTime(), 12.5f);
	// A restored effect names its own carrier as the caster.
	EXPECT_EQ(list[1]->getCasterId(), static_cast<uint32>(object->getNetworkId()));
	EXPECT_TRUE(m_errors.warnings().empty());

	// The zone server's timers: stored once, given a new time, expired and then dropped with
	// the removal of their effect.
	EXPECT_EQ(property(*object).getNumberOfPersistedTimers(), 0u);
	StorePersistedAbilityEffectEvent::fire(*object, stored, 1.0f);
	// The same crc a second time does not add another timer.
	StorePersistedAbilityEffectEvent::fire(*object, stored, 50.0f);
	bool changed = false;
	SetPersistedAbilityEffectTimerDurationEvent::fire(*object, CrcString("abilityeffect/stored.aet"), changed, 2.0f);
	// Not persistent: only the timer changed.
	EXPECT_TRUE(changed);
	EXPECT_EQ(list[0]->getRemainingTime(), 30.0f);
	// Three seconds take the timer set to 2 seconds past its expiry.
	property(*object).alter(3.0f);
	bool removed = false;
	float remaining = 0.0f;
	int32 persistType = 0;
	RemoveAbilityEffectEvent::fire(*object, CrcString("abilityeffect/stored.aet"), removed, remaining, persistType);
	// The effect's removal also drops its timer.
	EXPECT_EQ(property(*object).getNumberOfPersistedTimers(), 0u);
}

TEST_F(AbilityEffectPropertyTest, timersCountDownEveryFrameButTheClientEndsNoEffect)
{
	AbilityEffectFile file;
	file.duration = 4.0f;
	writeEffect("short", file);
	std::shared_ptr<Object> const object = makeObject();
	ASSERT_TRUE(add(*object, "short"));
	AbilityEffectProperty & effects = property(*object);
	EXPECT_TRUE(effects.needsAlter());
	// A frame answers 0 here; after 1 of 4 seconds the ratio is 3 / 4 = 0.75.
	EXPECT_EQ(effects.alter(1.0f), 0.0f);
	EXPECT_EQ(effects.getAbilityEffects()[0]->getRemainingRatio(), 0.75f);
	// Ten more seconds bring the timer to 0, and the ratio with it, but the effect stays on the
	// object.
	effects.alter(10.0f);
	ASSERT_EQ(effects.getAbilityEffects().size(), 1u);
	EXPECT_EQ(effects.getAbilityEffects()[0]->getRemainingTime(), 0.0f);
	EXPECT_EQ(effects.getAbilityEffects()[0]->getRemainingRatio(), 0.0f);

	// Without an interface no timer runs.
	AbilityEffectInterface::install(nullptr);
	ASSERT_TRUE(add(*object, "short"));
	effects.alter(1.0f);
	EXPECT_EQ(effects.getAbilityEffects()[1]->getRemainingTime(), 4.0f);
}

TEST_F(AbilityEffectPropertyTest, anEffectRemovedOrAddedWhileAFrameRunsIsLeftOutOfThatFrame)
{
	AbilityEffectFile file;
	file.duration = 10.0f;
	for (char const * const name : {"first", "second", "third"})
		writeEffect(name, file);
	std::shared_ptr<Object> const object = makeObject();
	ASSERT_TRUE(add(*object, "first"));
	ASSERT_TRUE(add(*object, "second"));
	// The first's count-down removes the second, which goes for good, and adds a third.
	m_effects->onAlter = [](Object & owner, AbilityEffect & effect) {
		if (effect.getTemplate()->getName() != CrcString("abilityeffect/first.aet"))
			return;
		bool removed = false;
		float remaining = 0.0f;
		int32 persistType = 0;
		RemoveAbilityEffectEvent::fire(owner, CrcString("abilityeffect/second.aet"), removed, remaining, persistType);
		add(owner, "third");
	};
	property(*object).alter(1.0f);
	// Only first ran in this frame: second was removed before its turn and third was added during
	// the frame.
	EXPECT_EQ(m_effects->altered, std::vector<std::string>{"abilityeffect/first.aet"});
	EXPECT_EQ(effects(*object), "first third");
	// Third missed the frame, so it still has its full 10 seconds.
	EXPECT_EQ(property(*object).getAbilityEffects()[1]->getRemainingTime(), 10.0f);

	m_effects->onAlter = nullptr;
	m_effects->altered.clear();
	property(*object).alter(1.0f);
	EXPECT_EQ(m_effects->altered, (std::vector<std::string>{"abilityeffect/first.aet", "abilityeffect/third.aet"}));
	// First has counted down through two frames: 10 - 1 - 1 = 8.
	EXPECT_EQ(property(*object).getAbilityEffects()[0]->getRemainingTime(), 8.0f);
}

TEST_F(AbilityEffectPropertyTest, theTemplatesEffectsJoinWithTheirAddActionsWhenTheObjectEntersTheWorld)
{
	AbilityEffectFile file;
	file.addObjectActions = [](DataFileBuilder & tree) { objectAction(tree, "boom"); };
	file.statistics = {{"strength", 2.0f}};
	writeEffect("aura", file);
	std::shared_ptr<Object> const object = makeObject({"aura", "plain"});
	// The template's effects are not added when the object is created, only when it enters the
	// world.
	EXPECT_EQ(effects(*object), "");
	std::vector<float> strength;
	struct Listener
	{
		std::vector<float> & strength;
		void heard(StatisticData const & data) { strength.push_back(data.getStatistic(StatisticData::cms_strength)); }
	} listener{strength};
	AddEffectStatisticDataEvent::get().subscribe(*object, &listener, &Listener::heard);
	m_effects->calls.clear();
	object->addToWorld();
	EXPECT_EQ(effects(*object), "aura plain");
	// Each added effect reports its statistics: 2 strength for aura and 0 for plain.
	EXPECT_EQ(strength, (std::vector<float>{2.0f, 0.0f}));
	// Each add runs inside its own push and pop, even for plain, which has no add actions, and is
	// reported as added once the pop is done.
	EXPECT_EQ(m_effects->calls, (std::vector<std::string>{"push", "pop", "added abilityeffect/aura.aet", "push", "pop", "added abilityeffect/plain.aet"}));
	EXPECT_EQ(property(*object).getAbilityEffects()[0]->getCasterId(), static_cast<uint32>(object->getNetworkId()));
	object->removeFromWorld();
	AddEffectStatisticDataEvent::get().unsubscribe(*object, &listener, &Listener::heard);
}

TEST_F(AbilityEffectPropertyTest, baselinesCarryTheEffectsThatAreNotServerOnlyWithFencingOnAndOff)
{
	AbilityEffectFile file;
	file.duration = 20.0f;
	file.addObjectActions = [](DataFileBuilder & tree) { objectAction(tree, "boom"); };
	writeEffect("timed", file);
	// "hidden" is the same as "timed" except that it is server-only, so the baselines leave it
	// out.
	file.serverOnly = true;
	writeEffect("hidden", file);
	std::shared_ptr<Object> const object = makeObject();
	for (char const * const name : {"timed", "hidden", "plain"})
		ASSERT_TRUE(add(*object, name));
	property(*object).alter(5.0f);
	// The query lists the server-only effect; the baselines leave it out.
	EXPECT_EQ(effects(*object), "timed hidden plain");

	uint32 const timed = CrcString("abilityeffect/timed.aet").getCrc();
	uint32 const plain = CrcString("abilityeffect/plain.aet").getCrc();
	// A u16 count, then a u32 crc and an f32 remaining time for each effect: timed has 20 - 5 = 15
	// seconds left, and plain, with no duration, has 0.
	std::string const block = WireBuilder().u16(2).u32(timed).f32(15.0f).u32(plain).f32(0.0f).bytes();
	for (bool const fencing : {false, true})
	{
		SCOPED_TRACE(fencing ? "fenced" : "plain");
		Property::setBaselineFencing(fencing);
		BufferedMessageWriter writer;
		property(*object).packBaselines(writer);
		// The packed block is the same with fencing on and off.
		EXPECT_EQ(std::string(reinterpret_cast<char const *>(writer.getData()), writer.getSize()), block);

		// Into a fresh object: added without their add actions, an unknown template warned about.
		std::shared_ptr<Object> const received = makeObject();
		std::string const withUnknown = WireBuilder().u16(3).u32(timed).f32(15.0f).u32(0x1234u).f32(1.0f).u32(plain).f32(0.0f).bytes();
		// When fenced, the block is wrapped in the property class id and the end fence.
		std::string const bytes = fencing ? WireBuilder().u32(AbilityEffectProperty::getPropertyClassId()).bytes() + withUnknown + WireBuilder().u32(Property::cms_endFence).bytes()
										  : withUnknown;
		m_effects->calls.clear();
		m_errors.clear();
		EXPECT_FALSE(ObjectBaselines::unpack(*received, bytes));
		EXPECT_EQ(effects(*received), "timed plain");
		EXPECT_EQ(property(*received).getAbilityEffects()[0]->getRemainingTime(), 15.0f);
		// Only the added notices appear and no push or pop, so add actions are not run for effects
		// that come from baselines.
		EXPECT_EQ(m_effects->calls, (std::vector<std::string>{"added abilityeffect/timed.aet", "added abilityeffect/plain.aet"}));
		EXPECT_EQ(m_errors.takeWarnings(), std::vector<std::string>{"Unable to determine asset name for asset crc 0x00001234 (abilityeffect template, baselines)"});
	}
	// Turns fencing off again so that later tests do not pack or read with fences.
	Property::setBaselineFencing(false);

	// A count beyond the bytes adds nothing and fails the reader; a count of 0 adds nothing.
	std::shared_ptr<Object> const received = makeObject();
	// The count says 3 but only one entry follows, so the reader fails and, as the final check
	// shows, not even that entry is added.
	std::string const tooMany = WireBuilder().u16(3).u32(timed).f32(1.0f).bytes();
	MessageReader reader("test", tooMany.data(), tooMany.size());
	property(*received).unpackBaselines(reader);
	EXPECT_TRUE(reader.hasFailed());
	std::string const none = WireBuilder().u16(0).bytes();
	MessageReader empty("test", none.data(), none.size());
	property(*received).unpackBaselines(empty);
	EXPECT_FALSE(empty.hasFailed());
	EXPECT_EQ(effects(*received), "");
}
