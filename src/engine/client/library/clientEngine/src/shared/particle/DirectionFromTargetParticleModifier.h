#ifndef INCLUDED_DirectionFromTargetParticleModifier_H
#define INCLUDED_DirectionFromTargetParticleModifier_H

#include "shared/particle/CurveParticleModifier.h"

// Turns the velocity of a particle, or of the emitter, toward the emitter's target by at most
// the turn-rate curve at the age times the value; the speed stays. Without a target nothing
// happens.
//
//   FORM "PTPM" > FORM "0001" > the curve's form
class DirectionFromTargetParticleModifier : public CurveParticleModifier<DirectionFromTargetParticleModifier>
{
public:
	static constexpr Tag cms_tag = makeTag("PTPM");
	static constexpr char const * cms_name = "DirectionFromTargetParticleModifier";
	static constexpr char const * cms_displayName = "direction from target";
	static constexpr char const * cms_typeName = "DirectionFromTarget";
	static constexpr Tag cms_version = makeTag("0001");
	static constexpr char const * cms_curveField = "maximum turn rate";

	void apply(Particle & particle, float value) const override;
	void apply(ParticleEmitter & emitter, float value) const override;

	// Turns the velocity toward the goal from the point by at most the angle (a negative angle
	// by its size); nothing when the goal is within 0.01 of the point on every axis.
	static void turnTowards(Vector const & point, Vector const & goal, Vector & velocity, float maximumAngle);
};

#endif
