#ifndef INCLUDED_RenderTarget_H
#define INCLUDED_RenderTarget_H

#include "shared/graphics/Graphics.h"
#include "shared/graphics/Texture.h"

#include <string>

// A texture the renderer draws into (pushed on the facade's render-target stack) and that a
// shader then samples like any other. Its size and memory follow its members; without a
// renderer it has no data, binds nothing and cannot be drawn into.
class RenderTarget : public Texture
{
public:
	// The three options are taken for the callers that pass them; no renderer reads them, so
	// they are not kept.
	RenderTarget(std::string const & name, int width, int height, TextureFormat format, bool option0, bool option1, bool option2);
	~RenderTarget() override;

	bool isLoaded() const override;
	bool isRenderTarget() const override;
	// Binds the target's colour texture for the sampler.
	void apply(TextureSamplerConstant const & sampler) override;
	int getWidth() const override;
	int getHeight() const override;
	// The bytes per texel of its format times its texels.
	int getMemorySize() const override;
	bool isReady() const override;
	void * getRendererObject() const override;

	// The renderer calls it when the target becomes the target of drawing.
	void makeCurrent();

	std::string const & getRenderTargetName() const;
	TextureFormat getFormat() const;

private:
	std::string const m_name;
	int const m_width;
	int const m_height;
	TextureFormat const m_format;
	std::shared_ptr<Graphics::RenderTargetData> m_data;
};

#endif
