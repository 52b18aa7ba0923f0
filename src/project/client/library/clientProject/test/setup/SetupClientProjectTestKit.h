#ifndef INCLUDED_SetupClientProjectTestKit_H
#define INCLUDED_SetupClientProjectTestKit_H

#include "shared/ability/activation/ProjectileAbilityActivationStrategy.h"
#include "shared/clientEffect/SubEffectModifierFactory.h"
#include "shared/clientEffect/SubEffectTemplateFactory.h"
#include "shared/inventory/InventoryPropertyTemplate.h"

// What the client game's set-up stands on when a test installs it without the whole start-up.
namespace SetupClientProjectTestKit
{
	// The client engine's two sub-effect factories, which the client's own track kind joins.
	inline void installSubEffectFactories()
	{
		SubEffectTemplateFactory::install();
		SubEffectModifierFactory::install();
	}

	// Also the game library's installs that the set-up replaces: the projectile builder and
	// the inventory template's binding.
	inline void installWhatTheSetUpReplaces()
	{
		ProjectileAbilityActivationStrategy::install();
		InventoryPropertyTemplate::install();
		installSubEffectFactories();
	}
}

#endif
