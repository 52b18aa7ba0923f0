/*
 * Animates a texture by choosing, from a shared FlipbookTextureTemplate, whose frame texture is
 * shown now. The constructor places it at a random frame and time, alter moves frame and time on
 * by the elapsed seconds, and apply, the size queries and getCurrentTexture all go through the
 * current frame. An empty book leaves the frame at 0 and gives no texture.
 */
#include "shared/graphics/FlipbookTexture.h"

#include "shared/graphics/FlipbookTextureTemplate.h"

#include "shared/random/Random.h"

#include <cmath>

FlipbookTexture::FlipbookTexture(std::shared_ptr<FlipbookTextureTemplate const> const & flipbookTemplate) :
	GeneratedTexture(flipbookTemplate),
	m_flipbookTemplate(flipbookTemplate),
	m_currentFrame(0),
	m_frameTime(0.0f)
{
	FlipbookTextureTemplate::Frames const & frames = m_flipbookTemplate->getFrames();
	if (frames.empty())
		return;
	// Start frame and time are drawn only here; alter carries them on from this point.
	m_currentFrame = Random::random(0, static_cast<int>(frames.size()) - 1);
	m_frameTime = Random::random(0.0f, frames[static_cast<size_t>(m_currentFrame)].duration);
}

bool FlipbookTexture::isLoaded() const
{
	return true;
}

bool FlipbookTexture::isRenderTarget() const
{
	return false;
}

void FlipbookTexture::apply(TextureSamplerConstant const & sampler)
{
	GeneratedTexture::apply(sampler);
	if (Texture * const texture = getCurrentTexture())
		texture->apply(sampler);
}

int FlipbookTexture::getWidth() const
{
	Texture const * const texture = getCurrentTexture();
	return texture ? texture->getWidth() : 0;
}

int FlipbookTexture::getHeight() const
{
	Texture const * const texture = getCurrentTexture();
	return texture ? texture->getHeight() : 0;
}

int FlipbookTexture::getMemorySize() const
{
	int size = 0;
	for (FlipbookTextureTemplate::Frame const & frame : m_flipbookTemplate->getFrames())
		size += frame.texture->getMemorySize();
	return size;
}

// Every frame lasts more than 0 seconds, so the walk always ends; whole turns of a looping
// book and the time a stopped book stays on its last frame are taken off at once, so that
// it passes each frame about once however long the step.
void FlipbookTexture::alter(float const elapsedTime)
{
	FlipbookTextureTemplate::Frames const & frames = m_flipbookTemplate->getFrames();
	if (frames.empty())
		return;
	int const lastFrame = static_cast<int>(frames.size()) - 1;
	bool const looping = m_flipbookTemplate->isLooping();

	m_frameTime += elapsedTime;
	float const totalDuration = m_flipbookTemplate->getTotalDuration();
	if (looping && m_frameTime >= totalDuration)
		m_frameTime = std::fmod(m_frameTime, totalDuration);

	for (;;)
	{
		float const duration = frames[static_cast<size_t>(m_currentFrame)].duration;
		// Written as not at least so that a NaN time also ends the walk.
		if (!(m_frameTime >= duration))
			break;
		if (!looping && m_currentFrame == lastFrame)
		{
			// A stopped book stays on its last frame while its time wraps within it, for example a
			// 0.5 s frame at 1.2 s holds 0.2 s.
			m_frameTime = std::fmod(m_frameTime, duration);
			break;
		}
		m_frameTime -= duration;
		// Wrapping to frame 0 happens only for a looping book, since the stopped case left the
		// loop above.
		m_currentFrame = m_currentFrame == lastFrame ? 0 : m_currentFrame + 1;
	}
}

int FlipbookTexture::getCurrentFrame() const
{
	return m_currentFrame;
}

float FlipbookTexture::getFrameTime() const
{
	return m_frameTime;
}

Texture * FlipbookTexture::getCurrentTexture() const
{
	FlipbookTextureTemplate::Frames const & frames = m_flipbookTemplate->getFrames();
	return frames.empty() ? nullptr : frames[static_cast<size_t>(m_currentFrame)].texture.get();
}
