#include "shared/motion/ClientScriptedMotionPropertyTemplate.h"

#include "shared/motion/ClientScriptedMotionProperty.h"

#include "shared/property/PropertyTemplateList.h"

void ClientScriptedMotionPropertyTemplate::install()
{
	PropertyTemplateList::removeBinding(cms_tag);
	PropertyTemplateList::assignExternalPropertyTemplateBinding(cms_tag, ScriptedMotionPropertyTemplateNamespace::ms_className, static_cast<PropertyTemplateList::DefaultCreateFunction>(&create),
		static_cast<PropertyTemplateList::CreateFunction>(&create), CrcString(cms_defaultFileName), false);
}

std::shared_ptr<PropertyTemplate> ClientScriptedMotionPropertyTemplate::create()
{
	return std::make_shared<ClientScriptedMotionPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> ClientScriptedMotionPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<ClientScriptedMotionPropertyTemplate>(fileName, reader);
}

ClientScriptedMotionPropertyTemplate::~ClientScriptedMotionPropertyTemplate() = default;

std::shared_ptr<Property> ClientScriptedMotionPropertyTemplate::createProperty(Object & owner) const
{
	std::shared_ptr<ClientScriptedMotionPropertyTemplate const> const self = std::static_pointer_cast<ClientScriptedMotionPropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new ClientScriptedMotionProperty(owner, self));
}
