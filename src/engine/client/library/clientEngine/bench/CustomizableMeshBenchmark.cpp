/*
 * Each benchmark builds its own Scene, and the Scene's constructor does the setup. It writes a
 * generated geometry file and a mesh file that names it into the test kit, installs the engine and
 * the two mesh appearance kinds, and fetches the mesh. It then keeps the mesh's first primitive
 * and a modifiable shader from that primitive's shader template. The build and write benchmarks
 * feed that primitive and shader to CustomizableMeshAppearanceTemplate::Primitive. The reference
 * loops read the same template vertex buffer and redo the tint and rectangle work through the
 * modulate and map helpers. The destructor drops the three held references before removing the
 * shared engine.
 */
#include "shared/appearance/CustomizableMeshAppearanceTemplate.h"
#include "shared/appearance/MeshAppearanceTemplate.h"
#include "shared/graphics/CameraView.h"
#include "shared/graphics/IndexBufferWriteStream.h"
#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderTemplate.h"
#include "shared/graphics/VertexBufferWriteStream.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"

#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/CrcString.h"
#include "shared/math/Rectangle2d.h"
#include "shared/math/Transform.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

// A reference mesh of one primitive of 20,000 vertices (position, colour, one set of two
// coordinates) on the fixed-function null renderer.
//
// Building: a template primitive tinted and mapped into an atlas rectangle, which copies the
// vertices and recolours and re-maps the copy; the reference copies the same bytes with memcpy
// and does the same channel products and coordinate mapping on them in a plain loop. Goal: at
// most 1.5 times the reference.
//
// Writing: the vertices of a drawable of that primitive written into a stream in world space;
// the reference is a memcpy of the same bytes and Transform::rotateTranslate_l2p over the
// positions as an array. Goal: at most 1.3 times the reference.

namespace CustomizableMeshBenchmarkNamespace
{
	int const cms_numberOfVertices = 20000;
	char const * const cms_shader = "shader/defaultshader.sht";
	PackedArgb const cms_tint(0xff, 0x80, 0xc0, 0x40);
	Rectangle2d const cms_rectangle(0.25f, 0.5f, 0.75f, 1.0f);

	std::string makeGeometry()
	{
		DataFileBuilder file;
		file.form("GEOM").form("0000").form("PRIM").form("0001").chunk("SHDR").str(cms_shader).end();
		// The format chunk is nine flag bytes, of which the first and sixth are set, followed by
		// two further bytes.
		file.form("VBF ").chunk("0001");
		for (int flag = 0; flag < 9; ++flag)
			file.i8(flag == 0 || flag == 5 ? 1 : 0);
		file.i8(1).i8(2).end().end();
		// Each vertex is three position floats, a colour word and two coordinate floats. The
		// coordinates f and 1 - f run from 0 up to just under 1.
		file.chunk("VRTX").i32(cms_numberOfVertices);
		for (int i = 0; i < cms_numberOfVertices; ++i)
		{
			float const f = static_cast<float>(i) / static_cast<float>(cms_numberOfVertices);
			// The colour's top byte is always 0xff; i * 97 is at most 1,939,903 for i < 20000, so
			// it stays below 2^24 and only varies the low three bytes.
			file.f32(f).f32(1.0f - f).f32(0.5f).u32(0xff000000u | static_cast<uint32>(i * 97)).f32(f).f32(1.0f - f);
		}
		// Only one triangle is indexed, so almost all of the primitive's size lies in its 20,000
		// vertices.
		file.end().chunk("INDX").i32(3).u16(0).u16(1).u16(2).end();
		file.chunk("BOX ").f32(0.0f).f32(0.0f).f32(0.5f).f32(1.0f).f32(1.0f).f32(0.5f).end();
		return file.end().end().end().end().toIff();
	}

	std::string makeMesh()
	{
		DataFileBuilder file;
		file.form("MESH").form("0001");
		file.form("APPR").form("0000").chunk("SRC ").str("").end();
		file.form("NULL").end().form("NULL").end().form("NULL").end().end().end();
		// This path must be the same one that Scene writes the geometry under, or the mesh cannot
		// load it.
		file.chunk("GEOM").str("geometry/large.geo").end();
		file.form("PRIM").chunk("0000").str(cms_shader).str(cms_shader).end().end();
		return file.end().end().toIff();
	}

