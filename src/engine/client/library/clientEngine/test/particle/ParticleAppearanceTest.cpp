#include "ParticleTestKit.h"

#include "shared/clientEffect/AddedParticleEmitterTemplateEvent.h"
#include "shared/clientEffect/KillAppearanceEvent.h"
#include "shared/clientEffect/ParticleEmitEvent.h"
#include "shared/clientEffect/ParticleResetEvent.h"
#include "shared/clientEffect/RemovedParticleEmitterTemplateEvent.h"
#include "shared/clientEffect/property/ClientDataProperty.h"
#include "shared/graphics/ShaderPrimitive.h"
#include "shared/particle/RenderParticleShaderPrimitive.h"

#include "shared/core/Os.h"
#include "shared/extent/Extent.h"
#include "shared/event/Event.h"
#include "shared/graphics/CameraView.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

// This file is compiled together with others of its folder: its names stay apart.
namespace ParticleAppearanceTestScope
{

using namespace ParticleTestKit;
using ParticleFiles::Effect;
using ParticleFiles::Emitter;

namespace ParticleAppearanceTestNamespace
{
	float const cms_near = 0.0001f;

	// An emitter that makes nothing and never ends, to watch the effect's clock by its age.
	Emitter clockEmitter()
	{
		Emitter emitter;
		emitter.generationRate = 0.0f;
		emitter.maximumNumberOfLoops = -1;
		return emitter;
	}

	Effect effectOf(std::vector<Emitter> const & emitters)
	{
		Effect effect;
		effect.lifetime = -1.0f;
		effect.maximumNumberOfLoops = -1;
		effect.emitters = emitters;
		return effect;
	}

	std::vector<Vector> positionsOf(ParticleEmitter const & emitter)
	{
		std::vector<Vector> positions;
		for (Particle const * const particle : emitter.getParticles())
			positions.push_back(particle->position);
		return positions;
	}

