/*
 * A property template for wearables that names one slot the wearable occupies and a list of slots
 * it hides. install binds cms_tag in PropertyTemplateList to a default factory and a file factory,
 * and remove drops that binding at exit. The data is read from form cms_tag, chunk cms_version: a
 * string for the occupied slot, then names up to the end of the chunk. validate checks every name
 * against OcclusionSlotTable and warns when the occupied slot is also among the hidden ones.
 * createProperty makes nothing, so callers read the slots through the getters.
 */
#include "shared/inventory/SlotOcclusionPropertyTemplate.h"

#include "shared/core/NameTableReading.h"
#include "shared/inventory/OcclusionSlotTable.h"
#include "shared/inventory/WearableTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/property/PropertyTemplateList.h"

#include <algorithm>

// The same text serves as the binding's class name and as the ExitChain step name.
char const * const SlotOcclusionPropertyTemplateNamespace::ms_className = "SlotOcclusionPropertyTemplate";
char const * const SlotOcclusionPropertyTemplate::cms_defaultFileName = "property/occlusion/default.occ";

void SlotOcclusionPropertyTemplate::install()
{
	PropertyTemplateList::assignExternalPropertyTemplateBinding(cms_tag, SlotOcclusionPropertyTemplateNamespace::ms_className, createDefault, createFromFile,
		CrcString(cms_defaultFileName), false);
	ExitChain::add(remove, SlotOcclusionPropertyTemplateNamespace::ms_className);
}

void SlotOcclusionPropertyTemplate::remove()
{
	PropertyTemplateList::removeBinding(cms_tag);
}

std::shared_ptr<PropertyTemplate> SlotOcclusionPropertyTemplate::createDefault()
{
	// An empty file name leaves the occupied slot empty and the hidden list empty.
	return std::make_shared<SlotOcclusionPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> SlotOcclusionPropertyTemplate::createFromFile(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<SlotOcclusionPropertyTemplate>(fileName, reader);
}

SlotOcclusionPropertyTemplate::SlotOcclusionPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_occupiedSlot(),
	m_occludedSlots()
{
}

SlotOcclusionPropertyTemplate::SlotOcclusionPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	PropertyTemplateTemplate(fileName),
	m_occupiedSlot(),
	m_occludedSlots()
{
	load(reader);
}

SlotOcclusionPropertyTemplate::~SlotOcclusionPropertyTemplate() = default;

void SlotOcclusionPropertyTemplate::validate() const
{
	// An empty occupied slot is not checked. The owner text is the template name with a suffix,
	// for example "property/occlusion/hat.occ|occupiedSlot".
	if (!m_occupiedSlot.isEmpty())
		OcclusionSlotTable::validate(m_occupiedSlot, CrcString(getName().getStdString() + "|occupiedSlot"));
	CrcString const occludedOwner(getName().getStdString() + "|occludedSlots");
	for (CrcString const & slot : m_occludedSlots)
		OcclusionSlotTable::validate(slot, occludedOwner);
	// With an empty occupied slot, this warns only if the hidden list itself holds an empty name.
	bool const occludesItsOwn = std::find(m_occludedSlots.begin(), m_occludedSlots.end(), m_occupiedSlot) != m_occludedSlots.end();
	WARNING(occludesItsOwn, ("'%s' both occludes and occupies slot '%s'", getName().getString(), m_occupiedSlot.getString()));
}

void SlotOcclusionPropertyTemplate::reload()
{
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getName(), false, true);
	// When no reader is returned, the slots read earlier stay as they were.
	if (reader)
		load(*reader);
}

Tag SlotOcclusionPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> SlotOcclusionPropertyTemplate::createProperty(Object &) const
{
	// Returns an empty pointer, so an object gets no property instance from this template.
	return std::shared_ptr<Property>();
}

void SlotOcclusionPropertyTemplate::validateForObjectTemplate(ObjectTemplate const & objectTemplate) const
{
	// Checked against WearableTable by the object template's name.
	WARNING(!WearableTable::isWearableObjectTemplate(objectTemplate.getName()),
		("%s has slot occlusion property but is not a wearable (not in wearable table)", objectTemplate.getName().getString()));
}

CrcString const & SlotOcclusionPropertyTemplate::getOccupiedSlot() const
{
	return m_occupiedSlot;
}

std::vector<CrcString> const & SlotOcclusionPropertyTemplate::getOccludedSlots() const
{
	return m_occludedSlots;
}

void SlotOcclusionPropertyTemplate::load(DataFileReadInterface & reader)
{
	// The list is cleared so that a reload replaces the names instead of appending to them; the
	// occupied slot is simply overwritten by the read.
	m_occludedSlots.clear();
	reader.enterForm(cms_tag);
	// After an unknown version is reported, the code still tries to enter the cms_version chunk.
	if (reader.getCurrentTag() != cms_version)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(cms_version);
	reader.readString(m_occupiedSlot);
	// Takes every remaining name in the chunk; a chunk with no further names gives an empty list.
	NameTableReading::readNamesToEndOfChunk(reader, m_occludedSlots);
	reader.exitChunk();
	reader.exitForm();
}
