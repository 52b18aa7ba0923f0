#ifndef INCLUDED_CaptionedIconTableList_H
#define INCLUDED_CaptionedIconTableList_H

#include <memory>

class CaptionedIconTable;
class CrcString;

// The captioned icon tables by file name, cached while anybody holds them; a missing file
// gives "captionedicontable/default.cit" under the requested name, with a warning.
class CaptionedIconTableList
{
public:
	static char const * const cms_defaultFileName;

	// Puts the remove step "CaptionedIconTableList" on the ExitChain.
	static void install();
	static void remove();
	// Both fatal before install; the modifiable table is the same cached object.
	static std::shared_ptr<CaptionedIconTable const> fetch(CrcString const & fileName);
	static std::shared_ptr<CaptionedIconTable> fetchModifiable(CrcString const & fileName);
};

#endif
