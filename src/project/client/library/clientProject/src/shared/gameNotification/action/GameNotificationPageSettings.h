#ifndef INCLUDED_GameNotificationPageSettings_H
#define INCLUDED_GameNotificationPageSettings_H

#include "shared/core/CrcString.h"
#include "shared/data/Tag.h"

class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;

// What the two families whose notices open an information page share: the page's name, in
// a block of the family's form and an editing group of the family's name.
//
//   FORM <family> > CHUNK "0000": string uiPage
//
// A page is checked to be one of the information pages' domain.
namespace GameNotificationPageSettings
{
	extern char const * const cms_informationDomainName;

	void read(CrcString & uiPage, Tag formTag, DataFileReadInterface & reader);
	void write(CrcString const & uiPage, Tag formTag, DataFileWriteInterface & writer);
	// Without the group the page stays.
	void decodeData(CrcString & uiPage, char const * groupName, DataEncoder const & encoder);
	void encodeData(CrcString const & uiPage, char const * groupName, DataEncoder & encoder);
	// Warns when the page is not in the information pages' domain.
	void validate(CrcString const & uiPage, CrcString const & ownerName);
}

#endif