	// The engine with the mesh kinds over a kit holding the large mesh, for one benchmark.
	struct Scene
	{
		Scene() : renderer(320, 240, true)
		{
			// Both files go into the kit before the engine is installed; the fetch at the end of
			// the constructor reads the mesh by the path written here.
			kit.writeFile("geometry/large.geo", makeGeometry());
			kit.writeFile("appearance/large.msh", makeMesh());
			kit.installEngine(SetupSharedEngine::Data());
			GraphicsInstalls::installShaders(&renderer);
			MeshAppearanceTemplate::install();
			CustomizableMeshAppearanceTemplate::install();
			mesh = AppearanceTemplateList::fetch(CrcString("appearance/large.msh"));
			// The mesh is taken to be a mesh appearance, and primitive 0 is its only primitive.
			primitive = mesh->asMeshAppearanceTemplate()->getPrimitive(0);
			shader = primitive->getShaderTemplate()->createModifiableShader();
		}

		~Scene()
		{
			// The references are released before SetupSharedEngine::remove, so nothing from the
			// mesh lists outlives the engine.
			shader.reset();
			primitive.reset();
			mesh.reset();
			SetupSharedEngine::remove();
		}

		TestDataKit kit;
		// Declared after the kit and constructed from the initialiser list;
		// GraphicsInstalls::installShaders is handed its address.
		NullRenderer renderer;
		std::shared_ptr<AppearanceTemplate const> mesh;
		std::shared_ptr<MeshAppearanceTemplate::Primitive const> primitive;
		std::shared_ptr<Shader> shader;
	};

	uint8 modulate(uint8 const channel, uint8 const tint)
	{
		// This is the channel product in the 0..255 range, truncated and clamped. For example,
		// channel 200 with tint 128 gives 200 * 128 / 255 = 100.39, so 100.
		float const product = static_cast<float>(channel) / 255.0f * (static_cast<float>(tint) / 255.0f) * 255.0f;
		return product >= 255.0f ? 255 : (product > 0.0f ? static_cast<uint8>(product) : 0);
	}

	int16 map(int16 const coordinate, float const low, float const high)
	{
		// The coordinate is 4096-based fixed point, moved into [low, high]. For example, 2048
		// (0.5) with low 0.25 and high 0.75 gives 0.25 + 0.5 * 0.5 = 0.5, so 2048. The result is
		// clamped to the int16 range.
		float const scaled = 4096.0f * (low + static_cast<float>(coordinate) / 4096.0f * (high - low));
		return static_cast<int16>(scaled < -32768.0f ? -32768.0f : (scaled > 32767.0f ? 32767.0f : scaled));
	}
}

using namespace CustomizableMeshBenchmarkNamespace;

static void BM_CustomizableBuildOfTwentyThousandVertices(benchmark::State & state)
{
	Scene scene;
	for (auto _ : state)
	{
		// A new primitive is built from the shared template primitive every iteration.
		// DoNotOptimize on its vertex data keeps the copy from being dropped.
		std::shared_ptr<CustomizableMeshAppearanceTemplate::Primitive> const built = std::make_shared<CustomizableMeshAppearanceTemplate::Primitive>(scene.primitive, scene.shader, cms_tint, cms_rectangle);
		benchmark::DoNotOptimize(built->getVertexBuffer()->getData());
	}
	state.SetItemsProcessed(state.iterations() * cms_numberOfVertices);
}
BENCHMARK(BM_CustomizableBuildOfTwentyThousandVertices)->Unit(benchmark::kMicrosecond);

