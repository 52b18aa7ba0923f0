/*
 * Keeps one global theme list, created by install and deleted by the exit-chain step. fetch
 * forwards to it, and both fetching before install and installing twice are fatal.
 */
#include "shared/appearance/AppearanceThemeList.h"

#include "shared/appearance/AppearanceTheme.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResourceList.h"

namespace AppearanceThemeListNamespace
{
	CrcString const cms_defaultThemeFileName("theme/default.thm");

	// A plain pointer: see FileResourceList.
	FileResourceList<AppearanceTheme> * ms_themeList = nullptr;
}

using namespace AppearanceThemeListNamespace;

void AppearanceThemeList::install()
{
	FATAL(ms_themeList, ("AppearanceThemeList::install: already installed"));
	ms_themeList = new FileResourceList<AppearanceTheme>("AppearanceThemeList", cms_defaultThemeFileName, false);
	ExitChain::add(remove, "AppearanceThemeList");
}

void AppearanceThemeList::remove()
{
	delete ms_themeList;
	// Reset after deletion, so a later fetch hits the not-installed fatal instead of a deleted
	// list.
	ms_themeList = nullptr;
}

std::shared_ptr<AppearanceTheme const> AppearanceThemeList::fetch(CrcString const & fileName)
{
	FATAL(!ms_themeList, ("AppearanceThemeList::fetch: not installed"));
	return ms_themeList->fetch(fileName);
}

CrcString const & AppearanceThemeList::getDefaultFileName()
{
	return cms_defaultThemeFileName;
}
