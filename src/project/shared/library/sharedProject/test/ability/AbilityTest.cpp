// One object's abilities as their ability property drives them: charging level by level with
// the charge effects a recording application makes, activation through the strategy of the
// level reached, recharge timers on the property, and levels from outside the template.
#include "shared/ability/Ability.h"
#include "AbilityEffectTestFixture.h"

#include "shared/ability/AbilityActivationStrategyTemplateFactory.h"
#include "shared/ability/AbilityEffectProperty.h"
#include "shared/ability/AbilityEvents.h"
#include "shared/ability/AbilityInterface.h"
#include "shared/ability/AbilityProperty.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/AbilityTemplateList.h"
#include "shared/ability/AbilityTimerTable.h"
#include "shared/ability/GetUnarmedAbilityQuery.h"
#include "shared/ability/activation/WaitAbilityActivationStrategy.h"
#include "shared/ability/activation/WaitAbilityActivationStrategyTemplate.h"
#include "shared/player/CharacterFlagTable.h"

#include "shared/animation/AddAnimationStateModifierEvent.h"
#include "shared/animation/HasAnimationStateModifierQuery.h"
#include "shared/clientEffect/KillClientEffectEvent.h"
#include "shared/core/Crc.h"
#include "shared/math/Transform.h"
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/MessageReader.h"
#include "shared/object/Object.h"
#include "shared/resource/ResourceListManager.h"
#include "shared/time/Timer.h"

#include "starterDataKit/SharedGameKitFiles.h"

#include "testSupport/AbilityTemplateFile.h"
#include "testSupport/ObjectBaselines.h"
#include "testSupport/WireBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace AbilityTestNamespace
{
	// The application's side: notes each call and hands out charge effects that note their kill.
	class RecordingApplication : public AbilityInterface::Implementation
	{
	public:
		~RecordingApplication() override
		{
			for (std::shared_ptr<Object> const & effect : effects)
				KillClientEffectEvent::get().unsubscribe(*effect, this, &RecordingApplication::onKill);
		}

		std::shared_ptr<Object> createChargeEffect(Object &, AbilityTemplate const & abilityTemplate, int const chargeLevel) override
		{
			calls.push_back("charge effect " + abilityTemplate.getName().getStdString() + " " + std::to_string(chargeLevel));
			std::shared_ptr<Object> const effect = std::make_shared<Object>();
			KillClientEffectEvent::get().subscribe(*effect, this, &RecordingApplication::onKill);
			effects.push_back(effect);
			return effect;
		}

		void onChargeInterrupted(Object &, AbilityTemplate const & abilityTemplate, int const chargeLevel) override
		{
			calls.push_back("interrupted " + abilityTemplate.getName().getStdString() + " " + std::to_string(chargeLevel));
		}

		void onActivationStarted(Object &, AbilityTemplate const & abilityTemplate) override { calls.push_back("started " + abilityTemplate.getName().getStdString()); }
		void onActivationEnded(Object &, AbilityTemplate const & abilityTemplate) override { calls.push_back("ended " + abilityTemplate.getName().getStdString()); }

		void onKill() { calls.push_back("kill"); }

		std::vector<std::string> calls;
		std::vector<std::shared_ptr<Object>> effects;
	};

	// The ability kinds over the effect fixture, a recording application, and a caster with an
	// ability property made without a template.
	class AbilityTest : public AbilityEffectTestFixture::AbilityTemplateKindsTest
	{
	protected:
		void SetUp() override
		{
			AbilityEffectTestFixture::AbilityTemplateKindsTest::SetUp();
			WaitAbilityActivationStrategy::install();
			AbilityInterface::install(m_application);
			m_caster = std::make_shared<Object>();
			m_property = std::make_unique<AbilityProperty>(*m_caster, nullptr);
		}

		void TearDown() override
		{
			m_property.reset();
			m_caster.reset();
			AbilityInterface::install(nullptr);
			AbilityEffectTestFixture::AbilityTemplateKindsTest::TearDown();
		}

		void write(char const * const name, AbilityTemplateFile const & file) { m_kit.writeFile(name, file.tree().toIff()); }

		// Adds the ability to the caster and answers it.
		std::shared_ptr<Ability> add(char const * const name)
		{
			AddAbilityEvent::fire(*m_caster, CrcString(name));
			return m_property->getAbility(CrcString(name));
		}

		// Two levels, reached after 1 and 2 more seconds.
		void writeTwoLevels(char const * const name)
		{
			write("ability/level1.abt", AbilityTemplateFile());
			write("ability/level2.abt", AbilityTemplateFile());
			AbilityTemplateFile file;
			file.chargeLevels = {{"ability/level1.abt", 1.0f, "", "", ""}, {"ability/level2.abt", 2.0f, "", "", ""}};
			write(name, file);
		}

		std::shared_ptr<RecordingApplication> m_application = std::make_shared<RecordingApplication>();
		std::shared_ptr<Object> m_caster;
		std::unique_ptr<AbilityProperty> m_property;
	};
}

