// The client's projectile: where it starts (the template's hardpoints in turn), how it flies
// (level, over the flight time, trailing the timer by a frame), what a stationary one aims its
// particles at, and how an expired projectile kills its particles and then goes.
#include "shared/ability/ClientProjectileAbilityActivationStrategy.h"

#include "shared/ability/AbilityActivationStrategyFactory.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/activation/ProjectileAbilityActivationStrategyTemplate.h"
#include "shared/appearance/HardpointMap.h"
#include "shared/clientEffect/property/ClientDataProperty.h"
#include "shared/clientEffect/KillAppearanceEvent.h"
#include "shared/clientEffect/ParticleTargetLocationEvent.h"
#include "shared/clientEffect/ParticleTargetObjectEvent.h"
#include "shared/collision/Collision.h"
#include "shared/collision/CollisionEvents.h"
#include "shared/collision/CollisionQuadrant.h"
#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"

#include "clientTestSupport/NullClientData.h"
#include "testSupport/AbilityTemplateFile.h"
#include "testSupport/CollisionFiles.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace ClientProjectileAbilityActivationStrategyNamespace;

namespace ClientProjectileStrategyTestNamespace
{
	// Both the range and the beam width live in the ability template. A range of 10 means that a
	// strategy without a target aims 10 units ahead of the caster, which is (10, 10) from (10, 0,
	// 0) facing +z.
	std::shared_ptr<AbilityTemplate const> makeBolt(float const range, float const beamWidth = 0.0f)
	{
		AbilityTemplateFile file;
		file.range = range;
		file.beamWidth = beamWidth;
		return std::make_shared<AbilityTemplate const>(CrcString("ability/bolt.abt"), *file.open("ability/bolt.abt"));
	}

	// Stands for the particle appearances that listen on a root object.
	class KillListener
	{
	public:
		// Counts each kill event delivered to the object it is subscribed on.
		void onKill() { ++kills; }
		int kills = 0;
	};

	// Positions and facings come from float arithmetic, so each component is compared within 1e-4.
	void expectNear(Vector const & actual, Vector const & expected)
	{
		EXPECT_NEAR(actual.x, expected.x, 1e-4f);
		EXPECT_NEAR(actual.y, expected.y, 1e-4f);
		EXPECT_NEAR(actual.z, expected.z, 1e-4f);
	}

	class ClientProjectileStrategyTest : public ::testing::Test
	{
	protected:
		// The caster is not rotated, so its hardpoints sit at world x 11, 12 and 13. It answers
		// the scene and collision queries itself and hears the particle-target events, so the
		// strategy finds everything it needs on the caster.
		void SetUp() override
		{
			// The caster stands at (10, 0, 0), its hardpoints 1, 2 and 3 units to its right.
			std::shared_ptr<ObjectTemplate> const casterTemplate = std::make_shared<ObjectTemplate>(CrcString("object/caster.obt"));
			casterTemplate->getHardpoints().addHardpoint(HardpointMap::T_shared, CrcString("first"), Transform(Vector(1.0f, 0.0f, 0.0f)));
			casterTemplate->getHardpoints().addHardpoint(HardpointMap::T_shared, CrcString("second"), Transform(Vector(2.0f, 0.0f, 0.0f)));
			casterTemplate->getHardpoints().addHardpoint(HardpointMap::T_shared, CrcString("third"), Transform(Vector(3.0f, 0.0f, 0.0f)));
			m_caster = std::shared_ptr<Object>(new Object(casterTemplate));
			m_caster->setPosition_p(Vector(10.0f, 0.0f, 0.0f));
			m_caster->addToWorld();
			GetClientDataInterfaceQuery::get().subscribe(*m_caster, this, &ClientProjectileStrategyTest::answerClientData);
			// The collision stays null until a test loads one, so the query answers null until
			// then.
			GetCollisionQuery::get().subscribe(*m_caster, this, &ClientProjectileStrategyTest::answerCollision);
			ParticleTargetObjectEvent::get().subscribe(*m_caster, this, &ClientProjectileStrategyTest::onTargetObject);
			ParticleTargetLocationEvent::get().subscribe(*m_caster, this, &ClientProjectileStrategyTest::onTargetLocation);
		}

