/*
 * Builds the fuzz target's seed corpus only when QM_WRITE_GRAPHICS_SUPPORT_CORPUS names a
 * directory, and skips otherwise, so ordinary runs write nothing. Each named tree from the test
 * kit is encoded as IFF and as XML, and the raw bytes are written to one file per encoding.
 */
#include "GraphicsSupportTestKit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using namespace GraphicsSupportTestKit;

// Writes the seed corpus of the graphics-support fuzz target, the tests' own hand-written
// files in both encodings, into QM_WRITE_GRAPHICS_SUPPORT_CORPUS.
TEST(GraphicsSupportFuzzCorpus, write)
{
	char const * const directory = getenv("QM_WRITE_GRAPHICS_SUPPORT_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_GRAPHICS_SUPPORT_CORPUS not set";

	// Two samplers share one form, and their keywords mix upper and lower case.
	DataFileBuilder samplers;
	samplers.form("TCON").form("0000");
	addSampler(samplers, "MAIN", 0, "wrap", "CLAMP", "Mirror", "none", "point", "linear");
	addSampler(samplers, "_rtt", 3, "clamp", "mirror", "wrap", "ANISOTROPIC", "linear", "None");
	samplers.end().end();

	RenderStateFields blending;
	blending.blendEnable = "true";
	blending.sourceBlend = "B_sourceAlpha";
	blending.colorWrite = "rgb";

	std::vector<std::pair<std::string, DataFileBuilder>> const seeds{
		{"vertex_format", makeVertexFormat({1, 0, 0, 0, 1, 1, 0, 0, 0}, 2, {2, 3})},
		{"vertex_format_nine_sets", makeVertexFormat({1, 0, 0, 0, 0, 0, 0, 0, 0}, 9, std::vector<int8>(9, 2))},
		{"render_state", makeRenderState(blending)},
		{"samplers", samplers},
		{"sampler_negative_stage", oneSampler("MAIN", -1)},
		{"fog_exponential", makeFog(1, false)},
		{"fog_linear", makeFog(-3, true)},
		{"material", makeMaterial(0.5f, {Vector4(0.5f, -0.25f, 2.0f, 1.0f), Vector4(0.0f, 1.0f, 0.5f, 0.5f)})},
		{"material_reference_self", makeReference("material/fuzz.mat")},
		{"material_reference_default", makeReference("material/default.mat")},
	};
	for (auto const & seed : seeds)
	{
		for (auto const & encoding : encodings(seed.second))
		{
			// For example, seed "fog_linear" gives "<directory>/fog_linear.iff" and
			// "<directory>/fog_linear.xml". Opening with "wb" overwrites any file already there.
			std::string const path = std::string(directory) + "/" + seed.first + "." + encoding.first;
			FILE * const file = fopen(path.c_str(), "wb");
			// ASSERT_TRUE leaves the test at the first file that cannot be opened, so the
			// remaining seeds are not written.
			ASSERT_TRUE(file) << path;
			fwrite(encoding.second.data(), 1, encoding.second.size(), file);
			fclose(file);
		}
	}
}
