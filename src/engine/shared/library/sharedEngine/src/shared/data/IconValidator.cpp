/*
 * Works in the same way as the file-reference validator, but for icon references: a single shared
 * implementation, installed, replaced or cleared by install and released at exit. validate
 * forwards the image set, the icon id and the referencing resource to the implementation, or does
 * nothing when none is set.
 */
#include "shared/data/IconValidator.h"

#include "shared/core/CallChain.h"

namespace IconValidatorNamespace
{
	std::shared_ptr<IconValidator::Implementation> ms_iconImplementation;
}

using namespace IconValidatorNamespace;

IconValidator::Implementation::~Implementation() = default;

void IconValidator::install(std::shared_ptr<Implementation> const & implementation)
{
	ms_iconImplementation = implementation;
	if (!ExitChain::isOnChain(IconValidator::remove, "IconValidator"))
		ExitChain::add(IconValidator::remove, "IconValidator");
}

void IconValidator::remove()
{
	ms_iconImplementation.reset();
}

void IconValidator::validate(std::string const & imageSet, std::string const & iconId, CrcString const & referencedBy)
{
	if (ms_iconImplementation)
		ms_iconImplementation->validate(imageSet, iconId, referencedBy);
}
