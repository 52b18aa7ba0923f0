#ifndef INCLUDED_UserInterfaceKitFiles_H
#define INCLUDED_UserInterfaceKitFiles_H

#include "starterDataKit/StarterDataKit.h"

#include <vector>

class DataFileWriteInterface;

// The user interface's pictures in the starter data kit: the blend modes, each on one of the
// kit's 2-D shaders (the first of each kind is its default), a few named colours, an empty
// key map, the empty default page, the text styles on the kit's fonts, a plain button and
// checkbox style, and the default sound.
namespace UserInterfaceKitFiles
{
	char const * const cms_blendModeTableName = "system/uiblendmode_table.xml";
	char const * const cms_colorTableName = "system/uicolor_table.xml";
	char const * const cms_keyMapTableName = "system/uikeymap_table.xml";
	char const * const cms_defaultPageName = "ui/default.uip";
	char const * const cms_textStyleTableName = "system/uitextstyle_table.xml";
	char const * const cms_buttonStyleTableName = "system/uibuttonstyle_table.xml";
	char const * const cms_checkboxStyleTableName = "system/uicheckboxstyle_table.xml";
	char const * const cms_defaultSoundName = "sound/defaultsound.snd";

	std::vector<StarterDataKit::File> const & getFiles();

	// The start of a page laid out for the default window (1136 x 640, grey on black, no
	// domain): the forms and the data chunk, before its controls; closePage ends the forms.
	void openPage(DataFileWriteInterface & writer);
	void closePage(DataFileWriteInterface & writer);
}

#endif
