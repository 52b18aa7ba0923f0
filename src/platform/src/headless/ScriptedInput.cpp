#include "headless/ScriptedInput.h"

void ScriptedInput::touches(uint32 const afterFrames, TouchHandler const handler, InputSink::Touches const & touches)
{
	m_steps.push_back(Step{afterFrames, [handler, touches](InputSink & sink) {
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
	m_steps.push_back(Step{afterFrames, [change](InputSink & sink) {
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

void ScriptedInput::call(uint32 const afterFrames, std::function<void()> const & function)
{
	m_steps.push_back(Step{afterFrames, [function](InputSink &) { function(); }});
}

bool ScriptedInput::hasDueStep(uint32 const framesRun) const
{
	return m_next < m_steps.size() && m_steps[m_next].afterFrames <= framesRun;
}

void ScriptedInput::deliverDueSteps(uint32 const framesRun, InputSink & sink)
{
	while (hasDueStep(framesRun))
		m_steps[m_next++].deliver(sink);
}

bool ScriptedInput::isFinished() const
{
	return m_next >= m_steps.size();
}
