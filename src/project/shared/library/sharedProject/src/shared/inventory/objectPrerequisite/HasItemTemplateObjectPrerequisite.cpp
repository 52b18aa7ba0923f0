/*
 * Keeps a list of item template names for a prerequisite that the client always fails. It moves
 * the list through the editor encoder, the binary form and the existence warnings. write always
 * emits version 0001, one chunk with a string per name. load also accepts the older 0000 chunk,
 * which holds exactly one name.
 */
#include "shared/inventory/objectPrerequisite/HasItemTemplateObjectPrerequisite.h"

#include "shared/core/NameTableReading.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/file/FileSystem.h"

namespace HasItemTemplateObjectPrerequisiteNamespace
{
	Tag const cs_version0 = makeTag("0000");
	Tag const cs_version1 = makeTag("0001");
	char const * const cs_listName = "ItemTemplates";
}

using namespace HasItemTemplateObjectPrerequisiteNamespace;

Tag const HasItemTemplateObjectPrerequisite::cms_tag = makeTag("HITO");
char const * const HasItemTemplateObjectPrerequisite::cms_name = "HasItemTemplateObjectPrerequisite";

bool HasItemTemplateObjectPrerequisite::isSatisfied(Object const &) const
{
	return false;
}

std::string HasItemTemplateObjectPrerequisite::describe() const
{
	return "HasItemTemplate";
}

void HasItemTemplateObjectPrerequisite::encodeData(DataEncoder & encoder, void *) const
{
	encoder.setFileNameList(cs_listName, "itemTemplate", "Select ItemTemplate", "item", m_itemTemplates);
}

// Swaps only when the encoder produced the list, so a failed decode keeps the current names.
void HasItemTemplateObjectPrerequisite::decodeData(DataEncoder const & encoder, void *)
{
	std::vector<CrcString> itemTemplates;
	if (encoder.getFileNameList(cs_listName, "itemTemplate", itemTemplates))
		m_itemTemplates.swap(itemTemplates);
}

void HasItemTemplateObjectPrerequisite::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writer.insertChunk(cs_version1);
	for (CrcString const & name : m_itemTemplates)
		writer.writeString(name.getString(), cs_listName);
	writer.exitChunk();
	writer.exitForm();
}

void HasItemTemplateObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	for (CrcString const & name : m_itemTemplates)
		WARNING(!FileSystem::exists(name, true), ("%s: %s does not exist for %s", ownerName.getString(), name.getString(), cms_name));
}

std::vector<CrcString> const & HasItemTemplateObjectPrerequisite::getItemTemplates() const
{
	return m_itemTemplates;
}

void HasItemTemplateObjectPrerequisite::load(DataFileReadInterface & reader)
{
	// Cleared first so the version 0000 branch leaves exactly one name.
	m_itemTemplates.clear();
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	// The current tag picks the layout: 0001 is a chunk of names, and 0000 is a chunk whose one
	// string is read straight into a new element.
	if (version == cs_version1)
		NameTableReading::readNameChunk(reader, cs_version1, m_itemTemplates);
	else if (version == cs_version0)
	{
		reader.enterChunk(cs_version0);
		reader.readString(m_itemTemplates.emplace_back());
		reader.exitChunk();
	}
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();
}
