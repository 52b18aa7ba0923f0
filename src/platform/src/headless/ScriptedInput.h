#ifndef INCLUDED_ScriptedInput_H
#define INCLUDED_ScriptedInput_H

#include "shared/InputSink.h"

#include "shared/core/Types.h"

#include <functional>
#include <string>
#include <vector>

// The headless view's input: a script of steps, each handed to the sink once the view has
// run a given number of frames (game updates, which go on while an alert holds the engine
// still); steps due after the same frame keep the order they were added in. Typed text and
// keys answer the platform's alerts and text entries as a player's would.
//
//   ScriptedInput input;
//   input.touches(2, ScriptedInput::H_began, {{1, 10.0f, 20.0f, InputSink::TP_began}});
//   input.type(3, "name");
//   input.key(3, InputSink::K_return);
//   input.window(4, ScriptedInput::W_close);
class ScriptedInput
{
public:
	enum TouchHandler
	{
		H_began,
		H_moved,
		H_ended,
		H_cancelled
	};

	enum WindowChange
	{
		W_focusLost,
		W_focusGained,
		W_minimised,
		W_restored,
		W_close,
		W_motionBegan,
		W_motionEnded,
		W_motionCancelled
	};

	void touches(uint32 afterFrames, TouchHandler handler, InputSink::Touches const & touches);
	void window(uint32 afterFrames, WindowChange change);
	void type(uint32 afterFrames, std::string const & text);
	void key(uint32 afterFrames, InputSink::Key key);
	// A game key (InputSink::GameKeyCode) pressed and released; mouse-wheel notches.
	void keyDown(uint32 afterFrames, int32 keyCode);
	void keyUp(uint32 afterFrames, int32 keyCode);
	void wheelStep(uint32 afterFrames, int32 notches);
	// Anything else the test wants done between frames on the main thread; it may add steps.
	void call(uint32 afterFrames, std::function<void()> const & function);

	bool hasDueStep(uint32 framesRun) const;
	void deliverDueSteps(uint32 framesRun, InputSink & sink);
	bool isFinished() const;

private:
	struct Step;
	void add(Step const & step);

	struct Step
	{
		uint32 afterFrames;
		std::function<void(InputSink &)> deliver;
	};

	std::vector<Step> m_steps;
	size_t m_next = 0;
};

#endif
