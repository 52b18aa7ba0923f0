/*
 * Writes seed inputs for the mesh appearance fuzz target, but only when an environment variable
 * names the output directory; otherwise the test is skipped. Each seed is a list of byte strings,
 * joined by FuzzFileSet::join into one file named after the seed. The slots are filled in a fixed
 * order: mesh, composite, then geometry. The seeds vary the encoding, the render extent,
 * self-reference, empty or absent geometry and the version tags.
 */
#include "MeshTestKit.h"

#include "testSupport/FuzzFileSet.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using namespace MeshTestKit;

// Writes the seed corpus of the mesh appearance fuzz target into QM_WRITE_MESH_CORPUS: the
// tests' hand-written files as "appearance/fuzz.msh", "appearance/fuzz.apt" and
// "geometry/fuzz.geo".
TEST(MeshAppearanceFuzzCorpus, write)
{
	char const * const directory = getenv("QM_WRITE_MESH_CORPUS");
	// Without the variable nothing is written, so ordinary test runs leave no files behind.
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_MESH_CORPUS not set";

	char const * const shader = "shader/e_3d_color_z.sht";
	DataFileBuilder const geometry = geometryFile({square(shader, 0.0f, 0xffff0000u), square("shader/defaultshader.sht", -2.0f)});
	// The third entry names an id the geometry does not hold, so loading takes the fallback path
	// that warns and uses the geometry's first primitive.
	DataFileBuilder const mesh = meshFile("geometry/fuzz.geo", {{shader, shader}, {"shader/defaultshader.sht", "shader/defaultshader.sht"}, {"shader/unknown.sht", shader}});
	RenderExtent none;
	none.kind = RenderExtent::K_none;
	DataFileBuilder const unbounded = meshFile("geometry/fuzz.geo", {{shader, shader}}, none);
	Transform turned(Vector(0.0f, 1.0f, 2.0f));
	turned.yaw_l(1.0f);
	// The composite holds the mesh twice, once moved and turned, plus a child whose file is never
	// written.
	DataFileBuilder const composite = compositeFile({{"appearance/fuzz.msh", Transform::identity}, {"appearance/fuzz.msh", turned}, {"appearance/missing.msh", Transform::identity}});
	// A composite whose only child is its own path.
	DataFileBuilder const self = compositeFile({{"appearance/fuzz.apt", Transform::identity}});
	// A geometry form with a version but no primitives.
	DataFileBuilder const empty = DataFileBuilder().form("GEOM").form("0000").end().end();

	// The "versions" seed puts a mesh with version tag 0000 in the first slot and a mesh whose
	// primitive carries 0001 in the composite slot; the tests expect both tags to be fatal.
	std::vector<std::pair<std::string, std::vector<std::string>>> const seeds{
		{"mesh_and_composite", {mesh.toIff(), composite.toIff(), geometry.toIff()}},
		{"mesh_and_composite_xml", {mesh.toXml(), composite.toXml(), geometry.toXml()}},
		{"unbounded", {unbounded.toIff(), composite.toIff2(), geometry.toIff()}},
		{"self", {mesh.toIff(), self.toIff(), geometry.toIff()}},
		{"empty_geometry", {mesh.toIff(), composite.toIff(), empty.toIff()}},
		{"missing_geometry", {mesh.toIff(), composite.toIff(), ""}},
		{"versions", {meshFile("geometry/fuzz.geo", {}, RenderExtent(), "0000").toIff(), meshFile("geometry/fuzz.geo", {{shader, shader}}, RenderExtent(), "0001", "0001").toIff(), geometry.toIff()}},
	};
	for (auto const & seed : seeds)
	{
		std::string const path = std::string(directory) + "/" + seed.first;
		// Opened in binary mode so the IFF bytes are written unchanged.
		FILE * const file = fopen(path.c_str(), "wb");
		// ASSERT ends the test on failure, so the seeds after a failed open are not written.
		ASSERT_TRUE(file) << path;
		std::string const bytes = FuzzFileSet::join(seed.second);
		EXPECT_EQ(fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
		fclose(file);
	}
}
