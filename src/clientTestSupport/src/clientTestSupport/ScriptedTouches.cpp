/*
 * Turns gestures into timed touch and window events on a ScriptedInput, one event per frame. Each
 * touch gesture takes the next id from a counter starting at 1, so two gestures from one instance
 * never share an id.
 */
#include "clientTestSupport/ScriptedTouches.h"

ScriptedTouches::ScriptedTouches(ScriptedInput & input) :
	m_input(input),
	m_nextId(1)
{
}

void ScriptedTouches::tap(uint32 const afterFrames, float const x, float const y)
{
	// A tap is a drag with no moves: began at afterFrames, ended at afterFrames + 1.
	drag(afterFrames, x, y, x, y, 0);
}

void ScriptedTouches::drag(uint32 const afterFrames, float const fromX, float const fromY, float const toX, float const toY, int const moves)
{
	int64 const id = m_nextId++;
	m_input.touches(afterFrames, ScriptedInput::H_began, {{id, fromX, fromY, InputSink::TP_began}});
	for (int move = 1; move <= moves; ++move)
	{
		// Example: moves 3 from x 10 to 90 gives 36.7, 63.3 and 90 at frames +1 to +3. With moves
		// 0 the loop never runs, so nothing is divided by zero.
		float const along = static_cast<float>(move) / static_cast<float>(moves);
		m_input.touches(afterFrames + static_cast<uint32>(move), ScriptedInput::H_moved, {{id, fromX + (toX - fromX) * along, fromY + (toY - fromY) * along, InputSink::TP_moved}});
	}
	// The end comes one frame after the last move, at afterFrames + moves + 1, at the exact end
	// point.
	m_input.touches(afterFrames + static_cast<uint32>(moves) + 1, ScriptedInput::H_ended, {{id, toX, toY, InputSink::TP_ended}});
}

void ScriptedTouches::cancelledTouch(uint32 const afterFrames, float const x, float const y)
{
	int64 const id = m_nextId++;
	m_input.touches(afterFrames, ScriptedInput::H_began, {{id, x, y, InputSink::TP_began}});
	m_input.touches(afterFrames + 1, ScriptedInput::H_cancelled, {{id, x, y, InputSink::TP_cancelled}});
}

void ScriptedTouches::shake(uint32 const afterFrames)
{
	m_input.window(afterFrames, ScriptedInput::W_motionBegan);
	m_input.window(afterFrames + 1, ScriptedInput::W_motionEnded);
}
