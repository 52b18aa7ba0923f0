/*
 * Checks how the model's DungeonAccessDataCache and DungeonAccess decide whether the player may
 * enter a dungeon. Asking HasDungeonAccessQuery for an id without a verdict answers false and
 * queues the id. sendPendingRequests sends that queue as DungeonAccessDataRequest frames, and a
 * response or a DungeonAccessDataUpdateEvent stores verdicts. Session events and the player's own
 * events mark verdicts stale: the next ask queues the id again, while the stale verdict still
 * answers, and a switch to another character clears the cache. A refusal carries a notify table
 * reason whose text gets its replacements. getAccess combines the verdict with level, account
 * flags, held effects and categories.
 */
#include "SessionFixture.h"

#include "shared/ability/AbilityEffectInterface.h"
#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/AuthAccountFlagTable.h"
#include "shared/game/DungeonAccess.h"
#include "shared/game/DungeonAccessDataCache.h"

#include <cstring>

using namespace SessionTestKitNamespace;

namespace DungeonAccessTestNamespace
{
	// Two dungeon ids, used only as cache keys.
	uint32 const cs_crypt = 0x11u;
	uint32 const cs_tower = 0x22u;

	// Encodes a response in the layout the cache reads: a u16 count, then for each verdict the u32
	// dungeon id, the u32 reason id, a u16 replacement count and each replacement's name and value
	// strings.
	std::string verdictsPayload(std::vector<std::pair<uint32, DungeonAccessData>> const & verdicts)
	{
		WireBuilder bytes;
		bytes.u16(static_cast<uint16_t>(verdicts.size()));
		for (auto const & verdict : verdicts)
		{
			bytes.u32(verdict.first).u32(verdict.second.reasonId).u16(static_cast<uint16_t>(verdict.second.replacements.size()));
			for (ParameterPair const & pair : verdict.second.replacements)
				bytes.str(pair.name).str(pair.value);
		}
		return bytes.bytes();
	}

	// The character id and the level of a player: carried by the baselines of a player
	// character, answered on any other object.
	class PlayerAnswers
	{
	public:
		// For an object made without baselines: it subscribes this instance's answers on the
		// object, so the object answers only while this instance lives.
		void attach(Object & player)
		{
			GetCharacterIdQuery::get().subscribe(player, this, &PlayerAnswers::answerCharacterId);
			GetLevelQuery::get().subscribe(player, this, &PlayerAnswers::answerLevel);
		}

		// Gives the same answers as player baselines; the character id's bytes are copied into the
		// fixed array, and the level is cast to the baseline's unsigned type.
		PlayerBaselines playerBaselines() const
		{
			PlayerBaselines player;
			memcpy(player.characterId, characterId.getBytes(), sizeof(player.characterId));
			player.level = static_cast<uint32_t>(level);
			return player;
		}

		std::string baselines() const
		{
			return SessionTestKitNamespace::playerBaselinesFor({"MOTN", "IFPL"}, playerBaselines());
		}


		// Returns the member's address, so the answer points into this instance.
		UniqueId const * answerCharacterId() { return &characterId; }
		int32 answerLevel() { return level; }

		// The first character of each test; another character needs a different id, as one test
		// sets.
		UniqueId characterId = UniqueId("00000000-0000-0000-0000-000000000001");
		int32 level = 1;
	};

	class DungeonAccessTest : public SessionFixture
	{
	protected:
		DungeonAccessDataCache & cache() { return m_model->getDungeonAccessDataCache(); }

		// The default true means that any false answer comes from the cache, not from a query that
		// nobody answers.
		bool hasAccess(uint32 const dungeonId) { return HasDungeonAccessQuery::query(*m_session, dungeonId, true); }

		// Each invalidation, after a send, makes the next ask queue the dungeon once.
		void expectEachQueuesTheDungeonAgain(std::vector<std::function<void()>> const & invalidations, uint32 const dungeonId)
		{
			for (size_t i = 0; i < invalidations.size(); ++i)
			{
				SCOPED_TRACE(i);
				// The queue is emptied first, so the one expected entry can only come from this
				// invalidation and this ask. An invalidation that queued by itself would leave two
				// entries, and one that did nothing would leave none.
				cache().sendPendingRequests();
				invalidations[i]();
				hasAccess(dungeonId);
				EXPECT_EQ(cache().getPending(), std::vector<uint32>{dungeonId});
			}
		}

