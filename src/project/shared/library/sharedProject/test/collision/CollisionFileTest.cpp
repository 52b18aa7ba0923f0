// The collision's form "COLL" against files laid out by hand: what is read in IFF and XML, what
// is written back, the optional errors, the unknown version, and indices that name nothing.
#include "CollisionTestKit.h"

#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/XmlDataFileWriter.h"

#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzSeeds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace CollisionTestKit;

namespace CollisionFileTestNamespace
{
	// The L-shaped room and a block, two points of visibility linked both ways, an error segment.
	CollisionFiles::File makeFullFile()
	{
		// Polygon 0 is the L-shaped room and polygon 1 the block. Each point of visibility is a
		// (polygon, corner) pair, so {0, 3} is corner 3 of the room and {1, 2} is corner 2 of the
		// block. Each connection is (from, to, distance), where from and to index the points list,
		// so the two connections join points 0 and 1 both ways.
		CollisionFiles::File file = makeLShapedRoom();
		file.polygons.push_back(CollisionFiles::makeBlock(1.0f, 1.0f, 2.0f, 2.0f));
		file.pointsOfVisibility = {{0, 3}, {1, 2}};
		file.connections = {{0, 1, 4.25f}, {1, 0, 4.25f}};
		file.errors.push_back({1.0f, 2.0f, 3.0f, 4.0f});
		return file;
	}

	// The bytes are opened under the name "collision/test.coll", and every expected error message
	// below begins with that name in brackets.
	std::shared_ptr<Collision> read(std::string const & bytes)
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("collision/test.coll", bytes.data(), static_cast<int32>(bytes.size()));
		return Collision::load(*reader);
	}

	// A failed write is only reported as a test failure, so the caller still gets whatever tree
	// the writer built.
	DataFileBuilder write(Collision const & collision)
	{
		DataFileBuilderWriter writer;
		EXPECT_TRUE(collision.write(writer));
		return writer.getTree();
	}

	// The count checks are ASSERTs so that the indexing after them stays in range. The encoding
	// label, plus the polygon and corner indices, tag each failure so it can be told apart. For
	// the error segments, only x1 and y2 are compared.
	void expectAsWritten(Collision const & collision, CollisionFiles::File const & file, char const * const encoding)
	{
		ASSERT_EQ(collision.getPolygons().size(), file.polygons.size()) << encoding;
		for (size_t p = 0; p < file.polygons.size(); ++p)
		{
			ASSERT_EQ(collision.getPolygons()[p].size(), file.polygons[p].size()) << encoding;
			for (size_t c = 0; c < file.polygons[p].size(); ++c)
			{
				Collision::Corner const & corner = collision.getPolygons()[p][c];
				EXPECT_EQ(corner.position, file.polygons[p][c].position) << encoding << " " << p << ":" << c;
				EXPECT_EQ(corner.extrusion, file.polygons[p][c].extrusion) << encoding << " " << p << ":" << c;
				EXPECT_EQ(corner.edgeNormal, file.polygons[p][c].edgeNormal) << encoding << " " << p << ":" << c;
			}
		}
		ASSERT_EQ(collision.getPointsOfVisibility().size(), file.pointsOfVisibility.size()) << encoding;
		for (size_t i = 0; i < file.pointsOfVisibility.size(); ++i)
			EXPECT_EQ(collision.getPointsOfVisibility()[i], &collision.getPolygons()[static_cast<size_t>(file.pointsOfVisibility[i].polygon)][static_cast<size_t>(file.pointsOfVisibility[i].corner)]) << encoding << " " << i;
		ASSERT_EQ(collision.getConnections().size(), file.connections.size()) << encoding;
		for (size_t i = 0; i < file.connections.size(); ++i)
		{
			EXPECT_EQ(collision.getConnections()[i].from, file.connections[i].from) << encoding;
			EXPECT_EQ(collision.getConnections()[i].to, file.connections[i].to) << encoding;
			EXPECT_EQ(collision.getConnections()[i].distance, file.connections[i].distance) << encoding;
		}
		ASSERT_EQ(collision.getErrors().size(), file.errors.size()) << encoding;
		for (size_t i = 0; i < file.errors.size(); ++i)
		{
			EXPECT_EQ(collision.getErrors()[i].x1, file.errors[i].x1) << encoding;
			EXPECT_EQ(collision.getErrors()[i].y2, file.errors[i].y2) << encoding;
		}
	}

	// Over a kit, for the program's own writer's file.
	class CollisionFileTest : public CollisionKitTest
	{
	};
}

using namespace CollisionFileTestNamespace;

// ======================================================================

