/*
 * Holds the item templates an object action removes and adds, plus whether the removed items must
 * exist. It carries them to and from the binary form and the editor's encoder, and checks them
 * with validation warnings. write and load mirror each other: the outer form, the version form, a
 * DATA chunk with the flag as an int8, then the remove list and the add list in that order, so a
 * change to one side needs the same change to the other. perform leaves the object untouched, so
 * the lists reach their use only through the getters.
 */
#include "shared/inventory/objectAction/AlterInventoryObjectAction.h"

#include "shared/core/NameTableReading.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/file/FileSystem.h"

namespace AlterInventoryObjectActionNamespace
{
	Tag const cs_version = makeTag("0000");
	Tag const cs_data = makeTag("DATA");
	Tag const cs_remove = makeTag("ITMR");
	Tag const cs_add = makeTag("ITMA");

	// Writes one string per name inside the chunk. An empty list still writes an empty chunk, so
	// load finds both chunks in order.
	void writeNames(DataFileWriteInterface & writer, Tag const tag, std::vector<CrcString> const & names)
	{
		writer.insertChunk(tag);
		for (CrcString const & name : names)
			writer.writeString(name, "item");
		writer.exitChunk();
	}

	void encodeNames(DataEncoder & encoder, char const * const name, std::vector<CrcString> const & names)
	{
		encoder.setFileNameList(name, "item", "Select ItemTemplate", "item", names);
	}

	// Reads into a scratch vector and swaps only on success, so a failed read leaves the existing
	// list as it was.
	void decodeNames(DataEncoder const & encoder, char const * const name, std::vector<CrcString> & names)
	{
		std::vector<CrcString> read;
		if (encoder.getFileNameList(name, "item", read))
			names.swap(read);
	}

	// Gives one warning per name that has no file, and the list argument tells which member the
	// name came from.
	void warnMissing(CrcString const & ownerName, std::vector<CrcString> const & names, char const * const list)
	{
		for (CrcString const & name : names)
			WARNING(!FileSystem::exists(name, true), ("%s uses unknown item template '%s' for %s (in %s)", ownerName.getString(), name.getString(), AlterInventoryObjectAction::cms_name, list));
	}
}

using namespace AlterInventoryObjectActionNamespace;

Tag const AlterInventoryObjectAction::cms_tag = makeTag("AIOA");
char const * const AlterInventoryObjectAction::cms_name = "AlterInventoryObjectAction";

void AlterInventoryObjectAction::perform(Object &) const
{
}

void AlterInventoryObjectAction::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writer.insertForm(cs_version);
	writer.insertChunk(cs_data);
	// Stored as 1 or 0; load treats any nonzero byte as true.
	writer.writeInt8(m_removedItemsMustExist ? 1 : 0, "removedItemsMustExist");
	writer.exitChunk();
	writeNames(writer, cs_remove, m_itemsToRemove);
	writeNames(writer, cs_add, m_itemsToAdd);
	writer.exitForm();
	writer.exitForm();
}

void AlterInventoryObjectAction::decodeData(DataEncoder const & encoder, void *)
{
	decodeNames(encoder, "itemsToRemove", m_itemsToRemove);
	decodeNames(encoder, "itemsToAdd", m_itemsToAdd);
	// Starts from the current value, so the flag keeps it when getBoolean fails.
	bool mustExist = m_removedItemsMustExist;
	if (encoder.getBoolean("removedItemsMustExist", mustExist))
		m_removedItemsMustExist = mustExist;
}

void AlterInventoryObjectAction::encodeData(DataEncoder & encoder, void *) const
{
	encodeNames(encoder, "itemsToRemove", m_itemsToRemove);
	encodeNames(encoder, "itemsToAdd", m_itemsToAdd);
	encoder.setBoolean("removedItemsMustExist", m_removedItemsMustExist);
}

std::string AlterInventoryObjectAction::describe() const
{
	return cms_name;
}

void AlterInventoryObjectAction::validate(CrcString const & ownerName, void *) const
{
	warnMissing(ownerName, m_itemsToRemove, "m_itemsToRemove");
	// An action that adds nothing is warned about even when it removes items.
	WARNING(m_itemsToAdd.empty(), ("%s has object action %s, but specifies no items to add", ownerName.getString(), cms_name));
	warnMissing(ownerName, m_itemsToAdd, "m_itemsToAdd");
	WARNING(m_removedItemsMustExist && m_itemsToRemove.empty(),
		("%s has object action %s, requires removed items to exist, but specifies no items to remove", ownerName.getString(), cms_name));
}

std::vector<CrcString> const & AlterInventoryObjectAction::getItemsToRemove() const { return m_itemsToRemove; }
std::vector<CrcString> const & AlterInventoryObjectAction::getItemsToAdd() const { return m_itemsToAdd; }
bool AlterInventoryObjectAction::getRemovedItemsMustExist() const { return m_removedItemsMustExist; }

void AlterInventoryObjectAction::load(DataFileReadInterface & reader)
{
	// Cleared first so the lists hold only this file's names.
	m_itemsToRemove.clear();
	m_itemsToAdd.clear();
	reader.enterForm(cms_tag);
	// Any version other than 0000 is reported.
	if (reader.getCurrentTag() != cs_version)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cs_version);
	reader.enterChunk(cs_data);
	m_removedItemsMustExist = reader.readInt8() != 0;
	reader.exitChunk();
	NameTableReading::readNameChunk(reader, cs_remove, m_itemsToRemove);
	NameTableReading::readNameChunk(reader, cs_add, m_itemsToAdd);
	reader.exitForm();
	reader.exitForm();
}
