/*
 * Tests how SkeletalMeshList loads skeletal mesh files. The fixture's load writes a MeshFile under
 * a name and fetches it back. A table of cases then checks the warnings, the bounding boxes and
 * the first primitive's bone indices, positions moved into bone space, colours, coordinates,
 * indices and vertex format. Further tests cover fatal versions, the 16-bit vertex limit, counts
 * and indices past the data, bones above 127, verifySkeleton, the source chunk and the default
 * mesh. A last test fetches before install, with no fixture.
 */
#include "SkeletalTestKit.h"

#include "shared/skeletalAnimation/SkeletalMesh.h"
#include "shared/skeletalAnimation/SkeletalMeshList.h"
#include "shared/skeletalAnimation/SkeletonTemplate.h"
#include "shared/skeletalAnimation/SkeletonTemplateList.h"

#include "shared/graphics/ShaderTemplate.h"
#include "shared/graphics/VertexBufferFormat.h"

#include "shared/core/Exception.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// This file is compiled together with others of its folder: its names stay apart.
namespace SkeletalMeshTestScope
{

using namespace SkeletalTestKit;

namespace SkeletalMeshTestNamespace
{
	// This is one (u, v) pair, in the form getTextureCoordinates returns.
	typedef std::pair<float, float> Pair;

	// Only the first "{file}" is replaced, and each expected warning holds at most one.
	std::string replaceFile(std::string text, std::string const & fileName)
	{
		size_t const at = text.find("{file}");
		if (at != std::string::npos)
			text.replace(at, 6, fileName);
		return text;
	}

	// Each axis must lie within 1e-5, and what labels any failure.
	void expectNear(Vector const & actual, Vector const & expected, std::string const & what)
	{
		EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
		EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
		EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
	}

	// A primitive's version defaults to "0003". Cases pass "0002" to get weight lists and indices
	// wider than 16 bits.
	MeshPrimitive primitive(std::vector<MeshVertex> const & vertices, std::vector<int32> const & indices, char const * const version = "0003")
	{
		MeshPrimitive result;
		result.version = version;
		result.vertices = vertices;
		result.indices = indices;
		return result;
	}

	// A mesh's version defaults to "0006", and cases pass "0005" for the older bone map.
	MeshFile mesh(std::vector<std::pair<int16, std::string>> const & bones, std::vector<MeshPrimitive> const & primitives, char const * const version = "0006")
	{
		MeshFile result;
		result.version = version;
		result.bones = bones;
		result.primitives = primitives;
		return result;
	}

	MeshVertex withSets(MeshVertex vertex, std::vector<std::vector<float>> const & sets)
	{
		vertex.sets = sets;
		return vertex;
	}

	// The vertex sits on bone 0 but its weight list is emptied, which draws the "unweighted"
	// warning.
	MeshVertex unweighted(Vector const & position)
	{
		MeshVertex result = vertex(position, 0);
		result.weights.clear();
		return result;
	}

	// The given (bone, weight) pairs replace the kit's weights.
	MeshVertex weighted(Vector const & position, std::vector<std::pair<int32, float>> const & weights)
	{
		MeshVertex result = vertex(position, 0);
		result.weights = weights;
		return result;
	}

	// Mesh bones 0 and 1 map to "root" and "spine_upper".
	std::vector<std::pair<int16, std::string>> const cms_rootAndSpine{{0, "root"}, {1, "spine_upper"}};

