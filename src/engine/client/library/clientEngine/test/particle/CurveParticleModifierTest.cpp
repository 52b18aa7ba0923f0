/*
 * Checks the curve-driven particle modifiers against hand-set particle records, played emitters
 * and their written form. Small factories in the namespace build each modifier with curves from
 * constantCurve. A table of cases gives each modifier a fresh Particle, a setup step, one apply
 * call and a check on the changed fields. The emitter tests apply the same factories to a played
 * ParticleEmitter, where rates and counts are clamped and pitch builds up across calls. The last
 * tests load whole effects to see what a curve reaches beyond one particle: the template's
 * prototype and one emitter's shader material.
 */
#include "ParticleTestKit.h"

#include "shared/particle/AlphaFromCurveParticleModifier.h"
#include "shared/particle/AlphaTestReferenceFromCurveParticleModifier.h"
#include "shared/particle/ColorFromCurveParticleModifier.h"
#include "shared/particle/EmissiveScaleFromCurveParticleModifier.h"
#include "shared/particle/GenerationRateFromCurveParticleModifier.h"
#include "shared/particle/NumberOfParticlesFromCurveParticleModifier.h"
#include "shared/particle/ParticleLifetimeFromCurveParticleModifier.h"
#include "shared/particle/PitchFromCurveParticleModifier.h"
#include "shared/particle/PositionFromCurveParticleModifier.h"
#include "shared/particle/RenderParticleShaderPrimitive.h"
#include "shared/particle/RollFromCurveParticleModifier.h"
#include "shared/particle/ScaleFromCurveParticleModifier.h"
#include "shared/particle/SpeedFromCurveParticleModifier.h"
#include "shared/particle/UvScaleFromCurveParticleModifier.h"
#include "shared/particle/YawFromCurveParticleModifier.h"

#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderMaterial.h"
#include "shared/math/Quaternion.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace ParticleTestKit;
using ParticleFiles::Emitter;

namespace CurveParticleModifierTestNamespace
{
	// Tolerance for the results compared with EXPECT_NEAR, such as rotated vectors and faded
	// alpha; exact products of small binary fractions use EXPECT_EQ instead.
	float const cms_near = 0.0001f;

	// Builds a modifier of any kind that takes its single curve through setCurve, fed by
	// constantCurve with the given value; Kind must be default-constructible.
	template <class Kind>
	std::shared_ptr<Kind> withCurve(float const value)
	{
		std::shared_ptr<Kind> const modifier = std::make_shared<Kind>();
		modifier->setCurve(constantCurve(value));
		return modifier;
	}

	// One row of the particle-record table: the modifier under test, a step that seeds the fields
	// it reads, and a check run on the record after apply; name labels failures through
	// SCOPED_TRACE.
	struct ParticleCase
	{
		char const * name;
		std::shared_ptr<ParticleModifier> modifier;
		std::function<void(Particle &)> before;
		std::function<void(Particle const &)> after;
	};

	// The axes get different constants (2, 3, 4) so a case can tell which curve was used: with the
	// default setting the "uniform scale takes y" case shows only y's 3 applied to every
	// component.
	std::shared_ptr<ParticleModifier> uniformScale()
	{
		std::shared_ptr<ScaleFromCurveParticleModifier> const scale = std::make_shared<ScaleFromCurveParticleModifier>();
		scale->xCurve = constantCurve(2.0f);
		scale->yCurve = constantCurve(3.0f);
		scale->zCurve = constantCurve(4.0f);
		return scale;
	}

	std::shared_ptr<ParticleModifier> axisScale()
	{
		// The cast back is valid because uniformScale always makes a
		// ScaleFromCurveParticleModifier; with uniform off each axis takes its own curve, so (1,
		// 2, 3) becomes (2, 6, 12).
		std::shared_ptr<ScaleFromCurveParticleModifier> const scale = std::static_pointer_cast<ScaleFromCurveParticleModifier>(uniformScale());
		scale->uniform = false;
		return scale;
	}

