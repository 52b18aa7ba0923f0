#ifndef INCLUDED_StaticTexture_H
#define INCLUDED_StaticTexture_H

#include "shared/graphics/Texture.h"

class StaticTextureTemplate;

// A texture of a StaticTextureTemplate: everything it answers comes from the template's data,
// so a template that reloads its file changes its textures too.
class StaticTexture : public Texture
{
public:
	explicit StaticTexture(std::shared_ptr<StaticTextureTemplate const> const & staticTemplate);

	bool isLoaded() const override;
	bool isRenderTarget() const override;
	void apply(TextureSamplerConstant const & sampler) override;
	int getWidth() const override;
	int getHeight() const override;
	int getMemorySize() const override;

private:
	StaticTextureTemplate const & getStaticTemplate() const;
};

#endif