	class SkeletalMeshTest : public SkeletalTest
	{
	protected:
		// The file is written first, so the fetch reads exactly these bytes.
		std::shared_ptr<SkeletalMesh const> load(std::string const & fileName, MeshFile const & file)
		{
			write(fileName, meshFile(file));
			return SkeletalMeshList::fetch(CrcString(fileName.c_str()));
		}
	};
}

using namespace SkeletalMeshTestNamespace;

// The three bones bind at (1, 0, 0), (1, 2, 0) and (1, 5, 0); the second and third are
// turned a quarter about z, so a point d from them is (d.y, -d.x, d.z) in their space.
TEST_F(SkeletalMeshTest, FilesGiveTheirWarningsBonesAndVertices)
{
	struct Case
	{
		char const * what;
		MeshFile file;
		std::vector<std::string> warnings;
		int primitives;
		// These are the skeleton bone indices expected for each vertex, in order.
		std::vector<int32> bones;
		std::vector<Vector> positions;
		std::vector<uint32> colors;
		std::vector<Pair> pairs;
		// Only the case with a missing skeleton sets this, and then boxMin and boxMax go
		// unchecked.
		bool emptyBox;
		Vector boxMin;
		Vector boxMax;
		// These are the flags the loaded vertex format must show, which are not always the flags
		// written.
		uint32 flags = 0x21;
		// An empty list means the format must have no coordinate sets.
		std::vector<int8> dimensions = {};
		// An empty list leaves the indices unchecked.
		std::vector<uint16> indices = {};
	};

	MeshFile mismatch = mesh(cms_rootAndSpine, {primitive({vertex(Vector(1.0f, 0.0f, 0.0f), 0), vertex(Vector(1.0f, 4.0f, 0.0f), 1)}, {0, 1, 1})});
	// A count of 3 claims one more name than the map holds, which draws "bone mismatch". Vertex
	// (1, 4, 0) on spine_upper, which binds at (1, 2, 0), is d = (0, 2, 0) from it, or (2, 0, 0)
	// in its turned space.
	mismatch.count = 3;

	MeshFile noFlags = mesh({{0, "root"}}, {primitive({withSets(vertex(Vector(4.0f, 4.0f, 4.0f), 0), {{0.25f, 0.5f}})}, {0, 0, 0})});
	// The case expects the stored (4, 4, 4) and its colour to be ignored. The origin less root's
	// (1, 0, 0) gives (-1, 0, 0), the colour reads 0 and the box stays at zero.
	noFlags.primitives[0].flags = 0;
	noFlags.primitives[0].dimensions = {2};

	MeshFile secondSet = mesh({{0, "root"}}, {primitive({withSets(vertex(Vector(1.0f, 1.0f, 0.0f), 0), {{0.25f, 0.5f}, {0.75f}}), withSets(vertex(Vector(1.0f, 2.0f, 0.0f), 0), {{0.25f, 0.5f}, {0.125f}})}, {0, 1, 0})});
	// The second set stands: a set of one value gives pairs (0.75, 0) and (0.125, 0).
	secondSet.primitives[0].dimensions = {2, 1};
	MeshFile wideSets = mesh({{0, "root"}}, {primitive({withSets(vertex(Vector(1.0f, 1.0f, 0.0f), 0), {{0.1f, 0.2f, 0.3f}, {0.5f, 0.625f, 0.7f, 0.8f}})}, {0, 0, 0})});
	wideSets.primitives[0].dimensions = {3, 4};
	// The first two values of the four-value set give (0.5, 0.625), and the format is expected to
	// report 0x23.
	wideSets.primitives[0].flags = 0x3f;

	// Indices of 0x10002, 0x20000 and 0x7fff0001 keep their low 16 bits, 2, 0 and 1, so each still
	// points into the three vertices.
	MeshFile overflowIndex = mesh({{0, "root"}}, {primitive({vertex(Vector(1.0f, 0.0f, 0.0f), 0), vertex(Vector(1.0f, 0.0f, 0.0f), 0), vertex(Vector(1.0f, 0.0f, 0.0f), 0)}, {0x10002, 0x20000, 0x7fff0001}, "0002")});

	MeshFile missingSkeleton = mesh({{0, "root"}}, {primitive({vertex(Vector(1.0f, 0.0f, 0.0f), 0)}, {0, 0, 0})});
	missingSkeleton.skeleton = "skeleton/missing.skt";
	MeshFile defaultSkeleton = mesh({{0, "root"}}, {primitive({vertex(Vector(1.0f, 2.0f, 3.0f), 0)}, {0, 0, 0})});
	// Naming the default skeleton file draws no "Missing skeleton" warning, and the vertex stays
	// at (1, 2, 3).
	defaultSkeleton.skeleton = SkeletonTemplateList::cms_defaultFileName;

	// In the 0005 case "ROOT" becomes root, and the first of the two index-1 names, "Head",
	// becomes head, bone 2 at (1, 5, 0), so vertex (1, 5, 0) becomes zero. In the index-200 case
	// the name is never found, so the vertex falls to bone 0: (1, 5, 0) less (1, 0, 0) is (0, 5,
	// 0). In the 0002 weights case the half-and-half vertex follows its second bone: (1, 2, 1)
	// less (1, 2, 0) gives (0, 0, 1).
	std::vector<Case> const cases{
		{"0006 map of fewer names than its count; a vertex on the turned bone", mismatch, {"{file}: bone mismatch"}, 1,
			{0, 1}, {Vector::zero, Vector(2.0f, 0.0f, 0.0f)}, {0xff102030u, 0xff102030u}, {{0.0f, 0.0f}, {0.0f, 0.0f}}, false, Vector(1.0f, 0.0f, 0.0f), Vector(1.0f, 4.0f, 0.0f)},
		{"0005 map: the first of a repeated index stands, names lower-cased",
			mesh({{0, "ROOT"}, {1, "Head"}, {1, "spine_upper"}}, {primitive({vertex(Vector(1.0f, 5.0f, 0.0f), 1), vertex(Vector(2.0f, 0.0f, 0.0f), 0)}, {0, 1, 0})}, "0005"), {}, 1,
			{2, 0}, {Vector::zero, Vector(1.0f, 0.0f, 0.0f)}, {0xff102030u, 0xff102030u}, {{0.0f, 0.0f}, {0.0f, 0.0f}}, false, Vector(1.0f, 0.0f, 0.0f), Vector(2.0f, 5.0f, 0.0f)},
		{"0002 weights: none gives bone 0, two the second's bone",
			mesh(cms_rootAndSpine, {primitive({unweighted(Vector(1.0f, 0.0f, 0.0f)), weighted(Vector(1.0f, 2.0f, 1.0f), {{0, 0.5f}, {1, 0.5f}})}, {0, 1, 0}, "0002")}),
			{"SkeletalMesh [{file}], vertex[0] is unweighted!", "SkeletalMesh [{file}], vertex[1] is weighted to more than one bone!"}, 1,
			{0, 1}, {Vector::zero, Vector(0.0f, 0.0f, 1.0f)}, {0xff102030u, 0xff102030u}, {{0.0f, 0.0f}, {0.0f, 0.0f}}, false, Vector(1.0f, 0.0f, 0.0f), Vector(1.0f, 2.0f, 1.0f)},
		{"a bone the skeleton lacks, and a mesh bone the map lacks",
			mesh({{0, "root"}, {1, "tail"}}, {primitive({vertex(Vector(2.0f, 0.0f, 0.0f), 1), vertex(Vector(3.0f, 0.0f, 0.0f), 5)}, {0, 1, 0})}),
			{"Bone [tail] in skm [{file}] not found in bound skeleton [skeleton/three.skt]", "Bone [] in skm [{file}] not found in bound skeleton [skeleton/three.skt]"}, 1,
			{0, 0}, {Vector(1.0f, 0.0f, 0.0f), Vector(2.0f, 0.0f, 0.0f)}, {0xff102030u, 0xff102030u}, {{0.0f, 0.0f}, {0.0f, 0.0f}}, false, Vector(2.0f, 0.0f, 0.0f), Vector(3.0f, 0.0f, 0.0f)},
		{"a 0005 index above 127 is never found",
			mesh({{200, "head"}, {0, "root"}}, {primitive({weighted(Vector(1.0f, 5.0f, 0.0f), {{200, 1.0f}})}, {0, 0, 0}, "0002")}, "0005"),
			{"Bone [] in skm [{file}] not found in bound skeleton [skeleton/three.skt]"}, 1,
			{0}, {Vector(0.0f, 5.0f, 0.0f)}, {0xff102030u}, {{0.0f, 0.0f}}, false, Vector(1.0f, 5.0f, 0.0f), Vector(1.0f, 5.0f, 0.0f)},
		{"no position or colour flag", noFlags, {}, 1,
			{0}, {Vector(-1.0f, 0.0f, 0.0f)}, {0u}, {{0.25f, 0.5f}}, false, Vector::zero, Vector::zero, 0x0, {2}},
		{"two sets: the second stands, a set of one gives v 0", secondSet, {}, 1,
			{0, 0}, {Vector(0.0f, 1.0f, 0.0f), Vector(0.0f, 2.0f, 0.0f)}, {0xff102030u, 0xff102030u}, {{0.75f, 0.0f}, {0.125f, 0.0f}}, false, Vector(1.0f, 1.0f, 0.0f), Vector(1.0f, 2.0f, 0.0f), 0x21, {2, 1}},
		{"three and four coordinates; the vectors and the normal dropped", wideSets, {}, 1,
			{0}, {Vector(0.0f, 1.0f, 0.0f)}, {0xff102030u}, {{0.5f, 0.625f}}, false, Vector(1.0f, 1.0f, 0.0f), Vector(1.0f, 1.0f, 0.0f), 0x23, {3, 4}},
		{"0002 indices keep their low 16 bits", overflowIndex, {}, 1,
			{0, 0, 0}, {Vector::zero, Vector::zero, Vector::zero}, {0xff102030u, 0xff102030u, 0xff102030u}, {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}}, false, Vector(1.0f, 0.0f, 0.0f), Vector(1.0f, 0.0f, 0.0f), 0x21, {}, {2, 0, 1}},
		{"no primitives: the point at the origin", mesh({{0, "root"}}, {}), {}, 0,
			{}, {}, {}, {}, false, Vector::zero, Vector::zero},
		{"a missing skeleton keeps no primitive", missingSkeleton, {"Missing skeleton: skeleton/missing.skt"}, 0,
			{}, {}, {}, {}, true, Vector::zero, Vector::zero},
		{"the default skeleton named as itself is no missing one", defaultSkeleton, {}, 1,
			{0}, {Vector(1.0f, 2.0f, 3.0f)}, {0xff102030u}, {{0.0f, 0.0f}}, false, Vector(1.0f, 2.0f, 3.0f), Vector(1.0f, 2.0f, 3.0f)},
	};

