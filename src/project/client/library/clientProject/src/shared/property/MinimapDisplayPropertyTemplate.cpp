/*
 * Holds a minimap colour name and a hidden flag, read from a "0000" or current-version form. The
 * colour is looked up by name in UiColorTable each time it is asked for. install binds the tag and
 * puts remove on the exit chain. Like the deprecated kind, this template makes no property for
 * objects.
 */
#include "shared/property/MinimapDisplayPropertyTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/property/PropertyTemplateList.h"
#include "shared/userInterface/UiColorTable.h"

char const * const MinimapDisplayPropertyTemplateNamespace::ms_className = "MinimapDisplayPropertyTemplate";

namespace
{
	Tag const cs_firstVersion = makeTag("0000");
	Tag const cs_data = makeTag("DATA");
}

void MinimapDisplayPropertyTemplate::install()
{
	// Unlike the rebinding client kinds, this class owns its tag, so it also adds its own exit
	// step that unbinds it.
	PropertyTemplateList::assignBinding(cms_tag, MinimapDisplayPropertyTemplateNamespace::ms_className, createDefault, createFromFile, false);
	ExitChain::add(remove, MinimapDisplayPropertyTemplateNamespace::ms_className);
}

void MinimapDisplayPropertyTemplate::remove()
{
	PropertyTemplateList::removeBinding(cms_tag);
}

std::shared_ptr<PropertyTemplate> MinimapDisplayPropertyTemplate::createDefault()
{
	return std::make_shared<MinimapDisplayPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> MinimapDisplayPropertyTemplate::createFromFile(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<MinimapDisplayPropertyTemplate>(fileName, reader);
}

MinimapDisplayPropertyTemplate::MinimapDisplayPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_colorName(),
	m_hidden(false)
{
}

MinimapDisplayPropertyTemplate::MinimapDisplayPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	MinimapDisplayPropertyTemplate(fileName)
{
	load(reader);
}

MinimapDisplayPropertyTemplate::~MinimapDisplayPropertyTemplate() = default;

void MinimapDisplayPropertyTemplate::validate() const
{
	// Checks the colour name against the colour table and reports problems under this template's
	// file name.
	UiColorTable::validateColor(m_colorName, getName());
}

void MinimapDisplayPropertyTemplate::reload()
{
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getName(), false, true);
	// When the file cannot be opened, the previous values stay.
	if (reader)
		load(*reader);
}

Tag MinimapDisplayPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> MinimapDisplayPropertyTemplate::createProperty(Object &) const
{
	return std::shared_ptr<Property>();
}

PackedArgb MinimapDisplayPropertyTemplate::getColor() const
{
	// Looked up on every call rather than stored, so the result follows the table's current entry
	// for the name.
	return UiColorTable::findColor(m_colorName).color;
}

CrcString const & MinimapDisplayPropertyTemplate::getColorName() const
{
	return m_colorName;
}

bool MinimapDisplayPropertyTemplate::isHidden() const
{
	return m_hidden;
}

void MinimapDisplayPropertyTemplate::load(DataFileReadInterface & reader)
{
	// Resetting first means that reloading a "0000" file clears a hidden flag left by an earlier
	// read of a newer file.
	m_colorName = CrcString();
	m_hidden = false;
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	// Two versions are accepted: "0000" holds only the colour name, and the current version adds
	// the hidden flag.
	if (version != cs_firstVersion && version != cms_version)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(version);
	reader.enterChunk(cs_data);
	reader.readString(m_colorName);
	if (version == cms_version)
		m_hidden = reader.readBool();
	reader.exitChunk();
	reader.exitForm();
	reader.exitForm();
}