using namespace AbilityTestNamespace;

// ======================================================================

TEST_F(AbilityTest, aHeldAbilityRisesLevelByLevelToItsLastAndReportsTheLevelsTemplate)
{
	writeTwoLevels("ability/two.abt");
	std::shared_ptr<Ability> const ability = add("ability/two.abt");
	ChargeAbilityEvent::fire(*m_caster, CrcString("ability/two.abt"));
	ASSERT_TRUE(ability->isCharging());

	std::vector<int> levels;
	for (int i = 0; i < 8; ++i)
	{
		m_property->alter(0.5f);
		levels.push_back(ability->getChargeLevel());
	}
	EXPECT_EQ(levels, (std::vector<int>{0, 1, 1, 1, 1, 2, 2, 2}));
	EXPECT_EQ(ability->getCurrentAbilityTemplate()->getName().getStdString(), "ability/level2.abt");

	// Cancelled while idle: back to level 0 and the base template.
	CancelChargeAbilityEvent::fire(*m_caster, CrcString("ability/two.abt"));
	EXPECT_FALSE(ability->isCharging());
	EXPECT_EQ(ability->getChargeLevel(), 0);
	EXPECT_EQ(ability->getCurrentAbilityTemplate(), ability->getBaseAbilityTemplate());
}

TEST_F(AbilityTest, aChargeEffectComesOncePerLevelBelowTheLastAfterTheDelayAndIsKilledOnCancelAndNoCast)
{
	// The configured delay is 0.3 seconds.
	writeTwoLevels("ability/two.abt");
	std::shared_ptr<Ability> const ability = add("ability/two.abt");
	ChargeAbilityEvent::fire(*m_caster, CrcString("ability/two.abt"));
	for (int i = 0; i < 20; ++i)
		m_property->alter(0.2f);
	EXPECT_EQ(ability->getChargeLevel(), 2);
	EXPECT_EQ(m_application->calls, (std::vector<std::string>{"charge effect ability/two.abt 0", "charge effect ability/two.abt 1"}));

	// Charging it again cancels the running charge (killing the effect of level 1) and starts
	// at level 0, whose effect the cancel kills.
	m_application->calls.clear();
	ChargeAbilityEvent::fire(*m_caster, CrcString("ability/two.abt"));
	m_property->alter(0.2f);
	m_property->alter(0.2f);
	CancelChargeAbilityEvent::fire(*m_caster, CrcString("ability/two.abt"));
	EXPECT_EQ(m_application->calls, (std::vector<std::string>{"kill", "charge effect ability/two.abt 0", "kill"}));

	// "_nocast" kills it too and stops the charge from advancing while it lasts; charging stays on.
	m_application->calls.clear();
	ChargeAbilityEvent::fire(*m_caster, CrcString("ability/two.abt"));
	m_property->alter(0.2f);
	m_property->alter(0.2f);
	AddAnimationStateModifierEvent::fire(*m_caster, Crc::calculate("_nocast"));
	EXPECT_EQ(m_application->calls, (std::vector<std::string>{"charge effect ability/two.abt 0", "kill"}));
	EXPECT_TRUE(ability->isCharging());
	EXPECT_EQ(ability->getChargeLevel(), 0);
}