	// The counter gives every case a file name of its own.
	int number = 0;
	for (Case const & test : cases)
	{
		std::string const fileName = "skeletalmesh/case" + std::to_string(number++) + ".skm";
		// Warnings are cleared before each load, so only this load's warnings are checked.
		errors.clear();
		std::shared_ptr<SkeletalMesh const> const loaded = load(fileName, test.file);
		SCOPED_TRACE(test.what);
		for (std::string const & warning : test.warnings)
			EXPECT_TRUE(errors.hasWarningContaining(replaceFile(warning, fileName))) << replaceFile(warning, fileName);
		if (test.warnings.empty())
		{
			// The streamed front() runs only when the check fails, which is when the list is not
			// empty.
			EXPECT_TRUE(errors.warnings().empty()) << errors.warnings().front();
		}

		// Asserting here stops the case before getPrimitive(0) can run on a mesh with fewer
		// primitives.
		ASSERT_EQ(loaded->getNumberOfPrimitives(), test.primitives);
		if (test.emptyBox)
			EXPECT_TRUE(loaded->getBoxExtent().isEmpty());
		else
		{
			expectNear(loaded->getBoxExtent().getMin(), test.boxMin, "box min");
			expectNear(loaded->getBoxExtent().getMax(), test.boxMax, "box max");
		}
		// A mesh without primitives is checked only for its box.
		if (test.primitives == 0)
			continue;

		// Only the first primitive is checked, and every case holding primitives holds exactly
		// one.
		std::shared_ptr<SkeletalMesh::BindPosePrimitiveData const> const data = loaded->getPrimitive(0);
		EXPECT_EQ(data->getBoneIndices(), test.bones);
		ASSERT_EQ(data->getPositions().size(), test.positions.size());
		for (size_t i = 0; i < test.positions.size(); ++i)
			expectNear(data->getPositions()[i], test.positions[i], "vertex " + std::to_string(i));
		std::vector<uint32> colors;
		// Colours are compared as packed ARGB words.
		for (PackedArgb const color : data->getColors())
			colors.push_back(color.getArgb());
		EXPECT_EQ(colors, test.colors);
		EXPECT_EQ(data->getTextureCoordinates(), test.pairs);
		if (!test.indices.empty())
		{
			EXPECT_EQ(data->getIndices(), test.indices);
		}
		// With a single primitive, its box minimum must equal the mesh's.
		expectNear(data->getBox().getMin(), test.boxMin, "primitive box min");

		VertexBufferFormat const & format = data->getVertexBufferFormat();
		int const sets = static_cast<int>(test.dimensions.size());
		// The expected format is built from the case's flags and first two dimensions, with 0
		// where a set is absent. Its key and vertex size are then compared rather than the object
		// itself.
		VertexBufferFormat const expected(test.flags, sets, sets > 0 ? test.dimensions[0] : 0, sets > 1 ? test.dimensions[1] : 0);
		EXPECT_EQ(format.getFlags(), test.flags);
		EXPECT_EQ(format.getKey(), expected.getKey());
		EXPECT_EQ(format.getVertexSize(), expected.getVertexSize());
		EXPECT_EQ(data->getNumberOfTextureCoordinateSets(), sets);
		EXPECT_EQ(data->getSkeletonTemplate(), loaded->getSkeletonTemplate());
		ASSERT_TRUE(data->getShaderTemplate());
		EXPECT_STREQ(data->getShaderTemplate()->getName().getString(), cms_shader);
		// Both one past the last primitive and -1 are fatal, and the message gives the valid
		// range.
		EXPECT_FATAL(loaded->getPrimitive(test.primitives), "out of range 0..");
		EXPECT_FATAL(loaded->getPrimitive(-1), "index -1 out of range 0..");
	}
}

