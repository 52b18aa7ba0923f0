/*
 * Puts a client implementation behind ObjectTemplateValidator. It builds an object from each
 * template it is given and adds it to the world. It then gathers the appearance's shader
 * primitives and warns for every texture tag of their shaders that has no texture or names a
 * placeholder. The object leaves the world afterwards. The remove function, registered on the
 * ExitChain, installs nullptr.
 */
#include "shared/validation/ClientObjectTemplateValidator.h"

#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderPrimitive.h"
#include "shared/graphics/ShaderTemplate.h"
#include "shared/graphics/Texture.h"

#include "shared/appearance/Appearance.h"
#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/ObjectTemplateValidator.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"

#include <cstring>
#include <memory>
#include <vector>

namespace ClientObjectTemplateValidatorNamespace
{
	class Implementation : public ObjectTemplateValidator::Implementation
	{
	public:
		void validate(ObjectTemplate const & objectTemplate) override
		{
			std::shared_ptr<Object> const object = objectTemplate.createObject();
			// A template that yields no object, or an object without an appearance, returns before
			// addToWorld, so there is nothing to undo.
			if (!object || !object->getAppearance())
				return;
			// In the world as the game would show it. Its sound property is taken off first
			// once sounds exist, so that the check plays nothing.
			object->addToWorld();
			std::vector<std::shared_ptr<ShaderPrimitive>> primitives;
			object->getAppearance()->addShaderPrimitives(primitives, false);
			// A primitive without a shader has no textures to look at and is passed over.
			for (std::shared_ptr<ShaderPrimitive> const & primitive : primitives)
				if (primitive->getShader())
					checkTextures(objectTemplate.getName().getString(), *primitive->getShader());
			// Pairs the addToWorld above, so the object leaves the world before the last local
			// hold on it goes.
			object->removeFromWorld();
		}

	private:
		// Every tag needs a texture, and none may be a placeholder.
		static void checkTextures(char const * const templateName, Shader const & shader)
		{
			// A shader without a template is still checked, and it is reported with an empty name.
			char const * const shaderName = shader.getTemplate() ? shader.getTemplate()->getName().getString() : "";
			for (Shader::TextureMap::value_type const & entry : shader.getTextures())
			{
				// An empty slot warns, and continue skips the placeholder test, which would read
				// the missing texture's name.
				if (!entry.second)
				{
					WARNING(true, ("%s: %s is missing texture for tag %s", templateName, shaderName, TagString(entry.first).c_str()));
					continue;
				}
				char const * const textureName = entry.second->getName().getString();
				// Both the exact unassigned file and any name with a "/default_" part count. For
				// example, "texture/x/default_a.dds" matches, while a bare "default_a.dds" has no
				// slash before it and does not.
				if (strcmp(textureName, "texture/unassigned.dds") == 0 || strstr(textureName, "/default_"))
					WARNING(true, ("%s: %s has unassigned texture %s", templateName, shaderName, textureName));
			}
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
