// The program's launch to the account window's first frame, headless with the null renderer,
// beside the plainest way to do the start-up's file work and its glyphs: opening and reading
// once every file the launch opens, as the file system's access events of a launch in this run
// list them, and FreeType rendering each character of the kit's font table at each of its
// sizes into a buffer (the launch's 640 rows are the table's reference height).
#include "linux/ClientApplication.h"

#include "starterDataKit/FontKitFiles.h"

#include "testSupport/LoopbackPeer.h"
#include "testSupport/TemporaryDirectory.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <benchmark/benchmark.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>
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

		std::string getFacePath() const
		{
			return m_kit.getPath() + "/" + FontKitFiles::cms_faceName;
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
	std::string const facePath = launch.getFacePath();
	std::vector<FontKitFiles::KitFont> const fonts = FontKitFiles::getFonts();
	std::string const characters = FontKitFiles::getCharacters();
	std::vector<char> buffer(1 << 16);
	std::vector<unsigned char> face;
	std::vector<unsigned char> glyphs;
	size_t bytes = 0;
	for (auto _ : state)
	{
		bytes = 0;
		for (std::string const & file : files)
		{
			std::FILE * const stream = std::fopen(file.c_str(), "rb");
			if (!stream)
				continue;
			bool const isFace = file == facePath;
			if (isFace)
				face.clear();
			size_t count;
			while ((count = std::fread(buffer.data(), 1, buffer.size(), stream)) > 0)
			{
				bytes += count;
				if (isFace)
					face.insert(face.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(count));
			}
			std::fclose(stream);
		}

		glyphs.clear();
		FT_Library library = nullptr;
		FT_Face typeface = nullptr;
		if (FT_Init_FreeType(&library) != 0 || FT_New_Memory_Face(library, face.data(), static_cast<FT_Long>(face.size()), 0, &typeface) != 0)
		{
			state.SkipWithError("the kit's face could not be opened");
			break;
		}
		for (FontKitFiles::KitFont const & font : fonts)
		{
			FT_Set_Pixel_Sizes(typeface, 0, static_cast<FT_UInt>(font.size));
			for (char const character : characters)
			{
				if (FT_Load_Char(typeface, static_cast<FT_ULong>(character), FT_LOAD_RENDER) != 0)
					continue;
				FT_Bitmap const & bitmap = typeface->glyph->bitmap;
				for (unsigned int row = 0; row < bitmap.rows; ++row)
				{
					unsigned char const * const start = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
					glyphs.insert(glyphs.end(), start, start + bitmap.width);
				}
			}
		}
		FT_Done_Face(typeface);
		FT_Done_FreeType(library);
		benchmark::DoNotOptimize(bytes);
		benchmark::DoNotOptimize(glyphs.data());
	}
	state.counters["files"] = static_cast<double>(files.size());
	state.counters["bytes"] = static_cast<double>(bytes);
	state.counters["glyphBytes"] = static_cast<double>(glyphs.size());
}
BENCHMARK(BM_referenceOpenAndReadEveryFileTheLaunchOpens)->Unit(benchmark::kMillisecond);
