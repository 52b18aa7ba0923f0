/*
 * Times writing skinned vertices through the engine's shader primitives against a hand-written
 * loop over the same data. InstalledCharacters writes the skeleton, mesh, hierarchy, table and
 * template files, installs the engine, then creates each character, poses its skeleton directly,
 * refreshes its primitives and collects them in one list. The first case feeds every collected
 * primitive into shared vertex and index write streams, moving the base vertex on by each
 * primitive's vertex count. The second copies the first primitive's bind-pose data and every
 * skeleton's transforms into plain vectors outside the timed loop, then does the world transforms
 * and vertex writes itself. Both count vertices per iteration.
 */
#include "shared/graphics/CameraView.h"
#include "shared/graphics/IndexBufferWriteStream.h"
#include "shared/graphics/ShaderPrimitive.h"
#include "shared/graphics/VertexBufferWriteStream.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"
#include "shared/skeletalAnimation/SkeletalAppearance.h"
#include "shared/skeletalAnimation/SkeletalAppearanceTemplate.h"
#include "shared/skeletalAnimation/Skeleton.h"

#include "shared/animation/AnimationPropertyTemplate.h"
#include "shared/appearance/AppearanceTemplate.h"
#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Quaternion.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/SkeletalAnimationInstalls.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"

#include "SkeletalBenchFiles.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

// 100 characters of 2,000 vertices (position, colour, one set of two coordinates) over 40
// bones, each in a pose of its own, written by their skinned primitives into one batch
// stream, the world bone transforms included. Beside it, the same world transforms made in a
// plain loop and each vertex's transformed position, colour and coordinate pair written into
// an array of plain structs, with the same indices. Goal: at most 1.5 times the reference.

namespace SkeletalSkinningBenchmarkNamespace
{
	using namespace SkeletalBenchFiles;

	int const cms_characters = 100;
	int const cms_vertices = 2000;
	int const cms_bones = 40;
	// One triangle per character. Vertex and index buffers in both cases are sized as characters
	// times these per-mesh counts.
	int const cms_indices = 3;
	char const * const cms_shader = "shader/defaultshader.sht";
	char const * const cms_skeletonName = "skeleton/bench.skt";
	char const * const cms_meshName = "skeletalmesh/bench.skm";
	char const * const cms_hierarchyName = "animationstatehierarchy/bench.ash";
	char const * const cms_tableName = "logicalanimationtable/bench.lat";
	char const * const cms_templateName = "appearance/bench.sat";

	std::string makeMeshBytes()
	{
		DataFileBuilder tree;
		// The bone map names the skeleton and then all 40 bones in index order, so a vertex's bone
		// byte below indexes this list.
		tree.form("SMSH").form("0006").chunk("BMAP").str(cms_skeletonName).i8(static_cast<int8>(cms_bones));
		for (int bone = 0; bone < cms_bones; ++bone)
			tree.str(boneName(bone));
		tree.end();
		tree.form("PRIM").form("0003").chunk("SHDR").str(cms_shader).end()
			.form("VBF ").chunk("0001").i8(1).i8(0).i8(0).i8(0).i8(0).i8(1).i8(0).i8(0).i8(0).i8(1).i8(2).end().end()
			.chunk("VRTX").i32(cms_vertices);
		// Each vertex is three position floats, a packed colour, one coordinate pair and one bone
		// byte. For example, vertex 41 is at (0.041, 0.0205, -0.041), has colour 0xff000000 |
		// 3977, coordinates (0.0205, 0.5) and bone 1. The largest i * 97 is 193903, which stays
		// below 2^24, so the top byte of every colour stays 0xff.
		for (int i = 0; i < cms_vertices; ++i)
		{
			float const f = static_cast<float>(i);
			tree.f32(f * 0.001f).f32(f * 0.0005f).f32(-f * 0.001f).u32(0xff000000u | static_cast<uint32>(i * 97)).f32(f / cms_vertices).f32(0.5f).i8(static_cast<int8>(i % cms_bones));
		}
		// The three indices 0, 1, 2 match cms_indices, and the remaining ends close the
		// primitive's version form and PRIM.
		tree.end().chunk("INDX").i32(cms_indices).u16(0).u16(1).u16(2).end().end().end();
		return tree.end().end().toIff();
	}

	std::string makeHierarchyBytes()
	{
		DataFileBuilder tree;
		tree.form("ASH ").form("0000").chunk("DATA").f32(0.1f).end();
		tree.form("STAT").form("0001").chunk("DATA").str("stand").f32(0.0f).f32(0.0f).end().form("LOOP");
		tree.chunk("DC08").str("default");
		// The directional entry lists "idle" eight times, once per direction, so every direction
		// resolves to the table's one entry.
		for (int direction = 0; direction < 8; ++direction)
			tree.str("idle");
		tree.end().end().form("TRNS").form("0000").end().end();
		tree.form("FIDG").chunk("DATA").f32(0.0f).f32(0.0f).end().end();
		tree.end().end();
		return tree.end().end().toIff();
	}