		// Undoes SetUp in reverse. Projectiles still in the world are taken out before the caster.
		void TearDown() override
		{
			ParticleTargetLocationEvent::get().unsubscribe(*m_caster, this, &ClientProjectileStrategyTest::onTargetLocation);
			ParticleTargetObjectEvent::get().unsubscribe(*m_caster, this, &ClientProjectileStrategyTest::onTargetObject);
			GetCollisionQuery::get().unsubscribe(*m_caster, this, &ClientProjectileStrategyTest::answerCollision);
			GetClientDataInterfaceQuery::get().unsubscribe(*m_caster, this, &ClientProjectileStrategyTest::answerClientData);
			for (std::shared_ptr<Object> const & projectile : m_scene->added)
				if (projectile->isInWorld())
					projectile->removeFromWorld();
			m_caster->removeFromWorld();
		}

		std::shared_ptr<Collision const> answerCollision() { return m_collision; }
		// Turning the flag off makes the caster look as if it had no scene.
		std::shared_ptr<ClientDataProperty::ClientDataInterface> answerClientData() { return m_answerClientData ? m_scene : nullptr; }
		void onTargetObject(std::shared_ptr<Object> const & target) { m_aims.push_back(target == m_target ? "the target" : "another object"); }
		// Records only x and z, cut to whole numbers; for example a target at (10, 0, 5) gives
		// "(10, 5)".
		void onTargetLocation(Vector const & position) { m_aims.push_back("(" + std::to_string(static_cast<int>(position.x)) + ", " + std::to_string(static_cast<int>(position.z)) + ")"); }

		std::shared_ptr<ProjectileAbilityActivationStrategyTemplate> makeTemplate(float const speed, bool const stationary, std::vector<CrcString> const & hardpoints) const
		{
			std::shared_ptr<ProjectileAbilityActivationStrategyTemplate> const strategyTemplate = std::make_shared<ProjectileAbilityActivationStrategyTemplate>();
			strategyTemplate->setSpeed(speed);
			strategyTemplate->setStationary(stationary);
			strategyTemplate->setObjectTemplate(m_projectileTemplate);
			strategyTemplate->setHardpoints(hardpoints);
			return strategyTemplate;
		}

		// A strategy set up from the caster's frame, aimed at the target (or ahead without one).
		std::unique_ptr<ClientProjectileAbilityActivationStrategy> makeStrategy(std::shared_ptr<ProjectileAbilityActivationStrategyTemplate const> const & strategyTemplate, std::shared_ptr<Object> const & target) const
		{
			// Built over the caster, then set up from the caster's world transform and the target,
			// which may be null.
			std::unique_ptr<ClientProjectileAbilityActivationStrategy> strategy = std::make_unique<ClientProjectileAbilityActivationStrategy>(strategyTemplate, m_abilityTemplate, *m_caster);
			strategy->setup(m_caster->getTransform_o2w(), target);
			return strategy;
		}

		std::shared_ptr<Object> lastProjectile() const
		{
			// Only projectiles that are handed to the scene appear here. Stationary ones become
			// children of the caster, so they never do.
			return m_scene->added.empty() ? nullptr : m_scene->added.back();
		}

		std::shared_ptr<ObjectTemplate> const m_projectileTemplate = std::make_shared<ObjectTemplate>(CrcString("object/bolt.obt"));
		// Not const, because the stationary test swaps in a template with a beam width before it
		// makes each strategy.
		std::shared_ptr<AbilityTemplate const> m_abilityTemplate = makeBolt(10.0f);
		std::shared_ptr<NullClientData> const m_scene = std::make_shared<NullClientData>();
		std::shared_ptr<Object> m_caster;
		std::shared_ptr<Object> const m_target = std::make_shared<Object>();
		std::vector<std::string> m_aims;
		KillListener m_particles;
		bool m_answerClientData = true;
		std::shared_ptr<Collision> m_collision;
	};
}

using namespace ClientProjectileStrategyTestNamespace;

