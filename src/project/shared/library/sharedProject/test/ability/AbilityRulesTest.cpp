// The least of the ability rules that the client builds on: the strategy factory's builders,
// the projectile strategy's timing and its aim at the zone's walls, its template's form, the
// template list's default and the two facades.
#include "shared/ability/AbilityActivationStrategyFactory.h"
#include "AbilityEffectTestKit.h"
#include "AbilityTemplateTestKit.h"

#include "shared/ability/AbilityEffect.h"
#include "shared/ability/AbilityEffectInterface.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityInterface.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/activation/ProjectileAbilityActivationStrategy.h"
#include "shared/ability/activation/ProjectileAbilityActivationStrategyTemplate.h"
#include "shared/collision/Collision.h"
#include "shared/collision/CollisionEvents.h"
#include "shared/collision/CollisionQuadrant.h"
#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/CollisionFiles.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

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

		// Each call is recorded in place of a launch, so the tests read off when a launch happened
		// (the size of launches before and after an alter), where it aimed and how long the flight
		// was meant to take.
		void launchProjectile(Transform const & casterTransform, Vector const & destination, float const flightTime) override
		{
			// Only the caster transform's position is kept, so the tests compare where the launch
			// started and not which way it faced.
			launches.push_back({casterTransform.getPosition(), destination, flightTime});
		}

		// One record per launch: the position the launch started from, the destination it was
		// aimed at and the flight time it was handed.
		struct Launch
		{
			Vector source;
			Vector target;
			float travelTime;
		};
		// Grows by one per launch and is never cleared, so a strategy that is set up and activated
		// again keeps the earlier records; the alter-by-alter test subtracts the number of earlier
		// activations for this reason.
		std::vector<Launch> launches;
	};

	// Has the factory's builder signature, so registering it in place of the installed builder
	// makes create hand back a NotingStrategy, which the tag test detects with dynamic_cast.
	std::shared_ptr<AbilityActivationStrategy> createNoting(std::shared_ptr<ProjectileAbilityActivationStrategyTemplate const> const & strategyTemplate, std::shared_ptr<AbilityTemplate const> const & abilityTemplate, Object & caster)
	{
		return std::make_shared<NotingStrategy>(strategyTemplate, abilityTemplate, caster);
	}

	// Builds the strategy template directly rather than from a file. The tests expect the flight
	// time to be distance over speed: 4 ahead at 2 a second gives 2, and a speed of 0 gives a
	// flight time of 0.
	std::shared_ptr<ProjectileAbilityActivationStrategyTemplate> makeProjectile(float const waitTime, float const speed)
	{
		std::shared_ptr<ProjectileAbilityActivationStrategyTemplate> const projectile = std::make_shared<ProjectileAbilityActivationStrategyTemplate>();
		projectile->setWaitTime(waitTime);
		projectile->setSpeed(speed);
		return projectile;
	}

	// Only range and beam width differ from the file's defaults. The name "ability/bolt.abt" is
	// the one the facades test later sees in its log.
	std::shared_ptr<AbilityTemplate const> makeAbilityTemplate(float const range, float const beamWidth = 0.0f)
	{
		AbilityTemplateFile file;
		file.range = range;
		file.beamWidth = beamWidth;
		return AbilityTemplateTestKit::makeTemplate("ability/bolt.abt", file);
	}

	// Answers "GetCollisionQuery" on the caster with a wall across the ground at z = 5 (open
	// towards -z, so that a segment from the origin that reaches past it is cut), and counts
	// the asks.
	class WallAnswer
	{
	public:
		// Loads a collision holding one block that spans x from -50 to 50 and z from 5 to 6, then
		// subscribes to the caster's collision query. The subscription is keyed by this, which is
		// why copying is deleted below: a copy would hold no subscription of its own, and its
		// destructor would remove the original's.
		explicit WallAnswer(Object & caster) :
			m_caster(caster),
			m_collision(Collision::load(*CollisionFiles::open({{CollisionFiles::makeBlock(-50.0f, 5.0f, 50.0f, 6.0f)}})))
		{
			// The query now answers for this caster only. Any other object, or this caster once
			// the WallAnswer is gone, gets no collision and so no cut.
			GetCollisionQuery::get().subscribe(m_caster, this, &WallAnswer::answer);
		}

		~WallAnswer()
		{
			// Leaving the subscription in place would let the query call answer on a destroyed
			// object. The aim test relies on this removal when it checks, after the scope closes,
			// that the same caster is no longer cut.
			GetCollisionQuery::get().unsubscribe(m_caster, this, &WallAnswer::answer);
		}

		WallAnswer(WallAnswer const &) = delete;
		WallAnswer & operator=(WallAnswer const &) = delete;

		// Reset by the test before each row, then compared with 1 or 0, so each row can check
		// whether its aim needed the collision at all.
		int asks = 0;

	private:
		// Every ask returns the same shared collision, so each row sees the same wall.
		std::shared_ptr<Collision const> answer()
		{
			++asks;
			return m_collision;
		}

		Object & m_caster;
		std::shared_ptr<Collision const> const m_collision;
	};

	// Turns a hand-built form into IFF bytes and reads it through an in-memory reader named
	// "ability/bolt.abt"; that name is the one the unknown-version fatal message shows. The bytes
	// string lives until the template has been built from the reader.
	std::shared_ptr<ProjectileAbilityActivationStrategyTemplate const> readProjectile(DataFileBuilder const & form)
	{
		std::string const bytes = form.toIff();
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("ability/bolt.abt", bytes.data(), static_cast<int32>(bytes.size()));
		return std::make_shared<ProjectileAbilityActivationStrategyTemplate>(*reader);
	}

	// Logs into a caller-owned vector, so the test can see which calls were forwarded and when the
	// facade released the implementation.
	class Effects : public AbilityEffectInterface::Implementation
	{
	public:
		explicit Effects(std::vector<std::string> & log) : m_log(log) {}
		// The "released" entry is how the test observes that installing another implementation, or
		// none, releases the one held before.
		~Effects() override { m_log.push_back("released"); }

		void onAbilityEffectAdded(Object &, AbilityEffect &) override {}
		void onAbilityEffectRemoved(Object &, AbilityEffect &) override {}
		// Answers true and logs, unlike the facade's false answer when nothing is installed, so a
		// true result proves the call was forwarded.
		bool shouldAlterAbilityEffect(Object &, AbilityEffect const &) override { m_log.push_back("timer"); return true; }
		float alterAbilityEffect(Object &, AbilityEffect &, float) override { return 0.0f; }
		// Logs the name it was asked to remove; the test expects the effect template's name here.
		bool removeAbilityEffect(Object &, CrcString const & name) override { m_log.push_back("remove " + name.getStdString()); return true; }

	private:
		// Held by reference: the vector must outlive every install of this implementation. The
		// test declares it before installing and empties both facades before reading it.
		std::vector<std::string> & m_log;
	};

	// Logs performed abilities with the template's name, and notes whether a target came with the
	// call.
	class Abilities : public AbilityInterface::Implementation
	{
	public:
		explicit Abilities(std::vector<std::string> & log) : m_log(log) {}

		void onPerformedOnTarget(Object &, std::shared_ptr<Object> const & target, AbilityTemplate const & abilityTemplate) override
		{
			// A null target adds nothing to the entry, so the forwarded call's entry shows the
			// target was passed through.
			m_log.push_back("perform " + abilityTemplate.getName().getStdString() + (target ? " on a target" : ""));
		}

	private:
		std::vector<std::string> & m_log;
	};
}

