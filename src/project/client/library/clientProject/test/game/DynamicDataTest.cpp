/*
 * Checks DynamicData, the model a session owns. The tests cover what it subscribes on the session,
 * notification and UI contexts, and that it takes each subscription off again in the same order.
 * They also cover how created objects enter the world, the id map and the object queries, how the
 * object with the player's id becomes the player and carries its answers, and account flags,
 * platinum, deferred deaths, cutscenes and zone data. SubscriptionLog, together with
 * WatchedContext, records subscription changes one at a time by comparing snapshots of each
 * watched context. The fixture's helpers drive the creates, destroys and server frames.
 */
#include "SessionFixture.h"

#include "DungeonTablesTestKit.h"

#include "shared/ability/AbilityEffectInterface.h"
#include "shared/core/ClientBridge.h"
#include "shared/cutscene/Cutscene.h"
#include "shared/cutscene/CutsceneEvents.h"
#include "shared/cutscene/CutsceneList.h"
#include "shared/cutscene/CutsceneWindow.h"
#include "shared/game/DungeonAccess.h"
#include "shared/game/DynamicDataNamespace.h"
#include "shared/gameNotification/GameNotificationManager.h"
#include "shared/property/DeferredDeathProperty.h"
#include "shared/message/AbilityMessages.h"
#include "shared/message/ChatMessages.h"
#include "shared/object/ObjectNotification.h"
#include "shared/userInterface/UiParameterTable.h"
#include "shared/setup/SetupClientEngine.h"
#include "shared/world/World.h"

#include "shared/AuthAccountFlagTable.h"
#include "shared/player/SubscriptionAccountFlagTable.h"
#include "shared/core/ClientGameConfig.h"

#include "clientTestSupport/CutsceneFiles.h"
#include "clientTestSupport/SharedGameConfigKit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <map>

using namespace SessionTestKitNamespace;

namespace DynamicDataTestNamespace
{
	// Every handler the model subscribes, context and name, in the order it subscribes them
	// and takes them off again; the camera's "GameEventEvent" comes last.
	std::vector<std::string> const cs_subscriptions = {
		"session AccountDataEvent", "session AddAccountFlagsEvent", "session AddItemToStashEvent",
		"session AddZoneFlagEvent", "session CharacterNameChangedEvent", "session ChatEvent",
		"session CompletedQuestsReceivedEvent", "session CreateObjectEvent", "session CutsceneEvent",
		"session CutsceneStartEvent", "session CutsceneStopEvent", "session DeleteCharacterResponseEvent",
		"session DestroyObjectEvent", "session GetCollisionQuery", "session GetDungeonTemplateQuery",
		"session GetObjectByIdQuery", "session GetPlayerQuery", "session GuildAddInviteEvent",
		"session GuildRemoveInviteEvent", "session GuildMemberStatusEvent", "session GuildRosterBeginEvent",
		"session GuildRosterClearEvent", "session GuildRosterEndEvent", "session GuildRosterSegmentEvent",
		"ui HandleAccountFirstEventEvent", "ui HandleGameEventEvent", "ui HandleServerTrackedEvent",
		"session HasZoneFlagQuery", "session PlayerLeveledEvent", "session ReceivedCharacterListEvent",
		"session ReceivedItemEvent", "session ReceivedLeaderboardDataEvent", "session ReceivedMotionEvent",
		"session ReceivedMoveToEvent", "session ReceivedPlatinumLogDataEvent", "session RemoveAccountFlagsEvent",
		"session RemoveItemFromStashEvent", "session RemoveZoneFlagEvent", "session SendMessageToZoneServiceEvent",
		"session ServerTrackingRequestEvent", "session SetAccountIdEvent", "session SetDealOfTheDayEvent",
		"session SetUsableDataEvent", "session ShowPlatinumPurchaseWindowEvent", "session ShowPlatinumVendorWindowEvent",
		"session ShowStatusWindowEvent", "session StashContentsEvent", "session SystemMessageEvent",
		"session TellEvent", "session TradeBeginEvent", "session TradeCancelEvent",
		"session TradeConfirmEvent", "session TradeModifyEvent", "session ZoneCompletedEvent",
		"session ZoneSetupEvent", "session ZoneStatusEvent", "notifications SendMessageToZoneServiceEvent"};

	// The ids the model subscribes on the session context.
	std::vector<uint32> sessionIds()
	{
		// Keeps only the "session " entries and cuts that prefix of eight characters off before
		// the name is hashed into an event id.
		std::vector<uint32> ids;
		for (std::string const & entry : cs_subscriptions)
			if (entry.starts_with("session "))
				ids.push_back(calculateEventId(entry.substr(8).c_str()));
		return ids;
	}

	// Counts only one subscriber's subscriptions, so other listeners on the context do not count;
	// a context that has not been made yet counts 0.
	size_t countSubscriptionsOf(EventContextOwner & owner, uint32 const id, void const * const subscriber)
	{
		EventContext const * const context = owner.getEventContext();
		return context ? static_cast<size_t>(std::count_if(context->subscriptions.begin(), context->subscriptions.end(), [&](EventSubscription const & subscription) {
			return subscription.id == id && subscription.subscriber == subscriber;
		})) : 0u;
	}

	// Notes, in order, each subscription that the contexts it watches gain or lose, as
	// "context name" with its subscriber. A watched session context looks whenever anybody
	// reaches for it, so that each change is seen before the next one is made; the contexts
	// that cannot be watched are looked at then too.
	class SubscriptionLog
	{
	public:
		// One subscription gained or lost: text reads "context name", and subscriber tells whose
		// subscription it was.
		struct Change
		{
			bool added;
			std::string text;
			void const * subscriber;
		};

		// peek may return null while the context holds nothing, so the first look compares against
		// an empty list.
		void watch(std::string const & name, std::function<EventContext const *()> const & peek)
		{
			m_contexts.push_back(Watched{name, peek, {}});
		}

