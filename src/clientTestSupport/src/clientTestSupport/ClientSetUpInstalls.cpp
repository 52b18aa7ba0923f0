#include "clientTestSupport/ClientSetUpInstalls.h"

#include "shared/ability/activation/ProjectileAbilityActivationStrategy.h"
#include "shared/clientEffect/SubEffectModifierFactory.h"
#include "shared/clientEffect/SubEffectTemplateFactory.h"
#include "shared/conversation/ConversationPropertyTemplate.h"
#include "shared/core/PropertyTemplateKind.h"
#include "shared/goal/GoalPropertyTemplate.h"
#include "shared/inventory/InventoryPropertyTemplate.h"
#include "shared/mission/MissionProgressPropertyTemplate.h"
#include "shared/player/PlayerPropertyTemplate.h"
#include "shared/player/TeamPropertyTemplate.h"
#include "shared/player/skill/SkillPropertyTemplate.h"
#include "shared/player/tutorial/TutorialEventMonitorTemplateFactory.h"
#include "shared/quest/QuestProviderPropertyTemplate.h"
#include "shared/quest/QuesterPropertyTemplate.h"

#include "shared/property/PropertyTemplateList.h"

namespace ClientSetUpInstallsNamespace
{
	// A test's own fixture may have bound the kind already.
	template <typename Kind>
	void bindUnlessBound(char const * const className)
	{
		Tag const tag = Kind::cms_tag;
		if (PropertyTemplateList::getClassNames().count(tag) == 0)
			PropertyTemplateKind::installBinding<Kind>(className);
	}
}

using namespace ClientSetUpInstallsNamespace;

void ClientSetUpInstalls::installReplacedGameKinds()
{
	ProjectileAbilityActivationStrategy::install();
	// The player template's binding alone: its own install also puts its effects on the chains.
	bindUnlessBound<PlayerPropertyTemplate>(PlayerPropertyTemplateNamespace::ms_className);
	bindUnlessBound<TeamPropertyTemplate>(TeamPropertyTemplateNamespace::ms_className);
	bindUnlessBound<SkillPropertyTemplate>(SkillPropertyTemplateNamespace::ms_className);
	bindUnlessBound<MissionProgressPropertyTemplate>(MissionProgressPropertyTemplateNamespace::ms_className);
	bindUnlessBound<GoalPropertyTemplate>(GoalPropertyTemplateNamespace::ms_className);
	// The inventory template's own install binds its tag and nothing else.
	Tag const inventoryTag = InventoryPropertyTemplate::cms_tag;
	if (PropertyTemplateList::getExternalClassNames().count(inventoryTag) == 0 && PropertyTemplateList::getClassNames().count(inventoryTag) == 0)
		InventoryPropertyTemplate::install();
	// The conversation template's own install binds its tag with its default file.
	Tag const conversationTag = ConversationPropertyTemplate::cms_tag;
	if (PropertyTemplateList::getExternalClassNames().count(conversationTag) == 0 && PropertyTemplateList::getClassNames().count(conversationTag) == 0)
		ConversationPropertyTemplate::install();
	installGameQuestKinds();
	installSubEffectFactories();
	// The client's set-up registers its tutorial event monitor kinds with it.
	if (!TutorialEventMonitorTemplateFactory::isInstalled())
		TutorialEventMonitorTemplateFactory::install();
}

void ClientSetUpInstalls::installSubEffectFactories()
{
	SubEffectTemplateFactory::install();
	SubEffectModifierFactory::install();
}

void ClientSetUpInstalls::installGameQuestKinds()
{
	bindUnlessBound<QuesterPropertyTemplate>(QuesterPropertyTemplateNamespace::ms_className);
	bindUnlessBound<QuestProviderPropertyTemplate>(QuestProviderPropertyTemplateNamespace::ms_className);
}