using namespace AbilityRulesTestNamespace;

// ======================================================================

TEST(AbilityRules, aTagIsBoundOnceAndUnboundOnceWithTheTagShownAsFourCharacters)
{
	// Records the warnings that hasWarningContaining checks below.
	ScopedThrowingErrorHandler errors;
	Object caster;
	std::shared_ptr<ProjectileAbilityActivationStrategyTemplate> const projectile = makeProjectile(0.0f, 1.0f);
	// Nothing is bound yet, so create answers an empty pointer and warns, naming the template's
	// tag as four characters.
	EXPECT_FALSE(AbilityActivationStrategyFactory::create(projectile, makeAbilityTemplate(1.0f), caster));
	EXPECT_TRUE(errors.hasWarningContaining("AbilityActivationStrategyFactory::create:  No builder registered for strategy template type [PROJ]"));

	// Binds the projectile strategy's builder to its template's tag, which isBound then reports.
	ProjectileAbilityActivationStrategy::install();
	EXPECT_TRUE(AbilityActivationStrategyFactory::isBound(makeTag("PROJ")));
	// A second binding for a tag that is already bound is fatal, so the builder can only be
	// swapped by unbinding first.
	EXPECT_FATAL(AbilityActivationStrategyFactory::registerBuilder<ProjectileAbilityActivationStrategyTemplate>(&createNoting),
		"Attempted to bind strategy template with tag [PROJ] which has already been bound");
	// Built by the installed builder, not by createNoting, since the second registration above
	// failed.
	std::shared_ptr<AbilityActivationStrategy> const shared = AbilityActivationStrategyFactory::create(projectile, makeAbilityTemplate(1.0f), caster);
	ASSERT_TRUE(shared);
	// The installed builder makes some other strategy type, which the cast tells apart from
	// NotingStrategy.
	EXPECT_FALSE(dynamic_cast<NotingStrategy *>(shared.get()));

	// Another builder in its place; the exit chain unbinds whichever holds the tag.
	AbilityActivationStrategyFactory::unregisterBuilder<ProjectileAbilityActivationStrategyTemplate>();
	// Accepted now that the tag is free; from here on create goes through createNoting.
	AbilityActivationStrategyFactory::registerBuilder<ProjectileAbilityActivationStrategyTemplate>(&createNoting);
	EXPECT_TRUE(dynamic_cast<NotingStrategy *>(AbilityActivationStrategyFactory::create(projectile, makeAbilityTemplate(1.0f), caster).get()));
	// Per the comment above, the exit chain unbinds the tag although createNoting, not the
	// installed builder, now holds it.
	ExitChain::run();
	EXPECT_FALSE(AbilityActivationStrategyFactory::isBound(makeTag("PROJ")));
	// Unbinding twice is fatal, so the exit chain leaves nothing bound for a later unbind to
	// remove.
	EXPECT_FATAL(AbilityActivationStrategyFactory::unregisterBuilder<ProjectileAbilityActivationStrategyTemplate>(),
		"Attempted to unbind strategy template with tag [PROJ] which has not been bound");
}