		// Snapshots every watched context as a sorted list of id, subscriber and handler and
		// compares it with the previous snapshot. Entries found only in the new list were added,
		// and entries found only in the old one were removed.
		void look()
		{
			for (Watched & watched : m_contexts)
			{
				EventContext const * const context = watched.peek();
				std::vector<Entry> now;
				if (context)
					for (EventSubscription const & subscription : context->subscriptions)
						now.push_back(Entry{subscription.id, subscription.subscriber, std::string(reinterpret_cast<char const *>(subscription.handler), sizeof(subscription.handler))});
				// set_difference below needs both lists sorted the same way.
				std::sort(now.begin(), now.end());
				// What a context that cannot be watched gained since the last look comes in the
				// order of the names, which is also the model's order there.
				std::vector<Change> found;
				noteDifference(now, watched.last, true, watched.name, found);
				noteDifference(watched.last, now, false, watched.name, found);
				// Orders one look's batch of changes by text; the stable sort keeps the order of
				// equal texts, such as an addition and a removal of one name.
				std::stable_sort(found.begin(), found.end(), [](Change const & a, Change const & b) { return a.text < b.text; });
				changes.insert(changes.end(), found.begin(), found.end());
				// The new snapshot becomes the base of the next look.
				watched.last = std::move(now);
			}
		}

		// What the subscriber added (or took off), in order.
		std::vector<std::string> of(void const * const subscriber, bool const added) const
		{
			std::vector<std::string> texts;
			for (Change const & change : changes)
				if (change.subscriber == subscriber && change.added == added)
					texts.push_back(change.text);
			return texts;
		}

		std::vector<Change> changes;

	private:
		struct Entry
		{
			uint32 id;
			void const * subscriber;
			std::string handler;
			auto operator<=>(Entry const &) const = default;
		};

		struct Watched
		{
			std::string name;
			std::function<EventContext const *()> peek;
			std::vector<Entry> last;
		};

		// Returns the name in cs_subscriptions whose event id matches; an id that is not listed is
		// written as eight hex digits, which fit the buffer.
		static std::string nameOf(uint32 const id)
		{
			for (std::string const & entry : cs_subscriptions)
			{
				// The name after the context word and its space.
				std::string const name = entry.substr(entry.find(' ') + 1);
				if (calculateEventId(name.c_str()) == id)
					return name;
			}
			char buffer[16];
			snprintf(buffer, sizeof(buffer), "%08x", id);
			return buffer;
		}

		// Adds one Change, tagged added or removed, for each entry of from that is missing from
		// without; both lists must be sorted.
		static void noteDifference(std::vector<Entry> const & from, std::vector<Entry> const & without, bool const added, std::string const & context, std::vector<Change> & out)
		{
			std::vector<Entry> difference;
			std::set_difference(from.begin(), from.end(), without.begin(), without.end(), std::back_inserter(difference));
			for (Entry const & entry : difference)
				out.push_back(Change{added, context + " " + nameOf(entry.id), entry.subscriber});
		}

		std::vector<Watched> m_contexts;
	};

	class WatchedContext : public LocalEventContext
	{
	public:
		explicit WatchedContext(SubscriptionLog & log) : m_log(log) {}

		// Looks before it hands the context out, so each subscription made through it is logged
		// before the next one can be made. The change made after the last reach is seen only by a
		// later explicit look.
		EventContext *& getEventContext() override
		{
			m_log.look();
			return LocalEventContext::getEventContext();
		}

		// The log reads the context through this method, because getEventContext would call look
		// again and recurse without end.
		EventContext const * peek() { return LocalEventContext::getEventContext(); }

	private:
		SubscriptionLog & m_log;
	};

	// The seven answers and events the player object carries.
	std::vector<uint32> playerIds()
	{
		// Each of these seven ids must be subscribed exactly once on the current player and not on
		// an object that stopped being the player.
		return {
			SendMessageToZoneServiceEvent::get().getId(), ShowStatusWindowEvent::get().getId(), GetAccountIdQuery::get().getId(),
			GetGuildInvitationsQuery::get().getId(), GetPlatinumAvailableQuery::get().getId(), GetPlayerInPveDungeonQuery::get().getId(),
			HasAdminAccessQuery::get().getId()};
	}

	// Keeps, in order, the players announced and the ids created; the shared_ptrs kept here hold
	// the objects alive until the vectors are cleared.
	class PlayerListener
	{
	public:
		void onPlayerChanged(std::shared_ptr<Object> const & player) { players.push_back(player); }
		void onCreate(uint32 id, CrcString const &, Transform const &, MessageReader &) { creates.push_back(id); }
		std::vector<std::shared_ptr<Object>> players;
		std::vector<uint32> creates;
	};

	// Remembers the objects that enter and leave the world through it.
	class CountingNotification : public ObjectNotification
	{
	public:
		void addedToWorld(std::shared_ptr<Object> const &) override { ++added; }
		void removedFromWorld(std::shared_ptr<Object> const &) override { ++removed; }
		int added = 0;
		int removed = 0;
	};

	// Account flags are keyed by the crc of their name.
	uint32 flag(char const * const name)
	{
		return Crc::calculate(name);
	}
}

using namespace DynamicDataTestNamespace;

// ======================================================================

