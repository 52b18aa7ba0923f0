/*
 * Forwards each category check to the implementation stored by install, held through a
 * namespace-scope shared pointer; until one is installed, or after an empty one replaces it,
 * validate returns without checking.
 */
#include "shared/validation/VendorCategoryValidator.h"

namespace VendorCategoryValidatorNamespace
{
	std::shared_ptr<VendorCategoryValidator::Implementation> ms_vendorCategoryValidator;
}

using namespace VendorCategoryValidatorNamespace;

VendorCategoryValidator::Implementation::~Implementation() = default;

void VendorCategoryValidator::install(std::shared_ptr<Implementation> const & implementation)
{
	ms_vendorCategoryValidator = implementation;
}

void VendorCategoryValidator::validate(CrcString const & category, CrcString const & vendorName, std::string const & categoryPath)
{
	if (ms_vendorCategoryValidator)
		ms_vendorCategoryValidator->validate(category, vendorName, categoryPath);
}
