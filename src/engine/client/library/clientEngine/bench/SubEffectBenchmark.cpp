#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/clientEffect/ClientEffectObjectTemplate.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/Light.h"
#include "shared/graphics/LightData.h"
#include "shared/setup/SetupClientEngine.h"

#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/appearance/SetColorMultiplierEvent.h"
#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/math/FloatArgb.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"
#include "shared/object/GetLinearVelocityQuery.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/setup/SetupSharedEngine.h"
#include "shared/world/World.h"
#include "shared/world/WorldObjectNotification.h"

#include "clientTestSupport/ClientEffectFiles.h"
#include "clientTestSupport/NullClientData.h"
#include "starterDataKit/ShaderKitFiles.h"
#include "testSupport/AllocationCounter.h"
#include "testSupport/TestDataKit.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

// One frame of 500 playing client effects, each attached to a target with two child objects
// of the kit's mesh, with a colour-multiplier track (white to black) and a light track (green
// to white, intensity 1 to 3), both over the window (0, 100000): the effects altered through
// the list of a world, their sub-effects made in the first frame. The reference keeps the
// same windows, colours and intensities in flat arrays, computes the same factors, colours
// and light values each frame, and fires the same "SetColorMultiplierEvent"s on the same
// targets and children (parent first) and sets the same values on 500 lights; it also keeps
// what following the targets gives, each effect's transform (its target's times its offset),
// its velocity (its target's, asked of the target) and each light's position (at its effect). Goal: within 2 times the reference, and no
// allocation per frame after the first.

namespace SubEffectBenchmarkNamespace
{
	int const cms_effects = 500;
	float const cms_frameTime = 1.0f / 60.0f;
	float const cms_windowEnd = 100000.0f;
	PackedArgb const cms_lightStart(255, 0, 255, 0);
	PackedArgb const cms_lightEnd(255, 255, 255, 255);
	float const cms_startIntensity = 1.0f;
	float const cms_endIntensity = 3.0f;

	std::string makeEffect()
	{
		ClientEffectFiles::Modifier tint{"tint", 0.0f, cms_windowEnd, false, false, "ColorMultiplierSubEffectModifier", "SFMC", "0000", DataFileBuilder()};
		tint.kindData.chunk("DATA").u32(0xffffffffu).f32(1.0f).f32(1.0f).u32(0xff000000u).f32(1.0f).f32(1.0f).end();
		ClientEffectFiles::Modifier glow{"glow", 0.0f, cms_windowEnd, false, false, "LightSubEffectModifier", "SEML", "0001", DataFileBuilder()};
		glow.kindData.form("SCLR").chunk("0000").u32(cms_lightStart.getArgb()).u32(cms_lightEnd.getArgb()).i8(0).f32(60.0f).f32(cms_startIntensity).f32(cms_endIntensity).end().end();
		ClientEffectFiles::Track light{"light", {glow}, "LightSubEffectTemplate", -1, "SFTL", "0000", DataFileBuilder()};
		light.kindData.form("HARD").chunk("0000").str("").f32(2.0f).end().end();
		ClientEffectFiles::Effect effect;
		effect.tracks = {{"tint", {tint}, "ColorMultiplierSubEffectTemplate", -1, "SETC", "0000", DataFileBuilder()}, light};
		return ClientEffectFiles::makeFile(effect).toIff();
	}

	class WorldData : public NullClientData
	{
	public:
		GraphicsWorld * getGraphicsWorld() override { return graphicsWorld.get(); }
		void addObject(std::shared_ptr<Object> const &) override {}

		std::shared_ptr<GraphicsWorld> graphicsWorld = std::make_shared<GraphicsWorld>("effects");
	};

