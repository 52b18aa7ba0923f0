#ifndef INCLUDED_RecordingWindow_H
#define INCLUDED_RecordingWindow_H

#include "shared/window/Window.h"
#include "shared/window/WindowEvent.h"

#include <functional>
#include <vector>

// A window that keeps every event the window manager offers it, consumes none, and can run
// a test's function on each update:
//
//   std::vector<WindowEvent> events;
//   WindowManager::addWindow(new RecordingWindow(events));
//
// The events go into the test's vector, which outlives the window (the manager deletes it).
class RecordingWindow : public Window
{
public:
	typedef std::function<void(WindowEvent const &)> UpdateFunction;

	explicit RecordingWindow(std::vector<WindowEvent> & events, UpdateFunction const & onUpdate = UpdateFunction());

	int handleEvent(WindowEvent & event) override;

	// The elapsed times of the updates among the events.
	static std::vector<float> getUpdateTimes(std::vector<WindowEvent> const & events);
	// The events other than updates and the manager's own "added".
	static std::vector<WindowEvent> getInputEvents(std::vector<WindowEvent> const & events);

private:
	std::vector<WindowEvent> & m_events;
	UpdateFunction const m_onUpdate;
};

#endif
