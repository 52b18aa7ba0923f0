/*
 * Tests reading, looking up, writing and debug drawing of hardpoint maps, all built with
 * DataFileBuilder and read from memory. Version "0001" files hold a position and a quaternion per
 * hardpoint, "0002" files a position and three axes; each hardpoint also has a type byte and a
 * name. Lookups and the list of names go through the names' CRCs, so order is checked against
 * namesOf rather than fixed lists. Writing is checked twice: against a tree recorded by
 * DataFileBuilderWriter, and as the engine's XML read back. DebugDrawing scopes the global
 * debug-draw switch and the renderer around the drawing checks.
 */
#include "shared/appearance/HardpointMap.h"
#include "shared/core/Exception.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/XmlDataFileWriter.h"
#include "shared/graphics/DebugDraw.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/math/Vector.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/RecordingDebugRenderer.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

// This file is compiled together with others of its folder: its names stay apart.
namespace HardpointMapTestScope
{

namespace HardpointMapTestNamespace
{
	std::shared_ptr<DataFileReadInterface> open(std::string const & bytes)
	{
		// Every map is read under this one name, which the unknown-version fatal message quotes.
		return DataFileReadInterface::openFromMemory("appearance/map.iff", bytes.data(), static_cast<int32>(bytes.size()));
	}

	// The "0002" layout for a hardpoint: the position, then the I, J and K axes, here always the
	// identity.
	DataFileBuilder & twelveFloats(DataFileBuilder & tree, Vector const & position)
	{
		for (float const value : {position.x, position.y, position.z, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f})
			tree.f32(value);
		return tree;
	}

	// Version "0001": a position and a quaternion (x, y, z, w) per hardpoint.
	DataFileBuilder & entry0001(DataFileBuilder & tree, int8 const type, char const * const name, Vector const & position, float const qx, float const qy, float const qz, float const qw)
	{
		// Writes the type byte, the name, three position floats and four quaternion floats, in
		// file order.
		return tree.i8(type).str(name).f32(position.x).f32(position.y).f32(position.z).f32(qx).f32(qy).f32(qz).f32(qw);
	}

	std::vector<std::string> namesOf(HardpointMap const & map)
	{
		// Filled in the map's own order, the names' CRC order, which tests use in place of a fixed
		// order.
		std::vector<CrcString> names;
		map.getHardpointNames(names);
		std::vector<std::string> texts;
		for (CrcString const & name : names)
			texts.push_back(name.getStdString());
		return texts;
	}

	// Debug drawing on for a scope, and a recorder installed.
	class DebugDrawing
	{
	public:
		// The constructor sets the switch and installs the recorder; the destructor removes the
		// recorder and then turns drawing off, so nothing drawn later reaches a renderer that has
		// gone.
		explicit DebugDrawing(bool const enabled) : recorder(std::make_shared<RecordingDebugRenderer>())
		{
			DebugDraw::setEnabled(enabled);
			DebugRenderer::install(recorder);
		}

		~DebugDrawing()
		{
			DebugRenderer::install(std::shared_ptr<DebugRenderer::Implementation>());
			DebugDraw::setEnabled(false);
		}

