#ifndef INCLUDED_WorldViewBenchmarkKit_H
#define INCLUDED_WorldViewBenchmarkKit_H

#include "BenchmarkEngine.h"
#include "../test/game/SessionTestKit.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/window/ChatPopupWindow.h"
#include "shared/window/ChooseTeamPopupWindow.h"
#include "shared/window/ClientGameServerWindow.h"
#include "shared/window/ConversationPopupWindow.h"
#include "shared/window/EmotePopupWindow.h"
#include "shared/window/HudWindow.h"
#include "shared/window/RespawnWindow.h"

#include "shared/userInterface/UiPageList.h"

#include "clientTestSupport/UiPageTestKit.h"

// What a world view stands on, installed once for the benchmark program by whichever benchmark
// makes one first: the property kinds, the player property, the page list, the window system,
// the game's configuration, the heads-up display's flags, and empty pages for the world view
// and its pop-ups.
inline void installWorldViewForBenchmarks()
{
	static bool s_installed = false;
	if (s_installed)
		return;
	s_installed = true;
	TestDataKit & data = BenchmarkEngine::get().data;
	SessionTestKitNamespace::bindPropertyKinds();
	SessionTestKitNamespace::installPlayerProperty();
	if (!UiPageList::isInstalled())
		UiPageList::install();
	BenchmarkEngine::get().installGameWindow();
	BenchmarkEngine::get().installClientGameConfig();
	HudWindow::install();
	DataFileBuilder page;
	UiPageTestKit::openPage(page, 480, 320, "");
	UiPageTestKit::closePage(page);
	for (char const * const name : {ClientGameServerWindow::cms_pageName, RespawnWindow::cms_pageName, ChooseTeamPopupWindow::cms_pageName, ChatPopupWindow::cms_pageName, EmotePopupWindow::cms_pageName, ConversationPopupWindow::cms_pageName})
		data.writeFile(name, page.toXml());
}

#endif
