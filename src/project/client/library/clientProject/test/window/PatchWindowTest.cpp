/*
 * Tests the patch window end to end against a test login server and a test patch server on the
 * loopback address. The fixture logs in through an AccountConnectingWindow, answers with a list of
 * files, then drives both servers frame by frame until the patch window fetches, writes or rejects
 * each file. Caches is a temporary directory beside an "outside" directory holding a file that no
 * case may change, and the platform bridge is swapped for one that reports that Caches path. Every
 * notice in the table is titled with its own name, so each failure is identified by the title of
 * the notice on top.
 */
#include "WindowTestKit.h"

#include "shared/window/AccountConnectingWindow.h"
#include "shared/window/AccountWindow.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/PatchWindow.h"

#include "shared/network/AsyncDnsResolver.h"
#include "shared/network/PatchConnection.h"
#include "shared/network/UserAuthConnection.h"

#include "shared/userInterface/StateUiControl.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "clientTestSupport/TestLoginServer.h"
#include "clientTestSupport/TestPatchServer.h"
#include "testSupport/RsaTestKeyPair.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace WindowTestKit;

namespace PatchWindowTestNamespace
{
	RsaTestKeyPair const & getKeys()
	{
		return RsaTestKeyPair::getShared();
	}

	NetworkAddress loopback(uint16_t const port)
	{
		return NetworkAddress(cg_loopbackIpv4, port);
	}

	TestLoginServer::FileEntry entry(std::string const & name, std::string const & bytes, bool withCrc = true)
	{
		TestLoginServer::FileEntry file;
		file.name = name;
		// withCrc false lists the file with a CRC of 0. The first test uses this for a disk copy
		// of the right length but other bytes, and still expects it to be fetched.
		file.crc = withCrc ? TestLoginServer::dataCrc(bytes) : 0;
		file.length = static_cast<uint32_t>(bytes.size());
		return file;
	}

	std::vector<std::string> listAll(std::string const & root)
	{
		std::vector<std::string> names;
		// Names are made relative to root and sorted, so directories are included in a fixed
		// order, for example "system" before "system/crc0.tab".
		for (auto const & item : std::filesystem::recursive_directory_iterator(root))
			names.push_back(std::filesystem::relative(item.path(), root).string());
		std::sort(names.begin(), names.end());
		return names;
	}

	// The recording platform with a Caches directory of the test's.
	class CachesPlatform : public RecordingBridgeImplementation
	{
	public:
		// cachesPath is set in SetUp before this platform is installed, so the client sees the
		// temporary Caches.
		std::string getCachesPath() override { return cachesPath; }
		std::string cachesPath;
	};

	// The connecting window's login over the test login server, answered with a list of files,
	// then the patch servers; the Caches directory is a temporary directory beside one that
	// stands for the rest of the disk.
	class PatchWindowTest : public WindowFixture
	{
	public:
		void SetUp() override
		{
			// The public key file is named with the same number that openPatchWindow later passes
			// to authenticateSuccess.
			m_kit.writeFile(RsaTestKeyPair::getPublicKeyFileName(62020), getKeys().getPublicKeyDer());
			m_caches = m_root / "Caches";
			std::filesystem::create_directory(m_caches);
			std::filesystem::create_directory(m_root / "outside");
			// Every case checks that this file outside Caches still holds "precious" and that
			// nothing is added beside it.
			m_root.writeFile("outside/victim.tab", "precious");
			m_cachesPlatform.cachesPath = m_caches;
			// Each notice's title is its name, its text the file's name.
			DataFileBuilder table;
			table.form("NOTT").form("0002");
			// The default entry has an empty text, so an unlisted notice would show only the title
			// "default".
			table.chunk("DFLT").str("default").str("default").str("").end();
			for (char const * const name : {"disconnect", "connect_fail", "patch_no_files", "patch_write_failed", "patch_abort_write", "patch_abort"})
				table.chunk("DATA").str(name).str(name).str("%FILENAME%").end();
			table.end().end();
			m_kit.writeFile("system/notify_table.xml", table.toIff());
			WindowFixture::SetUp();
			// documentsPath is taken after the base SetUp, and only then is the bridge replaced by
			// the caches platform.
			m_cachesPlatform.documentsPath = m_documents.getPath();
			ClientBridge::remove();
			ClientBridge::install(&m_cachesPlatform);
			GameWindow::setAccountName("player@example.com");
			GameWindow::setPassword("patch pass");
			GameWindow::setAccountType(GameWindow::AT_own);
		}

