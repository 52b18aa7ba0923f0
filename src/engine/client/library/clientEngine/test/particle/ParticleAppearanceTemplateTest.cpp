/*
 * Tests how particle effect files are read into ParticleAppearanceTemplate and its EmitterTemplate
 * list, and what comes out again. Each test builds a file with the ParticleFiles builders and
 * stores it through the fixture's write or load. It then checks the template's getters, the
 * warnings gathered in errors, or the fatal and format errors the reader raises. The helpers build
 * an emitter with every field set, describe a modifier list as one string, and capture a
 * template's save output as a DataFileBuilder that can be compared as XML or written back and
 * fetched again. Table-driven tests clear errors and start from a fresh Emitter in each case, so
 * no case sees another's warnings or changes.
 */
#include "ParticleTestKit.h"

#include "shared/appearance/MeshAppearanceTemplate.h"
#include "shared/graphics/ShaderTemplate.h"
#include "shared/imageAtlas/ImageAtlas.h"
#include "shared/particle/ParticleDeathCriteria.h"
#include "shared/particle/ParticleModifier.h"

#include "shared/appearance/Appearance.h"
#include "shared/core/Exception.h"
#include "shared/math/Quaternion.h"
#include "shared/object/ObjectTemplate.h"

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace ParticleTestKit;
using ParticleFiles::Emitter;

namespace ParticleAppearanceTemplateTestNamespace
{
	// The UV rectangle an emitter reports when it has no atlas image to draw from; both the
	// empty-names case and the case of an id the atlas lacks expect it.
	Rectangle2d const cms_wholeTexture(0.0f, 0.0f, 1.0f, 1.0f);

	// Wraps a single lifetimeExceeded criterion in a death-criteria form; it reads back with the
	// type name "LifetimeExceeded".
	DataFileBuilder lifetimeCriterion(float const lifetime)
	{
		return ParticleFiles::deathCriteria(ParticleFiles::lifetimeExceeded(lifetime));
	}

	// Wraps a positionFromShape over the given shape in a modifier form, which reads back as
	// "PositionFromShape" whatever the shape is.
	DataFileBuilder positionModifier(DataFileBuilder const & shape)
	{
		return ParticleFiles::modifier(ParticleFiles::positionFromShape(shape));
	}

	// An emitter with every field away from its default, a death criterion of each kind and
	// a modifier in a particle list and in an emitter list.
	Emitter fullEmitter()
	{
		Emitter emitter;
		emitter.name = "sparks";
		emitter.startTime = 0.5f;
		emitter.loopDelay = 0.25f;
		emitter.lifetime = 3.0f;
		emitter.minimumEmitDistance = 0.125f;
		emitter.generationRate = 40.0f;
		// A negative loop count reads back unchanged as -1 and makes isLoopingForever true.
		emitter.maximumNumberOfLoops = -1;
		emitter.maximumNumberOfParticles = 250;
		emitter.oneShot = true;
		// Both the every-other-field case and the save test overwrite this value after calling
		// fullEmitter.
		emitter.particleSpace = 1;
		emitter.initialVelocityInLocalSpace = false;
		emitter.multiplyAlphaByNormal = true;
		emitter.alphaNormalCutoff = 0.5f;
		emitter.multiplyColorByNormal = true;
		emitter.colorNormalCutoff = 0.75f;
		emitter.tileTrailUvs = true;
		emitter.particlesOutliveEmitter = true;
		emitter.position = Vector(1.0f, 2.0f, 3.0f);
		// The raw type number 3 reads back as EmitterTemplate::PT_trail, while the orientation and
		// origin location below read back as the plain numbers 2 and 3.
		emitter.particleType = 3;
		emitter.particleOrientation = 2;
		emitter.particleOriginLocation = 3;
		emitter.hardpointName = "hp_muzzle";
		emitter.shaderTemplate = "shader/parts.sht";
		emitter.objectTemplate = "object/defaultobject.obt";
		emitter.prototypePosition = Vector(0.0f, 0.5f, 0.0f);
		emitter.prototypeVelocity = Vector(0.0f, 4.0f, 1.0f);
		emitter.prototypeAcceleration = Vector(0.0f, -9.8f, 0.0f);
		emitter.prototypeSize = Vector(0.25f, 0.5f, 0.75f);
		emitter.prototypeLifetime = 1.5f;
		emitter.imageAtlas = "ui/parts.iat";
		emitter.imageId = "corner";
		// File order is kept: the check expects BelowPlane first and LifetimeExceeded second.
		emitter.deathCriteria = {ParticleFiles::deathCriteria(ParticleFiles::belowPlane(Vector::unitY, 0.0f)), lifetimeCriterion(2.0f)};
		// Two modifiers in the random-initializer particle list and none in the age-initializer
		// list, so the check sees "PositionFromShape;PositionFromShape;" for one and an empty list
		// for the other.
		emitter.modifiers[EmitterTemplate::PML_randomInitializers] = {positionModifier(ParticleFiles::sphere(Vector::zero, 0.0f, 1.0f)), positionModifier(ParticleFiles::line(Vector::zero, Vector::unitX))};
		// emitterList turns the emitter list id into a key of the same modifiers map; this one
		// modifier is read back through getEmitterModifiers, and the emitter random-initializer
		// list stays empty.
		emitter.modifiers[emitterList(EmitterTemplate::EML_emitterElapsedTimeModifiers)] = {positionModifier(ParticleFiles::box(Vector::zero, Vector::unitY, Vector::unitX, Vector::unitZ))};
		return emitter;
	}

