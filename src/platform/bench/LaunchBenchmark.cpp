// The program's launch to the account window's first frame, headless with the null renderer,
// beside the plainest way to do the start-up's file work: opening and reading once every
// file the launch opens, as the file system's access events of a launch in this run list them.
#include "linux/ClientApplication.h"

#include "testSupport/LoopbackPeer.h"
#include "testSupport/TemporaryDirectory.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>
#include <vector>

namespace LaunchBenchmarkNamespace
{
	// A kit and user directories; the servers' addresses on 127.0.0.1 where nothing listens,
	// so that the account window's first look-ups end at once.
	class Launch
	{
	public:
		Launch()
		{
			std::string const port = std::to_string(LoopbackServer::findRefusingPort());
			m_arguments = {"quillmarch", "--data-dir", m_kit.getPath(), "--documents-dir", m_user / "documents", "--caches-dir", m_user / "caches", "--headless", "--frames", "1", "[ClientProject/GameWindow]", "authServerAddress=127.0.0.1", "authServerPort=" + port, "webServerAddress=127.0.0.1", "webServerPort=" + port, "[ClientEngine/SetupClientEngine]", "renderer=null"};
		}

		int run()
		{
			ScopedThrowingErrorHandler errors;
			std::vector<char const *> argv;
			for (std::string const & argument : m_arguments)
				argv.push_back(argument.c_str());
			return ClientApplication::run(static_cast<int>(argv.size()), argv.data(), ClientApplication::Hooks());
		}

		// The files one launch opens, from the access events of every directory of the kit and
		// the user directories (made by a launch before).
		std::vector<std::string> listOpenedFiles()
		{
			int const watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
			std::map<int, std::string> directories;
			for (std::string const & top : {m_kit.getPath(), m_user.getPath()})
			{
				directories[inotify_add_watch(watcher, top.c_str(), IN_OPEN)] = top;
				for (auto const & entry : std::filesystem::recursive_directory_iterator(top))
					if (entry.is_directory())
						directories[inotify_add_watch(watcher, entry.path().c_str(), IN_OPEN)] = entry.path().string();
			}
			run();
			std::set<std::string> files;
			alignas(inotify_event) char buffer[65536];
			ssize_t length;
			while ((length = read(watcher, buffer, sizeof(buffer))) > 0)
				for (char const * at = buffer; at < buffer + length;)
				{
					inotify_event const * const event = reinterpret_cast<inotify_event const *>(at);
					if (event->len > 0 && !(event->mask & IN_ISDIR))
						files.insert(directories[event->wd] + "/" + event->name);
					at += sizeof(inotify_event) + event->len;
				}
			close(watcher);
			std::vector<std::string> existing;
			for (std::string const & file : files)
				if (std::filesystem::is_regular_file(file))
					existing.push_back(file);
			return existing;
		}

	private:
		TestDataKit m_kit;
		TemporaryDirectory m_user;
		std::vector<std::string> m_arguments;
	};
}

using namespace LaunchBenchmarkNamespace;

static void BM_launchToTheAccountWindowsFirstFrame(benchmark::State & state)
{
	Launch launch;
	if (launch.run() != 0)
	{
		state.SkipWithError("the launch failed");
		return;
	}
	for (auto _ : state)
		benchmark::DoNotOptimize(launch.run());
}
BENCHMARK(BM_launchToTheAccountWindowsFirstFrame)->Unit(benchmark::kMillisecond);

static void BM_referenceOpenAndReadEveryFileTheLaunchOpens(benchmark::State & state)
{
	Launch launch;
	launch.run();
	std::vector<std::string> const files = launch.listOpenedFiles();
	if (files.empty())
	{
		state.SkipWithError("no file opened");
		return;
	}
	std::vector<char> buffer(1 << 16);
	size_t bytes = 0;
	for (auto _ : state)
	{
		bytes = 0;
		for (std::string const & file : files)
		{
			std::FILE * const stream = std::fopen(file.c_str(), "rb");
			if (!stream)
				continue;
			size_t count;
			while ((count = std::fread(buffer.data(), 1, buffer.size(), stream)) > 0)
				bytes += count;
			std::fclose(stream);
		}
		benchmark::DoNotOptimize(bytes);
	}
	state.counters["files"] = static_cast<double>(files.size());
	state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_referenceOpenAndReadEveryFileTheLaunchOpens)->Unit(benchmark::kMillisecond);