		void TearDown() override
		{
			// Clears the window stack before the base teardown, including windows left behind when
			// an assertion ended a test early.
			WindowManager::removeAllWindows();
			WindowFixture::TearDown();
		}

		static void frame()
		{
			// DNS answers are delivered before the manager alters, so a connection waiting on a
			// lookup can move on in the same frame. Every server helper receives this as its
			// per-step callback.
			AsyncDnsResolver::deliverAnswers();
			WindowManager::alter(0.01f);
		}

		static std::string topName()
		{
			Window const * const top = WindowManager::getTopWindow();
			return top ? top->getName() : std::string();
		}

		// The full-screen window beneath the notice (an account window may open a cutscene).
		static bool isAccountWindowBeneath()
		{
			// Walks down from the top through getNext, so an account window counts however deep it
			// lies beneath the notice.
			for (Window const * window = WindowManager::getTopWindow(); window; window = window->getNext())
				if (std::string(window->getName()) == "AccountWindow")
					return true;
			return false;
		}

		// Logs in and answers with the files: the patch window opens.
		PatchWindow * openPatchWindow(std::vector<TestLoginServer::FileEntry> const & files)
		{
			// Any failed login step returns null, and callers assert against that. The code
			// version and credentials are read only to complete the exchange.
			new AccountConnectingWindow(loopback(m_login.getPort()), loopback(80));
			uint32_t codeVersion = 0;
			TestLoginServer::Credentials credentials;
			if (!m_login.acceptClient(&frame) || !m_login.runCheck(&frame, true, 0, codeVersion) || !m_login.receiveCredentials(credentials, &frame))
				return nullptr;
			// The success message carries the file list. The patch window is then awaited as the
			// top window rather than assumed.
			if (!m_login.send("UserAuthenticateSuccess_0001", TestLoginServer::authenticateSuccess(62020, files, std::string(16, 'a'), false)))
				return nullptr;
			if (!pumpUntil([&] { return topName() == "PatchWindow"; }, &frame))
				return nullptr;
			// The cast relies on the pump having just seen the name PatchWindow on top.
			return static_cast<PatchWindow *>(WindowManager::getTopWindow());
		}

		// The patch servers the window asked for: the one at the port.
		bool givePatchServer(uint16_t const port)
		{
			// Exactly one address is offered, which lets failure cases point it at a refusing port
			// instead.
			return m_login.send("PatchServerAddressResponse", TestLoginServer::patchServerAddresses({{cg_loopbackIpv4, port}}));
		}

		int searchLocationRebuilds() const
		{
			int count = 0;
			// rfind at position 0 is a prefix test. Callers compare the count before and after a
			// run, so only the difference matters.
			for (std::string const & line : m_errors.informations())
				count += line.rfind("Added searchPath", 0) == 0 ? 1 : 0;
			return count;
		}

		TemporaryDirectory m_root;
		std::string m_caches;
		CachesPlatform m_cachesPlatform;
		TestLoginServer m_login{getKeys()};
		TestPatchServer m_patch;
	};
}

using namespace PatchWindowTestNamespace;

