// The least of the ability rules that the client builds on: the strategy factory's bindings,
// the projectile strategy's timing, the template list's default and the two facades.
#include "shared/ability/AbilityActivationStrategyFactory.h"
#include "shared/ability/AbilityEffect.h"
#include "shared/ability/AbilityEffectInterface.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityInterface.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/AbilityTemplateList.h"
#include "shared/ability/ProjectileAbilityActivationStrategy.h"
#include "shared/ability/ProjectileAbilityActivationStrategyTemplate.h"
#include "shared/core/CallChain.h"
#include "shared/object/Object.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace AbilityRulesTestNamespace
{
	// Notes each launch it is given.
	class NotingStrategy : public ProjectileAbilityActivationStrategy
	{
	public:
		using ProjectileAbilityActivationStrategy::ProjectileAbilityActivationStrategy;

		void launch(Vector const & source, Vector const & target, float const travelTime) override
		{
			launches.push_back({source, target, travelTime});
		}

		struct Launch
		{
			Vector source;
			Vector target;
			float travelTime;
		};
		std::vector<Launch> launches;
	};

	std::shared_ptr<AbilityActivationStrategy> createNoting(std::shared_ptr<ProjectileAbilityActivationStrategyTemplate const> const & strategyTemplate, std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster)
	{
		return std::make_shared<NotingStrategy>(strategyTemplate, abilityTemplate, caster);
	}

	std::shared_ptr<ProjectileAbilityActivationStrategyTemplate> makeProjectile(float const waitTime, float const speed)
	{
		std::shared_ptr<ProjectileAbilityActivationStrategyTemplate> const projectile = std::make_shared<ProjectileAbilityActivationStrategyTemplate>();
		projectile->setWaitTime(waitTime);
		projectile->setSpeed(speed);
		return projectile;
	}

	std::shared_ptr<AbilityTemplate> makeAbilityTemplate(float const range)
	{
		std::shared_ptr<AbilityTemplate> const abilityTemplate = std::make_shared<AbilityTemplate>(CrcString("ability/bolt.abt"));
		abilityTemplate->setRange(range);
		return abilityTemplate;
	}

	class Templates : public AbilityTemplateList::Implementation
	{
	public:
		std::shared_ptr<AbilityTemplate const> fetch(CrcString const & name) override
		{
			asked.push_back(name.getStdString());
			auto const found = files.find(name.getStdString());
			return found == files.end() ? nullptr : found->second;
		}

		std::map<std::string, std::shared_ptr<AbilityTemplate const>> files;
		std::vector<std::string> asked;
	};

	class Effects : public AbilityEffectInterface::Implementation
	{
	public:
		explicit Effects(std::vector<std::string> & log) : m_log(log) {}
		~Effects() override { m_log.push_back("released"); }

		bool isAbilityEffectTimerRunning(Object &, AbilityEffect const &) override { m_log.push_back("timer"); return true; }
		int removeAbilityEffect(Object &, CrcString const & name) override { m_log.push_back("remove " + name.getStdString()); return 7; }

	private:
		std::vector<std::string> & m_log;
	};

	class Abilities : public AbilityInterface::Implementation
	{
	public:
		explicit Abilities(std::vector<std::string> & log) : m_log(log) {}

		void onPerformAbilityOnTarget(Object &, std::shared_ptr<Object> const & context, AbilityTemplate const & abilityTemplate) override
		{
			m_log.push_back("perform " + abilityTemplate.getName().getStdString() + (context ? " with context" : ""));
		}

	private:
		std::vector<std::string> & m_log;
	};
}

using namespace AbilityRulesTestNamespace;

// ======================================================================

TEST(AbilityRules, aTagIsBoundOnceAndUnboundOnceWithTheTagShownAsFourCharacters)
{
	ScopedThrowingErrorHandler errors;
	Object caster;
	std::shared_ptr<ProjectileAbilityActivationStrategyTemplate> const projectile = makeProjectile(0.0f, 1.0f);
	EXPECT_FALSE(AbilityActivationStrategyFactory::create(projectile, makeAbilityTemplate(1.0f), caster));

	ProjectileAbilityActivationStrategy::install();
	EXPECT_TRUE(AbilityActivationStrategyFactory::isBound(makeTag("PROJ")));
	EXPECT_FATAL(AbilityActivationStrategyFactory::bind<ProjectileAbilityActivationStrategyTemplate>(&createNoting),
		"Attempted to bind strategy template with tag [PROJ] which has already been bound");
	std::shared_ptr<AbilityActivationStrategy> const shared = AbilityActivationStrategyFactory::create(projectile, makeAbilityTemplate(1.0f), caster);
	ASSERT_TRUE(shared);
	EXPECT_FALSE(dynamic_cast<NotingStrategy *>(shared.get()));

	// Another builder in its place; the exit chain unbinds whichever holds the tag.
	AbilityActivationStrategyFactory::unbind<ProjectileAbilityActivationStrategyTemplate>();
	AbilityActivationStrategyFactory::bind<ProjectileAbilityActivationStrategyTemplate>(&createNoting);
	EXPECT_TRUE(dynamic_cast<NotingStrategy *>(AbilityActivationStrategyFactory::create(projectile, makeAbilityTemplate(1.0f), caster).get()));
	ExitChain::run();
	EXPECT_FALSE(AbilityActivationStrategyFactory::isBound(makeTag("PROJ")));
	EXPECT_FATAL(AbilityActivationStrategyFactory::unbind<ProjectileAbilityActivationStrategyTemplate>(),
		"Attempted to unbind strategy template with tag [PROJ] which has not been bound");
}