	// Joins each modifier's type name with a trailing ';', so count and order are checked in one
	// string compare. For example, two position modifiers give
	// "PositionFromShape;PositionFromShape;" and an empty list gives "".
	std::string describeShapes(EmitterTemplate::ModifierList const & modifiers)
	{
		std::string text;
		for (std::shared_ptr<ParticleModifier> const & modifier : modifiers)
			text += std::string(modifier->getTypeName()) + ";";
		return text;
	}

	// Runs the template's own save against the writer that written hands it and returns what was
	// written as a DataFileBuilder. The tests turn this into XML to compare or into file bytes to
	// load again.
	DataFileBuilder saved(ParticleAppearanceTemplate const & particleTemplate)
	{
		return written([&](DataFileWriteInterface & writer) { particleTemplate.save(writer); });
	}
}

using namespace ParticleAppearanceTemplateTestNamespace;

// Each case edits a default Emitter and loads it as the only emitter of appearance/emitter.prt. It
// then runs its check on that template and expects either the named warning or no warning at all.
TEST_F(ParticleTest, emitterFormsGiveTheirFields)
{
	// The two files the collision-template cases point at: a composite mesh, which is not a
	// particle appearance and so is dropped with a warning, and an effect with no emitters, which
	// is kept.
	write("appearance/box.cmp", MeshTestKit::compositeFile({}));
	write("appearance/other.prt", ParticleFiles::effectFile(std::vector<Emitter>()));

	struct Case
	{
		char const * name;
		std::function<void(Emitter &)> change;
		std::function<void(EmitterTemplate const &)> check;
		// When null, the case expects no warning; otherwise some warning must contain this text.
		char const * warning;
	};
	// In version "0013" the space value is read as a bool: 0 gives PS_emitter and 2 gives
	// PS_world. In "0014" the value 1 is kept as PS_object.
	Case const cases[] = {
		{"0013 with the space bool true is emitter space", [](Emitter & e) { e.version = "0013"; e.particleSpace = 0; },
			[](EmitterTemplate const & t) { EXPECT_EQ(t.getParticleSpace(), EmitterTemplate::PS_emitter); }, nullptr},
		{"0013 with the space bool false is world space", [](Emitter & e) { e.version = "0013"; e.particleSpace = 2; },
			[](EmitterTemplate const & t) { EXPECT_EQ(t.getParticleSpace(), EmitterTemplate::PS_world); }, nullptr},
		{"0014 keeps its space", [](Emitter & e) { e.particleSpace = 1; },
			[](EmitterTemplate const & t) { EXPECT_EQ(t.getParticleSpace(), EmitterTemplate::PS_object); }, nullptr},
		{"empty names leave the references empty", [](Emitter &) {},
			[](EmitterTemplate const & t) {
				// A default Emitter names no shader, object, collision template or atlas. So every
				// reference is null, the UV rectangle is the whole texture and the hardpoint name
				// reads as "none".
				EXPECT_FALSE(t.getShaderTemplate());
				EXPECT_FALSE(t.getObjectTemplate());
				EXPECT_FALSE(t.getCollisionTemplate());
				EXPECT_FALSE(t.getImageAtlas());
				EXPECT_EQ(t.getUvRectangle(), cms_wholeTexture);
				EXPECT_EQ(t.getHardpointName(), CrcString("none"));
			}, nullptr},
		{"an atlas image gives its rectangle", [](Emitter & e) { e.imageAtlas = "ui/parts.iat"; e.imageId = "corner"; },
			[](EmitterTemplate const & t) {
				ASSERT_TRUE(t.getImageAtlas());
				EXPECT_EQ(t.getImageAtlas()->getName(), CrcString("ui/parts.iat"));
				EXPECT_EQ(t.getImageId(), CrcString("corner"));
				// The rectangle the atlas holds for "corner"; an id the atlas lacks falls back to
				// the whole texture in the next case.
				EXPECT_EQ(t.getUvRectangle(), Rectangle2d(0.5f, 0.75f, 0.75f, 1.0f));
			}, nullptr},
		{"an id the atlas lacks gives the whole texture", [](Emitter & e) { e.imageAtlas = "ui/parts.iat"; e.imageId = "missing"; },
			[](EmitterTemplate const & t) { EXPECT_EQ(t.getUvRectangle(), cms_wholeTexture); }, nullptr},
		{"a collision template of another kind is dropped", [](Emitter & e) { e.collisionTemplate = "appearance/box.cmp"; },
			[](EmitterTemplate const & t) { EXPECT_FALSE(t.getCollisionTemplate()); },
			"CollisionTemplate (appearance/box.cmp) loaded from (appearance/emitter.prt) must be a particle appearance!"},
		{"a particle collision template is kept", [](Emitter & e) { e.collisionTemplate = "appearance/other.prt"; },
			[](EmitterTemplate const & t) {
				ASSERT_TRUE(t.getCollisionTemplate());
				EXPECT_EQ(t.getCollisionTemplate()->getName(), CrcString("appearance/other.prt"));
			}, nullptr},
		{"every other field", [](Emitter & e) { e = fullEmitter(); e.version = "0013"; e.particleSpace = 0; },
			[](EmitterTemplate const & t) {
				EXPECT_EQ(t.getEmitterName(), "sparks");
				EXPECT_EQ(t.getStartTime(), 0.5f);
				EXPECT_EQ(t.getLoopDelay(), 0.25f);
				EXPECT_EQ(t.getLifetime(), 3.0f);
				EXPECT_FALSE(t.hasUnlimitedLifetime());
				// fullEmitter sets no time step; the loaded template still reports 0.1.
				EXPECT_EQ(t.getMaximumTimeStep(), 0.1f);
				EXPECT_EQ(t.getMinimumEmitDistance(), 0.125f);
				// With 0.125 set, hasMinimumEmitDistance is true.
				EXPECT_TRUE(t.hasMinimumEmitDistance());
				EXPECT_EQ(t.getGenerationRate(), 40.0f);
				EXPECT_EQ(t.getMaximumNumberOfLoops(), -1);
				EXPECT_TRUE(t.isLoopingForever());
				EXPECT_EQ(t.getMaximumNumberOfParticles(), 250);
				EXPECT_TRUE(t.isOneShot());
				EXPECT_FALSE(t.isInitialVelocityInLocalSpace());
				EXPECT_TRUE(t.isMultiplyAlphaByNormal());
				EXPECT_EQ(t.getAlphaNormalCutoff(), 0.5f);
				EXPECT_TRUE(t.isMultiplyColorByNormal());
				EXPECT_EQ(t.getColorNormalCutoff(), 0.75f);
				EXPECT_TRUE(t.isTileTrailUvs());
				EXPECT_TRUE(t.isParticlesOutliveEmitter());
				EXPECT_EQ(t.getTransform().getPosition(), Vector(1.0f, 2.0f, 3.0f));
				EXPECT_EQ(t.getParticleType(), EmitterTemplate::PT_trail);
				EXPECT_EQ(t.getParticleOrientation(), 2);
				EXPECT_EQ(t.getParticleOriginLocation(), 3);
				EXPECT_EQ(t.getHardpointName(), CrcString("hp_muzzle"));
				ASSERT_TRUE(t.getShaderTemplate());
				EXPECT_EQ(t.getShaderTemplate()->getName(), CrcString("shader/parts.sht"));
				ASSERT_TRUE(t.getObjectTemplate());
				EXPECT_EQ(t.getObjectTemplate()->getName(), CrcString("object/defaultobject.obt"));
				// The prototype: the file's motion, size and lifetime, opaque white, the rest as a new record.
				Particle const & prototype = t.getPrototypeParticle();
				EXPECT_EQ(prototype.position, Vector(0.0f, 0.5f, 0.0f));
				EXPECT_EQ(prototype.velocity, Vector(0.0f, 4.0f, 1.0f));
				EXPECT_EQ(prototype.acceleration, Vector(0.0f, -9.8f, 0.0f));
				EXPECT_EQ(prototype.size, Vector(0.25f, 0.5f, 0.75f));
				EXPECT_EQ(prototype.lifetime, 1.5f);
				EXPECT_EQ(prototype.color, FloatArgb(1.0f, 1.0f, 1.0f, 1.0f));
				EXPECT_EQ(prototype.emissiveScale, 1.0f);
				EXPECT_EQ(prototype.age, 0.0f);
				// The prototype belongs to no emitter: its emitter pointer stays null.
				EXPECT_EQ(prototype.emitter, nullptr);
				// The lists in file order.
				ASSERT_EQ(t.getDeathCriteria().size(), 2u);
				EXPECT_STREQ(t.getDeathCriteria()[0]->getTypeName(), "BelowPlane");
				EXPECT_STREQ(t.getDeathCriteria()[1]->getTypeName(), "LifetimeExceeded");
				EXPECT_EQ(describeShapes(t.getParticleModifiers(EmitterTemplate::PML_randomInitializers)), "PositionFromShape;PositionFromShape;");
				EXPECT_TRUE(t.getParticleModifiers(EmitterTemplate::PML_ageInitializers).empty());
				EXPECT_EQ(describeShapes(t.getEmitterModifiers(EmitterTemplate::EML_emitterElapsedTimeModifiers)), "PositionFromShape;");
				EXPECT_TRUE(t.getEmitterModifiers(EmitterTemplate::EML_emitterRandomInitializers).empty());
			}, nullptr},
	};
	for (Case const & entry : cases)
	{
		SCOPED_TRACE(entry.name);
		// Cleared per case so that a warning left by one case cannot satisfy or fail the next.
		errors.clear();
		// A fresh default Emitter each time, so one case's change never carries into another.
		Emitter emitter;
		entry.change(emitter);
		// Loading under this path is why "appearance/emitter.prt" appears in the collision
		// warning's text.
		std::shared_ptr<ParticleAppearanceTemplate const> const particleTemplate = load("appearance/emitter.prt", emitter);
		ASSERT_EQ(particleTemplate->getEmitterTemplates().size(), 1u);
		EmitterTemplate const & emitterTemplate = *particleTemplate->getEmitterTemplates()[0];
		// Each emitter template points back at the appearance template that owns it.
		EXPECT_EQ(&emitterTemplate.getAppearanceTemplate(), particleTemplate.get());
		entry.check(emitterTemplate);
		// On failure the first warning is streamed. A message streamed after a gtest expectation
		// is evaluated only when it fails, so in the no-warning branch front() runs only when the
		// list is not empty.
		if (entry.warning)
			EXPECT_TRUE(errors.hasWarningContaining(entry.warning)) << (errors.warnings().empty() ? std::string() : errors.warnings().front());
		else
			EXPECT_TRUE(errors.warnings().empty()) << errors.warnings().front();
	}
}