TEST_F(PatchWindowTest, fetchesTheMissingFilesLastFirstInPartsAndLogsInAgainAfterTheReset)
{
	std::string const right = "a file already right on disk";
	std::string const sameLength = "the server's version";
	std::string const missing = "a missing file of three parts, which the patch server sends";
	m_kit.writeFile("system/right.tab", right);
	// The disk copy has the same length as the server's but other bytes, so only its content tells
	// it apart.
	m_kit.writeFile("system/crc0.tab", std::string(sameLength.size(), 'x'));
	m_patch.addFile("system/crc0.tab", sameLength);
	m_patch.addFile("system/missing.tab", missing);
	// The 59-byte missing file comes as parts of 24, 24 and 11. The server counts two part
	// requests for them, and the 20-byte crc0.tab fits in one part and adds none.
	m_patch.setPartSize(24);
	// A name listed twice is checked and fetched once.
	PatchWindow * const window = openPatchWindow({entry("system/right.tab", right), entry("system/crc0.tab", sameLength, false), entry("system/missing.tab", missing), entry("system/right.tab", right)});
	ASSERT_NE(window, nullptr);
	EXPECT_EQ(window->getTotalFiles(), 2);
	EXPECT_EQ(window->getFiles().size(), 2u);
	EXPECT_EQ(window->getFloat(CrcString("patch|totalCompletionRatio")), 0.0f);
	EXPECT_EQ(window->getFloat(CrcString("patch|fileCompletionRatio")), 0.0f);
	EXPECT_NE(std::find(m_errors.informations().begin(), m_errors.informations().end(), "Skipping system/right.tab"), m_errors.informations().end());

	ASSERT_TRUE(m_login.receivePatchAddressRequest(&frame));
	EXPECT_EQ(window->getString(CrcString("patch|caption")), "Connecting to PatchServer...");
	ASSERT_TRUE(givePatchServer(m_patch.getPort()));
	ASSERT_TRUE(m_patch.acceptClient(&frame));
	// The first file: the last entry, in three parts.
	ASSERT_TRUE(m_patch.serve([&] { return window->getFiles().size() == 1; }, &frame));
	EXPECT_EQ(window->getFloat(CrcString("patch|totalCompletionRatio")), 0.5f);
	EXPECT_EQ(window->getFloat(CrcString("patch|fileCompletionRatio")), 1.0f);
	EXPECT_EQ(m_patch.getPartRequests(), 2);
	EXPECT_EQ(readWholeFile(m_caches + "/system/missing.tab"), missing);
	ASSERT_TRUE(m_patch.serve([&] { return window->getFiles().empty(); }, &frame));
	EXPECT_EQ(window->getFloat(CrcString("patch|totalCompletionRatio")), 1.0f);
	EXPECT_EQ(m_patch.getRequestedFiles(), (std::vector<std::string>{"system/missing.tab", "system/crc0.tab"}));
	EXPECT_EQ(m_patch.getPartRequests(), 2);
	EXPECT_EQ(readWholeFile(m_caches + "/system/crc0.tab"), sameLength);
	// Only the two fetched files and their directory end up in Caches, with no leftover temporary
	// names.
	EXPECT_EQ(listAll(m_caches), (std::vector<std::string>{"system", "system/crc0.tab", "system/missing.tab"}));

	// The reset runs the chains and a new connecting window logs in with the kept password.
	ASSERT_TRUE(pumpUntil([&] { return topName() == "AccountConnectingWindow"; }, &frame)) << topName();
	EXPECT_EQ(GameWindow::getPassword(), "patch pass");
	uint32_t codeVersion = 0;
	TestLoginServer::Credentials credentials;
	ASSERT_TRUE(m_login.acceptClient(&frame));
	ASSERT_TRUE(m_login.runCheck(&frame, true, 0, codeVersion));
	ASSERT_TRUE(m_login.receiveCredentials(credentials, &frame));
	EXPECT_EQ(credentials.password, "patch pass");
}

