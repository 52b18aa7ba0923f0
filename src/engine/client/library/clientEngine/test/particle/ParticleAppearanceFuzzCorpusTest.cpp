/*
 * Builds seed inputs for the particle appearance fuzz target and writes them to the directory
 * named by QM_WRITE_PARTICLE_CORPUS, skipping when it is unset. Emitters are filled in field by
 * field as ParticleFiles structures, grouped into effects, and rendered by
 * ParticleFiles::effectFile as DataFileBuilder trees. Each seed joins a main effect file with a
 * companion effect that has no emitters, through FuzzFileSet::join. The seeds give the same full
 * effect through toIff, toXml and toIff2, plus an empty effect and a variant with one emitter's
 * count changed. FuzzSeeds::write writes them all and reports a path through failedPath when it
 * fails.
 */
#include "ParticleTestKit.h"

#include "testSupport/FuzzFileSet.h"
#include "testSupport/FuzzSeeds.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using namespace ParticleTestKit;
using ParticleFiles::Emitter;

// Writes the seed corpus of the particle appearance fuzz target into
// QM_WRITE_PARTICLE_CORPUS: effects written by hand as "appearance/fuzz.prt" and
// "appearance/fuzz_other.prt", holding every shape, both death criteria and the
// position-from-shape modifier in particle and emitter lists, and an effect of two passes with
// a ramp-up whose beam, burst of sprites stretched by their motion, ribbon and object
// particles play; and an effect whose emitters hold every modifier kind, in particle and
// emitter lists, with a target to steer by and a plane to bounce on.
TEST(ParticleAppearanceFuzzCorpus, write)
{
	// Without the variable there is nowhere to write, so the test is skipped and not counted as
	// run.
	char const * const directory = getenv("QM_WRITE_PARTICLE_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_PARTICLE_CORPUS not set";

	// sprites carries the shapes and both death criteria: a sphere and a circle in the particle
	// random initializers, a box among the emitter random initializers and a line in the emitter
	// elapsed-time list.
	Emitter sprites;
	sprites.name = "sprites";
	sprites.shaderTemplate = "shader/defaultshader.sht";
	sprites.imageAtlas = "imageatlas/default.iat";
	sprites.imageId = "default";
	// Names the file that, by the header, the second part of every seed becomes, so the reference
	// resolves within the seed's own set.
	sprites.collisionTemplate = "appearance/fuzz_other.prt";
	sprites.deathCriteria = {ParticleFiles::deathCriteria(ParticleFiles::belowPlane(Vector(0.0f, 2.0f, 0.0f), -2.0f)), ParticleFiles::deathCriteria(ParticleFiles::lifetimeExceeded(2.0f))};
	sprites.modifiers[EmitterTemplate::PML_randomInitializers] = {
		ParticleFiles::modifier(ParticleFiles::positionFromShape(ParticleFiles::sphere(Vector::zero, 0.5f, 1.0f))),
		ParticleFiles::modifier(ParticleFiles::positionFromShape(ParticleFiles::circle(Vector::zero, Vector(0.0f, -1.0f, 0.0f), 1.0f, 2.0f)))};
	sprites.modifiers[emitterList(EmitterTemplate::EML_emitterRandomInitializers)] = {
		ParticleFiles::modifier(ParticleFiles::positionFromShape(ParticleFiles::box(Vector::zero, Vector::unitY, Vector::unitX, Vector::unitZ)))};
	sprites.modifiers[emitterList(EmitterTemplate::EML_emitterElapsedTimeModifiers)] = {
		ParticleFiles::modifier(ParticleFiles::positionFromShape(ParticleFiles::line(Vector::zero, Vector(0.0f, 3.0f, 0.0f))))};
	// trail adds a type-3 emitter with version 0013, a count of 100000 and a negative generation
	// rate.
	Emitter trail;
	trail.version = "0013";
	trail.name = "trail";
	trail.particleType = 3;
	trail.maximumNumberOfParticles = 100000;
	trail.generationRate = -1.0f;

	ParticleFiles::Effect effect;
	effect.emitters = {sprites, trail};
	DataFileBuilder const full = ParticleFiles::effectFile(effect);
	// An effect with no emitters: the companion part of most seeds, and on its own the "empty"
	// seed.
	DataFileBuilder const other = ParticleFiles::effectFile(std::vector<Emitter>());
	// A copy of the full effect whose second emitter has counts[0] set to 2, written as the
	// bad_count seed.
	ParticleFiles::Effect badCount = effect;
	badCount.emitters[1].counts[0] = 2;

	Emitter beam;
	beam.name = "beam";
	beam.particleType = 4;
	beam.shaderTemplate = "shader/defaultshader.sht";
	beam.particleSpace = 2;
	beam.generationRate = 20.0f;
	Emitter burst;
	burst.name = "burst";
	// burst emits once, up to 30 particles over a 0.3 second life, and lets its particles outlive
	// the emitter.
	burst.oneShot = true;
	burst.maximumNumberOfParticles = 30;
	burst.particleOrientation = 7;
	burst.shaderTemplate = "shader/defaultshader.sht";
	burst.lifetime = 0.3f;
	burst.maximumNumberOfLoops = -1;
	burst.particlesOutliveEmitter = true;
	burst.modifiers[EmitterTemplate::PML_randomInitializers] = {ParticleFiles::modifier(ParticleFiles::positionFromShape(ParticleFiles::sphere(Vector::zero, 0.5f, 1.0f)))};
	Emitter ribbon;
	ribbon.name = "ribbon";
	ribbon.particleType = 3;
	ribbon.particleOrientation = 3;
	ribbon.shaderTemplate = "shader/defaultshader.sht";
	ribbon.particleSpace = 1;
	ribbon.minimumEmitDistance = 0.5f;
	// Moves the ribbon emitter along a 3-unit line, so its 0.5 minimum emit distance has movement
	// to act on.
	ribbon.modifiers[emitterList(EmitterTemplate::EML_emitterElapsedTimeModifiers)] = {ParticleFiles::modifier(ParticleFiles::positionFromShape(ParticleFiles::line(Vector::zero, Vector(3.0f, 0.0f, 0.0f))))};
	Emitter objects;
	objects.name = "objects";
	// objects places particles from an object template, at most 3 of them.
	objects.particleType = 2;
	objects.objectTemplate = "object/defaultobject.obt";
	objects.particleOrientation = 2;
	objects.maximumNumberOfParticles = 3;
	ParticleFiles::Effect playing;
	// Around its four emitters the effect adds a ramp-up of 0.5, two loops and a lifetime of 1.
	playing.rampUpTime = 0.5f;
	playing.maximumNumberOfLoops = 2;
	playing.lifetime = 1.0f;
	playing.emitters = {beam, burst, ribbon, objects};

	// Shared curves: rising goes from 0.5 to 2, falling from 1 to 0, and small is a single key at
	// 0.25; every curve-taking modifier below uses one of them.
	DataFileBuilder const rising = ParticleFiles::curve({{0.0f, 0.5f}, {1.0f, 2.0f}});
	DataFileBuilder const falling = ParticleFiles::curve({{0.0f, 1.0f}, {1.0f, 0.0f}});
	DataFileBuilder const small = ParticleFiles::curve({{0.0f, 0.25f}});
	// cone snaps phi to 3 steps and theta to 4; sphereCone spans phi from 0 to pi with theta taken
	// from the emitter, the whole-sphere case.
	ParticleFiles::Cone cone;
	cone.phiSnapSteps = 3.0f;
	cone.thetaSnapSteps = 4.0f;
	ParticleFiles::Cone sphereCone;
	sphereCone.minPhi = 0.0f;
	sphereCone.maxPhi = 3.1415927f;
	sphereCone.thetaFromEmitter = true;
	// field uses locationMode 2 with four curves; cameraField is a 0001 copy with locationMode 1,
	// a UI page and control name, and only two curves.
	ParticleFiles::PointField field;
	field.locationMode = 2;
	field.point = Vector(0.0f, 1.0f, 0.0f);
	field.curves = {rising, falling, small, small};
	ParticleFiles::PointField cameraField = field;
	cameraField.version = "0001";
	cameraField.locationMode = 1;
	cameraField.uiPageFileName = "ui/none.uip";
	cameraField.controlName = "none";
	cameraField.curves = {rising, falling};
	// modified spreads its modifiers over four particle lists (random initializers, elapsed time,
	// particle age, distance) and three emitter lists.
	Emitter modified;
	modified.name = "modified";
	modified.shaderTemplate = "shader/defaultshader.sht";
	modified.particleSpace = 2;
	modified.generationRate = 30.0f;
	// Both cones appear, the second written with an explicit "0000"; the angle modifiers take a
	// flag as well as a curve, and it is set both ways.
	modified.modifiers[EmitterTemplate::PML_randomInitializers] = {
		ParticleFiles::modifier(ParticleFiles::directionFromCone(cone)),
		ParticleFiles::modifier(ParticleFiles::directionFromCone(sphereCone, "0000")),
		ParticleFiles::modifier(ParticleFiles::curveModifier("PLPM", "0000", rising)),
		ParticleFiles::modifier(ParticleFiles::curveModifier("CCPM", "0000", ParticleFiles::colorCurve({{0.0f, 0xff8040c0u}, {1.0f, 0x80ffffffu}}))),
		ParticleFiles::modifier(ParticleFiles::angleModifier("PIPM", true, rising)),
		ParticleFiles::modifier(ParticleFiles::angleModifier("RCPM", false, falling)),
		ParticleFiles::modifier(ParticleFiles::angleModifier("YCPM", true, small)),
		ParticleFiles::modifier(ParticleFiles::positionFromCurve(rising, std::nullopt, small)),
		ParticleFiles::modifier(ParticleFiles::curveModifier("IVPM", "0000", falling))};
	// The physics plane with normal (0, 1, 0) and offset 1 is the plane to bounce on that the
	// header names.
	modified.modifiers[EmitterTemplate::PML_elapsedTimeModifiers] = {
		ParticleFiles::modifier(ParticleFiles::orbitTarget(0.5f, 2.0f, 3.0f, 50.0f, 16.0f)),
		ParticleFiles::modifier(ParticleFiles::curveModifier("DEPM", "0000", rising)),
		ParticleFiles::modifier(ParticleFiles::curveModifier("PTPM", "0001", falling)),
		ParticleFiles::modifier(ParticleFiles::pointField(field)),
		ParticleFiles::modifier(ParticleFiles::pointField(cameraField)),
		ParticleFiles::modifier(ParticleFiles::turbulence(0, small, rising)),
		ParticleFiles::modifier(ParticleFiles::physics()),
		ParticleFiles::modifier(ParticleFiles::physicsPlane(Vector(0.0f, 1.0f, 0.0f), 1.0f, small, falling, small))};
	modified.modifiers[EmitterTemplate::PML_particleAgeModifiers] = {
		ParticleFiles::modifier(ParticleFiles::curveModifier("ACPM", "0000", falling)),
		ParticleFiles::modifier(ParticleFiles::curveModifier("ESPM", "0000", rising)),
		ParticleFiles::modifier(ParticleFiles::curveModifier("SDPM", "0000", falling)),
		ParticleFiles::modifier(ParticleFiles::scaleFromCurve(false, rising, falling, small)),
		ParticleFiles::modifier(ParticleFiles::uvScaleFromCurve(false, false, rising, small)),
		ParticleFiles::modifier(ParticleFiles::faceTarget(true)),
		ParticleFiles::modifier(ParticleFiles::faceTarget(std::nullopt)),
		ParticleFiles::modifier(ParticleFiles::curveModifier("ARPM", "0000", falling))};
	modified.modifiers[EmitterTemplate::PML_distanceModifiers] = {ParticleFiles::modifier(ParticleFiles::positionFromTarget())};
	// Extreme curve values: a constant 1.0e12 here, and in the next list a curve that starts at -3
	// and ends at 40.
	modified.modifiers[emitterList(EmitterTemplate::EML_emitterRandomInitializers)] = {
		ParticleFiles::modifier(ParticleFiles::curveModifier("PLPM", "0000", small)),
		ParticleFiles::modifier(ParticleFiles::curveModifier("NPPM", "0000", ParticleFiles::curve({{0.0f, 1.0e12f}}))),
		ParticleFiles::modifier(ParticleFiles::positionFromTarget(false))};
	// The emitter-side plane has a zero normal and an offset of 0.
	modified.modifiers[emitterList(EmitterTemplate::EML_emitterElapsedTimeModifiers)] = {
		ParticleFiles::modifier(ParticleFiles::curveModifier("GRPM", "0000", ParticleFiles::curve({{0.0f, -3.0f}, {1.0f, 40.0f}}))),
		ParticleFiles::modifier(ParticleFiles::directionFromCone(cone)),
		ParticleFiles::modifier(ParticleFiles::curveModifier("PTPM", "0001", rising)),
		ParticleFiles::modifier(ParticleFiles::faceTarget(false)),
		ParticleFiles::modifier(ParticleFiles::turbulence(7, small, rising)),
		ParticleFiles::modifier(ParticleFiles::pointField(field)),
		ParticleFiles::modifier(ParticleFiles::physics()),
		ParticleFiles::modifier(ParticleFiles::physicsPlane(Vector(), 0.0f, small, falling, small))};
	modified.modifiers[emitterList(EmitterTemplate::EML_emitterEmitterAgeModifiers)] = {
		ParticleFiles::modifier(ParticleFiles::angleModifier("YCPM", true, rising)),
		ParticleFiles::modifier(ParticleFiles::positionFromCurve(std::nullopt, small, std::nullopt)),
		ParticleFiles::modifier(ParticleFiles::curveModifier("SDPM", "0000", rising)),
		ParticleFiles::modifier(ParticleFiles::curveModifier("ARPM", "0000", rising))};
	ParticleFiles::Effect kinds;
	kinds.lifetime = 2.0f;
	kinds.emitters = {modified};

	// Each seed pairs a name with one joined blob, the main effect first and the companion second;
	// the iff2 and empty seeds pass an empty string in place of the companion.
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"modifier_kinds", FuzzFileSet::join({ParticleFiles::effectFile(kinds).toIff(), other.toIff()})},
		{"playing", FuzzFileSet::join({ParticleFiles::effectFile(playing).toIff(), other.toIff()})},
		{"full", FuzzFileSet::join({full.toIff(), other.toIff()})},
		{"full_xml", FuzzFileSet::join({full.toXml(), other.toXml()})},
		{"full_iff2", FuzzFileSet::join({full.toIff2(), ""})},
		{"empty", FuzzFileSet::join({other.toIff(), ""})},
		{"bad_count", FuzzFileSet::join({ParticleFiles::effectFile(badCount).toIff(), other.toIff()})},
	};
	// Filled by FuzzSeeds::write with a path it could not write, and printed when the write fails.
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
