/*
 * Tests how a customizable mesh template loads its shader entries, merges repeats and lets a theme
 * replace them. They also cover how it builds tinted or re-mapped vertex buffer copies and saves
 * itself back to the same bytes. Further tests cover how appearances made from the template share
 * those copies and shaders, follow theme reloads, collide, write vertices and validate. The
 * fixture writes small geometry, mesh and shader files into the kit's file set and installs both
 * template kinds. Each test then writes a customizable file and fetches it by name. Expected
 * vertex bytes are recomputed with the local tint and coordinate helpers and compared exactly.
 */
#include "AppearanceTestKit.h"

#include "shared/appearance/CustomizableMeshAppearance.h"
#include "shared/appearance/CustomizableMeshAppearanceTemplate.h"
#include "shared/graphics/CameraView.h"
#include "shared/graphics/IndexBufferWriteStream.h"
#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderTemplate.h"
#include "shared/graphics/StaticShader.h"
#include "shared/graphics/Texture.h"
#include "shared/graphics/VertexBufferWriteStream.h"
#include "shared/imageAtlas/ImageAtlas.h"

#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/appearance/SetColorMultiplierEvent.h"
#include "shared/data/DataEncoder.h"
#include "shared/math/FloatArgb.h"
#include "shared/object/Object.h"
#include "testSupport/DataFileBuilderWriter.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// This file is compiled together with others of its folder: its names stay apart.
namespace CustomizableMeshTestScope
{

using namespace AppearanceTestKit;
using namespace MeshTestKit;
using namespace ShaderTestKit;

namespace CustomizableMeshTestNamespace
{
	Tag const cms_main = makeTag("MAIN");
	Tag const cms_detail = makeTag("DETL");

	typedef CustomizableMeshAppearanceTemplate::Primitive TemplatePrimitive;

	// One vertex of a copy: colour bytes R, G, B, A and set 0 in 4096ths.
	struct CopiedVertex
	{
		std::vector<int> color;
		std::vector<int> uv;
	};

	// Reads one vertex at vertex * vertexSize from the start of the buffer's data. The four colour
	// bytes come from colour 0 in memory order and the first two int16 values from texture set 0.
	// Either vector stays empty when the format lacks that part, and the format tests rely on
	// this.
	CopiedVertex readVertex(SystemVertexBuffer const & buffer, int const vertex)
	{
		VertexBufferFormat const & format = buffer.getFormat();
		uint8 const * const bytes = static_cast<uint8 const *>(buffer.getData()) + vertex * format.getVertexSize();
		CopiedVertex copied;
		if (format.hasFlags(VertexBufferFormat::VBF_color0))
			for (int channel = 0; channel < 4; ++channel)
				copied.color.push_back(bytes[format.getColor0Offset() + channel]);
		if (format.getNumberOfTextureCoordinateSets() > 0)
		{
			int16 uv[2];
			memcpy(uv, bytes + format.getTextureCoordinateSetOffset(0), sizeof(uv));
			copied.uv = {uv[0], uv[1]};
		}
		return copied;
	}

	// The tint formula of a copy, channel by channel, in single precision.
	int tinted(int const vertexChannel, int const tintChannel)
	{
		// The scale is about 1/255, so each channel becomes a 0..1 fraction before the product is
		// scaled back to 0..255. For example, tinted(0xff, 0x00) gives 0.
		float const scale = 0.003921569f;
		float const product = (static_cast<float>(vertexChannel) * scale) * (static_cast<float>(tintChannel) * scale) * 255.0f;
		// The value is truncated, not rounded, and then clamped to [0, 255], so the expected bytes
		// match the copy exactly.
		int const truncated = static_cast<int>(product);
		return truncated < 0 ? 0 : (truncated > 255 ? 255 : truncated);
	}

	// u or v mapped into [low, high], in 4096ths.
	int mapped(float const coordinate, float const low, float const high)
	{
		// Linear interpolation from low to high, scaled to 4096ths and truncated. For example, u =
		// 0.25 with low 1 and high 0 (a flip) gives 0.75, which is 3072. v = 0.5 with low 0 and
		// high 1 gives 2048.
		return static_cast<int>(4096.0f * (low + coordinate * (high - low)));
	}