TEST_F(PatchWindowTest, everyFailureShowsItsNoticeAboveANewAccountWindow)
{
	// The 37 bytes at 16 a part come as 16, 16 and 5.
	std::string const bytes = "the patched file's bytes, three parts";
	m_kit.writeFile("system/right.tab", "right");
	m_patch.addFile("system/patched.tab", bytes);
	m_patch.setPartSize(16);
	struct Case
	{
		char const * what;
		std::vector<TestLoginServer::FileEntry> files;
		// Runs the servers from the window's request for the patch servers on.
		std::function<void(PatchWindowTest &, PatchWindow &)> run;
		char const * notice;
		bool rebuildsSearchLocations;
		// The account window's switch that patches whatever the files on disk hold.
		bool forcePatch = false;
	};
	// Shared by cases that need a connected patch server. An ASSERT inside the lambda returns only
	// from the lambda, so the loop still goes on to wait for a notice.
	auto const connect = [](PatchWindowTest & test, PatchWindow &) {
		ASSERT_TRUE(test.givePatchServer(test.m_patch.getPort()));
		ASSERT_TRUE(test.m_patch.acceptClient(&frame));
	};
	// Only the every-file-right case sets forcePatch; without it the window would not open for a
	// file already right on disk.
	Case const cases[] = {
		{"the login server lost before the addresses", {entry("system/patched.tab", bytes)}, [](PatchWindowTest & test, PatchWindow &) { test.m_login.getPeer().close(); }, "disconnect", false},
		{"no patch server accepts", {entry("system/patched.tab", bytes)}, [](PatchWindowTest & test, PatchWindow &) { ASSERT_TRUE(test.givePatchServer(LoopbackServer::findRefusingPort())); }, "connect_fail", false},
		{"every file already right", {entry("system/right.tab", "right")}, connect, "patch_no_files", false, true},
		{"the patch server lost while receiving", {entry("system/patched.tab", bytes)}, [&](PatchWindowTest & test, PatchWindow & window) {
			connect(test, window);
			ASSERT_TRUE(test.m_patch.serve([&] { return test.m_patch.getPartRequests() == 1; }, &frame));
			test.m_patch.dropClient();
		}, "disconnect", true},
		{"Caches cannot be written", {entry("system/patched.tab", bytes)}, [&](PatchWindowTest & test, PatchWindow & window) {
			// Removing Caches makes the first write fail. serve's result is not asserted, because
			// the outer pump waits for the notice.
			std::filesystem::remove_all(test.m_caches);
			connect(test, window);
			test.m_patch.serve([] { return NotifyWindow::isOpen(); }, &frame);
		}, "patch_write_failed", true},
		{"a wrong byte", {entry("system/patched.tab", bytes)}, [&](PatchWindowTest & test, PatchWindow & window) {
			test.m_patch.setFault(TestPatchServer::F_wrongByte);
			connect(test, window);
			test.m_patch.serve([] { return NotifyWindow::isOpen(); }, &frame);
		}, "patch_abort_write", true},
		{"patch|Cancel", {entry("system/patched.tab", bytes)}, [](PatchWindowTest &, PatchWindow & window) { window.processUiEvent(CrcString("patch|Cancel"), 1.0f); }, "patch_abort", true},
		{"key code 0", {entry("system/patched.tab", bytes)}, [](PatchWindowTest &, PatchWindow &) {
			WindowEvent key;
			key.kind = WindowEvent::K_keyUp;
			key.keyCode = 0;
			WindowManager::handleEvent(key);
		}, "patch_abort", true},
	};
	for (Case const & test : cases)
	{
		SCOPED_TRACE(test.what);
		// Each case starts with an empty stack, no fault, no client and an existing Caches, since
		// earlier cases remove Caches or leave a connection open.
		WindowManager::removeAllWindows();
		m_patch.setFault(TestPatchServer::F_none);
		m_patch.dropClient();
		std::filesystem::create_directories(m_caches);
		// An AccountWindow is opened only to flip its force-patching switch and is removed at
		// once.
		if (test.forcePatch)
		{
			(new AccountWindow(false))->processUiEvent(CrcString("account|forcePatching"), 1.0f);
			WindowManager::removeAllWindows();
		}
		PatchWindow * const window = openPatchWindow(test.files);
		ASSERT_NE(window, nullptr);
		// The two cancel cases act before any address request is awaited, so they skip receiving
		// it.
		if (std::string(test.what) != "patch|Cancel" && std::string(test.what) != "key code 0")
		{
			ASSERT_TRUE(m_login.receivePatchAddressRequest(&frame));
		}
		int const rebuildsBefore = searchLocationRebuilds();
		test.run(*this, *window);
		ASSERT_TRUE(pumpUntil([&] { return NotifyWindow::isOpen(); }, &frame)) << topName();
		ASSERT_EQ(topName(), "NotifyWindow");
		EXPECT_EQ(static_cast<NotifyWindow const *>(WindowManager::getTopWindow())->getTitle(), test.notice);
		EXPECT_TRUE(isAccountWindowBeneath());
		// By the table's last flag, only failures after the file fetch began rebuild the search
		// locations.
		EXPECT_EQ(searchLocationRebuilds() > rebuildsBefore, test.rebuildsSearchLocations);
		// The underscore-prefixed name must not remain in Caches after any failure.
		EXPECT_FALSE(std::filesystem::exists(m_caches + "/system/_patched.tab"));
	}
}

