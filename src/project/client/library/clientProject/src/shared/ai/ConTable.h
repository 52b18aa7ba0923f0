#ifndef INCLUDED_ConTable_H
#define INCLUDED_ConTable_H

#include "shared/core/Types.h"

#include <map>
#include <memory>

class DataFileReadInterface;
class LocalEventContext;
class UiImage;

// The colours that say how dangerous a creature is for the player, by level difference
// (creature less player), "system/con_table.xml":
//
//   FORM "CONT" > FORM "0000" > any number of FORM "CON ": CHUNK "DATA" (int32 difference),
//     then one image form
//
// A later entry of the same difference replaces the earlier one. The file is required; any
// other version is an unknown version.
class ConTable
{
public:
	typedef std::map<int32, std::shared_ptr<UiImage>> Images;

	static char const * const cms_fileName;

	// The load on the ProjectInitializeChain and the emptying on the ExitChain, both
	// "ConTable", and the table's event context.
	static void install();

	// Empty for an empty table; the smallest key's image at or below it, the largest key's at
	// or above it, and between them only the image of that very key.
	static std::shared_ptr<UiImage> getImage(int32 levelDifference);
	static Images const & getImages();

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

	// The entries of one "CONT" form, the reader before it.
	static Images read(DataFileReadInterface & reader);

private:
	static void load();
	static void remove();
};

#endif
