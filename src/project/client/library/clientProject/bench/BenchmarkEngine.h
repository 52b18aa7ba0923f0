#ifndef INCLUDED_BenchmarkEngine_H
#define INCLUDED_BenchmarkEngine_H

#include "shared/SetupLoginProtocol.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/window/GameWindow.h"

#include "../test/game/DungeonTablesTestKit.h"

#include "shared/quest/QuestTemplateList.h"
#include "shared/ui/table/CaptionedIconTableList.h"

#include "shared/core/CallChain.h"
#include "shared/core/Os.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/userInterface/FolderUiControl.h"
#include "shared/userInterface/ImageUiControl.h"
#include "shared/userInterface/ProgressBarUiControl.h"
#include "shared/userInterface/TextUiControl.h"
#include "shared/userInterface/UiBlendModeTable.h"
#include "shared/userInterface/UiColorTable.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/UiTextInstalls.h"

#include "starterDataKit/SampleKitFiles.h"

#include "testSupport/RsaTestKeyPair.h"
#include "testSupport/TestDataKit.h"

#include <string>

// The one engine of the benchmark program, over a data kit that holds a fresh servers' key,
// with the object systems and the login protocol installed: every benchmark of the program
// shares it, since the engine is process-wide. Files written later are found at once.
class BenchmarkEngine
{
public:
	static BenchmarkEngine & get()
	{
		static BenchmarkEngine engine;
		return engine;
	}

	// The window system's state, installed once for the program by whichever benchmark needs
	// it first.
	void installGameWindow()
	{
		if (m_gameWindowInstalled)
			return;
		GameWindow::install();
		m_gameWindowInstalled = true;
	}

	// The client's configuration, likewise once for the program.
	void installClientGameConfig()
	{
		if (m_clientGameConfigInstalled)
			return;
		ClientGameConfig::install();
		m_clientGameConfigInstalled = true;
	}

	// The quest template list, likewise once for the program.
	void installQuestTemplates()
	{
		if (m_questTemplatesInstalled)
			return;
		QuestTemplateList::install();
		m_questTemplatesInstalled = true;
	}

	// Adds the rows and campaigns to the program's dungeon and campaign tables and reads them
	// again, so that a set-up's rows stay in the tables whatever set-up runs after it.
	void addDungeonTableRows(std::vector<DungeonTableFiles::Row> const & rows, std::vector<DungeonTableFiles::Category> const & categories)
	{
		m_dungeonRows.insert(m_dungeonRows.end(), rows.begin(), rows.end());
		m_dungeonCategories.insert(m_dungeonCategories.end(), categories.begin(), categories.end());
		loadDungeonTables(data, m_dungeonRows, m_dungeonCategories);
	}

	// The image atlases and icons, likewise once for the program.
	void installImageLists()
	{
		if (m_imageListsInstalled)
			return;
		if (!ShaderTemplateList::isInstalled())
			GraphicsInstalls::installShaders(nullptr);
		ImageAtlasList::install();
		IconList::install();
		m_imageListsInstalled = true;
	}

	// The captioned icon tables the status screen's community and news pages read, likewise
	// once for the program.
	void installCaptionedIconTables()
	{
		if (m_captionedIconTablesInstalled)
			return;
		CaptionedIconTableList::install();
		m_captionedIconTablesInstalled = true;
	}

	// Pages of text, image and progress-bar controls in the kit's styles on a 1136 x 640
	// screen, likewise once for the program.
	void installPageParts()
	{
		if (m_pagePartsInstalled)
			return;
		Os::setScreenSize(1136, 640);
		installImageLists();
		// Before the styles, which take its default font blend mode.
		UiBlendModeTable::install();
		UiTextInstalls::installTextAndStyles();
		UiPage::install();
		UiControlFactory::install();
		UiControl::install();
		FolderUiControl::install();
		TextUiControl::install();
		ImageUiControl::install();
		ProgressBarUiControl::install();
		UiColorTable::install();
		if (!UiPageList::isInstalled())
			UiPageList::install();
		InitializeChain::run();
		m_pagePartsInstalled = true;
	}

	RsaTestKeyPair keys;
	TestDataKit data;

private:
	BenchmarkEngine() :
		keys(2048)
	{
		data.writeFile(RsaTestKeyPair::getPublicKeyFileName(62020), keys.getPublicKeyDer());
		// The benchmarks install no client effect kinds: a world view goes without the kit's
		// tap-to-move marker, as in the windows' tests.
		data.removeFile(SampleKitFiles::cms_tapMoveEffectName);
		data.installEngine();
		SetupLoginProtocol::Data login;
		login.codeVersion = 62020;
		SetupLoginProtocol::install(login);
	}

	bool m_gameWindowInstalled = false;
	bool m_clientGameConfigInstalled = false;
	bool m_questTemplatesInstalled = false;
	bool m_imageListsInstalled = false;
	bool m_pagePartsInstalled = false;
	bool m_captionedIconTablesInstalled = false;
	std::vector<DungeonTableFiles::Row> m_dungeonRows;
	std::vector<DungeonTableFiles::Category> m_dungeonCategories;
};

#endif
