#include "BenchmarkKit.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/motion/MotionEvents.h"
#include "shared/motion/MotionProperty.h"
#include "shared/motion/MotionPropertyTemplate.h"

#include "shared/math/Math.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"

#include "testSupport/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

// A frame of 1,000 walking objects, each on a path of five points (legs of five units turning
// 30 degrees left and right, no collision) at the default template's speed and turn rate,
// beside a plain loop doing the same arithmetic per object on flat arrays: the heading from
// the forward axis, the turn toward the next point, its limit and slow-down, the walk along
// the path dropping passed points, and the new position and axes. Every 40 frames, before any
// object arrives, each is given its path again (outside the timing); the allocations of the
// timed frames are counted.

namespace MotionPropertyBenchmarkNamespace
{
	int const cs_walkers = 1000;
	int const cs_pathPoints = 5;
	int const cs_framesPerPath = 40;
	float const cs_frameSeconds = 1.0f / 30.0f;

	// Where each walker starts, on a grid, facing +z.
	Vector2d startOf(int const walker)
	{
		return Vector2d(static_cast<float>(walker % 40) * 50.0f, static_cast<float>(walker / 40) * 50.0f);
	}

	// Five points ahead of the start, each leg five units long, turning left and right.
	MotionPath pathFrom(Vector2d const & start)
	{
		MotionPath path;
		Vector2d point = start;
		float const legX = 5.0f * std::sin(Math::degreesToRadians(30.0f));
		float const legZ = 5.0f * std::cos(Math::degreesToRadians(30.0f));
		for (int i = 0; i < cs_pathPoints; ++i)
		{
			point += Vector2d(i % 2 == 0 ? legX : -legX, legZ);
			path.push_back(point);
		}
		return path;
	}

	Vector2d facingPointOf(MotionPath const & path)
	{
		return path.back() + Vector2d(0.0f, 10.0f);
	}

	class Walkers
	{
	public:
		Walkers()
		{
			static_cast<void>(getBenchmarkKit());
			std::shared_ptr<PropertyTemplate> const motionTemplate = MotionPropertyTemplate::create();
			for (int i = 0; i < cs_walkers; ++i)
			{
				std::shared_ptr<Object> const object = std::make_shared<Object>();
				object->addProperty(motionTemplate->createProperty(*object));
				object->addToWorld();
				m_objects.push_back(object);
				m_properties.push_back(object->getProperty(MotionProperty::getClassPropertyId()).get());
			}
		}

		~Walkers()
		{
			for (std::shared_ptr<Object> const & object : m_objects)
				object->removeFromWorld();
		}

		Walkers(Walkers const &) = delete;
		Walkers & operator=(Walkers const &) = delete;

		void start()
		{
			for (int i = 0; i < cs_walkers; ++i)
			{
				Object & object = *m_objects[static_cast<size_t>(i)];
				Vector2d const start = startOf(i);
				object.setTransform_o2p(Transform(Vector(start.x, 0.0f, start.y)));
				MotionPath const path = pathFrom(start);
				SetMotionPathEvent::fire(object, path, facingPointOf(path));
			}
		}

		void alter()
		{
			for (Property * const property : m_properties)
				benchmark::DoNotOptimize(property->alter(cs_frameSeconds));
		}

		bool allMoving() const
		{
			return std::all_of(m_properties.begin(), m_properties.end(), [](Property const * const property) { return static_cast<MotionProperty const *>(property)->isMoving(); });
		}

	private:
		std::vector<std::shared_ptr<Object>> m_objects;
		std::vector<Property *> m_properties;
	};

	// The same walkers as plain data.
	struct FlatWalker
	{
		float x;
		float z;
		float forward[3];
		float path[cs_pathPoints][2];
		int next;
		float facing[2];
		float axes[9];
	};

	class FlatWalkers
	{
	public:
		FlatWalkers() : m_walkers(static_cast<size_t>(cs_walkers)) {}

