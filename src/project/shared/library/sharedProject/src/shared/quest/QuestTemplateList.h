#ifndef INCLUDED_QuestTemplateList_H
#define INCLUDED_QuestTemplateList_H

#include <memory>

class CrcString;
class QuestTemplate;

// The quest templates by file name, "QuestTemplateList", cached while anybody holds them; a
// missing quest gives "quest/default.qst" under the requested name, with a warning. The default
// must exist when the list is made.
class QuestTemplateList
{
public:
	static char const * const cms_defaultFileName;

	// Puts the remove step "QuestTemplateList" on the ExitChain.
	static void install();
	// Fatal before install.
	static std::shared_ptr<QuestTemplate const> fetch(CrcString const & fileName);

private:
	static void remove();
};

#endif
