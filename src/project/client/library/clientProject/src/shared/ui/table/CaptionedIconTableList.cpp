/*
 * Keeps one process-wide cache of captioned icon tables: install creates it with the default file
 * name and puts remove on the ExitChain, and fetch and fetchModifiable both forward to it, so
 * install must come first.
 */
#include "shared/ui/table/CaptionedIconTableList.h"

#include "shared/ui/table/CaptionedIconTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResourceList.h"

namespace CaptionedIconTableListNamespace
{
	// A plain pointer: the list unregisters from services that static destruction may
	// already have taken down.
	FileResourceList<CaptionedIconTable> * ms_captionedIconTableList = nullptr;
}

using namespace CaptionedIconTableListNamespace;

char const * const CaptionedIconTableList::cms_defaultFileName = "captionedicontable/default.cit";

void CaptionedIconTableList::install()
{
	FATAL(ms_captionedIconTableList, ("CaptionedIconTableList already installed"));
	ms_captionedIconTableList = new FileResourceList<CaptionedIconTable>("CaptionedIconTableList", CrcString(cms_defaultFileName), true);
	ExitChain::add(remove, "CaptionedIconTableList");
}

void CaptionedIconTableList::remove()
{
	delete ms_captionedIconTableList;
	ms_captionedIconTableList = nullptr;
}

std::shared_ptr<CaptionedIconTable const> CaptionedIconTableList::fetch(CrcString const & fileName)
{
	FATAL(!ms_captionedIconTableList, ("not installed"));
	return ms_captionedIconTableList->fetch(fileName);
}

std::shared_ptr<CaptionedIconTable> CaptionedIconTableList::fetchModifiable(CrcString const & fileName)
{
	// Casts const away from the shared cached table, so a change made through it, such as
	// readFromFile taking a download, is seen by every holder of that file name.
	return std::const_pointer_cast<CaptionedIconTable>(fetch(fileName));
}
