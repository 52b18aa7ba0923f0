/*
 * Connects the platinum vendor table's key check to the game library's PlatinumVendorValidator
 * hook. install puts an Implementation into the hook and registers remove on the ExitChain, which
 * installs null in its place.
 */
#include "shared/utility/ClientPlatinumVendorValidator.h"

#include "shared/utility/PlatinumVendorTable.h"
#include "shared/validation/PlatinumVendorValidator.h"

#include "shared/core/CallChain.h"

namespace ClientPlatinumVendorValidatorNamespace
{
	class Implementation : public PlatinumVendorValidator::Implementation
	{
	public:
		void validate(CrcString const & key, CrcString const & contextName) override
		{
			// The check reads the loaded offers, so while the table is still empty every key draws
			// a warning.
			PlatinumVendorTable::validateKey(key, contextName);
		}
	};
}

void ClientPlatinumVendorValidator::install()
{
	PlatinumVendorValidator::install(std::make_shared<ClientPlatinumVendorValidatorNamespace::Implementation>());
	ExitChain::add(remove, "ClientPlatinumVendorValidator");
}

void ClientPlatinumVendorValidator::remove()
{
	PlatinumVendorValidator::install(nullptr);
}
