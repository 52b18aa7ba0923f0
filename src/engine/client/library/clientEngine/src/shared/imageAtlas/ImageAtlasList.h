#ifndef INCLUDED_ImageAtlasList_H
#define INCLUDED_ImageAtlasList_H

#include "shared/core/CrcString.h"

#include <memory>
#include <set>

class ImageAtlas;

// Hands out image atlases by file name; a missing file gives "imageatlas/default.iat" under
// the requested name, with a warning. It can also note every name fetched between
// fetchedFileNamesTrackingBegin and fetchedFileNamesTrackingEnd.
class ImageAtlasList
{
public:
	typedef std::set<CrcString> FileNames;

	// Puts the remove step "ImageAtlasList" on the ExitChain.
	static void install();
	static void remove();
	// Fatal before install.
	static std::shared_ptr<ImageAtlas const> fetch(CrcString const & fileName);
	static CrcString const & getDefaultFileName();

	static void fetchedFileNamesTrackingBegin();
	static void fetchedFileNamesTrackingEnd();
	static FileNames const & getFetchedFileNames();
};

#endif