	// The fixture of themes with the mesh kinds: "geometry/quad.geo" is one square at z = 0
	// under "shader/detail.sht" whose vertices carry colour 0x80FF8040 and coordinates;
	// "appearance/quad.msh" shows it. "geometry/pair.geo" holds squares at z = 0 and z = -2
	// under "shader/solid.sht" and "shader/other.sht", shown by "appearance/pair.msh".
	class CustomizableMeshTest : public AppearanceTest
	{
	protected:
		void SetUp() override
		{
			AppearanceTest::SetUp();
			// The world shader uses this effect, so the second drawable of the mixed mesh becomes
			// a world projection primitive.
			write("effect/world.eft", makeEffect({{0, 0, {"pixel/main.psh"}}}, true));
			write("shader/other.sht", makeShaderTemplate("effect/solid.eft", {{"MAIN", 0, "texture/black.dds"}}));
			write("shader/plain.sht", makeShaderTemplate("effect/main.eft", {{"MAIN", 0, "texture/black.dds"}}));
			write("shader/world.sht", makeShaderTemplate("effect/world.eft", {{"MAIN", 0, "texture/black.dds"}}));

			GeometryPrimitive quad = square("shader/detail.sht", 0.0f, 0x80ff8040u);
			quad.coordinates = true;
			// The fourth corner is (0.25, 0.5) rather than (0, 1), so flips and rectangles produce
			// distinct, checkable coordinates.
			float const corners[4][2] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.25f, 0.5f}};
			for (size_t i = 0; i < 4; ++i)
			{
				quad.vertices[i].u = corners[i][0];
				quad.vertices[i].v = corners[i][1];
			}
			write("geometry/quad.geo", geometryFile({quad}));
			write("appearance/quad.msh", meshFile("geometry/quad.geo", {{"shader/detail.sht", "shader/detail.sht"}}));
			write("geometry/pair.geo", geometryFile({square("shader/solid.sht", 0.0f), square("shader/other.sht", -2.0f)}));
			write("appearance/pair.msh", meshFile("geometry/pair.geo", {{"shader/solid.sht", "shader/solid.sht"}, {"shader/other.sht", "shader/other.sht"}}));
			// Both kinds are installed after the files are written; every fetch in the tests goes
			// through these installed kinds.
			MeshAppearanceTemplate::install();
			CustomizableMeshAppearanceTemplate::install();
		}

		std::shared_ptr<CustomizableMeshAppearanceTemplate const> fetchCustomizable(std::string const & name, DataFileBuilder const & file)
		{
			write(name, file);
			// Fetches by the CRC of the name just written; the tag check records a failure if
			// another template kind was loaded.
			std::shared_ptr<AppearanceTemplate const> const fetched = AppearanceTemplateList::fetch(CrcString(name.c_str()));
			EXPECT_EQ(fetched->getTag(), makeTag("CMSH"));
			return std::static_pointer_cast<CustomizableMeshAppearanceTemplate const>(fetched);
		}

		std::shared_ptr<CustomizableMeshAppearance> makeAppearance(std::shared_ptr<CustomizableMeshAppearanceTemplate const> const & customizable, Object * const owner = nullptr)
		{
			return std::static_pointer_cast<CustomizableMeshAppearance>(customizable->createAppearance(owner));
		}

		// The quad's template with one entry for "shader/detail.sht".
		std::shared_ptr<CustomizableMeshAppearanceTemplate const> quadWith(Shad const & shad, std::string const & name = "appearance/quad.cmsh")
		{
			// No theme and collision on; the entry's shader decides whether the quad is customized
			// at all.
			return fetchCustomizable(name, customizableFile("appearance/quad.msh", "", true, {shad}));
		}
	};
}

using namespace CustomizableMeshTestNamespace;

TEST_F(CustomizableMeshTest, version0004HasNoThemeAndNoFlipsAndOtherVersionsAreFatal)
{
	Shad shad{"shader/detail.sht", 0, 0xff00ff00u, "", {}};
	DataFileBuilder const file = customizableFile("appearance/quad.msh", "", false, {shad}, "0004");
	// The same version 0004 builder is loaded once as IFF and once as XML, and both must give the
	// same template.
	for (std::string const name : {"appearance/old.cmsh", "appearance/old_xml.cmsh"})
	{
		kit.writeFile(name, name.find("xml") != std::string::npos ? file.toXml() : file.toIff());
		std::shared_ptr<CustomizableMeshAppearanceTemplate const> const customizable = std::static_pointer_cast<CustomizableMeshAppearanceTemplate const>(AppearanceTemplateList::fetch(CrcString(name.c_str())));
		EXPECT_FALSE(customizable->getTheme());
		EXPECT_FALSE(customizable->isCollisionEnabled());
		ASSERT_EQ(customizable->getShaderEntries().size(), 1u);
		CustomizableMeshAppearanceTemplate::ShaderEntry const & entry = customizable->getShaderEntries().begin()->second;
		EXPECT_FALSE(entry.flipU);
		EXPECT_FALSE(entry.flipV);
		EXPECT_EQ(entry.hueColor.getArgb(), 0xff00ff00u);
		ASSERT_EQ(customizable->getNumberOfPrimitives(), 1);
		EXPECT_TRUE(customizable->getPrimitive(0)->getVertexBuffer());
	}

	// Version 0007 is not a known version, and loading it is fatal with this message.
	write("appearance/future.cmsh", customizableFile("appearance/quad.msh", "", false, {}, "0007"));
	EXPECT_FATAL(AppearanceTemplateList::fetch(CrcString("appearance/future.cmsh")), "unknown version tag 0007");
	// A two-character texture tag cannot become a four-character tag, which is fatal while
	// loading.
	Shad shortTag{"shader/detail.sht", 0, 0xffffffffu, "", {{"MA", 1, "texture/a.dds", ""}}};
	write("appearance/short.cmsh", customizableFile("appearance/quad.msh", "", false, {shortTag}));
	EXPECT_FATAL(AppearanceTemplateList::fetch(CrcString("appearance/short.cmsh")), "Invalid string passed to ConvertTagToString(MA).");
}

