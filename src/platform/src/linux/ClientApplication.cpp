/*
 * Runs the client from its arguments to its exit status. run checks the options, the data
 * directory with its starter kit and any directory overrides before anything is made. launchAndRun
 * then builds, on its own stack, the view, the OpenGL ES view, the view controller, the delegate
 * and the application object, in that order, so they are destroyed in reverse once the loop
 * returns. runLoop alternates pumping input with running a requested frame, until a close request,
 * a recorded signal or the frame limit ends it. The focus and window callbacks move
 * ApplicationState between active, inactive and background, and tell the delegate at each change.
 */
#include "linux/ClientApplication.h"

#include "headless/HeadlessView.h"
#include "linux/ClientAppDelegate.h"
#include "linux/TerminationSignals.h"
#include "linux/UserDirectories.h"
#include "sdl2/Sdl2View.h"
#include "shared/ApplicationState.h"
#include "shared/ClientCommandLine.h"
#include "shared/EAGLView.h"
#include "shared/GraphicsViewController.h"
#include "starterDataKit/StarterDataKit.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <unistd.h>

namespace ClientApplicationNamespace
{
	// A missing data directory and an unusable override also return 2, so a script can tell them
	// from a failure to open a window or a GL context, which return 1.
	int const cms_statusTerminated = 0;
	int const cms_statusCannotStart = 1;
	int const cms_statusBadArguments = 2;
	// The longest wait of the main thread, so a recorded signal is seen while no frames run.
	int const cms_waitMilliseconds = 100;
	// On Linux a view point is a pixel.
	float const cms_scale = 1.0f;

	std::string getWorkingDirectory()
	{
		char buffer[PATH_MAX];
		// Empty when getcwd fails; the restorer then does nothing, and makeAbsolute turns 'data'
		// into '/data'.
		return getcwd(buffer, sizeof(buffer)) ? std::string(buffer) : std::string();
	}

	// Directories from the command line are taken from where the program was started, before
	// it enters the data directory.
	std::string makeAbsolute(std::string const & path, std::string const & base)
	{
		// Example: 'data' started from /work gives '/work/data'; '/srv/data' and an empty string
		// come back unchanged, so an empty override still means none.
		if (path.empty() || path[0] == '/')
			return path;
		return base + "/" + path;
	}

	std::string makeKitAdvice(std::string const & directory)
	{
		return "write the starter data kit there with 'writeStarterDataKit " + directory + "' (scripts/run-client.sh writes and uses build/client/data)";
	}

	// Puts the working directory back for the caller of an in-process run.
	class WorkingDirectoryRestorer
	{
	public:
		explicit WorkingDirectoryRestorer(std::string const & directory) : m_directory(directory) {}
		// Runs when run returns, after launchAndRun has destroyed all it made and the last line is
		// logged; a failing chdir is ignored.
		~WorkingDirectoryRestorer()
		{
			if (!m_directory.empty())
				static_cast<void>(chdir(m_directory.c_str()));
		}
		WorkingDirectoryRestorer(WorkingDirectoryRestorer const &) = delete;
		WorkingDirectoryRestorer & operator=(WorkingDirectoryRestorer const &) = delete;

	private:
		std::string const m_directory;
	};
}

using namespace ClientApplicationNamespace;

int ClientApplication::run(int const argc, char const * const * const argv)
{
	// No launched callback, no scripted input and no display density.
	return run(argc, argv, Hooks());
}