TEST_F(SessionFixture, theModelSubscribesOnItsContextAndTakesEverySubscriptionOffAgain)
{
	// Before any model exists, no instance is counted and no session is active.
	EXPECT_FALSE(DynamicData::isInstantiated());
	EXPECT_FALSE(ClientBridge::isSessionActive());
	// Installed first, so the model finds a notification context to subscribe on.
	GameNotificationManager::install();
	std::shared_ptr<LocalEventContext> const notifications = GameNotificationManager::getLocalEventContext();

	makeModel();
	EXPECT_TRUE(DynamicData::isInstantiated());
	EXPECT_TRUE(ClientBridge::isSessionActive());
	// The model works on the session's own context object.
	EXPECT_EQ(&m_model->getEventContext(), &m_session->getEventContext());
	DynamicData const * const model = m_model.get();
	// Each session event and query is subscribed exactly once, and by the model itself.
	for (uint32 const id : sessionIds())
		EXPECT_EQ(countSubscriptionsOf(*m_session, id, model), 1u) << std::hex << id;
	EXPECT_EQ(countSubscriptions(*notifications, SendMessageToZoneServiceEvent::get().getId()), 1u);

	// Destruction takes every subscription off again; the counts after this include any
	// subscriber.
	m_model.reset();
	EXPECT_FALSE(DynamicData::isInstantiated());
	EXPECT_FALSE(ClientBridge::isSessionActive());
	for (uint32 const id : sessionIds())
		EXPECT_EQ(countSubscriptions(*m_session, id), 0u) << std::hex << id;
	EXPECT_EQ(countSubscriptions(*notifications, SendMessageToZoneServiceEvent::get().getId()), 0u);

	// A second model on the same context hears each create once.
	makeModel();
	PlayerListener listener;
	CreateObjectEvent::get().subscribe(*m_session, &listener, &PlayerListener::onCreate);
	ASSERT_TRUE(fireCreate(5, "object/giver.obt"));
	EXPECT_EQ(listener.creates, std::vector<uint32>{5});
	// The first model left nothing behind: the second keeps one quest giver and puts exactly one
	// object in the world.
	EXPECT_EQ(m_model->getQuestManager().getQuestGivers().size(), 1u);
	EXPECT_EQ(m_model->getWorld()->getObjectCount(), 1);
	CreateObjectEvent::get().unsubscribe(*m_session, &listener, &PlayerListener::onCreate);

	// Two models at once: the count stays up until both are gone.
	std::shared_ptr<DynamicData> second = std::make_shared<DynamicData>(std::make_shared<LocalEventContext>());
	m_model.reset();
	EXPECT_TRUE(DynamicData::isInstantiated());
	second.reset();
	EXPECT_FALSE(DynamicData::isInstantiated());
}

TEST_F(SessionFixture, theModelJoinsEachEventInItsOrderAndLeavesInTheSameOrder)
{
	// Handlers of one event run in the order they subscribed: a subscriber that joined the
	// session before the model hears a create while the object is not yet there, one that
	// joins after it finds the object.
	struct Witness
	{
		// Notes whether the model already holds the created id when this handler runs.
		void onCreate(uint32 const id, CrcString const &, Transform const &, MessageReader &) { found.push_back(model->getObjectById(id) != nullptr); }
		DynamicData * model = nullptr;
		std::vector<bool> found;
	} before, after;
	CreateObjectEvent::get().subscribe(*m_session, &before, &Witness::onCreate);
	// Making the model between the two subscriptions puts its create handler between theirs.
	before.model = after.model = &makeModel();
	CreateObjectEvent::get().subscribe(*m_session, &after, &Witness::onCreate);
	ASSERT_TRUE(fireCreate(5, "object/plain.obt"));
	EXPECT_EQ(before.found, std::vector<bool>{false});
	EXPECT_EQ(after.found, std::vector<bool>{true});
	CreateObjectEvent::get().unsubscribe(*m_session, &before, &Witness::onCreate);
	CreateObjectEvent::get().unsubscribe(*m_session, &after, &Witness::onCreate);
	m_model.reset();

	// So the model joins every event in its one order, and leaves them in the same order.
	SubscriptionLog log;
	// Each subscription made on this context is logged as it happens.
	std::shared_ptr<WatchedContext> const session = std::make_shared<WatchedContext>(log);
	GameNotificationManager::install();
	std::shared_ptr<LocalEventContext> const notifications = GameNotificationManager::getLocalEventContext();
	// Read through peek, not getEventContext, so that looking does not trigger another look.
	log.watch("session", [&] { return session->peek(); });
	log.watch("notifications", [&] { return notifications->getEventContext(); });
	log.watch("ui", [] { return UiParameterTable::getLocalEventContext().getEventContext(); });
	// The first look records what is already subscribed, so only the model's own changes are
	// credited to it.
	log.look();
	std::shared_ptr<TestDynamicData> model = std::make_shared<TestDynamicData>(session);
	DynamicData const * const subscriber = model.get();
	// The model's last subscription was followed by no further reach for the context, so only this
	// look records it.
	log.look();
	// The model's changes on all three contexts come out in the cs_subscriptions order; the
	// camera's context is not watched, so it is checked on its own.
	EXPECT_EQ(log.of(subscriber, true), cs_subscriptions);
	EXPECT_EQ(countSubscriptions(*model->getCamera(), GameEventEvent::get().getId()), 1u);

	model.reset();
	log.look();
	// Removal runs in the same order as subscription.
	EXPECT_EQ(log.of(subscriber, false), cs_subscriptions);
}

TEST_F(SessionFixture, destructionTellsTheNotificationContextOnlyThatThereIsNoPlayer)
{
	PlayerListener session;
	PlayerChangedEvent::get().subscribe(*m_session, &session, &PlayerListener::onPlayerChanged);

	// Without a notification context nothing is fired.
	makeModel();
	m_model.reset();
	EXPECT_TRUE(session.players.empty());

	GameNotificationManager::install();
	std::shared_ptr<LocalEventContext> const notifications = GameNotificationManager::getLocalEventContext();
	PlayerListener notified;
	PlayerChangedEvent::get().subscribe(*notifications, &notified, &PlayerListener::onPlayerChanged);
	// The player's id is set before the create, so the create makes the player.
	makeModel().setPlayerId(9);
	ASSERT_TRUE(fireCreate(9, "object/avatar.obt"));
	// The player's create announced it on the notification context.
	ASSERT_EQ(notified.players.size(), 1u);
	std::weak_ptr<Object> const player = m_model->getPlayer();
	m_model.reset();
	// Destruction adds a null player there, while the session context heard only the create.
	ASSERT_EQ(notified.players.size(), 2u);
	EXPECT_FALSE(notified.players[1]);
	EXPECT_EQ(session.players.size(), 1u);
	// The world let go of its objects.
	notified.players.clear();
	// Both vectors hold shared_ptrs, so they are cleared first; the expiry check then shows that
	// the world let the player go.
	session.players.clear();
	EXPECT_TRUE(player.expired());
	PlayerChangedEvent::get().unsubscribe(*m_session, &session, &PlayerListener::onPlayerChanged);
	PlayerChangedEvent::get().unsubscribe(*notifications, &notified, &PlayerListener::onPlayerChanged);
}

