#ifndef INCLUDED_ParticleCurve_H
#define INCLUDED_ParticleCurve_H

#include "shared/math/Curve.h"
#include "shared/math/FloatArgb.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;

// A curve a particle modifier owns: copying it copies the curve (its own clone), so a cloned
// modifier shares no curve with its original. It may be absent (only PositionFromCurve's axes
// are); evaluating an absent curve is not allowed.
template <typename T>
class ParticleCurve
{
public:
	// A piecewise linear curve through the (input, output) points, no smoothing or looping.
	static ParticleCurve make(std::initializer_list<std::pair<float, T>> points);

	ParticleCurve() = default;
	explicit ParticleCurve(std::shared_ptr<Curve<T>> const & curve);
	ParticleCurve(ParticleCurve const & other);
	ParticleCurve & operator=(ParticleCurve const & other);
	ParticleCurve(ParticleCurve &&) noexcept = default;
	ParticleCurve & operator=(ParticleCurve &&) noexcept = default;

	T operator()(float const input) const { return m_curve->getValue(input); }
	bool isPresent() const { return m_curve != nullptr; }
	std::shared_ptr<Curve<T>> const & get() const { return m_curve; }
	void reset() { m_curve.reset(); }

	// The curve form at the reader through the curve factory of the value type.
	void read(DataFileReadInterface & reader);
	void write(DataFileWriteInterface & writer) const;
	// The editor field holds a copy; decoding takes a copy of the field's curve, and leaves
	// the curve as it is when the field is missing.
	void encode(DataEncoder & encoder, std::string const & name) const;
	void decode(DataEncoder const & encoder, std::string const & name);

private:
	std::shared_ptr<Curve<T>> m_curve;
};

extern template class ParticleCurve<float>;
extern template class ParticleCurve<FloatArgb>;

#endif
