#include "GlWorldBenchmarkScene.h"

#include "shared/appearance/MeshAppearanceTemplate.h"
#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderTemplateList.h"

#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/CrcString.h"
#include "shared/math/PackedArgb.h"
#include "shared/object/Object.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/ColoredQuadAppearance.h"
#include "clientTestSupport/SurfacelessGl.h"
#include "testSupport/AllocationCounter.h"
#include "testSupport/DataFileBuilder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

// A world of 400 objects seen by a world camera on the OpenGL ES back end on Mesa's software
// renderer, every primitive batched under the kit's depth-tested colour shader. Each object
// is a composite appearance read from files, of two mesh children of one geometry primitive
// of 200 vertices and 300 indices (50 small quads). The reference is the same 400 objects made
// with coloured-quad appearances of two primitives of 50 quads each: the same vertices and
// indices written into the batches. Each frame clears and ends with glFinish. The draw calls
// of a frame are counted from the GL call log before timing; the goal is at most 1.3 times
// the reference and the same draw calls.

namespace MeshAppearanceBenchmarkNamespace
{
	int const cms_columns = 20;
	int const cms_rows = 20;
	int const cms_quadsPerChild = 50;
	float const cms_quadSide = 0.02f;
	char const * const cms_shader = "shader/e_3d_color_z.sht";

	// Quad i of a child, in a 10 by 5 grid left of or right of the object's centre.
	ColoredQuads::Quad getQuad(int const quad, float const offset)
	{
		float const x = offset + static_cast<float>(quad % 10) * 0.03f - 0.15f;
		float const y = static_cast<float>(quad / 10) * 0.03f - 0.075f;
		return ColoredQuads::facingQuad(x, y, x + cms_quadSide, y + cms_quadSide, 0.0f, PackedArgb::white);
	}

	DataFileBuilder & vector(DataFileBuilder & file, Vector const & v)
	{
		return file.f32(v.x).f32(v.y).f32(v.z);
	}

	// One primitive of position and colour holding the child's quads, corners in the
	// coloured quads' order and indexed as they are.
	std::string makeGeometry()
	{
		DataFileBuilder file;
		file.form("GEOM").form("0000").form("PRIM").form("0001").chunk("SHDR").str(cms_shader).end();
		file.form("VBF ").chunk("0001");
		for (int flag = 0; flag < 9; ++flag)
			file.i8(flag == 0 || flag == 5 ? 1 : 0);
		file.i8(0).end().end();
		file.chunk("VRTX").i32(cms_quadsPerChild * 4);
		for (int quad = 0; quad < cms_quadsPerChild; ++quad)
			for (Vector const & corner : getQuad(quad, 0.0f).corners)
				vector(file, corner).u32(0xffffffffu);
		file.end().chunk("INDX").i32(cms_quadsPerChild * 6);
		for (int quad = 0; quad < cms_quadsPerChild; ++quad)
			for (int const corner : {0, 1, 2, 0, 2, 3})
				file.u16(static_cast<uint16>(quad * 4 + corner));
		file.end().chunk("BOX ");
		vector(file, Vector(-0.15f, -0.075f, 0.0f));
		vector(file, Vector(0.15f + cms_quadSide, 0.075f + cms_quadSide, 0.0f));
		file.end().end().end().end().end();
		return file.toIff();
	}

	void sharedForm(DataFileBuilder & file, float const halfWidth)
	{
		file.form("APPR").form("0000").chunk("SRC ").str("").end();
		file.form("BOXE").chunk("0000");
		vector(file, Vector(-halfWidth, -0.1f, -0.01f));
		vector(file, Vector(halfWidth, 0.1f, 0.01f));
		vector(file, Vector::zero).f32(halfWidth + 0.1f).end().end();
		file.form("NULL").end().form("NULL").end().end().end();
	}

	std::string makeMesh()
	{
		DataFileBuilder file;
		file.form("MESH").form("0001");
		sharedForm(file, 0.2f);
		file.chunk("GEOM").str("geometry/child.geo").end();
		file.form("PRIM").chunk("0000").str(cms_shader).str(cms_shader).end().end();
		return file.end().end().toIff();
	}

	// The two children a little left and right of the centre.
	std::string makeComposite()
	{
		DataFileBuilder file;
		file.form("CMPA").form("0002");
		sharedForm(file, 0.4f);
		for (float const x : {-0.17f, 0.17f})
		{
			file.chunk("APPR").str("appearance/child.msh");
			vector(file, Vector(x, 0.0f, 0.0f));
			vector(file, Vector(1.0f, 0.0f, 0.0f));
			vector(file, Vector(0.0f, 1.0f, 0.0f));
			vector(file, Vector(0.0f, 0.0f, 1.0f));
			file.end();
		}
		return file.end().end().toIff();
	}

	void runFrames(benchmark::State & state, bool const meshes)
	{
		SurfacelessGl gl(GlWorldBenchmarkScene::cms_size, GlWorldBenchmarkScene::cms_size);
		std::string error;
		if (!gl.create(error))
		{
			state.SkipWithError(error.c_str());
			return;
		}
		GlWorldBenchmarkScene world;
		world.kit.writeFile("geometry/child.geo", makeGeometry());
		world.kit.writeFile("appearance/child.msh", makeMesh());
		world.kit.writeFile("appearance/object.cmp", makeComposite());
		world.install(gl, SetupSharedEngine::Data());
		MeshAppearanceTemplate::install();
		std::shared_ptr<Shader> const shader = ShaderTemplateList::fetchShader(CrcString(cms_shader));
		for (int row = 0; row < cms_rows; ++row)
			for (int column = 0; column < cms_columns; ++column)
			{
				std::shared_ptr<Object> const object(new Object);
				object->setPosition_p(Vector(static_cast<float>(column) * 0.9f - 8.5f, static_cast<float>(row) * 0.9f - 8.5f, 10.0f));
				if (meshes)
					object->setAppearance(AppearanceTemplateList::createAppearance(CrcString("appearance/object.cmp"), object.get()));
				else
				{
					std::shared_ptr<ColoredQuadAppearance> const appearance = std::make_shared<ColoredQuadAppearance>(*object);
					for (float const x : {-0.17f, 0.17f})
					{
						std::vector<ColoredQuads::Quad> quads;
						for (int quad = 0; quad < cms_quadsPerChild; ++quad)
							quads.push_back(getQuad(quad, x));
						appearance->addPrimitive(std::make_shared<ColoredQuadPrimitive>(shader, quads));
					}
					object->setAppearance(appearance);
				}
				world.addObject(object);
			}
		world.addCamera();

		// One frame with the call log on, for the counts; the log is off while timing.
		world.countOneFrame(state);

		AllocationCounter const counter;
		for (auto _ : state)
			world.renderFrame();
		double const frames = state.iterations() ? static_cast<double>(state.iterations()) : 1.0;
		state.counters["allocationsPerFrame"] = static_cast<double>(counter.getAllocations()) / frames;
		state.SetItemsProcessed(state.iterations() * cms_columns * cms_rows);
	}
}

using namespace MeshAppearanceBenchmarkNamespace;

static void BM_FourHundredCompositesOfMeshesOnGl(benchmark::State & state)
{
	runFrames(state, true);
}
BENCHMARK(BM_FourHundredCompositesOfMeshesOnGl)->Unit(benchmark::kMicrosecond);

static void BM_FourHundredColoredQuadObjectsOnGl(benchmark::State & state)
{
	runFrames(state, false);
}
BENCHMARK(BM_FourHundredColoredQuadObjectsOnGl)->Unit(benchmark::kMicrosecond);
