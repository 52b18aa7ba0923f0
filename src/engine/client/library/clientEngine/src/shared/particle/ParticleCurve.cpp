/*
 * Gives a particle modifier's curve value semantics: every copy, assignment, encode and decode
 * clones the held curve, so two ParticleCurve objects never share one through those paths. Reading
 * builds the curve with the value type's PiecewiseCurveFactory, and writing hands the work to the
 * curve itself. Editor fields go through the DataEncoder call that overload resolution picks for
 * float or FloatArgb. The class is instantiated for those two value types only, at the end of the
 * file.
 */
#include "shared/particle/ParticleCurve.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/math/PiecewiseCurveFactory.h"
#include "shared/math/PiecewiseLinearCurve.h"

namespace ParticleCurveNamespace
{
	// An empty pointer stays empty. Otherwise the result owns a fresh clone, so changing it never
	// touches the source curve.
	template <typename T>
	std::shared_ptr<Curve<T>> copyParticleCurve(std::shared_ptr<Curve<T>> const & curve)
	{
		return curve ? std::shared_ptr<Curve<T>>(curve->clone()) : std::shared_ptr<Curve<T>>();
	}

	// The overloads pick the encoder's typed field call from the curve's value type, so the
	// template methods can use one name for both types.
	void setParticleCurveField(DataEncoder & encoder, std::string const & name, std::shared_ptr<Curve<float>> const & curve)
	{
		encoder.setFloatCurve(name, curve);
	}

	void setParticleCurveField(DataEncoder & encoder, std::string const & name, std::shared_ptr<Curve<FloatArgb>> const & curve)
	{
		encoder.setFloatArgbCurve(name, curve);
	}

	bool getParticleCurveField(DataEncoder const & encoder, std::string const & name, std::shared_ptr<Curve<float>> & curve)
	{
		return encoder.getFloatCurve(name, curve);
	}

	bool getParticleCurveField(DataEncoder const & encoder, std::string const & name, std::shared_ptr<Curve<FloatArgb>> & curve)
	{
		return encoder.getFloatArgbCurve(name, curve);
	}
}

using namespace ParticleCurveNamespace;

// The points are added in the order given, through addPoint of a new piecewise linear curve that
// the result then holds.
template <typename T>
ParticleCurve<T> ParticleCurve<T>::make(std::initializer_list<std::pair<float, T>> const points)
{
	std::shared_ptr<PiecewiseLinearCurve<T>> const curve = std::make_shared<PiecewiseLinearCurve<T>>();
	for (std::pair<float, T> const & point : points)
		curve->addPoint(point.first, point.second);
	return ParticleCurve(curve);
}

template <typename T>
ParticleCurve<T>::ParticleCurve(std::shared_ptr<Curve<T>> const & curve) :
	m_curve(curve)
{
}

template <typename T>
ParticleCurve<T>::ParticleCurve(ParticleCurve const & other) :
	m_curve(copyParticleCurve(other.m_curve))
{
}

template <typename T>
ParticleCurve<T> & ParticleCurve<T>::operator=(ParticleCurve const & other)
{
	// Self-assignment is skipped, so the held curve is not cloned just to replace itself.
	if (this != &other)
		m_curve = copyParticleCurve(other.m_curve);
	return *this;
}

template <typename T>
void ParticleCurve<T>::read(DataFileReadInterface & reader)
{
	m_curve = PiecewiseCurveFactory<T>::create(reader);
}

template <typename T>
void ParticleCurve<T>::write(DataFileWriteInterface & writer) const
{
	// An absent curve writes nothing at all.
	if (m_curve)
		m_curve->write(writer);
}

template <typename T>
void ParticleCurve<T>::encode(DataEncoder & encoder, std::string const & name) const
{
	// The field gets its own clone, so edits made through the field do not reach this curve.
	setParticleCurveField(encoder, name, copyParticleCurve(m_curve));
}

template <typename T>
void ParticleCurve<T>::decode(DataEncoder const & encoder, std::string const & name)
{
	std::shared_ptr<Curve<T>> curve;
	// A missing field (false) and a field holding an empty curve both leave the held curve as it
	// is.
	if (getParticleCurveField(encoder, name, curve) && curve)
		m_curve = copyParticleCurve(curve);
}

// Explicit instantiations for the two value types the header declares extern.
template class ParticleCurve<float>;
template class ParticleCurve<FloatArgb>;
