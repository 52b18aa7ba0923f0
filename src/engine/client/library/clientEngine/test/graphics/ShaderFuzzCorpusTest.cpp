/*
 * Writes seed inputs for the shader fuzz target into the directory named by
 * QM_WRITE_SHADER_CORPUS, and skips itself when that variable is not set. Each seed is a tree
 * built with the kit's helpers, or by hand for the combine pixel shader and the geometry. Each
 * tree is written twice, once as IFF and once as XML. Both files begin with one byte giving the
 * kind of file: 0 for a pixel shader, 1 for a vertex shader, 2 for an effect, 3 for a shader
 * template, and 4 for geometry.
 */
#include "ShaderTestKit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace ShaderTestKit;

// Writes the seed corpus of the shader fuzz target into QM_WRITE_SHADER_CORPUS: the tests'
// kinds of hand-written files over the kit's names, each behind the byte that picks its kind.
TEST(ShaderFuzzCorpus, write)
{
	char const * const directory = getenv("QM_WRITE_SHADER_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_SHADER_CORPUS not set";

	DataFileBuilder combine;
	// Two texture-environment chunks: one spells out a full combine stage with its scale values
	// and a trailing byte, and the other gives only a single name.
	combine.form("PSFF").form("0001")
		.chunk("TENV").str("combine").str("interpolate").str("texture0").str("src_color").str("constant").str("one_minus_src_color").str("previous").str("src_alpha")
			.str("modulate").str("texture").str("src_alpha").str("primary_color").str("one_minus_src_alpha").f32(2.0f).f32(1.0f).i8(4).end()
		.chunk("TENV").str("DECAL").end();
	addSamplers(combine, {"MAIN", "_GLB"});
	combine.end().end();

	DataFileBuilder geometry;
	// One primitive with a shader reference, a vertex format chunk, three vertices and an index
	// chunk, each nested in its own form.
	geometry.form("GEOM").form("0000").form("PRIM").form("0000").chunk("SHDR").str("shader/defaultshader.sht").end()
		.form("VBF ").chunk("0001").i8(1).i8(0).i8(0).i8(0).i8(1).i8(1).i8(0).i8(0).i8(0).i8(1).i8(2).end().end()
		.chunk("VRTX").i32(3);
	for (int i = 0; i < 3; ++i)
		geometry.f32(float(i)).f32(1.0f).f32(-float(i)).f32(0.0f).f32(1.0f).f32(0.0f).u32(0xff8040c0u).f32(0.5f).f32(0.25f);
	geometry.end().chunk("INDX").i32(3).i32(0).i32(65537).i32(2).end().end().end().end().end();

	struct Seed
	{
		char const * name;
		char kind;
		DataFileBuilder tree;
	};
	std::vector<Seed> const seeds{
		{"pixel_modulate", 0, makePixelShader({"MAIN", "DETL"})},
		{"pixel_combine", 0, combine},
		{"vertex", 1, makeVertexShader(1, 0, 1)},
		{"effect_two_implementations", 2, makeEffect({{1, 0, {"pixelshader/texture_linear.psh"}}, {0, 2, {"pixelshader/texture_linear.psh", "pixelshader/color.psh"}}})},
		{"shader_template", 3, makeShaderTemplate("effect/default.eft", {{"MAIN", 1, ""}, {"UNUS", 0, "texture/black.dds"}, {"MAIN", 0, "texture/black.dds"}})},
		{"shader_template_textured", 3, makeShaderTemplate("effect/e_2d_color_texture_point.eft", {{"MAIN", 0, "texture/black.dds"}, {"", 0, ""}})},
		{"geometry", 4, geometry},
	};
	for (Seed const & seed : seeds)
	{
		// Both encodings come from the same tree, so the two files of a seed describe the same
		// content.
		for (auto const & encoding : {std::make_pair("iff", seed.tree.toIff()), std::make_pair("xml", seed.tree.toXml())})
		{
			std::string const path = std::string(directory) + "/" + seed.name + "." + encoding.first;
			FILE * const file = fopen(path.c_str(), "wb");
			ASSERT_TRUE(file) << path;
			// The kind byte goes in first, ahead of the encoded tree.
			fputc(seed.kind, file);
			fwrite(encoding.second.data(), 1, encoding.second.size(), file);
			fclose(file);
		}
	}
}
