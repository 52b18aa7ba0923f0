/*
 * Reads an axis and a speed from a nested form, converting the speed from degrees to radians a
 * second and normalising the axis. The templates are registered with the property template list
 * under the class's tag. A flag set at install decides whether createProperty makes a
 * RotateProperty or returns null. The exit chain removes the registration again.
 */
#include "shared/clientEffect/property/RotatePropertyTemplate.h"

#include "shared/clientEffect/property/RotateProperty.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/property/PropertyTemplateList.h"

char const * const RotatePropertyTemplateNamespace::ms_className = "RotatePropertyTemplate";

namespace RotatePropertyTemplateNamespace
{
	Tag const cms_rotatePropertyTemplateBaseTag = makeTag("MOTN");
	Tag const cms_rotatePropertyTemplateDataTag = makeTag("DATA");
	// Pi divided by 180. Example: 90 degrees a second becomes about 1.5708 radians a second.
	float const cms_rotatePropertyTemplateRadiansPerDegree = 0.017453292f;

	// Set only by install and read by every template's createProperty, so it acts for all
	// templates at once.
	bool ms_rotatePropertyTemplateCreateProperties = false;
}

using namespace RotatePropertyTemplateNamespace;

void RotatePropertyTemplate::install(bool const createProperties)
{
	// A client engine over a shared engine without its object systems has no properties.
	if (!PropertyTemplateList::isInstalled())
		return;
	// Stored before the registration, so no template can be created before the flag has its value.
	ms_rotatePropertyTemplateCreateProperties = createProperties;
	// No default file is given here, unlike a registration that names one.
	PropertyTemplateList::assignBinding(cms_tag, RotatePropertyTemplateNamespace::ms_className, create, create, false);
	ExitChain::add(remove, RotatePropertyTemplateNamespace::ms_className);
}

void RotatePropertyTemplate::remove()
{
	PropertyTemplateList::removeBinding(cms_tag);
}

std::shared_ptr<PropertyTemplate> RotatePropertyTemplate::create()
{
	return std::make_shared<RotatePropertyTemplate>();
}

std::shared_ptr<PropertyTemplate> RotatePropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<RotatePropertyTemplate>(fileName, reader);
}

// Defaults: the Y axis, counted as usable, and a speed of 0, so a property made from this template
// does not turn.
RotatePropertyTemplate::RotatePropertyTemplate() :
	PropertyTemplateTemplate(CrcString()),
	m_axis(Vector::unitY),
	m_hasAxis(true),
	m_speed(0.0f)
{
}

RotatePropertyTemplate::RotatePropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	PropertyTemplateTemplate(fileName),
	m_axis(Vector::unitY),
	m_hasAxis(true),
	m_speed(0.0f)
{
	load(reader);
}

Tag RotatePropertyTemplate::getBasePropertyTag() const
{
	return cms_rotatePropertyTemplateBaseTag;
}

std::shared_ptr<Property> RotatePropertyTemplate::createProperty(Object & owner) const
{
	// With creation turned off, the template is still registered and loaded but gives no property.
	if (!ms_rotatePropertyTemplateCreateProperties)
		return nullptr;
	// As with any shared_from_this, this needs the template to already be owned by a shared
	// pointer, as the make_shared factories ensure.
	std::shared_ptr<RotatePropertyTemplate const> const self = std::static_pointer_cast<RotatePropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new RotateProperty(owner, self));
}

void RotatePropertyTemplate::reload()
{
	// Rereads the template's own file and overwrites the axis and speed.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getName(), false, true);
	load(*reader);
}

Vector const & RotatePropertyTemplate::getAxis() const
{
	return m_axis;
}

bool RotatePropertyTemplate::hasAxis() const
{
	return m_hasAxis;
}

float RotatePropertyTemplate::getSpeed() const
{
	return m_speed;
}

void RotatePropertyTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	// An unknown version is reported, and reading then tries to enter the expected form.
	if (reader.getCurrentTag() != cms_version)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_version);
	reader.enterChunk(cms_rotatePropertyTemplateDataTag);
	// The three values are read in the file's order; the speed follows them.
	m_axis = DataFileUtilities::readVector(reader);
	m_speed = reader.readFloat() * cms_rotatePropertyTemplateRadiansPerDegree;
	reader.exitChunk();
	reader.exitForm();
	reader.exitForm();

	// Turning about an axis that is not of unit length would scale the object too.
	m_hasAxis = m_axis.normalize();
	// Warns on every load that leaves the axis unusable, including a reload.
	WARNING(!m_hasAxis, ("RotatePropertyTemplate [%s]: the axis (%g, %g, %g) has no direction, so nothing turns", getName().getString(), m_axis.x, m_axis.y, m_axis.z));
}
