/*
 * Implements a texture that is drawn into rather than loaded. Its name, size and format are fixed
 * at construction. The renderer's data object for it does the binding and the switching of draw
 * targets, so without that data apply and makeCurrent do nothing.
 */
#include "shared/graphics/RenderTarget.h"

#include "shared/graphics/GraphicsData.h"
#include "shared/graphics/GraphicsResourceInterface.h"

RenderTarget::RenderTarget(std::string const & name, int const width, int const height, TextureFormat const format, bool, bool, bool) :
	Texture(std::shared_ptr<TextureTemplate const>()),
	m_name(name),
	m_width(width),
	m_height(height),
	m_format(format),
	m_data()
{
	// Made once the members are set: the data counts the target's bytes.
	m_data = Graphics::getResourceInterface().createRenderTargetData(*this);
}

RenderTarget::~RenderTarget() = default;

bool RenderTarget::isLoaded() const
{
	// Nothing is read from a file, so the target counts as loaded and ready from construction.
	return true;
}

bool RenderTarget::isRenderTarget() const
{
	return true;
}

void RenderTarget::apply(TextureSamplerConstant const & sampler)
{
	if (m_data)
		m_data->select(sampler);
}

int RenderTarget::getWidth() const
{
	return m_width;
}

int RenderTarget::getHeight() const
{
	return m_height;
}

int RenderTarget::getMemorySize() const
{
	// Example: 4 bytes per texel at 256 by 256 gives 4 * 256 * 256 = 262144.
	return getBytesPerTexel(m_format) * m_width * m_height;
}

bool RenderTarget::isReady() const
{
	return true;
}

void * RenderTarget::getRendererObject() const
{
	return nullptr;
}

void RenderTarget::makeCurrent()
{
	if (m_data)
		m_data->makeCurrent();
}

std::string const & RenderTarget::getRenderTargetName() const
{
	return m_name;
}

TextureFormat RenderTarget::getFormat() const
{
	return m_format;
}
