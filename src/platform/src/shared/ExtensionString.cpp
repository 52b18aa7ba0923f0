/*
 * Tries each occurrence of the name in turn, so a match inside a longer name is skipped and a
 * later whole one is still found; a null list finds nothing.
 */
#include "shared/ExtensionString.h"

#include <cstring>

bool hasExtension(char const * const extensions, char const * const name)
{
	size_t const length = strlen(name);
	for (char const * found = extensions ? strstr(extensions, name) : nullptr; found; found = strstr(found + 1, name))
		if ((found == extensions || found[-1] == ' ') && (found[length] == ' ' || found[length] == '\0'))
			return true;
	return false;
}