TEST_F(AbilityTest, anActivationRunsTheLevelsStrategyStartsTheRechargeTimersAndEndsOnce)
{
	AbilityTemplateFile file;
	file.strategy = AbilityTemplateFile::wait(0.5f);
	file.timers = {{"<unique>", 2.0f}};
	write("ability/wait.abt", file);
	std::shared_ptr<Ability> const ability = add("ability/wait.abt");
	EXPECT_TRUE(ability->isReady());
	EXPECT_TRUE(ability->isActivatedLocally());

	SetupAbilityActivationEvent::fire(*m_caster, CrcString("ability/wait.abt"), Transform::identity, nullptr);
	ActivateAbilityEvent::fire(*m_caster, CrcString("ability/wait.abt"));
	EXPECT_TRUE(ability->isActivating());
	EXPECT_FALSE(ability->isRecharged());
	EXPECT_NE(m_property->getTimer(Crc::calculate("ability/wait.abt")), nullptr);
	m_property->alter(0.3f);
	EXPECT_TRUE(ability->isActivating());
	m_property->alter(0.3f);
	EXPECT_FALSE(ability->isActivating());
	EXPECT_EQ(m_application->calls, (std::vector<std::string>{"started ability/wait.abt", "ended ability/wait.abt"}));
	EXPECT_NEAR(ability->getRechargeRatio(), 0.3f, 1e-5f);
	m_property->alter(1.5f);
	EXPECT_TRUE(ability->isReady());
	EXPECT_EQ(ability->getRechargeRatio(), 0.0f);
}

TEST_F(AbilityTest, whetherTheClientStartsAnActivationItself)
{
	struct Case
	{
		char const * name;
		bool wait;
		float range;
		float autoMoveRange;
		bool locally;
	};
	std::vector<Case> const cases = {
		{"ability/waitnear.abt", true, 5.0f, 5.0f, true},
		{"ability/waitfar.abt", true, 5.0f, 6.0f, false},
		{"ability/none.abt", false, 5.0f, 0.0f, false},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.name);
		AbilityTemplateFile file;
		if (row.wait)
			file.strategy = AbilityTemplateFile::wait(0.5f);
		file.range = row.range;
		file.autoMoveRange = row.autoMoveRange;
		write(row.name, file);
		EXPECT_EQ(add(row.name)->isActivatedLocally(), row.locally);
	}
}

TEST_F(AbilityTest, sharedTimerNamesShareOneTimerAndUniqueOnesDoNot)
{
	AbilityTemplateFile shared;
	shared.timers = {{"global", 1.0f}};
	write("ability/a.abt", shared);
	write("ability/b.abt", shared);
	AbilityTemplateFile unique;
	unique.timers = {{"<unique>", 1.0f}, {"global", 4.0f}};
	write("ability/c.abt", unique);
	unique.timers = {{"<unique>", 1.0f}};
	write("ability/d.abt", unique);
	std::shared_ptr<Ability> const a = add("ability/a.abt");
	std::shared_ptr<Ability> const b = add("ability/b.abt");
	std::shared_ptr<Ability> const c = add("ability/c.abt");
	std::shared_ptr<Ability> const d = add("ability/d.abt");

	ActivateAbilityEvent::fire(*m_caster, CrcString("ability/a.abt"));
	EXPECT_FALSE(b->isRecharged());
	EXPECT_TRUE(d->isRecharged());
	m_property->alter(1.0f);
	EXPECT_TRUE(b->isRecharged());

	// c's own timer and a global one of 4 seconds: b waits for the global one, d for nothing;
	// c's ratio follows the longest remaining.
	ActivateAbilityEvent::fire(*m_caster, CrcString("ability/c.abt"));
	EXPECT_FALSE(b->isRecharged());
	EXPECT_TRUE(d->isRecharged());
	m_property->alter(2.0f);
	EXPECT_NEAR(c->getRechargeRatio(), 0.5f, 1e-5f);
}

