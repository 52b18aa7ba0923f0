#ifndef INCLUDED_Texture_H
#define INCLUDED_Texture_H

#include "shared/core/Types.h"

#include <memory>

class CrcString;
class TextureSamplerConstant;
class TextureTemplate;

// The texel layout of a texture made at run time: 0 a single alpha byte, 1 four bytes, 2
// eight, 3 sixteen. The renderer maps it to its own pixel formats.
typedef int32 TextureFormat;

// Everything the client draws with takes its images from a Texture: one loaded once from a
// file (StaticTexture), computed as time passes (GeneratedTexture, FlipbookTexture) or drawn
// into by the renderer (RenderTarget). Textures are made by their templates, or directly for
// render targets, and always owned through shared pointers, so that a texture can hand out
// further shared pointers to itself.
class Texture : public std::enable_shared_from_this<Texture>
{
public:
	// Fatal outside 0 to 3.
	static int getBytesPerTexel(TextureFormat format);

	explicit Texture(std::shared_ptr<TextureTemplate const> const & textureTemplate);
	virtual ~Texture();
	Texture(Texture const &) = delete;
	Texture & operator=(Texture const &) = delete;

	// The texture has usable renderer data.
	virtual bool isLoaded() const = 0;
	// The renderer draws its texels.
	virtual bool isRenderTarget() const = 0;
	// Binds it for one sampler of the pass being applied: the sampler's stage and settings.
	virtual void apply(TextureSamplerConstant const & sampler) = 0;
	virtual int getWidth() const = 0;
	virtual int getHeight() const = 0;
	// The bytes of texel memory it accounts for in the frame metrics.
	virtual int getMemorySize() const = 0;
	virtual bool isReady() const;
	// An object a renderer may attach to a texture; none does.
	virtual void * getRendererObject() const;

	// Empty for textures made without a template.
	std::shared_ptr<TextureTemplate const> const & getTemplate() const;
	// The template's name, or the empty name without a template.
	CrcString const & getName() const;

protected:
	std::shared_ptr<TextureTemplate const> const m_template;
};

#endif
