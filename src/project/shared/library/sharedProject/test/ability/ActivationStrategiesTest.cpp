// The charge, use and wait activations as they play out for a caster: the charge's path and
// progress over a zone collision read from a hand-written file, with a recording motion in place of
// the caster's motion property and the animation property counting its modifiers; the use's
// announced time; the wait's own.
#include "shared/ability/AbilityTemplate.h"
#include "AbilityTemplateTestKit.h"
#include "shared/ability/activation/ChargeAbilityActivationStrategy.h"
#include "shared/ability/activation/ChargeAbilityActivationStrategyTemplate.h"
#include "shared/ability/activation/UseAbilityActivationStrategy.h"
#include "shared/ability/activation/WaitAbilityActivationStrategy.h"
#include "shared/ability/activation/WaitAbilityActivationStrategyTemplate.h"
#include "shared/collision/Collision.h"
#include "shared/collision/CollisionEvents.h"
#include "shared/collision/CollisionQuadrant.h"
#include "shared/collision/CollisionResolution.h"
#include "shared/motion/MotionEvents.h"
#include "shared/usable/SetUseTimeEvent.h"

#include "shared/animation/AddAnimationStateModifierEvent.h"
#include "shared/animation/AnimationProperty.h"
#include "shared/animation/AnimationPropertyTemplate.h"
#include "shared/core/Crc.h"
#include "shared/object/Object.h"

#include "testSupport/CollisionFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ActivationStrategiesTestNamespace
{
	// Stands for the caster's motion property: notes each charge it is sent on and reports
	// charging until the test ends the charge; answers the caster's radius and the zone's
	// collision.
	class RecordingMotion
	{
	public:
		explicit RecordingMotion(Object & caster) :
			m_caster(caster)
		{
			StartChargeEvent::get().subscribe(m_caster, this, &RecordingMotion::onStartCharge);
			IsChargingQuery::get().subscribe(m_caster, this, &RecordingMotion::answerCharging);
			GetCollisionRadiusQuery::get().subscribe(m_caster, this, &RecordingMotion::answerRadius);
			GetCollisionQuery::get().subscribe(m_caster, this, &RecordingMotion::answerCollision);
		}

		~RecordingMotion()
		{
			StartChargeEvent::get().unsubscribe(m_caster, this, &RecordingMotion::onStartCharge);
			IsChargingQuery::get().unsubscribe(m_caster, this, &RecordingMotion::answerCharging);
			GetCollisionRadiusQuery::get().unsubscribe(m_caster, this, &RecordingMotion::answerRadius);
			GetCollisionQuery::get().unsubscribe(m_caster, this, &RecordingMotion::answerCollision);
		}

		RecordingMotion(RecordingMotion const &) = delete;
		RecordingMotion & operator=(RecordingMotion const &) = delete;

		// Puts the caster at the end of the charge's path and stops charging.
		void arrive()
		{
			ASSERT_FALSE(charges.empty());
			Vector2d const & end = charges.back().path.back();
			m_caster.setPosition_p(Vector(end.x, 0.0f, end.y));
			charging = false;
		}

		struct Charge
		{
			MotionPath path;
			Vector2d targetPoint;
			float speed;
		};

		std::vector<Charge> charges;
		bool charging = false;
		std::shared_ptr<Collision const> collision;

	private:
		void onStartCharge(MotionPath const & path, Vector2d const & targetPoint, float const speed)
		{
			charges.push_back({path, targetPoint, speed});
			charging = true;
		}

		bool answerCharging() { return charging; }
		float answerRadius() { return 0.5f; }
		std::shared_ptr<Collision const> answerCollision() { return collision; }

		Object & m_caster;
	};

	// Lets no point of the ground lie beyond z = 6.
	class FenceAtSix : public CollisionResolution::Implementation
	{
	public:
		FenceAtSix() { CollisionResolution::install(this); }
		~FenceAtSix() override { CollisionResolution::install(nullptr); }
		FenceAtSix(FenceAtSix const &) = delete;
		FenceAtSix & operator=(FenceAtSix const &) = delete;

		bool resolvePosition(Collision const &, Vector2d const &, Vector2d const & to, Vector2d & resolved, float) override
		{
			bool const allowed = to.y <= 6.0f;
			resolved = Vector2d(to.x, std::min(to.y, 6.0f));
			return allowed;
		}
	};

	std::string describe(MotionPath const & path)
	{
		std::string text;
		for (Vector2d const & point : path)
			text += "(" + std::to_string(static_cast<int>(point.x)) + ", " + std::to_string(static_cast<int>(point.y)) + ")";
		return text;
	}

	// A caster at the origin facing +z with an animation property, its zone's collision a
	// block well off to the side, and a target 10 ahead.
	class ChargeTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_caster->addProperty(AnimationPropertyTemplate::create()->createProperty(*m_caster));
			Collision::Quadrant::install();
			m_motion.collision = Collision::load(*CollisionFiles::open({{CollisionFiles::makeBlock(20.0f, 0.0f, 30.0f, 10.0f)}}));
			m_target->setPosition_p(Vector(0.0f, 0.0f, 10.0f));
		}

		std::unique_ptr<ChargeAbilityActivationStrategy> makeCharge(float const distanceFromTarget) const
		{
			std::shared_ptr<ChargeAbilityActivationStrategyTemplate> const chargeTemplate = std::make_shared<ChargeAbilityActivationStrategyTemplate>();
			chargeTemplate->setSpeed(7.0f);
			chargeTemplate->setDistanceFromTarget(distanceFromTarget);
			return std::make_unique<ChargeAbilityActivationStrategy>(chargeTemplate, m_abilityTemplate, *m_caster);
		}

		AnimationProperty::Modifiers const & modifiers() const
		{
			return static_cast<AnimationProperty const &>(*m_caster->getProperty(AnimationProperty::getClassPropertyId())).getModifiers();
		}

		std::shared_ptr<Object> const m_caster = std::make_shared<Object>();
		std::shared_ptr<Object> const m_target = std::make_shared<Object>();
		std::shared_ptr<AbilityTemplate const> const m_abilityTemplate = AbilityTemplateTestKit::makeTemplateOfRange("ability/charge.abt", 20.0f);
		RecordingMotion m_motion{*m_caster};
	};
}