TEST_F(CustomizableMeshTest, aRepeatedShadOverwritesAddsAndKeepsTheFormerImageName)
{
	// Both entries name the same shader, so they must end up as one entry: the second's type, hue,
	// name and flips replace the first's. The overrides merge by tag. MAIN takes the second's type
	// and file but keeps the first's image name "left", and DETL is added.
	std::shared_ptr<CustomizableMeshAppearanceTemplate const> const customizable = fetchCustomizable("appearance/twice.cmsh", customizableFile("appearance/quad.msh", "", true, {
		{"shader/detail.sht", 0, 0xff102030u, "", {{"MAIN", 0, "ui/parts.iat", "left"}}, true, false},
		{"shader/detail.sht", 1, 0xff405060u, "gold", {{"MAIN", 1, "texture/a.dds", ""}, {"DETL", 1, "texture/b.dds", ""}}, false, true},
	}));
	ASSERT_EQ(customizable->getShaderEntries().size(), 1u);
	CustomizableMeshAppearanceTemplate::ShaderEntry const & entry = customizable->getShaderEntries().at(CrcString("shader/detail.sht"));
	EXPECT_EQ(entry.colorType, 1);
	EXPECT_EQ(entry.hueColor.getArgb(), 0xff405060u);
	EXPECT_EQ(entry.colorName.getStdString(), "gold");
	EXPECT_FALSE(entry.flipU);
	EXPECT_TRUE(entry.flipV);
	ASSERT_EQ(entry.textureOverrides.size(), 2u);
	EXPECT_EQ(entry.textureOverrides.at(cms_main).textureType, 1);
	EXPECT_EQ(entry.textureOverrides.at(cms_main).fileName, "texture/a.dds");
	EXPECT_EQ(entry.textureOverrides.at(cms_main).imageName, "left");

	// Built from the merged entry: the table's gold, both textures bound.
	ASSERT_EQ(customizable->getNumberOfPrimitives(), 1);
	std::shared_ptr<Shader> const & shader = customizable->getPrimitive(0)->getShader();
	EXPECT_EQ(shader->getTextures().at(cms_main)->getName().getStdString(), "texture/a.dds");
	EXPECT_EQ(shader->getTextures().at(cms_detail)->getName().getStdString(), "texture/b.dds");
	ASSERT_TRUE(customizable->getPrimitive(0)->getVertexBuffer());
	// Colour type 1 takes the table's gold 0xFFD4AF37 instead of the hue 0xFF405060. The channels
	// go R d4, G af, B 37, A ff against the vertex colour 0x80FF8040.
	EXPECT_EQ(readVertex(*customizable->getPrimitive(0)->getVertexBuffer(), 0).color, (std::vector<int>{tinted(0xff, 0xd4), tinted(0x80, 0xaf), tinted(0x40, 0x37), tinted(0x80, 0xff)}));
}

TEST_F(CustomizableMeshTest, entriesForOtherShadersChangeNothingAndAThemeReplacesTheEntries)
{
	// The entry names solid.sht, but the quad uses detail.sht, so there is no copy and MAIN keeps
	// the shader's own texture.
	std::shared_ptr<CustomizableMeshAppearanceTemplate const> const elsewhere = quadWith({"shader/solid.sht", 0, 0xff0000ffu, "", {{"MAIN", 1, "texture/a.dds", ""}}}, "appearance/elsewhere.cmsh");
	ASSERT_EQ(elsewhere->getNumberOfPrimitives(), 1);
	EXPECT_FALSE(elsewhere->getPrimitive(0)->getVertexBuffer());
	EXPECT_EQ(elsewhere->getPrimitive(0)->getShader()->getTextures().at(cms_main)->getName().getStdString(), "texture/black.dds");

	// The theme colours from the table; the file's own entry would have made the quad blue.
	write("theme/magenta.thm", themeFile({{"shader/detail.sht", 1, 0xffffffffu, "magenta", {{"DETL", 1, "texture/b.dds", ""}}}}));
	// The file's entry (blue, MAIN override, both flips) is dropped in favour of the theme's
	// entry.
	std::shared_ptr<CustomizableMeshAppearanceTemplate const> const themed = fetchCustomizable("appearance/themed.cmsh", customizableFile("appearance/quad.msh", "theme/magenta.thm", true, {
		{"shader/detail.sht", 0, 0xff0000ffu, "", {{"MAIN", 1, "texture/a.dds", ""}}, true, true},
	}));
	ASSERT_TRUE(themed->getTheme());
	ASSERT_EQ(themed->getNumberOfPrimitives(), 1);
	TemplatePrimitive const & primitive = *themed->getPrimitive(0);
	// MAIN is not in the theme's entry, so it stays black.dds even though the file's own entry
	// overrode it.
	EXPECT_EQ(primitive.getShader()->getTextures().at(cms_main)->getName().getStdString(), "texture/black.dds");
	EXPECT_EQ(primitive.getShader()->getTextures().at(cms_detail)->getName().getStdString(), "texture/b.dds");
	ASSERT_TRUE(primitive.getVertexBuffer());
	CopiedVertex const corner = readVertex(*primitive.getVertexBuffer(), 3);
	// Vertex 3 tinted by magenta 0xFFFF00FF: red and blue kept, green zero, alpha kept.
	EXPECT_EQ(corner.color, (std::vector<int>{tinted(0xff, 0xff), tinted(0x80, 0x00), tinted(0x40, 0xff), tinted(0x80, 0xff)}));
	// No flips under a theme.
	EXPECT_EQ(corner.uv, (std::vector<int>{1024, 2048}));
}