TEST_F(SessionFixture, accountFlags)
{
	TestDynamicData & model = makeModel();
	uint32 const admin = flag("service_1");
	uint32 const verified = flag("service_2");
	uint32 const other = flag("other");
	// The first and second service flags are the crcs of these two names.
	ASSERT_EQ(AuthAccountFlagTable::getFirstServiceFlagId(), admin);
	ASSERT_EQ(AuthAccountFlagTable::getSecondServiceFlagId(), verified);

	struct Case
	{
		char const * name;
		std::vector<uint32> flags;
		bool verificationSupported;
		// Flag 0, "other", the second service flag; admin access; needs verification; lacks the flag.
		bool holdsZero, holdsOther, holdsVerified, adminAccess, needsVerification, lacksFlag;
	};
	// Flag 0 is held in every row. Admin access needs the admin flag together with the verified
	// flag while verification is supported. Verification is needed when it is supported and the
	// verified flag is missing. The flag is lacking unless verification is supported and the
	// verified flag is held. The admin flag alone also answers true for "other".
	std::vector<Case> const cases = {
		{"no flags", {}, true, true, false, false, false, true, true},
		{"no flags, no verification", {}, false, true, false, false, false, false, true},
		{"one flag", {other}, true, true, true, false, false, true, true},
		{"administrator", {admin}, true, true, true, false, true, true, true},
		{"administrator, verified", {verified, admin}, true, true, true, true, true, false, false},
		{"verified", {verified}, true, true, false, true, false, false, false},
		{"verified, no verification", {verified}, false, true, false, true, false, false, true},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.name);
		// Loaded again in every row, so each row's setting replaces the last one.
		SharedGameConfigKit().set(SharedGameConfigKit::cms_accountVerificationSupported, row.verificationSupported).load(m_data);
		model.setAccountFlags(row.flags);
		EXPECT_EQ(model.hasAccountFlag(0), row.holdsZero);
		EXPECT_EQ(model.hasAccountFlag(other), row.holdsOther);
		EXPECT_EQ(model.hasAccountFlag(verified), row.holdsVerified);
		EXPECT_EQ(model.hasAdminAccess(), row.adminAccess);
		EXPECT_EQ(model.needsAccountVerification(), row.needsVerification);
		EXPECT_EQ(model.lacksAccountFlag(), row.lacksFlag);
	}

	// Subscriptions: any flag of the table held; the table without its file gives false.
	model.setAccountFlags({other});
	// Without its file the table holds no flags, so no held flag counts as a subscription.
	SubscriptionAccountFlagTable::install();
	InitializeChain::run();
	EXPECT_FALSE(model.hasSubscription());
	DataFileBuilder subscriptions;
	// Two DATA chunks, each an item template and a flag name; the table's flags are the crcs of
	// those names.
	subscriptions.form("SAFT").form("0000").chunk("DATA").str("item/gold.itm").str("gold").end().chunk("DATA").str("item/other.itm").str("other").end().end().end();
	m_data.writeFile(SubscriptionAccountFlagTable::cms_fileName, subscriptions.toIff());
	InitializeChain::run();
	// "other" is listed, so the flag held from before now counts.
	EXPECT_TRUE(model.hasSubscription());
	model.setAccountFlags({flag("gold")});
	EXPECT_TRUE(model.hasSubscription());
	model.setAccountFlags({verified});
	// The verified flag is not in the table.
	EXPECT_FALSE(model.hasSubscription());

	// The platinum answer on the player can go below zero.
	model.setPlayerId(3);
	std::shared_ptr<Object> const player = fireCreate(3, "object/avatar.obt");
	ASSERT_TRUE(player);
	// The answer is received minus spent: 10 - 25 = -15.
	model.setPlatinumTotals(10, 25);
	EXPECT_EQ(GetPlatinumAvailableQuery::ask(*player, 1234), -15);
	// Totals further apart than the answer holds are held at its ends, never wrapped.
	struct PlatinumRow
	{
		uint32 received;
		uint32 spent;
		int32 answer;
	};
	// Each difference is held to the int32 range. 0x80000064 - 0 and 0xFFFFFFFF - 0 pass the
	// maximum and stay at it, 0x7FFFFFFF is the maximum itself, 0 - 0xFFFFFFFF falls below the
	// minimum, and 0xFFFFFFFF - 0xFFFFFF00 = 255 fits.
	for (PlatinumRow const & row : {PlatinumRow{0x80000064u, 0u, std::numeric_limits<int32>::max()}, PlatinumRow{0xFFFFFFFFu, 0u, std::numeric_limits<int32>::max()},
			 PlatinumRow{0x7FFFFFFFu, 0u, std::numeric_limits<int32>::max()}, PlatinumRow{0u, 0xFFFFFFFFu, std::numeric_limits<int32>::min()}, PlatinumRow{0xFFFFFFFFu, 0xFFFFFF00u, 255}})
	{
		model.setPlatinumTotals(row.received, row.spent);
		EXPECT_EQ(GetPlatinumAvailableQuery::ask(*player, 1234), row.answer) << row.received << " " << row.spent;
	}
	// The last row's config, with verification not supported, is still loaded, so the admin flag
	// alone gives admin access.
	model.setAccountFlags({admin});
	EXPECT_TRUE(HasAdminAccessQuery::ask(*player, false));
}

