/*
 * Looks a text up in a keyword list without regard to case; the first match's position is
 * returned, or -1 when none matches.
 */
#include "shared/graphics/ConstantKeywords.h"

#include "shared/core/StringUtilities.h"

int ConstantKeywords::findIn(std::string const & text, char const * const * const keywords, int const count)
{
	for (int index = 0; index < count; ++index)
		if (StringUtilities::compareNoCase(text.c_str(), keywords[index]) == 0)
			return index;
	return -1;
}
