#ifndef INCLUDED_AppearanceThemeList_H
#define INCLUDED_AppearanceThemeList_H

#include "shared/core/CrcString.h"

#include <memory>

class AppearanceTheme;

// Hands out themes by file name; a missing or empty name gives "theme/default.thm" under the
// requested name, with a warning. The default file must exist at install.
class AppearanceThemeList
{
public:
	// Puts the remove step "AppearanceThemeList" on the ExitChain.
	static void install();
	// Fatal before install.
	static std::shared_ptr<AppearanceTheme const> fetch(CrcString const & fileName);
	static CrcString const & getDefaultFileName();

private:
	static void remove();
};

#endif
