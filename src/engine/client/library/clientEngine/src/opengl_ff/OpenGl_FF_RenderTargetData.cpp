/*
 * Creates the framebuffer objects behind render targets and binds them. The constructor builds a
 * colour texture and a depth renderbuffer of the same enlarged size and attaches both to a new
 * framebuffer. It then binds the recorded default framebuffer again. makeCurrent binds the
 * target's framebuffer after the texture is taken off the texture units, and select samples the
 * texture like any other. The default framebuffer id is one value shared by all targets, read
 * again at each construction.
 */
#include "opengl_ff/OpenGl_FF_RenderTargetData.h"

#include "shared/graphics/RenderTarget.h"
#include "shared/graphics/textureLoader/OpenGl_FF_TextureLoader.h"

#include "shared/core/ErrorReporter.h"

namespace OpenGl_FF_RenderTargetDataNamespace
{
	// Stays 0 until recordDefaultFramebuffer reads the binding; bindDefaultFramebuffer binds
	// whatever is stored here.
	GLuint ms_defaultFramebuffer = 0;
}

using namespace OpenGl_FF_RenderTargetDataNamespace;

void OpenGl_FF::RenderTargetData::recordDefaultFramebuffer()
{
	GLint framebuffer = 0;
	OPENGL_FF_CALL(glGetIntegerv, GL_FRAMEBUFFER_BINDING_OES, &framebuffer);
	ms_defaultFramebuffer = static_cast<GLuint>(framebuffer);
}

void OpenGl_FF::RenderTargetData::bindDefaultFramebuffer()
{
	OPENGL_FF_CALL(OpenGl_FF_Oes::glBindFramebufferOES, GL_FRAMEBUFFER_OES, ms_defaultFramebuffer);
}

GLuint OpenGl_FF::RenderTargetData::getDefaultFramebuffer()
{
	return ms_defaultFramebuffer;
}

OpenGl_FF::RenderTargetData::RenderTargetData(RenderTarget & owner) :
	Graphics::RenderTargetData(owner),
	m_framebuffer(0),
	m_depthRenderbuffer(0),
	m_texture(0),
	m_width(owner.getWidth()),
	m_height(owner.getHeight()),
	m_textureScaleU(1.0f),
	m_textureScaleV(1.0f),
	m_samplerState()
{
	OpenGl_FF & renderer = OpenGl_FF::getRequiredInstance();
	// Checked before anything is made: the framebuffer bound now would not be the window's.
	FATAL(renderer.getRenderTarget(), ("Created a RenderTargetData while a render target was active."));

	// Read while no render target is active, so the binding found is the window's and not another
	// target's framebuffer.
	recordDefaultFramebuffer();

	OPENGL_FF_CALL(glGenTextures, 1, &m_texture);
	// Binding through the renderer keeps its sampler cache in step with unit 0; select later binds
	// again with the real texture scale.
	renderer.bindTexture(0, m_texture, 1.0f, 1.0f);
	// No mipmaps are made for the target, so the sampler state picks a minification filter without
	// mipmap levels.
	m_samplerState.apply(OpenGl_FF::getDefaultSamplerConstant(), GL_TEXTURE_2D, false);

	// Each side is rounded up on its own: a 300 by 256 target gets a 512 by 256 texture, with
	// scaleU 300/512 ≈ 0.586 and scaleV 1.
	if (!OpenGl_FF_TextureLoader::isPowerOfTwo(m_width) || !OpenGl_FF_TextureLoader::isPowerOfTwo(m_height))
	{
		int const width = OpenGl_FF_TextureLoader::getPowerOfTwoAtLeast(m_width);
		int const height = OpenGl_FF_TextureLoader::getPowerOfTwoAtLeast(m_height);
		m_textureScaleU = static_cast<float>(m_width) / static_cast<float>(width);
		m_textureScaleV = static_cast<float>(m_height) / static_cast<float>(height);
		m_width = width;
		m_height = height;
	}

	// Format 0 gives a one-channel alpha texture; any other format gives RGBA.
	GLenum const format = owner.getFormat() == 0 ? GL_ALPHA : GL_RGBA;
	// The null data only allocates storage, which is then drawn into.
	renderer.texImage2D(GL_TEXTURE_2D, 0, static_cast<int>(format), m_width, m_height, 0, format, GL_UNSIGNED_BYTE, nullptr);

	OPENGL_FF_CALL(OpenGl_FF_Oes::glGenFramebuffersOES, 1, &m_framebuffer);
	OPENGL_FF_CALL(OpenGl_FF_Oes::glBindFramebufferOES, GL_FRAMEBUFFER_OES, m_framebuffer);
	OPENGL_FF_CALL(OpenGl_FF_Oes::glFramebufferTexture2DOES, GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D, m_texture, 0);

	OPENGL_FF_CALL(OpenGl_FF_Oes::glGenRenderbuffersOES, 1, &m_depthRenderbuffer);
	OPENGL_FF_CALL(OpenGl_FF_Oes::glBindRenderbufferOES, GL_RENDERBUFFER_OES, m_depthRenderbuffer);
	// The depth storage takes the enlarged size too, because the attachments of one framebuffer
	// object must have equal sizes in OpenGL ES 1.
	OPENGL_FF_CALL(OpenGl_FF_Oes::glRenderbufferStorageOES, GL_RENDERBUFFER_OES, GL_DEPTH_COMPONENT24_OES, m_width, m_height);
	OPENGL_FF_CALL(OpenGl_FF_Oes::glFramebufferRenderbufferOES, GL_FRAMEBUFFER_OES, GL_DEPTH_ATTACHMENT_OES, GL_RENDERBUFFER_OES, m_depthRenderbuffer);

	// Unbinding means later renderbuffer calls cannot change this one.
	OPENGL_FF_CALL(OpenGl_FF_Oes::glBindRenderbufferOES, GL_RENDERBUFFER_OES, 0u);
	// Back to the framebuffer that was bound, not 0: drawing to the window goes on where it was.
	bindDefaultFramebuffer();
}

OpenGl_FF::RenderTargetData::~RenderTargetData()
{
	// When the renderer is already gone, there is no sampler cache to update and only the GL
	// objects are deleted.
	if (OpenGl_FF * const renderer = OpenGl_FF::getInstance())
		renderer->textureDeleted(m_texture);
	OPENGL_FF_CALL(glDeleteTextures, 1, &m_texture);
	OPENGL_FF_CALL(OpenGl_FF_Oes::glDeleteRenderbuffersOES, 1, &m_depthRenderbuffer);
	OPENGL_FF_CALL(OpenGl_FF_Oes::glDeleteFramebuffersOES, 1, &m_framebuffer);
}

void OpenGl_FF::RenderTargetData::select(TextureSamplerConstant const & sampler)
{
	// Sampler parameters are sent only when bindTexture returns true; otherwise the cached
	// parameters of the texture are left alone.
	if (OpenGl_FF::getRequiredInstance().bindTexture(sampler.stage, m_texture, m_textureScaleU, m_textureScaleV))
		m_samplerState.apply(sampler, GL_TEXTURE_2D, false);
}

void OpenGl_FF::RenderTargetData::makeCurrent()
{
	OpenGl_FF::getRequiredInstance().textureDeleted(m_texture);
	OPENGL_FF_CALL(OpenGl_FF_Oes::glBindFramebufferOES, GL_FRAMEBUFFER_OES, m_framebuffer);
}

// Has nothing to do: drawing goes straight into the attached texture, so there is nothing to copy.
void OpenGl_FF::RenderTargetData::resolve()
{
}
