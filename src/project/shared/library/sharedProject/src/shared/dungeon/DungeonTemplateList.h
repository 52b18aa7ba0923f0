#ifndef INCLUDED_DungeonTemplateList_H
#define INCLUDED_DungeonTemplateList_H

#include <memory>

class CrcString;
class DungeonTemplate;

// Hands out dungeon templates by file name: one template per name while anybody holds it
// (the list keeps them weakly), and a missing or empty name gives "dungeon/default.dng" under
// the requested name, with the list's warning.
class DungeonTemplateList
{
public:
	static char const * const cms_defaultFileName;

	// The list "DungeonTemplateList" (its default file must exist) and its remove step on the
	// ExitChain.
	static void install();
	static bool isInstalled();
	// Fatal before install; never empty after it.
	static std::shared_ptr<DungeonTemplate const> fetch(CrcString const & fileName);

private:
	static void remove();
};

#endif
