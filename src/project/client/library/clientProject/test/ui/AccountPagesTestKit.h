#ifndef INCLUDED_AccountPagesTestKit_H
#define INCLUDED_AccountPagesTestKit_H

// The status screen's account pages over the helpers' test session: the settings add the pages
// "accountdetails", "accountmodify", "accountregister" and the configured pages after a change,
// with purchase-history pages of ten; the zone's encrypted requests are read with the servers'
// key; the system messages are recorded.
#include "StatusPagesTestKit.h"

#include "../core/ClientGameConfigTestKit.h"
#include "../network/ConnectionTestSupport.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/WindowManager.h"

#include "shared/message/MessageReader.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace AccountPagesTestKitNamespace
{
	using namespace StatusPagesTestKitNamespace;

	int32 const cs_historyPageSize = 10;
	// The configured pages after a change and after a registration, and the two texts.
	char const * const cs_modifiedPage = "accountdetails";
	char const * const cs_registeredPage = "menu";
	char const * const cs_unchangedText = "Nothing would change.";
	char const * const cs_invalidReferralText = "That is no e-mail address.";
	// The notices the server's answers name, by their texts.
	std::vector<std::pair<char const *, char const *>> const cs_accountNotices = {
		{"join_refused", "No room."},
		{"disconnect", "Connection lost."},
		{"accountmodify_success", "Your account is changed."},
		{"accountmodify_failed", "The change was refused."},
		{"accountcreate_success", "Your account is registered."},
		{"accountcreate_success_google", "Registered through Google."},
		{"accountcreate_failed", "The registration was refused."},
	};

	class AccountPagesFixture : public StatusPagesFixture
	{
	protected:
		void SetUp() override
		{
			StatusPagesFixture::SetUp();
			writeNoticeTable(cs_accountNotices);
			runEntry("NotifyTable");
			configure(false);
			// The data integers from the third: the purchase history's page at 15.
			std::vector<int32_t> integers(18, 0);
			integers[0] = 3;
			integers[1] = 4;
			integers[2] = 5;
			integers[3] = cs_pageSize;
			integers[13] = cs_historyPageSize;
			std::string const bytes = GameSettingsFile::make(0, true, {"menu", "accountdetails", "accountmodify", "accountregister"}, 0, {}, integers);
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			m_settings = std::make_shared<GameSettings>(*reader, m_loader);
			makePackedPlayer();
		}

		// The client configuration with its pages and texts, the names required or not.
		void configure(bool const namesRequired)
		{
			int8 const required = namesRequired ? 1 : 0;
			m_data.writeFile(ClientGameConfigTestKit::cms_sharedName, ClientGameConfigTestKit::makeSharedFile(ClientGameConfigTestKit::makeFullLists(), "0088", {{1, required}, {2, required}}, {{3, cs_modifiedPage}, {4, cs_registeredPage}, {97, cs_unchangedText}, {99, cs_invalidReferralText}}).toIff());
			runEntry("ClientGameConfig");
		}

		static void runEntry(char const * const name)
		{
			std::vector<std::string> const names = ProjectInitializeChain::getEntryNames();
			ProjectInitializeChain::runEntry(static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin()));
		}

		// The text of the notice of that name.
		static std::string noticeText(char const * const name)
		{
			for (auto const & notice : cs_accountNotices)
				if (std::string_view(notice.first) == name)
					return notice.second;
			return std::string();
		}

		// The frames of that name the zone received up to now, decrypted and read.
		template <typename Message>
		std::vector<Message> receivedEncrypted(char const * const wireName)
		{
			std::vector<Message> messages;
			for (WireFrame const & frame : receivedNamed(wireName))
			{
				std::string plain;
				EXPECT_TRUE(ConnectionTestSupportNamespace::getKeys().decrypt(frame.payload, plain)) << wireName;
				MessageReader reader("test", plain.data(), plain.size());
				messages.emplace_back(reader);
			}
			return messages;
		}

		// After the screen handed over: the notice on top and the page of the status screen
		// it leads to ("" for none).
		static std::string reopenedPage(NotifyWindow const * & notice)
		{
			WindowManager::alter(0.01f);
			notice = dynamic_cast<NotifyWindow const *>(WindowManager::getTopWindow());
			StatusWindow const * const next = notice ? dynamic_cast<StatusWindow const *>(notice->getFollowUpWindow()) : nullptr;
			return next ? next->getPageName() : std::string();
		}
	};
}

#endif
