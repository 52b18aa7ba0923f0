/*
 * Checks how the skeletal appearance template kind reads its "SAT " files and what it builds from
 * them. Each test builds a file with templateFile or DataFileBuilder, writes it through the kit's
 * write and fetches it by name from AppearanceTemplateList. It then checks the skeleton, table and
 * meshes chosen, the warnings from validate, the fatal and format errors, the extents and the
 * skeletons and appearances made. SetUp has to install the kind and write the table and both
 * meshes before any test loads a template.
 */
#include "AnimationStateHierarchyTestKit.h"

#include "shared/skeletalAnimation/SkeletalAppearance.h"
#include "shared/skeletalAnimation/SkeletalAppearanceTemplate.h"
#include "shared/skeletalAnimation/SkeletalMesh.h"
#include "shared/skeletalAnimation/Skeleton.h"

#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/Exception.h"
#include "shared/extent/Extent.h"
#include "shared/math/AxisAlignedBox.h"

#include <memory>
#include <string>
#include <vector>

using namespace AnimationStateHierarchyTestKit;

namespace SkeletalAppearanceTemplateTestNamespace
{
	// "SMSH": the names given, an absent low name writing only the high one.
	DataFileBuilder templateFile(std::string const & skeleton, std::vector<std::string> const & meshes, std::string const & table = "logicalanimationtable/test.lat", std::string const & version = "0000")
	{
		// The file nests a version form inside "SAT ", with the chunks "SKT ", "SMSH" and "LAT "
		// in that order; each end() closes the innermost open chunk or form.
		DataFileBuilder file;
		// "SMSH" stays open here so the loop below can write any number of names into it,
		// including none or empty ones.
		file.form("SAT ").form(version).chunk("SKT ").str(skeleton).end().chunk("SMSH");
		for (std::string const & mesh : meshes)
			file.str(mesh);
		file.end().chunk("LAT ").str(table).end();
		// These two end() calls close the version form, then "SAT ".
		return file.end().end();
	}

	// The hierarchy engine with the skeletal template kind bound, a table, and two meshes on
	// "skeleton/three.skt": "skeletalmesh/high.skm" and "skeletalmesh/low.skm".
	class SkeletalAppearanceTemplateTest : public HierarchyTest
	{
	protected:
		void SetUp() override
		{
			HierarchyTest::SetUp();
			SkeletalAppearanceTemplate::install();
			// An empty table at version "0004" naming the hierarchy list's default file, so every
			// template below has a table to load.
			write("logicalanimationtable/test.lat", tableFile("0004", {}, AnimationStateHierarchyTemplateList::cms_defaultFileName));
			// Both meshes name "skeleton/three.skt", the skeleton every template here uses unless
			// a test says otherwise, so validate has no hierarchy mismatch to report for them.
			for (char const * const name : {"skeletalmesh/high.skm", "skeletalmesh/low.skm"})
				write(name, mesh("skeleton/three.skt"));
		}

		// A one-bone mesh ("root" at index 0) bound to the skeleton named; only the skeleton name
		// matters to these tests.
		static DataFileBuilder mesh(std::string const & skeleton)
		{
			MeshFile file;
			file.skeleton = skeleton;
			file.bones = {{0, "root"}};
			return meshFile(file);
		}

		// Writes the file under the name given, then fetches it by CRC; the tag check shows the
		// skeletal kind read it before the downcast.
		std::shared_ptr<SkeletalAppearanceTemplate const> load(DataFileBuilder const & file, std::string const & name = "appearance/test.sat")
		{
			write(name, file);
			std::shared_ptr<AppearanceTemplate const> const fetched = AppearanceTemplateList::fetch(CrcString(name.c_str()));
			EXPECT_EQ(fetched->getTag(), SkeletalAppearanceTemplate::cms_tag);
			return std::static_pointer_cast<SkeletalAppearanceTemplate const>(fetched);
		}
	};
}

using namespace SkeletalAppearanceTemplateTestNamespace;

