/*
 * Registers the inventory property template with the property template list, builds templates
 * empty or from a data file, and reads the base wearable names that InventoryProperty objects
 * start their worn appearance from. load runs from the file constructor and from reload. Both the
 * "0002" name chunk and the older "0001" chunk of three-string entries fill the same list.
 * createProperty hands each new property a shared pointer to this template, so the template must
 * already be owned by a shared pointer.
 */
#include "shared/inventory/InventoryPropertyTemplate.h"

#include "shared/core/NameTableReading.h"
#include "shared/inventory/InventoryProperty.h"
#include "shared/inventory/WearableTable.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/property/PropertyTemplateList.h"

char const * const InventoryPropertyTemplateNamespace::ms_className = "InventoryPropertyTemplate";
char const * const InventoryPropertyTemplate::cms_defaultFileName = "property/inventory/default.inv";

namespace InventoryPropertyTemplateNamespace
{
	// The older chunk version: each entry holds three strings, and only the middle one is kept.
	Tag const cs_oldVersion = makeTag("0001");
}

using namespace InventoryPropertyTemplateNamespace;

void InventoryPropertyTemplate::install()
{
	// Both factories go under the template's tag together with the default file name; remove
	// undoes the binding when the exit chain runs.
	PropertyTemplateList::assignExternalPropertyTemplateBinding(cms_tag, ms_className, createDefault, createFromFile,
		CrcString(cms_defaultFileName), false);
	ExitChain::add(remove, ms_className);
}

void InventoryPropertyTemplate::remove()
{
	PropertyTemplateList::removeBinding(cms_tag);
}

std::shared_ptr<PropertyTemplate> InventoryPropertyTemplate::createDefault()
{
	// An empty file name: this template has no base wearables.
	return std::make_shared<InventoryPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> InventoryPropertyTemplate::createFromFile(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<InventoryPropertyTemplate>(fileName, reader);
}

InventoryPropertyTemplate::InventoryPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_baseWearables()
{
}

InventoryPropertyTemplate::InventoryPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	PropertyTemplateTemplate(fileName),
	m_baseWearables()
{
	load(reader);
}

InventoryPropertyTemplate::~InventoryPropertyTemplate() = default;

void InventoryPropertyTemplate::validate() const
{
	for (CrcString const & wearable : m_baseWearables)
		WearableTable::validateWearableName(wearable, getName());
}

void InventoryPropertyTemplate::reload()
{
	// Reopens by the template's own name; when open answers null, load is not reached and the old
	// wearables stay.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getName(), false, true);
	if (reader)
		load(*reader);
}

Tag InventoryPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> InventoryPropertyTemplate::createProperty(Object & owner) const
{
	// shared_from_this needs this template to be held by a shared pointer already, which
	// createDefault and createFromFile both ensure; the static cast holds because this object is
	// an InventoryPropertyTemplate.
	std::shared_ptr<InventoryPropertyTemplate const> const self = std::static_pointer_cast<InventoryPropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new InventoryProperty(owner, self));
}

std::vector<CrcString> const & InventoryPropertyTemplate::getBaseWearables() const
{
	return m_baseWearables;
}

void InventoryPropertyTemplate::load(DataFileReadInterface & reader)
{
	// Clearing first makes a reload replace the list instead of appending to it.
	m_baseWearables.clear();
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	if (version == cms_version)
		NameTableReading::readNameChunk(reader, cms_version, m_baseWearables);
	else if (version == cs_oldVersion)
	{
		reader.enterChunk(cs_oldVersion);
		while (!reader.isAtEndOfChunk())
		{
			CrcString ignored;
			reader.readString(ignored);
			// emplace_back returns the new element, so the middle string is read straight into the
			// list; the first and third are read only to step past them. Example: an entry ("a",
			// "b", "c") adds "b".
			reader.readString(m_baseWearables.emplace_back());
			reader.readString(ignored);
		}
		reader.exitChunk();
	}
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();
}
