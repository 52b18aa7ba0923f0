#ifndef INCLUDED_FlipbookTexture_H
#define INCLUDED_FlipbookTexture_H

#include "shared/graphics/GeneratedTexture.h"

class FlipbookTextureTemplate;

// Shows the frames of a flipbook one after another, each for its own duration: a looping book
// goes round, another stops on its last frame. Each texture starts at a frame and time of its
// own (the engine's random generator), so that things sharing a book do not flip together.
// A book without frames (only a default flipbook left empty) shows nothing, 0 x 0.
class FlipbookTexture : public GeneratedTexture
{
public:
	explicit FlipbookTexture(std::shared_ptr<FlipbookTextureTemplate const> const & flipbookTemplate);

	bool isLoaded() const override;
	bool isRenderTarget() const override;
	// Registers for altering, then binds the current frame's texture.
	void apply(TextureSamplerConstant const & sampler) override;
	int getWidth() const override;
	int getHeight() const override;
	// Of every frame's texture.
	int getMemorySize() const override;
	void alter(float elapsedTime) override;

	int getCurrentFrame() const;
	// Seconds spent in the current frame.
	float getFrameTime() const;

private:
	Texture * getCurrentTexture() const;

	std::shared_ptr<FlipbookTextureTemplate const> const m_flipbookTemplate;
	int m_currentFrame;
	float m_frameTime;
};

#endif
