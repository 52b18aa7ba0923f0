/*
 * Compares 200 objects' overhead text properties, altered and drawn each frame, with the same
 * 1,000 texts queued straight into a UiRenderer. InstalledObjects is shared by both benchmarks. It
 * writes the property template into the kit, installs the shared and client engines, builds a
 * world and camera, and places 200 objects on a grid, each with a property showing five texts. It
 * then opens a scene and viewport that stay open for the whole benchmark. The destructor undoes
 * this in reverse: viewport and scene first, then the objects, camera, world and engine. The
 * reference projects each object once before timing and replays the resulting positions.
 */
#include "shared/clientEffect/property/OverheadTextProperty.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/GraphicsWorldCamera.h"
#include "shared/property/AddOverheadTextEvent.h"
#include "shared/property/DrawOverheadTextEvent.h"
#include "shared/setup/SetupClientEngine.h"
#include "shared/userInterface/UiBlendModeTable.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/core/Os.h"
#include "shared/math/Math.h"
#include "shared/object/Object.h"
#include "shared/property/PropertyTemplate.h"
#include "shared/property/PropertyTemplateList.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

// 200 objects in view, each showing 5 overhead texts, altered and drawn through their
// properties and submitted for 100 frames on the null renderer, beside the same 1,000 texts
// queued straight into the UI renderer at the places the properties put them and submitted:
// what the properties add is the ageing, one projection per object and the walk.

namespace OverheadTextBenchmarkNamespace
{
	// Screen size; their ratio, 1.775, is also the camera's aspect.
	int const cms_width = 1136;
	int const cms_height = 640;
	int const cms_numberOfObjects = 200;
	int const cms_textsPerObject = 5;
	int const cms_frames = 100;
	float const cms_frameTime = 1.0f / 60.0f;
	char const * const cms_templateName = "property/overheadtext/benchmark.otp";

	// Texts that live for the whole run and show one a frame (the line spacing cancels any
	// line height), rising slowly.
	std::string makeTemplate()
	{
		// One OVER form holding a single version 0002 chunk, returned as IFF bytes for the kit to
		// serve under cms_templateName.
		DataFileBuilder file;
		file.form("OVER").chunk("0002").f32(2.0f).str("<Default>").i32(0).i32(-1000).f32(1.0e6f).f32(1.0f).f32(1.0f).end().end();
		return file.toIff();
	}

	struct InstalledObjects
	{
		InstalledObjects()
		{
			// Benchmarks share one process: take down whatever an earlier one left installed.
			ExitChain::run();
			Os::setScreenSize(cms_width, cms_height);
			// Written into the kit so that PropertyTemplateList::fetch can read it further down.
			kit.writeFile(cms_templateName, makeTemplate());
			kit.installEngine();
			SetupClientEngine::install(SetupClientEngine::Data());
			InitializeChain::run();
			world = std::make_shared<GraphicsWorld>("benchmark");
			camera = std::shared_ptr<GraphicsWorldCamera>(new GraphicsWorldCamera(*world));
			camera->addToWorld();
			// A 90-degree field of view.
			camera->setFieldOfView(Math::cms_halfPi, static_cast<float>(cms_width) / static_cast<float>(cms_height));
			std::shared_ptr<PropertyTemplate const> const overheadText = PropertyTemplateList::fetch(CrcString(cms_templateName));
			// All 1,000 texts share one kind, the CRC of "_hitHealth".
			uint32 const kind = Crc::calculate("_hitHealth");
			for (int index = 0; index < cms_numberOfObjects; ++index)
			{
				std::shared_ptr<Object> const object = std::make_shared<Object>();
				// Grid of 20 columns by 10 rows at depth 20: x runs from -10 to 9 and y from -5 to
				// 4. For example, index 37 sits at (7, -4, 20).
				object->setPosition_p(Vector(static_cast<float>(index % 20 - 10), static_cast<float>(index / 20 - 5), 20.0f));
				std::shared_ptr<Property> const property = overheadText->createProperty(*object);
				object->addProperty(property);
				object->addToWorld();
				for (int text = 0; text < cms_textsPerObject; ++text)
					AddOverheadTextEvent::fire(*object, kind, std::to_string(100 + index * cms_textsPerObject + text));
				// Since the template shows one text a frame, five alters leave all five texts
				// showing before timing starts.
				for (int frame = 0; frame < cms_textsPerObject; ++frame)
					property->alter(cms_frameTime);
				objects.push_back(object);
				// A raw pointer, kept valid by the object holding the property; the destructor
				// clears these pointers before the objects go.
				properties.push_back(static_cast<OverheadTextProperty *>(property.get()));
			}
			// Left open across every iteration and closed in the destructor before the objects
			// leave the world.
			Graphics::beginScene(nullptr);
			Graphics::pushViewport(Viewport(0, 0, cms_width, cms_height));
		}

