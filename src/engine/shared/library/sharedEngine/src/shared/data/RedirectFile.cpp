/*
 * Reads the target name out of a redirect file, choosing between two layouts by the tag found
 * right after entering REDI.
 */
#include "shared/data/RedirectFile.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"

namespace RedirectFileNamespace
{
	Tag const cms_redirectVersion0000 = makeTag("0000");
	Tag const cms_redirectVersion0001 = makeTag("0001");
	Tag const cms_nameTag = makeTag("NAME");
}

using namespace RedirectFileNamespace;

Tag const RedirectFile::cms_tag = makeTag("REDI");

CrcString RedirectFile::read(CrcString const & fileName)
{
	return read(*DataFileReadInterface::open(fileName, false));
}

CrcString RedirectFile::read(DataFileReadInterface & reader)
{
	CrcString target;
	reader.enterForm(cms_tag);
	// Only peeked, not entered: version 0000 is then entered as a form around its NAME chunk,
	// while 0001 is itself the chunk that holds the name.
	Tag const version = reader.getCurrentTag();
	if (version == cms_redirectVersion0000)
	{
		reader.enterForm(cms_redirectVersion0000);
		reader.enterChunk(cms_nameTag);
		reader.readString(target);
		reader.exitChunk();
		reader.exitForm();
	}
	else if (version == cms_redirectVersion0001)
	{
		reader.enterChunk(cms_redirectVersion0001);
		reader.readString(target);
		reader.exitChunk();
	}
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();
	return target;
}
