#ifndef INCLUDED_DirectionFromConeParticleModifier_H
#define INCLUDED_DirectionFromConeParticleModifier_H

#include "shared/particle/ParticleModifierKind.h"

#include "shared/math/Vector.h"

class RandomGenerator;

// Points the velocity of a particle, or of the emitter, in a direction within a cone around
// `direction`, keeping its speed. The cone angle runs from minPhi to maxPhi and the sweep angle
// round the cone's axis over a whole turn, each drawn from the appearance's generator or taken
// from the value times paramFactor, and each optionally snapped to steps; the sweep can also
// come from the direction of the point from the origin of its space.
//
//   FORM "DCPM" > CHUNK "0001" { float direction.x, .y, .z, minPhi, maxPhi, bool phiFromParam,
//     float phiSnapSteps, bool thetaFromParam, bool thetaFromEmitter, float thetaSnapSteps, float paramFactor }
// Chunk "0000" is read too: the same without the two snap steps, which stay 0.
class DirectionFromConeParticleModifier : public ParticleModifierKind<DirectionFromConeParticleModifier>
{
public:
	static constexpr Tag cms_tag = makeTag("DCPM");
	static constexpr char const * cms_name = "DirectionFromConeParticleModifier";
	static constexpr char const * cms_displayName = "direction from cone";
	static constexpr char const * cms_typeName = "DirectionFromCone";

	// Along +z, a cone of 0.1 to 0.8 radians, everything drawn, no snapping.
	DirectionFromConeParticleModifier();

	void apply(Particle & particle, float value) const override;
	void apply(ParticleEmitter & emitter, float value) const override;
	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;
	void load(DataFileReadInterface & reader);
	void save(DataFileWriteInterface & writer) const;

	// The unit direction for the point (in the space whose origin the sweep may follow).
	Vector computeDirection(Vector const & point, RandomGenerator & generator, float value) const;

	Vector const & getDirection() const { return m_direction; }
	// Normalised, and the basis round it derived anew.
	void setDirection(Vector const & direction);

	// The other settings, read and written as they are.
	float minPhi;
	float maxPhi;
	bool phiFromParam;
	float phiSnapSteps;
	bool thetaFromParam;
	bool thetaFromEmitter;
	float thetaSnapSteps;
	float paramFactor;

private:
	Vector m_direction;
	Vector m_basisA;
	Vector m_basisB;
};

#endif
