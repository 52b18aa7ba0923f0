/*
 * Puts a client implementation behind FileResourceExistsValidator that warns for each referenced
 * file the file system cannot find. The remove function, run from the ExitChain, installs nullptr
 * in its place.
 */
#include "shared/validation/ClientFileResourceExistsValidator.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/FileResourceExistsValidator.h"
#include "shared/file/FileSystem.h"

#include <memory>

namespace ClientFileResourceExistsValidatorNamespace
{
	class Implementation : public FileResourceExistsValidator::Implementation
	{
	public:
		void validate(CrcString const & fileName, CrcString const & referencedBy) override
		{
			// The warning fires only when exists, asked with true, finds nothing; the caller goes
			// on either way.
			WARNING(!FileSystem::exists(fileName, true), ("%s references missing file resource '%s'", referencedBy.getString(), fileName.getString()));
		}
	};
}

void ClientFileResourceExistsValidator::install()
{
	FileResourceExistsValidator::install(std::make_shared<ClientFileResourceExistsValidatorNamespace::Implementation>());
	// Registering remove here clears the engine's implementation again at shutdown.
	ExitChain::add(remove, "ClientFileResourceExistsValidator");
}

void ClientFileResourceExistsValidator::remove()
{
	FileResourceExistsValidator::install(nullptr);
}