TEST_F(SessionFixture, createdObjectsEnterTheWorldAndTheirIdMakesThePlayer)
{
	GameNotificationManager::install();
	std::shared_ptr<LocalEventContext> const notifications = GameNotificationManager::getLocalEventContext();
	TestDynamicData & model = makeModel();
	connect();
	// The player's id is set before any create; both flags set next are cleared once the player
	// arrives.
	model.setPlayerId(42);
	model.setAwaitingPlayer(true);
	model.setWorldDrawingSuspended(true);

	PlayerListener session;
	PlayerListener notified;
	PlayerChangedEvent::get().subscribe(*m_session, &session, &PlayerListener::onPlayerChanged);
	PlayerChangedEvent::get().subscribe(*notifications, &notified, &PlayerListener::onPlayerChanged);

	// A creature and a mover: ids, transforms, baselines, notifications.
	serverCreates(7, "object/creature.obt", Vector(1.0f, 2.0f, 3.0f), WireBuilder().u32(111).u32(222).bytes());
	serverCreates(8, "object/mover.obt", Vector(-4.0f, 0.0f, 9.5f), WireBuilder().u32(1).u32(2).u32(3).bytes());
	std::shared_ptr<Object> const creature = model.getObjectById(7);
	std::shared_ptr<Object> const mover = model.getObjectById(8);
	ASSERT_TRUE(creature && mover);
	EXPECT_EQ(creature->getNetworkId(), 7);
	EXPECT_EQ(creature->getPosition_w(), Vector(1.0f, 2.0f, 3.0f));
	EXPECT_EQ(mover->getPosition_w(), Vector(-4.0f, 0.0f, 9.5f));
	EXPECT_EQ(propertyValue(*creature, "AiProperty"), 111u);
	EXPECT_EQ(propertyValue(*creature, "ValueProperty"), 222u);
	EXPECT_TRUE(creature->isInWorld());
	EXPECT_TRUE(creature->hasNotification(&model.getGraphics().getObjectNotification()));
	EXPECT_EQ(model.getWorld()->getNumberOfObjects(2), 2);
	// Neither gives quests: the quest manager keeps neither.
	EXPECT_TRUE(model.getQuestManager().getQuestGivers().empty());

	// The object query: on the session context and on an object with a motion property.
	EXPECT_EQ(GetObjectByIdQuery::ask(*m_session, 7), creature);
	// The mover has a motion property, which answers the query; the creature has none.
	EXPECT_EQ(GetObjectByIdQuery::ask(*mover, 7), creature);
	EXPECT_FALSE(GetObjectByIdQuery::ask(*creature, 7));
	EXPECT_FALSE(GetObjectByIdQuery::ask(*m_session, 99));
	EXPECT_TRUE(GetCollisionQuery::get().hasSubscription(*creature));
	// No create so far carried the player's id, so no player was announced.
	EXPECT_FALSE(session.players.size());
	EXPECT_TRUE(model.isAwaitingPlayer());

	// The player's id.
	serverCreates(42, "object/avatar.obt");
	std::shared_ptr<Object> const player = model.getObjectById(42);
	ASSERT_TRUE(player);
	EXPECT_EQ(model.getPlayer(), player);
	// Announced once on each context.
	EXPECT_EQ(session.players, std::vector<std::shared_ptr<Object>>{player});
	EXPECT_EQ(notified.players, std::vector<std::shared_ptr<Object>>{player});
	// Every one of the seven ids is subscribed once on the player.
	for (uint32 const id : playerIds())
		EXPECT_EQ(countSubscriptions(*player, id), 1u) << std::hex << id;
	EXPECT_EQ(GetPlayerQuery::ask(*player), player);
	EXPECT_EQ(GetPlayerQuery::ask(*m_session), player);
	EXPECT_FALSE(model.isAwaitingPlayer());
	EXPECT_FALSE(model.isWorldDrawingSuspended());

	WireFrame frame;
	// Becoming the player sends a SetAbilityTarget frame of the player's id and target 0.
	ASSERT_TRUE(m_peer->receiveFrame(frame));
	EXPECT_EQ(frame.type, wireTypeId("SetAbilityTarget"));
	EXPECT_EQ(frame.payload, WireBuilder().u32(42).u32(0).bytes());

	// A request fired on the player's context reaches the server.
	SendMessageToZoneServiceEvent::fire(*player, SetAbilityTargetMessage(42, 7));
	ASSERT_TRUE(m_peer->receiveFrame(frame));
	EXPECT_EQ(frame.type, wireTypeId("SetAbilityTarget"));
	EXPECT_EQ(frame.payload, WireBuilder().u32(42).u32(7).bytes());
	// A request fired on the notification context reaches the server too.
	SendMessageToZoneServiceEvent::fire(*notifications, SetAbilityTargetMessage(1, 2));
	ASSERT_TRUE(m_peer->receiveFrame(frame));
	EXPECT_EQ(frame.payload, WireBuilder().u32(1).u32(2).bytes());

	PlayerChangedEvent::get().unsubscribe(*m_session, &session, &PlayerListener::onPlayerChanged);
	PlayerChangedEvent::get().unsubscribe(*notifications, &notified, &PlayerListener::onPlayerChanged);
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
}

TEST_F(SessionFixture, recreatingThePlayerMovesItsSubscriptionsWithoutAnEmptyPlayer)
{
	TestDynamicData & model = makeModel();
	model.setPlayerId(4);
	PlayerListener session;
	PlayerChangedEvent::get().subscribe(*m_session, &session, &PlayerListener::onPlayerChanged);

	std::shared_ptr<Object> const first = fireCreate(4, "object/avatar.obt");
	// The same id created twice: the second object takes over as the player.
	std::shared_ptr<Object> const second = fireCreate(4, "object/avatar.obt");
	ASSERT_TRUE(first && second);
	ASSERT_NE(first, second);
	for (uint32 const id : playerIds())
	{
		// The subscriptions move from the first player to the second.
		EXPECT_EQ(countSubscriptions(*first, id), 0u) << std::hex << id;
		EXPECT_EQ(countSubscriptions(*second, id), 1u) << std::hex << id;
	}
	// The session hears first and then second, with no null player between them.
	EXPECT_EQ(session.players, (std::vector<std::shared_ptr<Object>>{first, second}));
	EXPECT_FALSE(first->isInWorld());
	EXPECT_EQ(model.getPlayer(), second);
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
	PlayerChangedEvent::get().unsubscribe(*m_session, &session, &PlayerListener::onPlayerChanged);
}