TEST_F(CustomizableMeshTest, aReferenceThatIsNotAMeshBuildsNothing)
{
	// Writes appearance/quad.cmsh first, so the nested file's reference resolves to a customizable
	// template instead of a mesh.
	quadWith({"shader/detail.sht", 0, 0xff00ff00u, "", {}});
	std::shared_ptr<CustomizableMeshAppearanceTemplate const> const nested = fetchCustomizable("appearance/nested.cmsh", customizableFile("appearance/quad.cmsh", "", true, {}));
	EXPECT_TRUE(nested->getReference());
	EXPECT_EQ(nested->getNumberOfPrimitives(), 0);
	// With no primitives, index 0 is out of range and the call is fatal.
	EXPECT_FATAL(nested->createShaderPrimitive(0), "index 0 out of range 0..0");

	std::shared_ptr<CustomizableMeshAppearance> const appearance = makeAppearance(nested);
	EXPECT_TRUE(appearance->getPrimitives().empty());
	EXPECT_FALSE(appearance->collide(Vector(0.0f, 0.0f, -10.0f), Vector(0.0f, 0.0f, 10.0f)));
}

TEST_F(CustomizableMeshTest, saveWritesTheHandWrittenBytesOfVersion0006)
{
	// One entry, its overrides in tag order.
	std::vector<Override> overrides = {{"MAIN", 0, "ui/parts.iat", "left"}, {"DETL", 1, "texture/a.dds", ""}};
	// Puts the overrides in ascending tag order, the order save writes them in. Only then can the
	// saved IFF equal the builder's bytes.
	if (cms_detail < cms_main)
		std::swap(overrides[0], overrides[1]);
	DataFileBuilder const file = customizableFile("appearance/quad.msh", "theme/default.thm", true, {{"shader/detail.sht", 1, 0x80ff8040u, "gold", overrides, true, false}});
	std::shared_ptr<CustomizableMeshAppearanceTemplate const> const customizable = fetchCustomizable("appearance/saved.cmsh", file);
	DataFileBuilderWriter writer;
	customizable->save(writer);
	EXPECT_EQ(writer.getTree().toIff(), file.toIff());
}

// One row of the copy table; copied tells whether the template must hold a vertex buffer copy.
struct CopyCase
{
	char const * what;
	uint32 tint;
	// The atlas image, or none for the whole texture.
	char const * image;
	bool flipU;
	bool flipV;
	bool copied;
};

TEST_F(CustomizableMeshTest, aCopyIsMadeOnlyForATintOrARectangleAndHoldsTheFormulasValues)
{
	std::shared_ptr<ImageAtlas const> const atlas = ImageAtlasList::fetch(CrcString("ui/parts.iat"));
	// White on the whole texture without flips is the only row expected to leave the mesh's buffer
	// uncopied. Any tint channel below 0xFF, including alpha alone, any flip or any atlas image
	// makes a copy.
	CopyCase const cases[] = {
		{"white on the whole texture", 0xffffffffu, nullptr, false, false, false},
		{"a tint", 0xff00ff00u, nullptr, false, false, true},
		{"a tint of alpha only", 0xfeffffffu, nullptr, false, false, true},
		{"flip U alone", 0xffffffffu, nullptr, true, false, true},
		{"flip V alone", 0xffffffffu, nullptr, false, true, true},
		{"both flips", 0xffffffffu, nullptr, true, true, true},
		{"an atlas image", 0xffffffffu, "corner", false, false, true},
		{"an atlas image flipped both ways", 0x80808080u, "corner", true, true, true},
	};
	float const corners[4][2] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.25f, 0.5f}};
	int index = 0;
	for (CopyCase const & copyCase : cases)
	{
		std::vector<Override> overrides;
		if (copyCase.image)
			overrides.push_back({"MAIN", 0, "ui/parts.iat", copyCase.image});
		std::string const name = "appearance/case" + std::to_string(index++) + ".cmsh";
		std::shared_ptr<CustomizableMeshAppearanceTemplate const> const customizable = quadWith({"shader/detail.sht", 0, copyCase.tint, "", overrides, copyCase.flipU, copyCase.flipV}, name);
		ASSERT_EQ(customizable->getNumberOfPrimitives(), 1) << copyCase.what;
		std::shared_ptr<SystemVertexBuffer const> const & copy = customizable->getPrimitive(0)->getVertexBuffer();
		ASSERT_EQ(static_cast<bool>(copy), copyCase.copied) << copyCase.what;
		if (!copy)
			continue;

		// The expected coordinates map each corner into the atlas image's rectangle, or into
		// (0,0)-(1,1). A flip swaps that axis's ends, so mapped runs from high to low.
		Rectangle2d const image = copyCase.image ? atlas->findImage(CrcString(copyCase.image)) : Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f);
		float const x0 = copyCase.flipU ? image.getX1() : image.getX0();
		float const x1 = copyCase.flipU ? image.getX0() : image.getX1();
		float const y0 = copyCase.flipV ? image.getY1() : image.getY0();
		float const y1 = copyCase.flipV ? image.getY0() : image.getY1();
		PackedArgb const tint(copyCase.tint);
		for (int vertex = 0; vertex < 4; ++vertex)
		{
			CopiedVertex const copied = readVertex(*copy, vertex);
			EXPECT_EQ(copied.color, (std::vector<int>{tinted(0xff, tint.getR()), tinted(0x80, tint.getG()), tinted(0x40, tint.getB()), tinted(0x80, tint.getA())})) << copyCase.what << " " << vertex;
			EXPECT_EQ(copied.uv, (std::vector<int>{mapped(corners[vertex][0], x0, x1), mapped(corners[vertex][1], y0, y1)})) << copyCase.what << " " << vertex;
		}
	}
}