// Whether an ability is recharged is remembered between changes of the running timers: every
// way a timer starts or stops makes it ask again.
TEST_F(AbilityTest, rechargedFollowsEveryWayATimerStartsOrStops)
{
	AbilityTemplateFile file;
	file.timers = {{"global", 5.0f}};
	write("ability/watched.abt", file);
	std::shared_ptr<Ability> const ability = add("ability/watched.abt");
	uint32 const global = Crc::calculate("global");
	uint32 const other = Crc::calculate("other");
	EXPECT_TRUE(ability->isRecharged());
	SetAbilityTimerEvent::fire(*m_caster, global, 2.0f);
	EXPECT_FALSE(ability->isRecharged()) << "started";
	SetAbilityTimerEvent::fire(*m_caster, other, 2.0f);
	EXPECT_FALSE(ability->isRecharged()) << "another started";
	SetAbilityTimerEvent::fire(*m_caster, global, 0.0f);
	EXPECT_TRUE(ability->isRecharged()) << "removed";
	SetAbilityTimerEvent::fire(*m_caster, global, 1.0f);
	EXPECT_FALSE(ability->isRecharged()) << "started again";
	m_property->alter(1.0f);
	EXPECT_TRUE(ability->isRecharged()) << "ran out";
	SetAbilityTimerEvent::fire(*m_caster, global, 3.0f);
	EXPECT_FALSE(ability->isRecharged()) << "started once more";
	m_property->resetAll();
	EXPECT_TRUE(ability->isRecharged()) << "cleared";
}

TEST_F(AbilityTest, aReloadedTemplatesTimersAndLevelsHoldForItsAbilities)
{
	// First a shared timer and no charge level; read again, a timer of its own and one level.
	AbilityTemplateFile file;
	file.timers = {{"global", 5.0f}};
	write("ability/changing.abt", file);
	std::shared_ptr<Ability> const ability = add("ability/changing.abt");
	SetAbilityTimerEvent::fire(*m_caster, Crc::calculate("global"), 5.0f);
	EXPECT_FALSE(ability->isRecharged());
	ChargeAbilityEvent::fire(*m_caster, CrcString("ability/changing.abt"));
	EXPECT_FALSE(ability->isCharging());

	write("ability/level1.abt", AbilityTemplateFile());
	file.timers = {{"<unique>", 4.0f}};
	file.chargeLevels = {{"ability/level1.abt", 1.0f, "", "", ""}};
	write("ability/changing.abt", file);
	ResourceListManager::reloadAll();
	EXPECT_TRUE(ability->isRecharged());
	SetAbilityTimerEvent::fire(*m_caster, Crc::calculate("ability/changing.abt"), 4.0f);
	EXPECT_FALSE(ability->isRecharged());
	m_property->alter(3.0f);
	EXPECT_NEAR(ability->getRechargeRatio(), 0.75f, 1e-5f);
	m_property->alter(1.0f);
	EXPECT_TRUE(ability->isRecharged());
	ASSERT_TRUE(m_property->getTimer(Crc::calculate("global")));

	ChargeAbilityEvent::fire(*m_caster, CrcString("ability/changing.abt"));
	EXPECT_TRUE(ability->isCharging());
	m_property->alter(0.5f);
	m_property->alter(0.5f);
	EXPECT_EQ(ability->getChargeLevel(), 1);
}

TEST_F(AbilityTest, aReloadBuildsEveryLevelsStrategyAgainAndAnActivationUnderWayFinishesOnItsOwn)
{
	// First a wait of half a second and no level; read again, a wait of a second and one level
	// whose wait is two seconds.
	AbilityTemplateFile file;
	file.strategy = AbilityTemplateFile::wait(0.5f);
	write("ability/changing.abt", file);
	std::shared_ptr<Ability> const ability = add("ability/changing.abt");
	SetupAbilityActivationEvent::fire(*m_caster, CrcString("ability/changing.abt"), Transform::identity, nullptr);
	ActivateAbilityEvent::fire(*m_caster, CrcString("ability/changing.abt"));
	ASSERT_TRUE(ability->isActivating());

	AbilityTemplateFile level;
	level.strategy = AbilityTemplateFile::wait(2.0f);
	write("ability/level1.abt", level);
	file.strategy = AbilityTemplateFile::wait(1.0f);
	file.chargeLevels = {{"ability/level1.abt", 1.0f, "", "", ""}};
	write("ability/changing.abt", file);
	ResourceListManager::reloadAll();
	// The activation under way ends on the wait it started with.
	m_property->alter(0.6f);
	EXPECT_FALSE(ability->isActivating());

	// The level the reload added activates on its own strategy, with its wait.
	ChargeAbilityEvent::fire(*m_caster, CrcString("ability/changing.abt"));
	m_property->alter(0.5f);
	m_property->alter(0.5f);
	ASSERT_EQ(ability->getChargeLevel(), 1);
	SetupAbilityActivationEvent::fire(*m_caster, CrcString("ability/changing.abt"), Transform::identity, nullptr);
	ActivateAbilityEvent::fire(*m_caster, CrcString("ability/changing.abt"));
	m_property->alter(1.5f);
	EXPECT_TRUE(ability->isActivating());
	EXPECT_NEAR(ability->getActivationRatio(), 0.75f, 1e-5f);
	m_property->alter(0.6f);
	EXPECT_FALSE(ability->isActivating());

	// Level 0 takes the edited wait.
	CancelChargeAbilityEvent::fire(*m_caster, CrcString("ability/changing.abt"));
	ASSERT_EQ(ability->getChargeLevel(), 0);
	ActivateAbilityEvent::fire(*m_caster, CrcString("ability/changing.abt"));
	m_property->alter(0.6f);
	EXPECT_TRUE(ability->isActivating());
	m_property->alter(0.5f);
	EXPECT_FALSE(ability->isActivating());
}

