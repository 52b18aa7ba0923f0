/*
 * Tests that a hardpoint map reads both of its stored versions, from IFF and from XML. Reading
 * drops a repeated name, and lookup hides server hardpoints from the client. Writing uses the
 * newer version in insertion order and writes nothing for an empty map. A count that runs past the
 * data and an unknown version tag are both reported, and debug drawing labels each hardpoint.
 * Trees are built with DataFileBuilder and read back through open, and twelveFloats lays out a
 * position with an identity rotation the way the newer version stores a transform.
 */
#include "shared/appearance/HardpointMap.h"
#include "shared/core/Exception.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Vector.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/IgnoringDebugRenderer.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cmath>

namespace HardpointMapTestNamespace
{
	// Reads the built bytes from memory under a fixed file name; the first test feeds it both the
	// IFF and the XML form of one tree.
	std::shared_ptr<DataFileReadInterface> open(std::string const & bytes)
	{
		return DataFileReadInterface::openFromMemory("appearance/map.iff", bytes.data(), static_cast<int32>(bytes.size()));
	}

	// Appends the position and then the rows i, j and k of an identity rotation, twelve floats in
	// all, and returns the builder so calls can chain; Vector(2, 0, 0) gives 2,0,0, 1,0,0, 0,1,0,
	// 0,0,1.
	DataFileBuilder & twelveFloats(DataFileBuilder & tree, Vector const & position)
	{
		for (float const value : {position.x, position.y, position.z, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f})
			tree.f32(value);
		return tree;
	}

	// A debug renderer that keeps each 3D text and where it was drawn, ignoring colour and the
	// three flags, so a test can compare labels in draw order.
	class TextRecorder : public IgnoringDebugRenderer
	{
	public:
		void drawText3d(PackedArgb, Vector const & position, char const * text, bool, bool, bool) override
		{
			texts.push_back(text);
			positions.push_back(position);
		}

		std::vector<std::string> texts;
		std::vector<Vector> positions;
	};
}

using namespace HardpointMapTestNamespace;

TEST(HardpointMap, bothVersionsReadAndTheClientSeesSharedAndClientHardpointsOnly)
{
	ScopedThrowingErrorHandler errors;

	DataFileBuilder newer;
	// The count of 4 covers every record, the repeated name included; types 0, 1 and 2 are shared,
	// client and server, as the writer's field label spells out.
	newer.form("HPMP").form("0002").chunk("DATA").i32(4);
	twelveFloats(newer.i8(0).str("shared"), Vector(1.0f, 0.0f, 0.0f));
	twelveFloats(newer.i8(1).str("client"), Vector(2.0f, 0.0f, 0.0f));
	twelveFloats(newer.i8(2).str("server"), Vector(3.0f, 0.0f, 0.0f));
	// A second hardpoint of a name is dropped.
	twelveFloats(newer.i8(0).str("shared"), Vector(9.0f, 0.0f, 0.0f));
	newer.end().end().end();

	// Both encodings must give the same map. It counts 3 because the repeated shared name is
	// dropped and the first one's x of 1 wins over 9. getNumberOfHardpoints includes the server
	// hardpoint, yet findHardpoint does not return it.
	for (std::string const & bytes : {newer.toIff(), newer.toXml()})
	{
		std::shared_ptr<DataFileReadInterface> const reader = open(bytes);
		HardpointMap const map(*reader);
		EXPECT_EQ(map.getNumberOfHardpoints(), 3);
		ASSERT_NE(map.findHardpoint(CrcString("shared")), nullptr);
		EXPECT_EQ(map.findHardpoint(CrcString("shared"))->getPosition().x, 1.0f);
		ASSERT_NE(map.findHardpoint(CrcString("client")), nullptr);
		EXPECT_EQ(map.findHardpoint(CrcString("server")), nullptr);
	}

	// The older version holds a position and a quaternion (x, y, z, w): a half turn about y.
	DataFileBuilder older;
	older.form("HPMP").form("0001").chunk("DATA").i32(1).i8(0).str("back")
		.f32(0.0f).f32(0.0f).f32(-1.0f)
		.f32(0.0f).f32(1.0f).f32(0.0f).f32(0.0f)
	.end().end().end();
	std::shared_ptr<DataFileReadInterface> const reader = open(older.toIff());
	HardpointMap const map(*reader);
	Transform const * const back = map.findHardpoint(CrcString("back"));
	ASSERT_NE(back, nullptr);
	EXPECT_EQ(back->getPosition().z, -1.0f);
	// A half turn about y carries k from (0, 0, 1) to (0, 0, -1) and i from (1, 0, 0) to (-1, 0,
	// 0); the near comparison allows for float error in turning the quaternion into axes.
	EXPECT_NEAR(back->getAxisK().z, -1.0f, 1e-5f);
	EXPECT_NEAR(back->getAxisI().x, -1.0f, 1e-5f);
}