TEST_F(SkeletalAppearanceTemplateTest, theMeshChunkGivesTheHighAndLowMeshesByItsRules)
{
	// One row per "SMSH" layout: the names written and the high and low mesh names expected, null
	// meaning no mesh.
	struct Case
	{
		std::vector<std::string> names;
		char const * high;
		char const * low;
	};
	// Rows in order: a single name gives only a high mesh; an empty first name gives only a low
	// one; two names give both; the mesh list's default name in second place gives no low mesh; a
	// single empty name gives neither.
	std::vector<Case> const cases{
		{{"skeletalmesh/high.skm"}, "skeletalmesh/high.skm", nullptr},
		{{"", "skeletalmesh/low.skm"}, nullptr, "skeletalmesh/low.skm"},
		{{"skeletalmesh/high.skm", "skeletalmesh/low.skm"}, "skeletalmesh/high.skm", "skeletalmesh/low.skm"},
		{{"skeletalmesh/high.skm", SkeletalMeshList::cms_defaultFileName}, "skeletalmesh/high.skm", nullptr},
		{{""}, nullptr, nullptr},
	};
	int index = 0;
	for (Case const & each : cases)
	{
		// Each row gets its own file, "appearance/case0.sat" and so on, so no row reads another
		// row's template.
		std::string const name = "appearance/case" + std::to_string(index++) + ".sat";
		std::shared_ptr<SkeletalAppearanceTemplate const> const loaded = load(templateFile("skeleton/three.skt", each.names), name);
		ASSERT_TRUE(loaded->getSkeletonTemplate()) << name;
		EXPECT_EQ(loaded->getSkeletonTemplate()->getName(), CrcString("skeleton/three.skt")) << name;
		ASSERT_TRUE(loaded->getLogicalAnimationTable()) << name;
		EXPECT_EQ(loaded->getLogicalAnimationTable()->getName(), CrcString("logicalanimationtable/test.lat")) << name;
		// Presence is compared first, and names only when the mesh is both expected and there, so
		// a missing mesh fails once instead of dereferencing null.
		EXPECT_EQ(static_cast<bool>(loaded->getHighDetailMesh()), each.high != nullptr) << name;
		if (each.high && loaded->getHighDetailMesh())
		{
			EXPECT_EQ(loaded->getHighDetailMesh()->getName(), CrcString(each.high)) << name;
		}
		EXPECT_EQ(static_cast<bool>(loaded->getLowDetailMesh()), each.low != nullptr) << name;
		if (each.low && loaded->getLowDetailMesh())
		{
			EXPECT_EQ(loaded->getLowDetailMesh()->getName(), CrcString(each.low)) << name;
		}
	}
}

TEST_F(SkeletalAppearanceTemplateTest, equalHighAndLowNamesWarnOnceInValidation)
{
	// The same name twice resolves to one mesh object, shared by high and low.
	std::shared_ptr<SkeletalAppearanceTemplate const> const loaded = load(templateFile("skeleton/three.skt", {"skeletalmesh/high.skm", "skeletalmesh/high.skm"}));
	ASSERT_TRUE(loaded->getHighDetailMesh());
	EXPECT_EQ(loaded->getHighDetailMesh(), loaded->getLowDetailMesh());
	// Clears the messages from loading so the counts below see only what validate reports.
	errors.clear();
	loaded->validate();
	// The warning text must match exactly and come once, with no other warning.
	EXPECT_EQ(errors.countWarningsContaining("SkeletalAppearanceTemplate(appearance/test.sat): high and low specify the same skeletal mesh (skeletalmesh/high.skm)"), 1u);
	EXPECT_EQ(errors.warnings().size(), 1u);

	// Two different meshes of the template's skeleton: nothing to say.
	std::shared_ptr<SkeletalAppearanceTemplate const> const both = load(templateFile("skeleton/three.skt", {"skeletalmesh/high.skm", "skeletalmesh/low.skm"}), "appearance/both.sat");
	errors.clear();
	both->validate();
	EXPECT_TRUE(errors.warnings().empty());
}

TEST_F(SkeletalAppearanceTemplateTest, validationReportsAMeshOfAnotherHierarchy)
{
	// A second skeleton of three bones (root, with tail and wing under it), so the hierarchy
	// differs from "skeleton/three.skt".
	write("skeleton/other.skt", skeletonFile({{"root"}, {"tail", 0}, {"wing", 0}}));
	write("skeletalmesh/other.skm", mesh("skeleton/other.skt"));
	std::shared_ptr<SkeletalAppearanceTemplate const> const loaded = load(templateFile("skeleton/three.skt", {"skeletalmesh/high.skm", "skeletalmesh/other.skm"}));
	errors.clear();
	loaded->validate();
	// The expected text is matched exactly, word for word.
	EXPECT_EQ(errors.countWarningsContaining("appearance/test.sat: SkeletalMesh skeletalmesh/other.skm is expecting skeleton skeleton/other.skt, but SkeletalAppearanceTemplate specifies skeleton skeleton/three.skt with a difference hierarchy"), 1u);
	EXPECT_EQ(errors.warnings().size(), 1u);
}

