/*
 * Reads an event-name table into a vector of CrcStrings sorted by text, and finds a name by CRC.
 * load peeks at the version tag to choose a layout: version 0000 reads names straight from a
 * chunk, and version 0001 reads names from DATA inside a nested form and then skips DEPR. Each
 * form that is entered is exited before the final sort.
 */
#include "shared/data/EventNameTableFile.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/resource/ResourceList.h"

#include <algorithm>
#include <memory>

namespace EventNameTableFileNamespace
{
	Tag const cms_version0000 = makeTag("0000");
	Tag const cms_version0001 = makeTag("0001");
	Tag const cms_dataTag = makeTag("DATA");
	Tag const cms_deprecatedTag = makeTag("DEPR");

	// Reads strings until the chunk runs out: an empty chunk adds no names, and duplicate names
	// are kept.
	void readNames(DataFileReadInterface & reader, Tag const chunkTag, std::vector<CrcString> & names)
	{
		reader.enterChunk(chunkTag);
		while (!reader.isAtEndOfChunk())
		{
			CrcString name;
			reader.readString(name);
			names.push_back(name);
		}
		reader.exitChunk();
	}
}

using namespace EventNameTableFileNamespace;

void EventNameTableFile::load(char const * const fileName, Tag const formTag, std::vector<CrcString> & names)
{
	CrcString const name(fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	names.clear();
	reader->enterForm(formTag);
	// getCurrentTag peeks without entering, so the chosen branch can then enter "0000" as a chunk
	// or "0001" as a form.
	Tag const version = reader->getCurrentTag();
	if (version == cms_version0000)
		readNames(*reader, cms_version0000, names);
	else if (version == cms_version0001)
	{
		reader->enterForm(cms_version0001);
		readNames(*reader, cms_dataTag, names);
		// Names kept only for old content: they never count as events.
		reader->enterChunk(cms_deprecatedTag);
		reader->exitChunkSkipping();
		reader->exitForm();
	}
	else
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->exitForm();
	// Because the list is sorted, when two names share a CRC findByCrc returns the one that comes
	// first by text.
	std::sort(names.begin(), names.end(), CrcStringTextLess());
}

CrcString const * EventNameTableFile::findByCrc(std::vector<CrcString> const & names, uint32 const crc)
{
	// A linear scan that does not use the sort, since the list is ordered by text rather than by
	// CRC.
	for (CrcString const & name : names)
		if (name.getCrc() == crc)
			return &name;
	return nullptr;
}
