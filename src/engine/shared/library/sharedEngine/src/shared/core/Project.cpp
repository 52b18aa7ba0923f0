/*
 * Holds the fixed product name; install only warns, without ending the program, when that name is
 * still "engine" in any letter case.
 */
#include "shared/core/Project.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"

namespace ProjectNamespace
{
	char const * const cms_name = "quillmarch";
}

using namespace ProjectNamespace;

void Project::install()
{
	WARNING(StringUtilities::compareNoCase(cms_name, "engine") == 0,
		("Project name is 'engine'.  If this isn't the engine project, the project name has not been set correctly and must be set per game."));
}

char const * Project::getName()
{
	return cms_name;
}
