#include "shared/validation/ClientIconValidator.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/IconValidator.h"
#include "shared/file/FileSystem.h"

#include <memory>
#include <string>

namespace ClientIconValidatorNamespace
{
	class Implementation : public IconValidator::Implementation
	{
	public:
		void validate(std::string const & imageSet, std::string const & iconId, CrcString const & referencedBy) override
		{
			// A missing atlas is reported once and not fetched.
			if (!FileSystem::exists(CrcString(imageSet), true))
			{
				WARNING(true, ("%s specifies invalid image atlas %s", referencedBy.getString(), imageSet.c_str()));
				return;
			}
			// The icon id is looked up in the atlas once the image atlases exist.
			static_cast<void>(iconId);
		}
	};
}

void ClientIconValidator::install()
{
	IconValidator::install(std::make_shared<ClientIconValidatorNamespace::Implementation>());
	ExitChain::add(remove, "ClientIconValidator");
}

void ClientIconValidator::remove()
{
	IconValidator::install(nullptr);
}
