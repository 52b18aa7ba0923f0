#ifndef INCLUDED_WearableImageAtlasTable_H
#define INCLUDED_WearableImageAtlasTable_H

#include "shared/core/CrcString.h"

class LocalEventContext;

// The image atlases that wearable items may use, from "system/wearable_image_atlas_table.xml"
// (form "WIAT" holding the chunk "0000" of names), kept sorted by text without repeats. The
// loading window preloads them; the wearable atlas check looks names up here. Empty until the
// ProjectInitializeChain loads it; each run reads the file afresh, and the ExitChain empties it.
class WearableImageAtlasTable
{
public:
	static char const * const cms_fileName;

	// Puts load on the ProjectInitializeChain and remove on the ExitChain, both
	// "WearableImageAtlasTable"; does not load.
	static void install();
	// Fatal for a missing file or an unknown version; forgets the preloaded atlases and fires
	// "FileResourceChangedEvent" on the table's context.
	static void load();

	static int getNumberOfImageAtlases();
	static CrcString const & getImageAtlasName(int index);
	// Fetches the atlas at the index and keeps it cached; an index outside does nothing.
	static void preloadImageAtlas(int index);
	static int getNumberOfPreloadedImageAtlases();
	// Warns when the atlas is not in the table (names compare by their bytes).
	static void validateImageAtlas(CrcString const & imageAtlasName, CrcString const & contextName);

	// Null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void remove();
};

#endif