using namespace ActivationStrategiesTestNamespace;

// ======================================================================

TEST_F(ChargeTest, theCasterRunsShortOfItsTargetAndItsProgressIsMeasuredAgainstTheTarget)
{
	struct Row
	{
		float distanceFromTarget;
		char const * path;
		float startRatio;
		float arrivalRatio;
	};
	Row const rows[] = {
		// From where the caster stands back to the set-up's position, then on to the end.
		{2.0f, "(0, 0)(0, 8)", -0.25f, 0.75f},
		{0.0f, "(0, 0)(0, 10)", 0.0f, 1.0f},
	};
	for (Row const & row : rows)
	{
		m_caster->setPosition_p(Vector());
		m_motion.charges.clear();
		std::unique_ptr<ChargeAbilityActivationStrategy> const charge = makeCharge(row.distanceFromTarget);
		charge->setup(m_caster->getTransform_o2w(), m_target);
		charge->activate();
		ASSERT_EQ(m_motion.charges.size(), 1u);
		EXPECT_EQ(describe(m_motion.charges[0].path), row.path);
		EXPECT_EQ(m_motion.charges[0].targetPoint, Vector2d(0.0f, 10.0f));
		EXPECT_EQ(m_motion.charges[0].speed, 7.0f);
		EXPECT_FLOAT_EQ(charge->getActivationRatio(), row.startRatio) << row.distanceFromTarget;
		EXPECT_EQ(charge->alter(0.5f), 0.0f);

		m_motion.arrive();
		EXPECT_FLOAT_EQ(charge->getActivationRatio(), row.arrivalRatio) << row.distanceFromTarget;
		EXPECT_EQ(charge->alter(0.5f), -1.0f);
		charge->deactivate();
	}
}

TEST_F(ChargeTest, inputAndVelocityAreBlockedForTheActivationAlone)
{
	uint32 const noInput = Crc::calculate("noinput");
	uint32 const noVelocity = Crc::calculate("novelocity");
	// Another source holds "noinput" already; the charge's are counted beside it.
	AddAnimationStateModifierEvent::fire(*m_caster, noInput);
	std::unique_ptr<ChargeAbilityActivationStrategy> const charge = makeCharge(2.0f);
	charge->setup(m_caster->getTransform_o2w(), m_target);
	charge->activate();
	EXPECT_EQ(modifiers(), (AnimationProperty::Modifiers{{noInput, 2}, {noVelocity, 1}}));
	charge->deactivate();
	EXPECT_EQ(modifiers(), (AnimationProperty::Modifiers{{noInput, 1}}));
	EXPECT_FALSE(charge->getTargetObject());
}

