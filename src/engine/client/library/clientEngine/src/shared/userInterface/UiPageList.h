#ifndef INCLUDED_UiPageList_H
#define INCLUDED_UiPageList_H

#include "shared/core/CrcString.h"

#include <memory>

class ResourceList;
class UiPage;

// The pages by file name ("UiPageList"): a shared resource list with the default file
// "ui/default.uip", so a missing page gives the default page under its name, with a
// warning. fetch hands out the cached page itself, modifiable: everything that fetches a
// file shares one page and its controls' state.
class UiPageList
{
public:
	// Makes the list and puts its remove step "UiPageList" on the ExitChain.
	static void install();
	static bool isInstalled();
	// Fatal before install.
	static std::shared_ptr<UiPage> fetch(CrcString const & fileName);
	static std::shared_ptr<UiPage const> fetchConst(CrcString const & fileName);
	static ResourceList & getList();

private:
	static void remove();
};

#endif
