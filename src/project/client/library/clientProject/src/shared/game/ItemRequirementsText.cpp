/*
 * Formats an item template's requirements against an object, using the configured met and unmet
 * colours.
 */
#include "shared/game/ItemRequirementsText.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/inventory/ItemTemplate.h"

std::string ItemRequirementsText::get(std::shared_ptr<ItemTemplate const> const & itemTemplate, std::shared_ptr<Object> const & object)
{
	std::string text;
	// Either pointer empty leaves the text empty.
	if (itemTemplate && object)
		itemTemplate->formatRequirements(text, *object, ClientGameConfig::getRequirementMetColor(), ClientGameConfig::getRequirementUnmetColor());
	return text;
}
