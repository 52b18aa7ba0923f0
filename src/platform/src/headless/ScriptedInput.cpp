/*
 * Turns each scripted call into a Step whose closure captures its arguments for the sink, keeps
 * the steps from the next undelivered one onward sorted by due frame, and hands them over through
 * deliverDueSteps as frames pass; m_next counts the steps already delivered.
 */
#include "headless/ScriptedInput.h"

#include <algorithm>

void ScriptedInput::touches(uint32 const afterFrames, TouchHandler const handler, InputSink::Touches const & touches)
{
	add(Step{afterFrames, [handler, touches](InputSink & sink) {
		switch (handler)
		{
		case H_began: sink.touchesBegan(touches); break;
		case H_moved: sink.touchesMoved(touches); break;
		case H_ended: sink.touchesEnded(touches); break;
		case H_cancelled: sink.touchesCancelled(touches); break;
		}
	}});
}

void ScriptedInput::window(uint32 const afterFrames, WindowChange const change)
{
	add(Step{afterFrames, [change](InputSink & sink) {
		switch (change)
		{
		case W_focusLost: sink.focusLost(); break;
		case W_focusGained: sink.focusGained(); break;
		case W_minimised: sink.minimised(); break;
		case W_restored: sink.restored(); break;
		case W_close: sink.closeRequested(); break;
		case W_motionBegan: sink.motionBegan(); break;
		case W_motionEnded: sink.motionEnded(); break;
		case W_motionCancelled: sink.motionCancelled(); break;
		}
	}});
}

void ScriptedInput::type(uint32 const afterFrames, std::string const & text)
{
	add(Step{afterFrames, [text](InputSink & sink) { sink.textTyped(text); }});
}

void ScriptedInput::key(uint32 const afterFrames, InputSink::Key const key)
{
	add(Step{afterFrames, [key](InputSink & sink) { sink.keyPressed(key); }});
}

void ScriptedInput::keyDown(uint32 const afterFrames, int32 const keyCode)
{
	add(Step{afterFrames, [keyCode](InputSink & sink) { sink.keyDown(keyCode); }});
}

void ScriptedInput::keyUp(uint32 const afterFrames, int32 const keyCode)
{
	add(Step{afterFrames, [keyCode](InputSink & sink) { sink.keyUp(keyCode); }});
}

void ScriptedInput::wheelStep(uint32 const afterFrames, int32 const notches)
{
	add(Step{afterFrames, [notches](InputSink & sink) { sink.wheelStepped(notches); }});
}

void ScriptedInput::call(uint32 const afterFrames, std::function<void()> const & function)
{
	add(Step{afterFrames, [function](InputSink &) { function(); }});
}

bool ScriptedInput::hasDueStep(uint32 const framesRun) const
{
	// Only the next undelivered step is checked, because sorting ensures that no later step is due
	// sooner.
	return m_next < m_steps.size() && m_steps[m_next].afterFrames <= framesRun;
}

void ScriptedInput::deliverDueSteps(uint32 const framesRun, InputSink & sink)
{
	// A copy: a step may add steps, which moves the list.
	while (hasDueStep(framesRun))
	{
		// m_next advances before delivery, so a step added during delivery goes after this one
		// and, if it is already due, is delivered in this same loop.
		Step const step = m_steps[m_next++];
		step.deliver(sink);
	}
}

bool ScriptedInput::isFinished() const
{
	// True as well for an empty script.
	return m_next >= m_steps.size();
}

void ScriptedInput::add(Step const & step)
{
	// After every step due by the same frame, and never before one already handed over.
	auto const place = std::upper_bound(m_steps.begin() + static_cast<std::ptrdiff_t>(m_next), m_steps.end(), step.afterFrames, [](uint32 const frames, Step const & other) { return frames < other.afterFrames; });
	// upper_bound keeps steps due on one frame in the order they were added: with pending steps
	// due at 2, 3 and 3, a new step due at 3 lands after the second 3. A step due earlier than
	// every pending step lands at m_next and is delivered next.
	m_steps.insert(place, step);
}
