/*
 * Reads the avatar page's customisation file into two static tables: a list of on/off keys, and a
 * map from category name to that category's image records. install registers load and remove on
 * the chains and creates the event context. load empties both tables, reads the file through
 * VersionedDataFile with readAvatarPageTable, then fires the file-changed event on the context
 * when there is one. Every lookup goes through findAvatarPageCategory, and a miss gives the shared
 * empty record, -1 or 0 rather than failing.
 */
#include "shared/utility/ClientAvatarPageCustomizationTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/VersionedDataFile.h"
#include "shared/userInterface/UiImage.h"

#include <algorithm>
#include <map>

namespace ClientAvatarPageCustomizationTableNamespace
{
	typedef std::vector<ClientAvatarPageCustomizationTable::Image> AvatarPageImages;

	std::vector<CrcString> ms_booleanCustomizations;
	// The map orders by the text of the name (CrcStringTextLess), so a category is found by its
	// text.
	std::map<CrcString, AvatarPageImages, CrcStringTextLess> ms_imageCustomizations;
	ClientAvatarPageCustomizationTable::Image const cms_emptyAvatarPageImage;
	std::shared_ptr<LocalEventContext> ms_avatarPageEventContext;

	void readAvatarPageCategory(DataFileReadInterface & reader)
	{
		reader.enterForm(makeTag("CUST"));
		reader.enterChunk(makeTag("INFO"));
		CrcString category;
		reader.readString(category);
		reader.exitChunk();
		// operator[] creates the category even when it has no "DATA" forms, and a category named
		// twice in the file adds its images to the same list instead of replacing it.
		AvatarPageImages & images = ms_imageCustomizations[category];
		while (!reader.isAtEndOfForm())
		{
			reader.enterForm(makeTag("DATA"));
			reader.enterChunk(makeTag("INFO"));
			ClientAvatarPageCustomizationTable::Image image;
			reader.readString(image.key);
			reader.readString(image.name);
			reader.exitChunk();
			// The UiImage is built from the reader itself, so it reads the image's own form; the
			// reader must stand just past the "INFO" chunk here.
			image.image = std::make_shared<UiImage>(reader);
			images.push_back(image);
			reader.exitForm();
		}
		reader.exitForm();
	}

	void readAvatarPageTable(DataFileReadInterface & reader, Tag const version)
	{
		reader.enterForm(version);
		reader.enterChunk(makeTag("CBOO"));
		// A key already in the list is skipped by a linear search, so the list keeps the order in
		// which keys were first seen; for example "a", "b", "a" gives "a", "b".
		while (!reader.isAtEndOfChunk())
		{
			CrcString key;
			reader.readString(key);
			if (std::find(ms_booleanCustomizations.begin(), ms_booleanCustomizations.end(), key) == ms_booleanCustomizations.end())
				ms_booleanCustomizations.push_back(key);
		}
		reader.exitChunk();
		reader.enterForm(makeTag("CIMG"));
		while (!reader.isAtEndOfForm())
			readAvatarPageCategory(reader);
		reader.exitForm();
		reader.exitForm();
	}

	AvatarPageImages const * findAvatarPageCategory(CrcString const & category)
	{
		auto const found = ms_imageCustomizations.find(category);
		return found != ms_imageCustomizations.end() ? &found->second : nullptr;
	}
}

using namespace ClientAvatarPageCustomizationTableNamespace;

char const * const ClientAvatarPageCustomizationTable::cms_fileName = "system/avatarpagecustomization_table.xml";

void ClientAvatarPageCustomizationTable::install()
{
	ProjectInitializeChain::add(load, "ClientAvatarPageCustomizationTable");
	ExitChain::add(remove, "ClientAvatarPageCustomizationTable");
	ms_avatarPageEventContext = std::make_shared<LocalEventContext>();
}

void ClientAvatarPageCustomizationTable::load()
{
	// Clearing first makes each load a fresh read; without it a reload would append every image
	// record a second time.
	ms_booleanCustomizations.clear();
	ms_imageCustomizations.clear();
	VersionedDataFile::load(cms_fileName, false, true, makeTag("APCT"), {makeTag("0000")}, &readAvatarPageTable);
	// The context is null before install and after remove, and then no event is fired.
	if (ms_avatarPageEventContext)
		FileResource::getChangedEvent().fire(*ms_avatarPageEventContext);
}

void ClientAvatarPageCustomizationTable::remove()
{
	// Dropping the context makes getLocalEventContext return null from here on.
	ms_avatarPageEventContext.reset();
	ms_booleanCustomizations.clear();
	ms_imageCustomizations.clear();
}

std::vector<CrcString> const & ClientAvatarPageCustomizationTable::getBooleanCustomizations()
{
	return ms_booleanCustomizations;
}

int ClientAvatarPageCustomizationTable::getNumberOfImages(CrcString const & category)
{
	AvatarPageImages const * const images = findAvatarPageCategory(category);
	return images ? static_cast<int>(images->size()) : 0;
}

ClientAvatarPageCustomizationTable::Image const & ClientAvatarPageCustomizationTable::findImage(CrcString const & category, uint32 const keyCrc)
{
	int const index = getImageIndex(category, keyCrc);
	// getImageIndex and getImage search the same map, so a found index is always in range for
	// getImage.
	return index >= 0 ? getImage(category, index) : cms_emptyAvatarPageImage;
}

ClientAvatarPageCustomizationTable::Image const & ClientAvatarPageCustomizationTable::getImage(CrcString const & category, int const index)
{
	AvatarPageImages const * const images = findAvatarPageCategory(category);
	if (!images || index < 0 || index >= static_cast<int>(images->size()))
		return cms_emptyAvatarPageImage;
	return (*images)[static_cast<size_t>(index)];
}

int ClientAvatarPageCustomizationTable::getImageIndex(CrcString const & category, uint32 const keyCrc)
{
	AvatarPageImages const * const images = findAvatarPageCategory(category);
	if (!images)
		return -1;
	// A linear scan on the CRC of each key; the first record with a matching CRC wins.
	for (size_t index = 0; index < images->size(); ++index)
		if ((*images)[index].key.getCrc() == keyCrc)
			return static_cast<int>(index);
	return -1;
}

LocalEventContext * ClientAvatarPageCustomizationTable::getLocalEventContext()
{
	return ms_avatarPageEventContext.get();
}
