#ifndef INCLUDED_OpenGl_FF_RenderTargetData_H
#define INCLUDED_OpenGl_FF_RenderTargetData_H

#include "opengl_ff/OpenGl_FF.h"
#include "opengl_ff/OpenGl_FF_Gl.h"
#include "opengl_ff/OpenGl_FF_StateCaches.h"

#include "shared/graphics/GraphicsData.h"

// A render target: a framebuffer object with a colour texture and a 24-bit depth
// renderbuffer, both enlarged to powers of two (the texture scale is the share the target
// fills). Making one leaves bound the framebuffer that was bound before, recorded as the
// default one (the window's: not 0 where the view draws into a framebuffer of its own), which
// the renderer binds again when the render target is cleared.
class OpenGl_FF::RenderTargetData : public Graphics::RenderTargetData
{
public:
	explicit RenderTargetData(RenderTarget & owner);
	~RenderTargetData() override;

	static void recordDefaultFramebuffer();
	static void bindDefaultFramebuffer();
	static GLuint getDefaultFramebuffer();

	void select(TextureSamplerConstant const & sampler) override;
	// Unbinds the colour texture from every unit, so it is not sampled while drawn into.
	void makeCurrent() override;
	void resolve() override;

	GLuint getTexture() const { return m_texture; }
	GLuint getFramebuffer() const { return m_framebuffer; }
	int getTextureWidth() const { return m_width; }
	int getTextureHeight() const { return m_height; }
	float getTextureScaleU() const { return m_textureScaleU; }
	float getTextureScaleV() const { return m_textureScaleV; }

private:
	GLuint m_framebuffer;
	GLuint m_depthRenderbuffer;
	GLuint m_texture;
	int m_width;
	int m_height;
	float m_textureScaleU;
	float m_textureScaleV;
	SamplerState m_samplerState;
};

#endif
