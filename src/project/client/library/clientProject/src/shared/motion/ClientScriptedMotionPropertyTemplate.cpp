/*
 * Builds client scripted motion templates and turns them into client scripted motion properties.
 * install rebinds the game library's scripted motion class name to this type, and the two create
 * functions are its factories. createProperty gives an owner a ClientScriptedMotionProperty that
 * holds its template by shared pointer.
 */
#include "shared/motion/ClientScriptedMotionPropertyTemplate.h"

#include "shared/motion/ClientScriptedMotionProperty.h"

#include "shared/core/PropertyTemplateKind.h"

void ClientScriptedMotionPropertyTemplate::install()
{
	PropertyTemplateKind::rebindExternalBinding<ClientScriptedMotionPropertyTemplate>(ScriptedMotionPropertyTemplateNamespace::ms_className, cms_defaultFileName, "ClientScriptedMotionPropertyTemplate");
}

std::shared_ptr<PropertyTemplate> ClientScriptedMotionPropertyTemplate::create()
{
	// Made without a reader, so the template keeps the values its constructor gives it.
	return std::make_shared<ClientScriptedMotionPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> ClientScriptedMotionPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<ClientScriptedMotionPropertyTemplate>(fileName, reader);
}

ClientScriptedMotionPropertyTemplate::~ClientScriptedMotionPropertyTemplate() = default;

std::shared_ptr<Property> ClientScriptedMotionPropertyTemplate::createProperty(Object & owner) const
{
	// shared_from_this works only because create() and the reading create() both make the template
	// with make_shared.
	std::shared_ptr<ClientScriptedMotionPropertyTemplate const> const self = std::static_pointer_cast<ClientScriptedMotionPropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new ClientScriptedMotionProperty(owner, self));
}
