#ifndef INCLUDED_PhysicsPlaneParticleModifier_H
#define INCLUDED_PhysicsPlaneParticleModifier_H

#include "shared/particle/MotionParticleModifier.h"
#include "shared/particle/ParticleCurve.h"

#include "shared/math/Plane.h"

// Bounces or slides particles (or the emitter) on a plane: when this step's path (the
// velocity times the value in seconds) crosses it, or the position is already behind it, the
// velocity is reflected, scattered by the bounce randomness (the same hit point always
// scatters the same way), turned along the plane by the slide fraction and scaled, and the
// position is put on the plane. The curves take the age in seconds. A plane whose normal is
// shorter than 1e-6 does nothing (the reader warns), where it would stop every particle.
//
//   FORM "PHPM" > FORM "0000" > CHUNK "DATA" { float a, b, c, d },
//     the forms of bounceRandomness, velocityScale, convertToSlide
class PhysicsPlaneParticleModifier : public MotionParticleModifier<PhysicsPlaneParticleModifier>
{
public:
	static constexpr Tag cms_tag = makeTag("PHPM");
	static constexpr char const * cms_name = "PhysicsPlaneParticleModifier";
	static constexpr char const * cms_displayName = "physics plane";
	static constexpr char const * cms_typeName = "PhysicsPlane";

	// The plane y = 0 facing up; no randomness, no slide, a velocity scale of 0.7.
	PhysicsPlaneParticleModifier();

	void move(ParticleMotion & motion, float seconds, ParticleEmitter const * emitter) const;
	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;
	void load(DataFileReadInterface & reader);
	void save(DataFileWriteInterface & writer) const;

	// The settings, read and written as they are.
	Plane plane;
	ParticleCurve<float> bounceRandomness;
	ParticleCurve<float> convertToSlide;
	ParticleCurve<float> velocityScale;
};

#endif
