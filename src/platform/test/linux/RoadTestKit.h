#ifndef INCLUDED_RoadTestKit_H
#define INCLUDED_RoadTestKit_H

#include "ClientRunTestKit.h"

#include "headless/ScriptedInput.h"

#include "shared/core/ClientBridge.h"
#include "shared/window/GameWindow.h"

#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiPage.h"

#include "shared/math/IntRectangle.h"
#include "shared/window/Window.h"
#include "shared/window/WindowManager.h"

#include "clientTestSupport/SurfacelessGl.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// The virtual joystick's knob, which the heads-up display draws over the world while no finger
// holds it, in a picture of this height of the kit's world, a pixel wider all round: the kit's
// record centres it half way between (100, 380) and (130, 350), at the default joystick scale,
// and its image is 16 wide, all at the UI reference height of 640.
inline PixelRect kitJoystickKnobArea(int const height)
{
	float const scale = static_cast<float>(height) / 640.0f;
	float const side = std::round(16.0f * scale);
	int const left = static_cast<int>(std::floor(115.0f * scale - side * 0.5f));
	int const top = static_cast<int>(std::floor(365.0f * scale - side * 0.5f));
	return PixelRect{left - 1, top - 1, static_cast<int>(side) + 2, static_cast<int>(side) + 2};
}

// The road test's driver: the real program, a script of steps run between its frames. A step
// waits until the top full-screen window is of a class (by window name) and its condition
// holds, within a number of frames; then acts: taps a named control of the window's page at
// the centre of its rectangle, answers the next text entry (the text, then Return), or runs
// a function. A step that waits too long fails: the window stack and the last log lines are
// printed, and the program is asked to close.
//
//   RoadDriver road(m_input, m_errors);
//   road.tap("AccountWindow", "Login");
//   road.type("player@example.com");
//   road.start();
class RoadDriver
{
public:
	typedef std::function<bool(Window &)> Condition;

	RoadDriver(ScriptedInput & input, ScopedThrowingErrorHandler const & errors) :
		m_input(input),
		m_errors(errors)
	{
	}

	// Waits for the window (and the condition) without acting.
	void waitFor(std::string const & windowName, Condition const & condition = Condition(), uint32 frames = cms_defaultFrames)
	{
		m_steps.push_back(Step{windowName, condition, frames, std::string(), nullptr, std::function<void(Window &)>()});
	}

	void tap(std::string const & windowName, std::string const & controlName, Condition const & condition = Condition(), uint32 frames = cms_defaultFrames)
	{
		m_steps.push_back(Step{windowName, condition, frames, controlName, nullptr, std::function<void(Window &)>()});
	}

	// Once the window is on top and the platform shows a text entry: the text, then Return.
	void type(std::string const & windowName, char const * text)
	{
		m_steps.push_back(Step{windowName, [](Window &) { return ClientBridge::isTextInputActive(); }, cms_defaultFrames, std::string(), text, std::function<void(Window &)>()});
	}

	void run(std::string const & windowName, std::function<void(Window &)> const & action, Condition const & condition = Condition(), uint32 frames = cms_defaultFrames)
	{
		m_steps.push_back(Step{windowName, condition, frames, std::string(), nullptr, action});
	}

	// Starts the script after the first frame; the program closes when it has run.
	void start()
	{
		m_input.call(1, [this] { poll(); });
	}

	bool isFinished() const { return m_next == m_steps.size() && !m_failed; }
	bool hasFailed() const { return m_failed; }
	std::string const & getFirstTopWindowName() const { return m_firstTop; }
	uint32 getFrame() const { return m_frame; }

	// A tap: down the next frame, up the one after.
	void tapAt(float const x, float const y)
	{
		m_input.touches(m_frame + 1, ScriptedInput::H_began, {{1, x, y, InputSink::TP_began}});
		m_input.touches(m_frame + 2, ScriptedInput::H_ended, {{1, x, y, InputSink::TP_ended}});
	}

