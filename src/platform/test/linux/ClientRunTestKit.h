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
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

inline std::string getWorkingDirectory()
{
	char buffer[PATH_MAX];
	return getcwd(buffer, sizeof(buffer)) ? std::string(buffer) : std::string();
}

// Every entry below a directory (only its own with `recursive` false), each with its size
// and modification time: two snapshots around a run differ where the run wrote.
inline std::map<std::string, std::string> snapshotDirectory(std::filesystem::path const & directory, bool const recursive = true)
{
	std::map<std::string, std::string> entries;
	std::error_code error;
	auto const note = [&entries](std::filesystem::directory_entry const & entry) {
		std::error_code failed;
		uintmax_t const size = entry.is_regular_file(failed) ? entry.file_size(failed) : 0;
		auto const time = entry.last_write_time(failed).time_since_epoch().count();
		entries[entry.path().string()] = std::to_string(size) + " bytes, written at " + std::to_string(time);
	};
	if (recursive)
		for (auto const & entry : std::filesystem::recursive_directory_iterator(directory, error))
			note(entry);
	else
		for (auto const & entry : std::filesystem::directory_iterator(directory, error))
			note(entry);
	entries[directory.string()] = error ? "unreadable" : "read";
	return entries;
}

// The entries that differ between two snapshots, each named with what became of it.
inline std::vector<std::string> changesBetween(std::map<std::string, std::string> const & before, std::map<std::string, std::string> const & after)
{
	std::vector<std::string> changes;
	for (auto const & [path, state] : after)
	{
		auto const earlier = before.find(path);
		if (earlier == before.end())
			changes.push_back("new: " + path);
		else if (earlier->second != state)
			changes.push_back("changed: " + path);
	}
	for (auto const & [path, state] : before)
		if (after.find(path) == after.end())
			changes.push_back("gone: " + path);
	return changes;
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
		m_threadsAtSetUp = countThreads();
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
		return runInChild([extra] { return extra; }, hooks, answer);
	}

	// The same, forked before the test starts a thread of its own: a thread that holds a lock
	// of the allocator (the sanitizer's among them) at the fork leaves it locked in the child
	// for good. Whatever threads the test needs (its servers) `afterFork` starts in this process,
	// after the fork; the arguments it answers reach the child through a pipe. Every wait is
	// bounded: a child that has not ended within two minutes is killed (status -1).
	int runInChild(std::function<std::vector<std::string>()> const & afterFork, ClientApplication::Hooks const & hooks, std::function<int(int)> const & answer)
	{
		// Threads that were there before the test (the name resolver's workers of earlier
		// runs, parked between look-ups) are left to be.
		if (countThreads() > m_threadsAtSetUp)
		{
			ADD_FAILURE() << "runInChild: the test started threads before the fork (" << threadNames() << "); start them in afterFork";
			return -1;
		}
		int ends[2];
		if (pipe(ends) != 0)
			return -1;
		pid_t const child = fork();
		if (child == 0)
		{
			close(ends[1]);
			std::string text;
			bool const read = readAll(ends[0], text);
			close(ends[0]);
			if (!read)
				_exit(254);
			std::vector<std::string> extra;
			for (size_t start = 0, end; start < text.size(); start = end + 1)
			{
				end = text.find('\n', start);
				extra.push_back(text.substr(start, end - start));
			}
			int const status = run(extra, hooks);
			_exit(answer ? answer(status) : status);
		}
		close(ends[0]);
		if (child < 0)
		{
			close(ends[1]);
			return -1;
		}
		std::string text;
		for (std::string const & argument : afterFork())
			text += argument + "\n";
		bool const written = write(ends[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
		close(ends[1]);
		if (!written)
		{
			kill(child, SIGKILL);
			waitpid(child, nullptr, 0);
			return -1;
		}
		return waitBounded(child);
	}

	// Whether the program has not run in this process: a run leaves threads for the process's
	// life (the name resolver's workers), which a forked child would lack, and statics.
	static bool isProcessFresh()
	{
		return countThreads() == 1;
	}

	// This test alone in a new process of the test program (for a test that forks, when an
	// earlier test ran the program here); its exit status, -1 when it does not end in time.
	static int rerunInFreshProcess()
	{
		::testing::TestInfo const * const test = ::testing::UnitTest::GetInstance()->current_test_info();
		std::string const filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
		char const * const argv[] = {"/proc/self/exe", filter.c_str(), nullptr};
		pid_t const child = fork();
		if (child == 0)
		{
			execv(argv[0], const_cast<char * const *>(argv));
			_exit(253);
		}
		return child < 0 ? -1 : waitBounded(child);
	}

	// The child's exit status; a child that has not ended within two minutes is killed (-1).
	static int waitBounded(pid_t const child)
	{
		int status = -1;
		for (int waited = 0; waited < 120000; waited += 5)
		{
			if (waitpid(child, &status, WNOHANG) == child)
				return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
			usleep(5000);
		}
		kill(child, SIGKILL);
		waitpid(child, &status, 0);
		return -1;
	}

	static int countThreads()
	{
		int count = 0;
		for (auto const & entry : std::filesystem::directory_iterator("/proc/self/task"))
			count += entry.is_directory() ? 1 : 0;
		return count;
	}

	static std::string threadNames()
	{
		std::string names;
		for (auto const & entry : std::filesystem::directory_iterator("/proc/self/task"))
		{
			std::string name = readWholeFile(entry.path() / "comm");
			name.erase(name.find_last_not_of('\n') + 1);
			names += (names.empty() ? "" : ", ") + name;
		}
		return names;
	}

	// Everything until the writer closes, within ten seconds.
	static bool readAll(int const descriptor, std::string & text)
	{
		pollfd ready{descriptor, POLLIN, 0};
		char buffer[4096];
		while (poll(&ready, 1, 10000) == 1)
		{
			ssize_t const count = ::read(descriptor, buffer, sizeof(buffer));
			if (count <= 0)
				return count == 0;
			text.append(buffer, static_cast<size_t>(count));
		}
		return false;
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
	int m_threadsAtSetUp = 0;
};

#endif