// With no settings given, an effect file reads as a 10 second lifetime, one loop, the target
// location (15, 4, 15) and no emitters.
TEST_F(ParticleTest, anEffectOfNoEmittersLoadsWithItsSettings)
{
	std::shared_ptr<ParticleAppearanceTemplate const> const plain = load("appearance/empty.prt", ParticleFiles::effectFile(std::vector<Emitter>()));
	EXPECT_TRUE(plain->getEmitterTemplates().empty());
	// asParticleAppearanceTemplate on the template returns the same object.
	EXPECT_EQ(plain->asParticleAppearanceTemplate(), plain.get());
	EXPECT_EQ(plain->getLifetime(), 10.0f);
	EXPECT_EQ(plain->getMaximumNumberOfLoops(), 1);
	EXPECT_FALSE(plain->isLoopingForever());
	EXPECT_FALSE(plain->hasUnlimitedLifetime());
	EXPECT_EQ(plain->getTargetLocation(), Vector(15.0f, 4.0f, 15.0f));

	ParticleFiles::Effect effect;
	effect.startTime = 2.0f;
	effect.loopDelay = 0.5f;
	// A lifetime of -1 reads as unlimited, and the loop count of -2 below reads as looping
	// forever.
	effect.lifetime = -1.0f;
	effect.rampUpTime = 3.0f;
	effect.maximumNumberOfLoops = -2;
	effect.sizeScale = 0.5f;
	effect.speedScale = 2.0f;
	effect.referenceAppearanceName = "appearance/hero.apt";
	effect.referenceHardpointName = "hp_hand";
	effect.referenceLocation = Vector(1.0f, 0.0f, -1.0f);
	effect.targetAppearanceName = "appearance/dummy.apt";
	effect.targetLocation = Vector(0.0f, 1.0f, 2.0f);
	std::shared_ptr<ParticleAppearanceTemplate const> const set = load("appearance/set.prt", ParticleFiles::effectFile(effect));
	EXPECT_EQ(set->getStartTime(), 2.0f);
	EXPECT_EQ(set->getLoopDelay(), 0.5f);
	EXPECT_TRUE(set->hasUnlimitedLifetime());
	EXPECT_EQ(set->getRampUpTime(), 3.0f);
	EXPECT_TRUE(set->isLoopingForever());
	EXPECT_EQ(set->getSizeScale(), 0.5f);
	EXPECT_EQ(set->getSpeedScale(), 2.0f);
	EXPECT_EQ(set->getReferenceAppearanceName(), "appearance/hero.apt");
	EXPECT_EQ(set->getReferenceHardpointName(), CrcString("hp_hand"));
	EXPECT_EQ(set->getReferenceLocation(), Vector(1.0f, 0.0f, -1.0f));
	EXPECT_EQ(set->getTargetAppearanceName(), "appearance/dummy.apt");
	EXPECT_EQ(set->getTargetLocation(), Vector(0.0f, 1.0f, 2.0f));
	// Neither effect gives a warning.
	EXPECT_TRUE(errors.warnings().empty());
}

