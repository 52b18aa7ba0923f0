#ifndef INCLUDED_RedirectFile_H
#define INCLUDED_RedirectFile_H

#include "shared/core/CrcString.h"
#include "shared/data/Tag.h"

class DataFileReadInterface;

// A file that stands for another: it holds only the name of the file that really holds the
// data. FORM "REDI" > FORM "0000" > CHUNK "NAME", or FORM "REDI" > CHUNK "0001"; either
// chunk holds one string, the target's name. Another version is the fatal unknown-version report.
class RedirectFile
{
public:
	static Tag const cms_tag;

	// Opens the file (a missing one is fatal) and answers the name it redirects to.
	static CrcString read(CrcString const & fileName);
	// The same from a reader positioned at the form "REDI".
	static CrcString read(DataFileReadInterface & reader);
};

#endif