TEST_F(CustomizableMeshTest, theFormulasValuesWrittenOut)
{
	// 0x80FF8040 under 0xFF00FF00: no red, the green kept, no blue, the alpha kept.
	std::shared_ptr<SystemVertexBuffer const> const green = quadWith({"shader/detail.sht", 0, 0xff00ff00u, "", {}}, "appearance/green.cmsh")->getPrimitive(0)->getVertexBuffer();
	ASSERT_TRUE(green);
	// Tint 0xFF00FF00 on 0x80FF8040: R 0xff*0 = 0, G 0x80*0xff = 128, B 0x40*0 = 0, A 0x80*0xff =
	// 128.
	EXPECT_EQ(readVertex(*green, 0).color, (std::vector<int>{0, 128, 0, 128}));
	// Flip U on the whole texture: u becomes 1 - u; both flips swap both.
	std::shared_ptr<SystemVertexBuffer const> const flipped = quadWith({"shader/detail.sht", 0, 0xffffffffu, "", {}, true, false}, "appearance/flipu.cmsh")->getPrimitive(0)->getVertexBuffer();
	ASSERT_TRUE(flipped);
	// Vertex 3 is (0.25, 0.5): u becomes 0.75, which is 3072, and v stays 2048. Vertex 1 (1, 0)
	// becomes (0, 0).
	EXPECT_EQ(readVertex(*flipped, 3).uv, (std::vector<int>{3072, 2048}));
	EXPECT_EQ(readVertex(*flipped, 1).uv, (std::vector<int>{0, 0}));
	std::shared_ptr<SystemVertexBuffer const> const both = quadWith({"shader/detail.sht", 0, 0xffffffffu, "", {}, true, true}, "appearance/both.cmsh")->getPrimitive(0)->getVertexBuffer();
	ASSERT_TRUE(both);
	EXPECT_EQ(readVertex(*both, 3).uv, (std::vector<int>{3072, 2048}));
	// Vertex 0 (0, 0) with both flips becomes (1, 1), which is 4096 in both.
	EXPECT_EQ(readVertex(*both, 0).uv, (std::vector<int>{4096, 4096}));
}