		std::shared_ptr<Object> makePlayer(uint32 const id, PlayerAnswers & answers)
		{
			// The id is set before the create, so the new object becomes the player.
			m_model->setPlayerId(id);
			std::shared_ptr<Object> const created = fireCreate(id, "object/avatar.obt", answers.baselines());
			// Announced once more, after it is in the map.
			PlayerChangedEvent::fire(*m_session, nullptr);
			PlayerChangedEvent::fire(*m_session, created);
			return created;
		}
	};
}

using namespace DungeonAccessTestNamespace;

// ======================================================================

TEST_F(DungeonAccessTest, anUnknownDungeonIsRefusedAskedOnceAndGrantedByTheAnswer)
{
	makeModel();
	connect();
	EXPECT_FALSE(hasAccess(cs_crypt));
	// A second ask of an id that is already queued adds nothing.
	EXPECT_FALSE(hasAccess(cs_crypt));
	EXPECT_EQ(cache().getPending(), std::vector<uint32>{cs_crypt});

	// The next frame sends the queue once.
	cache().sendPendingRequests();
	WireFrame frame;
	ASSERT_TRUE(m_peer->receiveFrame(frame));
	EXPECT_EQ(frame.type, wireTypeId("DungeonAccessDataRequest"));
	// One id: a u16 count of 1, then the u32 id.
	EXPECT_EQ(frame.payload, WireBuilder().u16(1).u32(cs_crypt).bytes());
	EXPECT_TRUE(cache().getPending().empty());
	// With the queue empty, nothing goes out; the frame check further down relies on this.
	cache().sendPendingRequests();

	// serverSends keeps processing until the condition holds, here until the stored verdict grants
	// access.
	serverSends("DungeonAccessDataResponse", verdictsPayload({{cs_crypt, DungeonAccessData()}}), [&] { return hasAccess(cs_crypt); });
	// A stored verdict that answers the ask does not queue the id again.
	EXPECT_TRUE(cache().getPending().empty());
	// Granted access has no notice.
	EXPECT_EQ(GetDungeonAccessNotificationLabelQuery::query(*m_session, cs_crypt, "x"), "");
	EXPECT_EQ(GetDungeonAccessNotificationTextQuery::query(*m_session, cs_crypt, "x"), "");

	// Nothing more was sent: the server's next frame is the one the test sends now.
	cache().sendPendingRequests();
	// If the earlier sends had put out anything more, that frame would arrive before this one.
	SendMessageToZoneServiceEvent::fire(*m_session, DungeonAccessDataRequestMessage({7u}));
	ASSERT_TRUE(m_peer->receiveFrame(frame));
	EXPECT_EQ(frame.payload, WireBuilder().u16(1).u32(7u).bytes());
}

TEST_F(DungeonAccessTest, invalidationsQueueAnIdAgainOnlyWhenItIsAskedAfterThem)
{
	makeModel();
	// Stores a verdict directly, with no request and no network.
	DungeonAccessDataUpdateEvent::get().fire(*m_session, {{cs_crypt, DungeonAccessData()}});
	EXPECT_TRUE(hasAccess(cs_crypt));
	EXPECT_TRUE(cache().getPending().empty());

	// An invalidation, then two asks: once. The stale verdict still answers.
	ItemDestroyedEvent::get().fire(*m_session);
	EXPECT_TRUE(hasAccess(cs_crypt));
	EXPECT_TRUE(hasAccess(cs_crypt));
	EXPECT_EQ(cache().getPending(), std::vector<uint32>{cs_crypt});

	// An ask, an invalidation and a second ask: twice, and both go out.
	AddAccountFlagsEvent::get().fire(*m_session, std::vector<uint32>{1u});
	EXPECT_TRUE(hasAccess(cs_crypt));
	// The invalidation came after the last ask and before this one, so the id is queued a second
	// time even though it is still pending.
	EXPECT_EQ(cache().getPending(), (std::vector<uint32>{cs_crypt, cs_crypt}));

	// Every session invalidation marks the verdicts stale.
	std::vector<std::function<void()>> const invalidations = {
		[&] { AddAccountFlagsEvent::get().fire(*m_session, std::vector<uint32>{}); },
		[&] { RemoveAccountFlagsEvent::get().fire(*m_session, std::vector<uint32>{}); },
		[&] { AddItemToStashEvent::get().fire(*m_session, UniqueId(), nullptr); },
		[&] { RemoveItemFromStashEvent::get().fire(*m_session, UniqueId()); },
		[&] { ItemDestroyedEvent::get().fire(*m_session); },
		[&] { ReceivedItemEvent::get().fire(*m_session, nullptr, nullptr, true, false, false, ""); },
	};
	expectEachQueuesTheDungeonAgain(invalidations, cs_crypt);
}