// The saved file is the reading layout byte for byte, in "0004" and "0014" whatever was read.
TEST_F(ParticleTest, aSavedEffectIsTheFileWrittenByHandAndReadsBackTheSame)
{
	ParticleFiles::Effect effect;
	effect.lifetime = 4.0f;
	effect.referenceAppearanceName = "appearance/hero.apt";
	// The first emitter is read in "0013" with space 2 (world) and a collision template. The
	// second keeps the defaults except for its name, one criterion and one emitter
	// distance-to-camera modifier.
	Emitter old = fullEmitter();
	old.version = "0013";
	old.particleSpace = 2;
	old.collisionTemplate = "appearance/other.prt";
	Emitter second;
	second.name = "smoke";
	second.deathCriteria = {lifetimeCriterion(1.0f)};
	second.modifiers[emitterList(EmitterTemplate::EML_emitterDistanceToCameraModifiers)] = {positionModifier(ParticleFiles::circle(Vector::zero, Vector::unitY, 1.0f, 2.0f))};
	effect.emitters = {old, second};
	// The collision template names this effect, which is written first so the reference loads and
	// is kept.
	write("appearance/other.prt", ParticleFiles::effectFile(std::vector<Emitter>()));
	std::shared_ptr<ParticleAppearanceTemplate const> const read = load("appearance/full.prt", ParticleFiles::effectFile(effect));

	DataFileBuilder const tree = saved(*read);
	ParticleFiles::Effect expected = effect;
	// The only difference from what was read: the old emitter is written back as "0014", and its
	// space value 2 stays as written.
	expected.emitters[0].version = "0014";
	EXPECT_EQ(tree.toXml(), ParticleFiles::effectFile(expected).toXml());

	// Read back, it saves the same again.
	kit.writeFile("appearance/again.prt", tree.toIff2());
	std::shared_ptr<AppearanceTemplate const> const again = AppearanceTemplateList::fetch(CrcString("appearance/again.prt"));
	ASSERT_TRUE(again->asParticleAppearanceTemplate());
	EXPECT_EQ(saved(*again->asParticleAppearanceTemplate()).toXml(), tree.toXml());
	// Written in "0014" with space value 2, the first emitter still reads as world space, as it
	// did from "0013".
	EXPECT_EQ(again->asParticleAppearanceTemplate()->getEmitterTemplates()[0]->getParticleSpace(), EmitterTemplate::PS_world);
}

