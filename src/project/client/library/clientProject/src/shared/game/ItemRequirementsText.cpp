#include "shared/game/SessionAccountCollaborators.h"

#include "shared/core/ClientGameConfig.h"

// Returned by value: a caller that keeps one item's text while asking for another's keeps
// its own text.
std::string ItemTemplate::getRequirementsText(std::shared_ptr<ItemTemplate const> const & itemTemplate, std::shared_ptr<Object const> const & object)
{
	std::string text;
	if (itemTemplate && object)
		itemTemplate->formatRequirements(text, *object, ClientGameConfig::getRequirementMetColor(), ClientGameConfig::getRequirementUnmetColor());
	return text;
}