TEST(HardpointMap, writesVersion0002InOrderAndNothingWhenEmpty)
{
	ScopedThrowingErrorHandler errors;
	HardpointMap map;
	DataFileBuilderWriter emptyWriter;
	map.write(emptyWriter);
	// An empty map writes no form at all, so the description has nothing in it.
	EXPECT_EQ(emptyWriter.getTree().describe(), "");

	// Server is added first and shared second. Writing keeps this order rather than sorting by
	// name or type, and it keeps the server hardpoint as well.
	map.addHardpoint(HardpointMap::T_server, CrcString("zeta"), Transform(Vector(1.0f, 2.0f, 3.0f)));
	map.addHardpoint(HardpointMap::T_shared, CrcString("alpha"), Transform(Vector(4.0f, 5.0f, 6.0f)));
	DataFileBuilderWriter writer;
	map.write(writer);

	// Built with the same field labels the writer gives, so the two descriptions can match line
	// for line.
	DataFileBuilder expected;
	expected.form("HPMP").form("0002").chunk("DATA").i32(2);
	for (auto const & hardpoint : {std::make_tuple(2, "zeta", Vector(1.0f, 2.0f, 3.0f)), std::make_tuple(0, "alpha", Vector(4.0f, 5.0f, 6.0f))})
	{
		expected.i8(static_cast<int8>(std::get<0>(hardpoint)), "type (0=shared, 1=client, 2=server)").str(std::get<1>(hardpoint), "name");
		Vector const & position = std::get<2>(hardpoint);
		char const * const names[12] = {"transform.position.x", "transform.position.y", "transform.position.z", "transform.i.x", "transform.i.y", "transform.i.z",
			"transform.j.x", "transform.j.y", "transform.j.z", "transform.k.x", "transform.k.y", "transform.k.z"};
		float const values[12] = {position.x, position.y, position.z, 1, 0, 0, 0, 1, 0, 0, 0, 1};
		for (int i = 0; i < 12; ++i)
			expected.f32(values[i], names[i]);
	}
	expected.end().end().end();
	EXPECT_EQ(writer.getTree().describe(), expected.describe());

	// Reading the written bytes back keeps insertion order: index 0 is zeta and index 1 is alpha.
	std::shared_ptr<DataFileReadInterface> const reader = open(writer.getTree().toIff());
	HardpointMap const readBack(*reader);
	ASSERT_EQ(readBack.getNumberOfHardpoints(), 2);
	EXPECT_EQ(readBack.getHardpoint(0).name.getStdString(), "zeta");
	EXPECT_EQ(readBack.getHardpoint(1).name.getStdString(), "alpha");
}

TEST(HardpointMap, aCountBeyondTheDataAndAnUnknownVersionAreReported)
{
	ScopedThrowingErrorHandler errors;
	DataFileBuilder tooMany;
	// The count claims 0x7fffffff records but the chunk holds one, so reading must throw
	// FormatErrorException once the data runs out.
	tooMany.form("HPMP").form("0002").chunk("DATA").i32(0x7fffffff).i8(0).str("only");
	twelveFloats(tooMany, Vector(0.0f, 0.0f, 0.0f)).end().end().end();
	std::shared_ptr<DataFileReadInterface> const reader = open(tooMany.toIff());
	EXPECT_THROW(HardpointMap{*reader}, FormatErrorException);

	DataFileBuilder unknown;
	unknown.form("HPMP").form("0003").end().end();
	std::shared_ptr<DataFileReadInterface> const unknownReader = open(unknown.toIff());
	// An unknown version tag is fatal and names the tag; it does not raise a format exception.
	EXPECT_FATAL(HardpointMap{*unknownReader}, "unknown version tag 0003");
}

TEST(HardpointMap, debugDrawingLabelsEachHardpointWithItsOwnerAndType)
{
	// The recorder is installed for the whole engine, so the last line must put an empty
	// implementation back or later tests would draw into it.
	std::shared_ptr<TextRecorder> const recorder = std::make_shared<TextRecorder>();
	DebugRenderer::install(recorder);
	HardpointMap map;
	map.addHardpoint(HardpointMap::T_client, CrcString("seat"), Transform(Vector(1.0f, 0.0f, 0.0f)));
	map.addHardpoint(HardpointMap::T_server, CrcString("spawn"), Transform(Vector(0.0f, 2.0f, 0.0f)));
	map.addHardpoint(HardpointMap::T_shared, CrcString("top"), Transform(Vector(0.0f, 0.0f, 3.0f)));
	// The map is drawn under a transform moved 10 along x, so the seat at x 1 is labelled at x 11.
	// Labels read "[owner] name (type)" in insertion order, and the server hardpoint is drawn too.
	map.debugDraw(Transform(Vector(10.0f, 0.0f, 0.0f)), "object");
	EXPECT_EQ(recorder->texts, (std::vector<std::string>{"[object] seat (client)", "[object] spawn (server)", "[object] top (shared)"}));
	ASSERT_EQ(recorder->positions.size(), 3u);
	EXPECT_EQ(recorder->positions[0].x, 11.0f);
	DebugRenderer::install(std::shared_ptr<DebugRenderer::Implementation>());
}