TEST_F(ParticleTest, aTurnedEmitterKeepsItsTurnThroughASave)
{
	Emitter emitter;
	// The axis (1, 2, 2) divided by 3 has length sqrt(1 + 4 + 4) / 3 = 1, so it is a unit axis;
	// the turn is an angle of 0.7 about it.
	Quaternion const turn = Quaternion::fromAxisAngle(Vector(1.0f, 2.0f, 2.0f) / 3.0f, 0.7f);
	emitter.orientation = turn;
	emitter.position = Vector(0.0f, 1.0f, 0.0f);
	std::shared_ptr<ParticleAppearanceTemplate const> const read = load("appearance/turned.prt", emitter);
	Transform const & transform = read->getEmitterTemplates()[0]->getTransform();
	// Compared within 0.0001 rather than exactly, both after reading and after the save below.
	EXPECT_TRUE(transform.isApproximately(Transform(Vector(0.0f, 1.0f, 0.0f), turn), 0.0001f));

	// The saved transform is fetched again from a new path and must match the one read first.
	kit.writeFile("appearance/turned_again.prt", saved(*read).toIff());
	std::shared_ptr<AppearanceTemplate const> const again = AppearanceTemplateList::fetch(CrcString("appearance/turned_again.prt"));
	EXPECT_TRUE(again->asParticleAppearanceTemplate()->getEmitterTemplates()[0]->getTransform().isApproximately(transform, 0.0001f));
}

