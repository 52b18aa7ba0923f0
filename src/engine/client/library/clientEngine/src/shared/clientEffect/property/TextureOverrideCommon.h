#ifndef INCLUDED_TextureOverrideCommon_H
#define INCLUDED_TextureOverrideCommon_H

#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderPrimitive.h"
#include "shared/graphics/ShaderTemplate.h"
#include "shared/graphics/StaticShader.h"

#include "shared/appearance/Appearance.h"
#include "shared/core/CrcString.h"
#include "shared/data/Tag.h"

#include <map>
#include <memory>
#include <vector>

class AppearanceTemplate;
class DataFileReadInterface;
class ObjectTemplate;

// What the two kinds of texture-override templates ("TOPT" and "IATO") share: the reference
// appearance their data was written for, the tags of their overrides, the checks against the
// object template that holds them, and the walk over an appearance's shaders that finds the
// overrides to apply.
namespace TextureOverrideCommon
{
	// Per shader template name, per texture tag of that shader.
	template <typename Override>
	using Overrides = std::map<CrcString, std::map<Tag, Override>>;

	// A tag text must be exactly four characters, none of them NUL; any other text is fatal,
	// naming the file being read.
	Tag readTag(DataFileReadInterface & reader);
	// The appearance template of the name; empty for an empty name.
	std::shared_ptr<AppearanceTemplate const> fetchReference(CrcString const & referenceName);
	// The three warnings of both kinds, headed by the template kind's class name: a missing
	// reference, a reference that is not the object template's appearance, no override at
	// all. With stopAtMissingReference a missing reference ends the checks.
	void validateReference(char const * className, CrcString const & referenceName, ObjectTemplate const & objectTemplate, bool overridesNothing, bool stopAtMissingReference);

	// For every shader primitive of the appearance whose shader template has overrides: a
	// shader with texture tags is made modifiable (its bindings become its own), then each
	// override whose tag the shader has, in tag order, goes to apply (primitive, shader, tag,
	// override). Other overrides change nothing.
	template <typename Override, typename Apply>
	void forEachOverride(Appearance const & appearance, Overrides<Override> const & overrides, Apply && apply)
	{
		std::vector<std::shared_ptr<ShaderPrimitive>> primitives;
		appearance.addShaderPrimitives(primitives, true);
		for (std::shared_ptr<ShaderPrimitive> const & primitive : primitives)
		{
			std::shared_ptr<Shader> const & shader = primitive->getShader();
			if (!shader || !shader->getTemplate())
				continue;
			typename Overrides<Override>::const_iterator const found = overrides.find(shader->getTemplate()->getName());
			if (found == overrides.end())
				continue;
			Shader::TextureMap const & textures = shader->getTextures();
			StaticShader * const staticShader = shader->asStaticShader();
			if (textures.empty() || !staticShader)
				continue;
			staticShader->setModifiable();
			for (auto const & [tag, entry] : found->second)
				if (textures.find(tag) != textures.end())
					apply(*primitive, *staticShader, tag, entry);
		}
	}
}

#endif
