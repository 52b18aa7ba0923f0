// One frame of the world view's per-object draw events: 500 objects, 50 of them players,
// each hearing its overhead text and target display, then the players' chat bubbles in the
// order of their depth in the game camera's space, farthest first. Beside it the reference:
// one bare event fired on each object and a plain sort of the 50 players' depths.
#include "BenchmarkEngine.h"

#include "shared/game/SessionEvents.h"
#include "shared/window/ClientGameServerWindow.h"

#include "shared/graphics/Camera.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/property/DrawOverheadTextEvent.h"
#include "shared/userInterface/UiRenderer.h"

#include "shared/core/CrcString.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"
#include "shared/player/PlayerProperty.h"
#include "shared/player/PlayerPropertyTemplate.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace WorldViewDrawEventsBenchmarkNamespace
{
	uint32 const cms_objects = 500;
	// Every tenth object is a player.
	uint32 const cms_playerEvery = 10;

	// The game camera's frame is all the draw events use of it.
	class StillCamera : public Camera
	{
	public:
		void render(RenderInterface &) override {}
	};

	// The objects of a zone spread over a 50 × 50 square before the camera, the players among
	// them, and the subscribers that count what each object heard.
	class Scene
	{
	public:
		Scene() :
			playerTemplate(std::make_shared<PlayerPropertyTemplate>(CrcString("bench/player"))),
			camera(std::make_shared<StillCamera>())
		{
			Transform cameraTransform;
			cameraTransform.setPosition(Vector(0.0f, 10.0f, -30.0f));
			camera->setTransform_o2p(cameraTransform);
			for (uint32 id = 1; id <= cms_objects; ++id)
			{
				std::shared_ptr<Object> const object = std::make_shared<Object>();
				Transform transform;
				transform.setPosition(Vector(static_cast<float>((id * 7u) % 50u) - 25.0f, 0.0f, static_cast<float>((id * 13u) % 50u)));
				object->setTransform_o2p(transform);
				if (id % cms_playerEvery == 0)
					object->addProperty(std::make_shared<PlayerProperty>(*object, playerTemplate));
				DrawOverheadTextEvent::get().subscribe(*object, this, &Scene::onOverhead);
				DrawTargetUiEvent::get().subscribe(*object, this, &Scene::onTarget);
				DrawChatBubbleEvent::get().subscribe(*object, this, &Scene::onBubble);
				objects[id] = object;
			}
			player = objects[cms_playerEvery].get();
		}

		~Scene()
		{
			for (auto const & entry : objects)
			{
				DrawOverheadTextEvent::get().unsubscribe(*entry.second, this, &Scene::onOverhead);
				DrawTargetUiEvent::get().unsubscribe(*entry.second, this, &Scene::onTarget);
				DrawChatBubbleEvent::get().unsubscribe(*entry.second, this, &Scene::onBubble);
			}
		}

		void onOverhead(UiRenderer &, Camera const &) { ++overheads; }
		void onTarget(UiRenderer &, Camera const &, uint32, int32, CrcString const &) { ++targets; }
		void onBubble(UiRenderer &, RenderInterface &) { ++bubbles; }

		std::shared_ptr<PlayerPropertyTemplate const> const playerTemplate;
		std::shared_ptr<Camera> const camera;
		std::map<uint32, std::shared_ptr<Object>> objects;
		Object * player = nullptr;
		long overheads = 0;
		long targets = 0;
		long bubbles = 0;
	};
}

using namespace WorldViewDrawEventsBenchmarkNamespace;

static void BM_WorldViewDrawEventsOfOneFrame(benchmark::State & state)
{
	BenchmarkEngine::get();
	Scene scene;
	UiRenderer renderer;
	RenderInterface renderInterface;
	std::vector<ClientGameServerWindow::DepthSortedObject> players;
	for (auto _ : state)
	{
		players.clear();
		ClientGameServerWindow::fireObjectDrawEvents(scene.objects, scene.player, *scene.camera, renderer, players);
		ClientGameServerWindow::fireChatBubbles(players, renderer, renderInterface);
	}
	long const frames = static_cast<long>(state.iterations());
	if (scene.overheads != frames * cms_objects || scene.targets != scene.overheads || scene.bubbles != frames * (cms_objects / cms_playerEvery))
		state.SkipWithError("not every object heard its events");
	state.SetItemsProcessed(state.iterations() * cms_objects);
}
BENCHMARK(BM_WorldViewDrawEventsOfOneFrame)->Unit(benchmark::kMicrosecond);

// Reference: one event fired on each object and a plain sort of the players' depths.
static void BM_BareDispatchAndPlainSort(benchmark::State & state)
{
	BenchmarkEngine::get();
	Scene scene;
	UiRenderer renderer;
	std::vector<float> depths;
	std::vector<float> sorted;
	for (auto const & entry : scene.objects)
		if (entry.first % cms_playerEvery == 0)
			depths.push_back(entry.second->getPosition_w().z);
	for (auto _ : state)
	{
		for (auto const & entry : scene.objects)
			DrawOverheadTextEvent::fire(*entry.second, renderer, *scene.camera);
		sorted = depths;
		std::sort(sorted.begin(), sorted.end());
		benchmark::DoNotOptimize(sorted.data());
	}
	if (scene.overheads != static_cast<long>(state.iterations()) * cms_objects)
		state.SkipWithError("not every object heard its event");
	state.SetItemsProcessed(state.iterations() * cms_objects);
}
BENCHMARK(BM_BareDispatchAndPlainSort)->Unit(benchmark::kMicrosecond);