TEST_F(CustomizableMeshTest, formatsWithoutColourOrCoordinatesTouchOnlyWhatTheyHave)
{
	// Every vertex has colour 0x80FF8040 and coordinates (0.25, 0.5). With the green tint and flip
	// U, colour becomes {0, 128, 0, 128} and the coordinates become {3072, 2048}.
	std::vector<GeometryVertex> const vertices = {{Vector(-1.0f, -1.0f, 0.0f), 0x80ff8040u, 0.25f, 0.5f}, {Vector(1.0f, -1.0f, 0.0f), 0x80ff8040u, 0.25f, 0.5f}, {Vector(1.0f, 1.0f, 0.0f), 0x80ff8040u, 0.25f, 0.5f}};
	struct FormatCase
	{
		char const * name;
		bool color;
		bool coordinates;
	};
	FormatCase const formats[] = {{"colour", true, false}, {"coordinates", false, true}, {"neither", false, false}};
	for (FormatCase const & format : formats)
	{
		std::string const geometry = std::string("geometry/") + format.name + ".geo";
		std::string const mesh = std::string("appearance/") + format.name + ".msh";
		write(geometry, plainGeometryFile("shader/detail.sht", vertices, {0, 1, 2}, format.color, format.coordinates));
		write(mesh, meshFile(geometry, {{"shader/detail.sht", "shader/detail.sht"}}));
		std::shared_ptr<CustomizableMeshAppearanceTemplate const> const customizable = fetchCustomizable(std::string("appearance/") + format.name + ".cmsh", customizableFile(mesh, "", true, {{"shader/detail.sht", 0, 0xff00ff00u, "", {}, true, false}}));
		ASSERT_EQ(customizable->getNumberOfPrimitives(), 1) << format.name;
		std::shared_ptr<SystemVertexBuffer const> const & copy = customizable->getPrimitive(0)->getVertexBuffer();
		// A copy is expected whenever the format has colour or coordinates; with neither there is
		// nothing to change.
		ASSERT_EQ(static_cast<bool>(copy), format.color || format.coordinates) << format.name;
		if (!copy)
			continue;
		SystemVertexBuffer const & source = customizable->getPrimitive(0)->getMeshPrimitive()->getVertexBuffer();
		for (int vertex = 0; vertex < 3; ++vertex)
		{
			CopiedVertex const copied = readVertex(*copy, vertex);
			if (format.color)
			{
				EXPECT_EQ(copied.color, (std::vector<int>{0, 128, 0, 128})) << format.name;
			}
			if (format.coordinates)
			{
				EXPECT_EQ(copied.uv, (std::vector<int>{3072, 2048})) << format.name;
			}
			// The positions are the mesh's, every one of them.
			EXPECT_EQ(memcmp(static_cast<uint8 const *>(copy->getData()) + vertex * copy->getFormat().getVertexSize(), static_cast<uint8 const *>(source.getData()) + vertex * source.getFormat().getVertexSize(), 12), 0) << format.name;
		}
	}
}

TEST_F(CustomizableMeshTest, appearancesHaveTheirOwnDrawablesButShareCopiesAndShaders)
{
	write("geometry/mixed.geo", geometryFile({square("shader/solid.sht", 0.0f), square("shader/world.sht", -2.0f)}));
	write("appearance/mixed.msh", meshFile("geometry/mixed.geo", {{"shader/solid.sht", "shader/solid.sht"}, {"shader/world.sht", "shader/world.sht"}}));
	// Each mesh shader gets an entry, so both drawables use copies.
	std::shared_ptr<CustomizableMeshAppearanceTemplate const> const customizable = fetchCustomizable("appearance/mixed.cmsh", customizableFile("appearance/mixed.msh", "", true, {
		{"shader/solid.sht", 0, 0xff00ff00u, "", {}},
		{"shader/world.sht", 0, 0xff00ff00u, "", {}},
	}));
	ASSERT_EQ(customizable->getNumberOfPrimitives(), 2);
	std::shared_ptr<CustomizableMeshAppearance> const first = makeAppearance(customizable);
	std::shared_ptr<CustomizableMeshAppearance> const second = makeAppearance(customizable);
	ASSERT_EQ(first->getPrimitives().size(), 2u);
	ASSERT_EQ(second->getPrimitives().size(), 2u);
	for (size_t i = 0; i < 2; ++i)
	{
		// Each appearance has its own drawables, but each drawable pair points at the same
		// template primitive's copy.
		EXPECT_NE(first->getPrimitives()[i], second->getPrimitives()[i]);
		auto const & a = dynamic_cast<TemplatePrimitive::LocalShaderPrimitive const &>(*first->getPrimitives()[i]);
		auto const & b = dynamic_cast<TemplatePrimitive::LocalShaderPrimitive const &>(*second->getPrimitives()[i]);
		EXPECT_EQ(a.getTemplatePrimitive().getVertexBuffer(), b.getTemplatePrimitive().getVertexBuffer());
	}
	EXPECT_EQ(first->getPrimitives()[0]->getShader(), second->getPrimitives()[0]->getShader());
	EXPECT_EQ(first->getPrimitives()[0]->getShader(), customizable->getPrimitive(0)->getShader());
	// World projection: a copy of the shader per drawable, told where its object stands.
	EXPECT_TRUE(dynamic_cast<TemplatePrimitive::WorldProjectionShaderPrimitive const *>(first->getPrimitives()[1].get()));
	EXPECT_NE(first->getPrimitives()[1]->getShader(), second->getPrimitives()[1]->getShader());
	EXPECT_NE(first->getPrimitives()[1]->getShader(), customizable->getPrimitive(1)->getShader());
}

