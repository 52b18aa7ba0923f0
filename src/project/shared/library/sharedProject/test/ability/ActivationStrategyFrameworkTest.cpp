// The activation strategy framework: a strategy's set-up and its default aim, the template
// factory's registrations, names and file and editor creation, and the game library's set-up
// of the four kinds.
#include "shared/ability/AbilityActivationStrategy.h"
#include "AbilityTemplateTestKit.h"
#include "shared/ability/AbilityActivationStrategyFactory.h"
#include "shared/ability/AbilityActivationStrategyTemplate.h"
#include "shared/ability/AbilityActivationStrategyTemplateFactory.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/activation/ChargeAbilityActivationStrategy.h"
#include "shared/ability/activation/ChargeAbilityActivationStrategyTemplate.h"
#include "shared/ability/activation/ProjectileAbilityActivationStrategy.h"
#include "shared/ability/activation/ProjectileAbilityActivationStrategyTemplate.h"
#include "shared/ability/activation/UseAbilityActivationStrategy.h"
#include "shared/ability/activation/UseAbilityActivationStrategyTemplate.h"
#include "shared/ability/activation/WaitAbilityActivationStrategy.h"
#include "shared/ability/activation/WaitAbilityActivationStrategyTemplate.h"
#include "shared/core/SetupSharedProject.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/object/Object.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace ActivationStrategyFrameworkTestNamespace
{
	// The base's behaviour alone.
	class BareStrategy : public AbilityActivationStrategy
	{
	public:
		using AbilityActivationStrategy::AbilityActivationStrategy;
	};

	// Copies the template factory's registered names into plain strings so that a whole list can
	// be checked with one EXPECT_EQ; the order is the factory's own, and the tests below expect it
	// sorted by text.
	std::vector<std::string> strategyNames()
	{
		std::vector<std::string> result;
		for (CrcString const & name : AbilityActivationStrategyTemplateFactory::getNames())
			result.push_back(name.getStdString());
		return result;
	}

	// Wraps the bytes in an in-memory reader under the fixed name "ability/test.abt", which is the
	// name the factory's fatal messages quote; the factory picks the kind from the tag of the
	// outermost form.
	std::shared_ptr<AbilityActivationStrategyTemplate const> createFromBytes(std::string const & bytes)
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("ability/test.abt", bytes.data(), static_cast<int32>(bytes.size()));
		return AbilityActivationStrategyTemplateFactory::createFromFile(*reader);
	}
}

using namespace ActivationStrategyFrameworkTestNamespace;

// ======================================================================

TEST(ActivationStrategyFramework, setupAimsAtTheTargetObjectOrTheDefaultAndAnOverrideWinsUntilTheNextSetup)
{
	// The caster's own position (1,2,3) differs from casterTransform (4,0,4), so the test can tell
	// the default aim, taken from the caster object, apart from the transform the strategy is
	// given.
	Object caster;
	caster.setPosition_p(Vector(1.0f, 2.0f, 3.0f));
	// Held by shared_ptr so that its use count at the end shows whether the strategy still holds a
	// reference to it.
	std::shared_ptr<Object> const target = std::make_shared<Object>();
	target->setPosition_p(Vector(7.0f, 0.0f, 9.0f));
	// The strategy is built from a kit-made ability template and takes the caster by reference;
	// setup has not run yet, so nothing is aimed.
	BareStrategy strategy(AbilityTemplateTestKit::makeTemplate("ability/bare.abt"), caster);
	Transform const casterTransform(Vector(4.0f, 0.0f, 4.0f));

	// setup stores the given transform and the target; the target position then comes from the
	// target object's position (7,0,9), not from the transform.
	strategy.setup(casterTransform, target);
	EXPECT_EQ(strategy.getTransform().getPosition(), Vector(4.0f, 0.0f, 4.0f));
	EXPECT_EQ(strategy.getTargetObject(), target);
	EXPECT_EQ(strategy.getTargetPosition(), Vector(7.0f, 0.0f, 9.0f));
	strategy.setTargetPosition(Vector(5.0f, 5.0f, 5.0f));
	EXPECT_EQ(strategy.getTargetPosition(), Vector(5.0f, 5.0f, 5.0f));

	// Without a target the default: the caster's own position.
	strategy.setup(strategy.getTransform(), nullptr);
	// Passing the strategy's own transform back keeps (4,0,4) while the aim falls to (1,2,3), so
	// the default comes from the caster object and not from the transform.
	EXPECT_EQ(strategy.getTransform().getPosition(), Vector(4.0f, 0.0f, 4.0f));
	EXPECT_FALSE(strategy.getTargetObject());
	EXPECT_EQ(strategy.getTargetPosition(), Vector(1.0f, 2.0f, 3.0f));

	// The base runs nothing: over at its first alter, no progress, not started by the client.
	strategy.setup(casterTransform, target);
	// setup is run again first because the previous call cleared the target, and deactivate needs
	// one to drop.
	strategy.activate();
	EXPECT_EQ(strategy.alter(0.0f), -1.0f);
	EXPECT_EQ(strategy.getActivationRatio(), 0.0f);
	EXPECT_FALSE(strategy.isActivatedLocally());
	// The target goes with the deactivation; the strategy keeps nothing alive.
	strategy.deactivate();
	EXPECT_FALSE(strategy.getTargetObject());
	EXPECT_EQ(target.use_count(), 1);
}