TEST_F(DungeonAccessTest, thePlayersOwnChangesInvalidateAndAnotherObjectsDoNot)
{
	makeModel();
	PlayerAnswers answers;
	std::shared_ptr<Object> const player = makePlayer(9, answers);
	std::shared_ptr<Object> const other = fireCreate(10, "object/plain.obt");
	DungeonAccessDataUpdateEvent::get().fire(*m_session, {{cs_crypt, DungeonAccessData()}});

	// Id 10 is the other object, and the leveled object is not the player, so neither event
	// invalidates.
	EquipmentChangedEvent::get().fire(*m_session, 10u);
	PlayerLeveledEvent::get().fire(*m_session, *other);
	hasAccess(cs_crypt);
	EXPECT_TRUE(cache().getPending().empty());

	// Equipment of the player's id, the player's own level, and events fired on the player object
	// itself.
	std::vector<std::function<void()>> const invalidations = {
		[&] { EquipmentChangedEvent::get().fire(*m_session, 9u); },
		[&] { PlayerLeveledEvent::get().fire(*m_session, *player); },
		[&] { AdjustInventorySlotsEvent::get().fire(*player, 1); },
		[&] { GrantCharacterFlagEvent::get().fire(*player, 5u, false); },
		[&] { RevokeCharacterFlagEvent::get().fire(*player, 5u, true); },
		[&] { MissionProgressEvent::get().fire(*player, nullptr, 1, 2, 3, Timestamp(), 4u); },
		[&] { UpdateActionPointsEvent::get().fire(*player, 3, Timestamp()); },
	};
	expectEachQueuesTheDungeonAgain(invalidations, cs_crypt);
	// Another object's own events change nothing.
	cache().sendPendingRequests();
	// The same event that invalidates on the player does nothing when fired on another object.
	AdjustInventorySlotsEvent::get().fire(*other, 1);
	hasAccess(cs_crypt);
	EXPECT_TRUE(cache().getPending().empty());
}

TEST_F(DungeonAccessTest, anotherCharacterForgetsEverythingAndTheSameCharacterKeepsIt)
{
	makeModel();
	PlayerAnswers answers;
	std::shared_ptr<Object> const first = makePlayer(9, answers);
	DungeonAccessDataUpdateEvent::get().fire(*m_session, {{cs_crypt, DungeonAccessData()}});
	hasAccess(cs_tower);
	// One entry is crypt's verdict; the other is tower's pending entry, made by the ask.
	ASSERT_EQ(cache().getNumberOfEntries(), 2u);

	// A new object of the same character: verdicts and queue stay; the old object is let go.
	std::shared_ptr<Object> const second = std::make_shared<Object>();
	answers.attach(*second);
	// second answers the same character id through the same answers, so it counts as the same
	// character.
	PlayerChangedEvent::fire(*m_session, second);
	EXPECT_EQ(cache().getNumberOfEntries(), 2u);
	EXPECT_EQ(cache().getPending(), std::vector<uint32>{cs_tower});
	EXPECT_TRUE(hasAccess(cs_crypt));
	// Only the player property's own subscription is left.
	EXPECT_EQ(countSubscriptions(*first, UpdateActionPointsEvent::get().getId()), 1u);
	EXPECT_EQ(countSubscriptions(*second, UpdateActionPointsEvent::get().getId()), 1u);

	// Another character.
	PlayerAnswers otherAnswers;
	// A different character id makes the next player change a change of character.
	otherAnswers.characterId = UniqueId("00000000-0000-0000-0000-000000000002");
	std::shared_ptr<Object> const third = std::make_shared<Object>();
	otherAnswers.attach(*third);
	PlayerChangedEvent::fire(*m_session, third);
	EXPECT_EQ(cache().getNumberOfEntries(), 0u);
	EXPECT_TRUE(cache().getPending().empty());

	// No player is the invalid character: cleared again.
	hasAccess(cs_crypt);
	// The ask just made a fresh entry for crypt, so this change has something to clear again.
	PlayerChangedEvent::fire(*m_session, nullptr);
	EXPECT_EQ(cache().getNumberOfEntries(), 0u);
	// Once no object is the player, not even that subscription stays on third.
	EXPECT_EQ(countSubscriptions(*third, UpdateActionPointsEvent::get().getId()), 0u);
}

