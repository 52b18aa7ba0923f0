/*
 * Appends each offered event to the test's vector, runs the update function only on update events,
 * and passes every event on; the static helpers filter a recorded list afterwards.
 */
#include "testSupport/RecordingWindow.h"

RecordingWindow::RecordingWindow(std::vector<WindowEvent> & events, UpdateFunction const & onUpdate) :
	Window("RecordingWindow", 0),
	m_events(events),
	m_onUpdate(onUpdate)
{
}

int RecordingWindow::handleEvent(WindowEvent & event)
{
	// The event is recorded before the function runs, so the function already finds its own update
	// in the vector.
	m_events.push_back(event);
	if (event.kind == WindowEvent::K_update && m_onUpdate)
		m_onUpdate(event);
	// Passing consumes nothing, so the event still goes on past this window.
	return A_pass;
}

std::vector<float> RecordingWindow::getUpdateTimes(std::vector<WindowEvent> const & events)
{
	std::vector<float> times;
	for (WindowEvent const & event : events)
		if (event.kind == WindowEvent::K_update)
			times.push_back(event.elapsedSeconds);
	return times;
}

std::vector<WindowEvent> RecordingWindow::getInputEvents(std::vector<WindowEvent> const & events)
{
	std::vector<WindowEvent> input;
	for (WindowEvent const & event : events)
		if (event.kind != WindowEvent::K_update && event.kind != WindowEvent::K_added)
			input.push_back(event);
	return input;
}
