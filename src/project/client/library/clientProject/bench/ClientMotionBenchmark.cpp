// One alter of 500 objects walking their zigzag paths with the client's motion property (which
// asks, each frame, whether a move-to runs and whether an ability target is to be faced).
// Beside it the reference: the same 500 objects, paths and frames with the game library's
// motion property, which the client's adds to.
#include "BenchmarkEngine.h"

#include "shared/motion/ClientMotionProperty.h"
#include "shared/motion/ClientMotionPropertyTemplate.h"

#include "shared/motion/MotionEvents.h"
#include "shared/motion/MotionProperty.h"
#include "shared/motion/MotionPropertyTemplate.h"

#include "shared/object/Object.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace ClientMotionBenchmarkNamespace
{
	int const cs_objectCount = 500;
	int const cs_pathPoints = 40;
	float const cs_frameSeconds = 1.0f / 30.0f;

	// Forty points zigzagging away from the start along +z.
	MotionPath makePath(Vector2d const & start)
	{
		MotionPath path;
		for (int point = 1; point <= cs_pathPoints; ++point)
			path.push_back(Vector2d(start.x + ((point % 2) != 0 ? 2.0f : -2.0f), start.y + 3.0f * static_cast<float>(point)));
		return path;
	}

	// 500 walkers of the template, each on its own path, in the world.
	class Walkers
	{
	public:
		explicit Walkers(PropertyTemplate const & motionTemplate)
		{
			for (int i = 0; i < cs_objectCount; ++i)
			{
				std::shared_ptr<Object> const object = std::make_shared<Object>();
				object->setPosition_p(Vector(static_cast<float>(i % 25) * 5.0f, 0.0f, static_cast<float>(i / 25) * 5.0f));
				std::shared_ptr<Property> const property = motionTemplate.createProperty(*object);
				object->addProperty(property);
				object->addToWorld();
				motions.push_back(static_cast<MotionProperty *>(property.get()));
				objects.push_back(object);
				restart(i);
			}
		}

		~Walkers()
		{
			for (std::shared_ptr<Object> const & object : objects)
				object->removeFromWorld();
		}

		Walkers(Walkers const &) = delete;
		Walkers & operator=(Walkers const &) = delete;

		// A walker near its path's end walks it again from where it stands.
		void restart(int const index)
		{
			Vector const position = objects[static_cast<size_t>(index)]->getPosition_w();
			Vector2d const start(position.x, position.z);
			MotionPath const path = makePath(start);
			SetMotionPathEvent::fire(*objects[static_cast<size_t>(index)], path, path.back());
		}

		void alterAll()
		{
			for (int i = 0; i < cs_objectCount; ++i)
			{
				objects[static_cast<size_t>(i)]->alter(cs_frameSeconds);
				if (motions[static_cast<size_t>(i)]->getMotionPath().size() < 2)
					restart(i);
			}
		}

		std::vector<std::shared_ptr<Object>> objects;
		std::vector<MotionProperty *> motions;
	};

	// Made once, after the engine.
	class Setup
	{
	public:
		static bool installEngine()
		{
			static_cast<void>(BenchmarkEngine::get());
			return true;
		}

		bool const installed = installEngine();
		std::shared_ptr<PropertyTemplate> const clientTemplate = ClientMotionPropertyTemplate::create();
		std::shared_ptr<PropertyTemplate> const sharedTemplate = MotionPropertyTemplate::create();
		Walkers client{*clientTemplate};
		Walkers shared{*sharedTemplate};
	};

	Setup & getSetup()
	{
		static Setup s_setup;
		return s_setup;
	}

	// Both kinds walked the same: the same positions after the same frames.
	bool sameWalk()
	{
		std::shared_ptr<PropertyTemplate> const clientTemplate = ClientMotionPropertyTemplate::create();
		std::shared_ptr<PropertyTemplate> const sharedTemplate = MotionPropertyTemplate::create();
		Walkers client(*clientTemplate);
		Walkers shared(*sharedTemplate);
		if (!dynamic_cast<ClientMotionProperty *>(client.motions.front()))
			return false;
		for (int frame = 0; frame < 90; ++frame)
		{
			client.alterAll();
			shared.alterAll();
		}
		for (int i = 0; i < cs_objectCount; ++i)
			if (client.objects[static_cast<size_t>(i)]->getTransform_o2w().getPosition() != shared.objects[static_cast<size_t>(i)]->getTransform_o2w().getPosition())
				return false;
		return true;
	}
}

using namespace ClientMotionBenchmarkNamespace;

static void BM_ClientMotionAlter(benchmark::State & state)
{
	Setup & setup = getSetup();
	if (!sameWalk())
		state.SkipWithError("the client's property walked otherwise than the game library's");
	for (auto _ : state)
	{
		setup.client.alterAll();
		benchmark::ClobberMemory();
	}
	state.SetItemsProcessed(state.iterations() * cs_objectCount);
}
BENCHMARK(BM_ClientMotionAlter)->Unit(benchmark::kMicrosecond);

// The reference: the game library's property on the same walks.
static void BM_ReferenceSharedMotionAlter(benchmark::State & state)
{
	Setup & setup = getSetup();
	for (auto _ : state)
	{
		setup.shared.alterAll();
		benchmark::ClobberMemory();
	}
	state.SetItemsProcessed(state.iterations() * cs_objectCount);
}
BENCHMARK(BM_ReferenceSharedMotionAlter)->Unit(benchmark::kMicrosecond);
