#ifndef INCLUDED_ClientRunTestKit_H
#define INCLUDED_ClientRunTestKit_H

#include "linux/ClientApplication.h"

#include "shared/core/CallChain.h"
#include "shared/window/WindowManager.h"

#include "testSupport/InjectedClock.h"
#include "testSupport/RecordingWindow.h"
#include "testSupport/TemporaryDirectory.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

inline std::string getWorkingDirectory()
{
	char buffer[PATH_MAX];
	return getcwd(buffer, sizeof(buffer)) ? std::string(buffer) : std::string();
}

// The program run headless on a test kit, with the user directories in a temporary
// directory, in the test's process or a child of its own:
//
//   ScriptedInput input;
//   ClientApplication::Hooks hooks = recordingHooks({});
//   hooks.input = &input;
//   EXPECT_EQ(run({"--frames", "4"}, hooks), 0);
class ClientRunTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ms_exitEntryRan = false;
	}

	std::string documents() const { return m_user / "documents"; }
	std::string caches() const { return m_user / "caches"; }

	int run(std::vector<std::string> const & extra, ClientApplication::Hooks const & hooks = ClientApplication::Hooks())
	{
		std::vector<std::string> arguments{"quillmarch", "--data-dir", m_kit.getPath(), "--documents-dir", documents(), "--caches-dir", caches(), "--headless"};
		arguments.insert(arguments.end(), extra.begin(), extra.end());
		// Last, so that it closes whatever entries the test gave.
		arguments.insert(arguments.end(), {"[ClientEngine/SetupClientEngine]", "renderer=" + m_renderer});
		std::vector<char const *> argv;
		for (std::string const & argument : arguments)
			argv.push_back(argument.c_str());
		return ClientApplication::run(static_cast<int>(argv.size()), argv.data(), hooks);
	}

	// A start in a process of its own, as the program starts; its exit status, or what
	// `answer` makes of it there.
	int runInChild(std::vector<std::string> const & extra, ClientApplication::Hooks const & hooks = ClientApplication::Hooks(), std::function<int(int)> const & answer = std::function<int(int)>())
	{
		pid_t const child = fork();
		if (child == 0)
		{
			int const status = run(extra, hooks);
			_exit(answer ? answer(status) : status);
		}
		int status = -1;
		waitpid(child, &status, 0);
		return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	}

	// After the launch, a window that records its updates and the working directory and
	// takes the given times on the injected clock; the ExitChain notes that it ran.
	ClientApplication::Hooks recordingHooks(std::vector<double> const & frameSeconds)
	{
		ClientApplication::Hooks hooks;
		hooks.launched = [this, frameSeconds] {
			ExitChain::add(&noteExit, "ClientRunTest");
			WindowManager::addWindow(new RecordingWindow(m_events, [this, frameSeconds](WindowEvent const &) {
				m_directories.push_back(getWorkingDirectory());
				if (m_frame < frameSeconds.size())
					m_clock.advanceSeconds(frameSeconds[m_frame]);
				++m_frame;
			}));
		};
		return hooks;
	}

	// The engine frames the recording window saw.
	size_t getUpdates() const
	{
		return RecordingWindow::getUpdateTimes(m_events).size();
	}

	static void noteExit()
	{
		ms_exitEntryRan = true;
	}

	static inline bool ms_exitEntryRan = false;

	// The runs draw nothing unless a test asks for the GL renderer ("opengl_ff").
	std::string m_renderer = "null";
	ScopedThrowingErrorHandler m_errors;
	InjectedClock m_clock;
	TestDataKit m_kit;
	TemporaryDirectory m_user;
	std::vector<WindowEvent> m_events;
	std::vector<std::string> m_directories;
	size_t m_frame = 0;
};

#endif
