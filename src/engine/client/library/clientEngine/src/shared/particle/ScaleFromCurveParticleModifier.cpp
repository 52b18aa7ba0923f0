/*
 * Multiplies a particle's size by curves sampled at the given value, either per axis or all axes
 * by one curve. The same flag and three curves are exposed to the editor by label and stored in a
 * versioned file form; load and save walk them in the same order.
 */
#include "shared/particle/ScaleFromCurveParticleModifier.h"

#include "shared/particle/Particle.h"

#include "shared/data/DataEncoder.h"

ScaleFromCurveParticleModifier::ScaleFromCurveParticleModifier() :
	uniform(true),
	xCurve(ParticleCurve<float>::make({{0.0f, 1.0f}, {1.0f, 0.0f}})),
	yCurve(xCurve),
	zCurve(xCurve)
{
}

void ScaleFromCurveParticleModifier::apply(Particle & particle, float const value) const
{
	if (uniform)
	{
		// In uniform mode only the y curve is read; the x and z curves are still kept and saved.
		// Example: size (2, 4, 6) with y curve 0.5 gives (1, 2, 3).
		particle.size *= yCurve(value);
		return;
	}
	particle.size.x *= xCurve(value);
	particle.size.y *= yCurve(value);
	particle.size.z *= zCurve(value);
}

void ScaleFromCurveParticleModifier::apply(ParticleEmitter &, float) const
{
	// Nothing: emitters have no size.
}

void ScaleFromCurveParticleModifier::encode(DataEncoder & encoder) const
{
	encoder.setBoolean("uniform", uniform);
	xCurve.encode(encoder, "x curve");
	yCurve.encode(encoder, "y curve");
	zCurve.encode(encoder, "z curve");
}

void ScaleFromCurveParticleModifier::decode(DataEncoder const & encoder)
{
	// The returned flag is dropped, and the three curves decode whatever it says.
	static_cast<void>(encoder.getBoolean("uniform", uniform));
	xCurve.decode(encoder, "x curve");
	yCurve.decode(encoder, "y curve");
	zCurve.decode(encoder, "z curve");
}

void ScaleFromCurveParticleModifier::load(DataFileReadInterface & reader)
{
	// Reads in exactly the order save writes: the DATA chunk holding the flag, then the x, y and z
	// curve forms. A change to one needs the same change to the other.
	enterVersionForm(reader, makeTag("0001"));
	reader.enterChunk(makeTag("DATA"));
	uniform = reader.readBool();
	reader.exitChunk();
	xCurve.read(reader);
	yCurve.read(reader);
	zCurve.read(reader);
	reader.exitForm();
}

void ScaleFromCurveParticleModifier::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(makeTag("0001"));
	writer.insertChunk(makeTag("DATA"));
	writer.writeBool(uniform, "uniform");
	writer.exitChunk();
	xCurve.write(writer);
	yCurve.write(writer);
	zCurve.write(writer);
	writer.exitForm();
}
