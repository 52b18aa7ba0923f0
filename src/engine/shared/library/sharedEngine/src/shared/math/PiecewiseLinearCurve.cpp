/*
 * Implements curves of float, FloatArgb and Vector values through points sorted by time, with
 * linear or Catmull-Rom interpolation and optional wrapping of time. CurveKind traits hold what
 * differs by type: the form tag, the versions understood and the one written, how a value is read
 * and written, and its interpolation. install binds the type's form tag to create in
 * PiecewiseCurveFactory<T>, which must be installed first because registerTag is fatal otherwise.
 * install also puts the unbinding on the exit chain. create fills a new curve through load, and
 * getValue evaluates it through findSegment and interpolate.
 */
#include "shared/math/PiecewiseLinearCurve.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/math/Math.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/PiecewiseCurveFactory.h"

#include <cmath>

namespace PiecewiseLinearCurveNamespace
{
	Tag const cms_curveVersion0001 = makeTag("0001");
	Tag const cms_curveVersion0002 = makeTag("0002");

	// A wrapped time that lands on the last point wraps once more to the first; past that
	// only a time that is not a number (or a curve without a span) is left, which has no
	// place on the curve.
	int const cms_curveMaximumWrapPasses = 3;

	// What differs between the value types: the form, the value's data-file form and its arithmetic.
	template <typename T>
	struct CurveKind;

	// Floats are read and written as a bare float, and only version 0001 is understood.
	template <>
	struct CurveKind<float>
	{
		static constexpr Tag cms_formTag = makeTag("PLCF");
		static constexpr Tag cms_writtenVersion = makeTag("0001");
		static constexpr char const * cms_installName = "PiecewiseLinearCurveFloat";

		static float zero() { return 0.0f; }
		static bool knowsVersion(Tag const version) { return version == cms_curveVersion0001; }
		static float read(DataFileReadInterface & reader, Tag) { return reader.readFloat(); }
		static void write(DataFileWriteInterface & writer, float const value) { writer.writeFloat(value, ""); }
		static float linear(float const a, float const b, float const u) { return a + (b - a) * u; }

		static float catmullRom(float const p0, float const p1, float const p2, float const p3, float const t)
		{
			float w[4];
			Math::getCatmullRomWeights(t, w);
			return w[0] * p0 + w[1] * p1 + w[2] * p2 + w[3] * p3;
		}
	};

	// Version 0001 stores a colour in DataFileUtilities' float-colour form and 0002 as one packed
	// uint32; only 0002 is written, so a saved colour keeps eight bits per channel.
	template <>
	struct CurveKind<FloatArgb>
	{
		static constexpr Tag cms_formTag = makeTag("PLFA");
		static constexpr Tag cms_writtenVersion = makeTag("0002");
		static constexpr char const * cms_installName = "PiecewiseLinearCurveFloatArgb";

		static FloatArgb zero() { return FloatArgb(); }
		static bool knowsVersion(Tag const version) { return version == cms_curveVersion0001 || version == cms_curveVersion0002; }

		static FloatArgb read(DataFileReadInterface & reader, Tag const version)
		{
			if (version == cms_curveVersion0001)
				return DataFileUtilities::readFloatArgb(reader);
			return FloatArgb(PackedArgb(reader.readUint32()));
		}

		static void write(DataFileWriteInterface & writer, FloatArgb const & value)
		{
			writer.writeUint32(value.getPackedArgb().getArgb(), "");
		}

		static FloatArgb linear(FloatArgb const & a, FloatArgb const & b, float const u) { return FloatArgb::linearInterpolate(a, b, u); }

		static FloatArgb catmullRom(FloatArgb const & p0, FloatArgb const & p1, FloatArgb const & p2, FloatArgb const & p3, float const t)
		{
			return FloatArgb::catmullRomInterpolate(p0, p1, p2, p3, t);
		}
	};

	template <>
	struct CurveKind<Vector>
	{
		static constexpr Tag cms_formTag = makeTag("PLCV");
		static constexpr Tag cms_writtenVersion = makeTag("0001");
		static constexpr char const * cms_installName = "PiecewiseLinearCurveVector";

		static Vector zero() { return Vector(); }
		static bool knowsVersion(Tag const version) { return version == cms_curveVersion0001; }
		static Vector read(DataFileReadInterface & reader, Tag) { return DataFileUtilities::readVector(reader); }

		static void write(DataFileWriteInterface & writer, Vector const & value)
		{
			writer.writeFloat(value.x, "");
			writer.writeFloat(value.y, "");
			writer.writeFloat(value.z, "");
		}

