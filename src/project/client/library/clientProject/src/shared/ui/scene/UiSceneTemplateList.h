#ifndef INCLUDED_UiSceneTemplateList_H
#define INCLUDED_UiSceneTemplateList_H

#include <memory>

class CrcString;
class UiSceneTemplate;

// The user-interface scene templates by file name, cached while anybody holds them; a missing
// file gives "uiscene/default.ust" under the requested name, with a warning.
class UiSceneTemplateList
{
public:
	static char const * const cms_defaultFileName;

	// Puts the remove step "UiSceneTemplateList" on the ExitChain.
	static void install();
	static void remove();
	// Fatal before install.
	static std::shared_ptr<UiSceneTemplate const> fetch(CrcString const & fileName);
};

#endif
