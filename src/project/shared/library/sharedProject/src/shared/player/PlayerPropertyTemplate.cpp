#include "shared/player/PlayerPropertyTemplate.h"

#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/property/PropertyTemplate.h"

namespace PlayerPropertyTemplateNamespace
{
	PlayerPropertyTemplate::Implementation const * ms_implementation = nullptr;
}

PlayerPropertyTemplate::Implementation::~Implementation() = default;

void PlayerPropertyTemplate::install(Implementation const * const implementation)
{
	PlayerPropertyTemplateNamespace::ms_implementation = implementation;
}

std::shared_ptr<PropertyTemplate const> PlayerPropertyTemplate::find(Object const & object)
{
	std::shared_ptr<ObjectTemplate const> const & objectTemplate = object.getObjectTemplate();
	return objectTemplate ? objectTemplate->getPropertyTemplate(cms_tag) : nullptr;
}

std::map<int32, std::string> const & PlayerPropertyTemplate::getKillMessages(PropertyTemplate const & propertyTemplate)
{
	static std::map<int32, std::string> const s_none;
	return PlayerPropertyTemplateNamespace::ms_implementation ? PlayerPropertyTemplateNamespace::ms_implementation->getKillMessages(propertyTemplate) : s_none;
}

PlayerPropertyTemplate::AdvancementData PlayerPropertyTemplate::getAdvancementData(PropertyTemplate const & propertyTemplate, int const level)
{
	return PlayerPropertyTemplateNamespace::ms_implementation ? PlayerPropertyTemplateNamespace::ms_implementation->getAdvancementData(propertyTemplate, level) : AdvancementData();
}