// ======================================================================

TEST_F(ClientProjectileStrategyTest, launchesTakeTheTemplatesHardpointsInTurnFromTheSecond)
{
	// One row per template: its hardpoint names and the x at which each launch in turn starts.
	struct Row
	{
		std::vector<CrcString> hardpoints;
		std::vector<float> startX;
	};
	// Three names give 12, 13, 11, 12: the second, third, first, then the second again. With no
	// names a launch starts at the caster's own x of 10. For the fourth row the turn starts at
	// "third" (13), then the missing name falls back to 10.
	Row const rows[] = {
		{{CrcString("first"), CrcString("second"), CrcString("third")}, {12.0f, 13.0f, 11.0f, 12.0f}},
		{{CrcString("second")}, {12.0f, 12.0f, 12.0f}},
		{{}, {10.0f, 10.0f}},
		// A name the caster lacks starts from the source position.
		{{CrcString("missing"), CrcString("third")}, {13.0f, 10.0f, 13.0f}},
	};
	for (Row const & row : rows)
	{
		// Each row gets a new strategy, so the turn starts over.
		std::unique_ptr<ClientProjectileAbilityActivationStrategy> const strategy = makeStrategy(makeTemplate(5.0f, false, row.hardpoints), nullptr);
		std::vector<float> startX;
		for (size_t launch = 0; launch < row.startX.size(); ++launch)
		{
			strategy->activate();
			ASSERT_TRUE(lastProjectile());
			startX.push_back(lastProjectile()->getPosition_w().x);
		}
		// The hardpoint count is added to the message to show which row failed.
		EXPECT_EQ(startX, row.startX) << row.hardpoints.size() << " hardpoints";
	}
}

TEST_F(ClientProjectileStrategyTest, aMovingProjectileFliesLevelToItsTargetInTheTravelTimeTrailingTheTimerByAFrame)
{
	for (float const targetHeight : {6.0f, -6.0f})
	{
		// The 10 is the straight distance to a target raised or lowered by 6 (a square root of 8²
		// + 6²). The course itself stays level to (10, 0, 8), so the projectile covers its 8 units
		// at 4 a second.
		m_target->setPosition_p(Vector(10.0f, targetHeight, 8.0f));
		// 10 units away at 5 units a second: two seconds.
		std::unique_ptr<ClientProjectileAbilityActivationStrategy> const strategy = makeStrategy(makeTemplate(5.0f, false, {}), m_target);
		strategy->activate();
		std::shared_ptr<Object> const projectile = lastProjectile();
		ASSERT_TRUE(projectile);
		EXPECT_TRUE(projectile->isInWorld());
		EXPECT_EQ(projectile->getObjectTemplate(), m_projectileTemplate);
		std::shared_ptr<Property> const property = projectile->getProperty(ProjectileProperty::getClassPropertyId());
		ASSERT_TRUE(property);
		// The end point takes the caster's height, not the target's, for both the raised and the
		// lowered target.
		EXPECT_EQ(static_cast<ProjectileProperty &>(*property).getEndPosition(), Vector(10.0f, 0.0f, 8.0f));
		EXPECT_NEAR(static_cast<ProjectileProperty &>(*property).getTimer().getExpireTime(), 2.0f, 1e-5f);
		// Facing its course, straight ahead along +z.
		expectNear(projectile->getObjectFrameK_w(), Vector(0.0f, 0.0f, 1.0f));

		expectNear(projectile->getPosition_w(), Vector(10.0f, 0.0f, 0.0f));
		// The position lags one frame. After the first alter it is still at the start, after the
		// second at the 1-second point (z 4), and after the third at the 2-second point. The
		// second alter brings the timer to 2 and returns -1, but the third still moves the
		// projectile.
		EXPECT_EQ(projectile->alter(1.0f), 0.0f);
		expectNear(projectile->getPosition_w(), Vector(10.0f, 0.0f, 0.0f));
		EXPECT_EQ(projectile->alter(1.0f), -1.0f);
		expectNear(projectile->getPosition_w(), Vector(10.0f, 0.0f, 4.0f));
		projectile->alter(1.0f);
		expectNear(projectile->getPosition_w(), Vector(10.0f, 0.0f, 8.0f));
		// Taken out so that only the next loop's projectile is in the world.
		projectile->removeFromWorld();
	}

	// A course towards +x is a quarter turn.
	m_target->setPosition_p(Vector(20.0f, 0.0f, 0.0f));
	makeStrategy(makeTemplate(5.0f, false, {}), m_target)->activate();
	ASSERT_TRUE(lastProjectile());
	expectNear(lastProjectile()->getObjectFrameK_w(), Vector(1.0f, 0.0f, 0.0f));
}

