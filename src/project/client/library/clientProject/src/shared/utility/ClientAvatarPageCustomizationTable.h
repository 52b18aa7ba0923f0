#ifndef INCLUDED_ClientAvatarPageCustomizationTable_H
#define INCLUDED_ClientAvatarPageCustomizationTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <memory>
#include <vector>

class LocalEventContext;
class UiImage;

// The options of the avatar page's customisation, from "system/avatarpagecustomization_table.xml":
// form "APCT", version form "0000" holding the chunk "CBOO" of on/off keys and the form "CIMG" of
// image categories (forms "CUST": a chunk "INFO" with the category's name, then forms "DATA":
// a chunk "INFO" with key and name followed by the image's own form). Empty until the
// ProjectInitializeChain loads it; each run reads the file afresh, and the ExitChain empties it.
class ClientAvatarPageCustomizationTable
{
public:
	struct Image
	{
		CrcString key;
		CrcString name;
		std::shared_ptr<UiImage> image;
	};

	static char const * const cms_fileName;

	// Puts load on the ProjectInitializeChain and remove on the ExitChain, both
	// "ClientAvatarPageCustomizationTable"; does not load.
	static void install();
	// Fatal for a missing file or an unknown version; fires "FileResourceChangedEvent" on the
	// table's context.
	static void load();

	// In file order, each key once.
	static std::vector<CrcString> const & getBooleanCustomizations();
	// 0 for an unknown category.
	static int getNumberOfImages(CrcString const & category);
	// The first record of the category whose key has the CRC, else the empty record.
	static Image const & findImage(CrcString const & category, uint32 keyCrc);
	// The empty record for an unknown category or an index outside the category.
	static Image const & getImage(CrcString const & category, int index);
	// -1 for an unknown category, an empty one or no match.
	static int getImageIndex(CrcString const & category, uint32 keyCrc);

	// Null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void remove();
};

#endif