TEST_F(CustomizableMeshTest, afterTheThemeChangesEveryAppearanceHasTheRebuiltPrimitives)
{
	write("theme/swap.thm", themeFile({}));
	std::shared_ptr<CustomizableMeshAppearanceTemplate const> const customizable = fetchCustomizable("appearance/swap.cmsh", customizableFile("appearance/pair.msh", "", true, {{"shader/solid.sht", 0, 0xff00ff00u, "", {}}}));
	// The template is edited in place through the shared pointer, so the test can watch it and the
	// appearances made later change together.
	std::shared_ptr<CustomizableMeshAppearanceTemplate> const edited = std::const_pointer_cast<CustomizableMeshAppearanceTemplate>(customizable);
	DataEncoder encoder;
	customizable->encodeData(encoder);
	// Encodes the current data, sets only the theme file name and decodes it again. That attaches
	// the empty theme, which replaces the file's own entry.
	encoder.setFileName("AppearanceTheme", "Select AppearanceTheme", "theme", CrcString("theme/swap.thm"), false);
	edited->decodeData(encoder);
	EXPECT_TRUE(customizable->getShaderEntries().empty());
	ASSERT_EQ(customizable->getNumberOfPrimitives(), 2);
	EXPECT_FALSE(customizable->getPrimitive(0)->getVertexBuffer());

	std::shared_ptr<CustomizableMeshAppearance> const first = makeAppearance(customizable);
	std::shared_ptr<CustomizableMeshAppearance> const second = makeAppearance(customizable);

	write("theme/swap.thm", themeFile({{"shader/other.sht", 0, 0xff0000ffu, "", {}}}));
	// After the theme is rewritten with an entry for other.sht and reloaded, the template
	// rebuilds: its second primitive now has a copy.
	std::const_pointer_cast<AppearanceTheme>(AppearanceThemeList::fetch(CrcString("theme/swap.thm")))->reloadAndNotify();
	ASSERT_EQ(customizable->getNumberOfPrimitives(), 2);
	EXPECT_TRUE(customizable->getPrimitive(1)->getVertexBuffer());
	for (std::shared_ptr<CustomizableMeshAppearance> const & appearance : {first, second})
	{
		ASSERT_EQ(appearance->getPrimitives().size(), 2u);
		auto const & rebuilt = dynamic_cast<TemplatePrimitive::LocalShaderPrimitive const &>(*appearance->getPrimitives()[1]);
		// Both appearances made before the reload now point their second drawable at the rebuilt
		// template primitive.
		EXPECT_EQ(&rebuilt.getTemplatePrimitive(), customizable->getPrimitive(1).get());
	}
}

TEST_F(CustomizableMeshTest, theNearestHitIsAnsweredAndNonCollidableShadersAreNeverHit)
{
	// The square at z = -2 comes second, and is nearer to a start at z = -10.
	std::shared_ptr<CustomizableMeshAppearanceTemplate const> const customizable = fetchCustomizable("appearance/hits.cmsh", customizableFile("appearance/pair.msh", "", true, {
		{"shader/solid.sht", 0, 0xff00ff00u, "", {}},
		{"shader/other.sht", 0, 0xff00ff00u, "", {}},
	}));
	std::shared_ptr<CustomizableMeshAppearance> const appearance = makeAppearance(customizable);
	Vector const start(0.0f, 0.0f, -10.0f);
	Vector const end(0.0f, 0.0f, 10.0f);
	Vector hitPoint;
	Vector normal;
	std::shared_ptr<ShaderPrimitive> hitPrimitive;
	EXPECT_TRUE(appearance->collide(start, end));
	// All three collide forms are tried: hit only, with the point, and with the point, normal and
	// drawable.
	ASSERT_TRUE(appearance->collide(start, end, hitPoint));
	EXPECT_NEAR(hitPoint.z, -2.0f, 1e-5f);
	ASSERT_TRUE(appearance->collide(start, end, hitPoint, normal, hitPrimitive));
	EXPECT_NEAR(hitPoint.z, -2.0f, 1e-5f);
	EXPECT_NEAR(normal.magnitude(), 1.0f, 1e-5f);
	// The nearest hit is the second square at z = -2, so the drawable reported is the appearance's
	// second one.
	EXPECT_EQ(hitPrimitive, appearance->getPrimitives()[1]);
	// A segment at x = y = 5 misses both squares.
	EXPECT_FALSE(appearance->collide(Vector(5.0f, 5.0f, -10.0f), Vector(5.0f, 5.0f, 10.0f)));

	write("geometry/plain.geo", geometryFile({square("shader/plain.sht", 0.0f)}));
	write("appearance/plain.msh", meshFile("geometry/plain.geo", {{"shader/plain.sht", "shader/plain.sht"}}));
	// plain.sht uses effect/main.eft. The test expects its square never to be hit, by any collide
	// form or by the drawable's own intersect.
	std::shared_ptr<CustomizableMeshAppearance> const plain = makeAppearance(fetchCustomizable("appearance/plain.cmsh", customizableFile("appearance/plain.msh", "", true, {{"shader/plain.sht", 0, 0xff00ff00u, "", {}}})));
	ASSERT_EQ(plain->getPrimitives().size(), 1u);
	EXPECT_FALSE(plain->collide(start, end));
	EXPECT_FALSE(plain->collide(start, end, hitPoint));
	EXPECT_FALSE(plain->getPrimitives()[0]->intersect(start, end, hitPoint, normal));
}