		static Vector linear(Vector const & a, Vector const & b, float const u) { return a + (b - a) * u; }

		// The weights once for the three components.
		static Vector catmullRom(Vector const & p0, Vector const & p1, Vector const & p2, Vector const & p3, float const t)
		{
			float w[4];
			Math::getCatmullRomWeights(t, w);
			return Vector(
				w[0] * p0.x + w[1] * p1.x + w[2] * p2.x + w[3] * p3.x,
				w[0] * p0.y + w[1] * p1.y + w[2] * p2.y + w[3] * p3.y,
				w[0] * p0.z + w[1] * p1.z + w[2] * p2.z + w[3] * p3.z);
		}
	};

	// A plain function without arguments so that it fits the exit chain; it removes only this
	// kind's tag from the factory.
	template <typename T>
	void unbindCurveKind()
	{
		PiecewiseCurveFactory<T>::unregisterTag(CurveKind<T>::cms_formTag);
	}
}

using namespace PiecewiseLinearCurveNamespace;

template <typename T>
void PiecewiseLinearCurve<T>::install()
{
	PiecewiseCurveFactory<T>::registerTag(CurveKind<T>::cms_formTag, &PiecewiseLinearCurve<T>::create);
	ExitChain::add(&unbindCurveKind<T>, CurveKind<T>::cms_installName);
}

template <typename T>
std::shared_ptr<Curve<T>> PiecewiseLinearCurve<T>::create(DataFileReadInterface & reader)
{
	std::shared_ptr<PiecewiseLinearCurve<T>> const curve = std::make_shared<PiecewiseLinearCurve<T>>();
	curve->load(reader);
	return curve;
}

// The four range values are kept, loaded and written with the curve but take no part in its
// evaluation; they start at 0, 1, 0, 1.
template <typename T>
PiecewiseLinearCurve<T>::PiecewiseLinearCurve() :
	PiecewiseCurve<T>(),
	m_smooth(false),
	m_wrap(false),
	m_rangeValues{0.0f, 1.0f, 0.0f, 1.0f}
{
}

// Inserts after the last point whose time is at or before the new time, keeping times
// non-decreasing with equal times after existing ones. With times 0, 1, 2, a new time 1 finds
// segment 1 and goes in at index 2, giving 0, 1, 1 (new), 2. A time before 0 finds -1 and goes in
// at the front.
template <typename T>
void PiecewiseLinearCurve<T>::addPoint(float const time, T const & value)
{
	int const segment = findSegment(time);
	this->m_points.insert(this->m_points.begin() + (segment + 1), typename PiecewiseCurve<T>::Point{time, value});
}

template <typename T>
float PiecewiseLinearCurve<T>::getRangeValue(int const index) const
{
	FATAL(index < 0 || index >= 4, ("range value index %d out of range (0..3)", index));
	return m_rangeValues[index];
}

template <typename T>
void PiecewiseLinearCurve<T>::setRangeValue(int const index, float const value)
{
	FATAL(index < 0 || index >= 4, ("range value index %d out of range (0..3)", index));
	m_rangeValues[index] = value;
}

// Scans from the back and returns the last index whose time is at or before time. It returns -1
// when time is before every point, when the list is empty, or when time is not a number, since
// every comparison with NaN is false.
template <typename T>
int PiecewiseLinearCurve<T>::findSegment(float const time) const
{
	for (int index = this->getNumberOfPoints() - 1; index >= 0; --index)
		if (this->m_points[static_cast<size_t>(index)].time <= time)
			return index;
	return -1;
}

// Requires 0 <= segment < count - 1. From getValue, point segment + 1 lies strictly after time and
// point segment at or before it, so t1 > t0 and u lies in [0, 1) with no division by zero.
template <typename T>
T PiecewiseLinearCurve<T>::interpolate(int const segment, float const time) const
{
	typename PiecewiseCurve<T>::PointList const & points = this->m_points;
	int const last = this->getNumberOfPoints() - 1;
	float const t0 = points[static_cast<size_t>(segment)].time;
	float const t1 = points[static_cast<size_t>(segment + 1)].time;
	float const u = (time - t0) / (t1 - t0);
	if (!m_smooth)
		return CurveKind<T>::linear(points[static_cast<size_t>(segment)].value, points[static_cast<size_t>(segment + 1)].value, u);

	// The neighbours are clamped at the ends; the spacing of the times does not enter the weights.
	int const before = segment > 0 ? segment - 1 : 0;
	// Example: with three points and segment 1, before is 0 and after is clamped to 2, so p2 also
	// serves as p3.
	int const after = segment + 2 < last ? segment + 2 : last;
	return CurveKind<T>::catmullRom(
		points[static_cast<size_t>(before)].value,
		points[static_cast<size_t>(segment)].value,
		points[static_cast<size_t>(segment + 1)].value,
		points[static_cast<size_t>(after)].value,
		u);
}