TEST_F(AbilityTest, aLevelOutsideTheTemplateHasNoStrategyAndDoesNotCharge)
{
	writeTwoLevels("ability/two.abt");
	std::shared_ptr<Ability> const ability = add("ability/two.abt");
	for (int const level : {-1, 3, 255})
	{
		SCOPED_TRACE(level);
		m_application->calls.clear();
		SetAbilityChargeLevelEvent::fire(*m_caster, CrcString("ability/two.abt"), level);
		EXPECT_EQ(ability->getChargeLevel(), level);
		EXPECT_FALSE(ability->getCurrentAbilityTemplate());
		EXPECT_FALSE(ability->isActivatedLocally());
		SetupAbilityActivationEvent::fire(*m_caster, CrcString("ability/two.abt"), Transform::identity, nullptr);
		EXPECT_EQ(ability->getActivationTargetPosition(), Vector::zero);
		ActivateAbilityEvent::fire(*m_caster, CrcString("ability/two.abt"));
		m_property->alter(0.5f);
		EXPECT_FALSE(ability->isActivating());
		EXPECT_EQ(ability->getChargeLevel(), 0);

		// Charging from such a level advances nothing.
		ChargeAbilityEvent::fire(*m_caster, CrcString("ability/two.abt"));
		SetAbilityChargeLevelEvent::fire(*m_caster, CrcString("ability/two.abt"), level);
		for (int i = 0; i < 10; ++i)
			m_property->alter(0.5f);
		EXPECT_EQ(ability->getChargeLevel(), level);
		EXPECT_TRUE(m_application->calls.empty());
		CancelChargeAbilityEvent::fire(*m_caster, CrcString("ability/two.abt"));
	}
}

TEST_F(AbilityTest, thePropertysEventsKeepCountsTheChargingAbilityTimersAndAutoAttack)
{
	writeTwoLevels("ability/two.abt");
	writeTwoLevels("ability/other.abt");
	CrcString const two("ability/two.abt");
	CrcString const other("ability/other.abt");

	// Two grants hold it until the second removal.
	add("ability/two.abt");
	std::shared_ptr<Ability> const held = add("ability/two.abt");
	EXPECT_EQ(m_property->getAbilityCount(two), 2);
	RemoveAbilityEvent::fire(*m_caster, two);
	EXPECT_EQ(m_property->getAbility(two), held);

	// Charging another cancels the first; cancelling a name that is not charging does nothing.
	std::shared_ptr<Ability> const second = add("ability/other.abt");
	ChargeAbilityEvent::fire(*m_caster, two);
	ChargeAbilityEvent::fire(*m_caster, other);
	EXPECT_FALSE(held->isCharging());
	EXPECT_EQ(m_property->getChargingAbility(), second);
	CancelChargeAbilityEvent::fire(*m_caster, two);
	EXPECT_TRUE(second->isCharging());

	// Removing the charging ability at its last grant cancels its charge.
	RemoveAbilityEvent::fire(*m_caster, other);
	EXPECT_FALSE(second->isCharging());
	EXPECT_FALSE(m_property->getChargingAbility());
	EXPECT_FALSE(m_property->getAbility(other));

	// Timers: 0 seconds removes, a negative value for a missing key does nothing, and one of
	// 1 second is gone after 0.6 and 0.5.
	SetAbilityTimerEvent::fire(*m_caster, 7, 1.0f);
	SetAbilityTimerEvent::fire(*m_caster, 8, 1.0f);
	SetAbilityTimerEvent::fire(*m_caster, 8, 0.0f);
	SetAbilityTimerEvent::fire(*m_caster, 9, -1.0f);
	EXPECT_FALSE(m_property->getTimer(8));
	EXPECT_FALSE(m_property->getTimer(9));
	m_property->alter(0.6f);
	EXPECT_TRUE(m_property->getTimer(7));
	m_property->alter(0.5f);
	EXPECT_FALSE(m_property->getTimer(7));

	// Auto attack follows the event while the configuration allows it (its default).
	SetAutoAttackEvent::fire(*m_caster, true);
	EXPECT_TRUE(m_property->getAutoAttack());
	SetAbilityTargetEvent::fire(*m_caster, 42);
	EXPECT_EQ(m_property->getAbilityTarget(), 42u);

	// The owner's death resets all.
	SetAbilityTimerEvent::fire(*m_caster, 7, 1.0f);
	ChargeAbilityEvent::fire(*m_caster, two);
	ObjectDiedEvent::fire(*m_caster, *m_caster);
	EXPECT_FALSE(m_property->getTimer(7));
	EXPECT_FALSE(held->isCharging());
	EXPECT_FALSE(m_property->getChargingAbility());
}

