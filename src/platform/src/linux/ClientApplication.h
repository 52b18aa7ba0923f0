#ifndef INCLUDED_ClientApplication_H
#define INCLUDED_ClientApplication_H

#include "linux/ClientAppDelegate.h"
#include "shared/ClientCommandLine.h"
#include "shared/InputSink.h"

#include "shared/core/Types.h"

#include <functional>
#include <string>

class EAGLView;
class GraphicsViewController;
class PlatformView;
class ScriptedInput;

// The program: what the phone's application object does for the game. It reads the
// arguments, makes the view (an SDL2 window, or none with --headless), launches through the
// delegate, then runs the main thread's loop: it waits for the pacing thread's call or for
// input, hands input to the view controller and the window's life cycle to the delegate,
// and runs the frames. A closed window, SIGINT or SIGTERM, or the end of --frames terminate
// the program between frames. main calls run and exits with its status; a test calls the
// same run in its own process and gets the status back. Typed text and the answering keys
// go to the delegate, whose platform services have the alerts and text entries.
class ClientApplication : public InputSink
{
public:
	// What a test adds to an in-process run.
	struct Hooks
	{
		// Called once the launch is done, before the first frame.
		std::function<void()> launched;
		// The headless view's input; not owned, may be null.
		ScriptedInput * input = nullptr;
		// The density the headless view reports for its display; 0 reports none.
		float headlessDisplayDpi = 0.0f;
	};

	// The exit status: 0 after a termination, 1 when the program cannot start, 2 for bad
	// arguments. Nothing is installed before the arguments are checked.
	static int run(int argc, char const * const * argv);
	static int run(int argc, char const * const * argv, Hooks const & hooks);

	void touchesBegan(Touches const & touches) override;
	void touchesMoved(Touches const & touches) override;
	void touchesEnded(Touches const & touches) override;
	void touchesCancelled(Touches const & touches) override;
	void motionBegan() override;
	void motionEnded() override;
	void motionCancelled() override;
	void textTyped(std::string const & text) override;
	void keyPressed(Key key) override;
	void keyDown(int32 keyCode) override;
	void keyUp(int32 keyCode) override;
	void wheelStepped(int32 notches) override;
	void focusLost() override;
	void focusGained() override;
	void minimised() override;
	void restored() override;
	void closeRequested() override;

private:
	// The view, the delegate and the frames; ending tells how many frames ran and how the
	// run ended, empty when it never ran.
	static int launchAndRun(ClientCommandLine::Options const & options, ClientAppDelegate::Launch const & launch, Hooks const & hooks, std::string & ending);

	ClientApplication(PlatformView & view, EAGLView & glView, GraphicsViewController & viewController, ClientAppDelegate & delegate, int64 frameLimit);

	int runLoop(Hooks const & hooks);
	bool shouldTerminate() const;
	// How the loop ended, for the log's last line.
	std::string describeEnd() const;

	PlatformView & m_view;
	EAGLView & m_glView;
	GraphicsViewController & m_viewController;
	ClientAppDelegate & m_delegate;
	int64 const m_frameLimit;
	bool m_closeRequested;
};

#endif
