/*
 * Builds the hand-made seed corpus for the customizable mesh fuzz target and writes it to disk
 * when QM_WRITE_CUSTOMIZABLE_CORPUS names a directory. The builders from the test kits make a
 * colour table, a theme, several customizable files, two meshes and two geometry files. Each seed
 * then picks five file images, always in the slot order colour table, theme, customizable, mesh,
 * geometry. Each seed is packed with FuzzFileSet::join into one input file named after the seed.
 */
#include "AppearanceTestKit.h"

#include "testSupport/FuzzFileSet.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using namespace AppearanceTestKit;
using namespace MeshTestKit;

// Writes the seed corpus of the customizable mesh fuzz target into
// QM_WRITE_CUSTOMIZABLE_CORPUS: the tests' hand-written files as "system/color_table.xml",
// "theme/fuzz.thm", "appearance/fuzz.cmsh", "appearance/fuzz.msh" and "geometry/fuzz.geo".
TEST(CustomizableMeshFuzzCorpus, write)
{
	// Without the variable the test is skipped, so normal runs never touch the file system.
	char const * const directory = getenv("QM_WRITE_CUSTOMIZABLE_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_CUSTOMIZABLE_CORPUS not set";

	char const * const shader = "shader/defaultshader.sht";
	GeometryPrimitive quad = square(shader, 0.0f, 0x80ff8040u);
	quad.coordinates = true;
	// Gives the quad's four corners the coordinates (0,0), (1,0), (1,1) and (0,1): u is 1 for
	// vertices 1 and 2, and v is 1 for vertices 2 and 3.
	for (size_t i = 0; i < quad.vertices.size(); ++i)
	{
		quad.vertices[i].u = i == 1 || i == 2 ? 1.0f : 0.0f;
		quad.vertices[i].v = i >= 2 ? 1.0f : 0.0f;
	}
	DataFileBuilder const geometry = geometryFile({quad, square("shader/e_3d_color_z.sht", -2.0f)});
	DataFileBuilder const bare = plainGeometryFile(shader, {{Vector(0.0f, 0.0f, 0.0f)}, {Vector(1.0f, 0.0f, 0.0f)}, {Vector(0.0f, 1.0f, 0.0f)}}, {0, 1, 2}, false, true);
	DataFileBuilder const mesh = meshFile("geometry/fuzz.geo", {{shader, shader}, {"shader/e_3d_color_z.sht", "shader/e_3d_color_z.sht"}});
	// "magenta" is listed twice with different values, so the corpus includes a table with a
	// repeated name.
	DataFileBuilder const colors = colorTable({{"magenta", 0xffff00ffu}, {"gold", 0xffd4af37u}, {"magenta", 0xff000000u}});
	Shad const tinted{shader, 1, 0xffffffffu, "magenta", {{"MAIN", 0, "imageatlas/default.iat", "missing"}, {"DETL", 1, "texture/defaulttexture.dds", ""}}, true, true};
	Shad const hued{"shader/e_3d_color_z.sht", 0, 0xff00ff00u, "", {{"MAIN", 1, "", ""}}, false, true};
	DataFileBuilder const theme = themeFile({tinted, hued});
	DataFileBuilder const own = customizableFile("appearance/fuzz.msh", "", true, {tinted, hued});
	// Uses a theme and version "0005", where the other builders use the builder's default version.
	DataFileBuilder const themed = customizableFile("appearance/fuzz.msh", "theme/fuzz.thm", false, {hued}, "0005");
	DataFileBuilder const old = customizableFile("appearance/fuzz.msh", "", true, {tinted}, "0004");
	// References "appearance/fuzz.cmsh", the name its own slot is written under, and a theme name
	// that none of the five slots holds.
	DataFileBuilder const nested = customizableFile("appearance/fuzz.cmsh", "theme/missing.thm", true, {});

	// An empty string fills a slot that has no file. "version_0004" leaves out the colour table
	// and "nested" leaves out the theme. "bare_format" pairs a one-primitive mesh with the plain
	// three-vertex geometry.
	std::vector<std::pair<std::string, std::vector<std::string>>> const seeds{
		{"own_entries", {colors.toIff(), theme.toIff(), own.toIff(), mesh.toIff(), geometry.toIff()}},
		{"own_entries_xml", {colors.toXml(), theme.toXml(), own.toXml(), mesh.toXml(), geometry.toXml()}},
		{"themed", {colors.toIff(), theme.toIff(), themed.toIff(), mesh.toIff(), geometry.toIff()}},
		{"version_0004", {"", theme.toIff2(), old.toIff(), mesh.toIff(), geometry.toIff()}},
		{"bare_format", {colors.toIff(), theme.toIff(), own.toIff(), meshFile("geometry/fuzz.geo", {{shader, shader}}).toIff(), bare.toIff()}},
		{"nested", {colors.toIff(), "", nested.toIff(), mesh.toIff(), geometry.toIff()}},
	};
	for (auto const & seed : seeds)
	{
		std::string const path = std::string(directory) + "/" + seed.first;
		FILE * const file = fopen(path.c_str(), "wb");
		// A file that cannot be opened ends the test, because ASSERT_TRUE returns from it.
		ASSERT_TRUE(file) << path;
		std::string const bytes = FuzzFileSet::join(seed.second);
		EXPECT_EQ(fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
		fclose(file);
	}
}