TEST_F(ParticleTest, anUnboundKindInAnEmitterEndsWithTheFactorysReport)
{
	Emitter emitter;
	DataFileBuilder unnamed;
	// A modifier form tagged ZZPM, which no modifier kind is bound to. Loading it ends with the
	// modifier factory's fatal message naming the file and the tag.
	unnamed.form("ZZPM").form("0000").end().end();
	emitter.modifiers[EmitterTemplate::PML_particleAgeModifiers] = {ParticleFiles::modifier(unnamed)};
	EXPECT_FATAL(load("appearance/alpha.prt", emitter), "ParticleModifierFactory: found file appearance/alpha.prt with unknown tag binding ZZPM");

	Emitter criterion;
	DataFileBuilder unknown;
	// The same holds for a death criterion: an unbound XXDC form ends with the death-criteria
	// factory's message.
	unknown.form("XXDC").chunk("0000").end().end();
	criterion.deathCriteria = {ParticleFiles::deathCriteria(unknown)};
	EXPECT_FATAL(load("appearance/criterion.prt", criterion), "ParticleDeathCriteriaFactory: found file appearance/criterion.prt with unknown tag binding XXDC");

	Emitter version;
	// An emitter version the reader does not know is fatal, and so is an unknown version of the
	// PART form itself.
	version.version = "0012";
	EXPECT_FATAL(load("appearance/version.prt", version), "[appearance/version.prt] unknown version tag 0012");
	DataFileBuilder part;
	// A bare PART form holding only a 0003 form, loaded straight from the builder rather than from
	// an Emitter.
	part.form("PART").form("0003").end().end();
	EXPECT_FATAL(load("appearance/part.prt", part), "[appearance/part.prt] unknown version tag 0003");
}