static void BM_MemcpyAndPlainLoopOfTwentyThousandVertices(benchmark::State & state)
{
	Scene scene;
	SystemVertexBuffer const & source = scene.primitive->getVertexBuffer();
	VertexBufferFormat const & format = source.getFormat();
	// The offsets come from the template's own format, so the plain loop edits the same layout the
	// build copies.
	int const size = format.getVertexSize();
	int const colorOffset = format.getColor0Offset();
	int const uvOffset = format.getTextureCoordinateSetOffset(0);
	uint8 const tint[4] = {cms_tint.getR(), cms_tint.getG(), cms_tint.getB(), cms_tint.getA()};
	for (auto _ : state)
	{
		// Allocated each time, as the build allocates its copy.
		std::vector<uint8> copy(static_cast<size_t>(source.getDataSize()));
		memcpy(copy.data(), source.getData(), copy.size());
		for (int vertex = 0; vertex < cms_numberOfVertices; ++vertex)
		{
			uint8 * const bytes = copy.data() + vertex * size;
			for (int channel = 0; channel < 4; ++channel)
				bytes[colorOffset + channel] = modulate(bytes[colorOffset + channel], tint[channel]);
			int16 uv[2];
			// The two 16-bit coordinates are moved through memcpy because they sit at an arbitrary
			// byte offset inside the vertex. The first is mapped into X0..X1 and the second into
			// Y0..Y1.
			memcpy(uv, bytes + uvOffset, sizeof(uv));
			uv[0] = map(uv[0], cms_rectangle.getX0(), cms_rectangle.getX1());
			uv[1] = map(uv[1], cms_rectangle.getY0(), cms_rectangle.getY1());
			memcpy(bytes + uvOffset, uv, sizeof(uv));
		}
		benchmark::DoNotOptimize(copy.data());
		benchmark::ClobberMemory();
	}
	state.SetItemsProcessed(state.iterations() * cms_numberOfVertices);
}
BENCHMARK(BM_MemcpyAndPlainLoopOfTwentyThousandVertices)->Unit(benchmark::kMicrosecond);

static void BM_CustomizableWriteVerticesOfTwentyThousand(benchmark::State & state)
{
	Scene scene;
	// The primitive, its drawable and the drawable's world transform are all set up once, so the
	// loop times only writeVertices.
	std::shared_ptr<CustomizableMeshAppearanceTemplate::Primitive> const built = std::make_shared<CustomizableMeshAppearanceTemplate::Primitive>(scene.primitive, scene.shader, cms_tint, cms_rectangle);
	std::shared_ptr<ShaderPrimitive> const drawable = built->createShaderPrimitive();
	Transform transform(Vector(1.0f, 2.0f, 3.0f));
	transform.yaw_l(0.5f);
	drawable->update(CameraView(), transform, std::shared_ptr<Extent const>());
	SystemVertexBuffer const & copy = *built->getVertexBuffer();
	std::vector<uint8> vertices(static_cast<size_t>(copy.getDataSize()));
	// Three indices are enough for the single triangle.
	std::vector<uint16> indices(3);
	for (auto _ : state)
	{
		// The streams are constructed anew each iteration over the same memory, so every write
		// starts at the beginning of both buffers.
		VertexBufferWriteStream vertexStream(copy.getFormat(), vertices.data(), static_cast<int>(vertices.size()));
		IndexBufferWriteStream indexStream(indices.data(), static_cast<int>(indices.size() * sizeof(uint16)));
		drawable->writeVertices(vertexStream, indexStream, 0);
		benchmark::DoNotOptimize(vertices.data());
		benchmark::ClobberMemory();
	}
	state.SetItemsProcessed(state.iterations() * cms_numberOfVertices);
}
BENCHMARK(BM_CustomizableWriteVerticesOfTwentyThousand)->Unit(benchmark::kMicrosecond);

static void BM_MemcpyAndRotateTranslateOfTwentyThousand(benchmark::State & state)
{
	Scene scene;
	SystemVertexBuffer const & source = scene.primitive->getVertexBuffer();
	// The transform is the same as the write benchmark's: a translation of (1, 2, 3) turned 0.5
	// about yaw.
	Transform transform(Vector(1.0f, 2.0f, 3.0f));
	transform.yaw_l(0.5f);
	std::vector<uint8> vertices(static_cast<size_t>(source.getDataSize()));
	std::vector<Vector> positions(static_cast<size_t>(cms_numberOfVertices), Vector(0.25f, 0.5f, 0.75f));
	for (auto _ : state)
	{
		memcpy(vertices.data(), source.getData(), vertices.size());
		transform.rotateTranslate_l2p(positions.data(), cms_numberOfVertices);
		benchmark::DoNotOptimize(vertices.data());
		benchmark::DoNotOptimize(positions.data());
		benchmark::ClobberMemory();
	}
	state.SetItemsProcessed(state.iterations() * cms_numberOfVertices);
}
BENCHMARK(BM_MemcpyAndRotateTranslateOfTwentyThousand)->Unit(benchmark::kMicrosecond);
