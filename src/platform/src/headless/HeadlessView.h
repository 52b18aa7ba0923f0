#ifndef INCLUDED_HeadlessView_H
#define INCLUDED_HeadlessView_H

#include "shared/PlatformView.h"

#include <condition_variable>
#include <mutex>

class ScriptedInput;

// The view of tests and CI: no window and no GL context; frames update the game and render
// to nothing. Its input is a script, and the pacing thread wakes the main thread through a
// condition variable.
class HeadlessView : public PlatformView
{
public:
	// The script is not owned and may be null.
	HeadlessView(int width, int height, ScriptedInput * input);

	bool createContext() override;
	bool createFramebuffer() override;
	void destroyFramebuffer() override;
	void bindFramebuffer() override;
	void present() override;
	void finish() override;
	void show() override;

	void pumpInput(InputSink & sink) override;
	void waitForEvents(int timeoutMilliseconds) override;
	void wakeMainThread() override;

	int getWidth() const override;
	int getHeight() const override;
	float getDisplayDpi() const override;
	ProcAddressLoader getProcAddressLoader() const override;

	int getNumberOfPresents() const;

private:
	int const m_width;
	int const m_height;
	ScriptedInput * const m_input;
	int m_presents;

	std::mutex m_mutex;
	std::condition_variable m_condition;
	bool m_woken;
};

#endif