// The engine is installed but the template factory is not, so reading a file and creating by name
// must both end in the factory's "not installed" fatal error.
TEST(ActivationStrategyFramework, theTemplateFactoryIsFatalBeforeItsInstallAndForAFormOfNoKind)
{
	ScopedThrowingErrorHandler errors;
	TestDataKit kit;
	kit.installEngine();
	DataFileBuilder wait;
	// A minimal WAIT form at version 0000 with its one float, built once and read several times
	// below.
	wait.form("WAIT").chunk("0000").f32(1.0f).end().end();
	EXPECT_FATAL(createFromBytes(wait.toIff()), "AbilityActivationStrategyTemplateFactory not installed");
	EXPECT_FATAL(AbilityActivationStrategyTemplateFactory::createByName("Wait"), "AbilityActivationStrategyTemplateFactory not installed");

	AbilityActivationStrategyTemplateFactory::install();
	// Registers the kind by hand: tag and name together with the creator used by createByName and
	// the creator used by createFromFile. WaitAbilityActivationStrategyTemplate::install binds the
	// same tag, so calling it afterwards fails fatally below.
	AbilityActivationStrategyTemplateFactory::registerTemplate(makeTag("WAIT"), "Wait", &AbilityActivationStrategyTemplate::defaultCreate<WaitAbilityActivationStrategyTemplate>,
		&AbilityActivationStrategyTemplate::fileCreate<WaitAbilityActivationStrategyTemplate>);
	EXPECT_TRUE(createFromBytes(wait.toIff()));
	DataFileBuilder other;
	// ZZZZ has no registered kind, and the fatal message quotes both the reader's file name and
	// the tag.
	other.form("ZZZZ").chunk("0000").end().end();
	EXPECT_FATAL(createFromBytes(other.toIff()), "AbilityActivationStrategyTemplateFactory: found file ability/test.abt with unknown tag binding ZZZZ");
	// An unknown or empty name gives null rather than a fatal error, unlike an unknown tag in a
	// file.
	EXPECT_FALSE(AbilityActivationStrategyTemplateFactory::createByName("Charge"));
	EXPECT_FALSE(AbilityActivationStrategyTemplateFactory::createByName(""));
	EXPECT_FATAL(WaitAbilityActivationStrategyTemplate::install(), "AbilityActivationStrategyTemplateFactory: Tag WAIT is already bound");

	// Unregistered, the kind is gone from both factories and from the names.
	AbilityActivationStrategyTemplateFactory::unregisterTemplate(makeTag("WAIT"), "Wait");
	// Wait was the only kind registered, so after unregistering it the name list is empty.
	EXPECT_TRUE(strategyNames().empty());
	EXPECT_FALSE(AbilityActivationStrategyTemplateFactory::createByName("Wait"));
	EXPECT_FATAL(createFromBytes(wait.toIff()), "unknown tag binding WAIT");
	// The exit chain takes the factory's install down, so it is back to its state before install.
	ExitChain::run();
	EXPECT_FATAL(AbilityActivationStrategyTemplateFactory::createByName("Wait"), "not installed");
}

// The kinds are installed in the order Wait, Charge, Use, Projectile, unlike the sorted order
// expected.
TEST(ActivationStrategyFramework, theNamesAreSortedByTextWhateverTheOrderOfRegistration)
{
	ScopedThrowingErrorHandler errors;
	TestDataKit kit;
	kit.installEngine();
	AbilityActivationStrategyTemplateFactory::install();
	WaitAbilityActivationStrategyTemplate::install();
	ChargeAbilityActivationStrategyTemplate::install();
	UseAbilityActivationStrategyTemplate::install();
	ProjectileAbilityActivationStrategyTemplate::install();
	EXPECT_EQ(strategyNames(), (std::vector<std::string>{"Charge", "Projectile", "Use", "Wait"}));
	std::shared_ptr<AbilityActivationStrategyTemplate> const use = AbilityActivationStrategyTemplateFactory::createByName("Use");
	ASSERT_TRUE(use);
	// The Use kind's tag is "_USE": four characters with a leading underscore.
	EXPECT_EQ(use->getTag(), makeTag("_USE"));
	// Running the exit chain also removes each kind that install registered.
	ExitChain::run();
	EXPECT_TRUE(strategyNames().empty());
}

