/*
 * Builds geometry files in memory with DataFileBuilder, writes them beside test shaders and loads
 * them through GeometryList to check MeshGeometry's reader. The tests cover which vertex fields
 * each renderer keeps, how colours and coordinates are packed, how each version finds its bounds,
 * and how 16-bit limits and bad counts are reported. They also cover which primitive answers an
 * unknown name. addPrimitive writes the PRIM layout field by field, and its claimed counts let a
 * test state a count that differs from the data that follows. readAt reads packed bytes at a
 * vertex's offset.
 */
#include "ShaderTestKit.h"

#include "shared/graphics/GeometryList.h"
#include "shared/graphics/MeshGeometry.h"
#include "shared/graphics/ShaderTemplate.h"

#include "shared/core/Exception.h"
#include "shared/graphics/VertexBufferFormat.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

using namespace ShaderTestKit;

namespace MeshGeometryTestNamespace
{
	// Bit values in flags; addPrimitive writes bits 0 to 8 as one byte each, so bit 0 is position,
	// bit 2 vector0, bit 4 normal and bit 5 colour.
	enum Fields
	{
		F_position = 0x001,
		F_vector0 = 0x004,
		F_normal = 0x010,
		F_color = 0x020
	};

	// The normal is one float, written as the x of (normal, 0, 1).
	struct Vertex
	{
		float x, y, z;
		float normal;
		uint32 color;
		float u, v;
	};

	struct PrimitiveFile
	{
		// Version "0000" writes 32-bit indices and an ITL form; any other version writes 16-bit
		// indices and a BOX chunk.
		char const * version = "0001";
		std::string shader = "shader/plain.sht";
		uint32 flags = F_position | F_color;
		// One set of two coordinates, or none.
		bool coordinates = false;
		std::optional<int32> claimedVertices;
		std::vector<Vertex> vertices;
		std::optional<int32> claimedIndices;
		std::vector<uint32> indices;
	};

	// One form "PRIM" as the layout gives it; the claimed counts stand in for the real ones
	// when set.
	void addPrimitive(DataFileBuilder & tree, PrimitiveFile const & p)
	{
		bool const version0000 = std::string(p.version) == "0000";
		tree.form("PRIM").form(p.version).chunk("SHDR").str(p.shader).end();
		tree.form("VBF ").chunk("0001");
		// Nine flag bytes of 1 or 0, then the count of coordinate sets and, when there is one, its
		// dimension 2.
		for (int bit = 0; bit < 9; ++bit)
			tree.i8((p.flags >> bit) & 1u ? 1 : 0);
		tree.i8(p.coordinates ? 1 : 0);
		if (p.coordinates)
			tree.i8(2);
		tree.end().end();

		// value_or writes the real count unless the test set a claim.
		tree.chunk("VRTX").i32(p.claimedVertices.value_or(static_cast<int32>(p.vertices.size())));
		for (Vertex const & vertex : p.vertices)
		{
			tree.f32(vertex.x).f32(vertex.y).f32(vertex.z);
			// vector0 is always (-1, -2, -3), whatever the vertex holds.
			if (p.flags & F_vector0)
				tree.f32(-1.0f).f32(-2.0f).f32(-3.0f);
			if (p.flags & F_normal)
				tree.f32(vertex.normal).f32(0.0f).f32(1.0f);
			if (p.flags & F_color)
				tree.u32(vertex.color);
			if (p.coordinates)
				tree.f32(vertex.u).f32(vertex.v);
		}
		tree.end();

		tree.chunk("INDX").i32(p.claimedIndices.value_or(static_cast<int32>(p.indices.size())));
		for (uint32 const index : p.indices)
		{
			// Version 0000 keeps the full 32 bits; otherwise the cast narrows each index to 16
			// bits here, so values above 65535 never reach such a file.
			if (version0000)
				tree.i32(static_cast<int32>(index));
			else
				tree.u16(static_cast<uint16>(index));
		}
		tree.end();

		if (version0000)
			tree.form("ITL ").chunk("0000").i32(0).end().end();
		else
			tree.chunk("BOX ").f32(-1.0f).f32(-2.0f).f32(-3.0f).f32(1.0f).f32(2.0f).f32(3.0f).end();
		// Closes the version form, then the PRIM form.
		tree.end().end();
	}

