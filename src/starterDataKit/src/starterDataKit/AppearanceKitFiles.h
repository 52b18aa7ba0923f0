#ifndef INCLUDED_AppearanceKitFiles_H
#define INCLUDED_AppearanceKitFiles_H

#include <string>

// The appearance tables of the starter data kit: a few named tint colours, and the default
// theme, which customizes nothing.
namespace AppearanceKitFiles
{
	char const * const cms_colorTableName = "system/color_table.xml";
	char const * const cms_defaultThemeName = "theme/default.thm";

	std::string makeColorTable();
	std::string makeDefaultTheme();
}

#endif
