// The dungeon's collision holder "COLT" written by hand: read and written back byte for byte,
// an empty version form, another version, and copies that walls cut without touching it.
#include "CollisionTestKit.h"

#include "shared/collision/CollisionTemplate.h"

#include "testSupport/DataFileBuilderWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace CollisionTestKit;

namespace CollisionTemplateTestNamespace
{
	// Uses CollisionTest's set-up, so the collision and the quadrant pool are installed and
	// m_errors is the handler whose warnings the second test inspects.
	class CollisionTemplateTest : public CollisionTest
	{
	};

	// Wraps the collision file's own tree in a version form inside "COLT". The default "0000" is
	// the version the reader accepts; any other tag gives the fatal case at the end of the first
	// test.
	DataFileBuilder makeTemplate(CollisionFiles::File const & file, std::string const & version = "0000")
	{
		DataFileBuilder tree;
		tree.form("COLT").form(version).append(CollisionFiles::build(file)).end().end();
		return tree;
	}

	// The name given here is the one that fatal messages quote in brackets, as in the version
	// check below.
	std::shared_ptr<CollisionTemplate> readTemplate(std::string const & bytes)
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("dungeon/test.dng", bytes.data(), static_cast<int32>(bytes.size()));
		return CollisionTemplate::load(*reader);
	}

	// Writes through a DataFileBuilderWriter so the written template comes back as a tree,
	// comparable with the built one through toIff.
	DataFileBuilder writeTemplate(CollisionTemplate const & collisionTemplate)
	{
		DataFileBuilderWriter writer;
		collisionTemplate.write(writer);
		return writer.getTree();
	}
}

using namespace CollisionTemplateTestNamespace;

TEST_F(CollisionTemplateTest, readsTheCollisionInsideItsVersionFormAndWritesTheSameBytes)
{
	CollisionFiles::File file = makeLShapedRoom();
	file.pointsOfVisibility = {{0, 3}};
	DataFileBuilder const tree = makeTemplate(file);
	// XML input is also compared as IFF after writing, so both encodings must read to the same
	// collision and write the same binary bytes.
	for (std::string const & bytes : {tree.toIff(), tree.toXml()})
	{
		std::shared_ptr<CollisionTemplate> const read = readTemplate(bytes);
		ASSERT_TRUE(read->getCollision());
		EXPECT_EQ(read->getCollision()->getPolygons().size(), 1u);
		EXPECT_EQ(read->getCollision()->getPointsOfVisibility().size(), 1u);
		EXPECT_EQ(writeTemplate(*read).toIff(), tree.toIff());
	}

	DataFileBuilder empty;
	// A version form with nothing inside: the template then holds no collision.
	empty.form("COLT").form("0000").end().end();
	std::shared_ptr<CollisionTemplate> const none = readTemplate(empty.toIff());
	EXPECT_FALSE(none->getCollision());
	// With no collision there is nothing to copy, so the clone is null; validate and write must
	// also cope with the empty case.
	EXPECT_FALSE(none->cloneCollision());
	none->validate();
	EXPECT_EQ(writeTemplate(*none).toIff(), empty.toIff());

	EXPECT_FATAL(readTemplate(makeTemplate(file, "0001").toIff()), "[dungeon/test.dng] unknown version tag 0001");
}

TEST_F(CollisionTemplateTest, aCloneTakesTheWallsAndTheTemplateStaysWhole)
{
	std::shared_ptr<CollisionTemplate> const read = readTemplate(makeTemplate(CollisionFiles::File{{makeGatedRoom()}}).toIff());
	// The clone is a separate object, so the walls added to it below cannot reach the template's
	// own collision.
	std::shared_ptr<Collision> const first = read->cloneCollision();
	ASSERT_TRUE(first);
	EXPECT_NE(first, read->getCollision());
	Collision::DoubleEdge record;
	// (5, 0) and (5, 10) are the gated room's extra corners, so the new double edge splits the one
	// polygon into two.
	ASSERT_TRUE(first->addDoubleEdge(Vector2d(5.0f, 0.0f), Vector2d(5.0f, 10.0f), record, 0.5f, "gate"));
	EXPECT_EQ(first->getPolygons().size(), 2u);
	EXPECT_EQ(read->getCollision()->getPolygons().size(), 1u);
	// The template's collision and a fresh clone still have one polygon each, and a move across x
	// = 5 in the template stays free.
	EXPECT_EQ(read->cloneCollision()->getPolygons().size(), 1u);
	Vector2d resolved;
	EXPECT_TRUE(read->getCollision()->resolvePosition(Vector2d(2.0f, 5.0f), Vector2d(8.0f, 5.0f), resolved, 0.1f));

	// Validation is the collision's own: a right-angled room has nothing to say.
	read->validate();
	EXPECT_TRUE(m_errors.warnings().empty());
}