TEST(AbilityRules, aProjectileWaitsThenLaunchesAndFinishesWhenItsTravelTimeIsUp)
{
	Object caster;
	// The launch source is (1, 2, 3); the yaw by a quarter turn turns the forward axis to +x.
	Transform source(Vector(1.0f, 2.0f, 3.0f));
	source.yaw_l(1.5707964f);

	// No target: the range ahead along the source's forward axis (+x after a quarter turn).
	NotingStrategy waiting(makeProjectile(0.5f, 2.0f), makeAbilityTemplate(4.0f), caster);
	// No target object, so the aim is range ahead along the source's forward axis.
	waiting.setup(source, nullptr);
	// A wait of 0.5 means activation alone does not launch.
	waiting.activate();
	EXPECT_TRUE(waiting.launches.empty());
	// Alter answers 0 while the strategy is still running. A quarter of the wait has passed and
	// nothing has launched yet.
	EXPECT_EQ(waiting.alter(0.25f), 0.0f);
	EXPECT_TRUE(waiting.launches.empty());
	// The second 0.25 completes the wait of 0.5, so the launch happens within this alter.
	EXPECT_EQ(waiting.alter(0.25f), 0.0f);
	ASSERT_EQ(waiting.launches.size(), 1u);
	EXPECT_EQ(waiting.launches[0].source, Vector(1.0f, 2.0f, 3.0f));
	// 4 of range ahead along +x from x = 1 gives x = 5, with z still 3; the flight time is 4 / 2 =
	// 2.
	EXPECT_NEAR(waiting.launches[0].target.x, 5.0f, 1e-5f);
	EXPECT_NEAR(waiting.launches[0].target.z, 3.0f, 1e-5f);
	EXPECT_NEAR(waiting.launches[0].travelTime, 2.0f, 1e-5f);
	// 1.5 of the 2 second flight has passed: still running. The next 0.5 ends the flight, and
	// alter answers -1. No second launch follows.
	EXPECT_EQ(waiting.alter(1.5f), 0.0f);
	EXPECT_EQ(waiting.alter(0.5f), -1.0f);
	EXPECT_EQ(waiting.launches.size(), 1u);

	// A target object: its world position; no wait launches at once; no speed flies no time.
	std::shared_ptr<Object> const target = std::make_shared<Object>();
	// The target is 10 from the source, beyond the range of 4, yet the expected destination is its
	// position exactly, so range does not shorten a target's aim.
	target->setPosition_p(Vector(1.0f, 2.0f, 13.0f));
	// Wait 0 and speed 0 are the edge cases: no wait and no speed.
	NotingStrategy atOnce(makeProjectile(0.0f, 0.0f), makeAbilityTemplate(4.0f), caster);
	atOnce.setup(source, target);
	// With no wait, activation itself launches, before any alter.
	atOnce.activate();
	ASSERT_EQ(atOnce.launches.size(), 1u);
	EXPECT_EQ(atOnce.launches[0].target, Vector(1.0f, 2.0f, 13.0f));
	// Speed 0 gives a flight time of 0, not a division by zero.
	EXPECT_EQ(atOnce.launches[0].travelTime, 0.0f);
	// An alter of no time at all already ends the strategy, since its flight of 0 is over.
	EXPECT_EQ(atOnce.alter(0.0f), -1.0f);
}

