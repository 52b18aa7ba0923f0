/*
 * Drives chosen coordinates of a position from curves. placed overwrites each coordinate whose
 * curve is present with that curve's output at the value, and the two apply overloads feed it
 * either a particle's position or the emitter's. Curve presence is the kind's only switch: it is
 * kept as three flags in the file and in the tool fields, and every encode, decode, load and save
 * goes through the same per-axis check.
 */
#include "shared/particle/PositionFromCurveParticleModifier.h"

#include "shared/particle/Particle.h"
#include "shared/particle/ParticleEmitter.h"

#include "shared/data/DataEncoder.h"
#include "shared/math/PiecewiseLinearCurve.h"

namespace PositionFromCurveParticleModifierNamespace
{
	char const * const cms_positionUseFields[3] = {"use x", "use y", "use z"};
	char const * const cms_positionCurveFields[3] = {"x curve", "y curve", "z curve"};
}

using namespace PositionFromCurveParticleModifierNamespace;

// With only yCurve present and returning 3 at the value, (1, 2, 5) becomes (1, 3, 5).
Vector PositionFromCurveParticleModifier::placed(Vector position, float const value) const
{
	if (xCurve.isPresent())
		position.x = xCurve(value);
	if (yCurve.isPresent())
		position.y = yCurve(value);
	if (zCurve.isPresent())
		position.z = zCurve(value);
	return position;
}

void PositionFromCurveParticleModifier::apply(Particle & particle, float const value) const
{
	particle.position = placed(particle.position, value);
}

void PositionFromCurveParticleModifier::apply(ParticleEmitter & emitter, float const value) const
{
	emitter.setPosition(placed(emitter.getTransform().getPosition(), value));
}

// False, since apply may replace coordinates of the position.
bool PositionFromCurveParticleModifier::preservesPosition() const
{
	return false;
}

void PositionFromCurveParticleModifier::encode(DataEncoder & encoder) const
{
	ParticleCurve<float> const * const curves[3] = {&xCurve, &yCurve, &zCurve};
	for (int axis = 0; axis < 3; ++axis)
	{
		// Each axis gets its use flag; only present curves add their curve field.
		encoder.setBoolean(cms_positionUseFields[axis], curves[axis]->isPresent());
		if (curves[axis]->isPresent())
			curves[axis]->encode(encoder, cms_positionCurveFields[axis]);
	}
}

// The flags first: a set flag gives the axis a new empty curve for its field to fill.
void PositionFromCurveParticleModifier::decode(DataEncoder const & encoder)
{
	ParticleCurve<float> * const curves[3] = {&xCurve, &yCurve, &zCurve};
	// Flags start from the current presence, so a missing flag keeps the axis on or off. A used
	// axis still gets a fresh curve, which its field then fills.
	bool uses[3] = {xCurve.isPresent(), yCurve.isPresent(), zCurve.isPresent()};
	for (int axis = 0; axis < 3; ++axis)
	{
		static_cast<void>(encoder.getBoolean(cms_positionUseFields[axis], uses[axis]));
		*curves[axis] = uses[axis] ? ParticleCurve<float>(std::make_shared<PiecewiseLinearCurve<float>>()) : ParticleCurve<float>();
	}
	for (int axis = 0; axis < 3; ++axis)
		if (uses[axis])
			curves[axis]->decode(encoder, cms_positionCurveFields[axis]);
}

void PositionFromCurveParticleModifier::load(DataFileReadInterface & reader)
{
	enterVersionForm(reader, makeTag("0000"));
	reader.enterChunk(makeTag("DATA"));
	bool const useX = reader.readBool();
	bool const useY = reader.readBool();
	bool const useZ = reader.readBool();
	reader.exitChunk();
	ParticleCurve<float> * const curves[3] = {&xCurve, &yCurve, &zCurve};
	bool const uses[3] = {useX, useY, useZ};
	for (int axis = 0; axis < 3; ++axis)
	{
		// Every curve is cleared first, so an axis whose flag is false ends absent even if it had
		// a curve. Flagged curves are read in x, y, z order.
		curves[axis]->reset();
		if (uses[axis])
			curves[axis]->read(reader);
	}
	reader.exitForm();
}

void PositionFromCurveParticleModifier::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(makeTag("0000"));
	writer.insertChunk(makeTag("DATA"));
	writer.writeBool(xCurve.isPresent(), cms_positionUseFields[0]);
	writer.writeBool(yCurve.isPresent(), cms_positionUseFields[1]);
	writer.writeBool(zCurve.isPresent(), cms_positionUseFields[2]);
	writer.exitChunk();
	// The curves follow the flags in x, y, z order, which load follows when it reads the flagged
	// ones.
	xCurve.write(writer);
	yCurve.write(writer);
	zCurve.write(writer);
	writer.exitForm();
}