// A count that is negative, or larger than the forms that follow it, is the reader's error
// naming the file and the count; no template is made and no prototype is kept.
TEST_F(ParticleTest, badCountsAreFormatErrorsAndLoadNothing)
{
	struct Case
	{
		char const * name;
		std::function<void(ParticleFiles::Effect &)> change;
		char const * message;
	};
	// The counts index picks which list's count is changed. The messages show that 0 is death
	// criteria, 2 age initializers, 7 distance modifiers and 14 emitter distance-to-camera
	// modifiers. INT_MAX and INT_MIN check that the extreme values are reported as written.
	Case const cases[] = {
		{"negative emitters", [](ParticleFiles::Effect & e) { e.numberOfEmitters = -1; }, "[appearance/bad.prt] numberOfEmitters is -1"},
		{"more emitters than forms", [](ParticleFiles::Effect & e) { e.numberOfEmitters = 2; }, "[appearance/bad.prt] numberOfEmitters is 2, but only 1 forms follow"},
		{"the most emitters an int holds", [](ParticleFiles::Effect & e) { e.numberOfEmitters = INT_MAX; }, "numberOfEmitters is 2147483647, but only 1 forms follow"},
		{"negative initializers", [](ParticleFiles::Effect & e) { e.emitters[0].counts[2] = -3; }, "[appearance/bad.prt] numberOfAgeInitializers is -3"},
		{"more criteria than forms", [](ParticleFiles::Effect & e) { e.emitters[0].counts[0] = 3; }, "numberOfDeathCriteria is 3, but only 1 forms follow"},
		{"the most emitter modifiers an int holds", [](ParticleFiles::Effect & e) { e.emitters[0].counts[14] = INT_MAX; }, "numberOfEmitterDistanceToCameraModifiers is 2147483647, but only 0 forms follow"},
		{"the least int", [](ParticleFiles::Effect & e) { e.emitters[0].counts[7] = INT_MIN; }, "numberOfDistanceModifiers is -2147483648"},
	};
	for (Case const & entry : cases)
	{
		SCOPED_TRACE(entry.name);
		ParticleFiles::Effect effect;
		Emitter emitter;
		// One criterion, so a count of 3 for it gives "only 1 forms follow"; the emitter
		// distance-to-camera list is empty, hence "only 0".
		emitter.deathCriteria = {lifetimeCriterion(1.0f)};
		effect.emitters = {emitter};
		entry.change(effect);
		write("appearance/bad.prt", ParticleFiles::effectFile(effect));
		try
		{
			// Fetched directly so the FormatErrorException reaches this catch; getting past the
			// fetch counts as a failure.
			AppearanceTemplateList::fetch(CrcString("appearance/bad.prt"));
			ADD_FAILURE() << "no format error";
		}
		catch (FormatErrorException const & exception)
		{
			EXPECT_NE(std::string(exception.what()).find(entry.message), std::string::npos) << exception.what();
		}
		// A failed load leaves no Particle alive, so no prototype survives the error.
		EXPECT_EQ(Particle::getNumberOfParticles(), 0);
	}

	// The counts that agree with the forms load.
	ParticleFiles::Effect good;
	Emitter emitter;
	emitter.deathCriteria = {lifetimeCriterion(1.0f)};
	good.emitters = {emitter};
	std::shared_ptr<ParticleAppearanceTemplate const> const loaded = load("appearance/bad.prt", ParticleFiles::effectFile(good));
	// The good load leaves exactly one Particle alive, for the single emitter's prototype.
	EXPECT_EQ(Particle::getNumberOfParticles(), 1);
	EXPECT_EQ(loaded->getEmitterTemplates()[0]->getDeathCriteria().size(), 1u);
}

TEST_F(ParticleTest, limitsBeyondABatchOrBelowZeroAreReadAsTheNearestSoundValue)
{
	struct Case
	{
		char const * name;
		int32 particles;
		float rate;
		int expectedParticles;
		float expectedRate;
		char const * warning;
	};
	// A NaN rate is printed as "nan" in the warning and reads as 0, like a negative rate.
	float const notANumber = std::numeric_limits<float>::quiet_NaN();
	// 16384 is the highest count kept: 100000 is clamped to it with a warning, 16384 itself passes
	// silently, and -5 reads as 0. A rate of 0 is valid and gives no warning.
	Case const cases[] = {
		{"a hundred thousand particles", 100000, 10.0f, 16384, 10.0f, "ParticleEmitterTemplate: appearance/limit.prt emitter \"fountain\": maximumNumberOfParticles 100000 is above 16384, clamped to it"},
		{"the batch's own limit", 16384, 10.0f, 16384, 10.0f, nullptr},
		{"negative particles", -5, 10.0f, 0, 10.0f, "ParticleEmitterTemplate: appearance/limit.prt emitter \"fountain\": maximumNumberOfParticles -5 is negative, read as 0"},
		{"a negative rate", 10, -2.0f, 10, 0.0f, "ParticleEmitterTemplate: appearance/limit.prt emitter \"fountain\": generationRate -2 is negative or not a number, read as 0"},
		{"a rate that is not a number", 10, notANumber, 10, 0.0f, "generationRate nan is negative or not a number, read as 0"},
		{"no rate", 10, 0.0f, 10, 0.0f, nullptr},
	};
	for (Case const & entry : cases)
	{
		SCOPED_TRACE(entry.name);
		errors.clear();
		Emitter emitter;
		emitter.name = "fountain";
		emitter.maximumNumberOfParticles = entry.particles;
		emitter.generationRate = entry.rate;
		std::shared_ptr<ParticleAppearanceTemplate const> const loaded = load("appearance/limit.prt", emitter);
		EmitterTemplate const & emitterTemplate = *loaded->getEmitterTemplates()[0];
		EXPECT_EQ(emitterTemplate.getMaximumNumberOfParticles(), entry.expectedParticles);
		EXPECT_EQ(emitterTemplate.getGenerationRate(), entry.expectedRate);
		// Exactly one warning must contain the text, so each clamp is reported once per load.
		if (entry.warning)
			EXPECT_EQ(errors.countWarningsContaining(entry.warning), 1u) << (errors.warnings().empty() ? std::string() : errors.warnings().front());
		else
			EXPECT_TRUE(errors.warnings().empty());
	}
}

