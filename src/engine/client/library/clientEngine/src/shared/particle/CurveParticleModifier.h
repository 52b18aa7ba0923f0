#ifndef INCLUDED_CurveParticleModifier_H
#define INCLUDED_CurveParticleModifier_H

#include "shared/particle/ParticleCurve.h"
#include "shared/particle/ParticleModifierKind.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/Tag.h"

#include <type_traits>

// The shape of the kinds that hold one curve and nothing else, each kind giving its version
// (cms_version, a form), its editor field (cms_curveField) and its apply operations:
//
//   FORM <kind tag> > FORM <cms_version> > the curve's form
//
// A new instance's float curve runs from (0, 1) to (1, 0); a colour curve is opaque white at
// 0 and 1.
template <class Kind, typename T = float>
class CurveParticleModifier : public ParticleModifierKind<Kind>
{
public:
	CurveParticleModifier() :
		m_curve(defaultCurve())
	{
	}

	void encode(DataEncoder & encoder) const override
	{
		m_curve.encode(encoder, Kind::cms_curveField);
	}

	void decode(DataEncoder const & encoder) override
	{
		m_curve.decode(encoder, Kind::cms_curveField);
	}

	void load(DataFileReadInterface & reader)
	{
		ParticleModifierKind<Kind>::enterVersionForm(reader, Kind::cms_version);
		m_curve.read(reader);
		reader.exitForm();
	}

	void save(DataFileWriteInterface & writer) const
	{
		writer.insertForm(Kind::cms_version);
		m_curve.write(writer);
		writer.exitForm();
	}

	ParticleCurve<T> const & getCurve() const { return m_curve; }
	void setCurve(ParticleCurve<T> const & curve) { m_curve = curve; }

protected:
	static ParticleCurve<T> defaultCurve()
	{
		if constexpr (std::is_same_v<T, FloatArgb>)
			return ParticleCurve<T>::make({{0.0f, FloatArgb(1.0f, 1.0f, 1.0f, 1.0f)}, {1.0f, FloatArgb(1.0f, 1.0f, 1.0f, 1.0f)}});
		else
			return ParticleCurve<T>::make({{0.0f, 1.0f}, {1.0f, 0.0f}});
	}

	ParticleCurve<T> m_curve;
};

#endif