TEST_F(ClientProjectileStrategyTest, aTravelTimeOfZeroStaysAtTheStartAndDiesOnItsFirstAlter)
{
	// Speed 0 and no target.
	std::unique_ptr<ClientProjectileAbilityActivationStrategy> const strategy = makeStrategy(makeTemplate(0.0f, false, {}), nullptr);
	strategy->activate();
	std::shared_ptr<Object> const projectile = lastProjectile();
	ASSERT_TRUE(projectile);
	// Its particles hear the kill at once; it goes once they no longer listen.
	KillAppearanceEvent::get().subscribe(*projectile, &m_particles, &KillListener::onKill);
	// Each alter after expiry fires a kill. While a listener remains, alter keeps returning 0 and
	// the projectile does not move.
	EXPECT_EQ(projectile->alter(0.0f), 0.0f);
	EXPECT_EQ(m_particles.kills, 1);
	expectNear(projectile->getPosition_w(), Vector(10.0f, 0.0f, 0.0f));
	EXPECT_EQ(projectile->alter(0.5f), 0.0f);
	EXPECT_EQ(m_particles.kills, 2);
	KillAppearanceEvent::get().unsubscribe(*projectile, &m_particles, &KillListener::onKill);
	// Once no one listens, the next alter returns -1 and the projectile goes, still at the
	// caster's position.
	EXPECT_EQ(projectile->alter(0.5f), -1.0f);
	expectNear(projectile->getPosition_w(), Vector(10.0f, 0.0f, 0.0f));
	// The shared timing: the activation is over at once.
	EXPECT_EQ(strategy->alter(0.0f), -1.0f);
}

TEST_F(ClientProjectileStrategyTest, aStationaryProjectileStaysOnTheCasterAndAimsItsParticles)
{
	m_target->setPosition_p(Vector(10.0f, 0.0f, 5.0f));
	struct Row
	{
		float beamWidth;
		bool withTarget;
		char const * aim;
	};
	// With no beam width the particles follow the target object. With a beam width they aim at the
	// target's position, (10, 5). With no target they aim at the range point 10 units ahead, (10,
	// 10).
	Row const rows[] = {
		{0.0f, true, "the target"},
		{0.5f, true, "(10, 5)"},
		{0.0f, false, "(10, 10)"},
	};
	for (Row const & row : rows)
	{
		m_aims.clear();
		// The beam width belongs to the ability template, so the template is replaced before the
		// strategy is built.
		m_abilityTemplate = makeBolt(10.0f, row.beamWidth);
		std::unique_ptr<ClientProjectileAbilityActivationStrategy> const strategy = makeStrategy(makeTemplate(5.0f, true, {CrcString("second")}), row.withTarget ? m_target : nullptr);
		strategy->activate();
		EXPECT_EQ(m_aims, std::vector<std::string>{row.aim}) << row.beamWidth;
		// Not handed to the scene: a child of the caster, in the world with it.
		EXPECT_TRUE(m_scene->added.empty());
		// Exactly one child, because each row removes its projectile at the end.
		ASSERT_EQ(m_caster->getNumberOfChildObjects(), 1);
		std::shared_ptr<Object> const projectile = m_caster->getChildObject(0);
		EXPECT_TRUE(projectile->isInWorld());
		// A stationary projectile carries only the timed property, not the projectile property.
		EXPECT_TRUE(projectile->getProperty(TimedProperty::getClassPropertyId()));
		EXPECT_FALSE(projectile->getProperty(ProjectileProperty::getClassPropertyId()));
		m_caster->removeChildObject(projectile);
	}
}

