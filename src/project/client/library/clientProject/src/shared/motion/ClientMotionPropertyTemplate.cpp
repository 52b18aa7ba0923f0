/*
 * Builds client motion templates and turns them into client motion properties. install rebinds the
 * game library's motion class name to this type, and the two create functions are its factories.
 * createProperty gives each owner a ClientMotionProperty that holds its template by shared
 * pointer.
 */
#include "shared/motion/ClientMotionPropertyTemplate.h"

#include "shared/motion/ClientMotionProperty.h"

#include "shared/core/PropertyTemplateKind.h"

void ClientMotionPropertyTemplate::install()
{
	PropertyTemplateKind::rebindExternalBinding<ClientMotionPropertyTemplate>(MotionPropertyTemplateNamespace::ms_className, cms_defaultFileName, "ClientMotionPropertyTemplate");
}

std::shared_ptr<PropertyTemplate> ClientMotionPropertyTemplate::create()
{
	return std::make_shared<ClientMotionPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> ClientMotionPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<ClientMotionPropertyTemplate>(fileName, reader);
}

ClientMotionPropertyTemplate::~ClientMotionPropertyTemplate() = default;

std::shared_ptr<Property> ClientMotionPropertyTemplate::createProperty(Object & owner) const
{
	// A refused owner gets an empty pointer instead of a property.
	if (refusesSecondProperty(owner))
		return std::shared_ptr<Property>();
	// shared_from_this needs the template to be owned by a shared pointer, as both create
	// functions make it. The property's copy keeps the template alive.
	std::shared_ptr<ClientMotionPropertyTemplate const> const self = std::static_pointer_cast<ClientMotionPropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new ClientMotionProperty(owner, self));
}
