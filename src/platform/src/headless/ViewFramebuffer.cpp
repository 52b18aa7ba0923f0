/*
 * Builds an offscreen framebuffer from OES framebuffer-object entry points loaded at construction:
 * create checks that they all loaded, replaces any earlier framebuffer, attaches a colour
 * renderbuffer and a depth renderbuffer sized from the colour one, and clears it. destroy and the
 * destructor delete only the names that exist. The discard entry point is loaded only when the
 * context advertises it, so discardDepth does nothing elsewhere.
 */
#include "headless/ViewFramebuffer.h"

#include "shared/ExtensionString.h"

#include "shared/core/ErrorReporter.h"

#include <GLES/gl.h>
#include <GLES/glext.h>

#include <type_traits>

// The loaded entry points are called through types of our own; they must be GL's types.
static_assert(std::is_same_v<GLuint, uint32> && std::is_same_v<GLenum, uint32> && std::is_same_v<GLsizei, int> && std::is_same_v<GLint, int>);

namespace ViewFramebufferNamespace
{
	// With no loader every entry point is null, which create then reports.
	template <typename Function>
	Function load(PlatformView::ProcAddressLoader const loader, char const * const name)
	{
		return loader ? reinterpret_cast<Function>(loader(name)) : nullptr;
	}
}

using namespace ViewFramebufferNamespace;

ViewFramebuffer::ViewFramebuffer(PlatformView::ProcAddressLoader const loader) :
	m_generateFramebuffers(load<GenerateNames>(loader, "glGenFramebuffersOES")),
	m_deleteFramebuffers(load<DeleteNames>(loader, "glDeleteFramebuffersOES")),
	m_bindFramebuffer(load<BindName>(loader, "glBindFramebufferOES")),
	m_generateRenderbuffers(load<GenerateNames>(loader, "glGenRenderbuffersOES")),
	m_deleteRenderbuffers(load<DeleteNames>(loader, "glDeleteRenderbuffersOES")),
	m_bindRenderbuffer(load<BindName>(loader, "glBindRenderbufferOES")),
	m_renderbufferStorage(load<RenderbufferStorage>(loader, "glRenderbufferStorageOES")),
	m_framebufferRenderbuffer(load<FramebufferRenderbuffer>(loader, "glFramebufferRenderbufferOES")),
	m_getRenderbufferParameter(load<GetRenderbufferParameter>(loader, "glGetRenderbufferParameterivOES")),
	m_checkFramebufferStatus(load<CheckFramebufferStatus>(loader, "glCheckFramebufferStatusOES")),
	m_discardFramebuffer(nullptr),
	m_framebuffer(0),
	m_colourRenderbuffer(0),
	m_depthRenderbuffer(0),
	m_width(0),
	m_height(0)
{
	// The discard is there only where the extension string names it.
	char const * const extensions = reinterpret_cast<char const *>(glGetString(GL_EXTENSIONS));
	// Reading the extension string needs a current context at construction.
	if (hasExtension(extensions, "GL_EXT_discard_framebuffer"))
		m_discardFramebuffer = load<DiscardFramebuffer>(loader, "glDiscardFramebufferEXT");
}

ViewFramebuffer::~ViewFramebuffer()
{
	destroy();
}

bool ViewFramebuffer::create(int const width, int const height)
{
	// All ten must be present; the discard is optional and not checked.
	if (!m_generateFramebuffers || !m_deleteFramebuffers || !m_bindFramebuffer || !m_generateRenderbuffers || !m_deleteRenderbuffers || !m_bindRenderbuffer || !m_renderbufferStorage || !m_framebufferRenderbuffer || !m_getRenderbufferParameter || !m_checkFramebufferStatus)
	{
		WARNING(true, ("ViewFramebuffer: the context has no framebuffer objects"));
		return false;
	}
	// A second create first deletes the framebuffer made before, so its names are not left behind.
	destroy();

	// Empties GL's error queue, so that errors queued before this call are not read back later as
	// if these calls had raised them.
	while (glGetError() != GL_NO_ERROR)
	{
	}
	m_generateFramebuffers(1, &m_framebuffer);
	m_generateRenderbuffers(1, &m_colourRenderbuffer);
	m_bindFramebuffer(GL_FRAMEBUFFER_OES, m_framebuffer);
	m_bindRenderbuffer(GL_RENDERBUFFER_OES, m_colourRenderbuffer);
	// Where the phone's layer gave the colour storage, the view's size does.
	m_renderbufferStorage(GL_RENDERBUFFER_OES, GL_RGB565_OES, width, height);
	m_framebufferRenderbuffer(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_RENDERBUFFER_OES, m_colourRenderbuffer);
	m_getRenderbufferParameter(GL_RENDERBUFFER_OES, GL_RENDERBUFFER_WIDTH_OES, &m_width);
	m_getRenderbufferParameter(GL_RENDERBUFFER_OES, GL_RENDERBUFFER_HEIGHT_OES, &m_height);

	m_generateRenderbuffers(1, &m_depthRenderbuffer);
	m_bindRenderbuffer(GL_RENDERBUFFER_OES, m_depthRenderbuffer);
	// Sized from the colour renderbuffer's reported width and height, so both attachments match.
	m_renderbufferStorage(GL_RENDERBUFFER_OES, GL_DEPTH_COMPONENT24_OES, m_width, m_height);
	m_framebufferRenderbuffer(GL_FRAMEBUFFER_OES, GL_DEPTH_ATTACHMENT_OES, GL_RENDERBUFFER_OES, m_depthRenderbuffer);

	uint32 const status = m_checkFramebufferStatus(GL_FRAMEBUFFER_OES);
	// On failure the names stay made and bound; a later create or destroy deletes them.
	if (status != GL_FRAMEBUFFER_COMPLETE_OES)
	{
		WARNING(true, ("failed to make complete framebuffer object %x", status));
		return false;
	}
	// Clears colour only, to transparent black, with the new framebuffer still bound.
	glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
	glClear(GL_COLOR_BUFFER_BIT);
	return true;
}

void ViewFramebuffer::destroy()
{
	// A non-zero name means create passed its check, so the delete entry points are loaded.
	if (m_framebuffer)
		m_deleteFramebuffers(1, &m_framebuffer);
	if (m_colourRenderbuffer)
		m_deleteRenderbuffers(1, &m_colourRenderbuffer);
	if (m_depthRenderbuffer)
		m_deleteRenderbuffers(1, &m_depthRenderbuffer);
	// Zeroing the names makes a second destroy, such as the destructor's after an explicit one, do
	// nothing.
	m_framebuffer = 0;
	m_colourRenderbuffer = 0;
	m_depthRenderbuffer = 0;
	m_width = 0;
	m_height = 0;
}

void ViewFramebuffer::bind() const
{
	if (m_framebuffer)
		m_bindFramebuffer(GL_FRAMEBUFFER_OES, m_framebuffer);
}

void ViewFramebuffer::discardDepth() const
{
	// This needs both a framebuffer and the extension; without them GL is told nothing.
	if (m_framebuffer && m_discardFramebuffer)
	{
		GLenum const depth = GL_DEPTH_EXT;
		m_discardFramebuffer(GL_FRAMEBUFFER_OES, 1, &depth);
	}
}

bool ViewFramebuffer::exists() const
{
	return m_framebuffer != 0;
}

int ViewFramebuffer::getWidth() const
{
	return m_width;
}

int ViewFramebuffer::getHeight() const
{
	return m_height;
}