	// The client engine over the kit with the null renderer, and 500 targets with two mesh
	// children each, in the world.
	struct Scene
	{
		Scene()
		{
			// Benchmarks share one process: take down whatever an earlier one left installed.
			ExitChain::run();
			kit.writeFile("clienteffect/benchmark.cef", makeEffect());
			kit.installEngine();
			SetupClientEngine::install(SetupClientEngine::Data());
			InitializeChain::run();
			data = std::make_shared<WorldData>();
			for (int i = 0; i < cms_effects; ++i)
			{
				std::shared_ptr<Object> const target = std::make_shared<Object>();
				target->setPosition_p(Vector(static_cast<float>(i % 25), 0.0f, static_cast<float>(i / 25)));
				for (int child = 0; child < 2; ++child)
				{
					std::shared_ptr<Object> const mesh = std::make_shared<Object>();
					mesh->setAppearance(AppearanceTemplateList::createAppearance(CrcString(ShaderKitFiles::cms_defaultMeshName), mesh.get()));
					mesh->setPosition_p(Vector(child == 0 ? -0.5f : 0.5f, 1.0f, 0.0f));
					target->addChildObject(mesh, CrcString());
				}
				target->addToWorld();
				targets.push_back(target);
			}
		}

		~Scene()
		{
			for (std::shared_ptr<Object> const & object : effects)
				if (object->isInWorld())
					object->removeFromWorld();
			effects.clear();
			for (std::shared_ptr<Object> const & object : targets)
				object->removeFromWorld();
			targets.clear();
			world.removeAllObjects();
			data.reset();
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
		}

		TestDataKit kit;
		// Made once the engine is there.
		std::shared_ptr<WorldData> data;
		World world{"benchmark", false, false};
		WorldObjectNotification notification{&world, 0};
		std::vector<std::shared_ptr<Object>> targets;
		std::vector<std::shared_ptr<Object>> effects;
	};

	void recordAllocations(benchmark::State & state, AllocationCounter const & counter)
	{
		double const frames = state.iterations() ? static_cast<double>(state.iterations()) : 1.0;
		state.counters["allocationsPerFrame"] = static_cast<double>(counter.getAllocations()) / frames;
		state.SetItemsProcessed(state.iterations() * cms_effects);
	}

	void effectsThroughAWorld(benchmark::State & state)
	{
		Scene scene;
		std::shared_ptr<ClientEffectObjectTemplate const> const effectTemplate = std::dynamic_pointer_cast<ClientEffectObjectTemplate const>(ObjectTemplateList::fetch(CrcString("clienteffect/benchmark.cef")));
		if (!effectTemplate)
		{
			state.SkipWithError("no effect template");
			return;
		}
		for (std::shared_ptr<Object> const & target : scene.targets)
		{
			std::shared_ptr<Object> const effect = ClientEffectObject::createAttached(*scene.data, effectTemplate, target, nullptr, Transform::identity);
			effect->addNotification(&scene.notification, false);
			effect->addToWorld();
			scene.effects.push_back(effect);
		}
		// The first frame makes the sub-effects, their lights among them.
		scene.world.alter(0, cms_frameTime);
		if (scene.data->graphicsWorld->getNumberOfObjects(GraphicsWorld::LI_lights) != cms_effects)
		{
			state.SkipWithError("the lights were not made");
			return;
		}

		AllocationCounter const counter;
		for (auto _ : state)
			scene.world.alter(0, cms_frameTime);
		recordAllocations(state, counter);
	}

