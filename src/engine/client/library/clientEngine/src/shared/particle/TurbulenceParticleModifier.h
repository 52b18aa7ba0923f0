#ifndef INCLUDED_TurbulenceParticleModifier_H
#define INCLUDED_TurbulenceParticleModifier_H

#include "shared/particle/MotionParticleModifier.h"
#include "shared/particle/ParticleCurve.h"

#include "shared/core/Types.h"

#include <array>

// Adds a smooth vector noise to the velocity: the gradients of the grid cell around the
// position (the grid's spacing from its curve, at least 0.01), blended by the fade of the
// position within the cell, times the velocity scale and the value in seconds. The curves
// take the age in seconds. A seed of 0 takes the owning appearance's seed; seeds 256 apart
// give the same noise. A position that is not finite (or too far out for the grid) gets none.
//
//   FORM "TRPM" > FORM "0000" > CHUNK "DATA" { int32 seed }, the forms of gridSize, velocityScale
class TurbulenceParticleModifier : public MotionParticleModifier<TurbulenceParticleModifier>
{
public:
	static constexpr Tag cms_tag = makeTag("TRPM");
	static constexpr char const * cms_name = "TurbulenceParticleModifier";
	static constexpr char const * cms_displayName = "turbulence";
	static constexpr char const * cms_typeName = "Turbulence";
	static constexpr int cms_tableSize = 256;

	// Registers the kind, then builds the fade and gradient tables the instances share.
	static void install();

	// Seed 0; grid 1 and velocity scale 1.
	TurbulenceParticleModifier();

	void move(ParticleMotion & motion, float seconds, ParticleEmitter const * emitter) const;
	// The blended gradient at the position for the seed and grid spacing; zero where the
	// position is not finite in the grid.
	static Vector computeNoise(Vector const & position, int32 seed, float gridSize);
	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;
	void load(DataFileReadInterface & reader);
	void save(DataFileWriteInterface & writer) const;

	// The settings, read and written as they are.
	int32 seed;
	ParticleCurve<float> gridSize;
	ParticleCurve<float> velocityScale;

private:
	static std::array<float, cms_tableSize> ms_fadeTable;
	static std::array<Vector, cms_tableSize> ms_gradientTable;
};

#endif