	// Both curves are set, yet the cases see only u reach the record, as its reciprocal (4 gives
	// 0.25, 0 stays 0), and V scaling switched off even when it started on.
	std::shared_ptr<ParticleModifier> uvScale(float const u, float const v)
	{
		std::shared_ptr<UvScaleFromCurveParticleModifier> const scale = std::make_shared<UvScaleFromCurveParticleModifier>();
		scale->uCurve = constantCurve(u);
		scale->vCurve = constantCurve(v);
		return scale;
	}

	std::shared_ptr<ParticleModifier> colour(FloatArgb const & k)
	{
		std::shared_ptr<ColorFromCurveParticleModifier> const modifier = std::make_shared<ColorFromCurveParticleModifier>();
		// A single key at time 0 gives the same colour whatever the input.
		modifier->setCurve(ParticleCurve<FloatArgb>::make({{0.0f, k}}));
		return modifier;
	}

	// Only the y curve is set, so the cases expect x and z to stay as they were.
	std::shared_ptr<ParticleModifier> positionY(float const y)
	{
		std::shared_ptr<PositionFromCurveParticleModifier> const position = std::make_shared<PositionFromCurveParticleModifier>();
		position->yCurve = constantCurve(y);
		return position;
	}

	std::shared_ptr<ParticleModifier> reversingPitch()
	{
		std::shared_ptr<PitchFromCurveParticleModifier> const pitch = withCurve<PitchFromCurveParticleModifier>(90.0f);
		// With reverseEvens the record's alternate flag picks the direction: alternate true turns
		// +y to +z, false turns it to -z.
		pitch->setReverseEvens(true);
		return pitch;
	}

	// Serializes the modifier through its own write method and returns the IFF bytes, for
	// comparison byte for byte with a hand-built file.
	std::string writtenIff(ParticleModifier const & modifier)
	{
		return written([&](DataFileWriteInterface & writer) { modifier.write(writer); }).toIff();
	}
}

using namespace CurveParticleModifierTestNamespace;