TEST_F(SkeletalMeshTest, VersionsOutsideTheReadersAreFatal)
{
	MeshFile meshVersion = mesh({{0, "root"}}, {});
	meshVersion.version = "0007";
	// Mesh version 0007 and primitive version 0004 both lie outside what the readers accept.
	EXPECT_FATAL(load("skeletalmesh/v7.skm", meshVersion), "unknown version tag 0007");
	EXPECT_FATAL(load("skeletalmesh/p4.skm", mesh({{0, "root"}}, {primitive({vertex(Vector::zero, 0)}, {0, 0, 0}, "0004")})), "unknown version tag 0004");
}

TEST_F(SkeletalMeshTest, AVertexCountOfSixteenBitsIsFatal)
{
	MeshFile most = mesh({{0, "root"}}, {primitive({}, {0, 1, 2})});
	most.primitives[0].flags = 0;
	// The three indices stay valid because the vertex list is filled up to the limit.
	most.primitives[0].vertices.resize(SkeletalMesh::cms_maximumNumberOfVertices, vertex(Vector::zero, 0));
	std::shared_ptr<SkeletalMesh const> const loaded = load("skeletalmesh/most.skm", most);
	ASSERT_EQ(loaded->getNumberOfPrimitives(), 1);
	// The limit is expected to be 65535 vertices.
	EXPECT_EQ(loaded->getPrimitive(0)->getPositions().size(), 65535u);

	most.primitives[0].vertices.emplace_back(vertex(Vector::zero, 0));
	// One vertex more, 65536, is fatal, and the message names the file.
	EXPECT_FATAL(load("skeletalmesh/toomany.skm", most), "Too many vertices for 16 bit index buffer (skeletalmesh/toomany.skm)");
}

