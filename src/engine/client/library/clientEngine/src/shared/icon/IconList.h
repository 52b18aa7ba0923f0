#ifndef INCLUDED_IconList_H
#define INCLUDED_IconList_H

#include <memory>

class CrcString;
class Icon;

// Hands out icons by file name: one icon object per name while anybody holds it, and a
// missing file gives "icon/default.icn" under the requested name, with a warning.
class IconList
{
public:
	// Puts the remove step "IconList" on the ExitChain.
	static void install();
	// Fatal before install.
	static std::shared_ptr<Icon const> fetch(CrcString const & fileName);
	static CrcString const & getDefaultFileName();

private:
	static void remove();
};

#endif
