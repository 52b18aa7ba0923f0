// The kit's guild, community and news pages, buttons of the kit's status menu, opened from
// "menu" over the helpers' test session with the kit's community and news tables.
#include "StatusPagesTestKit.h"

#include "shared/ui/CommunityUiHelper.h"
#include "shared/ui/NewsUiHelper.h"

#include "shared/guild/GuildMember.h"

#include "starterDataKit/ClientDataTableKitFiles.h"
#include "starterDataKit/ClientGameKitFiles.h"

#include <string>
#include <vector>

namespace SocialKitPagesTestNamespace
{
	using namespace StatusPagesTestKitNamespace;

	class SocialKitPagesTest : public StatusPagesFixture
	{
	protected:
		// Writes the community and both news tables into the test data before the base SetUp runs,
		// then replaces the base fixture's settings with ones that list only the four social
		// pages.
		void SetUp() override
		{
			m_data.writeFile(ClientDataTableKitFiles::cms_communityTableName, ClientDataTableKitFiles::makeCommunityTable());
			m_data.writeFile(ClientDataTableKitFiles::cms_newsGameTableName, ClientDataTableKitFiles::makeNewsGameTable());
			m_data.writeFile(ClientDataTableKitFiles::cms_newsCompanyTableName, ClientDataTableKitFiles::makeNewsCompanyTable());
			StatusPagesFixture::SetUp();
			// The roster's page of ten, as the kit's settings have it.
			std::vector<int32_t> integers(19, 0);
			// The vector starts at the third data integer, so the setting's index minus two is its
			// slot; every other integer stays zero.
			integers[GameSettings::DI_guildRosterPageSize - 2] = 10;
			std::string const bytes = GameSettingsFile::make(0, true, {"menu", "guild", "community", "news"}, 0, {}, integers);
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			m_settings = std::make_shared<GameSettings>(*reader, m_loader);
			makePackedPlayer();
			UniqueId const character = UniqueId::create();
			// One character, so the roster events below belong to that character.
			ReceivedCharacterListEvent::fire(*m_session, 1, character, {});
			std::vector<GuildMember> members;
			// Twelve members, "Member 10" to "Member 21", so with a roster page of ten the second
			// page holds two.
			for (int i = 0; i < 12; ++i)
				members.emplace_back(UniqueId::create(), "Member " + std::to_string(10 + i), 0, static_cast<uint8>(i + 1), -1, true, GameInstanceInfo());
			// The roster arrives as begin, one segment, end.
			GuildRosterBeginEvent::get().fire(*m_session, character);
			GuildRosterSegmentEvent::get().fire(*m_session, character, members);
			GuildRosterEndEvent::get().fire(*m_session, character);
		}

		// Whether the kit's menu has a button for the page, and its page file.
		static bool isKitMenuPage(char const * const name, char const * const file)
		{
			// Stops at the first page of that name, so a matching name with another page file
			// gives false.
			for (ClientGameKitFiles::StatusMenuPage const & page : ClientGameKitFiles::getStatusMenuPages())
				if (std::string(page.name) == name)
					return std::string(page.pageFile) == file;
			// No button of that name.
			return false;
		}
	};
}

using namespace SocialKitPagesTestNamespace;

TEST_F(SocialKitPagesTest, theMenuLeadsToTheGuildCommunityAndNewsPagesWhichAnswerTheirRows)
{
	EXPECT_TRUE(isKitMenuPage("guild", ClientGameKitFiles::cms_statusGuildPageName));
	EXPECT_TRUE(isKitMenuPage("community", ClientGameKitFiles::cms_statusCommunityPageName));
	EXPECT_TRUE(isKitMenuPage("news", ClientGameKitFiles::cms_statusNewsPageName));
	StatusWindow & status = openStatusPage(m_player, "menu");

	send(status, "status|SwitchPage_guild");
	EXPECT_EQ(status.getPageName(), "guild");
	// Row 1 of the first page is member 1 of 12, so it shows "Member 11".
	EXPECT_EQ(number(status, "guild|rosterMemberCount"), 12);
	EXPECT_EQ(text(status, "guild|rosterMemberName_1"), "Member 11");
	// Paging down by ten moves row 1 to member 11, "Member 21"; row 2 would be member 12, past the
	// twelve, so it does not exist.
	send(status, "guild|RosterPageDown");
	EXPECT_EQ(text(status, "guild|rosterMemberName_1"), "Member 21");
	EXPECT_FALSE(flag(status, "guild|rosterMemberExists_2"));

	send(status, "status|SwitchPage_community");
	EXPECT_EQ(status.getPageName(), "community");
	EXPECT_EQ(number(status, "community|numberOfItems"), 3);
	EXPECT_EQ(text(status, "community|itemCaption_0"), "Forum");
	// The kit's page switch leads to the guild page.
	send(status, "community|ActivateItem_1");
	EXPECT_EQ(status.getPageName(), "guild");

	send(status, "status|SwitchPage_news");
	EXPECT_EQ(status.getPageName(), "news");
	// The game and company news tables fill separate lists, each with its own count and captions.
	EXPECT_EQ(number(status, "news|numberOfItems_game"), 2);
	EXPECT_EQ(text(status, "news|itemCaption_game_1"), "Patch notes");
	EXPECT_EQ(number(status, "news|numberOfItems_company"), 1);
	EXPECT_EQ(text(status, "news|itemCaption_company_0"), "News from the studio");
}