TEST_F(ClientProjectileStrategyTest, anExpiredProjectileKillsItsTreesParticlesUntilNoneListensThenGoes)
{
	// Stationary for one second: the caster is its root, and its particles listen there.
	m_target->setPosition_p(Vector(10.0f, 0.0f, 5.0f));
	// The target is 5 units away at 5 units a second, so the stationary projectile lasts 1 second.
	std::unique_ptr<ClientProjectileAbilityActivationStrategy> const strategy = makeStrategy(makeTemplate(5.0f, true, {}), m_target);
	strategy->activate();
	ASSERT_EQ(m_caster->getNumberOfChildObjects(), 1);
	KillAppearanceEvent::get().subscribe(*m_caster, &m_particles, &KillListener::onKill);
	m_caster->alter(0.5f);
	// At 0.5 seconds it has not expired, so there is no kill.
	EXPECT_EQ(m_particles.kills, 0);
	m_caster->alter(0.5f);
	m_caster->alter(0.5f);
	// At 1.0 and 1.5 seconds each alter fires a kill on the caster, which is the root where the
	// listener waits. The child stays as long as someone listens.
	EXPECT_EQ(m_particles.kills, 2);
	EXPECT_EQ(m_caster->getNumberOfChildObjects(), 1);
	KillAppearanceEvent::get().unsubscribe(*m_caster, &m_particles, &KillListener::onKill);
	m_caster->alter(0.5f);
	// The first alter with no listener removes the child.
	EXPECT_EQ(m_caster->getNumberOfChildObjects(), 0);

	// Moving, without a listener: removed by the first alter after it expires.
	makeStrategy(makeTemplate(5.0f, false, {}), m_target)->activate();
	std::shared_ptr<Object> const projectile = lastProjectile();
	ASSERT_TRUE(projectile);
	// Again 1 second of flight. At 0.9 it is still flying; at 1.1 it is over and removed, and the
	// count stays at 2 because no one listens on it.
	EXPECT_EQ(projectile->alter(0.9f), 0.0f);
	EXPECT_EQ(projectile->alter(0.2f), -1.0f);
	EXPECT_EQ(m_particles.kills, 2);
}

TEST_F(ClientProjectileStrategyTest, withoutAnObjectTemplateOrAClientDataInterfaceNothingIsShownButTheTimingRuns)
{
	std::shared_ptr<ProjectileAbilityActivationStrategyTemplate> const bare = makeTemplate(5.0f, true, {CrcString("first")});
	// With no object template there is nothing to make.
	bare->setObjectTemplate(nullptr);
	std::unique_ptr<ClientProjectileAbilityActivationStrategy> const withoutTemplate = makeStrategy(bare, m_target);
	withoutTemplate->activate();
	// From here on the caster reports no scene, so a moving projectile has nowhere to be added.
	m_answerClientData = false;
	std::unique_ptr<ClientProjectileAbilityActivationStrategy> const withoutData = makeStrategy(makeTemplate(5.0f, false, {}), nullptr);
	withoutData->activate();
	EXPECT_TRUE(m_scene->added.empty());
	EXPECT_EQ(m_caster->getNumberOfChildObjects(), 0);
	EXPECT_TRUE(m_aims.empty());
	// The timing still runs: 10 units ahead at 5 a second is 2 seconds, so the first alter returns
	// 0 and the second returns -1.
	EXPECT_EQ(withoutData->alter(1.0f), 0.0f);
	EXPECT_EQ(withoutData->alter(1.0f), -1.0f);
}

