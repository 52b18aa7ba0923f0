/*
 * Times building a skeletal mesh primitive from in-memory IFF bytes against a hand-written reader
 * of the same bytes. It also times skeleton updates against an explicit parent-first transform
 * loop. InstalledSkeletons builds the bytes once and writes a 60-bone skeleton file. It then
 * installs the engine, shaders and skeleton lists, and keeps the shader and skeleton templates and
 * a bone index-to-name map for the whole run. Both update benchmarks apply the same local
 * transforms from makeLocal and reset the root before each of 1,000 updates per iteration.
 */
#include "shared/skeletalAnimation/SkeletalMesh.h"
#include "shared/skeletalAnimation/Skeleton.h"
#include "shared/skeletalAnimation/SkeletonTemplate.h"
#include "shared/skeletalAnimation/SkeletonTemplateList.h"
#include "shared/graphics/ShaderTemplate.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/math/AxisAlignedBox.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Quaternion.h"
#include "shared/math/Transform.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"

#include "SkeletalBenchFiles.h"
#include "PlainLoads.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A skeletal mesh primitive of 60,000 vertices (position, colour, one set of two coordinates,
// one bone each, version "0003") read from IFF bytes in memory, beside plain loads of the same
// fields from the same bytes (integers little-endian, floats big-endian as the encoding keeps
// them) with the same bone-local conversion; and the update of a posed 60-bone skeleton beside
// the same multiplications in parent order over plain arrays, with the same box.

using namespace PlainLoads;

namespace SkeletalAnimationBenchmarkNamespace
{
	using namespace SkeletalBenchFiles;

	int const cms_numberOfVertices = 60000;
	int const cms_numberOfBones = 60;
	// Updates per timed iteration; items are reported per update.
	int const cms_updates = 1000;
	char const * const cms_skeletonName = "skeleton/bench.skt";

	std::string makePrimitiveBytes()
	{
		DataFileBuilder tree;
		tree.form("PRIM").form("0003").chunk("SHDR").str("shader/defaultshader.sht").end()
			.form("VBF ").chunk("0001").i8(1).i8(0).i8(0).i8(0).i8(0).i8(1).i8(0).i8(0).i8(0).i8(1).i8(2).end().end()
			.chunk("VRTX").i32(cms_numberOfVertices);
		// Each vertex takes 25 bytes: three position floats, a 32-bit colour, two coordinate
		// floats and one bone byte, the stride loadPlainly steps by.
		for (int i = 0; i < cms_numberOfVertices; ++i)
		{
			float const f = static_cast<float>(i);
			// Vertex 1000 is at (1, 0.5, -1), with colour 0xff0003e8, coordinates (1/60, 0.5) and
			// bone 1000 % 60 = 40.
			tree.f32(f * 0.001f).f32(f * 0.0005f).f32(-f * 0.001f).u32(0xff000000u | static_cast<uint32>(i)).f32(f / 60000.0f).f32(0.5f).i8(static_cast<int8>(i % cms_numberOfBones));
		}
		// A single triangle of indices 0, 1, 2 closes the primitive.
		tree.end().chunk("INDX").i32(3).u16(0).u16(1).u16(2).end().end().end();
		return tree.toIff();
	}

	struct InstalledSkeletons
	{
		// Members are built before the body, so the bytes exist before ExitChain::run clears
		// whatever an earlier benchmark left installed.
		InstalledSkeletons() :
			kit(),
			renderer(320, 240, true),
			bytes(makePrimitiveBytes())
		{
			// Benchmarks share one process: take down whatever an earlier one left installed.
			ExitChain::run();
			kit.writeFile(cms_skeletonName, makeSkeletonBytes(cms_numberOfBones));
			kit.installEngine();
			GraphicsInstalls::installShaders(&renderer);
			SkeletonTemplateList::install();
			SkeletonTemplate::install();
			// Held, so that every read finds them cached.
			shaderTemplate = ShaderTemplateList::fetch(CrcString("shader/defaultshader.sht"));
			skeletonTemplate = SkeletonTemplateList::fetch(CrcString(cms_skeletonName));
			// Maps each bone byte written into the vertices to a bone name for the primitive
			// reader.
			for (int bone = 0; bone < cms_numberOfBones; ++bone)
				boneMap.emplace(bone, CrcString(boneName(bone)));
		}

