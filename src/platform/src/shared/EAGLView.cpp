/*
 * Runs the game's frames for a PlatformView: each frame is an update, then, while rendering is on,
 * a render and a present, with the framebuffer made first if there is none. Pacing is a handshake
 * under m_mutex. The pacing thread sets m_frameRequested and wakes the main thread, and
 * runRequestedFrame runs the frame there and clears the flag. The condition variable then lets the
 * thread go on, and m_cancelled ends it. Requests do nothing until startAltering, and stopAltering
 * joins the thread before the view's finish.
 */
#include "shared/EAGLView.h"

#include "shared/ApplicationState.h"
#include "shared/PlatformView.h"

#include "shared/core/ClientBridge.h"

#include <chrono>

namespace EAGLViewNamespace
{
	std::chrono::microseconds const cms_pacingSleep(2000);
}

using namespace EAGLViewNamespace;

EAGLView::EAGLView(PlatformView & view) :
	m_view(view),
	m_framebuffer(false),
	m_altering(false),
	m_rendering(true),
	m_framesRun(0),
	m_updateThread(),
	m_mutex(),
	m_condition(),
	m_cancelled(false),
	m_frameRequested(false)
{
}

EAGLView::~EAGLView()
{
	stopAltering();
}

bool EAGLView::initialise()
{
	m_altering = false;
	m_rendering = true;
	return m_view.createContext();
}

void EAGLView::layoutSubviews()
{
	// Destroying first makes the frame below create a fresh framebuffer.
	destroyFramebuffer();
	runMainLoopOnce();
}

void EAGLView::runMainLoopOnce()
{
	// A background call neither updates nor counts a frame.
	if (ApplicationState::get() == ApplicationState::S_background)
		return;

	if (!m_framebuffer)
		static_cast<void>(createFramebuffer());

	static_cast<void>(ClientBridge::update());
	++m_framesRun;

	if (m_rendering)
	{
		m_view.bindFramebuffer();
		ClientBridge::render();
		m_view.present();
	}
}

bool EAGLView::createFramebuffer()
{
	// An incomplete framebuffer is reported by the view; frames go on against it.
	m_framebuffer = true;
	return m_view.createFramebuffer();
}

void EAGLView::destroyFramebuffer()
{
	if (!m_framebuffer)
		return;
	m_view.destroyFramebuffer();
	m_framebuffer = false;
}

// ======================================================================

void EAGLView::startAltering()
{
	if (m_altering)
		return;
	{
		std::lock_guard<std::mutex> const lock(m_mutex);
		m_cancelled = false;
		m_frameRequested = false;
	}
	m_updateThread = std::thread(&EAGLView::mainLoopUpdateThreadFunction, this);
	m_altering = true;
}

void EAGLView::stopAltering()
{
	if (!m_altering)
		return;
	m_altering = false;
	{
		std::lock_guard<std::mutex> const lock(m_mutex);
		m_cancelled = true;
	}
	// Notified after the lock is released; the thread leaves its wait, or sees m_cancelled at its
	// next check after the sleep, so the join returns.
	m_condition.notify_all();
	m_updateThread.join();
	// A frame the thread asked for and did not get is dropped with it.
	m_frameRequested = false;
	m_view.finish();
}

bool EAGLView::isAltering() const
{
	return m_altering;
}

void EAGLView::startRendering()
{
	m_rendering = true;
}

void EAGLView::stopRendering()
{
	m_rendering = false;
}

bool EAGLView::isRendering() const
{
	return m_rendering;
}

bool EAGLView::runRequestedFrame()
{
	{
		std::lock_guard<std::mutex> const lock(m_mutex);
		if (!m_frameRequested)
			return false;
	}
	// Runs outside the lock so the frame never holds the mutex. The pacing thread stays in its
	// wait because the flag is still set.
	mainLoopMainThreadFunction();
	{
		std::lock_guard<std::mutex> const lock(m_mutex);
		m_frameRequested = false;
	}
	m_condition.notify_all();
	return true;
}

uint32 EAGLView::getNumberOfFramesRun() const
{
	return m_framesRun;
}

void EAGLView::mainLoopMainThreadFunction()
{
	if (m_altering)
		runMainLoopOnce();
}

// The pacing thread: it shares nothing with the main thread but the request and the cancel.
void EAGLView::mainLoopUpdateThreadFunction()
{
	for (;;)
	{
		{
			std::lock_guard<std::mutex> const lock(m_mutex);
			if (m_cancelled)
				return;
			m_frameRequested = true;
		}
		m_view.wakeMainThread();
		{
			std::unique_lock<std::mutex> lock(m_mutex);
			m_condition.wait(lock, [this] { return !m_frameRequested || m_cancelled; });
			if (m_cancelled)
				return;
		}
		std::this_thread::sleep_for(cms_pacingSleep);
	}
}
