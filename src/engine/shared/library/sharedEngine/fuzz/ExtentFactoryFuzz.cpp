// Reads any bytes as an extent and as curves of each value type, then asks what was read
// a few questions: segment queries, the bounding box, values at awkward times. Malformed
// input may raise the readers' exceptions or fatal reports, never touch memory it should
// not, recurse without bound or loop.
#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Exception.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/extent/EngineExtents.h"
#include "shared/extent/Extent.h"
#include "shared/extent/ExtentFactory.h"
#include "shared/math/AxisAlignedBox.h"
#include "shared/math/EngineCurves.h"
#include "shared/math/PiecewiseCurveFactory.h"
#include "shared/math/PiecewiseLinearCurve.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace ExtentFactoryFuzzNamespace
{
	// Runs once per process, because it initialises a function-local static. It puts the error
	// handler in place first so that errors raised by the later installs and by every reading
	// reach it. It returns true only so it can serve as that static's initialiser.
	bool install()
	{
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		ConfigFile::install(nullptr, nullptr, "");
		DebugFlags::install();
		EngineExtents::install();
		EngineCurves::install();
		return true;
	}

	// These four ends give 16 segments, counting each end paired with itself (a zero-length
	// segment). Each segment reaches 100 units out along one axis with small offsets on the
	// others, so none is axis-aligned.
	Vector const cms_ends[] = {Vector(-100.0f, 0.5f, 0.25f), Vector(100.0f, -0.5f, -0.25f), Vector(0.1f, 100.0f, 0.2f), Vector(-0.3f, -100.0f, 0.1f)};

	void askExtent(Extent const & extent)
	{
		// The answers are thrown away: only that each query returns without fault matters.
		static_cast<void>(extent.getBoundingBox());
		for (Vector const & start : cms_ends)
			for (Vector const & end : cms_ends)
			{
				Vector point;
				Vector normal;
				// Each of the three overloads is asked for all 16 segments.
				static_cast<void>(extent.intersect(start, end));
				static_cast<void>(extent.intersect(start, end, point));
				static_cast<void>(extent.intersect(start, end, point, normal));
			}
	}

	template <typename T>
	void askCurve(uint8_t const * const data, int32 const length)
	{
		try
		{
			// Each value type opens its own reader at the start of the bytes, so every curve read
			// sees the same input as the extent did.
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("fuzz/input", data, length);
			std::shared_ptr<Curve<T>> const curve = PiecewiseCurveFactory<T>::create(*reader);
			// A null curve means nothing was built, so there is nothing to ask.
			if (!curve)
				return;
			// The times cover huge values on both sides, a time before zero, times inside and past
			// a unit span, infinity and NaN.
			float const times[] = {-1e30f, -1.5f, 0.0f, 0.5f, 1.0f, 7.25f, 1e30f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
			for (float const time : times)
				static_cast<void>(curve->getValue(time));
		}
		catch (NonFatalException const &)
		{
		}
		catch (FatalReport const &)
		{
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace ExtentFactoryFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	// The 4 MiB cap keeps the cast to int32 below in range.
	if (size > 4 * 1024 * 1024)
		return 0;

	int32 const length = static_cast<int32>(size);
	try
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("fuzz/input", data, length);
		std::shared_ptr<Extent> const extent = ExtentFactory::create(*reader);
		if (extent)
			askExtent(*extent);
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}

	// Each call catches its own exceptions, so a failing type does not skip the ones after it.
	askCurve<float>(data, length);
	askCurve<FloatArgb>(data, length);
	askCurve<Vector>(data, length);
	return 0;
}
