// One frame of "DrawTargetUiEvent" on 200 creatures of the kit's sample kind, each drawing the
// kit's overhead page (name, level, con image and health bar) over its head. Beside it the
// reference: the same page rendered with the same labels at the same 200 screen points,
// worked out beforehand.
#include "BenchmarkEngine.h"

#include "shared/ai/ClientAiProperty.h"
#include "shared/ai/ClientAiPropertyTemplate.h"
#include "shared/ai/ConTable.h"
#include "shared/game/BarkAndAiLevelEvents.h"
#include "shared/game/SessionEvents.h"

#include "shared/ai/AiPropertyTemplate.h"
#include "shared/attribute/AttributeTableList.h"
#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/graphics/Camera.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/math/Sphere.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector2d.h"
#include "shared/object/Object.h"
#include "shared/property/PropertyTemplateList.h"
#include "shared/userInterface/FolderUiControl.h"
#include "shared/userInterface/ImageUiControl.h"
#include "shared/userInterface/ProgressBarUiControl.h"
#include "shared/userInterface/TextUiControl.h"
#include "shared/userInterface/UiBlendModeTable.h"
#include "shared/userInterface/UiColorTable.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/userInterface/UiRenderer.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/UiTextInstalls.h"

#include "starterDataKit/SampleKitFiles.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace CreatureOverheadBenchmarkNamespace
{
	int const cms_creatures = 200;

	class StillCamera : public Camera
	{
	public:
		void render(RenderInterface &) override {}
	};

	// The kit's pages, con table and sample creature's AI template over the user interface's
	// parts; 200 creatures of level 6 (the con table's key 5 for a player of level 1) spread
	// before the camera, and the screen points their pages stand at.
	class Setup
	{
	public:
		Setup()
		{
			// The engine first: a camera reads its configuration.
			BenchmarkEngine::get().installPageParts();
			camera = std::make_shared<StillCamera>();
			ProjectInitializeChain::install();
			ConTable::install();
			for (int i = 0; i < ProjectInitializeChain::getNumberOfEntries(); ++i)
				ProjectInitializeChain::runEntry(i);
			AttributeTableList::install();
			AiPropertyTemplate::install();
			ClientAiPropertyTemplate::install();

			camera->setViewport(Viewport(0, 0, 1136, 640));
			camera->addToWorld();
			std::shared_ptr<PropertyTemplate const> const aiTemplate = PropertyTemplateList::fetch(CrcString(SampleKitFiles::cms_sampleCreatureAiTemplateName));
			overheadPage = static_cast<ClientAiPropertyTemplate const &>(*aiTemplate).getOverheadPage();
			for (int i = 0; i < cms_creatures; ++i)
			{
				std::shared_ptr<Object> const creature = std::make_shared<Object>();
				// Not the player's target (0): the overhead page, as in the reference.
				creature->setNetworkId(i + 1);
				Transform transform;
				transform.setPosition(Vector(0.5f * (static_cast<float>(i % 20) - 10.0f), 0.0f, 10.0f + static_cast<float>(i / 20)));
				creature->setTransform_o2p(transform);
				std::shared_ptr<Property> const property = aiTemplate->createProperty(*creature);
				creature->addProperty(property);
				UpdateAiLevelEvent::fire(*creature, 6, 100.0f);
				creatures.push_back(creature);
				labels.push_back(&static_cast<ClientAiProperty &>(*property).getParameterInterface());
				// Only a head in view is drawn: every one, so that both loops draw 200 pages.
				Vector const head_w = creature->getPosition_w() + Vector(0.0f, 2.0f, 0.0f);
				int x = 0;
				int y = 0;
				if (camera->testSphereVisibility_w(Sphere(head_w, 0.0f)) && camera->project_w(head_w, x, y))
					points.push_back({Vector2d(static_cast<float>(x), static_cast<float>(y)), labels.back()});
			}
		}

		~Setup()
		{
			camera->removeFromWorld();
		}

		struct Point
		{
			Vector2d screen;
			UiParameterInterface * labels;
		};

		std::shared_ptr<StillCamera> camera;
		UiPage * overheadPage = nullptr;
		std::vector<std::shared_ptr<Object>> creatures;
		std::vector<UiParameterInterface *> labels;
		std::vector<Point> points;
	};

	Setup & getSetup()
	{
		static Setup s_setup;
		return s_setup;
	}

	// The texts and images one frame queued.
	size_t queued(UiRenderer const & renderer)
	{
		size_t items = 0;
		for (auto const & pass : renderer.getDrawCommand().getPasses())
			items += pass->texts.size() + pass->images.size();
		return items;
	}
}

using namespace CreatureOverheadBenchmarkNamespace;

static void BM_CreatureOverheadDrawTargetUi(benchmark::State & state)
{
	Setup & setup = getSetup();
	size_t items = 0;
	for (auto _ : state)
	{
		UiRenderer renderer;
		for (std::shared_ptr<Object> const & creature : setup.creatures)
			DrawTargetUiEvent::get().fire(*creature, renderer, *setup.camera, 0u, 1, CrcString());
		items = queued(renderer);
		benchmark::DoNotOptimize(items);
	}
	if (!setup.overheadPage || setup.points.size() != static_cast<size_t>(cms_creatures) || items == 0)
		state.SkipWithError("the creatures drew nothing");
	state.counters["queued"] = static_cast<double>(items);
	state.SetItemsProcessed(state.iterations() * cms_creatures);
}
BENCHMARK(BM_CreatureOverheadDrawTargetUi)->Unit(benchmark::kMicrosecond);

// Reference: the same page rendered with each creature's labels at its screen point.
static void BM_OverheadPageAtKnownPoints(benchmark::State & state)
{
	Setup & setup = getSetup();
	size_t items = 0;
	for (auto _ : state)
	{
		UiRenderer renderer;
		for (Setup::Point const & point : setup.points)
			setup.overheadPage->render(renderer, *point.labels, point.screen, false, std::string());
		items = queued(renderer);
		benchmark::DoNotOptimize(items);
	}
	if (!setup.overheadPage || items == 0)
	{
		state.SkipWithError(("the page drew nothing at " + std::to_string(setup.points.size()) + " points, page " + (setup.overheadPage ? (setup.overheadPage->findControl(CrcString("Name")) ? "with its name" : "without its name") : "missing")).c_str());
		return;
	}
	state.counters["queued"] = static_cast<double>(items);
	state.SetItemsProcessed(state.iterations() * cms_creatures);
}
BENCHMARK(BM_OverheadPageAtKnownPoints)->Unit(benchmark::kMicrosecond);