TEST_F(AbilityTest, timersThatRunOutLeaveTheOthersRunningAndFound)
{
	// Keys 1 to 8 of 1 to 8 seconds, set out of order: after 2.5, 5.5 and 8.5 seconds those
	// with more time run on, in the middle and at either end, and are found by their keys.
	for (uint32 const key : {5u, 2u, 8u, 1u, 7u, 3u, 6u, 4u})
		SetAbilityTimerEvent::fire(*m_caster, key, static_cast<float>(key));
	float elapsed = 0.0f;
	for (float const seconds : {2.5f, 3.0f, 3.0f})
	{
		m_property->alter(seconds);
		elapsed += seconds;
		for (uint32 key = 0; key <= 9; ++key)
		{
			Timer const * const timer = m_property->getTimer(key);
			bool const running = key >= 1 && key <= 8 && static_cast<float>(key) > elapsed;
			ASSERT_EQ(timer != nullptr, running) << "key " << key << " after " << elapsed;
			if (running)
			{
				EXPECT_EQ(timer->getElapsedTime(), elapsed) << "key " << key;
			}
		}
	}
}

TEST_F(AbilityTest, anAbilityRemovedWhileTheBusyAbilitiesAreAlteredLivesUntilTheWalkEnds)
{
	// The caster's "_nocast" answerer, asked by the charging ability in its alter, removes
	// abilities as a strategy's events may. Nothing here holds the abilities.
	struct Remover
	{
		bool answer(uint32)
		{
			for (CrcString const & name : names)
				RemoveAbilityEvent::fire(*caster, name);
			names.clear();
			return false;
		}
		Object * caster = nullptr;
		std::vector<CrcString> names;
	};
	writeTwoLevels("ability/two.abt");
	AbilityTemplateFile wait;
	wait.strategy = AbilityTemplateFile::wait(0.5f);
	write("ability/wait.abt", wait);
	CrcString const two("ability/two.abt");
	CrcString const waiting("ability/wait.abt");
	Remover remover;
	remover.caster = m_caster.get();
	HasAnimationStateModifierQuery::get().subscribe(*m_caster, &remover, &Remover::answer);

	// The charging ability alone removes itself: its charge ends and it is gone.
	AddAbilityEvent::fire(*m_caster, two);
	ChargeAbilityEvent::fire(*m_caster, two);
	remover.names = {two};
	m_property->alter(0.5f);
	EXPECT_FALSE(m_property->getAbility(two));
	EXPECT_FALSE(m_property->getChargingAbility());
	m_property->alter(0.5f);

	// Charging beside an activation, it removes the activating one, walked after it: the
	// charge goes on to its first level.
	AddAbilityEvent::fire(*m_caster, two);
	AddAbilityEvent::fire(*m_caster, waiting);
	ActivateAbilityEvent::fire(*m_caster, waiting);
	ChargeAbilityEvent::fire(*m_caster, two);
	remover.names = {waiting};
	m_property->alter(0.2f);
	EXPECT_FALSE(m_property->getAbility(waiting));
	for (int i = 0; i < 4; ++i)
		m_property->alter(0.2f);
	ASSERT_TRUE(m_property->getAbility(two));
	EXPECT_EQ(m_property->getAbility(two)->getChargeLevel(), 1);
	HasAnimationStateModifierQuery::get().unsubscribe(*m_caster, &remover, &Remover::answer);
}

