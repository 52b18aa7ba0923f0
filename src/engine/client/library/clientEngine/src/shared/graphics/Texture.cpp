/*
 * The base texture: it holds its template and gives the defaults, which are ready at all times, no
 * renderer object, and a name taken from the template or else empty.
 */
#include "shared/graphics/Texture.h"

#include "shared/graphics/TextureTemplate.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"

int Texture::getBytesPerTexel(TextureFormat const format)
{
	// For example, format 2 gives 8 bytes per texel, so a 256 x 256 texture of it takes 65536 x 8
	// = 524288 bytes.
	switch (format)
	{
	case 0:
		return 1;
	case 1:
		return 4;
	case 2:
		return 8;
	case 3:
		return 16;
	default:
		FATAL(true, ("unknown texture format"));
	}
}

Texture::Texture(std::shared_ptr<TextureTemplate const> const & textureTemplate) :
	m_template(textureTemplate)
{
}

Texture::~Texture() = default;

bool Texture::isReady() const
{
	return true;
}

void * Texture::getRendererObject() const
{
	return nullptr;
}

std::shared_ptr<TextureTemplate const> const & Texture::getTemplate() const
{
	return m_template;
}

CrcString const & Texture::getName() const
{
	// A texture made without a template returns the shared empty name rather than failing.
	return m_template ? m_template->getName() : CrcString::empty;
}