TEST_F(SkeletalAppearanceTemplateTest, anUnknownVersionIsFatalAndAMissingChunkAFormatError)
{
	// The same layout as a good file, but with version form "0001".
	write("appearance/later.sat", templateFile("skeleton/three.skt", {"skeletalmesh/high.skm"}, "logicalanimationtable/test.lat", "0001"));
	EXPECT_FATAL(AppearanceTemplateList::fetch(CrcString("appearance/later.sat")), "unknown version tag 0001");

	DataFileBuilder noTable;
	// The file lacks the "LAT " chunk; the three end() calls close "SMSH", the version form and
	// "SAT ".
	noTable.form("SAT ").form("0000").chunk("SKT ").str("skeleton/three.skt").end().chunk("SMSH").str("skeletalmesh/high.skm").end().end().end();
	write("appearance/notable.sat", noTable);
	EXPECT_THROW(AppearanceTemplateList::fetch(CrcString("appearance/notable.sat")), FormatErrorException);
}

TEST_F(SkeletalAppearanceTemplateTest, theExtentsAreTheSkeletonTemplatesAndTheSkeletonIsMadeFromIt)
{
	SkeletonParts parts;
	// Centre (1, 2, 3) with radius 4 gives a box whose maximum is centre plus radius, (5, 6, 7),
	// as checked below.
	parts.extentCentre = Vector(1.0f, 2.0f, 3.0f);
	parts.extentRadius = 4.0f;
	write("skeleton/sized.skt", skeletonFile(threeBones(), parts));
	std::shared_ptr<SkeletalAppearanceTemplate const> const sized = load(templateFile("skeleton/sized.skt", {"skeletalmesh/high.skm"}), "appearance/sized.sat");
	std::shared_ptr<SkeletonTemplate const> const skeleton = sized->getSkeletonTemplate();
	// The template hands out the skeleton template's own extent objects, so pointers are compared,
	// not contents.
	EXPECT_EQ(sized->getRenderExtent(), skeleton->getRenderExtent());
	EXPECT_EQ(sized->getCollisionExtent(), skeleton->getCollisionExtent());
	EXPECT_EQ(sized->getOcclusionExtent(), skeleton->getOcclusionExtent());
	EXPECT_EQ(sized->getRenderExtent()->getBoundingBox().getMax(), Vector(5.0f, 6.0f, 7.0f));

	// Without "EXTE": the unit sphere at the origin.
	std::shared_ptr<SkeletalAppearanceTemplate const> const plain = load(templateFile("skeleton/three.skt", {"skeletalmesh/high.skm"}));
	// A radius of 1 at the origin bounds to (-1, -1, -1) through (1, 1, 1), and no collision or
	// occlusion extent is made.
	ASSERT_TRUE(plain->getRenderExtent());
	EXPECT_EQ(plain->getRenderExtent()->getBoundingBox().getMin(), Vector(-1.0f, -1.0f, -1.0f));
	EXPECT_EQ(plain->getRenderExtent()->getBoundingBox().getMax(), Vector(1.0f, 1.0f, 1.0f));
	EXPECT_FALSE(plain->getCollisionExtent());
	EXPECT_FALSE(plain->getOcclusionExtent());

	// Each call makes a new skeleton on the template's skeleton template, so two calls differ.
	std::shared_ptr<Skeleton> const made = plain->createSkeleton();
	ASSERT_TRUE(made);
	EXPECT_NE(made, plain->createSkeleton());
	EXPECT_EQ(made->getSkeletonTemplate(), plain->getSkeletonTemplate());

	// An appearance made with no owner still casts to skeletal through asSkeletalAppearance and
	// keeps the template that made it.
	std::shared_ptr<Appearance> const appearance = plain->createAppearance(nullptr);
	ASSERT_TRUE(appearance);
	ASSERT_EQ(appearance->asSkeletalAppearance(), appearance.get());
	EXPECT_EQ(appearance->asSkeletalAppearance()->getSkeletalAppearanceTemplate(), plain);
}
