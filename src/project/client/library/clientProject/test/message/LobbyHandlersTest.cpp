// The lobby's handlers end to end: a game invitation, the answer to a join, the list of
// joinable games, a page of a leaderboard and the global metrics, from frames written by hand
// by the test zone server to a live session model; each row names the events then fired on the
// player, the other objects and the session, in order.
#include "SocialHandlersTestText.h"

#include "shared/core/JoinableDungeon.h"
#include "shared/game/SessionCollaborators.h"
#include "shared/message/DungeonMessages.h"
#include "shared/message/ParameterPair.h"

#include <string>
#include <utility>
#include <vector>

namespace PlayerHandlersTestKitNamespace
{
	// These are declared in the kit's namespace before PlayerHandlersTestKit.h is included, so the
	// kit's event lines can print these types.
	inline std::string text(DungeonTable::Dungeon const & value)
	{
		// A dungeon the tables do not know comes through with an empty name, and that row prints
		// as "(empty row)".
		return value.getName().isEmpty() ? "(empty row)" : value.getName().getStdString();
	}

	inline std::string text(GameJoinResponseMessage const & value)
	{
		// The result code comes first, then each parameter as name=value, for example "…
		// %NAME%=Ann".
		std::string result = std::to_string(value.getResult());
		for (ParameterPair const & pair : value.getParameters())
			result += " " + pair.name + "=" + pair.value;
		return result;
	}

	inline std::string text(std::vector<JoinableDungeon> const & values)
	{
		std::string result = "[";
		for (size_t i = 0; i < values.size(); ++i)
		{
			JoinableDungeon const & game = values[i];
			char ratio[32];
			// "%g" prints 0.5 as "0.5", with no trailing zeros.
			snprintf(ratio, sizeof(ratio), "%g", static_cast<double>(game.getCompletionRatio()));
			// The fields are name, instance, population, ratio, further value and region. The
			// test's region of 0xFFFFFFFF prints as -1.
			result += (i ? "," : "") + game.getName() + " " + text(game.getInstance()) + " " + std::to_string(game.getPopulation()) + " " + ratio + " " + std::to_string(game.getFurtherValue()) + " "
				+ std::to_string(game.getRegion());
		}
		return result + "]";
	}

	// An empty value still prints its '=', as in "Bo=".
	inline std::string text(std::vector<std::pair<std::string, std::string>> const & values)
	{
		std::string result = "[";
		for (size_t i = 0; i < values.size(); ++i)
			result += (i ? "," : "") + values[i].first + "=" + values[i].second;
		return result + "]";
	}
}

#include "PlayerHandlersTestKit.h"
#include "../game/DungeonTablesTestKit.h"

using namespace PlayerHandlersTestKitNamespace;

namespace LobbyHandlersTestNamespace
{
	// A game invitation frame holds the instance's id bytes, then the dungeon's wire id.
	ZoneFrame gameInvitation(unsigned char const instance, uint32_t const dungeonId)
	{
		return ZoneFrame{"GameInvitation", WireBuilder().raw(ZoneFrames::makeId(instance)).u32(dungeonId).bytes()};
	}

	// The leaderboard id and class filter lead the frame, followed by a u16 row count and then
	// each row's two strings; the event carries only the rows.
	ZoneFrame leaderboardResponse(uint32_t const leaderboardId, uint32_t const classFilter, std::vector<std::pair<std::string, std::string>> const & rows)
	{
		WireBuilder builder;
		builder.u32(leaderboardId).u32(classFilter).u16(static_cast<uint16_t>(rows.size()));
		for (auto const & row : rows)
			builder.str(row.first).str(row.second);
		return ZoneFrame{"LeaderboardResponse", builder.bytes()};
	}

	class LobbyHandlersFixture : public PlayerHandlersFixture
	{
	protected:
		// The base SetUp runs first. The dungeon tables then get one row, for dungeon/crypt.dng,
		// and only the session is listened to until makeLobbyObjects is called.
		void SetUp() override
		{
			PlayerHandlersFixture::SetUp();
			loadDungeonTables(m_data, {DungeonTableFiles::row("dungeon/crypt.dng", 2)});
			listenLobby(*m_session, "session");
		}

		void TearDown() override
		{
			PlayerHandlersFixture::TearDown();
		}