// Each curve kind on a particle record: the record before, the curve's output, the record after.
TEST_F(ParticleKindTest, theCurveKindsChangeTheParticleRecord)
{
	// Where local +y ends up under the particle's orientation; the angle cases read the turn from
	// it, since a curve value of 90 is expected to give a quarter turn onto a unit axis.
	auto const unitY = [](Particle const & particle) { return particle.orientation.rotateVector(Vector(0.0f, 1.0f, 0.0f)); };
	// Worked values: alpha 0.8 × 0.5 = 0.4; emissive 0.5 × 3 = 1.5; speed keeps the direction and
	// gives length initial speed × curve, 2 × 1.5 = 3, so (0, 0, 5) becomes (0, 0, 3); the colour
	// case expects R, G, B equal to the start times the curve (1 × 0.5, 1 × 0.25, 0.5 × 2) while
	// the curve's alpha 0 leaves alpha at 0.5.
	std::vector<ParticleCase> const cases = {
		{"alpha", withCurve<AlphaFromCurveParticleModifier>(0.5f), [](Particle & p) { p.color.setA(0.8f); }, [](Particle const & p) { EXPECT_NEAR(p.color.getA(), 0.4f, cms_near); }},
		{"colour of alpha 0 keeps the alpha", colour(FloatArgb(0.0f, 0.5f, 0.25f, 2.0f)), [](Particle & p) { p.color = FloatArgb(0.5f, 1.0f, 1.0f, 0.5f); },
			[](Particle const & p) { EXPECT_EQ(p.color.getA(), 0.5f); EXPECT_EQ(p.color.getR(), 0.5f); EXPECT_EQ(p.color.getG(), 0.25f); EXPECT_EQ(p.color.getB(), 1.0f); }},
		{"emissive", withCurve<EmissiveScaleFromCurveParticleModifier>(3.0f), [](Particle & p) { p.emissiveScale = 0.5f; }, [](Particle const & p) { EXPECT_EQ(p.emissiveScale, 1.5f); }},
		{"lifetime", withCurve<ParticleLifetimeFromCurveParticleModifier>(7.0f), [](Particle &) {}, [](Particle const & p) { EXPECT_EQ(p.lifetime, 7.0f); }},
		{"speed", withCurve<SpeedFromCurveParticleModifier>(1.5f), [](Particle & p) { p.velocity = Vector(0.0f, 0.0f, 5.0f); p.initialSpeed = 2.0f; }, [](Particle const & p) { expectNear(p.velocity, Vector(0.0f, 0.0f, 3.0f)); }},
		{"a zero velocity stays zero", withCurve<SpeedFromCurveParticleModifier>(1.5f), [](Particle & p) { p.velocity = Vector(); p.initialSpeed = 2.0f; }, [](Particle const & p) { EXPECT_EQ(p.velocity, Vector()); }},
		{"uniform scale takes y", uniformScale(), [](Particle & p) { p.size = Vector(1.0f, 2.0f, 3.0f); }, [](Particle const & p) { EXPECT_EQ(p.size, Vector(3.0f, 6.0f, 9.0f)); }},
		{"scale by axis", axisScale(), [](Particle & p) { p.size = Vector(1.0f, 2.0f, 3.0f); }, [](Particle const & p) { EXPECT_EQ(p.size, Vector(2.0f, 6.0f, 12.0f)); }},
		{"u scale 4", uvScale(4.0f, 5.0f), [](Particle & p) { p.uvScaleVEnabled = true; },
			[](Particle const & p) { EXPECT_TRUE(p.uvScaleUEnabled); EXPECT_EQ(p.uvScaleU, 0.25f); EXPECT_FALSE(p.uvScaleVEnabled); }},
		{"u scale 0", uvScale(0.0f, 5.0f), [](Particle & p) { p.uvScaleU = 9.0f; p.uvScaleUEnabled = false; },
			[](Particle const & p) { EXPECT_TRUE(p.uvScaleUEnabled); EXPECT_EQ(p.uvScaleU, 0.0f); }},
		{"no position curves", std::make_shared<PositionFromCurveParticleModifier>(), [](Particle & p) { p.position = Vector(1.0f, 2.0f, 3.0f); }, [](Particle const & p) { EXPECT_EQ(p.position, Vector(1.0f, 2.0f, 3.0f)); }},
		{"y position only", positionY(8.0f), [](Particle & p) { p.position = Vector(1.0f, 2.0f, 3.0f); }, [](Particle const & p) { EXPECT_EQ(p.position, Vector(1.0f, 8.0f, 3.0f)); }},
		{"pitch, first particle", reversingPitch(), [](Particle & p) { p.alternate = true; }, [&](Particle const & p) { expectNear(unitY(p), Vector(0.0f, 0.0f, 1.0f)); }},
		{"pitch, second particle", reversingPitch(), [](Particle & p) { p.alternate = false; }, [&](Particle const & p) { expectNear(unitY(p), Vector(0.0f, 0.0f, -1.0f)); }},
		{"pitch without reversing", withCurve<PitchFromCurveParticleModifier>(90.0f), [](Particle & p) { p.alternate = false; }, [&](Particle const & p) { expectNear(unitY(p), Vector(0.0f, 0.0f, 1.0f)); }},
		{"roll", withCurve<RollFromCurveParticleModifier>(90.0f), [](Particle &) {}, [&](Particle const & p) { expectNear(unitY(p), Vector(-1.0f, 0.0f, 0.0f)); }},
		{"yaw", withCurve<YawFromCurveParticleModifier>(90.0f), [](Particle &) {}, [](Particle const & p) { expectNear(p.orientation.rotateVector(Vector(0.0f, 0.0f, 1.0f)), Vector(1.0f, 0.0f, 0.0f)); }},
		// Emitter-only kinds leave the record alone.
		{"rate", withCurve<GenerationRateFromCurveParticleModifier>(5.0f), [](Particle & p) { p.lifetime = 2.0f; }, [](Particle const & p) { EXPECT_EQ(p.lifetime, 2.0f); }},
	};
	// Each case gets its own new record, so no case sees another's changes.
	for (ParticleCase const & entry : cases)
	{
		SCOPED_TRACE(entry.name);
		std::unique_ptr<Particle> const particle = std::make_unique<Particle>();
		entry.before(*particle);
		entry.modifier->apply(*particle, 0.5f);
		entry.after(*particle);
	}
}