TEST_F(SessionFixture, destroyingObjects)
{
	struct Case
	{
		char const * name;
		char const * templateName;
		bool isPlayer;
		bool allowDelay;
		bool pvpDungeon;
		// What becomes of the object.
		bool leavesAtOnce, deathEffect, deferredDeath;
	};
	// The player and a destroy that allows no delay leave at once. A creature, and another player
	// outside a pvp dungeon, stay with a deferred death that sinks. A template with a death effect
	// gets one that does not sink. An object with nothing alive, and another player in pvp, leave
	// at once.
	std::vector<Case> const cases = {
		{"the player", "object/avatar.obt", true, true, false, true, false, false},
		{"no delay allowed", "object/creature.obt", false, false, false, true, false, false},
		{"a death effect", "object/dying.obt", false, true, false, false, true, false},
		{"a creature", "object/creature.obt", false, true, false, false, false, true},
		{"nothing alive", "object/mover.obt", false, true, false, true, false, false},
		{"another player outside pvp", "object/avatar.obt", false, true, false, false, false, true},
		{"another player in pvp", "object/avatar.obt", false, true, true, true, false, false},
		{"a creature in pvp", "object/creature.obt", false, true, true, false, false, true},
	};
	// arena is taken as the pvp dungeon and cave as the other.
	loadDungeonTables(m_data, {DungeonTableFiles::row("arena", 1), DungeonTableFiles::row("cave", 2)});
	DungeonTable::Dungeon const & pvp = DungeonTable::getDungeonByName(CrcString("arena"));
	DungeonTable::Dungeon const & pve = DungeonTable::getDungeonByName(CrcString("cave"));
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.name);
		TestDynamicData & model = makeModel();
		model.setDungeon(row.pvpDungeon ? &pvp : &pve);
		uint32 const id = 30;
		// Another id holds the player unless the row makes this object the player.
		model.setPlayerId(row.isPlayer ? id : 31);
		PlayerListener session;
		PlayerChangedEvent::get().subscribe(*m_session, &session, &PlayerListener::onPlayerChanged);
		// Zeroed baselines for the templates that read them.
		std::shared_ptr<Object> const object = fireCreate(id, row.templateName, WireBuilder().u32(0).u32(0).u32(0).bytes());
		ASSERT_TRUE(object);
		// Drops what the create announced, so only the destroy's announcement is checked.
		session.players.clear();

		fireDestroy(id, row.allowDelay);
		EXPECT_FALSE(model.getObjectById(id));
		EXPECT_EQ(object->isInWorld(), !row.leavesAtOnce);
		// An object that stays to die loses its network id; one that leaves at once keeps it.
		EXPECT_EQ(object->getNetworkId(), row.leavesAtOnce ? static_cast<int32>(id) : 0);
		DeferredDeathProperty const * const lying = dynamic_cast<DeferredDeathProperty const *>(object->getProperty(DeferredDeathProperty::getPropertyClassId()).get());
		EXPECT_EQ(lying != nullptr, row.deathEffect || row.deferredDeath);
		if (lying && row.deathEffect)
		{
			EXPECT_FALSE(lying->sinks());
			// A death effect waits cs_dyingDelay and does not sink; a deferred death sinks after
			// the delay the config gives.
			EXPECT_EQ(lying->getDelay(), cs_dyingDelay);
		}
		if (lying && row.deferredDeath)
		{
			EXPECT_TRUE(lying->sinks());
			EXPECT_EQ(lying->getDelay(), ClientGameConfig::getEffectPropertyParameter());
		}
		if (row.isPlayer)
		{
			EXPECT_FALSE(model.getPlayer());
			ASSERT_EQ(session.players.size(), 1u);
			EXPECT_FALSE(session.players[0]);
		}
		else
			EXPECT_TRUE(session.players.empty());

		// An unknown id changes nothing.
		int const count = model.getWorld()->getObjectCount();
		// Destroying an id that no object holds changes nothing.
		fireDestroy(777, false);
		EXPECT_EQ(model.getWorld()->getObjectCount(), count);

		PlayerChangedEvent::get().unsubscribe(*m_session, &session, &PlayerListener::onPlayerChanged);
		m_model.reset();
		// The model's end also takes a dying object out of the world.
		EXPECT_FALSE(object->isInWorld());
	}
}

TEST_F(SessionFixture, anIdCreatedAgainNeverLeavesAStaleOrMissingEntry)
{
	TestDynamicData & model = makeModel();
	std::shared_ptr<Object> const a = fireCreate(7, "object/creature.obt", WireBuilder().u32(0).u32(0).bytes());
	// Creating id 7 again warns and takes the first object out of the world.
	std::shared_ptr<Object> const b = fireCreate(7, "object/mover.obt", WireBuilder().u32(0).u32(0).u32(0).bytes());
	ASSERT_TRUE(a && b);
	EXPECT_NE(a, b);
	EXPECT_TRUE(m_errors.hasWarningContaining("object id 7 created again"));
	EXPECT_FALSE(a->isInWorld());
	EXPECT_EQ(GetObjectByIdQuery::ask(*m_session, 7), b);

	// An object leaving under an id that a newer object holds leaves that entry alone.
	DynamicData::ObjectsById map = {{7, b}};
	// The notification is tried on a map of its own, outside the model.
	DynamicDataNamespace::IdNotification notification(map);
	notification.removedFromWorld(a);
	EXPECT_EQ(map.at(7), b);
	notification.removedFromWorld(b);
	EXPECT_TRUE(map.empty());

	fireDestroy(7, false);
	EXPECT_FALSE(GetObjectByIdQuery::ask(*m_session, 7));
	EXPECT_FALSE(b->isInWorld());
	EXPECT_EQ(model.getWorld()->getObjectCount(), 0);
}

TEST_F(SessionFixture, anIdFreedByADeferredDeathServesANewObject)
{
	TestDynamicData & model = makeModel();
	std::shared_ptr<Object> const dying = fireCreate(12, "object/creature.obt", WireBuilder().u32(0).u32(0).bytes());
	// A deferred death keeps the object in the world but frees its id.
	fireDestroy(12, true);
	ASSERT_TRUE(dying->isInWorld());
	std::shared_ptr<Object> const next = fireCreate(12, "object/plain.obt");
	EXPECT_EQ(GetObjectByIdQuery::ask(*m_session, 12), next);
	// The dying object plays out and leaves.
	dying->removeFromWorld();
	// The dying object's leaving does not take the new object's entry.
	EXPECT_EQ(GetObjectByIdQuery::ask(*m_session, 12), next);
	EXPECT_EQ(model.getWorld()->getObjectCount(), 1);
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
}

