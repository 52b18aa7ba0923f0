/*
 * Builds seven seed inputs for the appearance template list's fuzz target and writes each to the
 * directory named by QM_WRITE_APPEARANCE_CORPUS. The test is skipped when that variable is unset.
 * Each seed is a list of three file bodies, which FuzzFileSet::join packs into one ".bin" file.
 * Together the seeds cover redirects of both versions, IFF, IFF2 and XML encodings, redirect
 * loops, self-reference, missing targets and unreadable bytes.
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

// Writes the seed corpus of the appearance template list's fuzz target into
// QM_WRITE_APPEARANCE_CORPUS: the tests' hand-written files as the three files
// "appearance/f0.apt", "appearance/f1.apt" and "appearance/f2.tap".
TEST(AppearanceTemplateListFuzzCorpus, write)
{
	char const * const directory = getenv("QM_WRITE_APPEARANCE_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_APPEARANCE_CORPUS not set";

	// Built like the full file of the base tests, with a sphere render extent, a box collision
	// extent, a triangle occlusion extent and a "head" hardpoint; the three end() calls close the
	// TAPP form and what sharedFormHead opened.
	DataFileBuilder full;
	full.form("TAPP");
	sharedFormHead(full);
	sphereExtent(full, Vector(0.0f, 1.0f, 0.0f), 2.0f);
	boxExtent(full, Vector(-1.0f, 0.0f, -1.0f), Vector(1.0f, 2.0f, 1.0f));
	triangleExtent(full);
	hardpointMap(full, "head", Vector(0.0f, 2.0f, 0.0f));
	full.end().end().end();

	// Its occlusion extent is a box rather than a triangle list, which loads but warns at
	// validate.
	DataFileBuilder boxedOcclusion;
	boxedOcclusion.form("TAPP");
	sharedFormHead(boxedOcclusion);
	nullExtent(boxedOcclusion);
	nullExtent(boxedOcclusion);
	boxExtent(boxedOcclusion, Vector(-1.0f, -1.0f, -1.0f), Vector(1.0f, 1.0f, 1.0f));
	boxedOcclusion.end().end().end();

	// A shared form under version tag "0001", which the loader rejects as fatal.
	DataFileBuilder laterVersion;
	laterVersion.form("TAPP");
	sharedFormHead(laterVersion, "0001");
	nullExtent(laterVersion);
	nullExtent(laterVersion);
	nullExtent(laterVersion);
	laterVersion.end().end().end();

	// Redirects point into the seed's own three paths, so in "loop" f0 names f1 and f1 names f0
	// back, and in "self" f0 and f1 each name themselves.
	std::string const plain = sphereFile(1.0f, "hand");
	std::vector<std::pair<std::string, std::vector<std::string>>> const seeds{
		{"redirects", {redirectFile("appearance/f2.tap"), redirectFile("appearance/f0.apt", "0001"), full.toIff()}},
		{"redirects_xml", {redirectFile("appearance/f1.apt"), redirectFile("appearance/f2.tap", "0001"), full.toXml()}},
		{"template_named_apt", {plain, boxedOcclusion.toIff2(), laterVersion.toIff()}},
		{"loop", {redirectFile("appearance/f1.apt"), redirectFile("appearance/f0.apt", "0001"), plain}},
		{"self", {redirectFile("appearance/f0.apt"), redirectFile("appearance/f1.apt"), plain}},
		{"missing", {redirectFile("appearance/gone.tap"), redirectFile(""), ""}},
		{"unreadable", {"not a data file", redirectFile("appearance/f2.tap", "0002"), "FORM"}},
	};
	for (auto const & seed : seeds)
	{
		// One file per seed, named after its key, for example "<directory>/loop.bin".
		std::string const path = std::string(directory) + "/" + seed.first + ".bin";
		FILE * const file = fopen(path.c_str(), "wb");
		ASSERT_TRUE(file) << path;
		std::string const bytes = FuzzFileSet::join(seed.second);
		fwrite(bytes.data(), 1, bytes.size(), file);
		fclose(file);
	}
}