TEST_F(ChargeTest, withoutACollisionOrAPathNothingMovesTheCasterAndTheActivationEndsAtTheNextAlter)
{
	// No zone collision: the whole way to the target, for the progress only.
	m_motion.collision = nullptr;
	std::unique_ptr<ChargeAbilityActivationStrategy> const noCollision = makeCharge(2.0f);
	noCollision->setup(m_caster->getTransform_o2w(), m_target);
	noCollision->activate();
	EXPECT_TRUE(m_motion.charges.empty());
	EXPECT_EQ(noCollision->getTotalDistance(), 8.0f);
	EXPECT_EQ(noCollision->alter(0.0f), -1.0f);

	// The caster stepped behind a wall after the set-up: no way back to where it started.
	m_motion.collision = Collision::load(*CollisionFiles::open({{CollisionFiles::makeBlock(-5.0f, -6.0f, 5.0f, -5.0f)}}));
	std::unique_ptr<ChargeAbilityActivationStrategy> const noPath = makeCharge(2.0f);
	noPath->setup(m_caster->getTransform_o2w(), m_target);
	m_caster->setPosition_p(Vector(0.0f, 0.0f, -10.0f));
	noPath->activate();
	EXPECT_TRUE(m_motion.charges.empty());
	EXPECT_EQ(noPath->getTotalDistance(), 18.0f);
	EXPECT_EQ(noPath->alter(0.0f), -1.0f);
}

TEST_F(ChargeTest, theCollisionsCorrectedPointsAreWhereTheChargeEndsAndWhereItAimsWithoutATarget)
{
	FenceAtSix fence;
	std::unique_ptr<ChargeAbilityActivationStrategy> const charge = makeCharge(2.0f);
	charge->setup(m_caster->getTransform_o2w(), m_target);
	charge->activate();
	ASSERT_EQ(m_motion.charges.size(), 1u);
	EXPECT_EQ(describe(m_motion.charges[0].path), "(0, 0)(0, 6)");
	EXPECT_EQ(charge->getTotalDistance(), 6.0f);

	// Without a target: the ability's range ahead of the set-up, as far as the fence, on the ground.
	Transform raised(Vector(0.0f, 3.0f, 0.0f));
	charge->setup(raised, nullptr);
	EXPECT_EQ(charge->getTargetPosition(), Vector(0.0f, 0.0f, 6.0f));
	m_motion.collision = nullptr;
	charge->setup(raised, nullptr);
	EXPECT_EQ(charge->getTargetPosition(), Vector(0.0f, 0.0f, 20.0f));
}

TEST(UseActivation, itWaitsTheUseTimeLastAnnouncedOnTheCaster)
{
	Object caster;
	std::shared_ptr<AbilityTemplate const> const abilityTemplate = AbilityTemplateTestKit::makeTemplate("ability/use.abt");
	{
		UseAbilityActivationStrategy use(abilityTemplate, caster);
		// None announced: over at the first alter.
		use.activate();
		EXPECT_EQ(use.alter(0.0f), -1.0f);

		SetUseTimeEvent::fire(caster, 1.0f);
		use.activate();
		EXPECT_EQ(use.alter(0.5f), 0.0f);
		EXPECT_FLOAT_EQ(use.getActivationRatio(), 0.5f);
		EXPECT_EQ(use.alter(0.5f), -1.0f);
		// The next activation starts over with the same time.
		use.activate();
		EXPECT_EQ(use.getActivationRatio(), 0.0f);
		EXPECT_EQ(use.alter(0.75f), 0.0f);
		EXPECT_EQ(use.alter(0.25f), -1.0f);
	}
	EXPECT_FALSE(SetUseTimeEvent::get().hasSubscription(caster));
}

TEST(WaitActivation, itWaitsTheTemplatesTimeFromEachActivation)
{
	Object caster;
	std::shared_ptr<AbilityTemplate const> const abilityTemplate = AbilityTemplateTestKit::makeTemplate("ability/wait.abt");
	WaitAbilityActivationStrategy none(std::make_shared<WaitAbilityActivationStrategyTemplate>(0.0f), abilityTemplate, caster);
	none.activate();
	EXPECT_EQ(none.alter(0.0f), -1.0f);

	WaitAbilityActivationStrategy wait(std::make_shared<WaitAbilityActivationStrategyTemplate>(2.0f), abilityTemplate, caster);
	EXPECT_TRUE(wait.isActivatedLocally());
	for (int activation = 0; activation < 2; ++activation)
	{
		wait.activate();
		EXPECT_EQ(wait.alter(1.5f), 0.0f);
		EXPECT_FLOAT_EQ(wait.getActivationRatio(), 0.75f);
		EXPECT_EQ(wait.alter(0.5f), -1.0f);
	}
}