	DataFileBuilder makeGeometry(std::vector<PrimitiveFile> const & primitives)
	{
		DataFileBuilder tree;
		tree.form("GEOM").form("0000");
		for (PrimitiveFile const & primitive : primitives)
			addPrimitive(tree, primitive);
		tree.end().end();
		return tree;
	}

	std::vector<Vertex> makeVertices(int const count)
	{
		std::vector<Vertex> vertices;
		for (int i = 0; i < count; ++i)
			vertices.push_back({static_cast<float>(i), 2.0f * static_cast<float>(i), -static_cast<float>(i), 0.5f, 0xff000000u | static_cast<uint32>(i), 0.25f, 0.75f});
		return vertices;
	}

	template <typename T>
	T readAt(SystemVertexBuffer const & buffer, int const vertex, int const offset)
	{
		T value;
		// The byte offset is the vertex times the format's vertex size, plus the field offset;
		// memcpy avoids a typed read at an unaligned address.
		memcpy(&value, static_cast<uint8 const *>(buffer.getData()) + vertex * buffer.getFormat().getVertexSize() + offset, sizeof(value));
		return value;
	}

	class MeshGeometryTest : public ShaderTest
	{
	protected:
		void setUp(ShaderCapability const capability)
		{
			// For a capability whose major is below 1, such as (0, 2), the second install argument
			// is true.
			install(capability, capability.getMajor() < 1);
			writeCommonFiles();
			// plain.sht is the shader PrimitiveFile names by default, and the world projection
			// test expects the primitive using world.sht to report world projection.
			write("shader/plain.sht", makeShaderTemplate("effect/main.eft", {{"MAIN", 0, "texture/black.dds"}}));
			write("effect/world.eft", makeEffect({{0, 0, {"pixel/main.psh"}}}, true));
			write("shader/world.sht", makeShaderTemplate("effect/world.eft", {{"MAIN", 0, "texture/black.dds"}}));
		}

		std::shared_ptr<MeshGeometry::Primitive const> load(std::vector<PrimitiveFile> const & primitives, char const * const name = "geometry/test.geo")
		{
			write(name, makeGeometry(primitives));
			std::shared_ptr<MeshGeometry const> const geometry = GeometryList::fetch(CrcString(name));
			// The primitive is looked up by the first file's shader name.
			return geometry->getPrimitive(CrcString(primitives.front().shader.c_str()));
		}

		// Returns the message of the FormatErrorException thrown by the fetch, or a marker when
		// the fetch succeeds, so tests can search the text.
		std::string formatErrorOf(std::vector<PrimitiveFile> const & primitives)
		{
			write("geometry/broken.geo", makeGeometry(primitives));
			try
			{
				GeometryList::fetch(CrcString("geometry/broken.geo"));
			}
			catch (FormatErrorException const & exception)
			{
				return exception.what();
			}
			return "<no format error>";
		}
	};
}

using namespace MeshGeometryTestNamespace;

