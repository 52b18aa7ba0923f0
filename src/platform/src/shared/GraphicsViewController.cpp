/*
 * Passes a window's life-cycle, orientation and input calls on to the EAGLView and ClientBridge.
 * Appearing starts both the pacing thread and drawing, disappearing stops only drawing, and
 * stopAnimation stops both. Orientation is landscape only, and once a rotation has been recorded a
 * lock pins it to that orientation. Touch coordinates are multiplied by m_scale before they reach
 * the game.
 */
#include "shared/GraphicsViewController.h"

#include "shared/EAGLView.h"

#include "shared/core/ClientBridge.h"

GraphicsViewController::GraphicsViewController(EAGLView & view, float const scale) :
	m_view(view),
	m_scale(scale > 1.0f ? scale : 1.0f),
	m_orientationSet(false),
	m_orientation(0)
{
}

void GraphicsViewController::viewDidAppear()
{
	startAnimation();
}

// Updates go on; only drawing stops.
void GraphicsViewController::viewDidDisappear()
{
	m_view.stopRendering();
}

void GraphicsViewController::startAnimation()
{
	m_view.startAltering();
	m_view.startRendering();
}

void GraphicsViewController::stopAnimation()
{
	m_view.stopAltering();
	m_view.stopRendering();
}

int GraphicsViewController::supportedInterfaceOrientations() const
{
	return cms_supportedOrientations;
}

bool GraphicsViewController::shouldAutorotate(bool const orientationLocked) const
{
	// True unless a rotation has been recorded and the lock is on, so before the first rotation
	// the lock has no effect.
	return !(m_orientationSet && orientationLocked);
}

bool GraphicsViewController::shouldAutorotateToInterfaceOrientation(int const orientation, bool const orientationLocked) const
{
	// Locked after a rotation to 4, a request for 3 gives false while a request for 4 gives true.
	if (m_orientationSet && orientationLocked && orientation != m_orientation)
		return false;
	return orientation == O_landscapeRight || orientation == O_landscapeLeft;
}

void GraphicsViewController::didRotateFromInterfaceOrientation(int const currentOrientation)
{
	m_orientationSet = true;
	m_orientation = currentOrientation;
}

void GraphicsViewController::touchesBegan(InputSink::Touches const & touches)
{
	for (InputSink::Touch const & touch : touches)
		if (touch.phase == InputSink::TP_began)
			ClientBridge::touchBegan(m_scale * touch.x, m_scale * touch.y);
}

void GraphicsViewController::touchesMoved(InputSink::Touches const & touches)
{
	for (InputSink::Touch const & touch : touches)
		if (touch.phase == InputSink::TP_moved)
			ClientBridge::touchMoved(m_scale * touch.x, m_scale * touch.y);
}

void GraphicsViewController::touchesEnded(InputSink::Touches const & touches)
{
	for (InputSink::Touch const & touch : touches)
		if (touch.phase == InputSink::TP_ended)
			ClientBridge::touchEnded(m_scale * touch.x, m_scale * touch.y);
}

void GraphicsViewController::touchesCancelled(InputSink::Touches const & touches)
{
	for (InputSink::Touch const & touch : touches)
		ClientBridge::touchCancelled(m_scale * touch.x, m_scale * touch.y);
}

void GraphicsViewController::motionBegan()
{
	ClientBridge::motionBegan();
}

void GraphicsViewController::motionEnded()
{
	ClientBridge::motionEnded();
}

void GraphicsViewController::motionCancelled()
{
	ClientBridge::motionCancelled();
}

float GraphicsViewController::getScale() const
{
	return m_scale;
}
