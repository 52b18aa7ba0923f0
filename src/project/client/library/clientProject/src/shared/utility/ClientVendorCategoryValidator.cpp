/*
 * Connects the vendor category table's lookup to the game library's VendorCategoryValidator hook,
 * warning about any vendor category that is not in the table. install puts the Implementation into
 * the hook, and the ExitChain's remove installs null.
 */
#include "shared/utility/ClientVendorCategoryValidator.h"

#include "shared/utility/VendorCategoryTable.h"
#include "shared/validation/VendorCategoryValidator.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"

namespace ClientVendorCategoryValidatorNamespace
{
	class Implementation : public VendorCategoryValidator::Implementation
	{
	public:
		void validate(CrcString const & category, CrcString const & vendorName, std::string const & categoryPath) override
		{
			// find returns the empty category when no key matches, so an empty key marks a miss.
			// The warning names the vendor, the category and the category path.
			WARNING(VendorCategoryTable::find(category).key.isEmpty(), ("%s: Invalid vendor category '%s' for %s", vendorName.getString(), category.getString(), categoryPath.c_str()));
		}
	};
}

void ClientVendorCategoryValidator::install()
{
	VendorCategoryValidator::install(std::make_shared<ClientVendorCategoryValidatorNamespace::Implementation>());
	ExitChain::add(remove, "ClientVendorCategoryValidator");
}

void ClientVendorCategoryValidator::remove()
{
	VendorCategoryValidator::install(nullptr);
}