// Counts and indices that would size memory past the data, or make draws read past the
// vertices, are refused with the file's name.
TEST_F(SkeletalMeshTest, CountsAndIndicesBeyondTheDataAreFormatErrors)
{
	// The lambda builds a valid three-vertex triangle and applies a single change that breaks it.
	auto const broken = [](void (*breakIt)(MeshPrimitive &)) {
		MeshPrimitive result = primitive({vertex(Vector::zero, 0), vertex(Vector::zero, 0), vertex(Vector::zero, 0)}, {0, 1, 2});
		breakIt(result);
		return result;
	};
	// Counts of 4 vertices and 6 indices exceed the 3 of each stored, and 4 indices make no whole
	// triangle. Index 3 equals the vertex count, as does 0x10003 once cut to its low bits.
	std::vector<std::pair<char const *, MeshPrimitive>> const cases{
		{"negative vertex count", broken([](MeshPrimitive & p) { p.vertexCount = -1; })},
		{"vertex count beyond the chunk", broken([](MeshPrimitive & p) { p.vertexCount = 4; })},
		{"negative index count", broken([](MeshPrimitive & p) { p.indexCount = -3; })},
		{"index count beyond the chunk", broken([](MeshPrimitive & p) { p.indexCount = 6; })},
		{"index count of no whole triangle", broken([](MeshPrimitive & p) { p.indices = {0, 1, 2, 0}; })},
		{"index at the vertex count", broken([](MeshPrimitive & p) { p.indices = {0, 1, 3}; })},
		{"0002 index at the vertex count in its low bits", broken([](MeshPrimitive & p) { p.version = "0002"; p.indices = {0, 1, 0x10003}; })},
	};
	int number = 0;
	for (auto const & test : cases)
	{
		std::string const fileName = "skeletalmesh/broken" + std::to_string(number++) + ".skm";
		// Each case must throw a FormatErrorException that names its file. A load that succeeds
		// fails the case, and any other exception fails the test.
		try
		{
			load(fileName, mesh({{0, "root"}}, {test.second}));
			ADD_FAILURE() << test.first << ": loaded";
		}
		catch (FormatErrorException const & exception)
		{
			EXPECT_NE(std::string(exception.what()).find(fileName), std::string::npos) << test.first << ": " << exception.what();
		}
	}
}