// The same file, carrying normal and vector0, loads with both fields only on the programmable
// capability; the remaining checks hold on both.
TEST_F(MeshGeometryTest, aFixedFunctionRendererGetsNoNormalsAndTheFileValuesAreSkipped)
{
	for (ShaderCapability const capability : {ShaderCapability(0, 2), ShaderCapability(1, 0)})
	{
		bool const programmable = capability.getMajor() >= 1;
		SCOPED_TRACE(programmable ? "programmable" : "fixed function");
		setUp(capability);
		PrimitiveFile file;
		file.flags = F_position | F_vector0 | F_normal | F_color;
		file.coordinates = true;
		file.vertices = makeVertices(3);
		file.indices = {0, 1, 2};
		std::shared_ptr<MeshGeometry::Primitive const> const primitive = load({file});
		ASSERT_TRUE(primitive);

		SystemVertexBuffer const & buffer = primitive->getVertexBuffer();
		VertexBufferFormat const & format = buffer.getFormat();
		EXPECT_EQ(format.hasFlags(VertexBufferFormat::VBF_normal), programmable);
		EXPECT_EQ(format.hasFlags(VertexBufferFormat::VBF_vector0), programmable);
		ASSERT_EQ(buffer.getNumberOfVertices(), 3);
		// Vertex 2 has y = 2 * 2 = 4, four bytes into the vertex.
		EXPECT_EQ(readAt<float>(buffer, 2, 4), 4.0f);
		// The colour 0xff000002 packs as 0, ?, 2, 0xff, so the low byte 2 lands at byte 2 rather
		// than byte 0.
		EXPECT_EQ(readAt<uint8>(buffer, 2, format.getColor0Offset()), 0u);
		EXPECT_EQ(readAt<uint8>(buffer, 2, format.getColor0Offset() + 2), 2u);
		EXPECT_EQ(readAt<uint8>(buffer, 2, format.getColor0Offset() + 3), 0xffu);
		// Coordinates are 16-bit at 4096 per unit: 0.25 becomes 1024 and 0.75 becomes 3072.
		EXPECT_EQ(readAt<int16>(buffer, 1, format.getTextureCoordinateSetOffset(0)), 1024);
		EXPECT_EQ(readAt<int16>(buffer, 1, format.getTextureCoordinateSetOffset(0) + 2), 3072);
		if (programmable)
		{
			EXPECT_EQ(readAt<float>(buffer, 1, format.getNormalOffset()), 0.5f);
		}
		EXPECT_EQ(primitive->getIndexBuffer().getNumberOfIndices(), 3);
		// TearDown closes each pass so the next setUp starts clean.
		TearDown();
	}
}

// In version 0001 the box comes from BOX: min (-1, -2, -3) and max (1, 2, 3) give a sphere at the
// origin with radius |(1, 2, 3)|. In version 0000 it grows from the positions (0,0,0), (1,2,-1)
// and (2,4,-2), giving min (0,0,-2), max (2,4,0) and centre (1,2,-1).
TEST_F(MeshGeometryTest, version0001ReadsItsBoxAndVersion0000GrowsItFromThePositions)
{
	setUp(ShaderCapability(0, 2));
	PrimitiveFile later;
	later.vertices = makeVertices(2);
	later.indices = {1, 0};
	std::shared_ptr<MeshGeometry::Primitive const> const boxed = load({later});
	EXPECT_EQ(boxed->getBoundingBox().getMin(), Vector(-1.0f, -2.0f, -3.0f));
	EXPECT_EQ(boxed->getBoundingSphere().getCentre(), Vector(0.0f, 0.0f, 0.0f));
	EXPECT_FLOAT_EQ(boxed->getBoundingSphere().getRadius(), Vector(1.0f, 2.0f, 3.0f).magnitude());

	PrimitiveFile earlier = later;
	earlier.version = "0000";
	earlier.vertices = makeVertices(3);
	std::shared_ptr<MeshGeometry::Primitive const> const grown = load({earlier}, "geometry/grown.geo");
	EXPECT_EQ(grown->getBoundingBox().getMin(), Vector(0.0f, 0.0f, -2.0f));
	EXPECT_EQ(grown->getBoundingBox().getMax(), Vector(2.0f, 4.0f, 0.0f));
	EXPECT_EQ(grown->getBoundingSphere().getCentre(), Vector(1.0f, 2.0f, -1.0f));
}

// 65541 is stored in 32 bits and keeps only its low 16 bits, 5, once loaded.
TEST_F(MeshGeometryTest, a0000IndexKeepsItsLowSixteenBits)
{
	setUp(ShaderCapability(0, 2));
	PrimitiveFile file;
	file.version = "0000";
	file.vertices = makeVertices(6);
	file.indices = {65536u + 5u, 1, 2};
	std::shared_ptr<MeshGeometry::Primitive const> const primitive = load({file});
	ASSERT_EQ(primitive->getIndexBuffer().getNumberOfIndices(), 3);
	EXPECT_EQ(primitive->getIndexBuffer().getData()[0], 5);
}

