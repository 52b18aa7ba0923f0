/*
 * Reads and keeps the pick box of a "TARP" template. install registers the create functions with
 * the property template list together with the default file name, and queues remove on the exit
 * chain so the tag is unbound at shutdown. A template starts with the 2-unit cube around the
 * origin, and load replaces that cube with the file's corners. reload reads the same file name
 * again and keeps the old box when the file cannot be opened.
 */
#include "shared/property/TargetPropertyTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/property/PropertyTemplateList.h"

char const * const TargetPropertyTemplateNamespace::ms_className = "TargetPropertyTemplate";
char const * const TargetPropertyTemplate::cms_defaultFileName = "property/target/default.trp";

namespace
{
	// Corners at -1 and 1 on every axis: a cube 2 units on a side, centred on the object's origin.
	AxisAlignedBox const cs_defaultBox(Vector(-1.0f, -1.0f, -1.0f), Vector(1.0f, 1.0f, 1.0f));
}

void TargetPropertyTemplate::install()
{
	PropertyTemplateList::assignExternalPropertyTemplateBinding(cms_tag, TargetPropertyTemplateNamespace::ms_className, createDefault, createFromFile,
		CrcString(cms_defaultFileName), false);
	// Added right after the binding, under the class name, so remove runs from the exit chain.
	ExitChain::add(remove, TargetPropertyTemplateNamespace::ms_className);
}

void TargetPropertyTemplate::remove()
{
	PropertyTemplateList::removeBinding(cms_tag);
}

std::shared_ptr<PropertyTemplate> TargetPropertyTemplate::createDefault()
{
	return std::make_shared<TargetPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> TargetPropertyTemplate::createFromFile(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<TargetPropertyTemplate>(fileName, reader);
}

TargetPropertyTemplate::TargetPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_box(cs_defaultBox)
{
}

TargetPropertyTemplate::TargetPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	TargetPropertyTemplate(fileName)
{
	load(reader);
}

TargetPropertyTemplate::~TargetPropertyTemplate() = default;

void TargetPropertyTemplate::reload()
{
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getName(), false, true);
	if (reader)
		load(*reader);
}

Tag TargetPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> TargetPropertyTemplate::createProperty(Object &) const
{
	// Nothing to attach: readers take the box from the template itself through getBox.
	return std::shared_ptr<Property>();
}

void TargetPropertyTemplate::validateForObjectTemplate(ObjectTemplate const & objectTemplate) const
{
	// The base checks run first; the box warning is added after them.
	PropertyTemplate::validateForObjectTemplate(objectTemplate);
	WARNING(m_box.isEmpty(), ("TargetPropertyTemplate box is empty"));
}

AxisAlignedBox const & TargetPropertyTemplate::getBox() const
{
	return m_box;
}

void TargetPropertyTemplate::load(DataFileReadInterface & reader)
{
	// The version tag is checked before the chunk is entered; an unexpected one is reported
	// through DataFileUtilities.
	reader.enterForm(cms_tag);
	if (reader.getCurrentTag() != cms_version)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(cms_version);
	Vector const minimum = DataFileUtilities::readVector(reader);
	Vector const maximum = DataFileUtilities::readVector(reader);
	reader.exitChunk();
	reader.exitForm();
	// The box is replaced only after both corners are read and the form is left.
	m_box = AxisAlignedBox(minimum, maximum);
}