template <typename T>
T PiecewiseLinearCurve<T>::getValue(float const time) const
{
	typename PiecewiseCurve<T>::PointList const & points = this->m_points;
	int const count = this->getNumberOfPoints();
	if (count == 0)
		return CurveKind<T>::zero();
	if (count == 1)
		return points.front().value;

	float const first = points.front().time;
	float const last = points.back().time;
	float x = time;
	for (int pass = 0; pass < cms_curveMaximumWrapPasses; ++pass)
	{
		// Example, points at times 0 and 2 with wrap on: time 5 finds segment 1, the last point,
		// so x becomes 0 + fmod(5, 2) = 1 and the second pass interpolates at u = 0.5; time -1
		// becomes 2 + fmod(-1, 2) = 1.
		int const segment = findSegment(x);
		if (segment >= 0 && segment < count - 1)
			return interpolate(segment, x);
		// Without wrap, times outside the points hold the end values, and a time exactly at the
		// last point gives the last value.
		if (!m_wrap)
			return segment < 0 ? points.front().value : points.back().value;

		// Before the first point the remainder is negative or zero, so counting back from the
		// last point lands inside the span; at or after the last point count on from the first.
		float const span = last - first;
		// A result exactly at the last point, such as time -4 above giving 2, makes the next pass
		// map it to the first point, so on a wrapping curve the last time reads the first point's
		// value.
		x = (segment < 0 ? last : first) + std::fmod(x - first, span);
	}
	// A time that is not a number, or a wrapping curve whose points share one time.
	return points.front().value;
}

template <typename T>
std::unique_ptr<Curve<T>> PiecewiseLinearCurve<T>::clone() const
{
	// Copy-constructs, so the clone holds its own points, flags and range values.
	return std::make_unique<PiecewiseLinearCurve<T>>(*this);
}

template <typename T>
void PiecewiseLinearCurve<T>::write(DataFileWriteInterface & writer) const
{
	// Layout, read back in the same order by load: the type's form, a chunk named by the written
	// version, smooth and wrap as int8, the four range values, the point count, then each time
	// followed by its value.
	writer.insertForm(CurveKind<T>::cms_formTag);
	writer.insertChunk(CurveKind<T>::cms_writtenVersion);
	writer.writeInt8(m_smooth ? 1 : 0, "");
	writer.writeInt8(m_wrap ? 1 : 0, "");
	for (float const rangeValue : m_rangeValues)
		writer.writeFloat(rangeValue, "");
	writer.writeInt32(this->getNumberOfPoints(), "");
	for (typename PiecewiseCurve<T>::Point const & point : this->m_points)
	{
		writer.writeFloat(point.time, "");
		CurveKind<T>::write(writer, point.value);
	}
	writer.exitChunk();
	writer.exitForm();
}

template <typename T>
void PiecewiseLinearCurve<T>::load(DataFileReadInterface & reader)
{
	reader.enterForm(CurveKind<T>::cms_formTag);
	// The version is the tag of the block inside the form, and that same tag is then entered as
	// the chunk holding everything.
	Tag const version = reader.getCurrentTag();
	if (!CurveKind<T>::knowsVersion(version))
		DataFileUtilities::reportUnknownVersionTag(reader);

	reader.enterChunk(version);
	m_smooth = reader.readInt8() != 0;
	m_wrap = reader.readInt8() != 0;
	for (float & rangeValue : m_rangeValues)
		rangeValue = reader.readFloat();
	// The points are read one by one, so a count larger than the chunk ends in the
	// reader's error at the chunk's end rather than in a large allocation.
	int32 const count = reader.readInt32();
	for (int32 index = 0; index < count; ++index)
	{
		float const time = reader.readFloat();
		T const value = CurveKind<T>::read(reader, version);
		// Points go through addPoint, so a file with unsorted times still yields a sorted list;
		// they are added to any points the curve already holds.
		addPoint(time, value);
	}
	reader.exitChunk();
	reader.exitForm();
}

// Instantiated only for the three types that have a CurveKind; any other T would lack the traits.
template class PiecewiseLinearCurve<float>;
template class PiecewiseLinearCurve<FloatArgb>;
template class PiecewiseLinearCurve<Vector>;