int ClientApplication::run(int const argc, char const * const * const argv, Hooks const & hooks)
{
	ClientCommandLine::Options options;
	std::string error;
	// A parse error prints the message and the usage on stderr; --help prints only the usage on
	// stdout and counts as a normal end.
	if (!ClientCommandLine::parse(argc, argv, options, error))
	{
		fprintf(stderr, "quillmarch: %s\n%s", error.c_str(), ClientCommandLine::getUsage());
		return cms_statusBadArguments;
	}
	if (options.help)
	{
		fputs(ClientCommandLine::getUsage(), stdout);
		return cms_statusTerminated;
	}
	// What a user can get wrong is answered here, before the engine starts: inside it a
	// missing file or an unusable directory is a fatal report or a stack trace.
	char const * const dataDirectory = options.dataDirectory.c_str();
	// Checked as given, relative to the start directory, because nothing has changed directory
	// yet.
	if (!Os::isDirectory(dataDirectory))
	{
		fprintf(stderr, "quillmarch: the data directory '%s' does not exist; %s\n", dataDirectory, makeKitAdvice(options.dataDirectory).c_str());
		return cms_statusBadArguments;
	}
	std::string const missing = StarterDataKit::findMissingFile(options.dataDirectory);
	// An empty name means the kit is complete; otherwise the missing file's name goes into the
	// message.
	if (!missing.empty())
	{
		fprintf(stderr, "quillmarch: the data directory '%s' holds no starter data kit (\"%s\" is missing); %s\n", dataDirectory, missing.c_str(), makeKitAdvice(options.dataDirectory).c_str());
		return cms_statusBadArguments;
	}

	// Captured before anything can change directory: it resolves the relative options below and is
	// restored on every return from run.
	std::string const startDirectory = getWorkingDirectory();
	WorkingDirectoryRestorer const restorer(startDirectory);
	ClientAppDelegate::Launch launch;
	launch.dataDirectory = makeAbsolute(options.dataDirectory, startDirectory);
	launch.documentsDirectory = makeAbsolute(options.documentsDirectory, startDirectory);
	launch.cachesDirectory = makeAbsolute(options.cachesDirectory, startDirectory);
	launch.engineCommandLine = options.engineCommandLine;
	launch.headless = options.headless;
	// The pairs keep each option's spelling for the message; the pointers stay valid because
	// launch lives until run returns.
	std::pair<char const *, std::string const *> const overrides[] = {{"--documents-dir", &launch.documentsDirectory}, {"--caches-dir", &launch.cachesDirectory}};
	for (auto const & [option, directory] : overrides)
	{
		std::string reason;
		// An empty override means none and is not checked.
		if (!directory->empty() && !UserDirectories::checkOverride(*directory, reason))
		{
			fprintf(stderr, "quillmarch: %s '%s' cannot be used: %s\n", option, directory->c_str(), reason.c_str());
			return cms_statusBadArguments;
		}
	}

	// The log's last line, once everything the run made is gone.
	std::string ending;
	// ending stays empty when launchAndRun returns before the loop (no window, no GL context, a
	// failed launch), so those runs log no last line.
	int const status = launchAndRun(options, launch, hooks, ending);
	if (!ending.empty())
		REPORT_INFORMATION(("quillmarch: %s, status %d", ending.c_str(), status));
	return status;
}

int ClientApplication::launchAndRun(ClientCommandLine::Options const & options, ClientAppDelegate::Launch const & launch, Hooks const & hooks, std::string & ending)
{
	std::unique_ptr<PlatformView> view;
	// A second pointer to the object view owns, kept only to set the frame counter once the GL
	// view exists; null for a window.
	HeadlessView * headless = nullptr;
	if (options.headless)
	{
		std::unique_ptr<HeadlessView> headlessView = std::make_unique<HeadlessView>(options.width, options.height, hooks.input);
		headlessView->setDisplayDpi(hooks.headlessDisplayDpi);
		headless = headlessView.get();
		view = std::move(headlessView);
	}
	else
	{
		std::unique_ptr<Sdl2View> window = std::make_unique<Sdl2View>(options.width, options.height);
		std::string error;
		// Only the windowed view can fail to open here, and its message points to --headless.
		if (!window->open(error))
		{
			fprintf(stderr, "quillmarch: %s; without a display, run with --headless (or under a display server, for example xvfb-run -a)\n", error.c_str());
			return cms_statusCannotStart;
		}
		view = std::move(window);
	}

	// Lives for the rest of launchAndRun, so a signal recorded during the launch or the loop is
	// seen by shouldTerminate and describeEnd.
	TerminationSignals const signals;
	// Each object below refers only to those declared before it, so the reverse order of
	// destruction never leaves one outliving what it uses.
	EAGLView glView(*view);
	if (!glView.initialise())
	{
		fprintf(stderr, "quillmarch: the view has no OpenGL ES context\n");
		return cms_statusCannotStart;
	}
	// The script counts the frames the view runs, which go on while an alert holds the engine.
	if (headless)
		headless->setFrameCounter([&glView] { return glView.getNumberOfFramesRun(); });
	GraphicsViewController viewController(glView, cms_scale);
	ClientAppDelegate delegate(*view, viewController, launch);
	ClientApplication application(*view, glView, viewController, delegate, options.frames);

	// Set active before the launch, so the first focusLost has an active state to leave.
	ApplicationState::set(ApplicationState::S_active);
	// A failed launch returns 1 with ending left empty; the delegate is still destroyed on the way
	// out.
	if (!delegate.didFinishLaunching())
		return cms_statusCannotStart;
	int const status = application.runLoop(hooks);
	// Example: a run ended by --frames 300 logs '300 frames ran; ended after --frames 300'.
	ending = std::to_string(glView.getNumberOfFramesRun()) + " frames ran; " + application.describeEnd();
	return status;
}

