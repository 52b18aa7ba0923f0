#ifndef INCLUDED_GeneratedTexture_H
#define INCLUDED_GeneratedTexture_H

#include "shared/graphics/Texture.h"

// A texture whose texels change with time. Binding one registers it with the graphics
// facade, which alters it with the time that passed once per frame in which it was drawn,
// however often it was bound; a texture not drawn stands still.
class GeneratedTexture : public Texture
{
public:
	explicit GeneratedTexture(std::shared_ptr<TextureTemplate const> const & textureTemplate);

	// Registers the texture for altering; the kinds bind after calling it.
	void apply(TextureSamplerConstant const & sampler) override;
	virtual void alter(float elapsedTime);
};

#endif