		void listenLobby(EventContextOwner & owner, std::string const & label)
		{
			std::vector<std::unique_ptr<Listener>> & to = m_listeners;
			to.push_back(listen(GameInvitationEvent::get(), "GameInvitationEvent", owner, label, m_log));
			to.push_back(listen(GameJoinResponseEvent::get(), "GameJoinResponseEvent", owner, label, m_log));
			to.push_back(listen(GameListReceivedEvent::get(), "GameListReceivedEvent", owner, label, m_log));
			to.push_back(listen(ReceivedLeaderboardDataEvent::get(), "ReceivedLeaderboardDataEvent", owner, label, m_log));
			to.push_back(listen(GlobalMetricsResponseEvent::get(), "GlobalMetricsResponseEvent", owner, label, m_log));
		}

		// With withPlayer false there is no player, so an invitation has nobody to reach.
		void makeLobbyObjects(bool const withPlayer)
		{
			makeObjects(withPlayer);
			for (std::shared_ptr<Object> const & object : m_objects)
				listenLobby(*object, std::to_string(object->getNetworkId()));
		}
	};
}

using namespace LobbyHandlersTestNamespace;

// ======================================================================

TEST_F(LobbyHandlersFixture, anInvitationReachesThePlayerAloneWithTheDungeonsRow)
{
	makeLobbyObjects(true);
	std::vector<Row> const rows = {
		{"a known dungeon", {gameInvitation(0x40, wireTypeId("dungeon/crypt.dng"))}, {"9:GameInvitationEvent(id40,dungeon/crypt.dng)"}},
		{"an unknown dungeon gives the empty row", {gameInvitation(0x41, 0x12345678u)}, {"9:GameInvitationEvent(id41,(empty row))"}},
	};
	expectRows(rows);
}

TEST_F(LobbyHandlersFixture, withoutAPlayerAnInvitationFiresNothing)
{
	makeLobbyObjects(false);
	expectRows({{"nobody hears it", {gameInvitation(0x40, wireTypeId("dungeon/crypt.dng"))}, {}}});
}

TEST_F(LobbyHandlersFixture, answersListsLeaderboardsAndMetricsReachTheSession)
{
	makeLobbyObjects(true);
	// One joinable game as it appears on the wire: the name, the instance bytes, a population of
	// 3, a ratio of 0.5, a further value of 99 and a region of 0xFFFFFFFF.
	std::string const game = WireBuilder().str("Ann's crypt").raw(SocialHandlersTestText::instanceBytes(7, 0x50, false, 12, true)).u32(3).f32(0.5f).u32(99).u32(0xFFFFFFFFu).bytes();
	// GetJoinableDungeons leads with a u16 count. The metrics row's 0x80000001 prints unsigned, as
	// 2147483649.
	std::vector<Row> const rows = {
		{"a join refused with its notice's pairs", {ZoneFrame{"GameJoinResponse", WireBuilder().u32(wireTypeId("game_full")).u16(1).str("%NAME%").str("Ann").bytes()}},
			{"session:GameJoinResponseEvent(" + std::to_string(wireTypeId("game_full")) + " %NAME%=Ann)"}},
		{"the joinable games under the request's wire name, and an empty list", {ZoneFrame{"GetJoinableDungeons", WireBuilder().u16(1).raw(game).bytes()},
			ZoneFrame{"GetJoinableDungeons", WireBuilder().u16(0).bytes()}},
			{"session:GameListReceivedEvent([Ann's crypt (7 4 id50 open 12 all) 3 0.5 99 -1])", "session:GameListReceivedEvent([])"}},
		{"a leaderboard's rows without its two leading values", {leaderboardResponse(0xAAAAAAAAu, 0xBBBBBBBBu, {{"Ann", "1200"}, {"Bo", ""}})},
			{"session:ReceivedLeaderboardDataEvent([Ann=1200,Bo=])"}},
		{"an empty leaderboard", {leaderboardResponse(1, 2, {})}, {"session:ReceivedLeaderboardDataEvent([])"}},
		{"both metrics, the second past the signed range", {ZoneFrame{"GlobalMetricsResponse", WireBuilder().u32(12).u32(0x80000001u).bytes()}},
			{"session:GlobalMetricsResponseEvent(12,2147483649)"}},
	};
	expectRows(rows);
	// The session model keeps the rows of the last page.
	EXPECT_TRUE(m_model->getLeaderboardRows().empty());
}
