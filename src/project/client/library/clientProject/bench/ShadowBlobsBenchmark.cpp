// One frame's blob shadows under 500 casting objects: the appearance's rebuild of its 2,000
// vertices. Beside it the reference: the same 2,000 vertices (the same corners, flattened, in
// the same colour) written by a plain loop over the objects into a reused vector.
#include "BenchmarkEngine.h"

#include "shared/appearance/ShadowBlobsAppearance.h"
#include "shared/property/ShadowBlobPropertyTemplate.h"
#include "shared/window/GameWindow.h"

#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/graphics/CameraView.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"
#include "shared/property/PropertyTemplateList.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "testSupport/DataFileBuilder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace ShadowBlobsBenchmarkNamespace
{
	// Each object gives four corners, so 500 objects make the 2,000 vertices that both benchmarks
	// count and that the rebuild's check expects.
	int const cs_objectCount = 500;
	// Written into the property file and reused for the reference corners, so both benchmarks
	// build squares of the same size.
	float const cs_halfExtent = 0.5f;

	class Setup
	{
	public:
		Setup()
		{
			TestDataKit & data = BenchmarkEngine::get().data;
			// Installed only when absent, so a Setup made after another install in the same
			// program does not install twice.
			if (!ShaderTemplateList::isInstalled())
				GraphicsInstalls::installShaders(nullptr);
			if (PropertyTemplateList::getClassNames().count(ShadowBlobPropertyTemplate::cms_tag) == 0)
				ShadowBlobPropertyTemplate::install();
			DataFileBuilder tree;
			// One "0000" chunk holding two floats, both the half extent, inside an "SBLP" form.
			tree.form("SBLP").chunk("0000").f32(cs_halfExtent).f32(cs_halfExtent).end().end();
			data.writeFile("property/shadowblob/bench.sbl", tree.toIff());
			propertyTemplate = ShadowBlobPropertyTemplate::create(CrcString("property/shadowblob/bench.sbl"), *DataFileReadInterface::open(CrcString("property/shadowblob/bench.sbl")));
			world = std::make_shared<GraphicsWorld>("bench");
			for (int i = 0; i < cs_objectCount; ++i)
			{
				std::shared_ptr<Object> const object = std::make_shared<Object>();
				object->addProperty(propertyTemplate->createProperty(*object));
				// Objects lie on a 25-wide grid with heights repeating every seven: object 30 sits
				// at x 5, z 1, y 0.2.
				object->setPosition_p(Vector(static_cast<float>(i % 25), 0.1f * static_cast<float>(i % 7), static_cast<float>(i / 25)));
				// Yaw grows by 0.01 per object, so no two squares share an orientation.
				object->yaw_o(0.01f * static_cast<float>(i));
				object->addNotification(world->getObjectNotification(), false);
				object->addToWorld();
				objects.push_back(object);
			}
			carrier = std::make_shared<Object>();
			appearance = std::make_shared<ShadowBlobsAppearance>(*carrier, world, ShaderTemplateList::fetchShader(CrcString("shader/e_3d_color_z.sht")));
			carrier->setAppearance(appearance);
			GameWindow::setHighQuality(true);
		}

		// Out of the world before the engine goes.
		~Setup()
		{
			for (std::shared_ptr<Object> const & object : objects)
				object->removeFromWorld();
		}

		std::shared_ptr<PropertyTemplate const> propertyTemplate;
		std::shared_ptr<GraphicsWorld> world;
		std::vector<std::shared_ptr<Object>> objects;
		std::shared_ptr<Object> carrier;
		std::shared_ptr<ShadowBlobsAppearance> appearance;
	};

	Setup & getSetup()
	{
		// Made on the first call, so the setup cost is paid once and outside every timed loop.
		static Setup s_setup;
		return s_setup;
	}
}

using namespace ShadowBlobsBenchmarkNamespace;

static void BM_ShadowBlobsRebuild(benchmark::State & state)
{
	Setup & setup = getSetup();
	CameraView const view;
	for (auto _ : state)
	{
		setup.appearance->updateShaderPrimitives(view, Transform::identity);
		benchmark::DoNotOptimize(setup.appearance->getPrimitive().getVertices().data());
	}
	// Checked after the loop: anything other than four vertices per object means some caster was
	// missed.
	if (setup.appearance->getPrimitive().getVertices().size() != static_cast<size_t>(cs_objectCount) * 4)
		state.SkipWithError("not every object cast its blob");
	state.SetItemsProcessed(state.iterations() * cs_objectCount * 4);
}
BENCHMARK(BM_ShadowBlobsRebuild)->Unit(benchmark::kMicrosecond);

// The reference: the same corners from each object's transform, written into a reused vector.
static void BM_ReferenceBlobVertices(benchmark::State & state)
{
	Setup & setup = getSetup();
	// The appearance's own vertex type, so the reference writes the same layout as the rebuild.
	std::vector<ShadowBlobsAppearance::LocalShaderPrimitive::Vertex> vertices;
	// Reserved once; clear() keeps the capacity, so the timed loop never reallocates.
	vertices.reserve(static_cast<size_t>(cs_objectCount) * 4);
	for (auto _ : state)
	{
		vertices.clear();
		for (std::shared_ptr<Object> const & object : setup.objects)
		{
			Transform const & transform = object->getTransform_o2w();
			Vector const & p = transform.getPosition();
			Vector const x = transform.getAxisI() * cs_halfExtent;
			Vector const z = transform.getAxisK() * cs_halfExtent;
			// The first channel fades with height as t = 255 − 255·|y|: at y = 0.2 it is 204, at y
			// = 0.6 it is 102, and any t below 1 (|y| near or past 1) is clamped to 0.
			int const t = static_cast<int>(255.0f - 255.0f * (p.y < 0.0f ? -p.y : p.y));
			PackedArgb const color(static_cast<uint8>(t < 1 ? 0 : t), 255, 255, 255);
			// The corners go around the square in order: −x−z, +x−z, +x+z, −x+z.
			for (Vector corner : {p - x - z, p + x - z, p + x + z, p - x + z})
			{
				// Every corner is flattened to the same height just above the ground, whatever the
				// object's height.
				corner.y = 0.005f;
				vertices.push_back({corner, color});
			}
		}
		benchmark::DoNotOptimize(vertices.data());
	}
	state.SetItemsProcessed(state.iterations() * cs_objectCount * 4);
}
BENCHMARK(BM_ReferenceBlobVertices)->Unit(benchmark::kMicrosecond);
