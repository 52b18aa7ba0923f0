#ifndef INCLUDED_UserInterfaceKitFiles_H
#define INCLUDED_UserInterfaceKitFiles_H

#include "starterDataKit/StarterDataKit.h"

#include <vector>

// The user interface's pictures in the starter data kit: the blend modes, each on one of the
// kit's 2-D shaders (the first of each kind is its default), a few named colours, an empty
// key map and the empty default page.
namespace UserInterfaceKitFiles
{
	char const * const cms_blendModeTableName = "system/uiblendmode_table.xml";
	char const * const cms_colorTableName = "system/uicolor_table.xml";
	char const * const cms_keyMapTableName = "system/uikeymap_table.xml";
	char const * const cms_defaultPageName = "ui/default.uip";

	std::vector<StarterDataKit::File> const & getFiles();
}

#endif
