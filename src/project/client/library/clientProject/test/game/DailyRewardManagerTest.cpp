#include "SessionFixture.h"

#include "shared/game/DailyRewardManager.h"
#include "shared/message/DailyRewardMessages.h"
#include "shared/network/DailyRewardMessageHandlers.h"

using namespace SessionTestKitNamespace;

namespace DailyRewardManagerTestNamespace
{
	struct Answers
	{
		bool active, available, granted, pinched;
		uint32 consecutive, cash;
		uint64 next;

		bool operator==(Answers const & rhs) const = default;
	};

	// The seven answers, each asked with a default that differs from the manager's value.
	Answers ask(EventContextOwner & session)
	{
		return Answers{
			IsDailyRewardActiveQuery::get().ask(session, true),
			IsDailyRewardAvailableQuery::get().ask(session, true),
			WasDailyRewardGrantedRecentlyQuery::get().ask(session, true),
			WasDailyRewardPinchedQuery::get().ask(session, true),
			GetConsecutiveDailyRewardsQuery::get().ask(session, 77u),
			GetDailyRewardCashQuery::get().ask(session, 77u),
			GetNextDailyRewardTimeQuery::get().ask(session, Timestamp(77u)).getSecondsSinceEpoch()};
	}

	uint64 const cs_inactive = static_cast<uint64>(-1);

	std::string dataPayload(bool const available, uint32 const consecutive, uint64 const next)
	{
		return WireBuilder().u8(available ? 1 : 0).u32(consecutive).u64(next).bytes();
	}

	std::string grantedPayload(bool const pinched, uint32 const cash)
	{
		return WireBuilder().u8(pinched ? 1 : 0).u32(cash).bytes();
	}

	class DailyRewardManagerTest : public SessionFixture
	{
	protected:
		void SetUp() override
		{
			SessionFixture::SetUp();
			DailyRewardDataMessageHandler::install();
		}
	};
}

using namespace DailyRewardManagerTestNamespace;

// ======================================================================

TEST_F(DailyRewardManagerTest, theQueriesFollowTheServersMessagesOnThePlayer)
{
	// Without a manager the asker's default stands.
	EXPECT_EQ(ask(*m_session), (Answers{true, true, true, true, 77u, 77u, 77u}));

	TestDynamicData & model = makeModel();
	connect();
	Answers const initial{false, false, false, false, 0u, 0u, cs_inactive};
	EXPECT_EQ(ask(*m_session), initial);

	// Without a player the message is dropped; the player's create, sent after it, shows it was handled.
	ASSERT_TRUE(m_peer->sendFrame(wireTypeId("DailyRewardDataMessage"), dataPayload(true, 5, 1700000000u)));
	model.setPlayerId(9);
	serverCreates(9, "object/avatar.obt");
	ASSERT_TRUE(model.getPlayer());
	EXPECT_EQ(ask(*m_session), initial);

	serverSends("DailyRewardDataMessage", dataPayload(true, 3, 1700000000u), [&] { return ask(*m_session).consecutive == 3; });
	EXPECT_EQ(ask(*m_session), (Answers{true, true, false, false, 3u, 0u, 1700000000u}));

	// The server switches the feature off; availability still answers what it sent.
	serverSends("DailyRewardDataMessage", dataPayload(true, 4, cs_inactive), [&] { return ask(*m_session).consecutive == 4; });
	EXPECT_EQ(ask(*m_session), (Answers{false, true, false, false, 4u, 0u, cs_inactive}));

	// A grant, a second one before the dismissal, then the dismissal.
	serverSends("DailyRewardGrantedMessage", grantedPayload(true, 250), [&] { return ask(*m_session).granted; });
	EXPECT_EQ(ask(*m_session), (Answers{false, true, true, true, 4u, 250u, cs_inactive}));
	serverSends("DailyRewardGrantedMessage", grantedPayload(false, 10), [&] { return ask(*m_session).cash == 10; });
	EXPECT_EQ(ask(*m_session), (Answers{false, true, true, false, 4u, 10u, cs_inactive}));
	DailyRewardDismissedEvent::get().fire(*m_session);
	EXPECT_EQ(ask(*m_session), (Answers{false, true, false, false, 4u, 0u, cs_inactive}));
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
}

TEST_F(DailyRewardManagerTest, thePlayerChangeMovesTheSubscriptionsAndKeepsTheValues)
{
	TestDynamicData & model = makeModel();
	model.setPlayerId(9);
	std::shared_ptr<Object> const player = fireCreate(9, "object/avatar.obt");
	ASSERT_TRUE(player);
	uint32 const grantedId = DailyRewardGrantedEvent::get().getId();
	uint32 const dataId = DailyRewardDataReceivedEvent::get().getId();
	EXPECT_EQ(countSubscriptions(*player, grantedId), 1u);

	// The same player again: unsubscribed and subscribed again, so each event is heard once.
	PlayerChangedEvent::fire(*m_session, player);
	EXPECT_EQ(countSubscriptions(*player, grantedId), 1u);
	EXPECT_EQ(countSubscriptions(*player, dataId), 1u);
	DailyRewardGrantedEvent::get().fire(*player, true, 5u);
	EXPECT_TRUE(WasDailyRewardGrantedRecentlyQuery::get().ask(*m_session, false));
	EXPECT_EQ(GetDailyRewardCashQuery::get().ask(*m_session, 0u), 5u);

	// No player: nothing is heard; the values stay.
	PlayerChangedEvent::fire(*m_session, nullptr);
	EXPECT_EQ(countSubscriptions(*player, grantedId), 0u);
	DailyRewardGrantedEvent::get().fire(*player, false, 9u);
	EXPECT_EQ(GetDailyRewardCashQuery::get().ask(*m_session, 0u), 5u);

	// The model's end takes every subscription off the player that outlives it.
	PlayerChangedEvent::fire(*m_session, player);
	m_model.reset();
	EXPECT_EQ(countSubscriptions(*player, grantedId), 0u);
	EXPECT_EQ(countSubscriptions(*player, dataId), 0u);
	EXPECT_EQ(countSubscriptions(*m_session, IsDailyRewardActiveQuery::get().getId()), 0u);
}

TEST_F(DailyRewardManagerTest, aMessageCutShortIsDroppedAfterTheReadersReport)
{
	TestDynamicData & model = makeModel();
	connect();
	model.setPlayerId(9);
	serverCreates(9, "object/avatar.obt");
	ASSERT_TRUE(model.getPlayer());
	auto const cutShort = [](std::string const & payload) { return payload.substr(0, payload.size() - 1); };

	// Each message misses its last byte; a whole one of the other kind shows that it was handled.
	ASSERT_TRUE(m_peer->sendFrame(wireTypeId("DailyRewardDataMessage"), cutShort(dataPayload(true, 3, 1700000000u))));
	serverSends("DailyRewardGrantedMessage", grantedPayload(false, 10), [&] { return ask(*m_session).cash == 10; });
	EXPECT_EQ(ask(*m_session), (Answers{false, false, true, false, 0u, 10u, cs_inactive}));

	ASSERT_TRUE(m_peer->sendFrame(wireTypeId("DailyRewardGrantedMessage"), cutShort(grantedPayload(true, 250))));
	serverSends("DailyRewardDataMessage", dataPayload(false, 4, cs_inactive), [&] { return ask(*m_session).consecutive == 4; });
	EXPECT_EQ(ask(*m_session), (Answers{false, false, true, false, 4u, 10u, cs_inactive}));
	EXPECT_EQ(m_errors.warnings().size(), 2u);
}
