#include "AnimationStateHierarchyTestKit.h"

#include "testSupport/FuzzFileSet.h"
#include "testSupport/FuzzSeeds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using namespace AnimationStateHierarchyTestKit;

namespace
{
	DataFileBuilder characterTemplate(std::vector<std::string> const & meshes, std::string const & version = "0000")
	{
		DataFileBuilder file;
		file.form("SAT ").form(version).chunk("SKT ").str("skeleton/fuzz.skt").end().chunk("SMSH");
		for (std::string const & mesh : meshes)
			file.str(mesh);
		file.end().chunk("LAT ").str("logicalanimationtable/fuzz.lat").end();
		return file.end().end();
	}
}

// Writes the seed corpus of the whole character's fuzz target into QM_WRITE_CHARACTER_CORPUS:
// the driving tests' character on the three bones (a mesh of a triangle per bone, an animation
// turning and lifting bones with "footstep" and "swing" events, a table of loops, one-shots,
// a masked and an additive overlay and a movement loop, a hierarchy of two states) as the six
// files, in IFF and XML; then the same with a low mesh alone, one mesh named twice, a version
// the template does not know, and a skeleton of fewer bones than the mesh binds.
TEST(SkeletalCharacterFuzzCorpus, write)
{
	char const * const directory = getenv("QM_WRITE_CHARACTER_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_CHARACTER_CORPUS not set";

	DataFileBuilder const skeleton = skeletonFile(threeBones());
	std::vector<Bone> twoBones = threeBones();
	twoBones.pop_back();
	twoBones[1].firstChild = -1;

	MeshFile mesh;
	mesh.skeleton = "skeleton/fuzz.skt";
	mesh.bones = {{0, "root"}, {1, "spine_upper"}, {2, "head"}};
	MeshPrimitive primitive;
	primitive.flags = 0x21;
	primitive.dimensions = {2};
	for (int32 bone = 0; bone < 3; ++bone)
		for (int corner = 0; corner < 3; ++corner)
		{
			MeshVertex point = vertex(Vector(static_cast<float>(corner), static_cast<float>(bone), 0.5f), bone, 0xff00ff00u);
			point.sets = {{0.5f * static_cast<float>(corner), 0.25f}};
			primitive.vertices.push_back(point);
			primitive.indices.push_back(bone * 3 + corner);
		}
	mesh.primitives = {primitive};

	AnimationFile animation;
	animation.skeleton = "skeleton/fuzz.skt";
	animation.frames = {{0, {fullKey(0, Vector(0.0f, 0.0f, 0.0f)), rotationKey(1, Quaternion())}},
		{15, {translationKey(2, Vector(0.0f, 1.0f, 0.0f))}},
		{30, {fullKey(0, Vector(0.0f, 3.0f, 0.0f), quarterTurnZ()), rotationKey(1, eighthTurnZ())}}};
	animation.events = {{15, {"footstep"}}, {20, {"swing", "hit"}}};

	std::vector<TableEntry> entries;
	for (char const * const name : {"idle", "swing", "masked", "nod", "run", "walk"})
	{
		TableEntry entry;
		entry.name = name;
		entry.animation = "animation/fuzz.ans";
		entries.push_back(entry);
	}
	entries[1].priority = 6;
	entries[2].mask = "mask/fuzz.msk";
	entries[3].mask = "mask/fuzz.msk";
	entries[3].additive = 1;
	entries[4].movement = 1;
	entries[5].animation = "animation/missing.ans";
	DataFileBuilder const table = tableFile("0004", entries, "animationstatehierarchy/fuzz.ash");

	StateEntry stand;
	stand.name = "stand";
	stand.loops = {{{"default", {"idle"}, {"swing"}}, {"combat", directions("run", 8), {}}}};
	stand.events = {{"swing", "swing"}, {"footstep", "nod"}};
	TransitionEntry toGuard;
	toGuard.destination = "guard";
	toGuard.moods = {{"default", "swing"}};
	toGuard.prerequisites = {modifierPrerequisite("combat")};
	stand.transitions = {toGuard};
	stand.minimumTimeBeforeFidget = 0.5f;
	stand.fidgetChancePerSecond = 80.0f;
	stand.stateFidgets = {"masked"};
	StateEntry guard;
	guard.name = "guard";
	guard.loops = {{{"default", {"run"}, {}}}};
	TransitionEntry back;
	back.destination = "stand";
	back.moods = {{"default", "masked"}};
	back.prerequisites = {modifierPrerequisite("combat", 0)};
	guard.transitions = {back};
	DataFileBuilder const hierarchy = hierarchyFile({stand, guard}, 0.5f);

	DataFileBuilder const character = characterTemplate({"skeletalmesh/fuzz.skm"});
	auto const files = [&](DataFileBuilder const & appearance, DataFileBuilder const & skeletonFileBytes) {
		return FuzzFileSet::join({appearance.toIff(), skeletonFileBytes.toIff(), meshFile(mesh).toIff(), animationFile(animation).toIff(), table.toIff(), hierarchy.toIff()});
	};
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"character", files(character, skeleton)},
		{"character_xml", FuzzFileSet::join({character.toXml(), skeleton.toXml(), meshFile(mesh).toXml(), animationFile(animation).toXml(), table.toXml(), hierarchy.toXml()})},
		{"low_mesh_only", files(characterTemplate({"", "skeletalmesh/fuzz.skm"}), skeleton)},
		{"same_mesh_twice", files(characterTemplate({"skeletalmesh/fuzz.skm", "skeletalmesh/fuzz.skm"}), skeleton)},
		{"unknown_version", files(characterTemplate({"skeletalmesh/fuzz.skm"}, "0001"), skeleton)},
		{"fewer_bones_than_the_mesh", files(character, skeletonFile(twoBones))},
	};
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
