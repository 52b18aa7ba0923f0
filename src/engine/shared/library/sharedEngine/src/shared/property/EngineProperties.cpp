/*
 * The list must be installed first, because assigning any binding to it before install hits its
 * fatal not-installed check.
 */
#include "shared/property/EngineProperties.h"

#include "shared/animation/AnimationPropertyTemplate.h"
#include "shared/property/PropertyTemplateList.h"

void EngineProperties::install()
{
	PropertyTemplateList::install();
	AnimationPropertyTemplate::install();
}
