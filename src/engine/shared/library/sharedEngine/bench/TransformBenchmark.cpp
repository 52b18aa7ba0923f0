/*
 * Times transforming 100,000 points from local to parent space with one Transform, three ways: one
 * rotateTranslate_l2p call per point, the array overload working in place, and a hand-written 3x4
 * matrix multiply built from the transform's axes and position. All three use the same points and
 * transform and report points processed per second.
 */
#include "shared/math/Quaternion.h"
#include "shared/math/Transform.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace TransformBenchmarkNamespace
{
	int const cms_numberOfPoints = 100000;

	std::vector<Vector> makePoints()
	{
		std::vector<Vector> points(cms_numberOfPoints);
		// The coordinates cycle with different moduli, so x stays in -48..48, y in 0..15 and z in
		// -26..26; for example, n = 100 gives (-45, 3.5, 21).
		for (int n = 0; n < cms_numberOfPoints; ++n)
			points[static_cast<size_t>(n)] = Vector(static_cast<float>(n % 97) - 48.0f, static_cast<float>(n % 31) * 0.5f, static_cast<float>(n % 53) - 26.0f);
		return points;
	}

	Transform makeTransform()
	{
		Quaternion rotation;
		rotation.yaw(0.7f);
		rotation.pitch(-0.3f);
		rotation.roll(0.2f);
		return Transform(Vector(10.0f, -4.0f, 250.0f), rotation);
	}
}

using namespace TransformBenchmarkNamespace;

static void TransformPointsOneByOne(benchmark::State & state)
{
	std::vector<Vector> const in = makePoints();
	std::vector<Vector> out(in.size());
	Transform const transform = makeTransform();
	for (auto _ : state)
	{
		for (size_t n = 0; n < in.size(); ++n)
			out[n] = transform.rotateTranslate_l2p(in[n]);
		// DoNotOptimize and ClobberMemory keep the stores into out from being dropped as unused.
		benchmark::DoNotOptimize(out.data());
		benchmark::ClobberMemory();
	}
	state.SetItemsProcessed(state.iterations() * cms_numberOfPoints);
}
BENCHMARK(TransformPointsOneByOne);

static void TransformPointsArrayInPlace(benchmark::State & state)
{
	std::vector<Vector> const in = makePoints();
	std::vector<Vector> points(in.size());
	Transform const transform = makeTransform();
	for (auto _ : state)
	{
		state.PauseTiming();
		// The in-place call overwrites its input, so each iteration restores the original points
		// with the timer paused; without this, each pass would transform the previous result.
		points = in;
		state.ResumeTiming();
		transform.rotateTranslate_l2p(points.data(), cms_numberOfPoints);
		benchmark::DoNotOptimize(points.data());
		benchmark::ClobberMemory();
	}
	state.SetItemsProcessed(state.iterations() * cms_numberOfPoints);
}
BENCHMARK(TransformPointsArrayInPlace);

// The reference: a plain row-major 3x4 matrix over the same arrays.
static void ReferencePlain3x4Multiply(benchmark::State & state)
{
	std::vector<Vector> const in = makePoints();
	std::vector<Vector> out(in.size());
	Transform const transform = makeTransform();
	Vector const & i = transform.getAxisI();
	Vector const & j = transform.getAxisJ();
	Vector const & k = transform.getAxisK();
	Vector const & p = transform.getPosition();
	// Row r holds the r components of axes I, J, K and of the position, so out = x*I + y*J + z*K +
	// position.
	float const m[12] = {i.x, j.x, k.x, p.x, i.y, j.y, k.y, p.y, i.z, j.z, k.z, p.z};
	for (auto _ : state)
	{
		for (size_t n = 0; n < in.size(); ++n)
		{
			float const x = in[n].x;
			float const y = in[n].y;
			float const z = in[n].z;
			out[n].x = m[0] * x + m[1] * y + m[2] * z + m[3];
			out[n].y = m[4] * x + m[5] * y + m[6] * z + m[7];
			out[n].z = m[8] * x + m[9] * y + m[10] * z + m[11];
		}
		benchmark::DoNotOptimize(out.data());
		benchmark::ClobberMemory();
	}
	state.SetItemsProcessed(state.iterations() * cms_numberOfPoints);
}
BENCHMARK(ReferencePlain3x4Multiply);