		void start()
		{
			for (int i = 0; i < cs_walkers; ++i)
			{
				FlatWalker & walker = m_walkers[static_cast<size_t>(i)];
				Vector2d const start = startOf(i);
				walker.x = start.x;
				walker.z = start.y;
				walker.forward[0] = 0.0f;
				walker.forward[1] = 0.0f;
				walker.forward[2] = 1.0f;
				MotionPath const path = pathFrom(start);
				for (int p = 0; p < cs_pathPoints; ++p)
				{
					walker.path[p][0] = path[static_cast<size_t>(p)].x;
					walker.path[p][1] = path[static_cast<size_t>(p)].y;
				}
				walker.next = 0;
				walker.facing[0] = facingPointOf(path).x;
				walker.facing[1] = facingPointOf(path).y;
			}
		}

		void alter()
		{
			float const speed = 10.0f;
			float const maximumTurn = Math::cms_twoPi * cs_frameSeconds;
			float const startAngle = SharedGameConfig::getTurnSlowdownMinimumAngle();
			float const endAngle = SharedGameConfig::getTurnSlowdownMaximumAngle();
			float const endFactor = SharedGameConfig::getTurnSlowdownSpeedFactor();
			for (FlatWalker & walker : m_walkers)
			{
				bool const pointFollows = walker.next + 1 < cs_pathPoints;
				float const facingX = pointFollows ? walker.path[walker.next][0] : walker.facing[0];
				float const facingZ = pointFollows ? walker.path[walker.next][1] : walker.facing[1];
				float const heading = std::atan2(walker.forward[0], walker.forward[2]);
				float const turn = Math::wrapAngle(std::atan2(facingX - walker.x, facingZ - walker.z) - heading);
				float const limited = std::min(std::max(turn, -maximumTurn), maximumTurn);
				float const clamped = std::min(std::max(std::abs(turn), startAngle), endAngle);
				float distance = (1.0f + (endFactor - 1.0f) * (clamped - startAngle) / (endAngle - startAngle)) * cs_frameSeconds * speed;
				for (;;)
				{
					float const dx = walker.path[walker.next][0] - walker.x;
					float const dz = walker.path[walker.next][1] - walker.z;
					float const toNext = std::sqrt(dx * dx + dz * dz);
					if (toNext >= distance)
					{
						walker.x += dx * (distance / toNext);
						walker.z += dz * (distance / toNext);
						break;
					}
					walker.x = walker.path[walker.next][0];
					walker.z = walker.path[walker.next][1];
					if (walker.next + 1 == cs_pathPoints)
						break;
					++walker.next;
					distance -= toNext;
				}
				float const newHeading = Math::wrapAngle(heading + limited);
				float const sine = std::sin(newHeading);
				float const cosine = std::cos(newHeading);
				float const axes[9] = {cosine, 0.0f, -sine, 0.0f, 1.0f, 0.0f, sine, 0.0f, cosine};
				std::copy(axes, axes + 9, walker.axes);
				walker.forward[0] = sine;
				walker.forward[2] = cosine;
			}
			benchmark::DoNotOptimize(m_walkers.data());
		}

	private:
		std::vector<FlatWalker> m_walkers;
	};

	template <typename Group>
	void walk(benchmark::State & state, Group & group)
	{
		size_t allocations = 0;
		int frame = 0;
		for (auto _ : state)
		{
			if (frame++ % cs_framesPerPath == 0)
			{
				state.PauseTiming();
				group.start();
				state.ResumeTiming();
			}
			size_t const before = AllocationCounter::getTotalAllocations();
			group.alter();
			allocations += AllocationCounter::getTotalAllocations() - before;
		}
		double const frames = state.iterations() ? static_cast<double>(state.iterations()) : 1.0;
		state.counters["allocationsPerFrame"] = static_cast<double>(allocations) / frames;
		state.SetItemsProcessed(state.iterations() * cs_walkers);
	}
}

using namespace MotionPropertyBenchmarkNamespace;

static void BM_MotionPropertyAlter1000(benchmark::State & state)
{
	Walkers walkers;
	// Every walker is still on its way when its path is given again.
	walkers.start();
	for (int frame = 0; frame + 1 < cs_framesPerPath; ++frame)
		walkers.alter();
	if (!walkers.allMoving())
		state.SkipWithError("a walker arrived before its path was given again");
	walk(state, walkers);
}
BENCHMARK(BM_MotionPropertyAlter1000);

// The reference: the same arithmetic over flat arrays.
static void BM_MotionFlatLoop1000(benchmark::State & state)
{
	FlatWalkers walkers;
	walk(state, walkers);
}
BENCHMARK(BM_MotionFlatLoop1000);