TEST_F(CollisionFileTest, aHandWrittenFileReadsAsWrittenInIffAndXmlAndWritesTheSameBytesBack)
{
	CollisionFiles::File const file = makeFullFile();
	DataFileBuilder const tree = CollisionFiles::build(file);
	// The same hand-built tree is read once as IFF and once as XML, and both must give the same
	// collision.
	for (std::string const & bytes : {tree.toIff(), tree.toXml()})
	{
		std::shared_ptr<Collision> const collision = read(bytes);
		// The label is chosen by comparing with the IFF bytes, which works only because the two
		// encodings differ.
		char const * const encoding = bytes == tree.toIff() ? "IFF" : "XML";
		expectAsWritten(*collision, file, encoding);
		// Writing the loaded collision must rebuild the hand-built tree exactly, whichever
		// encoding it was read from.
		EXPECT_EQ(write(*collision).toIff(), tree.toIff()) << encoding;
		// The value names, which only the XML shows.
		EXPECT_EQ(write(*collision).toXml(), tree.toXml()) << encoding;
		// Its walls stand: out of the L's foot through its far wall.
		Vector2d result;
		// A move from inside the foot at x = 8 to x = 12 runs through the far wall, so
		// resolvePosition must return false.
		EXPECT_FALSE(collision->resolvePosition(Vector2d(8.0f, 2.0f), Vector2d(12.0f, 2.0f), result, 0.0f)) << encoding;
	}

	// The program's writer saves the text encoding, which reads back to the same collision.
	XmlDataFileWriter xmlWriter((m_kit.getPath() + "/collision/saved.coll").c_str());
	// The collision is read from IFF and written to XML, so this checks a conversion between the
	// encodings, not only a copy.
	ASSERT_TRUE(read(tree.toIff())->write(xmlWriter));
	// The file on disk exists only after this call. The path opened next is relative to the kit's
	// directory.
	ASSERT_TRUE(xmlWriter.write());
	std::shared_ptr<DataFileReadInterface> const saved = DataFileReadInterface::open(CrcString("collision/saved.coll"));
	ASSERT_TRUE(saved);
	expectAsWritten(*Collision::load(*saved), file, "saved");
	// None of the reads, writes or loads above may have raised a warning.
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(CollisionFileTest, withoutErrorsTheChunkIsOptionalAndLeftOutOnWriting)
{
	CollisionFiles::File file = makeFullFile();
	file.errors.clear();
	DataFileBuilder const tree = CollisionFiles::build(file);
	// With no errors, the builder leaves the ERRS chunk out entirely. The collision's writer must
	// then also leave it out for the bytes to match.
	ASSERT_EQ(tree.describe().find("ERRS"), std::string::npos);
	std::shared_ptr<Collision> const collision = read(tree.toIff());
	EXPECT_TRUE(collision->getErrors().empty());
	EXPECT_EQ(write(*collision).toIff(), tree.toIff());

	// An empty collision: counts of 0 and nothing else.
	std::shared_ptr<Collision> const empty = read(CollisionFiles::build(CollisionFiles::File()).toIff());
	EXPECT_TRUE(empty->getPolygons().empty());
	// An empty file must round-trip byte for byte, just like the full one.
	EXPECT_EQ(write(*empty).toIff(), CollisionFiles::build(CollisionFiles::File()).toIff());
}

TEST_F(CollisionFileTest, anUnknownVersionIsTheReadersFatalReport)
{
	CollisionFiles::File file = makeFullFile();
	// A version tag the reader does not know is a fatal report that names the file, not a thrown
	// exception.
	file.version = "0000";
	EXPECT_FATAL(read(CollisionFiles::build(file).toIff()), "[collision/test.coll] unknown version tag 0000");
}

TEST_F(CollisionFileTest, indicesThatNameNothingReadAreFormatErrorsNamingTheFileAndTheIndex)
{
	struct Row
	{
		char const * what;
		std::vector<CollisionFiles::PointOfVisibility> points;
		std::vector<CollisionFiles::Connection> connections;
		char const * message;
	};
	// Each message shows its bounds. The block has no corner 4, and the file has only polygons 0
	// and 1. With two points, a connection to point 2 is past the end, and the message gives the
	// count after "of".
	Row const rows[] = {
		{"a corner past the polygon's", {{0, 3}, {1, 4}}, {}, "[collision/test.coll] collision point of visibility 1 names corner 4 of polygon 1, which does not exist"},
		{"a polygon past the file's", {{2, 0}}, {}, "[collision/test.coll] collision point of visibility 0 names corner 0 of polygon 2, which does not exist"},
		{"a negative corner", {{0, -1}}, {}, "[collision/test.coll] collision point of visibility 0 names corner -1 of polygon 0, which does not exist"},
		{"a connection past the points", {{0, 3}, {1, 2}}, {{0, 1, 1.0f}, {1, 2, 1.0f}}, "[collision/test.coll] collision connection 1 names point of visibility 2 of 2"},
		{"a negative connection", {{0, 3}}, {{-1, 0, 1.0f}}, "[collision/test.coll] collision connection 0 names point of visibility -1 of 1"},
	};
	for (Row const & row : rows)
	{
		// Both lists are replaced by the row's, so each file carries only that row's bad index.
		CollisionFiles::File file = makeFullFile();
		file.pointsOfVisibility = row.points;
		file.connections = row.connections;
		// Only a FormatErrorException is caught here. Any other exception escapes the loop and
		// fails the test, and no exception at all is caught by the check after the try.
		bool thrown = false;
		try
		{
			static_cast<void>(read(CollisionFiles::build(file).toIff()));
		}
		catch (FormatErrorException const & exception)
		{
			thrown = true;
			// The check is a substring search, so the exception text may carry more than the
			// expected message.
			EXPECT_NE(std::string(exception.what()).find(row.message), std::string::npos) << row.what << ": " << exception.what();
		}
		EXPECT_TRUE(thrown) << row.what;
	}

	// A count below zero, and one above the chunks there are.
	DataFileBuilder negative;
	// This file is built by hand because the builder never writes a negative count. The POLY
	// form's DATA chunk holds a polygon count of -1.
	negative.form("COLL").form("0001").form("POLY").chunk("DATA").i16(-1).end().end().end().end();
	EXPECT_THROW(read(negative.toIff()), FormatErrorException);
	DataFileBuilder missing;
	// The count says 2, but only one POLY chunk follows, so the second read runs past the chunks
	// the file has.
	missing.form("COLL").form("0001").form("POLY").chunk("DATA").i16(2).end().chunk("POLY").i16(0).end().end().end().end();
	EXPECT_THROW(read(missing.toIff()), FormatErrorException);
}

// Writes the collision fuzz target's seeds into QM_WRITE_COLLISION_CORPUS.
TEST_F(CollisionFileTest, writeFuzzSeeds)
{
	char const * const directory = getenv("QM_WRITE_COLLISION_CORPUS");
	// With no directory set, the test is skipped and nothing is written.
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_COLLISION_CORPUS not set";
	std::vector<std::pair<std::string, std::string>> seeds;
	DataFileBuilder const full = CollisionFiles::build(makeFullFile());
	seeds.emplace_back("full", full.toIff());
	seeds.emplace_back("full-xml", full.toXml());
	seeds.emplace_back("square-room", CollisionFiles::build(makeSquareRoom()).toIff());
	seeds.emplace_back("empty", CollisionFiles::build(CollisionFiles::File()).toIff());
	// The File is built with its first member, the polygons, given directly: two blocks that
	// overlap and a triangle that lies over the first block.
	CollisionFiles::File overlapping{{CollisionFiles::makeBlock(0.0f, 0.0f, 4.0f, 4.0f), CollisionFiles::makeBlock(2.0f, 2.0f, 6.0f, 6.0f),
		CollisionFiles::makePolygon({Vector2d(0.0f, 0.0f), Vector2d(0.0f, 4.0f), Vector2d(4.0f, 0.0f)})}};
	seeds.emplace_back("overlapping", CollisionFiles::build(overlapping).toIff());
	CollisionFiles::File badCorner = makeFullFile();
	// Corner 4 of the block, as in the bad-corner row above, but added beside valid points.
	badCorner.pointsOfVisibility.push_back({1, 4});
	seeds.emplace_back("bad-corner", CollisionFiles::build(badCorner).toIff());
	CollisionFiles::File badConnection = makeFullFile();
	// With two points, index 2 names nothing.
	badConnection.connections.push_back({0, 2, 1.0f});
	seeds.emplace_back("bad-connection", CollisionFiles::build(badConnection).toIff());
	CollisionFiles::File older = makeFullFile();
	older.version = "0000";
	seeds.emplace_back("version-0000", CollisionFiles::build(older).toIff());
	DataFileBuilder inTemplate;
	// The full file is nested inside a COLT form, so the seeds also reach reads of the collision
	// from inside a template.
	inTemplate.form("COLT").form("0000").append(full).end().end();
	seeds.emplace_back("template", inTemplate.toIff());
	// A room around a block, with the graph generation makes, for the path queries.
	std::shared_ptr<Collision> const withGraph = read(CollisionFiles::build(CollisionFiles::File{{makeGatedRoom(), CollisionFiles::makeBlock(4.0f, 4.0f, 6.0f, 6.0f)}}).toIff());
	withGraph->findPointsOfVisibility();
	withGraph->buildVisibilityGraph();
	seeds.emplace_back("room-with-graph", write(*withGraph).toIff());
	std::string failedPath;
	// If writing fails, failedPath receives the path that could not be written, and it is shown
	// with the failure.
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