// Bone indices stay wide enough for every bone: a vertex on bone 150 follows bone 150.
TEST_F(SkeletalMeshTest, BonesBeyond127AreBoundAsThemselves)
{
	std::vector<Bone> bones;
	for (int32 bone = 0; bone < 200; ++bone)
		bones.push_back({"bone" + std::to_string(bone), bone - 1, Vector(bone == 0 ? 0.0f : 1.0f, 0.0f, 0.0f)});
	write("skeleton/long.skt", skeletonFile(bones));
	MeshFile file = mesh({{0, "bone150"}, {1, "bone2"}}, {primitive({vertex(Vector(151.0f, 1.0f, 0.0f), 0), vertex(Vector(3.0f, 0.0f, 0.0f), 1)}, {0, 1, 0})});
	file.skeleton = "skeleton/long.skt";
	std::shared_ptr<SkeletalMesh const> const loaded = load("skeletalmesh/long.skm", file);
	std::shared_ptr<SkeletalMesh::BindPosePrimitiveData const> const data = loaded->getPrimitive(0);
	// Map index 0 names bone150, so the vertex keeps skeleton index 150.
	EXPECT_EQ(data->getBoneIndices(), (std::vector<int32>{150, 2}));
	// (151, 1, 0) less bone 150's (150, 0, 0) gives (1, 1, 0), and (3, 0, 0) less bone 2's (2, 0,
	// 0) gives (1, 0, 0).
	expectNear(data->getPositions()[0], Vector(1.0f, 1.0f, 0.0f), "on bone 150");
	expectNear(data->getPositions()[1], Vector(1.0f, 0.0f, 0.0f), "on bone 2");
}

TEST_F(SkeletalMeshTest, VerifySkeletonWarnsAtTheFirstMissingBone)
{
	// The mesh is bound to skeleton/three.skt, as the warning below shows.
	std::shared_ptr<SkeletalMesh const> const loaded = load("skeletalmesh/verify.skm", mesh({{0, "root"}}, {}));
	write("skeleton/other.skt", skeletonFile({{"root"}, {"tail", 0}, {"wing", 0}}));
	write("skeleton/fewer.skt", skeletonFile({{"root"}, {"head", 0}}));

	errors.clear();
	loaded->verifySkeleton(CrcString("skeleton/three.skt"), CrcString("appearance/a.sat"));
	loaded->verifySkeleton(CrcString("skeleton/fewer.skt"), CrcString("appearance/a.sat"));
	// The mesh's own skeleton and the two-bone root/head skeleton both pass without a warning.
	EXPECT_TRUE(errors.warnings().empty());

	loaded->verifySkeleton(CrcString("skeleton/other.skt"), CrcString("appearance/a.sat"));
	EXPECT_EQ(errors.countWarningsContaining("appearance/a.sat: SkeletalMesh skeletalmesh/verify.skm is expecting skeleton skeleton/three.skt, but SkeletalAppearanceTemplate specifies skeleton skeleton/other.skt with a difference hierarchy"), 1u);
	// The root/tail/wing skeleton warns exactly once, and nothing else warns.
	EXPECT_EQ(errors.warnings().size(), 1u);
}

TEST_F(SkeletalMeshTest, TheSourceChunkIsKeptAndAMissingMeshIsTheDefault)
{
	MeshFile withSource = mesh({{0, "root"}}, {});
	withSource.source = true;
	// The source chunk that the kit writes holds "art/mesh.max".
	EXPECT_STREQ(load("skeletalmesh/source.skm", withSource)->getSourceName().getString(), "art/mesh.max");

	std::shared_ptr<SkeletalMesh const> const missing = SkeletalMeshList::fetch(CrcString("skeletalmesh/missing.skm"));
	// A missing mesh keeps the requested name but reads the list's default file.
	EXPECT_STREQ(missing->getName().getString(), "skeletalmesh/missing.skm");
	EXPECT_STREQ(missing->getFileName().getString(), SkeletalMeshList::cms_defaultFileName);
	EXPECT_TRUE(errors.hasWarningContaining("skeletalmesh/missing.skm which does not exist, fetching default file resource skeletalmesh/defaultskeletalmesh.skm"));
	EXPECT_EQ(missing->getNumberOfPrimitives(), 0);
	// The default mesh has no primitives and is bound to the default skeleton.
	EXPECT_STREQ(missing->getSkeletonTemplate()->getName().getString(), SkeletonTemplateList::cms_defaultFileName);
}

TEST(SkeletalMeshListTest, FetchBeforeInstallIsFatal)
{
	ScopedThrowingErrorHandler const errors;
	// Without the fixture, the list is fetched before it is installed.
	EXPECT_FATAL(SkeletalMeshList::fetch(CrcString("skeletalmesh/a.skm")), "not installed");
}
}