std::string ClientApplication::describeEnd() const
{
	// A recorded signal is named even when a close was also requested; with neither, the loop can
	// only have ended at the frame limit.
	if (int const signal = TerminationSignals::getRecordedSignal())
		return "ended by signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
	if (m_closeRequested)
		return "ended by closing the window";
	return "ended after --frames " + std::to_string(m_frameLimit);
}

ClientApplication::ClientApplication(PlatformView & view, EAGLView & glView, GraphicsViewController & viewController, ClientAppDelegate & delegate, int64 const frameLimit) :
	m_view(view),
	m_glView(glView),
	m_viewController(viewController),
	m_delegate(delegate),
	m_frameLimit(frameLimit),
	m_closeRequested(false)
{
}

int ClientApplication::runLoop(Hooks const & hooks)
{
	// The hook runs once, before the first layout pass and so before any frame.
	if (hooks.launched)
		hooks.launched();

	// The first layout pass runs the first frame.
	m_glView.layoutSubviews();

	while (!shouldTerminate())
	{
		m_view.pumpInput(*this);
		// Checked again after the pump, because the pump can deliver closeRequested; breaking here
		// keeps one more frame from running after the close.
		if (shouldTerminate())
			break;
		// False when no frame was due; only then does the thread block, for at most 100 ms, so a
		// signal recorded while idle is noticed within about that time.
		if (!m_glView.runRequestedFrame())
			m_view.waitForEvents(cms_waitMilliseconds);
	}

	if (int const signal = TerminationSignals::getRecordedSignal())
		REPORT_INFORMATION(("ClientApplication: signal %d: terminating", signal));
	// Reached once on every way out of the loop; the status is 0 whatever ended it.
	m_delegate.applicationWillTerminate();
	return cms_statusTerminated;
}

bool ClientApplication::shouldTerminate() const
{
	// A limit of 0 or less means none. Example: with --frames 60 the loop stops once 60 frames
	// have run.
	return m_closeRequested || TerminationSignals::getRecordedSignal() != 0 || (m_frameLimit > 0 && m_glView.getNumberOfFramesRun() >= m_frameLimit);
}

// ======================================================================

void ClientApplication::touchesBegan(Touches const & touches)
{
	m_viewController.touchesBegan(touches);
}

void ClientApplication::touchesMoved(Touches const & touches)
{
	m_viewController.touchesMoved(touches);
}

void ClientApplication::touchesEnded(Touches const & touches)
{
	m_viewController.touchesEnded(touches);
}

void ClientApplication::touchesCancelled(Touches const & touches)
{
	m_viewController.touchesCancelled(touches);
}

void ClientApplication::motionBegan()
{
	m_viewController.motionBegan();
}

void ClientApplication::motionEnded()
{
	m_viewController.motionEnded();
}

void ClientApplication::motionCancelled()
{
	m_viewController.motionCancelled();
}

void ClientApplication::textTyped(std::string const & text)
{
	m_delegate.textTyped(text);
}

void ClientApplication::keyPressed(Key const key)
{
	m_delegate.keyPressed(key);
}

void ClientApplication::keyDown(int32 const keyCode)
{
	m_delegate.keyDown(keyCode);
}

void ClientApplication::keyUp(int32 const keyCode)
{
	m_delegate.keyUp(keyCode);
}

void ClientApplication::wheelStepped(int32 const notches)
{
	m_delegate.wheelStepped(notches);
}

void ClientApplication::focusLost()
{
	// Only an active program resigns; a second focusLost, or one while minimised, does nothing.
	if (ApplicationState::get() != ApplicationState::S_active)
		return;
	ApplicationState::set(ApplicationState::S_inactive);
	m_delegate.applicationWillResignActive();
}

void ClientApplication::focusGained()
{
	if (ApplicationState::get() == ApplicationState::S_active)
		return;
	// A window that gets the focus back without being restored first comes back too.
	if (ApplicationState::get() == ApplicationState::S_background)
		restored();
	ApplicationState::set(ApplicationState::S_active);
	m_delegate.applicationDidBecomeActive();
}

void ClientApplication::minimised()
{
	if (ApplicationState::get() == ApplicationState::S_background)
		return;
	// An active program resigns before entering the background; an already inactive one goes
	// straight to the background.
	focusLost();
	ApplicationState::set(ApplicationState::S_background);
	m_delegate.applicationDidEnterBackground();
}

void ClientApplication::restored()
{
	// Only a minimised program comes back, and it comes back inactive until focusGained.
	if (ApplicationState::get() != ApplicationState::S_background)
		return;
	ApplicationState::set(ApplicationState::S_inactive);
	m_delegate.applicationWillEnterForeground();
}

void ClientApplication::closeRequested()
{
	// Only recorded; the loop sees it after the current pump and ends before the next frame.
	m_closeRequested = true;
}
