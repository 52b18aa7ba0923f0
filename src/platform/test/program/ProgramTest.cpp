#include "ChildProgram.h"

#include "shared/ClientCommandLine.h"

#include "starterDataKit/ClientGameKitFiles.h"
#include "starterDataKit/StarterDataKit.h"

#include "testSupport/TemporaryDirectory.h"
#include "testSupport/TestDataKit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The program and the run command as a person starts them, each in a process of its own,
// with its status and what it wrote read back.
namespace ProgramTestNamespace
{
	char const * const cms_program = QM_PROGRAM;
	char const * const cms_kitWriter = QM_KIT_WRITER;
	char const * const cms_runClient = QM_RUN_CLIENT;
	// No X server listens there.
	char const * const cms_absentDisplay = ":9999";
	// What a row may take of the machine's time.
	double const cms_timeLimitSeconds = 5.0;

	struct Row
	{
		char const * name;
		// The run command's rows go through scripts/run-client.sh on the programs this build made.
		bool throughRunClient;
		std::vector<std::string> arguments;
		int status;
		// Each must be in the standard error (or, with inOutput, the standard output).
		std::vector<std::string> messages;
		bool inOutput = false;
		// The kit's "Client.cfg" for the run; the kit's own when empty.
		std::string clientCfg = std::string();
		// The display the window would open on; none when empty.
		char const * display = nullptr;
		// Root would write where the user cannot: such a row runs as an unprivileged user.
		bool unprivileged = false;
	};

	std::string describe(ChildProgram::Result const & result)
	{
		return "status " + std::to_string(result.status) + ", signal " + std::to_string(result.signal) + ", " + std::to_string(result.seconds) + " s, " + std::to_string(result.cpuSeconds) + " s of processor time\n--- standard output:\n" + result.output + "--- standard error:\n" + result.error;
	}

	std::string getLastLine(std::string const & text)
	{
		size_t const end = text.find_last_not_of('\n');
		if (end == std::string::npos)
			return std::string();
		size_t const start = text.rfind('\n', end);
		return text.substr(start == std::string::npos ? 0 : start + 1, end + 1 - (start == std::string::npos ? 0 : start + 1));
	}

	class ProgramTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			std::filesystem::create_directories(m_user / "share");
			std::filesystem::create_directories(m_user / "cache");
			std::filesystem::create_directories(m_empty / "data");
		}

		ChildProgram makeChild(Row const & row) const
		{
			ChildProgram child;
			child.arguments.push_back(row.throughRunClient ? cms_runClient : cms_program);
			child.arguments.insert(child.arguments.end(), row.arguments.begin(), row.arguments.end());
			child.environment["XDG_DATA_HOME"] = m_user / "share";
			child.environment["XDG_CACHE_HOME"] = m_user / "cache";
			child.environment["DISPLAY"] = row.display ? std::optional<std::string>(row.display) : std::nullopt;
			child.environment["WAYLAND_DISPLAY"] = std::nullopt;
			child.environment["SDL_VIDEODRIVER"] = std::nullopt;
			child.environment["QM_CLIENT_DIR"] = m_runClientTree.getPath();
			child.environment["QM_CLIENT_PROGRAM"] = cms_program;
			child.environment["QM_CLIENT_KIT_WRITER"] = cms_kitWriter;
			child.unprivileged = row.unprivileged;
			return child;
		}

		// Runs every row; each must end on its own, in time, with its status and messages.
		void runRows(std::vector<Row> const & rows, std::function<void(Row const &)> const & before = std::function<void(Row const &)>())
		{
			std::string const kitConfiguration = readWholeFile(m_kit.getPath() + "/Client.cfg");
			for (Row const & row : rows)
			{
				if (row.throughRunClient)
					prepareRunClientTree();
				m_kit.writeFile("Client.cfg", row.clientCfg.empty() ? kitConfiguration : row.clientCfg);
				if (before)
					before(row);
				ChildProgram::Result const result = makeChild(row).run();
				SCOPED_TRACE(row.name);
				EXPECT_FALSE(result.timedOut) << describe(result);
				EXPECT_LT(result.cpuSeconds, cms_timeLimitSeconds) << describe(result);
				EXPECT_EQ(result.signal, 0) << describe(result);
				EXPECT_FALSE(result.coreDumped);
				EXPECT_EQ(result.status, row.status) << describe(result);
				EXPECT_EQ(result.error.find("terminate called"), std::string::npos) << describe(result);
				EXPECT_EQ(result.error.find("FATAL"), std::string::npos) << describe(result);
				std::string const & text = row.inOutput ? result.output : result.error;
				for (std::string const & message : row.messages)
					EXPECT_NE(text.find(message), std::string::npos) << "wanted: " << message << "\n" << describe(result);
				m_last = result;
			}
		}

		// The run command's first start writes the kit into its tree; that is not the time of
		// the row that happens to come first.
		void prepareRunClientTree()
		{
			if (m_runClientTreePrepared)
				return;
			ChildProgram child = makeChild({"prepare", true, {"--help"}, 0, {}});
			ChildProgram::Result const result = child.run();
			ASSERT_EQ(result.status, 0) << describe(result);
			m_runClientTreePrepared = true;
		}

		std::string documents() const { return m_user / "documents"; }
		std::string caches() const { return m_user / "caches"; }

		// The kit's directory and the user's directories are open to others, for the rows that
		// run as an unprivileged user.
		void openToOthers() const
		{
			for (std::string const & path : {m_kit.getPath(), m_user.getPath()})
				chmod(path.c_str(), 0755);
		}

		TestDataKit m_kit;
		TemporaryDirectory m_user;
		TemporaryDirectory m_empty;
		TemporaryDirectory m_runClientTree;
		bool m_runClientTreePrepared = false;
		ChildProgram::Result m_last;
	};
}

