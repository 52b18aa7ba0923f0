#include "ParticleTestKit.h"

#include "shared/clientEffect/ParticleGenerationEvent.h"
#include "shared/clientEffect/ParticleGenerationRateMultiplierEvent.h"
#include "shared/clientEffect/ParticleTargetLocationEvent.h"
#include "shared/clientEffect/ParticleTargetObjectEvent.h"
#include "shared/clientEffect/ReplaceParticleEmitterObjectTemplateEvent.h"
#include "shared/clientEffect/property/ClientDataProperty.h"
#include "shared/particle/RenderParticleShaderPrimitive.h"

#include "shared/core/Os.h"
#include "shared/event/Event.h"
#include "shared/math/Math.h"
#include "shared/math/Quaternion.h"
#include "shared/object/ObjectTemplate.h"

#include "clientTestSupport/NullClientData.h"
#include "testSupport/TestAppearances.h"

#include <cmath>
#include <string>
#include <vector>

// This file is compiled together with others of its folder: its names stay apart.
namespace ParticleEmitterTestScope
{

using namespace ParticleTestKit;
using ParticleFiles::Emitter;

namespace ParticleEmitterTestNamespace
{
	float const cms_near = 0.0001f;

	std::vector<std::string> labelsOf(std::vector<std::string> const & log)
	{
		std::vector<std::string> labels;
		for (std::string const & entry : log)
			labels.push_back(entry.substr(0, entry.find('=')));
		return labels;
	}

	// Holds the hardpoint "hand" 2 along its x.
	class HandAppearance : public PlainTestAppearance
	{
	public:
		using PlainTestAppearance::PlainTestAppearance;

