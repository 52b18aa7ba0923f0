/*
 * Writes a texture-scale factor and an enable flag for each axis into every particle, from two
 * curves; emitters are left alone. One helper handles each axis alike. The editor interleaves each
 * axis's flag with its curve, while the file keeps both flags in one chunk ahead of the two curve
 * forms.
 */
#include "shared/particle/UvScaleFromCurveParticleModifier.h"

#include "shared/particle/Particle.h"

#include "shared/data/DataEncoder.h"

namespace UvScaleFromCurveParticleModifierNamespace
{
	void scaleUvAxis(bool const normalize, ParticleCurve<float> const & curve, float const value, bool & enabled, float & scale)
	{
		// The flag is set first on every call, so a normalised axis is disabled even without a
		// curve. A missing curve on an axis that is not normalised enables the axis but keeps its
		// old scale.
		enabled = !normalize;
		if (normalize || !curve.isPresent())
			return;
		float const u = curve(value);
		// Example: curve 0.5 gives scale 2, while curve 0 stays 0 instead of being divided into.
		scale = u != 0.0f ? 1.0f / u : u;
	}
}

using namespace UvScaleFromCurveParticleModifierNamespace;

UvScaleFromCurveParticleModifier::UvScaleFromCurveParticleModifier() :
	normalizeU(false),
	normalizeV(true),
	uCurve(ParticleCurve<float>::make({{0.0f, 1.0f}, {1.0f, 0.0f}})),
	vCurve(uCurve)
{
}

void UvScaleFromCurveParticleModifier::apply(Particle & particle, float const value) const
{
	scaleUvAxis(normalizeU, uCurve, value, particle.uvScaleUEnabled, particle.uvScaleU);
	scaleUvAxis(normalizeV, vCurve, value, particle.uvScaleVEnabled, particle.uvScaleV);
}

void UvScaleFromCurveParticleModifier::apply(ParticleEmitter &, float) const
{
	// Nothing: emitters have no texture scale.
}

void UvScaleFromCurveParticleModifier::encode(DataEncoder & encoder) const
{
	encoder.setBoolean("normalize u", normalizeU);
	uCurve.encode(encoder, "u curve");
	encoder.setBoolean("normalize v", normalizeV);
	vCurve.encode(encoder, "v curve");
}

void UvScaleFromCurveParticleModifier::decode(DataEncoder const & encoder)
{
	static_cast<void>(encoder.getBoolean("normalize u", normalizeU));
	uCurve.decode(encoder, "u curve");
	static_cast<void>(encoder.getBoolean("normalize v", normalizeV));
	vCurve.decode(encoder, "v curve");
}

void UvScaleFromCurveParticleModifier::load(DataFileReadInterface & reader)
{
	enterVersionForm(reader, makeTag("0000"));
	// The chunk tag is the same as the version tag; save writes the same tag.
	reader.enterChunk(makeTag("0000"));
	normalizeU = reader.readBool();
	normalizeV = reader.readBool();
	reader.exitChunk();
	uCurve.read(reader);
	vCurve.read(reader);
	reader.exitForm();
}

void UvScaleFromCurveParticleModifier::save(DataFileWriteInterface & writer) const
{
	// Must match load: both flags in one chunk, then the u and v curve forms.
	writer.insertForm(makeTag("0000"));
	writer.insertChunk(makeTag("0000"));
	writer.writeBool(normalizeU, "normalizeU");
	writer.writeBool(normalizeV, "normalizeV");
	writer.exitChunk();
	uCurve.write(writer);
	vCurve.write(writer);
	writer.exitForm();
}
