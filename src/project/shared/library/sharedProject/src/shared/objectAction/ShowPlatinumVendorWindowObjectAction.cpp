/*
 * Stores a platinum vendor key and a dungeon category name, both as CrcStrings, and moves them
 * through the chunk file, the editor and a description; performing does nothing here. write and
 * load keep one chunk, version 0000, with the vendor before the category. The editor offers the
 * vendor as a plain string and the category as a selection from the dungeon category table.
 * validate expects exactly one of the two to be set and then checks each one that is.
 */
#include "shared/objectAction/ShowPlatinumVendorWindowObjectAction.h"

#include "shared/core/ChunkForm.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/FormattedString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/validation/PlatinumVendorValidator.h"

#include <vector>

Tag const ShowPlatinumVendorWindowObjectAction::cms_tag = makeTag("SPVW");
char const * const ShowPlatinumVendorWindowObjectAction::cms_name = "ShowPlatinumVendorWindowObjectAction";

void ShowPlatinumVendorWindowObjectAction::perform(Object &) const
{
}

void ShowPlatinumVendorWindowObjectAction::write(DataFileWriteInterface & writer) const
{
	ChunkForm::insert(writer, cms_tag, makeTag("0000"));
	writer.writeString(m_platinumVendor, "PlatinumVendor");
	writer.writeString(m_dungeonCategory, "DungeonCategory");
	ChunkForm::exit(writer);
}

void ShowPlatinumVendorWindowObjectAction::load(DataFileReadInterface & reader)
{
	ChunkForm::enter(reader, cms_tag, makeTag("0000"));
	reader.readString(m_platinumVendor);
	reader.readString(m_dungeonCategory);
	ChunkForm::exit(reader);
}

void ShowPlatinumVendorWindowObjectAction::decodeData(DataEncoder const & encoder, void *)
{
	// The key is a plain string entry, whose value the file-name getter copies as well.
	encoder.getFileName("PlatinumVendor", m_platinumVendor);
	encoder.getStringSelection("DungeonCategory", m_dungeonCategory);
}

void ShowPlatinumVendorWindowObjectAction::encodeData(DataEncoder & encoder, void *) const
{
	encoder.setString("PlatinumVendor", m_platinumVendor);
	// The list starts with one default CrcString, so the editor can leave the category unset;
	// table categories follow in table order. Example: with A (access flag set) and B (no flag),
	// the list is {empty, A}.
	std::vector<CrcString> categories(1);
	for (DungeonCategoryTable::Category const & category : DungeonCategoryTable::getCategories())
		if (!category.accessAccountFlag.isEmpty())
			categories.push_back(category.name);
	encoder.setStringSelection("DungeonCategory", categories, m_dungeonCategory);
}

std::string ShowPlatinumVendorWindowObjectAction::describe() const
{
	char buffer[1024];
	return FormattedString<1024>::sprintf(buffer, "%s %s %s", cms_name, m_platinumVendor.getString(), m_dungeonCategory.getString());
}

void ShowPlatinumVendorWindowObjectAction::validate(CrcString const & ownerName, void *) const
{
	bool const vendor = !m_platinumVendor.isEmpty();
	bool const category = !m_dungeonCategory.isEmpty();
	// These warnings only report; the checks below still run for each field that is set, so with
	// both set, both are checked.
	WARNING(!vendor && !category, ("Neither platinum vendor nor dungeon category specified for %s", cms_name));
	WARNING(vendor && category, ("Both platinum vendor and dungeon category specified for %s", cms_name));
	if (vendor)
		PlatinumVendorValidator::validate(m_platinumVendor, ownerName);
	if (category)
		DungeonCategoryTable::findCategory(m_dungeonCategory, ownerName);
}
