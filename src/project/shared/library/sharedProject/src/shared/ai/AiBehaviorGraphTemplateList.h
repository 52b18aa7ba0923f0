#ifndef INCLUDED_AiBehaviorGraphTemplateList_H
#define INCLUDED_AiBehaviorGraphTemplateList_H

#include <memory>

class AiBehaviorGraphTemplate;
class CrcString;

// The AI behaviour graphs by file name, "AiBehaviorGraphTemplateList", cached while anybody
// holds them; a missing graph gives "aibehaviorgraph/default.abg" under the requested name,
// with a warning. The default must exist when the list is made.
class AiBehaviorGraphTemplateList
{
public:
	static char const * const cms_defaultFileName;

	// Puts the remove step "AiBehaviorGraphTemplateList" on the ExitChain.
	static void install();
	// Fatal "not installed" before install.
	static std::shared_ptr<AiBehaviorGraphTemplate const> fetch(CrcString const & fileName);

private:
	static void remove();
};

#endif