TEST_F(ClientProjectileStrategyTest, theInstalledStrategyAimsShortOfTheWallsOfTheCastersZone)
{
	// The shared projectile builder must be bound before the client one replaces it. The quadrant
	// install comes before the collision is loaded.
	ProjectileAbilityActivationStrategy::install();
	ClientProjectileAbilityActivationStrategy::install();
	Collision::Quadrant::install();
	m_collision = Collision::load(*CollisionFiles::open({{CollisionFiles::makeBlock(0.0f, 5.0f, 20.0f, 6.0f)}}));

	// Ten units ahead of the caster, through the wall at z = 5.
	std::shared_ptr<AbilityActivationStrategy> const strategy = AbilityActivationStrategyFactory::create(makeTemplate(5.0f, false, {}), m_abilityTemplate, *m_caster);
	ASSERT_TRUE(strategy);
	strategy->setup(m_caster->getTransform_o2w(), nullptr);
	strategy->activate();
	ASSERT_TRUE(lastProjectile());
	std::shared_ptr<Property> const property = lastProjectile()->getProperty(ProjectileProperty::getClassPropertyId());
	ASSERT_TRUE(property);
	// Stopped at the wall 5 units ahead, at 5 units a second the flight takes 1 second instead of
	// 2.
	expectNear(static_cast<ProjectileProperty &>(*property).getEndPosition(), Vector(10.0f, 0.0f, 5.0f));
	EXPECT_NEAR(static_cast<ProjectileProperty &>(*property).getTimer().getExpireTime(), 1.0f, 1e-5f);

	// Runs the exit chain so that the installs above are undone before the next test. The last
	// test shows that this unbinds the projectile entry.
	ExitChain::run();
}

TEST(ClientProjectileProperties, eachAnswersOnlyItsOwnClassId)
{
	Object owner;
	TimedProperty const timed(owner, 1.0f);
	ProjectileProperty const projectile(owner, Vector(), Vector(0.0f, 0.0f, 1.0f), 1.0f);
	// Each class id is the CRC of the property's own name.
	EXPECT_EQ(TimedProperty::getClassPropertyId(), Crc::calculate("TimedProperty"));
	EXPECT_EQ(ProjectileProperty::getClassPropertyId(), Crc::calculate("ProjectileProperty"));
	EXPECT_EQ(std::string(timed.getPropertyName()), "TimedProperty");
	EXPECT_EQ(std::string(projectile.getPropertyName()), "ProjectileProperty");
	EXPECT_TRUE(timed.isPropertyId(TimedProperty::getClassPropertyId()));
	EXPECT_TRUE(projectile.isPropertyId(ProjectileProperty::getClassPropertyId()));
	EXPECT_FALSE(projectile.isPropertyId(TimedProperty::getClassPropertyId()));
	// Both need alter, since each runs a timer.
	EXPECT_TRUE(timed.needsAlter());
	EXPECT_TRUE(projectile.needsAlter());
}

TEST(ClientProjectileInstall, replacesTheSharedBuilderOfProjAndNeedsItBound)
{
	ScopedThrowingErrorHandler errors;
	Object caster;
	std::shared_ptr<ProjectileAbilityActivationStrategyTemplate const> const strategyTemplate = std::make_shared<ProjectileAbilityActivationStrategyTemplate>();
	std::shared_ptr<AbilityTemplate const> const abilityTemplate = makeBolt(0.0f);

	// Installing the client builder first unbinds the PROJ tag. With nothing bound under it, that
	// is fatal, and the throwing handler in scope lets the message be checked.
	EXPECT_FATAL(ClientProjectileAbilityActivationStrategy::install(), "Attempted to unbind strategy template with tag [PROJ] which has not been bound");
	ProjectileAbilityActivationStrategy::install();
	// With only the shared builder bound, the factory makes a strategy that is not the client's.
	EXPECT_FALSE(dynamic_cast<ClientProjectileAbilityActivationStrategy *>(AbilityActivationStrategyFactory::create(strategyTemplate, abilityTemplate, caster).get()));
	ClientProjectileAbilityActivationStrategy::install();
	EXPECT_TRUE(dynamic_cast<ClientProjectileAbilityActivationStrategy *>(AbilityActivationStrategyFactory::create(strategyTemplate, abilityTemplate, caster).get()));
	// The shared entry unbinds the client's builder at exit.
	ExitChain::run();
	// After the exit chain runs, nothing is bound under PROJ any more.
	EXPECT_FALSE(AbilityActivationStrategyFactory::isBound(makeTag("PROJ")));
}
