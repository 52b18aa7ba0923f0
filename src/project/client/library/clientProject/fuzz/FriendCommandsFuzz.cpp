// Reads any bytes as steps on a friend helper over a session with an empty friend list: each
// step's first byte picks a label family (a row family asked or a command run with the step's
// bytes as its tail: colons, underscores, signs, long digit runs) or a typed name for the name
// entries. Nothing may crash; every label is handled and answers its default; no row names a
// record, so no request reaches the social manager and nothing reaches the host; a typed name
// reaches the manager only normalised and never empty.
#include "shared/ui/FriendUiHelper.h"

#include "FuzzClientEnvironment.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SocialManagerFriendsViews.h"
#include "shared/utility/AssetLoader.h"
#include "shared/window/GameWindow.h"

#include "shared/audio/Audio.h"
#include "shared/nullAudio/NullAudio.h"
#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/event/EventContext.h"
#include "shared/userInterface/UiImage.h"

#include "clientTestSupport/GameSettingsFile.h"
#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/RecordingBridgeImplementation.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "testSupport/TemporaryDirectory.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace FriendCommandsFuzzNamespace
{
	// Adds the settings the helper reads, loaded once in install.
	struct Environment : FuzzClientEnvironment
	{
		AssetLoader loader;
		std::shared_ptr<GameSettings> settings;
	};

	Environment & getEnvironment()
	{
		static Environment environment;
		return environment;
	}

	bool install()
	{
		Environment & e = getEnvironment();
		// The shared install with no extra tables.
		e.install();
		// Friend pages of eight, paging on.
		std::vector<int32_t> integers(18, 0);
		integers[GameSettings::DI_friendPageSize - 2] = 8;
		std::string const bytes = GameSettingsFile::make(0, true, {"menu"}, 0, {}, integers);
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
		e.settings = std::make_shared<GameSettings>(*reader, e.loader);
		return true;
	}

	// How a step uses its label: asked as a value, run as a command, or sent as a name command
	// followed by typed text.
	enum Kind
	{
		K_boolean,
		K_integer,
		K_string,
		K_image,
		K_command,
		K_typedName
	};

	struct Family
	{
		char const * prefix;
		Kind kind;
	};

	// Picked by byte % 33; byte 40 gives index 7, "friend|ignoreFriendAvailable_".
	Family const cs_families[] = {
		{"friend|friendAvailable_", K_boolean},
		{"friend|friendIsSelected_", K_boolean},
		{"friend|friendOnline_", K_boolean},
		{"friend|gameHasPassword_", K_boolean},
		{"friend|friendJoinable_", K_boolean},
		{"friend|friendCampaignPurchasable_", K_boolean},
		{"friend|pendingFriendIsSelected_", K_boolean},
		{"friend|ignoreFriendAvailable_", K_boolean},
		{"friend|joinIsPurchaseTurnstileAccessCategory_", K_boolean},
		{"friend|friendDungeonAccessible_", K_boolean},
		{"friend|friendIcon_", K_image},
		{"friend|pendingFriendIcon_", K_image},
		{"friend|friendLevel_", K_integer},
		{"friend|pendingFriendLevel_", K_integer},
		{"friend|friendName_", K_string},
		{"friend|ignoreFriendName_", K_string},
		{"friend|friendClass_", K_string},
		{"friend|friendDungeonNoAccessReason_", K_string},
		{"friend|FriendSelect_", K_command},
		{"friend|PendingFriendSelect_", K_command},
		{"friend|AcceptFriend_", K_command},
		{"friend|IgnoreFriend_", K_command},
		{"friend|FriendCommand:", K_command},
		{"friend|FriendCommandWithKeyboard:", K_command},
		{"friend|PendingFriendCommandWithKeyboard:", K_command},
		{"friend|InviteFriend_", K_command},
		{"friend|JoinFriend_", K_command},
		{"friend|JoinFriendPurchaseSingleAccessPlay_", K_command},
		{"friend|PurchaseFriendCampaign_", K_command},
		{"friend|RemoveFriend_", K_command},
		{"friend|UnignoreFriend_", K_command},
		{"friend|AddFriendByName", K_typedName},
		{"friend|IgnoreFriendByName", K_typedName},
	};

	// What reached the social manager and the host.
	struct Heard
	{
		// Names from the add, invite, ignore and unignore events, in arrival order.
		std::vector<std::string> names;
		// Counts remove and remove-request events.
		int requests = 0;
		// Counts calls to the two callbacks handed to the helper.
		int host = 0;

		void onName(std::string const & name) { names.push_back(name); }
		void onId(UniqueId const &) { ++requests; }
	};

	// The first character must be A to Z, the rest a to z or '-', with at most one '-':
	// "Ann-marie" passes; "", "ann" and "A-b-c" fail.
	bool isNormalisedName(std::string const & name)
	{
		if (name.empty() || name.front() < 'A' || name.front() > 'Z')
			return false;
		return std::all_of(name.begin() + 1, name.end(), [](char const c) { return (c >= 'a' && c <= 'z') || c == '-'; }) && std::count(name.begin(), name.end(), '-') <= 1;
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace FriendCommandsFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	Environment & e = getEnvironment();
	// Drops platform calls recorded by the previous run.
	e.platform.calls.clear();
	std::shared_ptr<LocalEventContext> const session = std::make_shared<LocalEventContext>();
	std::shared_ptr<DynamicData> const model = std::make_shared<DynamicData>(session);
	// Without a social manager there is nothing to drive.
	if (!model->getSocialManager())
		return 0;
	Heard heard;
	// Subscribed on this run's session and removed before return, since heard lives on the stack.
	SocialManagerFriendAddEvent::get().subscribe(*session, &heard, &Heard::onName);
	SocialManagerFriendInviteEvent::get().subscribe(*session, &heard, &Heard::onName);
	SocialManagerFriendIgnoreEvent::get().subscribe(*session, &heard, &Heard::onName);
	SocialManagerFriendUnignoreEvent::get().subscribe(*session, &heard, &Heard::onName);
	SocialManagerFriendRemoveEvent::get().subscribe(*session, &heard, &Heard::onId);
	SocialManagerFriendRemoveRequestEvent::get().subscribe(*session, &heard, &Heard::onId);
	{
		bool textEntryOpen = false;
		std::string caption;
		std::shared_ptr<Object> subject;
		// The text-entry flag, caption and subject are locals the helper writes through; the two
		// callbacks count host calls.
		FriendUiHelper helper(e.settings, model, std::make_shared<SocialManager::AllFriendsView>(*model->getSocialManager()), &subject, &textEntryOpen, &caption,
			[&heard](std::string const &, std::string const &) { ++heard.host; }, [&heard](UniqueId const &, std::string const &) { ++heard.host; });
		size_t offset = 0;
		// At most 64 steps; each needs a family byte and a length byte.
		for (int steps = 0; steps < 64 && offset + 2 <= size; ++steps)
		{
			Family const & family = cs_families[data[offset] % std::size(cs_families)];
			// The length is clamped to the bytes left: at offset 0 of a five-byte input, length
			// byte 9 gives min(9, 3) = 3, and offset 5 ends the loop.
			size_t const length = std::min<size_t>(data[offset + 1], size - offset - 2);
			std::string const tail(reinterpret_cast<char const *>(data + offset + 2), length);
			offset += 2 + length;
			// A label's text ends at its first NUL.
			CrcString const label((std::string(family.prefix) + tail).c_str());
			bool handled = true;
			switch (family.kind)
			{
			case K_boolean:
			{
				bool out = false;
				// A boolean must be handled and come back false.
				handled = helper.getBoolean(label, out) && !out;
				break;
			}
			case K_integer:
			{
				int32 out = 0;
				handled = helper.getInteger(label, out) && out == 0;
				break;
			}
			case K_string:
			{
				// The answer starts pointing at a shared empty string and must stay non-null and
				// empty.
				static std::string const s_empty;
				std::string const * out = &s_empty;
				handled = helper.getString(label, out) && out && out->empty();
				break;
			}
			case K_image:
			{
				std::shared_ptr<UiImage const> out;
				handled = helper.getImage(label, out) && !out;
				break;
			}
			case K_command:
				handled = helper.processUiEvent(label, 1.0f);
				break;
			case K_typedName:
				// Cleared so the helper can open text entry again for this step.
				textEntryOpen = false;
				// Sends the bare prefix; the tail is used only as typed text, and only while the
				// platform's text input is active.
				handled = helper.processUiEvent(CrcString(family.prefix), 1.0f);
				if (e.platform.isTextInputActive())
					e.platform.answerTextInput(tail.c_str());
				break;
			}
			// Any unhandled label or non-default answer ends the process, so the fuzzer records
			// the input.
			if (!handled)
				std::abort();
		}
	}
	// Unsubscribed in the same order before heard goes out of scope.
	SocialManagerFriendAddEvent::get().unsubscribe(*session, &heard, &Heard::onName);
	SocialManagerFriendInviteEvent::get().unsubscribe(*session, &heard, &Heard::onName);
	SocialManagerFriendIgnoreEvent::get().unsubscribe(*session, &heard, &Heard::onName);
	SocialManagerFriendUnignoreEvent::get().unsubscribe(*session, &heard, &Heard::onName);
	SocialManagerFriendRemoveEvent::get().unsubscribe(*session, &heard, &Heard::onId);
	SocialManagerFriendRemoveRequestEvent::get().unsubscribe(*session, &heard, &Heard::onId);
	// Only typed names reach the manager, normalised; no row names a record.
	if (heard.requests != 0 || heard.host != 0 || !std::all_of(heard.names.begin(), heard.names.end(), isNormalisedName))
		std::abort();
	return 0;
}
