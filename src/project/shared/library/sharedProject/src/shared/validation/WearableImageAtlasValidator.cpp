/*
 * Forwards begin and end to the implementation stored by install, held in a namespace-scope shared
 * pointer, and does nothing while it is empty. The two calls are forwarded independently, so an
 * install made between them gives end an implementation that saw no begin.
 */
#include "shared/validation/WearableImageAtlasValidator.h"

namespace WearableImageAtlasValidatorNamespace
{
	std::shared_ptr<WearableImageAtlasValidator::Implementation> ms_wearableImageAtlasValidator;
}

using namespace WearableImageAtlasValidatorNamespace;

WearableImageAtlasValidator::Implementation::~Implementation() = default;

void WearableImageAtlasValidator::install(std::shared_ptr<Implementation> const & implementation)
{
	ms_wearableImageAtlasValidator = implementation;
}

void WearableImageAtlasValidator::begin()
{
	if (ms_wearableImageAtlasValidator)
		ms_wearableImageAtlasValidator->begin();
}

void WearableImageAtlasValidator::end(CrcString const & objectTemplateName)
{
	if (ms_wearableImageAtlasValidator)
		ms_wearableImageAtlasValidator->end(objectTemplateName);
}