	// Notes each "ObjectExtentChangedEvent" of the object it listens on.
	class ExtentListener
	{
	public:
		void onExtentChanged(Object &) { ++changes; }
		int changes = 0;
	};
}

using namespace ParticleAppearanceTestNamespace;

// The emitters wait out the start time; the frame that crosses it gives them only what lies
// past it.
TEST_F(ParticlePlayTest, aStartTimeDelaysTheEmittersAndTheCrossingFrameGivesThemTheRemainder)
{
	Effect effect = effectOf({clockEmitter()});
	effect.startTime = 2.0f;
	std::shared_ptr<Object> const object = play(effect);
	ParticleEmitter const & emitter = emitterOf(*object);
	for (int frame = 0; frame < 3; ++frame)
		static_cast<void>(object->alter(0.5f));
	EXPECT_NEAR(appearanceOf(*object).getTime(), 1.5f, cms_near);
	EXPECT_EQ(emitter.getAge(), 0.0f);
	static_cast<void>(object->alter(0.8f));
	EXPECT_NEAR(emitter.getAge(), 0.3f, cms_near);
	static_cast<void>(object->alter(0.5f));
	EXPECT_NEAR(emitter.getAge(), 0.8f, cms_near);
}

// The first frame of a pass past the delay also gets the ramp-up time, once.
TEST_F(ParticlePlayTest, theRampUpTimeIsAddedOncePerPass)
{
	Effect effect = effectOf({clockEmitter()});
	effect.rampUpTime = 3.0f;
	std::shared_ptr<Object> const object = play(effect);
	ParticleEmitter const & emitter = emitterOf(*object);
	static_cast<void>(object->alter(0.1f));
	EXPECT_NEAR(emitter.getAge(), 3.1f, cms_near);
	static_cast<void>(object->alter(0.1f));
	EXPECT_NEAR(emitter.getAge(), 3.2f, cms_near);

	// A new pass ramps up again.
	ParticleResetEvent::fire(*object);
	EXPECT_EQ(emitter.getAge(), 0.0f);
	static_cast<void>(object->alter(0.1f));
	EXPECT_NEAR(emitter.getAge(), 3.1f, cms_near);
}

// Two passes, each a burst of one: after the second the effect is over for good.
TEST_F(ParticlePlayTest, anEffectOfTwoPassesEndsAfterItsEmittersFinishTwice)
{
	Emitter burst;
	burst.oneShot = true;
	burst.maximumNumberOfParticles = 1;
	burst.lifetime = 0.2f;
	burst.prototypeLifetime = 0.1f;
	burst.modifiers[EmitterTemplate::PML_randomInitializers] = {RecordingParticleModifier::file("birth")};
	Effect effect = effectOf({burst});
	effect.lifetime = 10.0f;
	effect.maximumNumberOfLoops = 2;
	std::shared_ptr<Object> const object = play(effect);
	ParticleAppearance const & appearance = appearanceOf(*object);
	EXPECT_TRUE(appearance.repeats());

	int frames = 0;
	float answer = 0.0f;
	while (frames < 100 && answer == 0.0f)
	{
		answer = object->alter(0.1f);
		++frames;
	}
	EXPECT_EQ(answer, -1.0f);
	EXPECT_EQ(appearance.getLoopCount(), 2);
	EXPECT_EQ(RecordingParticleModifier::getLog().size(), 2u);
	// The pass that ends is noticed in the frame after its emitters finish; the answer -1
	// comes in the next.
	EXPECT_LT(frames, 12);
	EXPECT_TRUE(appearance.isFinished());
	EXPECT_EQ(object->alter(0.1f), -1.0f);
	std::vector<std::shared_ptr<ShaderPrimitive>> primitives;
	appearance.fillShaderPrimitives(primitives, false);
	EXPECT_TRUE(primitives.empty());
}

// An effect without emitters ends with its passes.
TEST_F(ParticlePlayTest, anEffectWithoutEmittersEndsAfterItsPass)
{
	Effect effect;
	std::shared_ptr<Object> const object = play(effect);
	EXPECT_FALSE(appearanceOf(*object).repeats());
	EXPECT_EQ(object->alter(0.1f), 0.0f);
	EXPECT_EQ(object->alter(0.1f), -1.0f);
}

// A kill stops the emitters of an effect that would loop for ever; it ends once they have
// finished, and particles that outlive their emitter run out first.
TEST_F(ParticlePlayTest, aKillEndsALoopingEffectOnceItsEmittersHaveFinished)
{
	for (bool const outlive : {true, false})
	{
		SCOPED_TRACE(outlive);
		Emitter stream;
		stream.generationRate = 10.0f;
		stream.lifetime = 1.0f;
		stream.maximumNumberOfLoops = -1;
		stream.prototypeLifetime = 0.5f;
		stream.particlesOutliveEmitter = outlive;
		std::shared_ptr<Object> const object = play(effectOf({stream}));
		ParticleAppearance const & appearance = appearanceOf(*object);
		for (int frame = 0; frame < 5; ++frame)
			EXPECT_EQ(object->alter(0.1f), 0.0f);
		ASSERT_FALSE(emitterOf(*object).getParticles().empty());

		KillAppearanceEvent::fire(*object);
		EXPECT_TRUE(appearance.isKilled());
		EXPECT_TRUE(emitterOf(*object).isDoneEmitting());
		if (outlive)
		{
			size_t const alive = emitterOf(*object).getParticles().size();
			EXPECT_EQ(object->alter(0.1f), 0.0f);
			EXPECT_LE(emitterOf(*object).getParticles().size(), alive);
			for (int frame = 0; frame < 5; ++frame)
				static_cast<void>(object->alter(0.1f));
			EXPECT_TRUE(emitterOf(*object).getParticles().empty());
		}
		EXPECT_EQ(object->alter(0.1f), -1.0f);
		object->removeFromWorld();
	}
}

// The effect's randomness comes from its own generator, seeded once: a reset plays the same.
TEST_F(ParticlePlayTest, aResetPlaysTheSameParticlesAgain)
{
	Emitter scattered;
	scattered.generationRate = 20.0f;
	scattered.prototypeLifetime = 10.0f;
	scattered.modifiers[EmitterTemplate::PML_randomInitializers] = {ParticleFiles::modifier(ParticleFiles::positionFromShape(ParticleFiles::sphere(Vector::zero, 1.0f, 5.0f)))};
	std::shared_ptr<Object> const object = play(effectOf({scattered}));
	ParticleAppearance & appearance = appearanceOf(*object);
	EXPECT_EQ(appearance.getSeed(), cms_seed);

	std::vector<std::vector<Vector>> runs;
	for (int run = 0; run < 3; ++run)
	{
		if (run > 0)
			ParticleResetEvent::fire(*object);
		EXPECT_TRUE(emitterOf(*object).getParticles().empty());
		static_cast<void>(object->alter(0.25f));
		static_cast<void>(object->alter(0.25f));
		runs.push_back(positionsOf(emitterOf(*object)));
	}
	ASSERT_GE(runs[0].size(), 2u);
	EXPECT_NE(runs[0][0], runs[0][1]);
	EXPECT_EQ(runs[1], runs[0]);
	EXPECT_EQ(runs[2], runs[0]);
}

// A frame longer than a second is a hitch; one that is not a number, or goes back past the
// start of the pass, is none either. A step back within the pass plays the pass again up to
// the earlier time.
TEST_F(ParticlePlayTest, framesThatCannotBePlayedAdvanceNothing)
{
	Emitter stream;
	stream.generationRate = 10.0f;
	stream.prototypeLifetime = 10.0f;
	std::shared_ptr<Object> const object = play(effectOf({stream}));
	ParticleAppearance const & appearance = appearanceOf(*object);
	ParticleEmitter const & emitter = emitterOf(*object);

	static_cast<void>(object->alter(1.5f));
	EXPECT_EQ(appearance.getTime(), 0.0f);
	EXPECT_EQ(emitter.getAge(), 0.0f);
	static_cast<void>(object->alter(0.3f));
	ASSERT_NEAR(appearance.getTime(), 0.3f, cms_near);
	std::vector<Vector> const played = positionsOf(emitter);
	ASSERT_EQ(played.size(), 3u);

	for (float const frame : {std::numeric_limits<float>::quiet_NaN(), -0.5f, -std::numeric_limits<float>::infinity(), 1.5f})
	{
		SCOPED_TRACE(frame);
		static_cast<void>(object->alter(frame));
		EXPECT_NEAR(appearance.getTime(), 0.3f, cms_near);
		EXPECT_NEAR(emitter.getAge(), 0.3f, cms_near);
		EXPECT_EQ(emitter.getParticles().size(), 3u);
	}

	static_cast<void>(object->alter(-0.1f));
	EXPECT_NEAR(appearance.getTime(), 0.2f, cms_near);
	EXPECT_NEAR(emitter.getAge(), 0.2f, cms_near);
	EXPECT_EQ(emitter.getParticles().size(), 2u);
}

// Emissions asked of the root in one frame wait for the next; at most 256 wait, and each
// emitter keeps no more than its limit. The primitive announces what it can draw.
TEST_F(ParticlePlayTest, aFloodOfEmissionsKeepsTheEmitterAtItsLimit)
{
	Emitter quiet = placedEmitter();
	quiet.maximumNumberOfParticles = 200;
	std::shared_ptr<Object> const object = play(effectOf({quiet}));
	ParticleEmitter const & emitter = emitterOf(*object);
	for (int index = 0; index < 20000; ++index)
		ParticleEmitEvent::fire(*object, Transform(Vector(static_cast<float>(index % 50), 0.0f, 10.0f)));
	EXPECT_TRUE(emitter.getParticles().empty());
	static_cast<void>(object->alter(0.01f));
	EXPECT_EQ(emitter.getParticles().size(), 200u);
	uint64 const counts = emitter.getRenderPrimitive()->getCounts();
	EXPECT_EQ(ShaderPrimitive::getVertexCount(counts), 800);
	EXPECT_LT(ShaderPrimitive::getVertexCount(counts), 65536);
	EXPECT_EQ(errors.countWarningsContaining("ParticleAppearance: appearance/played_1.prt: more than 256 emissions asked in one frame; the rest are dropped"), 1u);
	EXPECT_EQ(errors.countWarningsContaining("ParticleEmitter: appearance/played_1.prt emitter \"emitter\": 56 emissions asked beyond its limit of 200 particles were dropped"), 1u);
	EXPECT_EQ(errors.warnings().size(), 2u);

	// Born where they were asked, turned as the transforms were.
	EXPECT_EQ(emitter.getParticles()[1]->position, Vector(1.0f, 0.0f, 10.0f));
	// The next frame has nothing waiting.
	static_cast<void>(object->alter(0.01f));
	EXPECT_EQ(emitter.getParticles().size(), 200u);
	EXPECT_EQ(errors.warnings().size(), 2u);
}

// The extent joins every emitter's bounds in the owner's space, and the owner hears it changed.
TEST_F(ParticlePlayTest, theExtentJoinsTheEmittersBoundsInTheOwnersSpace)
{
	Emitter inWorld;
	inWorld.generationRate = 0.0f;
	inWorld.particleSpace = 2;
	inWorld.prototypeSize = Vector(1.0f, 0.0f, 0.0f);
	Emitter inEmitter = inWorld;
	inEmitter.particleSpace = 0;
	inEmitter.position = Vector(0.0f, 0.0f, -6.0f);
	std::shared_ptr<Object> const object = play(effectOf({inWorld, inEmitter}), Transform(Vector(100.0f, 0.0f, 0.0f)));
	ExtentListener listener;
	EventType<Object &> const extentChanged("ObjectExtentChangedEvent");
	extentChanged.subscribe(*object, &listener, &ExtentListener::onExtentChanged);

	// The world-space particle 6 ahead of the owner, the emitter-space one at its emitter, 6
	// behind: a sphere about the owner's origin reaching 7 either way.
	emitterOf(*object, 0).emitAt(Transform(Vector(100.0f, 0.0f, 6.0f)));
	emitterOf(*object, 1).emitAt(Transform::identity);
	static_cast<void>(object->alter(0.01f));
	Sphere const & extent = appearanceOf(*object).getExtentSphere();
	EXPECT_NEAR(extent.getCentre().magnitude(), 0.0f, 0.001f);
	EXPECT_NEAR(extent.getRadius(), 7.0f, 0.001f);
	EXPECT_EQ(object->getAppearance()->getRenderExtent()->getSphere().getRadius(), extent.getRadius());
	EXPECT_EQ(listener.changes, 1);
	extentChanged.unsubscribe(*object, &listener, &ExtentListener::onExtentChanged);
}

// Effects whose streams are all off screen and run on anyway are not altered at all.
TEST_F(ParticlePlayTest, anEffectWhoseStreamsAreAllOffScreenIsNotAltered)
{
	Emitter stream;
	stream.shaderTemplate = "shader/parts.sht";
	stream.generationRate = 10.0f;
	stream.prototypeLifetime = 100.0f;
	std::shared_ptr<Object> const object = play(effectOf({stream}));
	ParticleAppearance const & appearance = appearanceOf(*object);
	static_cast<void>(object->alter(0.2f));
	Os::incrementFrameNumber();
	Os::incrementFrameNumber();
	EXPECT_EQ(object->alter(0.2f), 0.0f);
	EXPECT_NEAR(appearance.getTime(), 0.2f, cms_near);

	// Drawn again, it runs again.
	std::vector<std::shared_ptr<ShaderPrimitive>> primitives;
	appearance.fillShaderPrimitives(primitives, false);
	ASSERT_EQ(primitives.size(), 1u);
	primitives[0]->markDrawn();
	static_cast<void>(object->alter(0.2f));
	EXPECT_NEAR(appearance.getTime(), 0.4f, cms_near);
}

// Tools that add or remove an emitter template tell every appearance of the template.
TEST_F(ParticlePlayTest, emitterTemplatesAddedOrRemovedByAToolComeAndGo)
{
	Emitter first = clockEmitter();
	first.name = "first";
	std::shared_ptr<ParticleAppearanceTemplate const> const effect = load("appearance/edited.prt", ParticleFiles::effectFile(effectOf({first})));
	Emitter added = clockEmitter();
	added.name = "added";
	std::shared_ptr<ParticleAppearanceTemplate const> const source = load("appearance/source.prt", added);
	std::shared_ptr<Object> const object = play(effect);
	static_cast<void>(object->alter(0.3f));

	EventContextOwner & templateEvents = effect->getEventContextOwner();
	AddedParticleEmitterTemplateEvent::fire(templateEvents, *source->getEmitterTemplates()[0]);
	ParticleAppearance const & appearance = appearanceOf(*object);
	ASSERT_EQ(appearance.getEmitters().size(), 2u);
	EXPECT_EQ(appearance.getEmitters()[1]->getEmitterTemplate().getEmitterName(), "added");
	// It starts at once and plays with the others.
	static_cast<void>(object->alter(0.1f));
	EXPECT_NEAR(appearance.getEmitters()[0]->getAge(), 0.4f, cms_near);
	EXPECT_NEAR(appearance.getEmitters()[1]->getAge(), 0.1f, cms_near);

	RemovedParticleEmitterTemplateEvent::fire(templateEvents, 0);
	ASSERT_EQ(appearance.getEmitters().size(), 1u);
	EXPECT_EQ(appearance.getEmitters()[0]->getEmitterTemplate().getEmitterName(), "added");
	RemovedParticleEmitterTemplateEvent::fire(templateEvents, 3);
	EXPECT_EQ(appearance.getEmitters().size(), 1u);
	EXPECT_EQ(errors.countWarningsContaining("ParticleAppearance: appearance/edited.prt: no emitter 3 to remove (1 emitters)"), 1u);
	// The root's events still reach the emitter that is left, and leave it on the way out.
	object->removeFromWorld();
}

// The appearance answers no collision and draws nothing until it has particles; it also gives
// its owner the client data property.
TEST_F(ParticlePlayTest, theAppearanceHitsNothingAndGivesItsOwnerTheClientDataProperty)
{
	Emitter stream;
	stream.shaderTemplate = "shader/parts.sht";
	stream.generationRate = 10.0f;
	std::shared_ptr<Object> const object = play(effectOf({stream}));
	EXPECT_TRUE(object->getProperty(ClientDataProperty::getClassPropertyId()));
	Appearance & appearance = *object->getAppearance();
	std::vector<std::shared_ptr<ShaderPrimitive>> primitives;
	appearance.fillShaderPrimitives(primitives, false);
	EXPECT_TRUE(primitives.empty());
	static_cast<void>(object->alter(0.15f));
	appearance.updateShaderPrimitives(CameraView(), object->getTransform_o2w());
	appearance.fillShaderPrimitives(primitives, false);
	ASSERT_EQ(primitives.size(), 1u);
	EXPECT_TRUE(primitives[0]->isBatchable());
	Vector hit;
	Vector normal;
	std::shared_ptr<ShaderPrimitive> hitPrimitive;
	EXPECT_FALSE(appearance.collide(Vector(0.0f, 0.0f, -5.0f), Vector(0.0f, 0.0f, 5.0f)));
	EXPECT_FALSE(appearance.collide(Vector(0.0f, 0.0f, -5.0f), Vector(0.0f, 0.0f, 5.0f), hit, normal, hitPrimitive));
}
}