// The file's 0.9 coordinates are ignored. x = 32 gives 2048 and z = -16 gives -1024, which is x
// and z divided by 64 in the same 4096-per-unit packing.
TEST_F(MeshGeometryTest, worldProjectionTakesTheCoordinatesFromXAndZ)
{
	setUp(ShaderCapability(0, 2));
	PrimitiveFile file;
	file.shader = "shader/world.sht";
	file.coordinates = true;
	file.vertices = {{32.0f, 5.0f, -16.0f, 0.0f, 0u, 0.9f, 0.9f}};
	file.indices = {0};
	std::shared_ptr<MeshGeometry::Primitive const> const primitive = load({file});
	ASSERT_TRUE(primitive->getShaderTemplate()->isWorldProjection());
	SystemVertexBuffer const & buffer = primitive->getVertexBuffer();
	int const offset = buffer.getFormat().getTextureCoordinateSetOffset(0);
	EXPECT_EQ(readAt<int16>(buffer, 0, offset), 2048);
	EXPECT_EQ(readAt<int16>(buffer, 0, offset + 2), -1024);
}

// 65535 vertices load, and index 65534 names the last of them. The claim of 65536 is fatal on the
// count alone, since the chunk holds no vertices.
TEST_F(MeshGeometryTest, sixtyFiveThousandFiveHundredAndThirtyFiveVerticesLoadAndOneMoreIsFatal)
{
	setUp(ShaderCapability(0, 2));
	PrimitiveFile most;
	most.flags = F_position;
	most.vertices = makeVertices(65535);
	most.indices = {65534};
	std::shared_ptr<MeshGeometry::Primitive const> const primitive = load({most});
	EXPECT_EQ(primitive->getVertexBuffer().getNumberOfVertices(), 65535);
	EXPECT_EQ(readAt<float>(primitive->getVertexBuffer(), 65534, 0), 65534.0f);

	PrimitiveFile tooMany;
	tooMany.claimedVertices = 65536;
	write("geometry/many.geo", makeGeometry({tooMany}));
	EXPECT_FATAL(GeometryList::fetch(CrcString("geometry/many.geo")), "Too many vertices for 16 bit index buffer (geometry/many.geo)");
}

TEST_F(MeshGeometryTest, countsAndIndicesThatDoNotFitAreFormatErrorsNamingTheFile)
{
	setUp(ShaderCapability(0, 2));
	PrimitiveFile negative;
	// -1 - 0x7fff is -32768, the value the message names.
	negative.claimedVertices = -1 - 0x7fff;
	std::string const negativeError = formatErrorOf({negative});
	EXPECT_NE(negativeError.find("geometry/broken.geo: negative vertex count -32768"), std::string::npos) << negativeError;

	PrimitiveFile beyond;
	beyond.vertices = makeVertices(3);
	beyond.indices = {0, 1, 3};
	// Index 3 at position 2 equals the vertex count 3, so it is out of range.
	EXPECT_NE(formatErrorOf({beyond}).find("geometry/broken.geo: index 3 at 2 is not below the vertex count 3"), std::string::npos);

	// The claim is not believed: the indices run out in the chunk first.
	PrimitiveFile claimed;
	claimed.vertices = makeVertices(3);
	claimed.indices = {0, 1, 2};
	claimed.claimedIndices = 0x7fffffff;
	std::string const error = formatErrorOf({claimed});
	EXPECT_NE(error.find("geometry/broken.geo"), std::string::npos) << error;
	EXPECT_NE(error.find("INDX"), std::string::npos) << error;

	// This keeps the three vertices but claims -2 indices with none in the chunk.
	PrimitiveFile negativeIndices = claimed;
	negativeIndices.claimedIndices = -2;
	negativeIndices.indices = {};
	std::string const negativeIndexError = formatErrorOf({negativeIndices});
	EXPECT_NE(negativeIndexError.find("geometry/broken.geo: negative index count -2"), std::string::npos) << negativeIndexError;
}

