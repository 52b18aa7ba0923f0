/*
 * Writes the seeds of the skeletal files' fuzz target, but only when its environment variable
 * names a directory. It builds one skeleton, mesh and mask with the test kit's builders and
 * derives broken copies from them. Each seed joins a skeleton, a mesh and a mask, in that order,
 * into one string with FuzzFileSet::join. FuzzSeeds::write then stores the seeds under their
 * names.
 */
#include "SkeletalTestKit.h"

#include "testSupport/FuzzFileSet.h"
#include "testSupport/FuzzSeeds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using namespace SkeletalTestKit;

// Writes the seed corpus of the skeletal files' fuzz target into QM_WRITE_SKELETAL_CORPUS:
// the tests' hand-written files as "skeleton/fuzz.skt", "skeletalmesh/fuzz.skm" and
// "skeletalmask/fuzz.msk", the broken bone orders among them.
TEST(SkeletalFilesFuzzCorpus, write)
{
	char const * const directory = getenv("QM_WRITE_SKELETAL_CORPUS");
	// Without the variable the test is skipped, so ordinary runs write nothing.
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_SKELETAL_CORPUS not set";

	// The main skeleton carries a source chunk, two levels of detail, a hardpoint, simulation data
	// and an extent radius.
	SkeletonParts parts;
	parts.source = true;
	parts.levels = {{0, 1}, {0}};
	parts.hardpoint = "muzzle";
	parts.simulation = true;
	parts.extentRadius = 2.0f;
	DataFileBuilder const skeleton = skeletonFile(threeBones(), parts);
	std::vector<Bone> outOfOrder = threeBones();
	// Bone 1 names the later bone 2 as its parent, which gives the "parent_out_of_order" seed.
	outOfOrder[1].parent = 2;
	std::vector<Bone> badLink = threeBones();
	// A first child of 9 points past the three bones, which gives the "link_out_of_range" seed.
	badLink[0].firstChild = 9;

	MeshFile mesh;
	mesh.skeleton = "skeleton/fuzz.skt";
	mesh.bones = {{0, "root"}, {1, "spine_upper"}, {2, "head"}};
	MeshPrimitive primitive;
	primitive.flags = 0x3f;
	// The two coordinate sets hold two values and one value, matching the sets each corner gets
	// below.
	primitive.dimensions = {2, 1};
	for (int32 bone = 0; bone < 3; ++bone)
	{
		MeshVertex corner = vertex(Vector(static_cast<float>(bone), 1.0f, 0.5f), bone);
		corner.sets = {{0.25f, 0.5f}, {0.75f}};
		primitive.vertices.push_back(corner);
	}
	primitive.indices = {0, 1, 2};
	mesh.primitives = {primitive};
	// This copy mixes a 0005 mesh with a 0002 primitive. Vertex 1 splits its weight between bone 1
	// and an index of 200, past the three bones, and vertex 2 has no weights.
	MeshFile weighted = mesh;
	weighted.version = "0005";
	weighted.primitives[0].version = "0002";
	weighted.primitives[0].vertices[1].weights = {{1, 0.5f}, {200, 0.5f}};
	weighted.primitives[0].vertices[2].weights.clear();
	MeshFile missing = mesh;
	// The "missing_skeleton" seed names a skeleton that no seed holds and joins an empty string in
	// the mask's place.
	missing.skeleton = "skeleton/missing.skt";

	// The mask repeats "head" and writes "Spine" with a capital, unlike the skeleton's names.
	DataFileBuilder const mask = maskFile({"root", "head", "head", "Spine"});

	std::vector<std::pair<std::string, std::string>> const seeds{
		{"three_bones", FuzzFileSet::join({skeleton.toIff(), meshFile(mesh).toIff(), mask.toIff()})},
		{"three_bones_xml", FuzzFileSet::join({skeleton.toXml(), meshFile(mesh).toXml(), mask.toXml()})},
		{"weighted_0005", FuzzFileSet::join({skeleton.toIff2(), meshFile(weighted).toIff(), maskFile({}).toIff()})},
		{"missing_skeleton", FuzzFileSet::join({skeleton.toIff(), meshFile(missing).toIff(), ""})},
		{"parent_out_of_order", FuzzFileSet::join({skeletonFile(outOfOrder).toIff(), meshFile(mesh).toIff(), mask.toIff()})},
		{"link_out_of_range", FuzzFileSet::join({skeletonFile(badLink).toIff(), meshFile(mesh).toIff(), mask.toIff()})},
	};
	std::string failedPath;
	// FuzzSeeds::write fills failedPath, which is printed only when the write fails.
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