using namespace ProgramTestNamespace;

TEST_F(ProgramTest, aBadSetUpGetsOneClearLineAndAStatusInsteadOfAFatalReport)
{
	std::string const kit = m_kit.getPath();
	std::string const empty = m_empty / "data";
	std::string const file = m_user.writeFile("aFile", "not a directory");
	std::string const locked = m_user / "locked";
	ASSERT_EQ(mkdir(locked.c_str(), 0), 0);
	openToOthers();

	std::vector<std::string> const headless = {"--data-dir", kit, "--headless", "--frames", "3"};
	auto withHeadless = [&headless](std::vector<std::string> const & more) {
		std::vector<std::string> arguments = headless;
		arguments.insert(arguments.end(), more.begin(), more.end());
		return arguments;
	};
	// The runs that start draw nothing, so that each is quick on a busy machine (after the
	// row's own entries, which may test what comes before any section).
	auto startingHeadless = [&withHeadless](std::vector<std::string> more) {
		more.insert(more.end(), {"[ClientEngine/SetupClientEngine]", "renderer=null"});
		return withHeadless(more);
	};
	std::string const randomBytes("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\xff\xfe=[\x01\x02\n\x7f\x80", 25);

	std::vector<Row> const rows = {
		// The data directory: none, one that holds no kit, one that lacks a file of the kit.
		{"emptyDataDirectory", false, {"--data-dir", empty, "--headless", "--frames", "3"}, 2, {"the data directory '" + empty + "' holds no starter data kit (\"Client.cfg\" is missing); write the starter data kit there with 'writeStarterDataKit " + empty + "'"}},
		{"missingDataDirectory", false, {"--data-dir", empty + "/nothing", "--headless"}, 2, {"the data directory '" + empty + "/nothing' does not exist; write the starter data kit there with 'writeStarterDataKit"}},
		// Every size the command line takes starts; the glyph atlas bounds the shorter side.
		{"sizeThatOutgrowsTheGlyphAtlas", true, {"--headless", "--frames", "3", "--size", "8192x8192"}, 2, {"the shorter side at most 7386 (the fonts of a larger one outgrow the glyph atlas), not '8192x8192'"}},
		{"windowThatOutgrowsTheGlyphAtlas", true, {"--size", "16384x16384"}, 2, {"not '16384x16384'"}, false, std::string(), cms_absentDisplay},
		{"zeroSize", false, withHeadless({"--size", "0x0"}), 2, {"not '0x0'"}},
		{"negativeFrames", false, withHeadless({"--frames", "-1"}), 2, {"--frames wants a number from 1 to 1000000000, not '-1'"}},
		{"unknownFlag", false, withHeadless({"--fullscreen"}), 2, {"unknown option '--fullscreen'"}},
		// The configuration: the run goes on, and a warning names the source and its first
		// line that is not an entry.
		{"clientCfgOfRandomBytes", false, startingHeadless({}), 0, {"WARNING ConfigFile: Client.cfg line 1: not an entry, ignored: '\\x89PNG'"}, false, randomBytes},
		{"clientCfgOfTextJunk", false, startingHeadless({}), 0, {"WARNING ConfigFile: Client.cfg line 2: not an entry, ignored: 'this is no configuration'"}, false, "// a comment\nthis is no configuration\n[A]\nb=c\n"},
		{"unknownRenderer", false, headless, 0, {"WARNING SetupClientEngine: unknown renderer \"vulkan9000\": the null renderer draws (the renderers are \"opengl_ff\" and \"null\")"}, false, "[ClientEngine/SetupClientEngine]\nrenderer=vulkan9000\n"},
		{"commandLineNonsense", false, startingHeadless({"[Nonsense] garbage"}), 0, {"WARNING ConfigFile: the command line: not an entry, ignored: 'garbage'"}},
		{"commandLineEqualsSigns", false, startingHeadless({"====="}), 0, {"WARNING ConfigFile: the command line: a key outside any [section], ignored: '====='"}},
		// The window path never runs where nothing would show it.
		{"displayWithoutServer", true, {"--frames", "3"}, 1, {"quillmarch: cannot open a window", "; without a display, run with --headless"}, false, std::string(), cms_absentDisplay},
		{"noDisplay", true, {"--frames", "3"}, 1, {"quillmarch: cannot open a window", "run with --headless"}},
		// What the program answers by itself reaches it before any display is asked for.
		{"runClientHelpWithoutDisplay", true, {"--help"}, 0, {"usage: quillmarch --data-dir DIR"}, true},
		{"runClientBadFlagWithoutDisplay", true, {"--bogus"}, 2, {"quillmarch: unknown option '--bogus'"}},
		{"help", false, {"--help"}, 0, {"--headless           no window: each frame is drawn with OpenGL ES into the view's own"}, true},
		// The user's directories: each must be a directory the program can write.
		{"documentsDirectoryIsAFile", false, withHeadless({"--documents-dir", file}), 2, {"quillmarch: --documents-dir '" + file + "' cannot be used: '" + file + "' is not a directory"}},
		{"documentsDirectoryUnderAFile", false, withHeadless({"--documents-dir", file + "/below"}), 2, {"quillmarch: --documents-dir '" + file + "/below' cannot be used: '" + file + "' is not a directory"}},
		{"documentsDirectoryNotWritable", false, withHeadless({"--documents-dir", locked}), 2, {"quillmarch: --documents-dir '" + locked + "' cannot be used: it cannot be written: Permission denied"}, false, std::string(), nullptr, true},
		{"cachesDirectoryIsAFile", false, withHeadless({"--caches-dir", file}), 2, {"quillmarch: --caches-dir '" + file + "' cannot be used: '" + file + "' is not a directory"}},
		{"cachesDirectoryUnderAFile", false, withHeadless({"--caches-dir", file + "/below"}), 2, {"quillmarch: --caches-dir '" + file + "/below' cannot be used: '" + file + "' is not a directory"}},
		{"cachesDirectoryNotWritable", false, withHeadless({"--caches-dir", locked}), 2, {"quillmarch: --caches-dir '" + locked + "' cannot be used: it cannot be written: Permission denied"}, false, std::string(), nullptr, true},
	};
	runRows(rows);
}