TEST(AbilityRules, aProjectileLaunchesWhenItsWaitIsOverAndEndsWhenItsFlightIsOverAlterByAlter)
{
	// A wait of 0.5, then 2 ahead at 2 a second: a flight of 1; alters of 0.25.
	Object caster;
	// Range 2 at speed 2 gives a flight of 1. With the wait of 0.5, the whole activation takes
	// 1.5, which is six alters of 0.25.
	NotingStrategy strategy(makeProjectile(0.5f, 2.0f), makeAbilityTemplate(2.0f), caster);
	// Runs the same strategy object twice, to check that setup and activate after deactivate start
	// the wait and the flight afresh.
	for (int activation = 0; activation < 2; ++activation)
	{
		// A default Transform with no target.
		strategy.setup(Transform(), nullptr);
		strategy.activate();
		std::vector<float> answers;
		std::vector<size_t> launches;
		std::vector<float> ratios;
		for (int alter = 0; alter < 6; ++alter)
		{
			answers.push_back(strategy.alter(0.25f));
			// launches keeps the earlier activation's record, so the count is taken relative to
			// the activations before this one.
			launches.push_back(strategy.launches.size() - static_cast<size_t>(activation));
			// After the first alter the ratio is 0.25 / 0.5 = 0.5 of the wait. The launching alter
			// resets it to 0, and each later alter adds 0.25 / 1 of the flight.
			ratios.push_back(strategy.getActivationRatio());
		}
		// Only the sixth alter, at 1.5 in total, finishes the flight and answers -1.
		EXPECT_EQ(answers, (std::vector<float>{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -1.0f}));
		EXPECT_EQ(launches, (std::vector<size_t>{0, 1, 1, 1, 1, 1}));
		// The wait's share, then the flight's from its start.
		EXPECT_EQ(ratios, (std::vector<float>{0.5f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
		// Exactly one new launch per activation.
		ASSERT_EQ(strategy.launches.size(), static_cast<size_t>(activation + 1));
		EXPECT_NEAR(strategy.launches.back().travelTime, 1.0f, 1e-6f);
		// Ends this activation before the loop sets the strategy up again.
		strategy.deactivate();
	}
}

TEST(AbilityRules, theAimIsCutBackAtTheCastersCollisionUnlessABeamWithoutWidthHitsItsTarget)
{
	// Installed before WallAnswer loads the collision that the rows query.
	Collision::Quadrant::install();
	Object caster;
	std::shared_ptr<Object> const target = std::make_shared<Object>();
	// The target sits beyond the wall at z = 5 and above the ground at y = 3, so a cut shows in z
	// while y is kept.
	target->setPosition_p(Vector(0.0f, 3.0f, 10.0f));
	struct Row
	{
		bool withTarget;
		float beamWidth;
		float range;
		bool asked;
		float targetZ;
	};
	// Rows: a zero-width beam with a target goes straight to the target without asking for the
	// collision; a beam with width asks and is cut at z = 5; with no target, 20 ahead is cut to 5,
	// while 4 ahead stops short of the wall uncut.
	Row const rows[] = {
		{true, 0.0f, 4.0f, false, 10.0f},
		{true, 0.5f, 4.0f, true, 5.0f},
		{false, 0.0f, 20.0f, true, 5.0f},
		// Short of the wall: asked, nothing cut.
		{false, 0.0f, 4.0f, true, 4.0f},
	};
	{
		// Scoped so that the subscription is gone before the unclipped check below.
		WallAnswer wall(caster);
		for (Row const & row : rows)
		{
			// Counted per row, so each row checks only its own asks.
			wall.asks = 0;
			std::shared_ptr<AbilityTemplate const> const abilityTemplate = makeAbilityTemplate(row.range, row.beamWidth);
			NotingStrategy strategy(makeProjectile(0.0f, 1.0f), abilityTemplate, caster);
			// Rows with a target share one target object; the others aim range ahead along +z.
			strategy.setup(Transform(), row.withTarget ? target : nullptr);
			strategy.activate();
			ASSERT_EQ(strategy.launches.size(), 1u);
			EXPECT_EQ(wall.asks, row.asked ? 1 : 0) << row.beamWidth << " " << row.range;
			// The height stays; the flight time is the cut distance's.
			Vector const expected(0.0f, row.withTarget ? 3.0f : 0.0f, row.targetZ);
			EXPECT_EQ(strategy.launches[0].target, expected);
			// Speed 1 from the origin, so the flight time is the cut destination's distance: for
			// the beam with width, |(0, 3, 5)| = sqrt(34).
			EXPECT_NEAR(strategy.launches[0].travelTime, expected.magnitude(), 1e-5f);
		}
	}

	// A caster that no zone collision answers for is not cut.
	NotingStrategy unclipped(makeProjectile(0.0f, 1.0f), makeAbilityTemplate(20.0f), caster);
	unclipped.activate();
	EXPECT_EQ(unclipped.launches[0].target, Vector(0.0f, 0.0f, 20.0f));
}

TEST(AbilityRules, aProjectileTemplateIsReadFromItsForm)
{
	ScopedThrowingErrorHandler errors;
	TestDataKit kit;
	// The object template named in the newest form must exist as a file for getObjectTemplate to
	// answer it.
	kit.writeFile("object/bolt.obt", DataFileBuilder().form("OBJT").form("0003").end().end().toIff());
	kit.installEngine();

	DataFileBuilder newest;
	// Version "0001": wait time, speed, the stationary byte, the object template's name, then one
	// hardpoint name per string until the chunk ends.
	newest.form("PROJ").chunk("0001").f32(0.5f, "Wait Time").f32(12.0f, "Speed").u8(1, "Is Stationary").str("object/bolt.obt", "ObjectTemplate")
		.str("left", "Hardpoint").str("", "Hardpoint").str("right", "Hardpoint").end().end();
	std::shared_ptr<ProjectileAbilityActivationStrategyTemplate const> const read = readProjectile(newest);
	EXPECT_EQ(read->getTag(), makeTag("PROJ"));
	EXPECT_EQ(read->getWaitTime(), 0.5f);
	EXPECT_EQ(read->getSpeed(), 12.0f);
	EXPECT_TRUE(read->isStationary());
	ASSERT_TRUE(read->getObjectTemplate());
	EXPECT_EQ(read->getObjectTemplate()->getName(), CrcString("object/bolt.obt"));
	// Empty hardpoint names are dropped.
	EXPECT_EQ(read->getHardpoints(), (std::vector<CrcString>{CrcString("left"), CrcString("right")}));

	// The older form has no wait time; an empty name is no object template.
	DataFileBuilder older;
	// Version "0000" carries speed, the stationary byte and the object template's name, with no
	// wait time and no hardpoints.
	older.form("PROJ").chunk("0000").f32(7.0f).u8(0).str("").end().end();
	std::shared_ptr<ProjectileAbilityActivationStrategyTemplate const> const old = readProjectile(older);
	// The missing wait time reads as 0; a stationary byte of 0 means moving.
	EXPECT_EQ(old->getWaitTime(), 0.0f);
	EXPECT_EQ(old->getSpeed(), 7.0f);
	EXPECT_FALSE(old->isStationary());
	// An empty object template name gives no template, not a failed fetch.
	EXPECT_FALSE(old->getObjectTemplate());
	EXPECT_TRUE(old->getHardpoints().empty());

	DataFileBuilder later;
	later.form("PROJ").chunk("0002").f32(7.0f).end().end();
	// "0002" is past the newest known version, and the message names the reader's file.
	EXPECT_FATAL(readProjectile(later), "[ability/bolt.abt] unknown version tag 0002");
	ExitChain::run();
}

TEST(AbilityRules, theFacadesForwardToTheInstalledImplementationAndDoNothingWithoutOne)
{
	ScopedThrowingErrorHandler errors;
	Object object;
	AbilityEffectFile file;
	file.duration = 3.0f;
	// A duration of 3 in the effect file becomes the duration timer's expire time.
	AbilityEffect effect(AbilityEffectTestKit::makeTemplate("abilityeffect/burn.aet", file), 0);
	EXPECT_EQ(effect.getDurationTimer().getExpireTime(), 3.0f);
	std::shared_ptr<AbilityTemplate const> const boltTemplate = AbilityTemplateTestKit::makeTemplate("ability/bolt.abt");
	AbilityTemplate const & bolt = *boltTemplate;

	// With no implementation installed, the facades answer false or nothing, and the call that
	// returns nothing just returns.
	EXPECT_FALSE(AbilityEffectInterface::shouldAlterAbilityEffect(object, effect));
	EXPECT_FALSE(AbilityEffectInterface::removeAbilityEffect(object, CrcString("x")));
	AbilityInterface::onPerformedOnTarget(object, nullptr, bolt);
	// The charge effect facade likewise answers empty with nothing installed.
	EXPECT_FALSE(AbilityInterface::createChargeEffect(object, bolt, 0));

	std::vector<std::string> log;
	// Each install takes shared ownership of the implementation; log outlives both installs.
	AbilityEffectInterface::install(std::make_shared<Effects>(log));
	AbilityInterface::install(std::make_shared<Abilities>(log));
	// Forwarded now: the implementation's true answers come back, and the calls are logged in
	// order.
	EXPECT_TRUE(AbilityEffectInterface::shouldAlterAbilityEffect(object, effect));
	EXPECT_TRUE(AbilityEffectInterface::removeAbilityEffect(object, CrcString("abilityeffect/burn.aet")));
	AbilityInterface::onPerformedOnTarget(object, std::make_shared<Object>(), bolt);
	// A new install releases the earlier implementation; so does an empty one.
	AbilityEffectInterface::install(std::make_shared<Effects>(log));
	// Installing nullptr releases the second Effects, giving the second "released". Abilities logs
	// nothing on release, so the log ends with exactly two.
	AbilityEffectInterface::install(nullptr);
	AbilityInterface::install(nullptr);
	EXPECT_EQ(log, (std::vector<std::string>{"timer", "remove abilityeffect/burn.aet", "perform ability/bolt.abt on a target", "released", "released"}));

	// A charge level the template lacks warns and answers nothing.
	EXPECT_FALSE(bolt.getChargeClientEffectObjectTemplate(2));
	EXPECT_TRUE(errors.hasWarningContaining("ability/bolt.abt: Tried to get client effect object template for non-existent charge level 2"));
}