TEST_F(AbilityTest, aTimerIsFoundByItsKeyAmongFewAndMany)
{
	// Odd keys only, so that each even key falls between two timers (or before or after all).
	for (uint32 const timers : {3u, 40u})
	{
		for (uint32 key = 1; key < 2 * timers; key += 2)
			SetAbilityTimerEvent::fire(*m_caster, key, static_cast<float>(key));
		for (uint32 key = 0; key <= 2 * timers + 1; ++key)
		{
			Timer const * const timer = m_property->getTimer(key);
			bool const present = key % 2 == 1 && key < 2 * timers;
			ASSERT_EQ(timer != nullptr, present) << timers << " timers, key " << key;
			if (present)
			{
				EXPECT_EQ(timer->getExpireTime(), static_cast<float>(key)) << timers << " timers, key " << key;
			}
		}
	}
}

TEST_F(AbilityTest, baselinesCarryTargetAutoAttackAndAbilitiesInCrcOrder)
{
	write("ability/a.abt", AbilityTemplateFile());
	write("ability/b.abt", AbilityTemplateFile());
	add("ability/a.abt");
	add("ability/b.abt");
	add("ability/b.abt");
	SetAbilityTargetEvent::fire(*m_caster, 5);

	std::vector<uint32> crcs = {Crc::calculate("ability/a.abt"), Crc::calculate("ability/b.abt")};
	std::sort(crcs.begin(), crcs.end());
	WireBuilder expected;
	expected.u32(5).u8(0).u16(2).u32(crcs[0]).u32(crcs[1]);
	BufferedMessageWriter writer;
	m_property->packBaselines(writer);
	EXPECT_EQ(std::string(reinterpret_cast<char const *>(writer.getData()), writer.getSize()), expected.bytes());

	// Read by another caster: the unknown CRC warns and the rest go on.
	std::shared_ptr<Object> const other = std::make_shared<Object>();
	AbilityProperty reader(*other, nullptr);
	std::string const bytes = WireBuilder().u32(6).u8(1).u16(2).u32(0x1234u).u32(Crc::calculate("ability/a.abt")).bytes();
	MessageReader in("test", bytes.data(), bytes.size());
	reader.unpackBaselines(in);
	EXPECT_EQ(reader.getAbilityTarget(), 6u);
	EXPECT_TRUE(reader.getAutoAttack());
	EXPECT_TRUE(reader.getAbility(CrcString("ability/a.abt")));
	EXPECT_FALSE(in.hasFailed());

	// Through the object's own path, as a create carries them (fenced by the server when fencing
	// is on), with fencing off and on.
	EXPECT_EQ(ObjectBaselines::pack(*m_caster), expected.bytes());
	for (bool const fencing : {false, true})
	{
		SCOPED_TRACE(fencing ? "fenced" : "plain");
		Property::setBaselineFencing(fencing);
		std::string const fenced = fencing ? WireBuilder().u32(AbilityProperty::getPropertyClassId()).bytes() + expected.bytes() + WireBuilder().u32(Property::cms_endFence).bytes()
										   : expected.bytes();
		std::shared_ptr<Object> const received = std::make_shared<Object>();
		AbilityProperty copy(*received, nullptr);
		EXPECT_FALSE(ObjectBaselines::unpack(*received, fenced));
		EXPECT_EQ(copy.getAbilityTarget(), 5u);
		EXPECT_FALSE(copy.getAutoAttack());
		EXPECT_TRUE(copy.getAbility(CrcString("ability/a.abt")));
		EXPECT_TRUE(copy.getAbility(CrcString("ability/b.abt")));
	}
	Property::setBaselineFencing(false);

	// A count beyond the bytes adds nothing and fails the reader.
	std::string const short_ = WireBuilder().u32(6).u8(1).u16(3).u32(Crc::calculate("ability/b.abt")).bytes();
	MessageReader shortIn("test", short_.data(), short_.size());
	reader.unpackBaselines(shortIn);
	EXPECT_TRUE(shortIn.hasFailed());
	EXPECT_FALSE(reader.getAbility(CrcString("ability/b.abt")));
}