TEST_F(ProgramTest, aKitThatLacksAFileIsNamedByThatFile)
{
	std::string const missing = StarterDataKit::getFiles().back().fileName;
	ASSERT_TRUE(m_kit.removeFile(missing));
	runRows({{"kitWithoutAFile", false, {"--data-dir", m_kit.getPath(), "--headless"}, 2, {"holds no starter data kit (\"" + missing + "\" is missing)"}}});
}

// The con table is one of the files start-up requires: without it the program does not start.
TEST_F(ProgramTest, aKitWithoutTheConTableDoesNotStart)
{
	ASSERT_TRUE(m_kit.removeFile(ClientGameKitFiles::cms_conTableName));
	runRows({{"kitWithoutTheConTable", false, {"--data-dir", m_kit.getPath(), "--headless", "--frames", "3"}, 2, {"holds no starter data kit (\"" + std::string(ClientGameKitFiles::cms_conTableName) + "\" is missing)"}}});
}

TEST_F(ProgramTest, aHeadlessRunsLogEndsWithItsFramesAndHowItEnded)
{
	runRows({{"headless", false, {"--data-dir", m_kit.getPath(), "--headless", "--frames", "3", "[ClientEngine/SetupClientEngine]", "renderer=null"}, 0, {}}});
	EXPECT_EQ(getLastLine(m_last.error), "quillmarch: 3 frames ran; ended after --frames 3, status 0");
}