	// A tap at the middle of the page's control (a page other than the window's own, such as
	// the heads-up display's); false without it.
	bool tapControl(std::shared_ptr<UiPage> const & page, std::string const & controlName)
	{
		std::shared_ptr<UiControl> const control = page ? page->findControl(CrcString(controlName)) : std::shared_ptr<UiControl>();
		if (!control)
			return false;
		IntRectangle const place = control->getPageRectangle();
		tapAt(static_cast<float>(place.getX0() + place.getX1()) / 2.0f, static_cast<float>(place.getY0() + place.getY1()) / 2.0f);
		return true;
	}

	static constexpr uint32 cms_defaultFrames = 600;
	// A step gives up only after its frames and this long: what it waits for may come from the
	// servers' threads, which a loaded machine can hold back for more frames than a quiet one.
	static constexpr std::chrono::seconds cms_leastWait{30};

private:
	struct Step
	{
		std::string windowName;
		Condition condition;
		uint32 frames;
		std::string controlName;
		char const * text;
		std::function<void(Window &)> action;
	};

	static Window * getTopFullScreenWindow()
	{
		for (Window * window = WindowManager::getTopWindow(); window; window = window->getNext())
			if (dynamic_cast<GameWindow *>(window))
				return window;
		return nullptr;
	}

	void printFailure(Step const & step) const
	{
		fprintf(stderr, "road: step %zu waited %u frames for %s%s%s; the windows, top first:\n", m_next, step.frames, step.windowName.c_str(), step.controlName.empty() ? "" : " to tap ", step.controlName.c_str());
		for (Window const * window = WindowManager::getTopWindow(); window; window = window->getNext())
			fprintf(stderr, "  %s\n", window->getName());
		std::vector<std::string> const & lines = m_errors.informations();
		for (size_t i = lines.size() > 20 ? lines.size() - 20 : 0; i < lines.size(); ++i)
			fprintf(stderr, "  log: %s\n", lines[i].c_str());
		for (std::string const & line : m_errors.warnings())
			fprintf(stderr, "  warning: %s\n", line.c_str());
	}

	void poll()
	{
		++m_frame;
		Window * const top = getTopFullScreenWindow();
		if (m_firstTop.empty() && top)
			m_firstTop = top->getName();
		if (m_next < m_steps.size() && !m_failed)
		{
			Step const & step = m_steps[m_next];
			if (m_waited == 0)
				m_stepStart = std::chrono::steady_clock::now();
			if (top && step.windowName == top->getName() && (!step.condition || step.condition(*top)))
			{
				act(step, *top);
				++m_next;
				m_waited = 0;
			}
			else if (++m_waited > step.frames && std::chrono::steady_clock::now() - m_stepStart > cms_leastWait)
			{
				m_failed = true;
				printFailure(step);
			}
		}
		if (m_next == m_steps.size() || m_failed)
		{
			m_input.window(m_frame + 1, ScriptedInput::W_close);
			return;
		}
		m_input.call(m_frame + 1, [this] { poll(); });
	}

	void act(Step const & step, Window & window)
	{
		if (step.action)
			step.action(window);
		if (step.text)
		{
			m_input.type(m_frame + 1, step.text);
			m_input.key(m_frame + 1, InputSink::K_return);
		}
		if (step.controlName.empty())
			return;
		if (!tapControl(static_cast<GameWindow &>(window).getPage(), step.controlName))
		{
			m_failed = true;
			fprintf(stderr, "road: %s has no control %s\n", window.getName(), step.controlName.c_str());
		}
	}

	ScriptedInput & m_input;
	ScopedThrowingErrorHandler const & m_errors;
	std::vector<Step> m_steps;
	size_t m_next = 0;
	uint32 m_waited = 0;
	std::chrono::steady_clock::time_point m_stepStart;
	uint32 m_frame = 0;
	bool m_failed = false;
	std::string m_firstTop;
};

#endif