TEST_F(AbilityTest, aBaselineBlockShorterThanItsFieldsKeepsTheTargetAndAutoAttackWithOneWarning)
{
	write("ability/a.abt", AbilityTemplateFile());
	std::shared_ptr<Object> const other = std::make_shared<Object>();
	AbilityProperty reader(*other, nullptr);
	ASSERT_FALSE(ObjectBaselines::unpack(*other, WireBuilder().u32(6).u8(1).u16(0).bytes()));
	// Cut in the target, in the flag, in the count and in the list.
	std::string const whole = WireBuilder().u32(9).u8(0).u16(1).u32(Crc::calculate("ability/a.abt")).bytes();
	for (size_t const length : {size_t(0), size_t(3), size_t(4), size_t(6), whole.size() - 1})
	{
		SCOPED_TRACE(length);
		m_errors.clear();
		EXPECT_TRUE(ObjectBaselines::unpack(*other, whole.substr(0, length)));
		EXPECT_EQ(reader.getAbilityTarget(), 6u);
		EXPECT_TRUE(reader.getAutoAttack());
		EXPECT_FALSE(reader.getAbility(CrcString("ability/a.abt")));
		EXPECT_EQ(m_errors.warnings().size(), 1u);
	}
}

TEST_F(AbilityTest, theDeathEffectClearsTimersChargeTargetAndAutoAttack)
{
	writeTwoLevels("ability/two.abt");
	std::shared_ptr<Ability> const ability = add("ability/two.abt");
	AbilityEffectProperty effects(*m_caster, nullptr);
	SetAbilityTargetEvent::fire(*m_caster, 12);
	SetAutoAttackEvent::fire(*m_caster, true);
	SetAbilityTimerEvent::fire(*m_caster, 7, 5.0f);
	ChargeAbilityEvent::fire(*m_caster, CrcString("ability/two.abt"));
	m_property->alter(1.0f);
	ASSERT_EQ(ability->getChargeLevel(), 1);

	bool added = false;
	AddAbilityEffectEvent::fire(*m_caster, CrcString("abilityeffect/system/death.aet"), nullptr, added);
	ASSERT_TRUE(added);
	EXPECT_FALSE(m_property->getTimer(7));
	EXPECT_FALSE(m_property->getChargingAbility());
	EXPECT_FALSE(ability->isCharging());
	EXPECT_EQ(ability->getChargeLevel(), 0);
	EXPECT_EQ(m_property->getAbilityTarget(), 0u);
	EXPECT_FALSE(m_property->getAutoAttack());
}

TEST_F(AbilityTest, theConfigurationsAutoAttackSwitchGuardsTheEventAndThePrimaryAbility)
{
	AbilityTemplateFile file;
	file.strategy = AbilityTemplateFile::wait(0.5f);
	write("ability/fists.abt", file);
	std::shared_ptr<Ability> const fists = add("ability/fists.abt");
	struct Unarmed
	{
		std::shared_ptr<Ability> ability;
		std::shared_ptr<Ability> answer() { return ability; }
	} unarmed{fists};
	GetUnarmedAbilityQuery::get().subscribe(*m_caster, &unarmed, &Unarmed::answer);

	// Switched on (the default): the primary ability is the server's to start.
	EXPECT_FALSE(fists->isActivatedLocally());

	m_kit.writeFile(SharedGameKitFiles::cms_configurationName, SharedGameKitFiles::makeConfigurationChanging("autoAttackEnabled", 0.0f));
	ProjectInitializeChain::runEntry(0);
	ASSERT_FALSE(SharedGameConfig::isAutoAttackEnabled());
	EXPECT_TRUE(fists->isActivatedLocally());
	SetAutoAttackEvent::fire(*m_caster, true);
	EXPECT_FALSE(m_property->getAutoAttack());
	// The baselines set it whatever the switch.
	std::string const bytes = WireBuilder().u32(0).u8(1).u16(0).bytes();
	MessageReader reader("test", bytes.data(), bytes.size());
	m_property->unpackBaselines(reader);
	EXPECT_TRUE(m_property->getAutoAttack());
	GetUnarmedAbilityQuery::get().unsubscribe(*m_caster, &unarmed, &Unarmed::answer);
}
