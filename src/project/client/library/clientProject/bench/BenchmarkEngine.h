#ifndef INCLUDED_BenchmarkEngine_H
#define INCLUDED_BenchmarkEngine_H

#include "shared/SetupLoginProtocol.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/window/GameWindow.h"

#include "shared/quest/QuestTemplateList.h"

#include "shared/imageAtlas/ImageAtlasList.h"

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

	// The image atlases, likewise once for the program.
	void installImageAtlases()
	{
		if (m_imageAtlasesInstalled)
			return;
		ImageAtlasList::install();
		m_imageAtlasesInstalled = true;
	}

	RsaTestKeyPair keys;
	TestDataKit data;

private:
	BenchmarkEngine() :
		keys(2048)
	{
		data.writeFile(RsaTestKeyPair::getPublicKeyFileName(62020), keys.getPublicKeyDer());
		data.installEngine();
		SetupLoginProtocol::Data login;
		login.codeVersion = 62020;
		SetupLoginProtocol::install(login);
	}

	bool m_gameWindowInstalled = false;
	bool m_clientGameConfigInstalled = false;
	bool m_questTemplatesInstalled = false;
	bool m_imageAtlasesInstalled = false;
};

#endif
