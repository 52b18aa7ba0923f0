/*
 * Carries out the platform view's calls without a window: GL work goes to a surfaceless context
 * and, once createGlContext succeeds, to a ViewFramebuffer that exists only from then on, so the
 * framebuffer calls do nothing before that or without GL. Input comes from the optional script,
 * handed over by the count of frames run, and waitForEvents sleeps on the condition variable that
 * wakeMainThread signals from another thread.
 */
#include "headless/HeadlessView.h"

#include "headless/ScriptedInput.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"

#include <GLES/gl.h>

#include <chrono>

HeadlessView::HeadlessView(int const width, int const height, ScriptedInput * const input) :
	m_width(width),
	m_height(height),
	m_input(input),
	m_presents(0),
	m_glContext(),
	m_framebuffer(),
	m_displayDpi(0.0f),
	m_frameCounter(),
	m_textEntryShown(false),
	m_textEntryLine(),
	m_mutex(),
	m_condition(),
	m_woken(false)
{
}

bool HeadlessView::createContext()
{
	m_glContext.makeCurrent();
	return true;
}

bool HeadlessView::createGlContext()
{
	// Called again after a success, it keeps the one context and framebuffer.
	if (m_glContext.isCreated())
		return true;
	std::string error;
	if (!m_glContext.create(error))
	{
		WARNING(true, ("HeadlessView: no OpenGL ES context: %s", error.c_str()));
		return false;
	}
	// The framebuffer's entry points are loaded here, only after the context exists.
	m_framebuffer.emplace(&SurfacelessEglContext::getProcAddress);
	return true;
}

bool HeadlessView::createFramebuffer()
{
	// Without a GL context there is nothing to make, which counts as success.
	return m_framebuffer ? m_framebuffer->create(m_width, m_height) : true;
}

void HeadlessView::destroyFramebuffer()
{
	if (m_framebuffer)
		m_framebuffer->destroy();
}

void HeadlessView::bindFramebuffer()
{
	if (m_framebuffer)
		m_framebuffer->bind();
}

void HeadlessView::present()
{
	// Nothing shows the picture: it stays in the framebuffer for whoever reads it back.
	if (m_framebuffer)
		m_framebuffer->discardDepth();
	++m_presents;
}

void HeadlessView::finish()
{
	if (m_glContext.isCreated())
		glFinish();
}

void HeadlessView::show()
{
}

void HeadlessView::showTextEntry(std::string const & line)
{
	m_textEntryShown = true;
	m_textEntryLine = line;
}

void HeadlessView::hideTextEntry()
{
	m_textEntryShown = false;
	m_textEntryLine.clear();
}

void HeadlessView::pumpInput(InputSink & sink)
{
	if (m_input)
		m_input->deliverDueSteps(getFramesRun(), sink);
}

void HeadlessView::waitForEvents(int const timeoutMilliseconds)
{
	// A step that is already due must not wait out the timeout; the next pumpInput delivers it.
	if (m_input && m_input->hasDueStep(getFramesRun()))
		return;
	std::unique_lock<std::mutex> lock(m_mutex);
	// The predicate ends the wait at once for a wake that came before the wait began, and clearing
	// the flag makes one wake end one wait.
	m_condition.wait_for(lock, std::chrono::milliseconds(timeoutMilliseconds), [this] { return m_woken; });
	m_woken = false;
}

void HeadlessView::wakeMainThread()
{
	{
		std::lock_guard<std::mutex> const lock(m_mutex);
		// Setting the flag under the lock means a waiter between its check and its sleep cannot
		// miss the notify.
		m_woken = true;
	}
	m_condition.notify_one();
}

int HeadlessView::getWidth() const
{
	return m_width;
}

int HeadlessView::getHeight() const
{
	return m_height;
}

float HeadlessView::getDisplayDpi() const
{
	return m_displayDpi;
}

void HeadlessView::setDisplayDpi(float const dotsPerInch)
{
	m_displayDpi = dotsPerInch;
}

PlatformView::ProcAddressLoader HeadlessView::getProcAddressLoader() const
{
	return m_glContext.isCreated() ? &SurfacelessEglContext::getProcAddress : nullptr;
}

void HeadlessView::setFrameCounter(std::function<uint32()> const & counter)
{
	m_frameCounter = counter;
}

int HeadlessView::getNumberOfPresents() const
{
	return m_presents;
}

bool HeadlessView::hasGlContext() const
{
	return m_glContext.isCreated();
}

bool HeadlessView::isTextEntryShown() const
{
	return m_textEntryShown;
}

std::string const & HeadlessView::getTextEntryLine() const
{
	return m_textEntryLine;
}

uint32 HeadlessView::getFramesRun() const
{
	// The same count feeds both pumpInput and waitForEvents, so they agree on which steps are due.
	return m_frameCounter ? m_frameCounter() : Os::getFrameNumber();
}
