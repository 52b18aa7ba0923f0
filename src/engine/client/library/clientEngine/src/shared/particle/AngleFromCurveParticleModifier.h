#ifndef INCLUDED_AngleFromCurveParticleModifier_H
#define INCLUDED_AngleFromCurveParticleModifier_H

#include "shared/particle/Particle.h"
#include "shared/particle/ParticleCurve.h"
#include "shared/particle/ParticleEmitter.h"
#include "shared/particle/ParticleModifierKind.h"

#include "shared/data/DataEncoder.h"
#include "shared/math/Math.h"
#include "shared/math/PiecewiseLinearCurve.h"
#include "shared/math/Quaternion.h"

#include <cmath>

// The shape of the kinds that turn a particle's orientation, or the emitter's axes, by a
// curve's angle in degrees about one local axis (Kind::cms_axis: the unit vector of x, y or
// z), the turn on the left. With reverseEvens the particles whose `alternate` is false (the
// second, fourth ... of an emitter) turn the other way; emitters always turn the curve's way.
//
//   FORM <kind tag> > FORM "0001" > CHUNK "DATA" { bool reverseEvens }, the curve's form
template <class Kind>
class AngleFromCurveParticleModifier : public ParticleModifierKind<Kind>
{
public:
	// A new curve from 360 at 0 to 0 at 1, its editing output range 0 to 360.
	AngleFromCurveParticleModifier() :
		m_curve(ParticleCurve<float>::make({{0.0f, 360.0f}, {1.0f, 0.0f}})),
		m_reverseEvens(false)
	{
		static_cast<PiecewiseLinearCurve<float> &>(*m_curve.get()).setRangeValue(3, 360.0f);
	}

	void apply(Particle & particle, float const value) const override
	{
		if (!m_curve.isPresent())
			return;
		float const angle = m_curve(value);
		particle.orientation = rotation(m_reverseEvens && !particle.alternate ? -angle : angle) * particle.orientation;
	}

	void apply(ParticleEmitter & emitter, float const value) const override
	{
		if (m_curve.isPresent())
			emitter.setRotation(rotation(m_curve(value)) * emitter.getTransform().getRotation());
	}

	void encode(DataEncoder & encoder) const override
	{
		m_curve.encode(encoder, "curve");
		encoder.setBoolean("reverse evens", m_reverseEvens);
	}

	void decode(DataEncoder const & encoder) override
	{
		m_curve.decode(encoder, "curve");
		static_cast<void>(encoder.getBoolean("reverse evens", m_reverseEvens));
	}

	void load(DataFileReadInterface & reader)
	{
		ParticleModifierKind<Kind>::enterVersionForm(reader, makeTag("0001"));
		reader.enterChunk(makeTag("DATA"));
		m_reverseEvens = reader.readBool();
		reader.exitChunk();
		m_curve.read(reader);
		reader.exitForm();
	}

	void save(DataFileWriteInterface & writer) const
	{
		writer.insertForm(makeTag("0001"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeBool(m_reverseEvens, "reverseEvens");
		writer.exitChunk();
		m_curve.write(writer);
		writer.exitForm();
	}

	ParticleCurve<float> const & getCurve() const { return m_curve; }
	void setCurve(ParticleCurve<float> const & curve) { m_curve = curve; }
	bool getReverseEvens() const { return m_reverseEvens; }
	void setReverseEvens(bool const reverseEvens) { m_reverseEvens = reverseEvens; }

private:
	static Quaternion rotation(float const degrees)
	{
		float const half = Math::degreesToRadians(degrees) * 0.5f;
		return Quaternion::fromVectorAndScalar(Kind::cms_axis * std::sin(half), std::cos(half));
	}

	ParticleCurve<float> m_curve;
	bool m_reverseEvens;
};

#endif
