#ifndef INCLUDED_ParticleFiles_H
#define INCLUDED_ParticleFiles_H

#include "shared/math/Quaternion.h"
#include "shared/math/Vector.h"
#include "testSupport/DataFileBuilder.h"

#include <array>
#include <utility>
#include <optional>
#include <string>
#include <vector>

// Particle effect files written by hand from their layouts with DataFileBuilder, nothing here
// using the engine's readers or writers: the "PART" form with its "EMIT" forms, and the forms
// of the shapes, the modifier and death-criteria kinds and their wrappers. The values carry
// the names the engine's writer gives them, so a hand-written tree and a saved one compare
// as XML too.
//
//   ParticleFiles::Emitter emitter;
//   emitter.deathCriteria.push_back(ParticleFiles::deathCriteria(ParticleFiles::lifetimeExceeded(2.0f)));
//   kit.writeFile("appearance/spark.prt", ParticleFiles::effectFile({emitter}).toIff());
namespace ParticleFiles
{
	// The death criteria, the nine particle lists and the five emitter lists.
	int const cms_numberOfCounts = 15;
	int const cms_numberOfModifierLists = 14;

	struct Emitter
	{
		// "0014", or "0013" with the particle space as a bool (space 0 true, else false).
		std::string version = "0014";
		std::string name = "emitter";
		float startTime = 0.0f;
		float loopDelay = 0.0f;
		float lifetime = -1.0f;
		float minimumEmitDistance = -1.0f;
		float generationRate = 10.0f;
		int32 maximumNumberOfLoops = 1;
		int32 maximumNumberOfParticles = 100;
		bool oneShot = false;
		int8 particleSpace = 0;
		bool initialVelocityInLocalSpace = true;
		bool multiplyAlphaByNormal = false;
		float alphaNormalCutoff = 0.25881904f;
		bool multiplyColorByNormal = false;
		float colorNormalCutoff = 0.25881904f;
		bool tileTrailUvs = false;
		bool particlesOutliveEmitter = false;
		Vector position;
		Quaternion orientation;
		int32 particleType = 1;
		int32 particleOrientation = 1;
		int32 particleOriginLocation = 1;
		std::string hardpointName = "none";
		std::string shaderTemplate;
		std::string objectTemplate;
		std::string collisionTemplate;
		Vector prototypePosition;
		Vector prototypeVelocity = Vector(0.0f, 1.0f, 0.0f);
		Vector prototypeAcceleration = Vector(0.0f, -1.0f, 0.0f);
		Vector prototypeSize = Vector(1.0f, 1.0f, 1.0f);
		float prototypeLifetime = 1.0f;
		std::string imageAtlas;
		std::string imageId;
		// Wrapped forms ("PRDC", "PMOD"), list by list in the file's order.
		std::vector<DataFileBuilder> deathCriteria;
		std::array<std::vector<DataFileBuilder>, cms_numberOfModifierLists> modifiers;
		// Counts written in place of the lists' sizes.
		std::array<std::optional<int32>, cms_numberOfCounts> counts;
	};

	struct Effect
	{
		float startTime = 0.0f;
		float loopDelay = 0.0f;
		float lifetime = 10.0f;
		float rampUpTime = 0.0f;
		int32 maximumNumberOfLoops = 1;
		float sizeScale = 1.0f;
		float speedScale = 1.0f;
		std::string referenceAppearanceName;
		std::string referenceHardpointName;
		Vector referenceLocation;
		std::string targetAppearanceName;
		Vector targetLocation = Vector(15.0f, 4.0f, 15.0f);
		std::vector<Emitter> emitters;
		// Written in place of the number of emitters.
		std::optional<int32> numberOfEmitters;
	};

	// FORM "PART" > FORM "0004" > CHUNK "DATA", then the emitters.
	DataFileBuilder effectFile(Effect const & effect);
	DataFileBuilder effectFile(std::vector<Emitter> const & emitters);
	// FORM "EMIT" > FORM version > CHUNK "DATA", then the wrapped forms.
	DataFileBuilder emitterForm(Emitter const & emitter);

	// The wrappers: FORM "PMOD" / "PRDC" / "SHAP" > FORM "0000" > the kind's form.
	DataFileBuilder modifier(DataFileBuilder const & kind);
	DataFileBuilder deathCriteria(DataFileBuilder const & kind);
	DataFileBuilder shape(DataFileBuilder const & kind);