		bool findHardpoint(CrcString const & name, Transform & hardpointTransform, bool & dynamic) const override
		{
			if (name != CrcString("hand"))
				return false;
			hardpointTransform = Transform(Vector(2.0f, 0.0f, 0.0f));
			dynamic = false;
			return true;
		}
	};
}

using namespace ParticleEmitterTestNamespace;

// How many particles live after each frame, frame by frame.
TEST_F(ParticlePlayTest, emissionFollowsTheRateTheOneShotAndTheTrailsRule)
{
	struct Case
	{
		char const * name;
		Emitter emitter;
		std::vector<float> frames;
		std::vector<int> alive;
	};

	// The whole limit in the first sub-step of the window; a new loop brings no new burst
	// while the last one lives, only once it has died out.
	Emitter oneShot;
	oneShot.oneShot = true;
	oneShot.maximumNumberOfParticles = 20;
	oneShot.lifetime = 0.5f;
	oneShot.maximumNumberOfLoops = -1;
	oneShot.prototypeLifetime = 1.0f;

	// One particle in the first sub-step past 0.1 s of emitter age; what lies beyond 0.1 s
	// then is not carried to the next one.
	Emitter rate;
	rate.generationRate = 10.0f;
	rate.prototypeLifetime = 10.0f;

	// A trail emitter that stays where it is keeps its first particle only.
	Emitter trail = rate;
	trail.particleType = 3;

	Emitter disabled = rate;
	disabled.maximumNumberOfParticles = 0;

	std::vector<Case> const cases = {
		{"one-shot", oneShot, {0.25f, 0.3f, 0.3f, 0.2f, 0.1f, 0.1f}, {20, 20, 20, 0, 0, 20}},
		{"rate", rate, {0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 0.04f}, {0, 0, 1, 1, 1, 2, 2, 2, 3}},
		{"still trail", trail, {0.1f, 0.1f, 0.1f}, {1, 1, 1}},
		{"no room", disabled, {0.5f, 0.5f}, {0, 0}},
	};
	for (Case const & entry : cases)
	{
		SCOPED_TRACE(entry.name);
		std::shared_ptr<Object> const object = play(entry.emitter);
		ParticleEmitter const & emitter = emitterOf(*object);
		std::vector<int> alive;
		for (float const frame : entry.frames)
		{
			static_cast<void>(object->alter(frame));
			alive.push_back(static_cast<int>(emitter.getParticles().size()));
		}
		EXPECT_EQ(alive, entry.alive);
		object->removeFromWorld();
	}
}

TEST_F(ParticlePlayTest, aOneShotBurstIsBornInTheFirstSubStepOfTheFrame)
{
	Emitter oneShot;
	oneShot.oneShot = true;
	oneShot.maximumNumberOfParticles = 20;
	std::shared_ptr<Object> const object = play(oneShot);
	static_cast<void>(object->alter(0.25f));
	ParticleEmitter const & emitter = emitterOf(*object);
	ASSERT_EQ(emitter.getParticles().size(), 20u);
	for (Particle const * const particle : emitter.getParticles())
		EXPECT_NEAR(particle->age, 0.25f, cms_near);
	// Alternate flags go out in turn.
	EXPECT_TRUE(emitter.getParticles()[0]->alternate);
	EXPECT_FALSE(emitter.getParticles()[1]->alternate);
}

// A frame is cut into sub-steps of at most 0.1 s, the remainder last.
TEST_F(ParticlePlayTest, aFrameOfAQuarterSecondRunsSubStepsOfTwoTenthsAndAHalf)
{
	Emitter emitter;
	emitter.generationRate = 0.0f;
	emitter.modifiers[emitterList(EmitterTemplate::EML_emitterElapsedTimeModifiers)] = {RecordingParticleModifier::file("step")};
	std::shared_ptr<Object> const object = play(emitter);
	static_cast<void>(object->alter(0.25f));
	EXPECT_EQ(RecordingParticleModifier::getLog(), (std::vector<std::string>{"step:e=0.1", "step:e=0.1", "step:e=0.05"}));
	RecordingParticleModifier::getLog().clear();
	static_cast<void>(object->alter(0.1f));
	EXPECT_EQ(RecordingParticleModifier::getLog(), (std::vector<std::string>{"step:e=0.1"}));
}

// Every list runs where its place in the frame is: the emitter initializers at the start, the
// emitter's modifiers in each sub-step before the births, a birth's initializers, the particles'
// elapsed-time modifiers in each sub-step, then once a frame the age, distance and camera
// modifiers of every particle.
TEST_F(ParticlePlayTest, theModifierListsRunInTheirOrder)
{
	char const * const particleLabels[EmitterTemplate::PML_count] = {"random", "age", "cameraInit", "elapsed", "particleAge", "emitterAge", "distance", "camera", "angle"};
	char const * const emitterLabels[EmitterTemplate::EML_count] = {"eRandom", "eCameraInit", "eElapsed", "eAge", "eCamera"};
	Emitter emitter;
	emitter.oneShot = true;
	emitter.maximumNumberOfParticles = 1;
	emitter.prototypeVelocity = Vector(0.0f, 0.0f, 1.0f);
	for (int list = 0; list < EmitterTemplate::PML_count; ++list)
		emitter.modifiers[static_cast<size_t>(list)] = {RecordingParticleModifier::file(particleLabels[list])};
	for (int list = 0; list < EmitterTemplate::EML_count; ++list)
		emitter.modifiers[emitterList(static_cast<EmitterTemplate::EmitterModifierList>(list))] = {RecordingParticleModifier::file(emitterLabels[list])};

	// The camera comes from the data source of the owner's tree, 4 along +z.
	std::shared_ptr<Object> const camera = std::make_shared<Object>();
	camera->setPosition_p(Vector(0.0f, 0.0f, 4.0f));
	std::shared_ptr<ParticleAppearanceTemplate const> const effect = load("appearance/lists.prt", emitter);
	std::shared_ptr<Object> const object = std::make_shared<Object>();
	object->setAppearance(effect->createAppearance(object.get()));
	// The property holds the source weakly; its owner keeps it.
	std::shared_ptr<CameraClientData> const clientData = std::make_shared<CameraClientData>(camera);
	ClientDataProperty::getSetClientDataInterfaceEvent().fire(*object, clientData);
	// No camera yet: the emitter initializers that want one do not run.
	object->addToWorld();
	m_objects.push_back(object);
	EXPECT_EQ(labelsOf(RecordingParticleModifier::getLog()), (std::vector<std::string>{"eRandom:e"}));
	RecordingParticleModifier::getLog().clear();

	static_cast<void>(object->alter(0.05f));
	ParticleEmitter const & played = emitterOf(*object);
	ASSERT_TRUE(played.hasCamera());
	EXPECT_EQ(played.getCameraTransform().getPosition(), Vector(0.0f, 0.0f, 4.0f));
	EXPECT_EQ(labelsOf(RecordingParticleModifier::getLog()), (std::vector<std::string>{
		"eElapsed:e", "eAge:e", "eCamera:e", "random:p", "age:p", "cameraInit:p", "elapsed:p",
		"particleAge:p", "emitterAge:p", "distance:p", "camera:p", "angle:p"}));
	// The values: the sub-step, the ages as they stand (unlimited lifetimes: the age itself),
	// the distance from the emitter, the camera's distance and the velocity's cosine to it.
	std::vector<std::string> const & log = RecordingParticleModifier::getLog();
	EXPECT_EQ(log[0], "eElapsed:e=0.05");
	EXPECT_EQ(log[1], "eAge:e=0.05");
	EXPECT_EQ(log[2], "eCamera:e=4");
	EXPECT_EQ(log[6], "elapsed:p=0.05");
	EXPECT_EQ(log[7], "particleAge:p=0.05");
	EXPECT_EQ(log[9], "distance:p=0");
	EXPECT_EQ(log[10], "camera:p=4");
	EXPECT_EQ(log[11], "angle:p=1");
}

TEST_F(ParticlePlayTest, aBirthPlacesTheParticleInItsSpace)
{
	Transform ownerToWorld(Vector(10.0f, 0.0f, 0.0f));
	ownerToWorld.yaw_l(Math::cms_halfPi);
	struct Case
	{
		int8 space;
		bool localVelocity;
		Vector position;
		Vector velocity;
	};
	// The prototype at (0, 0, 1) moving along +z; the emitter 2 up the owner, which stands at
	// x 10 turned a quarter about y (its +z is the world's +x).
	std::vector<Case> const cases = {
		{0, true, Vector(0.0f, 0.0f, 1.0f), Vector(0.0f, 0.0f, 1.0f)},
		{1, true, Vector(0.0f, 2.0f, 1.0f), Vector(0.0f, 0.0f, 1.0f)},
		{2, true, Vector(11.0f, 2.0f, 0.0f), Vector(1.0f, 0.0f, 0.0f)},
		{2, false, Vector(11.0f, 2.0f, 0.0f), Vector(0.0f, 0.0f, 1.0f)},
	};
	for (Case const & entry : cases)
	{
		SCOPED_TRACE(static_cast<int>(entry.space));
		Emitter emitter;
		emitter.oneShot = true;
		emitter.maximumNumberOfParticles = 1;
		emitter.particleSpace = entry.space;
		emitter.initialVelocityInLocalSpace = entry.localVelocity;
		emitter.position = Vector(0.0f, 2.0f, 0.0f);
		emitter.prototypePosition = Vector(0.0f, 0.0f, 1.0f);
		emitter.prototypeVelocity = Vector(0.0f, 0.0f, 1.0f);
		std::shared_ptr<Object> const object = play(emitter, ownerToWorld);
		static_cast<void>(object->alter(0.01f));
		ParticleEmitter const & played = emitterOf(*object);
		ASSERT_EQ(played.getParticles().size(), 1u);
		Particle const & particle = *played.getParticles()[0];
		expectNear(particle.position, entry.position);
		expectNear(particle.velocity, entry.velocity);
		// Wherever it lives, it is at the same place in the world.
		expectNear(played.particleSpaceToWorld(particle.position), Vector(11.0f, 2.0f, 0.0f));
		expectNear(played.worldToParticleSpace(Vector(11.0f, 2.0f, 0.0f)), particle.position);
		object->removeFromWorld();
	}
}

TEST_F(ParticlePlayTest, objectParticlesAreObjectsOfTheTemplateOrTheReplacementNamedForTheEmitter)
{
	Emitter none;
	none.name = "sparks";
	none.particleType = 2;
	none.oneShot = true;
	none.maximumNumberOfParticles = 1;
	std::shared_ptr<Object> const plain = play(none);
	static_cast<void>(plain->alter(0.05f));
	ParticleEmitter const & noObjects = emitterOf(*plain);
	ASSERT_EQ(noObjects.getParticles().size(), 1u);
	EXPECT_FALSE(noObjects.getParticles()[0]->object);
	plain->removeFromWorld();

	Emitter withObjects = none;
	withObjects.objectTemplate = "object/defaultobject.obt";
	withObjects.prototypePosition = Vector(0.0f, 0.0f, 3.0f);
	std::shared_ptr<Object> object = play(withObjects, Transform(Vector(1.0f, 0.0f, 0.0f)));
	static_cast<void>(object->alter(0.05f));
	ParticleEmitter const & emitter = emitterOf(*object);
	ASSERT_EQ(emitter.getParticles().size(), 1u);
	std::shared_ptr<Object> const made = emitter.getParticles()[0]->object;
	ASSERT_TRUE(made);
	EXPECT_TRUE(made->isInWorld());
	EXPECT_TRUE(made->getProperty(ClientDataProperty::getClassPropertyId()));
	EXPECT_EQ(made->getObjectTemplateName(), CrcString("object/defaultobject.obt"));
	expectNear(made->getPosition_w(), Vector(1.0f, 0.0f, 3.0f));

	// Another emitter's name changes nothing; its own name changes the template of later
	// objects.
	ReplaceParticleEmitterObjectTemplateEvent::fire(*object, CrcString("other"), CrcString("object/replacement.obt"));
	EXPECT_FALSE(emitter.getReplacementObjectTemplate());
	ReplaceParticleEmitterObjectTemplateEvent::fire(*object, CrcString("sparkss"), CrcString("object/replacement.obt"));
	EXPECT_FALSE(emitter.getReplacementObjectTemplate());
	ReplaceParticleEmitterObjectTemplateEvent::fire(*object, CrcString("sparks"), CrcString("object/replacement.obt"));
	ASSERT_TRUE(emitter.getReplacementObjectTemplate());
	EXPECT_EQ(emitter.getReplacementObjectTemplate()->getName(), CrcString("object/replacement.obt"));

	// The particle's end takes its object out of the world.
	object->removeFromWorld();
	m_objects.clear();
	object.reset();
	EXPECT_FALSE(made->isInWorld());
}

// An emitter in emitter space that was not drawn for two frames and runs on anyway is left
// alone until it is drawn again.
TEST_F(ParticlePlayTest, anEmitterSpaceStreamNotDrawnForTwoFramesIsNotSimulated)
{
	Emitter emitter;
	emitter.shaderTemplate = "shader/parts.sht";
	emitter.generationRate = 10.0f;
	emitter.prototypeLifetime = 100.0f;
	std::shared_ptr<Object> const object = play(emitter);
	ParticleEmitter & played = emitterOf(*object);
	ASSERT_TRUE(played.getRenderPrimitive());
	static_cast<void>(object->alter(0.2f));
	EXPECT_NEAR(played.getAge(), 0.2f, cms_near);
	EXPECT_TRUE(played.needsUpdate());

	Os::incrementFrameNumber();
	Os::incrementFrameNumber();
	EXPECT_FALSE(played.wasRecentlyDrawn());
	EXPECT_FALSE(played.needsUpdate());
	static_cast<void>(object->alter(0.2f));
	EXPECT_NEAR(played.getAge(), 0.2f, cms_near);

	played.getRenderPrimitive()->markDrawn();
	static_cast<void>(object->alter(0.2f));
	EXPECT_NEAR(played.getAge(), 0.4f, cms_near);

	// In world space it runs whether drawn or not.
	Emitter inWorld = emitter;
	inWorld.particleSpace = 2;
	std::shared_ptr<Object> const other = play(inWorld);
	static_cast<void>(other->alter(0.2f));
	Os::incrementFrameNumber();
	Os::incrementFrameNumber();
	static_cast<void>(other->alter(0.2f));
	EXPECT_NEAR(emitterOf(*other).getAge(), 0.4f, cms_near);
}

TEST_F(ParticlePlayTest, theBoundsFollowTheParticlesAndTheTarget)
{
	Emitter emitter = placedEmitter();
	emitter.position = Vector(0.0f, 0.0f, 3.0f);
	emitter.prototypeSize = Vector(1.0f, 0.0f, 0.0f);
	std::shared_ptr<Object> const object = play(emitter, Transform(Vector(100.0f, 0.0f, 0.0f)));
	ParticleEmitter & played = emitterOf(*object);
	EXPECT_EQ(played.getBounds().getCentre(), Vector(0.0f, 0.0f, 3.0f));
	EXPECT_EQ(played.getBounds().getRadius(), 1.0f);

	// In world space, 3 ahead of the transforms they were asked at.
	played.emitAt(Transform(Vector(96.0f, 0.0f, 0.0f)));
	played.emitAt(Transform(Vector(104.0f, 0.0f, 0.0f)));
	expectNear(played.getBounds().getCentre(), Vector(100.0f, 0.0f, 3.0f));
	EXPECT_NEAR(played.getBounds().getRadius(), 5.0f, cms_near);
	EXPECT_EQ(played.getRenderPrimitive()->getSphereExtent().getRadius(), played.getBounds().getRadius());
	EXPECT_EQ(played.getRenderPrimitive()->getBoxExtent().getMax(), played.getBounds().getCentre() + Vector(5.0f, 5.0f, 5.0f));

	// A target is held in the bounds too, where the particles are: in the world.
	ParticleTargetLocationEvent::fire(*object, Vector(96.0f, 0.0f, 13.0f));
	static_cast<void>(object->alter(0.1f));
	Sphere const & bounds = played.getBounds();
	EXPECT_LE(bounds.getCentre().magnitudeBetween(Vector(96.0f, 0.0f, 13.0f)), bounds.getRadius() + cms_near);
	EXPECT_LE(bounds.getCentre().magnitudeBetween(Vector(105.0f, 0.0f, 3.0f)), bounds.getRadius() + cms_near);
	EXPECT_LT(bounds.getRadius(), 20.0f);
}

// However long the ramp-up or the speed scale makes a frame, it runs at most 1000 sub-steps.
TEST_F(ParticlePlayTest, aFrameRunsAtMostAThousandSubSteps)
{
	Emitter emitter;
	emitter.generationRate = 0.0f;
	emitter.maximumNumberOfLoops = -1;
	ParticleFiles::Effect effect;
	effect.lifetime = -1.0f;
	effect.maximumNumberOfLoops = -1;
	effect.rampUpTime = 1.0e4f;
	effect.emitters = {emitter};
	std::shared_ptr<Object> const object = play(effect);
	static_cast<void>(object->alter(0.1f));
	EXPECT_NEAR(emitterOf(*object).getAge(), 100.0f, 0.01f);
}

TEST_F(ParticlePlayTest, theTargetIsALocationOrAnObjectThatStillLives)
{
	Emitter emitter;
	emitter.generationRate = 0.0f;
	std::shared_ptr<Object> const object = play(emitter);
	ParticleEmitter const & played = emitterOf(*object);
	Vector target;
	EXPECT_FALSE(played.hasTarget());
	EXPECT_FALSE(played.getTargetPosition(target));

	ParticleTargetLocationEvent::fire(*object, Vector(1.0f, 2.0f, 3.0f));
	ASSERT_TRUE(played.getTargetPosition(target));
	EXPECT_EQ(target, Vector(1.0f, 2.0f, 3.0f));

	std::shared_ptr<Object> aimedAt = std::make_shared<Object>();
	aimedAt->setPosition_p(Vector(0.0f, 0.0f, 9.0f));
	ParticleTargetObjectEvent::fire(*object, aimedAt);
	ASSERT_TRUE(played.getTargetPosition(target));
	EXPECT_EQ(target, Vector(0.0f, 0.0f, 9.0f));
	aimedAt.reset();
	EXPECT_FALSE(played.hasTarget());
	EXPECT_FALSE(played.getTargetPosition(target));

	// Out of the world the root's events are no longer heard.
	object->removeFromWorld();
	ParticleTargetLocationEvent::fire(*object, Vector(1.0f, 2.0f, 3.0f));
	EXPECT_FALSE(played.hasTarget());
}

TEST_F(ParticlePlayTest, theGenerationEventsSwitchAndScaleEmission)
{
	Emitter emitter;
	emitter.generationRate = 10.0f;
	emitter.prototypeLifetime = 100.0f;
	std::shared_ptr<Object> const object = play(emitter);
	ParticleEmitter const & played = emitterOf(*object);

	// 0.1 s at 30 a second: three at once.
	ParticleGenerationRateMultiplierEvent::fire(*object, 3.0f);
	EXPECT_EQ(played.getGenerationRateMultiplier(), 3.0f);
	static_cast<void>(object->alter(0.1f));
	EXPECT_EQ(played.getParticles().size(), 3u);
	ParticleGenerationEvent::fire(*object, false);
	EXPECT_FALSE(played.isGenerationEnabled());
	static_cast<void>(object->alter(0.5f));
	EXPECT_EQ(played.getParticles().size(), 3u);
	ParticleGenerationEvent::fire(*object, true);
	static_cast<void>(object->alter(0.1f));
	EXPECT_GT(played.getParticles().size(), 3u);
}

TEST_F(ParticlePlayTest, theSettersHoldTheRateAndTheLimitToWhatCanBeDrawn)
{
	Emitter emitter;
	ParticleEmitter & played = emitterOf(*play(emitter));
	struct Case
	{
		int limit;
		int held;
	};
	for (Case const & entry : {Case{-5, 0}, Case{16384, 16384}, Case{16385, 16384}, Case{100, 100}})
	{
		played.setMaximumNumberOfParticles(entry.limit);
		EXPECT_EQ(played.getMaximumNumberOfParticles(), entry.held) << entry.limit;
	}
	played.setGenerationRate(-1.0f);
	EXPECT_EQ(played.getGenerationRate(), 0.0f);
	played.setGenerationRate(std::nanf(""));
	EXPECT_EQ(played.getGenerationRate(), 0.0f);
	played.setGenerationRate(2.5f);
	EXPECT_EQ(played.getGenerationRate(), 2.5f);
}

// Emissions asked one by one are held to the limit too; the rest are dropped with one warning.
TEST_F(ParticlePlayTest, emissionsAtATransformStopAtTheLimitWithOneWarning)
{
	Emitter emitter = placedEmitter();
	emitter.maximumNumberOfParticles = 16384;
	ParticleEmitter & played = emitterOf(*play(emitter));
	for (int index = 0; index < 20000; ++index)
		played.emitAt(Transform(Vector(static_cast<float>(index % 100), 0.0f, 0.0f)));
	EXPECT_EQ(played.getParticles().size(), 16384u);
	played.reportDroppedEmissions();
	played.reportDroppedEmissions();
	EXPECT_EQ(errors.countWarningsContaining("ParticleEmitter: appearance/played_1.prt emitter \"emitter\": 3616 emissions asked beyond its limit of 16384 particles were dropped"), 1u);
	EXPECT_EQ(errors.warnings().size(), 1u);
	uint64 const counts = played.getRenderPrimitive()->getCounts();
	EXPECT_EQ(ShaderPrimitive::getVertexCount(counts), 65536);
	EXPECT_EQ(ShaderPrimitive::getIndexCount(counts), 6 * 16384);
}

// The emitter follows its hardpoint, found on the owner's tree, each sub-step.
TEST_F(ParticlePlayTest, anEmitterAtAHardpointFollowsIt)
{
	Emitter emitter;
	emitter.generationRate = 0.0f;
	emitter.hardpointName = "hand";
	emitter.position = Vector(0.0f, 0.0f, 1.0f);
	std::shared_ptr<Object> const object = play(emitter, Transform(Vector(10.0f, 0.0f, 0.0f)));
	ParticleEmitter const & played = emitterOf(*object);
	static_cast<void>(object->alter(0.1f));
	// No such hardpoint yet: the emitter stays at its own place.
	EXPECT_EQ(played.getTransform().getPosition(), Vector(0.0f, 0.0f, 1.0f));

	// A child 1 up the owner holds "hand" 2 along its x.
	std::shared_ptr<Object> const child = std::make_shared<Object>();
	child->setAppearance(std::make_shared<HandAppearance>(child.get()));
	child->setPosition_p(Vector(0.0f, 1.0f, 0.0f));
	object->addChildObject(child, CrcString());
	static_cast<void>(object->alter(0.1f));
	expectNear(played.getTransform().getPosition(), Vector(2.0f, 1.0f, 1.0f));
	expectNear(played.getEmitterToWorld().getPosition(), Vector(12.0f, 1.0f, 1.0f));
	object->removeChildObject(child);
}

// A collision template gives the emitter an appearance of it, which nothing plays.
TEST_F(ParticlePlayTest, aCollisionTemplateGivesTheEmitterAnAppearanceOfIt)
{
	write("appearance/collision.prt", ParticleFiles::effectFile({Emitter()}));
	Emitter emitter;
	emitter.collisionTemplate = "appearance/collision.prt";
	std::shared_ptr<Object> const object = play(emitter);
	ParticleEmitter const & played = emitterOf(*object);
	ASSERT_TRUE(played.getCollisionAppearance());
	EXPECT_EQ(played.getCollisionAppearance()->getAppearanceTemplateName(), CrcString("appearance/collision.prt"));
	EXPECT_EQ(played.getCollisionAppearance()->getOwner(), object.get());
	static_cast<void>(object->alter(0.5f));
	ParticleAppearance const & collision = static_cast<ParticleAppearance const &>(*played.getCollisionAppearance());
	EXPECT_EQ(collision.getTime(), 0.0f);
}
}