TEST_F(ProgramTest, theLargestSizeTheCommandLineTakesRunsAndOnePixelMoreIsRefused)
{
	std::string const side = std::to_string(ClientCommandLine::cms_maximumSide);
	std::string const shorter = std::to_string(ClientCommandLine::cms_maximumShorterSide);
	std::string const beyond = std::to_string(ClientCommandLine::cms_maximumShorterSide + 1);
	// The fonts and their atlas are made whatever the renderer; the null one spares a frame of
	// a gigabyte on the software renderer.
	runRows({
		{"largest", false, {"--data-dir", m_kit.getPath(), "--headless", "--frames", "1", "--size", side + "x" + shorter, "[ClientEngine/SetupClientEngine]", "renderer=null"}, 0, {"quillmarch: 1 frames ran"}},
		{"largestShorterSideFirst", false, {"--data-dir", m_kit.getPath(), "--headless", "--frames", "1", "--size", shorter + "x" + shorter, "[ClientEngine/SetupClientEngine]", "renderer=null"}, 0, {"quillmarch: 1 frames ran"}},
		{"smallest", false, {"--data-dir", m_kit.getPath(), "--headless", "--frames", "1", "--size", "1x1", "[ClientEngine/SetupClientEngine]", "renderer=null"}, 0, {"quillmarch: 1 frames ran"}},
		{"onePixelMore", false, {"--data-dir", m_kit.getPath(), "--headless", "--frames", "1", "--size", side + "x" + beyond}, 2, {"with the shorter side at most " + shorter + " ", "not '" + side + "x" + beyond + "'"}},
	});
}

TEST_F(ProgramTest, runClientWritesTheKitAgainOnlyWhenItsWriterChanged)
{
	// A writer of its own, whose time can be changed without touching the build's.
	std::string const writer = m_user / "writeStarterDataKit";
	std::filesystem::copy_file(cms_kitWriter, writer);
	std::string const planted = m_runClientTree / "data/planted";
	Row const row = {"runClient", true, {"--headless", "--frames", "1", "[ClientEngine/SetupClientEngine]", "renderer=null"}, 0, {}};
	auto run = [this, &row, &writer] {
		ChildProgram child = makeChild(row);
		child.environment["QM_CLIENT_KIT_WRITER"] = writer;
		ChildProgram::Result const result = child.run();
		EXPECT_EQ(result.status, 0) << describe(result);
	};

	run();
	ASSERT_TRUE(std::filesystem::exists(m_runClientTree / "data/Client.cfg"));
	m_runClientTree.writeFile("data/planted", "kept while the writer stays");
	run();
	EXPECT_TRUE(std::filesystem::exists(planted));

	std::filesystem::last_write_time(writer, std::filesystem::last_write_time(writer) + std::chrono::seconds(1));
	run();
	EXPECT_FALSE(std::filesystem::exists(planted));
	EXPECT_TRUE(std::filesystem::exists(m_runClientTree / "data/Client.cfg"));
}

TEST_F(ProgramTest, underXvfbTheWindowOpensOnARealDisplay)
{
	// Only where the machine has a display server to start; nothing else needs one.
	std::string xvfbRun;
	for (char const * const directory : {"/usr/bin", "/usr/local/bin", "/bin"})
		if (access((std::string(directory) + "/xvfb-run").c_str(), X_OK) == 0)
			xvfbRun = std::string(directory) + "/xvfb-run";
	if (xvfbRun.empty())
		GTEST_SKIP() << "no xvfb-run on this machine";

	ChildProgram child = makeChild({"window", false, {}, 0, {}});
	child.arguments = {xvfbRun, "-a", cms_program, "--data-dir", m_kit.getPath(), "--frames", "3"};
	// Starting the server takes its own time.
	child.timeLimitSeconds = 60.0;
	// On X11 the GL driver is unloaded before the leak check runs, so what it keeps cannot be
	// told from the program's own; the headless runs check the program's leaks.
	char const * const asanOptions = getenv("ASAN_OPTIONS");
	child.environment["ASAN_OPTIONS"] = std::string(asanOptions ? asanOptions : "") + ":detect_leaks=0";
	ChildProgram::Result const result = child.run();
	EXPECT_EQ(result.status, 0) << describe(result);
	EXPECT_NE(result.error.find("Sdl2View: a window of 1136x640 on SDL's \"x11\" video driver"), std::string::npos) << describe(result);
	EXPECT_EQ(getLastLine(result.error), "quillmarch: 3 frames ran; ended after --frames 3, status 0");
}
