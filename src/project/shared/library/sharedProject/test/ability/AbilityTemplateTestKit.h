#ifndef INCLUDED_AbilityTemplateTestKit_H
#define INCLUDED_AbilityTemplateTestKit_H

#include "shared/ability/AbilityActivationStrategyTemplateFactory.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/AbilityTemplateList.h"
#include "shared/ability/activation/ChargeAbilityActivationStrategyTemplate.h"
#include "shared/ability/activation/ProjectileAbilityActivationStrategyTemplate.h"
#include "shared/ability/activation/UseAbilityActivationStrategyTemplate.h"
#include "shared/ability/activation/WaitAbilityActivationStrategyTemplate.h"

#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"

#include "testSupport/AbilityTemplateFile.h"

#include <memory>

// Ability templates read from bytes written by hand, without the file system, or through
// their list.
namespace AbilityTemplateTestKit
{
	// The list with the activation strategies its files name (the exit chain takes them down).
	inline void installTemplateList()
	{
		AbilityActivationStrategyTemplateFactory::install();
		WaitAbilityActivationStrategyTemplate::install();
		ChargeAbilityActivationStrategyTemplate::install();
		UseAbilityActivationStrategyTemplate::install();
		ProjectileAbilityActivationStrategyTemplate::install();
		AbilityTemplateList::install();
	}

	inline std::shared_ptr<AbilityTemplate> makeTemplate(char const * const name, AbilityTemplateFile const & file = AbilityTemplateFile())
	{
		return std::make_shared<AbilityTemplate>(CrcString(name), *file.open(name));
	}

	// A template whose "Target Range" is that.
	inline std::shared_ptr<AbilityTemplate> makeTemplateOfRange(char const * const name, float const range)
	{
		AbilityTemplateFile file;
		file.range = range;
		return makeTemplate(name, file);
	}
}

#endif
