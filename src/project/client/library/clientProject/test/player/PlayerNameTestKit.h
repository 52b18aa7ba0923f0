#ifndef INCLUDED_PlayerNameTestKit_H
#define INCLUDED_PlayerNameTestKit_H

#include "shared/userInterface/FolderUiControl.h"
#include "shared/userInterface/TextUiControl.h"
#include "shared/userInterface/UiBlendModeTable.h"
#include "shared/userInterface/UiColorTable.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include "clientTestSupport/UiPageTestKit.h"
#include "clientTestSupport/UiTextInstalls.h"
#include "starterDataKit/SharedGameKitFiles.h"
#include "starterDataKit/TextureKitFiles.h"
#include "testSupport/DataFileBuilder.h"

#include <cstdint>
#include <string>

// Name tags over players: a tagged player's template and the parts its chat page needs.
namespace PlayerNameTestKit
{
	// A player template: the real player property, then a name tag of version "0005" with
	// the default text style, an indicator of size 8 and the anchor 2 above the character;
	// the indicator green, the same guild's icon red and another guild's blue.
	inline std::string taggedPlayerTemplate()
	{
		DataFileBuilder tree;
		tree.form("OBJT").form("0003").form("PROP");
		tree.form("PLAY").form("0002").chunk("DATA").str("").str(SharedGameKitFiles::cms_advancementTableName).end().chunk("KILL").end().end().end();
		tree.form("PNPT").form("0005").chunk("DATA").str(UiTextStyleTable::cms_defaultStyleName).i32(8).f32(2.0f).end();
		for (uint32_t const color : {0xff00ff00u, 0xffff0000u, 0xff0000ffu})
			UiPageTestKit::textureImageForm(tree, TextureKitFiles::cms_whiteName, color);
		tree.end().end();
		tree.end().end().end();
		return tree.toIff();
	}

	// The text styles and the chat page's kinds; the initialise chain still to run.
	inline void installChatPageParts()
	{
		// Before the styles, which take its default font blend mode.
		UiBlendModeTable::install();
		UiTextInstalls::installTextAndStyles();
		UiPage::install();
		UiControlFactory::install();
		UiControl::install();
		FolderUiControl::install();
		TextUiControl::install();
		UiColorTable::install();
	}
}

#endif