// A buffer locked for nothing would end the program; a downloaded file must not: the
// primitive loads empty, with a warning naming the file.
TEST_F(MeshGeometryTest, aPrimitiveWithoutVerticesOrIndicesLoadsEmptyWithAWarningNamingTheFile)
{
	setUp(ShaderCapability(0, 2));
	PrimitiveFile empty;
	std::shared_ptr<MeshGeometry::Primitive const> const nothing = load({empty}, "geometry/empty.geo");
	ASSERT_TRUE(nothing);
	EXPECT_EQ(nothing->getVertexBuffer().getNumberOfVertices(), 0);
	EXPECT_EQ(nothing->getIndexBuffer().getNumberOfIndices(), 0);
	// A count of exactly 1 also catches the same warning given twice.
	EXPECT_EQ(errors.countWarningsContaining("MeshGeometry: geometry/empty.geo: primitive shader/plain.sht has no vertices"), 1u);
	EXPECT_EQ(errors.countWarningsContaining("MeshGeometry: geometry/empty.geo: primitive shader/plain.sht has no indices"), 1u);

	errors.clear();
	PrimitiveFile noIndices;
	noIndices.vertices = makeVertices(3);
	std::shared_ptr<MeshGeometry::Primitive const> const points = load({noIndices}, "geometry/points.geo");
	EXPECT_EQ(points->getVertexBuffer().getNumberOfVertices(), 3);
	EXPECT_EQ(points->getIndexBuffer().getNumberOfIndices(), 0);
	// With vertices present, only the index warning appears.
	EXPECT_EQ(errors.warnings().size(), 1u);
	EXPECT_TRUE(errors.hasWarningContaining("geometry/points.geo: primitive shader/plain.sht has no indices"));
	EXPECT_TRUE(errors->fatals.empty());
}

// With two primitives, an absent name returns the one with the smaller CrcString, together with a
// warning naming it. The answered primitive's triangle list is fatal outside the editor.
TEST_F(MeshGeometryTest, anUnknownPrimitiveNameAnswersTheFirstInCrcStringOrderWithAWarning)
{
	setUp(ShaderCapability(0, 2));
	write("shader/second.sht", makeShaderTemplate("effect/main.eft", {}));
	PrimitiveFile first;
	first.vertices = makeVertices(1);
	first.indices = {0};
	PrimitiveFile second = first;
	second.shader = "shader/second.sht";
	write("geometry/two.geo", makeGeometry({first, second}));
	std::shared_ptr<MeshGeometry const> const geometry = GeometryList::fetch(CrcString("geometry/two.geo"));
	ASSERT_EQ(geometry->getPrimitives().size(), 2u);

	CrcString const a("shader/plain.sht");
	CrcString const b("shader/second.sht");
	// The expected answer uses CrcString's own ordering, so the test does not depend on which name
	// compares lower.
	CrcString const & smaller = a < b ? a : b;
	std::shared_ptr<MeshGeometry::Primitive const> const answered = geometry->getPrimitive(CrcString("shader/absent.sht"));
	ASSERT_TRUE(answered);
	EXPECT_EQ(answered->getShaderTemplateName(), smaller);
	EXPECT_TRUE(errors.hasWarningContaining(std::string("[geometry/two.geo] Could not find primitive with id shader/absent.sht, using first primitive with primitive id ") + smaller.getString()));
	EXPECT_EQ(geometry->getPrimitive(b)->getShaderTemplateName(), b);
	EXPECT_FATAL(answered->getIndexedTriangleList(), ".geo indexed triangle list only available editor");
}

// A missing file yields the default geometry, whose file name is reported, with one primitive of 3
// indices under shader/defaultshader.sht.
TEST_F(MeshGeometryTest, aMissingGeometryIsReadFromTheDefault)
{
	setUp(ShaderCapability(0, 2));
	std::shared_ptr<MeshGeometry const> const geometry = GeometryList::fetch(CrcString("geometry/missing.geo"));
	EXPECT_EQ(geometry->getFileName(), CrcString("geometry/defaultappearance.geo"));
	ASSERT_EQ(geometry->getPrimitives().size(), 1u);
	EXPECT_EQ(geometry->getPrimitive(CrcString("shader/defaultshader.sht"))->getIndexBuffer().getNumberOfIndices(), 3);
}