TEST_F(DungeonAccessTest, theNoticeAppliesItsReplacementsInOrderAndAlwaysEnds)
{
	// Notify table entries by name; verdicts refer to them by the crc of that name.
	setNotices({{"join_fail_level", "Reach level %L for %D."}, {"join_fail_plain", "Closed."}});
	makeModel();
	// Replacements run in order over the text. "%D" first becomes "the %L crypt", giving "Reach
	// level %L for the %L crypt.", and then every "%L" becomes "12", including the one just put
	// in.
	DungeonAccessData const level(CrcString("join_fail_level").getCrc(), {ParameterPair{"%D", "the %L crypt"}, ParameterPair{"%L", "12"}});
	// An empty key changes nothing; a value that holds its key is put in once.
	DungeonAccessData const odd(CrcString("join_fail_level").getCrc(), {ParameterPair{"", "x"}, ParameterPair{"%L", "%L%L"}});
	DungeonAccessData const unknown(CrcString("join_fail_nowhere").getCrc(), {});
	DungeonAccessDataUpdateEvent::get().fire(*m_session, {{1u, level}, {2u, odd}, {3u, unknown}, {4u, DungeonAccessData(CrcString("join_fail_plain"))}});

	EXPECT_EQ(GetDungeonAccessNotificationTextQuery::query(*m_session, 1u, ""), "Reach level 12 for the 12 crypt.");
	EXPECT_EQ(GetDungeonAccessNotificationLabelQuery::query(*m_session, 1u, ""), "join_fail_level");
	// Here "%L" is replaced once by "%L%L" without repeating, and "%D", which has no replacement,
	// stays.
	EXPECT_EQ(GetDungeonAccessNotificationTextQuery::query(*m_session, 2u, ""), "Reach level %L%L for %D.");
	EXPECT_EQ(GetDungeonAccessNotificationTextQuery::query(*m_session, 4u, ""), "Closed.");
	// A reason the table lacks: no label, no text, still refused.
	EXPECT_EQ(GetDungeonAccessNotificationLabelQuery::query(*m_session, 3u, "x"), "");
	EXPECT_EQ(GetDungeonAccessNotificationTextQuery::query(*m_session, 3u, "x"), "");
	// A reason without a table entry is still a refusal.
	EXPECT_FALSE(hasAccess(3u));

	// The built text stays until a new verdict clears it.
	EXPECT_EQ(cache().getEntry(1u).text, "Reach level 12 for the 12 crypt.");
	DungeonAccessDataUpdateEvent::get().fire(*m_session, {{1u, DungeonAccessData(CrcString("join_fail_plain"))}});
	// A new verdict empties the stored text, and the query then gives the new reason's text.
	EXPECT_TRUE(cache().getEntry(1u).text.empty());
	EXPECT_EQ(GetDungeonAccessNotificationTextQuery::query(*m_session, 1u, ""), "Closed.");
}

TEST_F(DungeonAccessTest, aQueueLongerThanTheCountCanSayGoesOutInSeveralRequests)
{
	makeModel();
	connect();
	// Five ids past the limit of one request.
	size_t const total = DungeonAccessDataCache::cms_maximumIdsPerRequest + 5;
	for (uint32 id = 1; id <= total; ++id)
		cache().getEntry(id);
	cache().sendPendingRequests();
	WireFrame frame;
	ASSERT_TRUE(m_peer->receiveFrame(frame));
	// A u16 count plus one u32 per id, so the first frame is full.
	ASSERT_EQ(frame.payload.size(), 2u + 4u * DungeonAccessDataCache::cms_maximumIdsPerRequest);
	// The count field reads 32767, the request limit, and the ids start at 1.
	EXPECT_EQ(frame.payload.substr(0, 6), WireBuilder().u16(32767).u32(1).bytes());
	ASSERT_TRUE(m_peer->receiveFrame(frame));
	// The remaining five ids, 32768 to 32772, go in a second frame.
	EXPECT_EQ(frame.payload, WireBuilder().u16(5).u32(32768).u32(32769).u32(32770).u32(32771).u32(32772).bytes());
}