TEST_F(ParticleKindTest, aPositionCurveKindWithoutCurvesWritesThreeFalseFlags)
{
	DataFileBuilder expected;
	// Expected bytes: a PCPM form holding a 0000 form holding a DATA chunk of three zero bytes;
	// the three end calls close the chunk and then both forms.
	expected.form("PCPM").form("0000").chunk("DATA").i8(0).i8(0).i8(0).end().end().end();
	EXPECT_EQ(writtenIff(PositionFromCurveParticleModifier()), expected.toIff());
}

// The emitter side: the emitter's own settings, held to what they may be.
TEST_F(ParticlePlayTest, theCurveKindsChangeTheEmitter)
{
	// One played emitter serves every emitter check below, so each check first sets the fields it
	// reads.
	ParticleEmitter & played = emitterOf(*play(placedEmitter()));
	struct Case
	{
		float curve;
		float rate;
		int particles;
	};
	float const notANumber = std::numeric_limits<float>::quiet_NaN();
	// The same curve value drives both the rate and the count modifier: -3, NaN and -0.5 give 0;
	// 2.9 keeps the rate but gives 2 particles; 1.0e12 keeps the rate but caps the count at 16384.
	for (Case const & entry : {Case{-3.0f, 0.0f, 0}, Case{notANumber, 0.0f, 0}, Case{2.9f, 2.9f, 2}, Case{-0.5f, 0.0f, 0}, Case{1.0e12f, 1.0e12f, 16384}})
	{
		SCOPED_TRACE(entry.curve);
		// Reset to values no case expects, so each result comes from that case's curves and not
		// from the one before.
		played.setGenerationRate(1.0f);
		played.setMaximumNumberOfParticles(100);
		withCurve<GenerationRateFromCurveParticleModifier>(entry.curve)->apply(played, 0.0f);
		withCurve<NumberOfParticlesFromCurveParticleModifier>(entry.curve)->apply(played, 0.0f);
		EXPECT_EQ(played.getGenerationRate(), entry.rate);
		EXPECT_EQ(played.getMaximumNumberOfParticles(), entry.particles);
	}

	// The emitter turns the curve's way whatever reverseEvens says.
	played.setRotation(Quaternion());
	// Starting from identity, the first quarter turn takes the J axis from +y to +z and the second
	// from +z to -y: turns add up on the emitter and never reverse.
	reversingPitch()->apply(played, 0.0f);
	expectNear(played.getTransform().getAxisJ(), Vector(0.0f, 0.0f, 1.0f));
	reversingPitch()->apply(played, 0.0f);
	expectNear(played.getTransform().getAxisJ(), Vector(0.0f, -1.0f, 0.0f));

	// Only y is replaced; x and z of the emitter's position stay 1 and 3.
	played.setPosition(Vector(1.0f, 2.0f, 3.0f));
	positionY(-4.0f)->apply(played, 0.0f);
	EXPECT_EQ(played.getTransform().getPosition(), Vector(1.0f, -4.0f, 3.0f));

	// Worked value: the velocity keeps its +y direction and gets length initial speed × curve, 2 ×
	// 0.5 = 1.
	played.setVelocity(Vector(0.0f, 4.0f, 0.0f));
	played.setInitialSpeed(2.0f);
	withCurve<SpeedFromCurveParticleModifier>(0.5f)->apply(played, 0.0f);
	expectNear(played.getVelocity(), Vector(0.0f, 1.0f, 0.0f));
}

// A default AlphaFromCurve in the particle-age list fades alpha from its start to 0 over the life.
TEST_F(ParticlePlayTest, aDefaultAlphaCurveInTheAgeListFadesLinearlyToTheEndOfLife)
{
	Emitter emitter = placedEmitter();
	// A two-second life stepped by 0.5 three times puts the particle at a quarter, half and three
	// quarters of its life, where the falling curve gives 0.75, 0.5 and 0.25.
	emitter.prototypeLifetime = 2.0f;
	emitter.modifiers[EmitterTemplate::PML_particleAgeModifiers] = {ParticleFiles::modifier(ParticleFiles::curveModifier("ACPM", "0000", ParticleFiles::curve({{0.0f, 1.0f}, {1.0f, 0.0f}})))};
	std::shared_ptr<Object> const object = play(emitter);
	ParticleEmitter & played = emitterOf(*object);
	// Emits exactly one particle by hand; the size checks hold the test to that one record.
	played.emitAt(Transform::identity);
	ASSERT_EQ(played.getParticles().size(), 1u);
	for (float const expected : {0.75f, 0.5f, 0.25f})
	{
		static_cast<void>(object->alter(0.5f));
		// Checked on every step so a particle that died early fails here instead of reading past
		// the end.
		ASSERT_EQ(played.getParticles().size(), 1u);
		EXPECT_NEAR(played.getParticles()[0]->color.getA(), expected, cms_near);
	}
}

