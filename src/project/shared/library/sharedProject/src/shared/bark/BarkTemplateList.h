#ifndef INCLUDED_BarkTemplateList_H
#define INCLUDED_BarkTemplateList_H

#include <memory>

class BarkTemplate;
class CrcString;

// The bark templates by file name, "BarkTemplateList", cached while anybody holds them; a
// missing bark gives "bark/default.brk" under the requested name, with a warning. The default
// must exist when the list is made.
class BarkTemplateList
{
public:
	static char const * const cms_defaultFileName;

	// Puts the remove step "BarkTemplateList" on the ExitChain.
	static void install();
	// Fatal before install.
	static std::shared_ptr<BarkTemplate const> fetch(CrcString const & fileName);

private:
	static void remove();
};

#endif
