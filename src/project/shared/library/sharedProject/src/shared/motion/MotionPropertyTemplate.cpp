/*
 * Holds a walking object's speed, turn rate and collision radius, and makes the MotionProperty
 * that reads them. The reader constructor first takes the defaults of the file-less constructor
 * and then overwrites all three from the version chunk. createProperty hands each new property a
 * shared pointer to this same template. reload reruns that load in place on the existing object.
 */
#include "shared/motion/MotionPropertyTemplate.h"

#include "shared/core/PropertyTemplateKind.h"
#include "shared/motion/MotionProperty.h"

#include "shared/core/ErrorReporter.h"
#include "shared/math/Math.h"
#include "shared/object/Object.h"

char const * const MotionPropertyTemplateNamespace::ms_className = "MotionPropertyTemplate";
char const * const MotionPropertyTemplate::cms_defaultFileName = "property/motion/default.mpc";

void MotionPropertyTemplate::install()
{
	PropertyTemplateKind::installExternalBinding<MotionPropertyTemplate>(MotionPropertyTemplateNamespace::ms_className, cms_defaultFileName);
}

std::shared_ptr<PropertyTemplate> MotionPropertyTemplate::create()
{
	return std::make_shared<MotionPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> MotionPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<MotionPropertyTemplate>(fileName, reader);
}

MotionPropertyTemplate::MotionPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_speed(10.0f),
	m_turnRate(Math::cms_twoPi),
	m_collisionRadius(0.4f)
{
}

// Delegating sets the three defaults first, so load only has to overwrite them from the reader.
MotionPropertyTemplate::MotionPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	MotionPropertyTemplate(fileName)
{
	load(reader);
}

Tag MotionPropertyTemplate::getBasePropertyTag() const
{
	return cms_baseTag;
}

std::shared_ptr<Property> MotionPropertyTemplate::createProperty(Object & owner) const
{
	if (refusesSecondProperty(owner))
		return std::shared_ptr<Property>();
	// shared_from_this needs this template to be owned by a shared_ptr already, as the make_shared
	// in both create overloads ensures; the cast gives the const derived type that MotionProperty
	// takes.
	std::shared_ptr<MotionPropertyTemplate const> const self = std::static_pointer_cast<MotionPropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new MotionProperty(owner, self));
}

bool MotionPropertyTemplate::refusesSecondProperty(Object const & owner) const
{
	// A null result from getProperty means the owner has no motion property yet, so creation goes
	// ahead.
	if (!owner.getProperty(MotionProperty::getClassPropertyId()))
		return false;
	WARNING(true, ("MotionPropertyTemplate::createProperty(%s): the object %s has a motion property already; no second one is made",
		getName().getString(), owner.getObjectTemplateName().getString()));
	return true;
}

void MotionPropertyTemplate::reload()
{
	// load is passed as the callback, so a reload writes over m_speed, m_turnRate and
	// m_collisionRadius on this object rather than building a new template.
	PropertyTemplateKind::reload(getName(), [this](DataFileReadInterface & reader) { load(reader); });
}

float MotionPropertyTemplate::getSpeed() const
{
	return m_speed;
}

float MotionPropertyTemplate::getTurnRate() const
{
	return m_turnRate;
}

float MotionPropertyTemplate::getCollisionRadius() const
{
	return m_collisionRadius;
}

void MotionPropertyTemplate::load(DataFileReadInterface & reader)
{
	PropertyTemplateKind::readVersionChunk(reader, cms_tag, cms_version, [&] {
		m_speed = reader.readFloat();
		// The file holds degrees: 360 read here becomes about 6.283 radians, the same as the
		// default turn rate.
		m_turnRate = Math::degreesToRadians(reader.readFloat());
		m_collisionRadius = reader.readFloat();
	});
}