// A lifetime curve in an emitter list writes the template's prototype: a second appearance of
// the same file has it too.
TEST_F(ParticlePlayTest, aLifetimeCurveInAnEmitterListChangesEveryAppearanceOfTheFile)
{
	Emitter emitter = placedEmitter();
	// The prototype starts at 1, so a lifetime of 6 can only come from the curve.
	emitter.prototypeLifetime = 1.0f;
	emitter.modifiers[emitterList(EmitterTemplate::EML_emitterRandomInitializers)] = {ParticleFiles::modifier(ParticleFiles::curveModifier("PLPM", "0000", ParticleFiles::curve({{0.0f, 6.0f}})))};
	std::shared_ptr<ParticleAppearanceTemplate const> const effect = load("appearance/lifetime.prt", emitter);
	std::shared_ptr<Object> const first = play(effect);
	static_cast<void>(first->alter(0.1f));
	// The value is read from the loaded template itself, not from the first emitter.
	EXPECT_EQ(effect->getEmitterTemplates().at(0)->getPrototypeParticle().lifetime, 6.0f);

	// A second appearance of the same loaded template; its first particle already carries 6
	// without a step of its own.
	std::shared_ptr<Object> const second = play(effect);
	ParticleEmitter & played = emitterOf(*second);
	played.emitAt(Transform::identity);
	ASSERT_EQ(played.getParticles().size(), 1u);
	EXPECT_EQ(played.getParticles()[0]->lifetime, 6.0f);
}

// The alpha-test reference is the emitter's own shader's: another emitter of the template keeps its own.
TEST_F(ParticlePlayTest, anAlphaTestReferenceCurveChangesOneEmittersShaderOnly)
{
	Emitter emitter = placedEmitter();
	std::shared_ptr<ParticleAppearanceTemplate const> const effect = load("appearance/reference.prt", emitter);
	ParticleEmitter & first = emitterOf(*play(effect));
	ParticleEmitter & second = emitterOf(*play(effect));
	ASSERT_TRUE(first.getRenderPrimitive());
	ASSERT_TRUE(second.getRenderPrimitive());
	// Baseline read before anything changes, to show that changing the first emitter's material
	// does not reach the second.
	float const before = second.getRenderPrimitive()->getShader()->getMaterial().getAlphaTestReference();

	withCurve<AlphaTestReferenceFromCurveParticleModifier>(0.375f)->apply(first, 0.0f);
	EXPECT_EQ(first.getRenderPrimitive()->getShader()->getMaterial().getAlphaTestReference(), 0.375f);
	EXPECT_EQ(second.getRenderPrimitive()->getShader()->getMaterial().getAlphaTestReference(), before);
	// If the baseline were already 0.375, the check on the second emitter above would prove
	// nothing.
	EXPECT_NE(before, 0.375f);

	// A particle reaches its emitter's shader; one made outside an emitter changes nothing.
	first.emitAt(Transform::identity);
	// Applied to a record emitted by the first emitter, the curve still sets that emitter's
	// shader, to 0.625.
	withCurve<AlphaTestReferenceFromCurveParticleModifier>(0.625f)->apply(*first.getParticles().at(0), 0.0f);
	EXPECT_EQ(first.getRenderPrimitive()->getShader()->getMaterial().getAlphaTestReference(), 0.625f);
	// A particle with no emitter: applying 0.125 must leave the second emitter at its baseline.
	std::unique_ptr<Particle> const loose = std::make_unique<Particle>();
	withCurve<AlphaTestReferenceFromCurveParticleModifier>(0.125f)->apply(*loose, 0.0f);
	EXPECT_EQ(second.getRenderPrimitive()->getShader()->getMaterial().getAlphaTestReference(), before);
}