TEST_F(DungeonAccessTest, theAccessCodes)
{
	TestDynamicData & model = makeModel();
	DungeonCategoryTable::Category sealedCategory;
	sealedCategory.name = CrcString("Sealed");
	sealedCategory.accessItemTemplate = "item/keys/sealed_key.itm";
	DungeonCategoryTable::Category openCategory;
	openCategory.name = CrcString("Open");
	DungeonCategoryTable::setCategories({sealedCategory, openCategory});
	// The first service flag; the cases below treat an account holding it as the administrator.
	uint32 const admin = Crc::calculate("service_1");
	// The account flag named after the key item's file name; holding it unlocks the Sealed
	// category below.
	uint32 const sealedKey = Crc::calculate("sealed_key");

	DungeonTable::Dungeon crypt(CrcString("crypt"), 2);
	crypt.setRequiredLevel(10);
	DungeonTable::Dungeon shop(CrcString("shop"), 2);
	shop.setPurchaseRequired(true);
	shop.setRequiredLevel(50);
	DungeonTable::Dungeon sealed(CrcString("sealed"), 2);
	sealed.setCategoryName(CrcString("Sealed"));
	DungeonTable::Dungeon open(CrcString("open"), 2);
	open.setCategoryName(CrcString("Open"));

	// No player.
	EXPECT_EQ(DungeonAccess::getAccess(model, crypt), DungeonAccess::A_notAvailable);

	PlayerAnswers answers;
	std::shared_ptr<Object> const player = makePlayer(9, answers);
	// The effect categories the player holds, set row by row.
	HeldEffectCategories effects(*player);
	auto grant = [&](DungeonTable::Dungeon const & dungeon, bool const granted)
	{
		// A granted verdict carries no reason; a refused one carries a reason.
		DungeonAccessDataUpdateEvent::get().fire(*m_session, {{dungeon.getName().getCrc(), granted ? DungeonAccessData() : DungeonAccessData(CrcString("join_fail_unknown"))}});
	};

	struct Case
	{
		char const * name;
		DungeonTable::Dungeon const * dungeon;
		std::vector<uint32> flags;
		bool granted;
		int32 level;
		bool ignoresLevel;
		int expected;
	};
	// Each row sets the verdict, the player's level against the required 10 or 50, the flags and
	// the ignore-level effect. An administrator needs no verdict for crypt but still must buy
	// shop. A bought shop lets level 1 in despite its required 50. Sealed stays locked at level 99
	// until the key's flag is held, and Open, which names no key item, is free.
	std::vector<Case> const cases = {
		{"refused", &crypt, {}, false, 20, false, DungeonAccess::A_notAvailable},
		{"granted, level reached", &crypt, {}, true, 10, false, DungeonAccess::A_free},
		{"granted, level too low", &crypt, {}, true, 9, false, DungeonAccess::A_levelTooLow},
		{"granted, level ignored", &crypt, {}, true, 9, true, DungeonAccess::A_free},
		{"administrator without a verdict", &crypt, {admin}, false, 1, false, DungeonAccess::A_free},
		{"purchase granted, level and flag play no part", &shop, {}, true, 1, false, DungeonAccess::A_purchasedAccess},
		{"purchase refused, administrator", &shop, {admin}, false, 99, false, DungeonAccess::A_purchaseRequired},
		{"category locked", &sealed, {}, true, 99, false, DungeonAccess::A_categoryLocked},
		{"category unlocked", &sealed, {sealedKey}, true, 99, false, DungeonAccess::A_free},
		{"category without an unlock", &open, {}, true, 1, false, DungeonAccess::A_free},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.name);
		model.setAccountFlags(row.flags);
		answers.level = row.level;
		// Unpacking the baselines again is what puts the row's level on the player object.
		unpackPlayerBaselines(*player, answers.playerBaselines());
		// Cleared in every row, so an earlier row's effect does not carry over.
		effects.categories.clear();
		if (row.ignoresLevel)
			effects.categories = {"_game_instance_ignore_level_requirement", "_other"};
		grant(*row.dungeon, row.granted);
		EXPECT_EQ(DungeonAccess::getAccess(model, *row.dungeon), row.expected);
	}
	// The categories are global, so they are reset and later tests start without them.
	DungeonCategoryTable::setCategories({});
}