	std::string makeTableBytes()
	{
		DataFileBuilder tree;
		tree.form("LAT ").form("0004").form("DATA");
		tree.chunk("ANIM").str("idle").str("animation/defaultanimation.ans").f32(0.25f).i8(0).i8(0).str("").i16(0).i8(0).i8(1).end();
		tree.chunk("ASH ").str(cms_hierarchyName).end();
		return tree.end().end().end().toIff();
	}

	std::string makeTemplateBytes()
	{
		DataFileBuilder tree;
		// Ties the skeleton, mesh and table written by InstalledCharacters into the appearance
		// each character is created from.
		tree.form("SAT ").form("0000").chunk("SKT ").str(cms_skeletonName).end().chunk("SMSH").str(cms_meshName).end().chunk("LAT ").str(cms_tableName).end();
		return tree.end().end().toIff();
	}

	// The characters in the world, each skeleton posed and every primitive up to date.
	struct InstalledCharacters
	{
		// The install order matches the crowd benchmark: files first, installs, InitializeChain,
		// then the characters, which need the fetched template.
		InstalledCharacters() :
			kit(),
			renderer(320, 240, true)
		{
			// Benchmarks share one process: take down whatever an earlier one left installed.
			ExitChain::run();
			kit.writeFile(cms_skeletonName, makeSkeletonBytes(cms_bones));
			kit.writeFile(cms_meshName, makeMeshBytes());
			kit.writeFile(cms_hierarchyName, makeHierarchyBytes());
			kit.writeFile(cms_tableName, makeTableBytes());
			kit.writeFile(cms_templateName, makeTemplateBytes());
			kit.installEngine();
			GraphicsInstalls::installShaders(&renderer);
			SkeletalAnimationInstalls::install();
			SkeletalAppearance::install();
			SkeletalAppearanceTemplate::install();
			InitializeChain::run();

			std::shared_ptr<AppearanceTemplate const> const appearanceTemplate = AppearanceTemplateList::fetch(CrcString(cms_templateName));
			for (int character = 0; character < cms_characters; ++character)
			{
				std::shared_ptr<Object> const object = std::make_shared<Object>();
				object->addProperty(AnimationPropertyTemplate::create()->createProperty(*object));
				object->setAppearance(appearanceTemplate->createAppearance(object.get()));
				// Characters sit on a 10 by 10 grid, so character 23 stands at (3, 0, 2). Each is
				// also yawed by 0.1 times its index, which gives every object-to-world transform
				// its own rotation.
				object->setPosition_p(Vector(static_cast<float>(character % 10), 0.0f, static_cast<float>(character / 10)));
				object->yaw_o(0.1f * static_cast<float>(character));
				object->addToWorld();
				SkeletalAppearance & appearance = *object->getAppearance()->asSkeletalAppearance();
				Skeleton & skeleton = *appearance.getSkeleton();
				for (int bone = 0; bone < cms_bones; ++bone)
				{
					// Each character gets its own pose: character 3, bone 2 uses an angle of 0.05,
					// and every bone of that character is offset 0.03 along y.
					float const angle = 0.01f * static_cast<float>(character + bone);
					skeleton.setLocalTransform(bone, false, Transform(Vector(bone == 0 ? 0.0f : 1.0f, 0.01f * static_cast<float>(character), 0.0f), Quaternion(std::sin(angle), 0.0f, 0.0f, std::cos(angle))));
				}
				// The skeleton is updated and the primitives refreshed once here, outside the
				// timed loops, so the benchmarks measure only the vertex writing.
				skeleton.update();
				appearance.updateShaderPrimitives(CameraView(), object->getTransform_o2w());
				// Appends this character's primitives to the shared list, which the benchmarks
				// then expect to hold exactly one per character.
				appearance.fillShaderPrimitives(primitives, false);
				objects.push_back(object);
			}
		}

		// Drops the primitives before the objects leave the world, and removes the engine last.
		~InstalledCharacters()
		{
			primitives.clear();
			for (std::shared_ptr<Object> const & object : objects)
				object->removeFromWorld();
			objects.clear();
			SetupSharedEngine::remove();
		}

		TestDataKit kit;
		NullRenderer renderer;
		std::vector<std::shared_ptr<Object>> objects;
		std::vector<std::shared_ptr<ShaderPrimitive>> primitives;
	};

	// One reference output vertex: the transformed position, the colour as a 32-bit ARGB value and
	// one coordinate pair, six 4-byte fields in all.
	struct PlainVertex
	{
		float x;
		float y;
		float z;
		uint32 color;
		float u;
		float v;
	};
}

using namespace SkeletalSkinningBenchmarkNamespace;