		~InstalledSkeletons()
		{
			// The held templates are released before SetupSharedEngine::remove, so no reference
			// outlives the engine that made them.
			shaderTemplate.reset();
			skeletonTemplate.reset();
			SetupSharedEngine::remove();
		}

		TestDataKit kit;
		NullRenderer renderer;
		// Built once in the constructor, so the timed loops never pay for generating 60,000
		// vertices.
		std::string const bytes;
		std::shared_ptr<ShaderTemplate const> shaderTemplate;
		std::shared_ptr<SkeletonTemplate const> skeletonTemplate;
		std::map<int32, CrcString> boneMap;
	};

	struct PlainPrimitive
	{
		std::vector<Vector> positions;
		std::vector<std::pair<float, float>> coordinates;
		std::vector<PackedArgb> colors;
		std::vector<int32> bones;
		AxisAlignedBox box;
	};

	// The same fields from the same bytes with plain loads, the mesh bones resolved by index
	// (the map names them in skeleton order), then the same conversion into bone space.
	void loadPlainly(std::string const & bytes, SkeletonTemplate const & skeletonTemplate, PlainPrimitive & primitive)
	{
		// Finds the vertex chunk's tag; skipping 8 bytes passes the tag and its 4-byte size to
		// reach the vertex count.
		size_t const chunk = bytes.find("VRTX");
		uint8 const * data = reinterpret_cast<uint8 const *>(bytes.data()) + chunk + 8;
		int const count = static_cast<int>(loadLittleEndian32(data));
		data += 4;
		primitive.positions.reserve(static_cast<size_t>(count));
		primitive.coordinates.reserve(static_cast<size_t>(count));
		primitive.colors.reserve(static_cast<size_t>(count));
		primitive.bones.reserve(static_cast<size_t>(count));
		// Offsets within a vertex: position at 0, 4 and 8, colour at 12, coordinates at 16 and 20,
		// and the bone byte at 24.
		for (int i = 0; i < count; ++i, data += 25)
		{
			Vector const position(loadBigEndianFloat(data), loadBigEndianFloat(data + 4), loadBigEndianFloat(data + 8));
			primitive.positions.push_back(position);
			// The box grows from the positions as read, before the bone-space conversion below.
			primitive.box.grow(position);
			primitive.colors.emplace_back(loadLittleEndian32(data + 12));
			primitive.coordinates.emplace_back(loadBigEndianFloat(data + 16), loadBigEndianFloat(data + 20));
			// Cast through int8 so the byte is read as signed, matching how i8 wrote it.
			primitive.bones.push_back(static_cast<int8>(data[24]));
		}
		// A second pass converts each position with rotateTranslate_p2l of its bone's bind
		// transform.
		for (size_t vertex = 0; vertex < primitive.positions.size(); ++vertex)
			primitive.positions[vertex] = skeletonTemplate.getBindTransform(primitive.bones[vertex]).rotateTranslate_p2l(primitive.positions[vertex]);
	}

	Transform makeLocal(int const bone)
	{
		// Bone 10 is offset (1, 0.1, 0) and yawed by 0.2, so every bone has a distinct transform.
		Transform local(Vector(1.0f, 0.01f * static_cast<float>(bone), 0.0f));
		local.yaw_l(0.02f * static_cast<float>(bone));
		return local;
	}
}

using namespace SkeletalAnimationBenchmarkNamespace;