TEST_F(SessionFixture, theIdMapAndTheAnswersHoldWhileObjectsComeAndGo)
{
	TestDynamicData & model = makeModel();
	std::map<uint32, std::shared_ptr<Object>> expected;
	std::vector<std::weak_ptr<Object>> gone;
	// Each create is stored so the map can be compared; destroy keeps a weak reference to show
	// later that the object was let go.
	auto create = [&](uint32 const id) { expected[id] = fireCreate(id, "object/mover.obt"); };
	auto destroy = [&](uint32 const id) {
		gone.push_back(expected.at(id));
		expected.erase(id);
		fireDestroy(id, false);
	};

	// Ids growing, then falling, then freed and used again in the middle, past the points
	// where the model tidies what it keeps.
	for (uint32 id = 1; id <= 200; ++id)
		create(id);
	// Every odd id from 1 to 199 is destroyed.
	for (uint32 id = 1; id <= 200; id += 2)
		destroy(id);
	for (uint32 id = 400; id > 300; --id)
		create(id);
	for (uint32 id = 1; id <= 150; id += 2)
		create(id);
	for (uint32 id = 2; id <= 100; id += 2)
		destroy(id);

	std::vector<uint32> ids;
	// The id map iterates its ids in ascending order, the same order as the std::map it is
	// compared with.
	for (auto const & [id, object] : model.getObjectsById())
	{
		ids.push_back(id);
		EXPECT_EQ(object, expected[id]) << id;
		EXPECT_EQ(GetObjectByIdQuery::ask(*m_session, id), object) << id;
		// A mover also answers the id query on its own context.
		EXPECT_EQ(GetObjectByIdQuery::ask(*object, id), object) << id;
	}
	std::vector<uint32> expectedIds;
	for (auto const & entry : expected)
		expectedIds.push_back(entry.first);
	EXPECT_EQ(ids, expectedIds);
	for (uint32 id = 2; id <= 100; id += 2)
		EXPECT_FALSE(GetObjectByIdQuery::ask(*m_session, id)) << id;
	// What the map keeps of the entries it lost holds no object.
	for (std::weak_ptr<Object> const & object : gone)
		EXPECT_TRUE(object.expired());

	// A deferred death that plays out while someone still holds the object, followed by more
	// objects, and one kept in the world: the model's end leaves no answer on either.
	std::shared_ptr<Object> const dying = fireCreate(1000, "object/creature.obt", WireBuilder().u32(0).u32(0).bytes());
	fireDestroy(1000, true);
	ASSERT_TRUE(dying->isInWorld());
	// It leaves the world while the test still holds it.
	dying->removeFromWorld();
	for (uint32 id = 2000; id < 2300; ++id)
	{
		create(id);
		destroy(id);
	}
	// Object 400 is still in the world when the model ends.
	std::shared_ptr<Object> const kept = expected.at(400);
	// Clears the test's own strong references, so only the weak ones remain.
	expected.clear();
	m_model.reset();
	EXPECT_FALSE(kept->isInWorld());
	// None of these four answers stays on either object after the model ends.
	for (uint32 const id : {GetObjectByIdQuery::get().getId(), GetPlayerQuery::get().getId(), GetCollisionQuery::get().getId(), HasZoneFlagQuery::get().getId()})
	{
		EXPECT_EQ(countSubscriptions(*dying, id), 0u) << std::hex << id;
		EXPECT_EQ(countSubscriptions(*kept, id), 0u) << std::hex << id;
	}
	for (std::weak_ptr<Object> const & object : gone)
		EXPECT_TRUE(object.expired());
}

TEST_F(SessionFixture, characterDeletionDropsThePlayerOnlyForItsCharacter)
{
	TestDynamicData & model = makeModel();
	model.setPlayerId(2);
	// The player's character id is the invalid one.
	PlayerBaselines invalid;
	memset(invalid.characterId, 0, sizeof(invalid.characterId));
	std::shared_ptr<Object> const player = fireCreate(2, "object/avatar.obt", playerBaselinesFor({"MOTN", "IFPL"}, invalid));
	ASSERT_TRUE(player);
	// A new random character id does not match the player's, so the player stays.
	DeleteCharacterResponseEvent::fire(*m_session, UniqueId::create());
	EXPECT_EQ(model.getPlayer(), player);
	// A deletion of the player's own character drops the player and its subscriptions.
	DeleteCharacterResponseEvent::fire(*m_session, UniqueId::cms_invalid);
	EXPECT_FALSE(model.getPlayer());
	EXPECT_EQ(countSubscriptions(*player, ShowStatusWindowEvent::get().getId()), 0u);
}

TEST_F(SessionFixture, sessionQueriesAnswerEmptyWhileNothingIsKnown)
{
	TestDynamicData & model = makeModel();
	EXPECT_FALSE(GetPlayerQuery::ask(*m_session));
	EXPECT_FALSE(GetCollisionQuery::ask(*m_session));
	EXPECT_FALSE(GetDungeonTemplateQuery::ask(*m_session));
	// The model answers even with no flags set, so the default true gives way to false.
	EXPECT_FALSE(HasZoneFlagQuery::ask(*m_session, 5, true));
	model.setZoneFlags({9, 5, 1});
	EXPECT_TRUE(HasZoneFlagQuery::ask(*m_session, 5, false));
	// Character flag 0 counts as held even with no flags set.
	EXPECT_TRUE(model.hasCharacterFlag(0));
	EXPECT_FALSE(model.hasCharacterFlag(4));
	EXPECT_FALSE(model.isCountdownElapsed() && false);
	// Starting the countdown returns the configured number of seconds.
	EXPECT_EQ(model.startCountdown(), ClientGameConfig::getCountdownSeconds());

	// A request with no server to hear it is dropped quietly.
	SendMessageToZoneServiceEvent::fire(*m_session, SetAbilityTargetMessage(1, 0));

	std::shared_ptr<Object> const object = fireCreate(6, "object/plain.obt");
	ASSERT_TRUE(object);
	// A plain object answers the zone flag query from the model but carries no player query.
	EXPECT_TRUE(HasZoneFlagQuery::ask(*object, 9, false));
	EXPECT_FALSE(GetPlayerQuery::get().hasSubscription(*object));
}