		std::shared_ptr<RecordingDebugRenderer> const recorder;
	};
}

using namespace HardpointMapTestNamespace;

TEST(HardpointMap, version0001MakesTheAxesFromTheQuaternionInEveryEncoding)
{
	ScopedThrowingErrorHandler errors;
	DataFileBuilder identity;
	identity.form("HPMP").form("0001").chunk("DATA").i32(2);
	entry0001(identity, 0, "hand", Vector(1.0f, 2.0f, 3.0f), 0.0f, 0.0f, 0.0f, 1.0f);
	// A half turn about y.
	entry0001(identity, 0, "back", Vector(0.0f, 0.0f, -1.0f), 0.0f, 1.0f, 0.0f, 0.0f);
	identity.end().end().end();

	// The same tree in all three encodings must read the same, so the reader is not tied to one
	// byte form.
	for (std::string const & bytes : {identity.toIff(), identity.toIff2(), identity.toXml()})
	{
		HardpointMap const map(*open(bytes));
		Transform const * const hand = map.findHardpoint(CrcString("hand"));
		ASSERT_NE(hand, nullptr);
		EXPECT_EQ(hand->getPosition(), Vector(1.0f, 2.0f, 3.0f));
		EXPECT_EQ(hand->getAxisI(), Vector(1.0f, 0.0f, 0.0f));
		EXPECT_EQ(hand->getAxisJ(), Vector(0.0f, 1.0f, 0.0f));
		EXPECT_EQ(hand->getAxisK(), Vector(0.0f, 0.0f, 1.0f));

		Transform const * const back = map.findHardpoint(CrcString("back"));
		ASSERT_NE(back, nullptr);
		EXPECT_NEAR(back->getAxisK().z, -1.0f, 1e-5f);
		EXPECT_NEAR(back->getAxisI().x, -1.0f, 1e-5f);
	}
}

TEST(HardpointMap, theClientFindsSharedAndClientHardpointsAndListsEveryType)
{
	ScopedThrowingErrorHandler errors;
	DataFileBuilder tree;
	// Four hardpoints with the types 0, 1, 2 and an out-of-range 7, told apart by their x
	// positions 1 to 4.
	tree.form("HPMP").form("0002").chunk("DATA").i32(4);
	twelveFloats(tree.i8(0).str("shared"), Vector(1.0f, 0.0f, 0.0f));
	twelveFloats(tree.i8(1).str("client"), Vector(2.0f, 0.0f, 0.0f));
	twelveFloats(tree.i8(2).str("server"), Vector(3.0f, 0.0f, 0.0f));
	twelveFloats(tree.i8(7).str("unknown"), Vector(4.0f, 0.0f, 0.0f));
	tree.end().end().end();
	HardpointMap const map(*open(tree.toIff()));

	struct Case
	{
		char const * name;
		bool found;
		float x;
	};
	Case const cases[] = {
		{"shared", true, 1.0f},
		{"client", true, 2.0f},
		{"server", false, 0.0f},
		{"unknown", false, 0.0f},
	};
	for (Case const & c : cases)
	{
		Transform const * const transform = map.findHardpoint(CrcString(c.name));
		EXPECT_EQ(transform != nullptr, c.found) << c.name;
		if (transform)
		{
			EXPECT_EQ(transform->getPosition().x, c.x) << c.name;
		}
	}

	std::vector<std::string> names = namesOf(map);
	// Sorted because namesOf gives CRC order.
	std::sort(names.begin(), names.end());
	EXPECT_EQ(names, (std::vector<std::string>{"client", "server", "shared", "unknown"}));
}

TEST(HardpointMap, ofTwoHardpointsOfOneNameTheFirstReadStays)
{
	ScopedThrowingErrorHandler errors;
	DataFileBuilder tree;
	tree.form("HPMP").form("0002").chunk("DATA").i32(2);
	twelveFloats(tree.i8(0).str("seat"), Vector(1.0f, 0.0f, 0.0f));
	// The second "seat" at x=9 is dropped, and this is not reported.
	twelveFloats(tree.i8(0).str("seat"), Vector(9.0f, 0.0f, 0.0f));
	tree.end().end().end();
	HardpointMap const map(*open(tree.toIff()));
	ASSERT_NE(map.findHardpoint(CrcString("seat")), nullptr);
	EXPECT_EQ(map.findHardpoint(CrcString("seat"))->getPosition().x, 1.0f);
	EXPECT_EQ(namesOf(map), (std::vector<std::string>{"seat"}));
	EXPECT_TRUE(errors.warnings().empty());
}

TEST(HardpointMap, aMapReadFrom0001IsWrittenAs0002InMapOrderWithItsFieldNames)
{
	ScopedThrowingErrorHandler errors;
	DataFileBuilder older;
	older.form("HPMP").form("0001").chunk("DATA").i32(2);
	entry0001(older, 2, "zeta", Vector(1.0f, 2.0f, 3.0f), 0.0f, 0.0f, 0.0f, 1.0f);
	entry0001(older, 0, "alpha", Vector(4.0f, 5.0f, 6.0f), 0.0f, 0.0f, 0.0f, 1.0f);
	older.end().end().end();
	HardpointMap const map(*open(older.toIff()));

	// Map order is the names' CRC order, whatever the file's.
	std::vector<std::string> const order = namesOf(map);
	ASSERT_EQ(order.size(), 2u);
	DataFileBuilder expected;
	expected.form("HPMP").form("0002").chunk("DATA").i32(2);
	for (std::string const & name : order)
	{
		bool const zeta = name == "zeta";
		// The labels given as the second argument are the field names that the writer is expected
		// to use.
		expected.i8(zeta ? 2 : 0, "type (0=shared, 1=client, 2=server)").str(name, "name");
		Vector const position = zeta ? Vector(1.0f, 2.0f, 3.0f) : Vector(4.0f, 5.0f, 6.0f);
		char const * const fields[12] = {"transform.position.x", "transform.position.y", "transform.position.z", "transform.i.x", "transform.i.y", "transform.i.z",
			"transform.j.x", "transform.j.y", "transform.j.z", "transform.k.x", "transform.k.y", "transform.k.z"};
		float const values[12] = {position.x, position.y, position.z, 1, 0, 0, 0, 1, 0, 0, 0, 1};
		for (int i = 0; i < 12; ++i)
			expected.f32(values[i], fields[i]);
	}
	expected.end().end().end();

	DataFileBuilderWriter writer;
	map.write(writer);
	// The written tree must match in both the IFF and the XML form.
	EXPECT_EQ(writer.getTree().toIff(), expected.toIff());
	EXPECT_EQ(writer.getTree().toXml(), expected.toXml());

	// The engine's own XML reads back as the same values.
	XmlDataFileWriter xmlWriter("appearance/written.xml");
	map.write(xmlWriter);
	std::string xml;
	xmlWriter.print(xml);
	// The XML the engine printed is read through the same memory reader and must describe the same
	// fields and values.
	EXPECT_EQ(expected.readBack(*open(xml)), expected.describe());
	EXPECT_NE(xml.find("name=\"type (0=shared, 1=client, 2=server)\""), std::string::npos);
}

TEST(HardpointMap, anEmptyMapWritesNothingAndCreateReadsOnlyAnHpmpForm)
{
	ScopedThrowingErrorHandler errors;
	HardpointMap const empty;
	EXPECT_TRUE(empty.isEmpty());
	DataFileBuilderWriter writer;
	empty.write(writer);
	// An empty map writes no block at all, not even an empty HPMP form.
	EXPECT_EQ(writer.getTree().describe(), "");

	// Inside a form whose next block is a chunk: nothing is read, and the chunk is still there.
	DataFileBuilder other;
	other.form("WRAP").chunk("DATA").i32(5).end().end();
	std::shared_ptr<DataFileReadInterface> const reader = open(other.toIff());
	reader->enterForm(makeTag("WRAP"));
	// The next block is a chunk, not HPMP, so create returns null and reads nothing.
	EXPECT_EQ(HardpointMap::create(*reader), nullptr);
	// The reader still stands at DATA, so the caller can go on from the same place.
	EXPECT_EQ(reader->getCurrentTag(), makeTag("DATA"));

	DataFileBuilder map;
	map.form("HPMP").form("0002").chunk("DATA").i32(1);
	twelveFloats(map.i8(0).str("top"), Vector(0.0f, 1.0f, 0.0f));
	map.end().end().end();
	std::shared_ptr<DataFileReadInterface> const mapReader = open(map.toIff());
	std::shared_ptr<HardpointMap> const created = HardpointMap::create(*mapReader);
	ASSERT_NE(created, nullptr);
	EXPECT_NE(created->findHardpoint(CrcString("top")), nullptr);
}

TEST(HardpointMap, aCountBeyondTheDataAndAnUnknownVersionAreReported)
{
	ScopedThrowingErrorHandler errors;
	DataFileBuilder tooMany;
	// The count claims 0x7fffffff entries but only one follows; reading past the data throws
	// FormatErrorException rather than being fatal.
	tooMany.form("HPMP").form("0002").chunk("DATA").i32(0x7fffffff).i8(0).str("only");
	twelveFloats(tooMany, Vector(0.0f, 0.0f, 0.0f)).end().end().end();
	std::shared_ptr<DataFileReadInterface> const reader = open(tooMany.toIff());
	EXPECT_THROW(HardpointMap{*reader}, FormatErrorException);

	DataFileBuilder unknown;
	unknown.form("HPMP").form("0003").end().end();
	std::shared_ptr<DataFileReadInterface> const unknownReader = open(unknown.toIff());
	// An unknown version is fatal, and the message names the file and the tag.
	EXPECT_FATAL(HardpointMap{*unknownReader}, "[appearance/map.iff] unknown version tag 0003");
}

TEST(HardpointMap, debugDrawingPutsAFrameAndALabelAtEachHardpointInMapOrderOnlyWhileEnabled)
{
	HardpointMap map;
	map.addHardpoint(HardpointMap::T_client, CrcString("seat"), Transform(Vector(1.0f, 0.0f, 0.0f)));
	map.addHardpoint(HardpointMap::T_server, CrcString("spawn"), Transform(Vector(0.0f, 2.0f, 0.0f)));
	map.addHardpoint(HardpointMap::T_shared, CrcString("top"), Transform(Vector(0.0f, 0.0f, 3.0f)));
	// Type 5 matches no named type, and it is labelled "shared" below.
	map.addHardpoint(5, CrcString("odd"), Transform(Vector(0.0f, 0.0f, 4.0f)));
	Transform const owner(Vector(10.0f, 0.0f, 0.0f));

	{
		DebugDrawing const off(false);
		map.debugDraw(owner, "object");
		// With drawing off, not even the frames reach the recorder.
		EXPECT_TRUE(off.recorder->calls.empty());
	}

	DebugDrawing const on(true);
	map.debugDraw(owner, "object");
	std::vector<std::string> expected;
	struct Drawn
	{
		Vector position;
		char const * label;
	};
	std::map<std::string, Drawn> const drawn = {
		{"seat", {Vector(11.0f, 0.0f, 0.0f), "[object] seat (client)"}},
		{"spawn", {Vector(10.0f, 2.0f, 0.0f), "[object] spawn (server)"}},
		{"top", {Vector(10.0f, 0.0f, 3.0f), "[object] top (shared)"}},
		{"odd", {Vector(10.0f, 0.0f, 4.0f), "[object] odd (shared)"}},
	};
	// For each hardpoint in map order there is a frame and then a label, both at the owner's
	// (10,0,0) plus the hardpoint's position, for example (11,0,0) for "seat".
	for (std::string const & name : namesOf(map))
	{
		Drawn const & d = drawn.at(name);
		expected.push_back("frame ffffffff 1 " + RecordingDebugRenderer::describe(d.position) + " 0.100000");
		expected.push_back("text ffffff00 0 " + RecordingDebugRenderer::describe(d.position) + " " + d.label + " 110");
	}
	EXPECT_EQ(on.recorder->calls, expected);

	// A null label reads as an empty one; the frame size follows the debug level.
	on.recorder->calls.clear();
	// At level 3 the frame size is 10.0, against 0.1 at level 1. The level is set back to 1 before
	// the check, so later drawing is not changed.
	DebugDraw::setLevel(3);
	HardpointMap single;
	single.addHardpoint(HardpointMap::T_shared, CrcString("top"), Transform());
	single.debugDraw(Transform(), nullptr);
	DebugDraw::setLevel(1);
	// A null label gives "[]" in the text.
	EXPECT_EQ(on.recorder->calls, (std::vector<std::string>{"frame ffffffff 1 (0 0 0) 10.000000", "text ffffff00 0 (0 0 0) [] top (shared) 110"}));
}
}
