/*
 * Opens one data file inside a loading bracket, enters its outer form, and passes the reader at
 * the version tag to the load function only when that tag is one of the accepted versions.
 */
#include "shared/resource/VersionedDataFile.h"

#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/resource/ResourceList.h"

#include <algorithm>
#include <memory>

void VersionedDataFile::load(char const * const fileName, bool const allowFailure, bool const warnOnFailure, Tag const formTag, std::initializer_list<Tag> const versions, LoadFunction const loadFunction)
{
	CrcString const name(fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, allowFailure, warnOnFailure);
	// A failed open returns without calling the load function.
	if (!reader)
		return;

	reader->enterForm(formTag);
	Tag const version = reader->getCurrentTag();
	if (std::find(versions.begin(), versions.end(), version) != versions.end())
		loadFunction(*reader, version);
	else
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->exitForm();
}