TEST(AbilityRules, aProjectileWaitsThenLaunchesAndFinishesWhenItsTravelTimeIsUp)
{
	Object caster;
	Transform source(Vector(1.0f, 2.0f, 3.0f));
	source.yaw_l(1.5707964f);

	// No target: the range ahead along the source's forward axis (+x after a quarter turn).
	NotingStrategy waiting(makeProjectile(0.5f, 2.0f), makeAbilityTemplate(4.0f), caster);
	waiting.setup(source, nullptr);
	waiting.activate();
	EXPECT_TRUE(waiting.launches.empty());
	EXPECT_EQ(waiting.update(0.25f), 0);
	EXPECT_TRUE(waiting.launches.empty());
	EXPECT_EQ(waiting.update(0.25f), 0);
	ASSERT_EQ(waiting.launches.size(), 1u);
	EXPECT_EQ(waiting.launches[0].source, Vector(1.0f, 2.0f, 3.0f));
	EXPECT_NEAR(waiting.launches[0].target.x, 5.0f, 1e-5f);
	EXPECT_NEAR(waiting.launches[0].target.z, 3.0f, 1e-5f);
	EXPECT_NEAR(waiting.launches[0].travelTime, 2.0f, 1e-5f);
	EXPECT_EQ(waiting.update(1.5f), 0);
	EXPECT_EQ(waiting.update(0.5f), -1);
	EXPECT_EQ(waiting.launches.size(), 1u);

	// A target object: its world position; no wait launches at once; no speed flies no time.
	std::shared_ptr<Object> const target = std::make_shared<Object>();
	target->setPosition_p(Vector(1.0f, 2.0f, 13.0f));
	NotingStrategy atOnce(makeProjectile(0.0f, 0.0f), makeAbilityTemplate(4.0f), caster);
	atOnce.setup(source, target);
	atOnce.activate();
	ASSERT_EQ(atOnce.launches.size(), 1u);
	EXPECT_EQ(atOnce.launches[0].target, Vector(1.0f, 2.0f, 13.0f));
	EXPECT_EQ(atOnce.launches[0].travelTime, 0.0f);
	EXPECT_EQ(atOnce.update(0.0f), -1);
}

TEST(AbilityRules, aTemplateThatCannotBeLoadedIsTheDefaultOne)
{
	EXPECT_FALSE(AbilityTemplateList::fetch(CrcString("ability/bolt.abt")));
	Templates templates;
	std::shared_ptr<AbilityTemplate const> const fallback = makeAbilityTemplate(1.0f);
	templates.files["ability/default.abt"] = fallback;
	std::shared_ptr<AbilityTemplate const> const bolt = makeAbilityTemplate(2.0f);
	templates.files["ability/bolt.abt"] = bolt;
	AbilityTemplateList::install(&templates);
	EXPECT_EQ(AbilityTemplateList::fetch(CrcString("ability/bolt.abt")), bolt);
	EXPECT_EQ(AbilityTemplateList::fetch(CrcString("ability/gone.abt")), fallback);
	EXPECT_EQ(templates.asked, (std::vector<std::string>{"ability/bolt.abt", "ability/gone.abt", "ability/default.abt"}));
	AbilityTemplateList::install(nullptr);
}

TEST(AbilityRules, theFacadesForwardToTheInstalledImplementationAndDoNothingWithoutOne)
{
	ScopedThrowingErrorHandler errors;
	Object object;
	std::shared_ptr<AbilityEffectTemplate> const effectTemplate = std::make_shared<AbilityEffectTemplate>(CrcString("abilityeffect/burn.aet"));
	effectTemplate->setDuration(3.0f);
	AbilityEffect effect(effectTemplate);
	EXPECT_EQ(effect.getDurationTimer().getExpireTime(), 3.0f);
	AbilityTemplate const bolt(CrcString("ability/bolt.abt"));

	EXPECT_FALSE(AbilityEffectInterface::isAbilityEffectTimerRunning(object, effect));
	EXPECT_EQ(AbilityEffectInterface::removeAbilityEffect(object, CrcString("x")), 0);
	AbilityInterface::onPerformAbilityOnTarget(object, nullptr, bolt);
	EXPECT_FALSE(AbilityInterface::createChargeClientEffect(object, bolt, 0));

	std::vector<std::string> log;
	AbilityEffectInterface::install(std::make_shared<Effects>(log));
	AbilityInterface::install(std::make_shared<Abilities>(log));
	EXPECT_TRUE(AbilityEffectInterface::isAbilityEffectTimerRunning(object, effect));
	EXPECT_EQ(AbilityEffectInterface::removeAbilityEffect(object, CrcString("abilityeffect/burn.aet")), 7);
	AbilityInterface::onPerformAbilityOnTarget(object, std::make_shared<Object>(), bolt);
	// A new install releases the earlier implementation; so does an empty one.
	AbilityEffectInterface::install(std::make_shared<Effects>(log));
	AbilityEffectInterface::install(nullptr);
	AbilityInterface::install(nullptr);
	EXPECT_EQ(log, (std::vector<std::string>{"timer", "remove abilityeffect/burn.aet", "perform ability/bolt.abt with context", "released", "released"}));

	// A charge level the template lacks warns and answers nothing.
	EXPECT_FALSE(bolt.getChargeClientEffectObjectTemplate(2));
	EXPECT_TRUE(errors.hasWarningContaining("ability/bolt.abt: Tried to get client effect object template for non-existent charge level 2"));
}