TEST_F(ParticleTest, validationWarnsOfAMissingShaderAndAnAtlasTheShaderDoesNotDrawFrom)
{
	// Two shaders for the MAIN texture cases: blank has no textures at all, and placeholder has a
	// MAIN entry with an empty name. Both give the "has no MAIN texture" warning.
	write("shader/blank.sht", ShaderTestKit::makeShaderTemplate("effect/main.eft", {}));
	write("shader/placeholder.sht", ShaderTestKit::makeShaderTemplate("effect/main.eft", {{"MAIN", 1, ""}}));

	struct Case
	{
		char const * name;
		char const * shader;
		char const * atlas;
		char const * imageId;
		char const * warning;
	};
	// shader/parts.sht with the atlas passes the check, and solid.sht draws from another texture.
	// An empty shader name warns only that it is not set.
	Case const cases[] = {
		{"no shader", "", "", "", "ParticleAppearanceTemplate::validate(appearance/check.prt): emitter \"emitter\": shader template not set"},
		{"a shader without an atlas", "shader/solid.sht", "", "", nullptr},
		{"the atlas's texture", "shader/parts.sht", "ui/parts.iat", "corner", nullptr},
		{"another texture", "shader/solid.sht", "ui/parts.iat", "corner", "shader template shader/solid.sht does not use texture from texture/ui/parts.dds"},
		{"no main texture", "shader/blank.sht", "ui/parts.iat", "corner", "shader template shader/blank.sht has no MAIN texture"},
		{"a placeholder main texture", "shader/placeholder.sht", "ui/parts.iat", "left", "shader template shader/placeholder.sht has no MAIN texture"},
		{"an image the atlas lacks", "shader/parts.sht", "ui/parts.iat", "missing", "emitter specifies invalid iconId missing for imageSet ui/parts.iat"},
	};
	for (Case const & entry : cases)
	{
		SCOPED_TRACE(entry.name);
		Emitter emitter;
		emitter.shaderTemplate = entry.shader;
		emitter.imageAtlas = entry.atlas;
		emitter.imageId = entry.imageId;
		std::shared_ptr<ParticleAppearanceTemplate const> const loaded = load("appearance/check.prt", emitter);
		// Cleared after the load, so only the warnings from validate are counted.
		errors.clear();
		loaded->validate();
		if (entry.warning)
		{
			EXPECT_EQ(errors.countWarningsContaining(entry.warning), 1u) << (errors.warnings().empty() ? std::string() : errors.warnings().front());
			// Exactly one warning: each bad case reports its one problem and nothing else.
			EXPECT_EQ(errors.warnings().size(), 1u);
		}
		else
			EXPECT_TRUE(errors.warnings().empty()) << errors.warnings().front();
	}
}

// The "PART" kind makes appearances that play the effect: one emitter per emitter template,
// in order, each bound to its template.
TEST_F(ParticleTest, anAppearanceOfAParticleEffectPlaysItsEmitters)
{
	Emitter first;
	first.name = "first";
	Emitter second;
	second.name = "second";
	std::shared_ptr<ParticleAppearanceTemplate const> const particleTemplate = load("appearance/effect.prt", ParticleFiles::effectFile({first, second}));
	// The owner is declared before the appearance, so it is destroyed after it and stays valid for
	// the raw pointer the appearance is given.
	std::shared_ptr<Object> const owner = std::make_shared<Object>();
	std::shared_ptr<Appearance> const appearance = particleTemplate->createAppearance(owner.get());
	// createAppearance returns a plain Appearance; the cast checks that it is a ParticleAppearance
	// before its emitters are read.
	ParticleAppearance const * const played = dynamic_cast<ParticleAppearance const *>(appearance.get());
	ASSERT_NE(played, nullptr);
	// The appearance holds the same template it was created from.
	EXPECT_EQ(played->getAppearanceTemplate(), particleTemplate);
	EXPECT_EQ(played->getOwner(), owner.get());
	ASSERT_EQ(played->getEmitters().size(), 2u);
	// Emitter i plays emitter template i, so the file's order is kept.
	EXPECT_EQ(&played->getEmitters()[0]->getEmitterTemplate(), particleTemplate->getEmitterTemplates()[0].get());
	EXPECT_EQ(&played->getEmitters()[1]->getEmitterTemplate(), particleTemplate->getEmitterTemplates()[1].get());
	EXPECT_TRUE(errors.warnings().empty());
}