TEST_F(PatchWindowTest, aFileThatFailsItsChecksNeverReplacesTheOldCopyNorLeavesCaches)
{
	std::string const bytes = "the patched file's bytes, three parts";
	m_patch.addFile("system/patched.tab", bytes);
	m_patch.setPartSize(16);
	// An absolute path under the temporary root but outside Caches.
	std::string const absolute = m_root / "absolute.tab";
	struct Case
	{
		char const * what;
		TestPatchServer::Fault fault;
		std::string name;
		char const * notice;
	};
	// Unsafe, absolute or unlisted names end in patch_write_failed, as does a wrong size. Bad
	// parts, extra bytes and a wrong CRC end in patch_abort_write.
	Case const cases[] = {
		{"a name with ..", TestPatchServer::F_otherName, "system/../../absolute.tab", "patch_write_failed"},
		{"an absolute name", TestPatchServer::F_otherName, absolute, "patch_write_failed"},
		{"a name the login server did not list", TestPatchServer::F_otherName, "system/other.tab", "patch_write_failed"},
		{"a part of another file", TestPatchServer::F_otherPartName, "system/other.tab", "patch_abort_write"},
		{"a part out of order", TestPatchServer::F_partsOutOfOrder, "", "patch_abort_write"},
		{"more bytes than announced", TestPatchServer::F_extraByte, "", "patch_abort_write"},
		{"a wrong CRC", TestPatchServer::F_wrongByte, "", "patch_abort_write"},
		{"a wrong size", TestPatchServer::F_wrongSize, "", "patch_write_failed"},
	};
	for (Case const & test : cases)
	{
		SCOPED_TRACE(test.what);
		WindowManager::removeAllWindows();
		m_patch.dropClient();
		// The old copy is rewritten each case and must come through every rejection unchanged.
		m_root.writeFile("Caches/system/patched.tab", "old copy");
		m_patch.setFault(test.fault, test.name);
		PatchWindow * const window = openPatchWindow({entry("system/patched.tab", bytes)});
		ASSERT_NE(window, nullptr);
		ASSERT_TRUE(m_login.receivePatchAddressRequest(&frame));
		ASSERT_TRUE(givePatchServer(m_patch.getPort()));
		ASSERT_TRUE(m_patch.acceptClient(&frame));
		ASSERT_TRUE(m_patch.serve([] { return NotifyWindow::isOpen(); }, &frame)) << topName();
		ASSERT_EQ(topName(), "NotifyWindow");
		NotifyWindow const * const notice = static_cast<NotifyWindow const *>(WindowManager::getTopWindow());
		EXPECT_EQ(notice->getTitle(), test.notice);
		// The notice names the file the server answered with, or the one being received.
		EXPECT_EQ(notice->getText(), test.fault == TestPatchServer::F_otherName ? test.name : std::string("system/patched.tab"));
		EXPECT_EQ(readWholeFile(m_caches + "/system/patched.tab"), "old copy");
		// No file appears anywhere under the root, neither at the ".." target nor at the absolute
		// name.
		EXPECT_EQ(listAll(m_root.getPath()), (std::vector<std::string>{"Caches", "Caches/system", "Caches/system/patched.tab", "outside", "outside/victim.tab"}));
		EXPECT_EQ(readWholeFile(m_root / "outside/victim.tab"), "precious");
	}
}

TEST_F(PatchWindowTest, aPartWhoseByteCountOutrunsItsBytesIsDroppedAndWritesNothing)
{
	// Ten bytes in one part under a count of 65,535: taken as a ten-byte part, the file would
	// be whole and replace the old copy.
	std::string const bytes = "ten bytes!";
	m_patch.addFile("system/patched.tab", bytes);
	m_patch.setFault(TestPatchServer::F_countPastBytes);
	m_root.writeFile("Caches/system/patched.tab", "old copy");
	PatchWindow * const window = openPatchWindow({entry("system/patched.tab", bytes)});
	ASSERT_NE(window, nullptr);
	ASSERT_TRUE(m_login.receivePatchAddressRequest(&frame));
	ASSERT_TRUE(givePatchServer(m_patch.getPort()));
	ASSERT_TRUE(m_patch.acceptClient(&frame));
	// The warning is matched word for word. It shows that the part was dropped whole rather than
	// read as a shorter part.
	ASSERT_TRUE(m_patch.serve([&] { return m_errors.hasWarningContaining("FilePartMessageHandler: list count 65535 ends with the payload after 10 entries"); }, &frame));
	// One more frame lets any reaction to the dropped part happen before the checks.
	frame();
	EXPECT_EQ(topName(), "PatchWindow");
	EXPECT_EQ(window->getFiles().size(), 1u);
	EXPECT_EQ(window->getFloat(CrcString("patch|fileCompletionRatio")), 0.0f);
	// No part requests were made, so the file never got past its first part.
	EXPECT_EQ(m_patch.getPartRequests(), 0);
	EXPECT_EQ(readWholeFile(m_caches + "/system/patched.tab"), "old copy");
}