		~InstalledObjects()
		{
			Graphics::popViewport();
			Graphics::endScene();
			properties.clear();
			for (std::shared_ptr<Object> const & object : objects)
				object->removeFromWorld();
			objects.clear();
			camera->removeFromWorld();
			camera.reset();
			world.reset();
			SetupSharedEngine::remove();
		}

		TestDataKit kit;
		std::shared_ptr<GraphicsWorld> world;
		std::shared_ptr<GraphicsWorldCamera> camera;
		std::vector<std::shared_ptr<Object>> objects;
		std::vector<OverheadTextProperty *> properties;
	};

	// Each frame alters every property and fires its draw event into one UiRenderer, then submits
	// once. That counts 100 × 200 × 5 = 100,000 texts per iteration.
	void overheadTextProperties(benchmark::State & state)
	{
		InstalledObjects installed;
		UiRenderer uiRenderer;
		for (auto _ : state)
		{
			for (int frame = 0; frame < cms_frames; ++frame)
			{
				for (int index = 0; index < cms_numberOfObjects; ++index)
				{
					installed.properties[static_cast<size_t>(index)]->alter(cms_frameTime);
					DrawOverheadTextEvent::fire(*installed.objects[static_cast<size_t>(index)], uiRenderer, *installed.camera);
				}
				uiRenderer.submitDrawCommand(Vector2d(0.0f, 0.0f));
			}
		}
		state.SetItemsProcessed(state.iterations() * cms_frames * cms_numberOfObjects * cms_textsPerObject);
	}

	// The reference: the same texts, in the same font, colour and opacity, queued at the places
	// the properties put them when the run began.
	void plainTexts(benchmark::State & state)
	{
		InstalledObjects installed;
		struct Placed
		{
			int32 x;
			int32 y;
			std::string text;
			PackedArgb color;
		};
		std::vector<Placed> placed;
		for (size_t index = 0; index < installed.objects.size(); ++index)
		{
			int x = 0;
			int y = 0;
			if (!installed.camera->project_w(installed.objects[index]->getPosition_w() + Vector(0.0f, 2.0f, 0.0f), x, y))
				continue;
			for (OverheadTextProperty::TextData const & text : installed.properties[index]->getActiveTexts())
				placed.push_back(Placed{x, y - static_cast<int32>(text.offset), text.text, text.color});
		}
		// The same style name the template writes, and the default font blend mode.
		std::shared_ptr<Font> const & font = UiTextStyleTable::getFont(CrcString("<Default>"));
		uint32 const blendMode = UiBlendModeTable::getDefaultFontBlendMode();
		UiRenderer uiRenderer;
		for (auto _ : state)
		{
			for (int frame = 0; frame < cms_frames; ++frame)
			{
				for (Placed const & text : placed)
					uiRenderer.addText(font, blendMode, text.x, text.y, text.text.c_str(), text.color, UiRenderer::HA_center, UiRenderer::VA_center, false, PackedArgb(0u), static_cast<float>(text.color.getA()) / 255.0f);
				uiRenderer.submitDrawCommand(Vector2d(0.0f, 0.0f));
			}
		}
		state.SetItemsProcessed(state.iterations() * cms_frames * static_cast<int64_t>(placed.size()));
	}
}

using namespace OverheadTextBenchmarkNamespace;

// Registered under the function names, unlike the BM_ benchmarks in the other files.
BENCHMARK(overheadTextProperties)->Unit(benchmark::kMillisecond);
BENCHMARK(plainTexts)->Unit(benchmark::kMillisecond);