	// The same windows, colours and values in flat arrays, one entry per effect.
	void flatArrays(benchmark::State & state)
	{
		Scene scene;
		std::vector<float> times(cms_effects, cms_frameTime);
		std::vector<float> windowStarts(cms_effects, 0.0f);
		std::vector<float> windowEnds(cms_effects, cms_windowEnd);
		std::vector<FloatArgb> startColors(cms_effects, FloatArgb(1.0f, 1.0f, 1.0f, 1.0f));
		std::vector<FloatArgb> endColors(cms_effects, FloatArgb(1.0f, 0.0f, 0.0f, 0.0f));
		std::vector<FloatArgb> currentColors(cms_effects, FloatArgb(0.0f, 0.0f, 0.0f, 0.0f));
		std::vector<PackedArgb> lightStarts(cms_effects, cms_lightStart);
		std::vector<PackedArgb> lightEnds(cms_effects, cms_lightEnd);
		std::vector<float> startIntensities(cms_effects, cms_startIntensity);
		std::vector<float> endIntensities(cms_effects, cms_endIntensity);
		std::vector<Transform> offsets(cms_effects, Transform::identity);
		std::vector<Transform> effectTransforms(cms_effects);
		std::vector<Vector> lightOffsets(cms_effects, Vector(0.0f, 0.0f, 0.0f));
		std::vector<Vector> lightPositions(cms_effects);
		std::vector<Vector> velocities(cms_effects);
		std::vector<std::shared_ptr<Light>> lights;
		LightData lightData;
		lightData.setType(2);
		lightData.setColor(PackedArgb(255, 255, 255, 255));
		lightData.setRange(2.0f);
		for (int i = 0; i < cms_effects; ++i)
			lights.push_back(std::make_shared<Light>(lightData));

		auto const channel = [](uint8 const s, uint8 const e, float const t) {
			return static_cast<uint8>((static_cast<int>(s) + static_cast<int>(std::trunc(static_cast<float>(static_cast<int>(e) - static_cast<int>(s)) * t))) & 0xff);
		};
		auto const frame = [&] {
			for (int i = 0; i < cms_effects; ++i)
			{
				scene.targets[i]->getTransform_o2w().multiply(offsets[i], effectTransforms[i]);
				lightPositions[i] = effectTransforms[i].rotateTranslate_l2p(lightOffsets[i]);
				velocities[i] = GetLinearVelocityQuery::ask(*scene.targets[i]);
				float const time = times[i];
				float const t = std::clamp(std::fabs(time - windowStarts[i]) / std::fabs(windowEnds[i] - windowStarts[i]), 0.0f, 1.0f);
				FloatArgb const color = FloatArgb::linearInterpolate(startColors[i], endColors[i], t);
				if (!(color == currentColors[i]))
				{
					Object & target = *scene.targets[i];
					SetColorMultiplierEvent::fire(target, color);
					for (int child = 0; child < target.getNumberOfChildObjects(); ++child)
						SetColorMultiplierEvent::fire(*target.getChildObject(child), color);
				}
				currentColors[i] = color;
				PackedArgb const & s = lightStarts[i];
				PackedArgb const & e = lightEnds[i];
				lights[i]->setColor(PackedArgb(channel(s.getA(), e.getA(), t), channel(s.getR(), e.getR(), t), channel(s.getG(), e.getG(), t), channel(s.getB(), e.getB(), t)));
				lights[i]->setIntensity(startIntensities[i] + (endIntensities[i] - startIntensities[i]) * t);
				times[i] = time + cms_frameTime;
			}
		};
		frame();

		AllocationCounter const counter;
		for (auto _ : state)
		{
			frame();
			benchmark::DoNotOptimize(effectTransforms.data());
			benchmark::DoNotOptimize(lightPositions.data());
			benchmark::DoNotOptimize(velocities.data());
		}
		recordAllocations(state, counter);
	}
}

using namespace SubEffectBenchmarkNamespace;

static void BM_FiveHundredColourAndLightEffectsThroughAWorld(benchmark::State & state)
{
	effectsThroughAWorld(state);
}
BENCHMARK(BM_FiveHundredColourAndLightEffectsThroughAWorld)->Unit(benchmark::kMicrosecond);

static void BM_FiveHundredColourAndLightValuesFromFlatArrays(benchmark::State & state)
{
	flatArrays(state);
}
BENCHMARK(BM_FiveHundredColourAndLightValuesFromFlatArrays)->Unit(benchmark::kMicrosecond);