// The strategy factory maps a template's type to a builder; with none bound, create returns null
// with a warning rather than a fatal error. The template is made directly, so the template factory
// needs no install here.
TEST(ActivationStrategyFramework, aKindBuiltBeforeItsBuilderIsReplacedKeepsItsClass)
{
	ScopedThrowingErrorHandler errors;
	Object caster;
	std::shared_ptr<AbilityTemplate const> const abilityTemplate = AbilityTemplateTestKit::makeTemplate("ability/bolt.abt");
	std::shared_ptr<WaitAbilityActivationStrategyTemplate const> const wait = std::make_shared<WaitAbilityActivationStrategyTemplate>(2.0f);
	EXPECT_FALSE(AbilityActivationStrategyFactory::create(wait, abilityTemplate, caster));
	EXPECT_TRUE(errors.hasWarningContaining("AbilityActivationStrategyFactory::create:  No builder registered for strategy template type [WAIT]"));

	// Binds the builder for WAIT, after which the same template yields a Wait strategy.
	WaitAbilityActivationStrategy::install();
	std::shared_ptr<AbilityActivationStrategy> const earlier = AbilityActivationStrategyFactory::create(wait, abilityTemplate, caster);
	ASSERT_TRUE(earlier);
	EXPECT_EQ(typeid(*earlier), typeid(WaitAbilityActivationStrategy));
	// Another kind's class under the same tag, for the later creates only.
	AbilityActivationStrategyFactory::unregisterBuilder<WaitAbilityActivationStrategyTemplate>();
	// The replacement builder ignores the template and makes a Use strategy; `earlier` is a
	// separate object already built, so its class is unchanged.
	AbilityActivationStrategyFactory::registerBuilder<WaitAbilityActivationStrategyTemplate>(
		[](std::shared_ptr<WaitAbilityActivationStrategyTemplate const> const &, std::shared_ptr<AbilityTemplate const> const & ability, Object & owner) -> std::shared_ptr<AbilityActivationStrategy> {
			return std::make_shared<UseAbilityActivationStrategy>(ability, owner);
		});
	std::shared_ptr<AbilityActivationStrategy> const later = AbilityActivationStrategyFactory::create(wait, abilityTemplate, caster);
	ASSERT_TRUE(later);
	EXPECT_EQ(typeid(*later), typeid(UseAbilityActivationStrategy));
	EXPECT_EQ(typeid(*earlier), typeid(WaitAbilityActivationStrategy));
	// A null template gives null.
	EXPECT_FALSE(AbilityActivationStrategyFactory::create(nullptr, abilityTemplate, caster));
	ExitChain::run();
	// After the exit chain no builder is bound to WAIT, including the one registered by hand.
	EXPECT_FALSE(AbilityActivationStrategyFactory::isBound(makeTag("WAIT")));
}

TEST(ActivationStrategyFramework, theGameLibrarysSetUpInstallsEachKindAndItsBuilderAndTheExitChainTakesThemDown)
{
	ScopedThrowingErrorHandler errors;
	TestDataKit kit;
	kit.installEngine();
	// Installs the template factory, the four kinds and their builders in one call, giving the
	// same sorted names as installing them one by one.
	SetupSharedProject::install();
	EXPECT_EQ(strategyNames(), (std::vector<std::string>{"Charge", "Projectile", "Use", "Wait"}));

	Object caster;
	std::shared_ptr<AbilityTemplate const> const abilityTemplate = AbilityTemplateTestKit::makeTemplate("ability/bolt.abt");
	// Holds a reference to std::type_info because that type can't be copied; typeid yields an
	// object with static storage, so the reference stays valid.
	struct Row
	{
		char const * name;
		std::type_info const & strategyClass;
	};
	Row const rows[] = {
		{"Charge", typeid(ChargeAbilityActivationStrategy)},
		{"Projectile", typeid(ProjectileAbilityActivationStrategy)},
		{"Use", typeid(UseAbilityActivationStrategy)},
		{"Wait", typeid(WaitAbilityActivationStrategy)},
	};
	// For each kind: create the template by name, check that its name round-trips, build a
	// strategy from it and check the strategy's class.
	for (Row const & row : rows)
	{
		std::shared_ptr<AbilityActivationStrategyTemplate const> const strategyTemplate = AbilityActivationStrategyTemplateFactory::createByName(row.name);
		ASSERT_TRUE(strategyTemplate) << row.name;
		EXPECT_EQ(strategyTemplate->getName(), row.name);
		std::shared_ptr<AbilityActivationStrategy> const strategy = AbilityActivationStrategyFactory::create(strategyTemplate, abilityTemplate, caster);
		ASSERT_TRUE(strategy) << row.name;
		EXPECT_EQ(typeid(*strategy), row.strategyClass) << row.name;
		// Only a wait is started by the client itself.
		EXPECT_EQ(strategy->isActivatedLocally(), std::string(row.name) == "Wait") << row.name;
	}

	// The exit chain unbinds every builder tag, empties the names and leaves the template factory
	// not installed.
	ExitChain::run();
	for (Tag const tag : {makeTag("CHRG"), makeTag("PROJ"), makeTag("_USE"), makeTag("WAIT")})
		EXPECT_FALSE(AbilityActivationStrategyFactory::isBound(tag)) << TagString(tag).c_str();
	EXPECT_TRUE(strategyNames().empty());
	EXPECT_FATAL(AbilityActivationStrategyTemplateFactory::createByName("Wait"), "not installed");
}