TEST_F(PatchWindowTest, plantedLinksAreReplacedNotFollowed)
{
	std::string const bytes = "the patched file's bytes";
	m_patch.addFile("system/patched.tab", bytes);
	for (char const * const link : {"system/patched.tab", "system/_patched.tab"})
	{
		SCOPED_TRACE(link);
		WindowManager::removeAllWindows();
		m_patch.dropClient();
		std::filesystem::remove_all(m_caches);
		std::filesystem::create_directories(m_caches + "/system");
		// A link at either the final or the underscore name points at the file outside Caches.
		ASSERT_EQ(symlink((m_root / "outside/victim.tab").c_str(), (m_caches + "/" + link).c_str()), 0);
		PatchWindow * const window = openPatchWindow({entry("system/patched.tab", bytes)});
		ASSERT_NE(window, nullptr);
		ASSERT_TRUE(m_login.receivePatchAddressRequest(&frame));
		ASSERT_TRUE(givePatchServer(m_patch.getPort()));
		ASSERT_TRUE(m_patch.acceptClient(&frame));
		ASSERT_TRUE(m_patch.serve([&] { return window->getFiles().empty(); }, &frame));
		EXPECT_EQ(readWholeFile(m_caches + "/system/patched.tab"), bytes);
		// The link is replaced, not written through. The final name holds the new bytes, and no
		// link or temporary file is left.
		EXPECT_EQ(listAll(m_caches), (std::vector<std::string>{"system", "system/patched.tab"}));
		EXPECT_EQ(readWholeFile(m_root / "outside/victim.tab"), "precious");
		EXPECT_EQ(listAll(m_root / "outside"), (std::vector<std::string>{"victim.tab"}));
	}
}

TEST_F(PatchWindowTest, tipsRotateEveryFifteenSecondsOnlyWhenThePageHasTheirControl)
{
	// A state count of 0 builds a page without the tip control, and a count of 3 builds a state
	// control with three states.
	for (int states : {0, 3})
	{
		SCOPED_TRACE(states);
		WindowManager::removeAllWindows();
		DataFileBuilder tree;
		UiPageTestKit::openPage(tree, 480, 320, "patch");
		if (states != 0)
		{
			tree.form("STAC").form("0004").chunk("DATA").f32(500.0f).end();
			for (int i = 0; i < states; ++i)
			{
				tree.form("STAT").chunk("DATA").str("tip" + std::to_string(i)).f32(0.0f).f32(0.0f).str("").str("").str("").end();
				tree.form("IMAG").form("0009").chunk("EMPT").end().end().end();
				tree.form("IMAG").form("0009").chunk("EMPT").end().end().end();
				tree.end();
			}
			tree.end().end();
			UiPageTestKit::openCommon(tree, UiPageTestKit::Common("-shared:patch").size(200, 100));
			UiPageTestKit::closeCommon(tree);
		}
		UiPageTestKit::closePage(tree);
		m_kit.writeFile(PatchWindow::cms_pageName, tree.toIff());
		// After restart the bridge and password are set again, as in SetUp, so the login in
		// openPatchWindow works the same.
		restart();
		ClientBridge::remove();
		ClientBridge::install(&m_cachesPlatform);
		GameWindow::setPassword("patch pass");
		// The tip name and nine numbered variants are all reset to 0 and checked every second, so
		// each must follow the same index.
		std::vector<std::string> names{"-shared:patch"};
		for (int i = 0; i < 9; ++i)
			names.push_back("-shared:patch" + std::to_string(i));
		for (std::string const & name : names)
			UiStateRegistry::setStateIndex(CrcString(name.c_str()), 0);

		PatchWindow * const window = openPatchWindow({entry("system/patched.tab", "bytes")});
		ASSERT_NE(window, nullptr);
		EXPECT_EQ(window->getTipCount(), states);
		ASSERT_TRUE(m_login.receivePatchAddressRequest(&frame));
		// A second a frame (the longest frame the window manager passes on): every fifteenth
		// frame moves the tip, and it wraps after the third.
		for (int second = 1; second <= 50; ++second)
		{
			WindowManager::alter(1.0f);
			// With three states, the index is 1 at second 15, 2 at second 30, and wraps to 0 at
			// second 45, since (45/15)%3 = 0.
			int32 const expected = states == 0 ? 0 : (second / 15) % states;
			for (std::string const & name : names)
				ASSERT_EQ(UiStateRegistry::getStateIndex(CrcString(name.c_str())), expected) << name << " after " << second << " s";
		}
		// Fifty seconds of rotating tips leave the patch window on top.
		ASSERT_EQ(topName(), "PatchWindow");
	}
}