TEST_F(CustomizableMeshTest, writtenVerticesAreTheCopyInWorldSpaceAndNoIndicesHaveNoEdgeLength)
{
	std::shared_ptr<CustomizableMeshAppearanceTemplate const> const customizable = quadWith({"shader/detail.sht", 0, 0xff00ff00u, "", {}});
	std::shared_ptr<CustomizableMeshAppearance> const appearance = makeAppearance(customizable);
	ASSERT_EQ(appearance->getPrimitives().size(), 1u);
	ShaderPrimitive & primitive = *appearance->getPrimitives()[0];
	Transform moved;
	moved.setPosition(Vector(10.0f, 0.0f, 0.0f));
	// Moves the owner 10 along x, so the written vertices are expected in world space.
	appearance->updateShaderPrimitives(CameraView(), moved);
	EXPECT_EQ(ShaderPrimitive::getVertexCount(primitive.getCounts()), 4);
	EXPECT_EQ(ShaderPrimitive::getIndexCount(primitive.getCounts()), 6);
	// Two triangles give six edges: four sides of length 2 and the shared diagonal of 2√2 counted
	// twice. That makes (8 + 4√2) / 6.
	EXPECT_NEAR(primitive.getAverageEdgeLength(), (2.0f * 4.0f + 2.0f * 2.0f * std::sqrt(2.0f)) / 6.0f, 1e-4f);

	SystemVertexBuffer const & copy = *customizable->getPrimitive(0)->getVertexBuffer();
	std::vector<uint8> vertexBytes(static_cast<size_t>(copy.getDataSize()));
	std::vector<uint16> indexBytes(6);
	{
		VertexBufferWriteStream vertices(copy.getFormat(), vertexBytes.data(), static_cast<int>(vertexBytes.size()));
		// 12 bytes, room for the six 16-bit indices.
		IndexBufferWriteStream indices(indexBytes.data(), 12);
		// Base index 100 is added to every written index, so the third index, 2, is written as
		// 102.
		primitive.writeVertices(vertices, indices, 100);
	}
	float position[3];
	memcpy(position, vertexBytes.data(), sizeof(position));
	// Vertex 0 sits at local x = -1, which is 9 after the move.
	EXPECT_FLOAT_EQ(position[0], 9.0f);
	// The first colour byte is red from the tinted copy, 0xff * 0 = 0. This shows the copy, not
	// the mesh's buffer, is written.
	EXPECT_EQ(vertexBytes[static_cast<size_t>(copy.getFormat().getColor0Offset())], 0);
	EXPECT_EQ(indexBytes[2], 102);

	// A single vertex with no indices gives no edges, and the average edge length is -1.
	write("geometry/bare.geo", plainGeometryFile("shader/detail.sht", {{Vector(0.0f, 0.0f, 0.0f)}}, {}, true, true));
	write("appearance/bare.msh", meshFile("geometry/bare.geo", {{"shader/detail.sht", "shader/detail.sht"}}));
	std::shared_ptr<CustomizableMeshAppearance> const bare = makeAppearance(fetchCustomizable("appearance/bare.cmsh", customizableFile("appearance/bare.msh", "", true, {{"shader/detail.sht", 0, 0xff00ff00u, "", {}}})));
	ASSERT_EQ(bare->getPrimitives().size(), 1u);
	EXPECT_FLOAT_EQ(bare->getPrimitives()[0]->getAverageEdgeLength(), -1.0f);
}

TEST_F(CustomizableMeshTest, theColourMultiplierOfTheOwnerDoesNotTintIt)
{
	Object owner;
	std::shared_ptr<CustomizableMeshAppearance> const appearance = makeAppearance(quadWith({"shader/detail.sht", 0, 0xff00ff00u, "", {}}), &owner);
	ASSERT_EQ(appearance->getPrimitives().size(), 1u);
	FloatArgb const before = appearance->getPrimitives()[0]->getColor();
	// The multiplier is sent to the owner, but the drawable's colour must stay as it was.
	SetColorMultiplierEvent::fire(owner, FloatArgb(1.0f, 0.25f, 0.25f, 0.25f));
	EXPECT_EQ(appearance->getPrimitives()[0]->getColor(), before);
}

TEST_F(CustomizableMeshTest, validationWarnsAboutEachFault)
{
	write("appearance/nothing.cmsh", customizableFile("appearance/quad.msh", "", true, {}));
	// This file has no reference. Its first entry names a colour missing from the table, while
	// gold is known and gives no warning.
	write("appearance/colours.cmsh", customizableFile("", "", true, {{"shader/detail.sht", 1, 0xffffffffu, "mauve", {}}, {"shader/solid.sht", 1, 0xffffffffu, "gold", {}}}));
	AppearanceTemplateList::fetch(CrcString("appearance/nothing.cmsh"))->validate();
	AppearanceTemplateList::fetch(CrcString("appearance/colours.cmsh"))->validate();
	// The warnings in the order the two validations emit them: the first file's two, then the
	// second's two.
	std::vector<std::string> const expected = {
		"CustomizableMeshAppearanceTemplate::validate(appearance/nothing.cmsh): appearance doesn't customize anything",
		"appearance/nothing.cmsh has collision but reference appearance appearance/quad.msh has no collision extent",
		"appearance/colours.cmsh has missing referenceAppearanceTemplate",
		"appearance/colours.cmsh references unknown color 'mauve'",
	};
	EXPECT_EQ(warnings(), expected);
}
}
