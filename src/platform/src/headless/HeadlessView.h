#ifndef INCLUDED_HeadlessView_H
#define INCLUDED_HeadlessView_H

#include "headless/ViewFramebuffer.h"
#include "linux/SurfacelessEglContext.h"
#include "shared/PlatformView.h"

#include "shared/core/Types.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

class ScriptedInput;

// The view of tests and CI: no window. Without a GL renderer there is no GL context and
// frames render to nothing; for one, the view makes a surfaceless context on Mesa's software
// renderer and its own framebuffer of the screen size (RGB565 colour, 24-bit depth), which
// frames draw into and presenting leaves as it is. Its input is a script, its steps due by
// the frames the view has run, and the pacing thread wakes the main thread through a
// condition variable. A text entry's line is kept for the test to read.
class HeadlessView : public PlatformView
{
public:
	// The script is not owned and may be null.
	HeadlessView(int width, int height, ScriptedInput * input);

	bool createContext() override;
	bool createGlContext() override;
	bool createFramebuffer() override;
	void destroyFramebuffer() override;
	void bindFramebuffer() override;
	void present() override;
	void finish() override;
	void show() override;
	void showTextEntry(std::string const & line) override;
	void hideTextEntry() override;

	void pumpInput(InputSink & sink) override;
	void waitForEvents(int timeoutMilliseconds) override;
	void wakeMainThread() override;

	int getWidth() const override;
	int getHeight() const override;
	float getDisplayDpi() const override;
	ProcAddressLoader getProcAddressLoader() const override;

	// The count of frames run that the script's steps wait for; until it is set, the
	// engine's frame number.
	void setFrameCounter(std::function<uint32()> const & counter);
	// The density a test gives the headless display; none (0) by default.
	void setDisplayDpi(float dotsPerInch);
	int getNumberOfPresents() const;
	bool hasGlContext() const;
	bool isTextEntryShown() const;
	std::string const & getTextEntryLine() const;

private:
	uint32 getFramesRun() const;

	int const m_width;
	int const m_height;
	ScriptedInput * const m_input;
	int m_presents;
	SurfacelessEglContext m_glContext;
	std::optional<ViewFramebuffer> m_framebuffer;
	float m_displayDpi;
	std::function<uint32()> m_frameCounter;
	bool m_textEntryShown;
	std::string m_textEntryLine;

	std::mutex m_mutex;
	std::condition_variable m_condition;
	bool m_woken;
};

#endif