static void BM_SkeletalMeshPrimitiveRead(benchmark::State & state)
{
	InstalledSkeletons const installed;
	for (auto _ : state)
	{
		// A fresh reader each iteration means the timing covers opening as well as parsing.
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("skeletalmesh/bench.skm", installed.bytes.data(), static_cast<int32>(installed.bytes.size()));
		SkeletalMesh::BindPosePrimitiveData const primitive(*reader, installed.skeletonTemplate, installed.boneMap);
		// Keeps the built positions observable, so the read is not optimised away.
		benchmark::DoNotOptimize(primitive.getPositions().data());
	}
	state.SetItemsProcessed(state.iterations() * cms_numberOfVertices);
}
BENCHMARK(BM_SkeletalMeshPrimitiveRead)->Unit(benchmark::kMillisecond);

// The reference: also opens a reader over a copy of the bytes, as the read does.
static void BM_SkeletalMeshPrimitivePlainLoads(benchmark::State & state)
{
	InstalledSkeletons const installed;
	for (auto _ : state)
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("skeletalmesh/bench.skm", installed.bytes.data(), static_cast<int32>(installed.bytes.size()));
		PlainPrimitive primitive;
		loadPlainly(installed.bytes, *installed.skeletonTemplate, primitive);
		benchmark::DoNotOptimize(primitive.positions.data());
	}
	state.SetItemsProcessed(state.iterations() * cms_numberOfVertices);
}
BENCHMARK(BM_SkeletalMeshPrimitivePlainLoads)->Unit(benchmark::kMillisecond);

// Each update follows a new pose of the root, as an animated skeleton's does.
static void BM_SkeletonUpdate(benchmark::State & state)
{
	InstalledSkeletons const installed;
	// All locals are set once here; only the root is reset inside the timed loop.
	std::shared_ptr<Skeleton> const skeleton = installed.skeletonTemplate->createSkeleton();
	for (int bone = 0; bone < cms_numberOfBones; ++bone)
		skeleton->setLocalTransform(bone, false, makeLocal(bone));
	Transform const root = makeLocal(0);
	for (auto _ : state)
	{
		for (int update = 0; update < cms_updates; ++update)
		{
			skeleton->setLocalTransform(0, false, root);
			skeleton->update();
		}
		benchmark::DoNotOptimize(skeleton->getTransforms().data());
	}
	state.SetItemsProcessed(state.iterations() * cms_updates);
}
BENCHMARK(BM_SkeletonUpdate)->Unit(benchmark::kMicrosecond);

static void BM_SkeletonUpdatePlainLoop(benchmark::State & state)
{
	InstalledSkeletons const installed;
	// Copied once outside the timing; the loop below reads each entry as that bone's parent index.
	std::vector<int32> const parents = installed.skeletonTemplate->getParentIndices();
	std::vector<Transform> locals;
	for (int bone = 0; bone < cms_numberOfBones; ++bone)
		locals.push_back(makeLocal(bone));
	std::vector<Transform> transforms(static_cast<size_t>(cms_numberOfBones));
	Transform const root = makeLocal(0);
	AxisAlignedBox box;
	for (auto _ : state)
	{
		for (int update = 0; update < cms_updates; ++update)
		{
			locals[0] = root;
			// The root has no parent, so its local transform is its world transform.
			transforms[0] = locals[0];
			for (size_t bone = 1; bone < transforms.size(); ++bone)
				transforms[static_cast<size_t>(parents[bone])].multiply(locals[bone], transforms[bone]);
			// Reset each update so the box reflects only the current pose, then grown from the
			// origin and every bone position.
			box = AxisAlignedBox();
			box.grow(Vector::zero);
			for (Transform const & transform : transforms)
				box.grow(transform.getPosition());
			// Observed per update, so the box work in the inner loop is not discarded.
			benchmark::DoNotOptimize(box);
		}
		benchmark::DoNotOptimize(transforms.data());
	}
	// One item per update, as in BM_SkeletonUpdate.
	state.SetItemsProcessed(state.iterations() * cms_updates);
}
BENCHMARK(BM_SkeletonUpdatePlainLoop)->Unit(benchmark::kMicrosecond);
