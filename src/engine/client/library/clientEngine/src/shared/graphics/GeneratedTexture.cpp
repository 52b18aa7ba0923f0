/*
 * Binding a generated texture queues it with the graphics facade for altering; alter here changes
 * nothing, so kinds that change texels override it.
 */
#include "shared/graphics/GeneratedTexture.h"

#include "shared/graphics/Graphics.h"

GeneratedTexture::GeneratedTexture(std::shared_ptr<TextureTemplate const> const & textureTemplate) :
	Texture(textureTemplate)
{
}

void GeneratedTexture::apply(TextureSamplerConstant const &)
{
	Graphics::registerGeneratedTexture(std::static_pointer_cast<GeneratedTexture>(shared_from_this()));
}

void GeneratedTexture::alter(float)
{
}
