// Hands the texts a player types to the chat and rename helpers of one heads-up display: each
// step is an action byte, a length byte and that many bytes, pressed as a chat or rename label
// or answered into the open text field, whose callback the platform then calls. Whatever is typed, the host's
// text-entry flag is set exactly while one of its helpers' fields is open, a keyboard command's
// line stays within 510 bytes and stays valid UTF-8 when the typed text was, a typed name keeps
// only letters and one hyphen after the fourth letter, and a snapshot name accepted from an
// administrator's chat names nothing outside the data folders.
#include "shared/ui/ChatUiHelper.h"
#include "shared/ui/PlayerRenameUiHelper.h"

#include "FuzzClientEnvironment.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/game/DynamicData.h"
#include "shared/window/GameWindow.h"

#include "shared/audio/Audio.h"
#include "shared/nullAudio/NullAudio.h"
#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/event/EventContext.h"
#include "shared/file/FileSystem.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/RecordingBridgeImplementation.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "testSupport/FuzzFrameFeeder.h"
#include "testSupport/TemporaryDirectory.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace TypedTextFuzzNamespace
{
	struct Environment : FuzzClientEnvironment
	{
	};

	Environment & getEnvironment()
	{
		static Environment environment;
		return environment;
	}

	bool install()
	{
		getEnvironment().install();
		return true;
	}

	bool isValidUtf8(std::string_view const text)
	{
		size_t index = 0;
		while (index < text.size())
		{
			unsigned char const lead = static_cast<unsigned char>(text[index]);
			size_t const length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
			if (length == 0 || index + length > text.size())
				return false;
			for (size_t next = 1; next < length; ++next)
				if ((static_cast<unsigned char>(text[index + next]) & 0xc0) != 0x80)
					return false;
			index += length;
		}
		return true;
	}

	void checkName(std::string const & name)
	{
		size_t const hyphen = name.find('-');
		FuzzFrameFeeder::check(hyphen == std::string::npos || (hyphen >= 4 && name.find('-', hyphen + 1) == std::string::npos));
		for (size_t index = 0; index < name.size(); ++index)
		{
			char const c = name[index];
			bool const letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
			FuzzFrameFeeder::check(letter || index == hyphen);
		}
		FuzzFrameFeeder::check(name.empty() || (name[0] >= 'A' && name[0] <= 'Z'));
	}

	// The line a keyboard command sends for the typed text.
	void checkCommandLine(std::string const & command, std::string const & typed)
	{
		std::string const line = ClientBridge::cutText(command + " " + typed, ChatUiHelper::cms_maximumCommandLineLength);
		FuzzFrameFeeder::check(line.size() <= static_cast<size_t>(ChatUiHelper::cms_maximumCommandLineLength));
		if (isValidUtf8(command) && isValidUtf8(typed))
			FuzzFrameFeeder::check(isValidUtf8(line));
	}

	// A snapshot name is taken only when it stays inside the data folders.
	void checkSnapshotName(std::string const & typed)
	{
		// The file system reads the name up to its first NUL, and so does the check.
		std::string const name(typed.c_str());
		if (name.empty() || !FileSystem::validateExternalName(name.c_str(), "the fuzzed snapshot command"))
			return;
		FuzzFrameFeeder::check(name[0] != '/' && name[0] != '\\');
		std::string normal = name;
		std::replace(normal.begin(), normal.end(), '\\', '/');
		FuzzFrameFeeder::check(normal != ".." && normal.rfind("../", 0) != 0 && normal.find("/../") == std::string::npos && !std::string_view(normal).ends_with("/.."));
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * data, size_t size)
{
	using namespace TypedTextFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	Environment & e = getEnvironment();
	e.platform.calls.clear();
	{
		std::shared_ptr<LocalEventContext> const session = std::make_shared<LocalEventContext>();
		std::shared_ptr<DynamicData> const model = std::make_shared<DynamicData>(session);
		bool textEntryOpen = false;
		int begins = 0;
		ChatUiHelper chat(model, &textEntryOpen);
		PlayerRenameUiHelper rename(model, &textEntryOpen, [&begins]() { ++begins; }, [](CrcString const &, std::vector<ParameterPair> const &) {}, []() { return true; });
		std::string lastCommand;
		size_t offset = 0;
		for (int steps = 0; steps < 64 && offset + 2 <= size; ++steps)
		{
			uint8_t const action = data[offset] % 9;
			size_t const length = std::min<size_t>(data[offset + 1], size - offset - 2);
			std::string const text(reinterpret_cast<char const *>(data + offset + 2), length);
			offset += 2 + length;
			switch (action)
			{
			case 0:
				chat.processUiEvent(CrcString("chat|Command:" + text), 1.0f);
				break;
			case 1:
				if (!textEntryOpen)
					lastCommand = text;
				chat.processUiEvent(CrcString("chat|CommandWithKeyboard:" + text), 1.0f);
				break;
			case 2:
				chat.processUiEvent(CrcString("chat|CustomChat"), 1.0f);
				break;
			case 3:
				rename.processUiEvent(CrcString(text.empty() ? "playerRename|InputName" : "playerRename|Rename"), 1.0f);
				break;
			case 4:
				// The player ends whichever field is open with the typed text.
				if (e.platform.textInputActive)
				{
					e.platform.answerTextInput(text);
					checkCommandLine(lastCommand, text);
				}
				break;
			case 5:
				rename.processUiEvent(CrcString("playerRename|SubmitNameEvenIfUnchanged"), 1.0f);
				break;
			case 6:
				// An administrator's (or a player's) free chat line naming a snapshot.
				GameWindow::setAdmin(!text.empty() && text[0] % 2 == 0);
				if (!textEntryOpen)
					chat.processUiEvent(CrcString("chat|CustomChat"), 1.0f);
				if (chat.isTextFieldOpen())
					e.platform.answerTextInput("/snapshot " + text);
				checkSnapshotName(text);
				break;
			case 7:
				rename.processUiEvent(CrcString("playerRename|GenerateRandomName"), 1.0f);
				break;
			default:
				chat.deactivate();
				rename.deactivate();
				textEntryOpen = false;
				break;
			}
			checkName(rename.getNewName());
			FuzzFrameFeeder::check(!chat.isTextFieldOpen() || textEntryOpen);
			FuzzFrameFeeder::check(!chat.isTextFieldOpen() || e.platform.textInputActive);
		}
		// No player: nothing is submitted, so the host's begin never runs.
		FuzzFrameFeeder::check(begins == 0);
		chat.deactivate();
		rename.deactivate();
	}
	GameWindow::setAdmin(false);
	FuzzFrameFeeder::check(!e.platform.textInputActive);
	return 0;
}
