// The quest manager's frame with the guide arrow on: the player's current quest is ready to
// turn in at a place 40 units away, behind a wall of the zone's collision, so each frame finds
// the walking path there and turns the arrow along its first leg. Beside it the reference:
// one path search between the same two points over the same collision.
#include "BenchmarkEngine.h"
#include "../test/game/SessionTestKit.h"

#include "shared/quest/ClientQuesterProperty.h"
#include "shared/quest/ClientQuesterPropertyTemplate.h"
#include "shared/quest/QuestManager.h"

#include "shared/collision/Collision.h"
#include "shared/collision/CollisionEvents.h"
#include "shared/collision/CollisionQuadrant.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/dungeon/DungeonTemplate.h"
#include "shared/quest/QuestTemplateList.h"

#include "shared/event/EventContext.h"
#include "shared/math/Vector2d.h"
#include "shared/object/Object.h"

#include "clientTestSupport/ClientSetUpInstalls.h"
#include "starterDataKit/QuestKitFiles.h"
#include "starterDataKit/SampleKitFiles.h"
#include "testSupport/CollisionFiles.h"
#include "testSupport/DungeonTemplateFiles.h"
#include "testSupport/ObjectBaselines.h"
#include "testSupport/QuesterBaselines.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace QuestManagerBenchmarkNamespace
{
	char const * const cs_dungeonName = "dungeon/bench_quest.dng";
	// The default quest has no tags: taken, it is ready to turn in.
	float const cs_turnIn[3] = {0.0f, 0.0f, 40.0f};

	// What the session model answers: the zone's template and collision.
	class ZoneAnswers
	{
	public:
		std::shared_ptr<DungeonTemplate const> answerDungeonTemplate() { return dungeonTemplate; }
		std::shared_ptr<Collision const> answerCollision() { return collision; }

		std::shared_ptr<DungeonTemplate const> dungeonTemplate;
		std::shared_ptr<Collision const> collision;
	};

	// A room 100 across around the player at the origin, with a wall 30 wide across the way
	// to the turn-in place and two blocks beside the way; the arrow's template a plain object.
	class Setup
	{
	public:
		Setup()
		{
			TestDataKit & data = BenchmarkEngine::get().data;
			BenchmarkEngine::get().installGameWindow();
			GameWindow::setQuestGuideArrowEnabled(true);
			data.writeFile(SampleKitFiles::cms_questGuideArrowName, SessionTestKitNamespace::objectTemplateFile({}));
			BenchmarkEngine::get().installClientGameConfig();
			BenchmarkEngine::get().installQuestTemplates();
			ClientSetUpInstalls::installGameQuestKinds();
			ClientQuesterPropertyTemplate::install();
			if (!Collision::Quadrant::isInstalled())
				Collision::Quadrant::install();

			DungeonTemplateFiles::DungeonFile dungeon;
			dungeon.questCompletions = {{QuestKitFiles::cms_defaultQuestName, {cs_turnIn[0], cs_turnIn[1], cs_turnIn[2]}}};
			data.writeFile(cs_dungeonName, DungeonTemplateFiles::makeDungeon(dungeon).toIff());
			answers.dungeonTemplate = std::make_shared<DungeonTemplate const>(CrcString(cs_dungeonName));
			std::vector<CollisionFiles::Polygon> const polygons{CollisionFiles::makeRoom(-50.0f, -50.0f, 50.0f, 50.0f), CollisionFiles::makeBlock(-12.0f, 18.0f, 18.0f, 20.0f),
				CollisionFiles::makeBlock(-30.0f, 5.0f, -24.0f, 11.0f), CollisionFiles::makeBlock(24.0f, 26.0f, 30.0f, 32.0f)};
			std::shared_ptr<Collision> const collision = Collision::load(*CollisionFiles::open(CollisionFiles::File(polygons)));
			collision->findPointsOfVisibility();
			collision->buildVisibilityGraph();
			answers.collision = collision;

			session = std::make_shared<LocalEventContext>();
			GetDungeonTemplateQuery::get().subscribe(*session, &answers, &ZoneAnswers::answerDungeonTemplate);
			GetCollisionQuery::get().subscribe(*session, &answers, &ZoneAnswers::answerCollision);
			manager = std::make_unique<QuestManager>(session);
			manager->initialize();
			manager->createGuideArrow();

			questerTemplate = std::make_shared<ClientQuesterPropertyTemplate>();
			player = std::make_shared<Object>();
			player->addProperty(questerTemplate->createProperty(*player));
			QuesterBaselines block;
			block.active = {{CrcString(QuestKitFiles::cms_defaultQuestName).getCrc(), 0}};
			ObjectBaselines::unpack(*player, block.bytes());
			PlayerChangedEvent::fire(*session, player);
		}

		ZoneAnswers answers;
		std::shared_ptr<LocalEventContext> session;
		std::unique_ptr<QuestManager> manager;
		std::shared_ptr<ClientQuesterPropertyTemplate const> questerTemplate;
		std::shared_ptr<Object> player;
	};

	Setup & getSetup()
	{
		static Setup setup;
		return setup;
	}
}

using namespace QuestManagerBenchmarkNamespace;

static void BM_QuestManagerFrameWithTheArrowOn(benchmark::State & state)
{
	Setup & setup = getSetup();
	for (auto _ : state)
		setup.manager->alter(1.0f / 60.0f);
	Vector target;
	std::shared_ptr<Object> const & arrow = setup.manager->getGuideArrow();
	if (!setup.manager->getGuideTarget(target) || target != Vector(cs_turnIn[0], cs_turnIn[1], cs_turnIn[2]) || !arrow || !arrow->isInWorld())
		state.SkipWithError("the arrow does not lead to the turn-in place");
	state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QuestManagerFrameWithTheArrowOn)->Unit(benchmark::kMicrosecond);

// Reference: the path search alone, from the player to the same place.
static void BM_ReferencePathToTheTurnInPlace(benchmark::State & state)
{
	Setup & setup = getSetup();
	std::deque<Vector2d> path;
	bool found = false;
	for (auto _ : state)
	{
		found = setup.answers.collision->findPath(Vector2d(0.0f, 0.0f), Vector2d(cs_turnIn[0], cs_turnIn[2]), path, 0.0f);
		benchmark::DoNotOptimize(path.front());
	}
	if (!found || path.size() < 2)
		state.SkipWithError("no path around the wall");
	state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReferencePathToTheTurnInPlace)->Unit(benchmark::kMicrosecond);
