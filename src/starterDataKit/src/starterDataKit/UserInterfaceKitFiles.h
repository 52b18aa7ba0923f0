#ifndef INCLUDED_UserInterfaceKitFiles_H
#define INCLUDED_UserInterfaceKitFiles_H

#include "starterDataKit/StarterDataKit.h"

#include "shared/core/Types.h"

#include <vector>

class DataFileWriteInterface;

// The user interface's pictures in the starter data kit: the blend modes, each on one of the
// kit's 2-D shaders (the first of each kind is its default), a few named colours, an empty
// key map, the empty default page, the text styles on the kit's fonts, a button style
// showing the kit's button picture, a plain checkbox style, and the default sound.
namespace UserInterfaceKitFiles
{
	char const * const cms_blendModeTableName = "system/uiblendmode_table.xml";
	char const * const cms_colorTableName = "system/uicolor_table.xml";
	char const * const cms_keyMapTableName = "system/uikeymap_table.xml";
	char const * const cms_defaultPageName = "ui/default.uip";
	char const * const cms_hudBackgroundPageName = "ui/hud/hud_background.uip";
	// The chat bubble over players: a folder holding the text control "text" that shows the
	// label "overheadPlayer|chatBubbleText" in the default text style, centred.
	char const * const cms_overheadChatPageName = "ui/hud/overhead_chat.uip";
	// The domain of the world view's page: it takes the player-control commands.
	char const * const cms_hudDomainName = "hud";
	char const * const cms_playerControlPrefix = "playerControl|";
	char const * const cms_textStyleTableName = "system/uitextstyle_table.xml";
	char const * const cms_buttonStyleTableName = "system/uibuttonstyle_table.xml";
	char const * const cms_checkboxStyleTableName = "system/uicheckboxstyle_table.xml";
	char const * const cms_defaultSoundName = "sound/defaultsound.snd";
	// The button style's picture: a lighter upper half over a darker lower half, drawn
	// stretched over the whole button by nearest texel, so the halves stay sharp.
	char const * const cms_buttonTextureName = "texture/ui/button.dds";
	char const * const cms_buttonImageBlendMode = "point";
	uint32 const cms_buttonUpperColor = 0xff4a78b0u;
	uint32 const cms_buttonLowerColor = 0xff24406cu;

	std::vector<StarterDataKit::File> const & getFiles();

	// The size every page of the kit is laid out for: the default window's.
	int32 const cms_pageWidth = 1136;
	int32 const cms_pageHeight = 640;
	// The start of a page laid out for the default window (1136 x 640, grey on black, no
	// domain unless given): the forms and the data chunk, before its controls; closePage ends
	// the forms.
	void openPage(DataFileWriteInterface & writer, char const * domain = "");
	void closePage(DataFileWriteInterface & writer);
	// An image form that draws nothing.
	void writeEmptyImage(DataFileWriteInterface & writer);
	// An image form of the whole of a texture, in its own colours.
	void writeTextureImage(DataFileWriteInterface & writer, char const * textureName, char const * blendMode);
}

#endif