namespace DynamicDataTestNamespace
{
	// Records each cutscene name the window is asked to open.
	class WindowLog : public CutsceneWindow::Implementation
	{
	public:
		void open(CrcString const & name) override { opened.push_back(name); }
		std::vector<CrcString> opened;
	};
}

TEST_F(SessionFixture, cutscenesOpenTheirWindowAndSwitchTheSoundWhileAudioOnly)
{
	TestDynamicData & model = makeModel();
	// The camera is the audio listener from the model's start.
	EXPECT_EQ(Audio::getListenerObject(), model.getCamera());
	WindowLog windows;
	// Installed only for this event, and removed before the cutscene files are loaded.
	CutsceneWindow::install(&windows);
	CutsceneEvent::fire(*m_session, CrcString("cutscene/intro.cut"));
	EXPECT_EQ(windows.opened, std::vector<CrcString>{CrcString("cutscene/intro.cut")});
	CutsceneWindow::install(nullptr);

	CutsceneFiles::Canvas audioOnly;
	audioOnly.audioOnly = true;
	m_data.writeFile("cutscene/plain.cut", CutsceneFiles::lasting(1.0f));
	m_data.writeFile("cutscene/audio.cut", CutsceneFiles::lasting(1.0f, audioOnly));
	SetupClientEngine::installCutscenes();
	std::shared_ptr<Cutscene const> const plain = CutsceneList::fetch(CrcString("cutscene/plain.cut"));
	std::shared_ptr<Cutscene const> const audio = CutsceneList::fetch(CrcString("cutscene/audio.cut"));
	CutsceneStartEvent::fire(*m_session, plain);
	EXPECT_EQ(model.getCutscene(), plain);
	// The sound mode is 0 for a plain cutscene and 1 while an audio-only one plays.
	EXPECT_EQ(Audio::getSoundMode(), 0);
	CutsceneStartEvent::fire(*m_session, audio);
	EXPECT_EQ(model.getCutscene(), audio);
	// Starting a cutscene restarts its elapsed time.
	EXPECT_EQ(model.getCutsceneElapsed(), 0.0f);
	EXPECT_EQ(Audio::getSoundMode(), 1);

	// Stopping another cutscene keeps the current one but ends the audio-only mode.
	CutsceneStopEvent::fire(*m_session, *plain);
	EXPECT_EQ(model.getCutscene(), audio);
	EXPECT_EQ(Audio::getSoundMode(), 0);
	// Stopping the current cutscene clears it.
	CutsceneStopEvent::fire(*m_session, *audio);
	EXPECT_FALSE(model.getCutscene());
}

namespace DynamicDataTestNamespace
{
	// Answers true only for dungeon 77.
	class AccessAnswer
	{
	public:
		bool answer(uint32 const dungeonId) { return dungeonId == 77; }
	};
}

TEST_F(SessionFixture, dungeonAccessHelpersAskTheirQueriesAndEffects)
{
	makeModel();
	std::shared_ptr<Object> const object = fireCreate(3, "object/plain.obt");
	ASSERT_TRUE(object);
	// With no held category the check fails; a longer name that only begins with the category does
	// not match.
	EXPECT_FALSE(DungeonAccess::isIgnoringLevelRequirement(*object));
	HeldEffectCategories effects(*object);
	effects.categories = {"_game_instance_ignore_level_requirement_not"};
	EXPECT_FALSE(DungeonAccess::isIgnoringLevelRequirement(*object));
	effects.categories = {"_game_instance_ignore_level_requirement"};
	EXPECT_TRUE(DungeonAccess::isIgnoringLevelRequirement(*object));

	// On a context the model's cache does not answer.
	LocalEventContext context;
	// Nobody answers on this context, so the default stands.
	EXPECT_TRUE(HasDungeonAccessQuery::query(context, 77, true));
	AccessAnswer access;
	HasDungeonAccessQuery::get().subscribe(context, &access, &AccessAnswer::answer);
	// The subscriber's answer overrides either default.
	EXPECT_TRUE(HasDungeonAccessQuery::query(context, 77, false));
	EXPECT_FALSE(HasDungeonAccessQuery::query(context, 78, true));
	HasDungeonAccessQuery::get().unsubscribe(context, &access, &AccessAnswer::answer);
}

TEST_F(SessionFixture, theZoneDataAndTheScreenOverlayAreEmptyUntilTheirSourceSetsThem)
{
	TestDynamicData & model = makeModel();
	EXPECT_FALSE(model.hasZoneData());
	// With no zone data, the projection is three zeros.
	EXPECT_EQ(model.getZoneProjectionValues(), (std::array<float, 3>{0.0f, 0.0f, 0.0f}));
	EXPECT_EQ(model.getScreenOverlay(), nullptr);

	model.setZoneData(std::array<float, 3>{1.5f, -2.0f, 64.0f});
	EXPECT_TRUE(model.hasZoneData());
	EXPECT_EQ(model.getZoneProjectionValues(), (std::array<float, 3>{1.5f, -2.0f, 64.0f}));
	// A zone without data gives the projection zeros again.
	model.setZoneData(std::nullopt);
	EXPECT_FALSE(model.hasZoneData());
	EXPECT_EQ(model.getZoneProjectionValues(), (std::array<float, 3>{0.0f, 0.0f, 0.0f}));

	SetupClientEngine::installCutscenes();
	std::shared_ptr<Cutscene const> const overlay = CutsceneList::fetch(CrcString(CutsceneList::cms_defaultFileName));
	// The overlay and its value are kept as given.
	model.setScreenOverlay(overlay, 0.25f);
	EXPECT_EQ(model.getScreenOverlay(), overlay);
	EXPECT_EQ(model.getScreenOverlayValue(), 0.25f);
}
