/*
 * A texture that passes every question and its binding on to its StaticTextureTemplate and keeps
 * no data of its own. It is never a render target.
 */
#include "shared/graphics/StaticTexture.h"

#include "shared/graphics/StaticTextureTemplate.h"

StaticTexture::StaticTexture(std::shared_ptr<StaticTextureTemplate const> const & staticTemplate) :
	Texture(staticTemplate)
{
}

bool StaticTexture::isLoaded() const
{
	return getStaticTemplate().isLoaded();
}

bool StaticTexture::isRenderTarget() const
{
	return false;
}

void StaticTexture::apply(TextureSamplerConstant const & sampler)
{
	getStaticTemplate().apply(sampler);
}

int StaticTexture::getWidth() const
{
	return getStaticTemplate().getWidth();
}

int StaticTexture::getHeight() const
{
	return getStaticTemplate().getHeight();
}

int StaticTexture::getMemorySize() const
{
	return getStaticTemplate().getMemorySize();
}

StaticTextureTemplate const & StaticTexture::getStaticTemplate() const
{
	// The cast holds because the only constructor takes a StaticTextureTemplate, and m_template is
	// const.
	return static_cast<StaticTextureTemplate const &>(*m_template);
}
