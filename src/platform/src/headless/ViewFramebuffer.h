#ifndef INCLUDED_ViewFramebuffer_H
#define INCLUDED_ViewFramebuffer_H

#include "shared/PlatformView.h"

#include "shared/core/Types.h"

// The view's own framebuffer where no window gives one (a surfaceless context has none): an
// RGB565 colour renderbuffer and a 24-bit depth renderbuffer of a given size, made and
// cleared as the phone's view makes its framebuffer. The framebuffer-object entry points are
// OES extensions, loaded through the context's loader; the context must be current.
class ViewFramebuffer
{
public:
	explicit ViewFramebuffer(PlatformView::ProcAddressLoader loader);
	~ViewFramebuffer();
	ViewFramebuffer(ViewFramebuffer const &) = delete;
	ViewFramebuffer & operator=(ViewFramebuffer const &) = delete;

	// Makes, binds and clears the framebuffer; false, with the status logged, when GL does
	// not call it complete (it stays made and bound) or the context lacks framebuffer objects.
	bool create(int width, int height);
	void destroy();
	void bind() const;
	// Tells GL the depth buffer's contents are no longer needed, where it can be told.
	void discardDepth() const;

	bool exists() const;
	// The colour renderbuffer's size as GL reports it.
	int getWidth() const;
	int getHeight() const;

private:
	typedef void (*GenerateNames)(int count, uint32 * names);
	typedef void (*DeleteNames)(int count, uint32 const * names);
	typedef void (*BindName)(uint32 target, uint32 name);
	typedef void (*RenderbufferStorage)(uint32 target, uint32 format, int width, int height);
	typedef void (*FramebufferRenderbuffer)(uint32 target, uint32 attachment, uint32 renderbufferTarget, uint32 renderbuffer);
	typedef void (*GetRenderbufferParameter)(uint32 target, uint32 name, int * value);
	typedef uint32 (*CheckFramebufferStatus)(uint32 target);
	typedef void (*DiscardFramebuffer)(uint32 target, int count, uint32 const * attachments);

	GenerateNames m_generateFramebuffers;
	DeleteNames m_deleteFramebuffers;
	BindName m_bindFramebuffer;
	GenerateNames m_generateRenderbuffers;
	DeleteNames m_deleteRenderbuffers;
	BindName m_bindRenderbuffer;
	RenderbufferStorage m_renderbufferStorage;
	FramebufferRenderbuffer m_framebufferRenderbuffer;
	GetRenderbufferParameter m_getRenderbufferParameter;
	CheckFramebufferStatus m_checkFramebufferStatus;
	DiscardFramebuffer m_discardFramebuffer;

	uint32 m_framebuffer;
	uint32 m_colourRenderbuffer;
	uint32 m_depthRenderbuffer;
	int m_width;
	int m_height;
};

#endif