static void BM_SkinnedPrimitivesIntoOneBatchStream(benchmark::State & state)
{
	InstalledCharacters const installed;
	// The buffers below assume exactly one primitive per character, so any other count skips the
	// run rather than writing past them.
	if (static_cast<int>(installed.primitives.size()) != cms_characters)
	{
		state.SkipWithError("a character without its primitive");
		return;
	}
	// Every character uses the same mesh, so the first primitive's format serves the whole batch
	// buffer.
	VertexBufferFormat const format = installed.primitives.front()->getVertexBufferFormat();
	std::vector<uint8> vertices(static_cast<size_t>(cms_characters * cms_vertices * format.getVertexSize()));
	std::vector<uint16> indices(static_cast<size_t>(cms_characters * cms_indices));
	for (auto _ : state)
	{
		// Both streams are rebuilt each iteration so writing restarts at the front of the buffers.
		// The index stream is given its size in bytes.
		VertexBufferWriteStream vertexStream(format, vertices.data(), static_cast<int>(vertices.size()));
		IndexBufferWriteStream indexStream(indices.data(), static_cast<int>(indices.size() * sizeof(uint16)));
		int baseVertex = 0;
		for (std::shared_ptr<ShaderPrimitive> const & primitive : installed.primitives)
		{
			primitive->writeVertices(vertexStream, indexStream, baseVertex);
			// Given the mesh's 2000 vertices, character k starts at base vertex 2000 * k, so its
			// indices land on its own vertices in the shared stream.
			baseVertex += ShaderPrimitive::getVertexCount(primitive->getCounts());
		}
		benchmark::ClobberMemory();
	}
	state.SetItemsProcessed(state.iterations() * cms_characters * cms_vertices);
}
BENCHMARK(BM_SkinnedPrimitivesIntoOneBatchStream)->Unit(benchmark::kMicrosecond);

static void BM_SkinningReferencePlainLoop(benchmark::State & state)
{
	InstalledCharacters const installed;
	if (static_cast<int>(installed.primitives.size()) != cms_characters)
	{
		state.SkipWithError("a character without its primitive");
		return;
	}
	// The same data, taken out into plain arrays first.
	SkeletalMesh::BindPosePrimitiveData const & data = static_cast<SkeletalAppearance::LocalShaderPrimitive const &>(*installed.primitives.front()).getPrimitiveData();
	std::vector<Vector> const positions = data.getPositions();
	std::vector<int32> const bones = data.getBoneIndices();
	std::vector<uint32> colors;
	// Colours are unpacked to ARGB values once here, so the timed loop only copies them.
	for (PackedArgb const & color : data.getColors())
		colors.push_back(color.getArgb());
	std::vector<std::pair<float, float>> const coordinates = data.getTextureCoordinates();
	std::vector<uint16> const meshIndices = data.getIndices();
	std::vector<Transform> objectTransforms;
	std::vector<Transform> objectToWorld;
	for (std::shared_ptr<Object> const & object : installed.objects)
	{
		std::vector<Transform> const & transforms = object->getAppearance()->asSkeletalAppearance()->getSkeleton()->getTransforms();
		// Concatenates the skeletons' transforms in character order, so character c's bone b sits
		// at c * 40 + b; for example, character 2, bone 5 is at 85.
		objectTransforms.insert(objectTransforms.end(), transforms.begin(), transforms.end());
		objectToWorld.push_back(object->getTransform_o2w());
	}

	std::vector<PlainVertex> vertices(static_cast<size_t>(cms_characters * cms_vertices));
	std::vector<uint16> indices(static_cast<size_t>(cms_characters * cms_indices));
	// Reused for each character and overwritten with that character's 40 world bone transforms
	// before its vertices are written.
	std::vector<Transform> world(static_cast<size_t>(cms_bones));
	for (auto _ : state)
	{
		PlainVertex * out = vertices.data();
		uint16 * outIndex = indices.data();
		for (int character = 0; character < cms_characters; ++character)
		{
			Transform const * const skeleton = objectTransforms.data() + character * cms_bones;
			for (int bone = 0; bone < cms_bones; ++bone)
				objectToWorld[static_cast<size_t>(character)].multiply(skeleton[bone], world[static_cast<size_t>(bone)]);
			for (int vertex = 0; vertex < cms_vertices; ++vertex, ++out)
			{
				// The vertex's bone index picks its world transform: vertex 41 uses bone 1, and
				// its bind position is mapped through that transform.
				Vector const position = world[static_cast<size_t>(bones[static_cast<size_t>(vertex)])].rotateTranslate_l2p(positions[static_cast<size_t>(vertex)]);
				*out = PlainVertex{position.x, position.y, position.z, colors[static_cast<size_t>(vertex)], coordinates[static_cast<size_t>(vertex)].first, coordinates[static_cast<size_t>(vertex)].second};
			}
			// Offsets the mesh indices by the character's first vertex, the same base the
			// primitives receive from the batch loop.
			for (uint16 const index : meshIndices)
				*outIndex++ = static_cast<uint16>(index + character * cms_vertices);
		}
		// Forces the writes to the output arrays to count as observed, as in the primitive case.
		benchmark::ClobberMemory();
	}
	state.SetItemsProcessed(state.iterations() * cms_characters * cms_vertices);
}
BENCHMARK(BM_SkinningReferencePlainLoop)->Unit(benchmark::kMicrosecond);
