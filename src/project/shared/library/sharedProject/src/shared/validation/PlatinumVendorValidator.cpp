/*
 * Holds the installed check in a namespace-scope shared pointer and forwards each validate call to
 * it; while that pointer is empty, calls made before install or after an empty install pass
 * silently.
 */
#include "shared/validation/PlatinumVendorValidator.h"

namespace PlatinumVendorValidatorNamespace
{
	std::shared_ptr<PlatinumVendorValidator::Implementation> ms_platinumVendorValidator;
}

using namespace PlatinumVendorValidatorNamespace;

PlatinumVendorValidator::Implementation::~Implementation() = default;

void PlatinumVendorValidator::install(std::shared_ptr<Implementation> const & implementation)
{
	ms_platinumVendorValidator = implementation;
}

void PlatinumVendorValidator::validate(CrcString const & key, CrcString const & contextName)
{
	if (ms_platinumVendorValidator)
		ms_platinumVendorValidator->validate(key, contextName);
}
