#include "shared/validation/ClientObjectTemplateValidator.h"

#include "shared/core/CallChain.h"
#include "shared/data/ObjectTemplateValidator.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"

#include <memory>

namespace ClientObjectTemplateValidatorNamespace
{
	class Implementation : public ObjectTemplateValidator::Implementation
	{
	public:
		void validate(ObjectTemplate const & objectTemplate) override
		{
			std::shared_ptr<Object> const object = objectTemplate.createObject();
			if (!object || !object->getAppearance())
				return;
			// In the world as the game would show it. Its shaders' textures are checked here
			// once the shaders exist, and its sound property is taken off first once sounds
			// exist, so that the check plays nothing.
			object->addToWorld();
			object->removeFromWorld();
		}
	};
}

void ClientObjectTemplateValidator::install()
{
	ObjectTemplateValidator::install(std::make_shared<ClientObjectTemplateValidatorNamespace::Implementation>());
	ExitChain::add(remove, "ClientObjectTemplateValidator");
}

void ClientObjectTemplateValidator::remove()
{
	ObjectTemplateValidator::install(nullptr);
}