	// The kinds' own forms.
	DataFileBuilder box(Vector const & center, Vector const & up, Vector const & right, Vector const & forward);
	DataFileBuilder circle(Vector const & center, Vector const & up, float innerRadius, float outerRadius, char const * version = "0001");
	DataFileBuilder line(Vector const & start, Vector const & end);
	DataFileBuilder sphere(Vector const & center, float innerRadius, float outerRadius);
	// FORM "PSPM" > FORM "0000" > the wrapped shape.
	DataFileBuilder positionFromShape(DataFileBuilder const & shapeKind);
	DataFileBuilder belowPlane(Vector const & normal, float d);

	// Curves: FORM "PLCF" > CHUNK "0001" (floats) and FORM "PLFA" > CHUNK "0002" (colours as
	// packed ARGB), not smooth, not wrapping, editing ranges 0 to 1, then the points.
	typedef std::vector<std::pair<float, float>> Points;
	DataFileBuilder curve(Points const & points);
	DataFileBuilder colorCurve(std::vector<std::pair<float, uint32>> const & points);

	// The modifier kinds' forms with chosen values. The one-curve kinds ("ACPM", "ARPM",
	// "CCPM", "ESPM", "GRPM", "NPPM", "PLPM", "SDPM", "DEPM", "PTPM", "IVPM"):
	// FORM tag > FORM version > the curve.
	DataFileBuilder curveModifier(char const * tag, char const * version, DataFileBuilder const & curveForm);
	// "PIPM", "RCPM", "YCPM": FORM tag > FORM "0001" > CHUNK "DATA" { bool }, the curve.
	DataFileBuilder angleModifier(char const * tag, bool reverseEvens, DataFileBuilder const & curveForm);
	DataFileBuilder scaleFromCurve(bool uniform, DataFileBuilder const & x, DataFileBuilder const & y, DataFileBuilder const & z);
	DataFileBuilder uvScaleFromCurve(bool normalizeU, bool normalizeV, DataFileBuilder const & u, DataFileBuilder const & v);
	// The flags say which curves are there.
	DataFileBuilder positionFromCurve(std::optional<DataFileBuilder> const & x, std::optional<DataFileBuilder> const & y, std::optional<DataFileBuilder> const & z);

	struct Cone
	{
		Vector direction = Vector(0.0f, 0.0f, 1.0f);
		float minPhi = 0.1f;
		float maxPhi = 0.8f;
		bool phiFromParam = false;
		float phiSnapSteps = 0.0f;
		bool thetaFromParam = false;
		bool thetaFromEmitter = false;
		float thetaSnapSteps = 0.0f;
		float paramFactor = 1.0f;
	};

	// FORM "DCPM" > CHUNK "0001" (or "0000", without the snap steps).
	DataFileBuilder directionFromCone(Cone const & cone, char const * version = "0001");
	// FORM "FTPM" > CHUNK "0000" { bool }; an empty form without a value.
	DataFileBuilder faceTarget(std::optional<bool> faceAimPoint);
	// FORM "OTPM" > CHUNK "0002" { five floats }.
	DataFileBuilder orbitTarget(float offset, float radius, float rate, float spring, float damping);
	// FORM "PFTM" > CHUNK "0000" (empty), or the empty form alone.
	DataFileBuilder positionFromTarget(bool withChunk = true);
	// FORM "PPPM", empty.
	DataFileBuilder physics();
	// FORM "PHPM" > FORM "0000" > CHUNK "DATA" { a, b, c, d }, the curves in the file's order.
	DataFileBuilder physicsPlane(Vector const & normal, float d, DataFileBuilder const & bounceRandomness, DataFileBuilder const & velocityScale, DataFileBuilder const & convertToSlide);

	struct PointField
	{
		std::string version = "0002";
		int32 locationMode = 0;
		Vector point;
		std::string uiPageFileName;
		std::string controlName;
		// Attraction by distance and by age, then ("0002" only) distance by age and its blend.
		std::vector<DataFileBuilder> curves;
	};

	DataFileBuilder pointField(PointField const & field);
	// FORM "TRPM" > FORM "0000" > CHUNK "DATA" { int32 seed }, the grid and velocity curves.
	DataFileBuilder turbulence(int32 seed, DataFileBuilder const & gridSize, DataFileBuilder const & velocityScale);
	DataFileBuilder lifetimeExceeded(float lifetime);
}

#endif
