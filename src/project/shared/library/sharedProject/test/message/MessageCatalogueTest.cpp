// Every message class of the catalogue against bytes written out by hand from its layout:
// the class packs to them, reads them back to the same bytes, and its type id is the CRC-32C
// of the wire name listed here.
#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/core/CrcString.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector2d.h"
#include "shared/math/Vector.h"
#include "shared/guild/GuildMessages.h"
#include "shared/guild/GuildRosterMessages.h"
#include "shared/leaderboard/LeaderboardMessages.h"
#include "shared/message/AbilityMessages.h"
#include "shared/message/AccountMessages.h"
#include "shared/message/AiMessages.h"
#include "shared/message/AuctionMessages.h"
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/CharacterMessages.h"
#include "shared/message/ClientEffectMessages.h"
#include "shared/message/ChatMessages.h"
#include "shared/message/CombatMessages.h"
#include "shared/message/CraftingMessages.h"
#include "shared/message/CreateObjectMessage.h"
#include "shared/message/DailyRewardMessages.h"
#include "shared/message/DungeonAccessMessages.h"
#include "shared/message/DungeonMessages.h"
#include "shared/message/FileTransferMessages.h"
#include "shared/message/GameNotificationMessage.h"
#include "shared/message/GoalMessages.h"
#include "shared/message/InteractionMessages.h"
#include "shared/message/ItemMessages.h"
#include "shared/message/MessageCatalogue.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MissionMessages.h"
#include "shared/message/MotionMessages.h"
#include "shared/message/QuestMessages.h"
#include "shared/message/SocialMessages.h"
#include "shared/message/StashMessages.h"
#include "shared/message/StoreMessages.h"
#include "shared/message/TradeMessages.h"
#include "shared/message/ZoneMessages.h"
#include "shared/player/PlayerMessages.h"
#include "shared/player/skill/SkillMessages.h"
#include "shared/player/statistic/StatisticMessages.h"
#include "shared/player/tutorial/TutorialMessages.h"
#include "shared/random/Random.h"
#include "shared/random/UniqueId.h"
#include "shared/time/TimeSpan.h"
#include "shared/time/Timestamp.h"

#include "MessageTestBytes.h"
#include "testSupport/FuzzFrameFeeder.h"
#include "testSupport/InjectedClock.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/WireBytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace MessageCatalogueTestNamespace
{
	// Two ids whose bytes are written out below as ID_A and ID_B.
	UniqueId idA() { return UniqueId("00112233-4455-6677-8899-aabbccddeeff"); }
	// The bytes of both ids follow their strings left to right, one byte per hex pair, so ID_A is
	// idA() packed and ID_B is idB() packed; every row that splices one of these macros in checks
	// that order in both packing and reading.
	UniqueId idB() { return UniqueId("f0e1d2c3-b4a5-9687-7869-5a4b3c2d1e0f"); }

	// The sixteen bytes of idA() as row text, joined to neighbouring literals by string
	// concatenation. The spaces at both ends keep the hex pairs apart from the text on either
	// side, as in ID_A "01 0D 0C 0B 0A" in the ZoneSetup row.
	#define ID_A " 00 11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF "
	// The sixteen bytes of idB() in the same order. ItemDestroy, UseObjectRequest and the guild
	// rows read them back as idB().
	#define ID_B " F0 E1 D2 C3 B4 A5 96 87 78 69 5A 4B 3C 2D 1E 0F "
	// Sixteen zero bytes: the id carried by a default-constructed GameInstanceInfo, as in the
	// guild roster and member status rows.
	#define ZERO_ID " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "

	// The process-wide generator's state during the table, which every scrambled string
	// carries as its seed; the scrambled bytes below were worked out by hand from it.
	int32 const cms_scrambleSeed = 12345;
	// "a@b.c" and "Bo" scrambled with that seed: seed 39 30 00 00, length, then the bytes.
	#define SCRAMBLED_EMAIL " 39 30 00 00 05 00 27 9F 6F FB EE "
	// The seed 12345 is 0x00003039, so its four little-endian bytes are 39 30 00 00. Two
	// characters then give the 16-bit length 02 00, followed by two scrambled bytes.
	#define SCRAMBLED_BO " 39 30 00 00 02 00 04 B0 "
	// An empty text still packs six bytes: the four seed bytes and a zero length, with nothing
	// after them.
	#define SCRAMBLED_EMPTY " 39 30 00 00 00 00 "

	// Two items (the second with a CRC of 0), 100 gold, -2 health potions, 3 mana potions.
	TradeOffer tradeOffer()
	{
		// The offer used by the TradeReconfirm row. A fresh object is made on each call, so each
		// build of that row gets its own.
		TradeOffer offer;
		// Each add puts one id into the item-id list and one CRC into the CRC list. After both
		// calls, each list packs with a count of 02 00: first ID_A ID_B, then 0D 0C 0B 0A and the
		// CRC of the second item.
		offer.add(idA(), 0x0A0B0C0Du);
		// A CRC of 0 is kept as an entry and packs as four zero bytes; it is not dropped from the
		// list.
		offer.add(idB(), 0u);
		// 100 is 0x64, so the gold packs as 64 00 00 00, right after the CRC list.
		offer.setGold(100);
		// A negative count is accepted. -2 packs as the 32-bit two's complement FE FF FF FF.
		offer.setHealthPotions(-2);
		// 3 packs as 03 00 00 00, the last field of the offer.
		offer.setManaPotions(3);
		// Returned by value. The empty TradeOffer() beside it in the row packs as 16 zero bytes:
		// two 16-bit counts and three 32-bit amounts.
		return offer;
	}

	// 1700000000 seconds as a little-endian uint64.
	#define TIME_1700000000 " 00 F1 53 65 00 00 00 00 "

	// One row of the table. It holds everything the tests need to name, build, read and identify
	// one message class through MessageBase alone, without naming the class type in the test
	// bodies.
	struct CatalogueCase
	{
		// The class name as text. It labels traces, matches catalogue entries, is looked up in
		// cms_encryptedClasses and names the corpus file, so it must be unique across rows;
		// theTableCoversTheWholeCatalogue checks this.
		char const * className;
		// The text whose CRC is the type id. It can differ from the class name:
		// EnterCheckpointMessage travels as "EnterDungeon", and two classes share
		// "GetJoinableDungeons".
		char const * wireName;
		// Returns Class::getStaticType() without creating an instance. The catalogue entry's
		// getType and the built object's getType are compared against it.
		uint32 (*staticType)();
		// Creates a new instance from the row's constructor arguments, owned by the returned
		// pointer. The arguments are evaluated at each call, not when the table is made.
		std::unique_ptr<MessageBase> (*build)();
		// Runs the class's constructor that takes a MessageReader, so a row can be read back
		// without going through the catalogue.
		std::unique_ptr<MessageBase> (*read)(MessageReader & reader);
		// Space-separated hex pairs, with quoted runs standing for their characters (04 00 'Blue'
		// is a length of 4 and then the four letters). MessageTestBytes::parse turns this text
		// into the payload. An empty string means the message packs to nothing, as with
		// FriendListBegin and FriendListEnd.
		char const * bytes;
	};

	// #Class gives the row's name. arguments is a parenthesised list pasted after new Class, so ()
	// default-constructs. The three lambdas capture nothing and so convert to the plain function
	// pointers CatalogueCase holds. Calls such as idA(), tradeOffer() and the clock-relative
	// Timestamp constructors therefore run only inside build, during a test, after SetUp.
	#define CATALOGUE_CASE(Class, wireName, arguments, bytes) \
		CatalogueCase{#Class, wireName, [] { return Class::getStaticType(); }, \
			[] { return std::unique_ptr<MessageBase>(new Class arguments); }, \
			[](MessageReader & reader) { return std::unique_ptr<MessageBase>(new Class(reader)); }, \
			bytes}

	// Builds the table on the first call and hands the same vector to every later call and every
	// test. The rows hold only literals and function pointers, so making them needs neither the
	// engine nor the seed; those matter only when build or read runs.
	std::vector<CatalogueCase> const & getCases()
	{
		// Integers and length prefixes are little-endian. For example, SetTeam(9u, "Red") packs as
		// 09 00 00 00 for the object, 03 00 for the 16-bit length, then the three characters.
		// Floats go the other way, most significant byte first, so 1.0f is 3F 80 00 00 and 12.5f
		// is 41 48 00 00.
		static std::vector<CatalogueCase> const cases =
		{
			// Object creation (without baselines: the reader stops at them, see CreateObjectMessageTest).
			CATALOGUE_CASE(CreateObjectMessage, "CreateObject", (0x01020304u, 0xAABBCCDDu, Transform(Vector(1.0f, 2.0f, 3.0f))),
				"04 03 02 01 DD CC BB AA 3F 80 00 00 40 00 00 00 40 40 00 00 03 00 00 00"),

			// Zone and objects.
			CATALOGUE_CASE(ZoneSetupMessage, "ZoneSetup", (0x11223344u, 7u, idA(), true, 0x0A0B0C0Du, std::vector<uint32>{5u, 0x01000000u}, 0xCAFEBABEu, true),
				"44 33 22 11 07 00 00 00" ID_A "01 0D 0C 0B 0A 02 00 05 00 00 00 00 00 00 01 BE BA FE CA 01"),
			// The team map goes in CRC order: "Blue" (22293726) before "Red" (8340778E).
			CATALOGUE_CASE(ZoneStatusMessage, "ZoneStatus", (25, MessageMap{{CrcString("Red"), 3}, {CrcString("Blue"), -1}}, std::vector<PlayerStatus>{PlayerStatus{4, 1, "Ann", CrcString("Red")}}),
				"19 00 00 00 02 00 04 00 'Blue' FF FF FF FF 03 00 'Red' 03 00 00 00 01 00 04 00 00 00 01 00 00 00 03 00 'Ann' 03 00 'Red'"),
			CATALOGUE_CASE(DestroyObjectMessage, "DestroyObject", (9u, 0), "09 00 00 00 00 00 00 00"),
			CATALOGUE_CASE(SetBusyMessage, "SetBusy", (6u, true), "06 00 00 00 01 00 00 00 00"),
			CATALOGUE_CASE(RespawnMessage, "Respawn", (8u, false, true, true), "08 00 00 00 00 01 01"),
			CATALOGUE_CASE(CutsceneMessage, "Cutscene", (CrcString("intro")), "05 00 'intro'"),
			CATALOGUE_CASE(SetUiStateMessage, "SetUiState", (CrcString("hud"), -1), "03 00 'hud' FF FF FF FF"),
			CATALOGUE_CASE(AddZoneFlagMessage, "AddZoneFlag", (0x100u), "00 01 00 00"),
			CATALOGUE_CASE(RemoveZoneFlagMessage, "RemoveZoneFlag", (0x100u), "00 01 00 00"),

			// Abilities. The charge level FF reads as -1; a performer comes before its target.
			CATALOGUE_CASE(ActivateAbilityMessage, "ActivateAbility", (1u, 0x0A0B0C0Du, static_cast<int8>(-1), 2u, Vector(1.0f, 0.0f, -2.0f)),
				"01 00 00 00 0D 0C 0B 0A FF 02 00 00 00 3F 80 00 00 00 00 00 00 C0 00 00 00"),
			CATALOGUE_CASE(AddAbilityEffectMessage, "AddAbilityEffect", (3u, 0x11223344u), "03 00 00 00 44 33 22 11"),
			CATALOGUE_CASE(AddAbilityMessage, "AddAbility", (3u, 0x11223344u), "03 00 00 00 44 33 22 11"),
			CATALOGUE_CASE(AddPersistedAbilityEffectsMessage, "AddPersistedAbilityEffects", (4u, std::vector<PersistedAbilityEffect>{PersistedAbilityEffect{0x0A0B0C0Du, 1.0f}}),
				"04 00 00 00 01 00 0D 0C 0B 0A 3F 80 00 00"),
			CATALOGUE_CASE(CancelChargeAbilityMessage, "CancelChargeAbility", (5u, CrcString("")), "05 00 00 00 00 00 00 00"),
			CATALOGUE_CASE(CastAbilityConfirmMessage, "CastAbilityConfirm", (0x0A0B0C0Du), "0D 0C 0B 0A"),
			// A caster at (1, 5, -2) facing +z: x, z, heading 0; the level 255 keeps its byte.
			CATALOGUE_CASE(CastAbilityMessage, "CastAbility", (7u, Transform(Vector(1.0f, 5.0f, -2.0f)), CrcString(""), 255),
				"07 00 00 00 3F 80 00 00 C0 00 00 00 00 00 00 00 00 00 00 00 FF"),
			CATALOGUE_CASE(ChargeAbilityMessage, "ChargeAbility", (5u, 0x0A0B0C0Du), "05 00 00 00 0D 0C 0B 0A"),
			CATALOGUE_CASE(PerformAbilityOnTargetMessage, "PerformAbility", (1u, 2u, 0x0A0B0C0Du), "01 00 00 00 02 00 00 00 0D 0C 0B 0A"),
			CATALOGUE_CASE(PersistentAbilityEffectExpiredMessage, "PersistentAbilityEffectExpired", (6u, 0x0A0B0C0Du), "06 00 00 00 0D 0C 0B 0A"),
			CATALOGUE_CASE(RemoveAbilityEffectMessage, "RemoveAbilityEffect", (6u, 0x0A0B0C0Du), "06 00 00 00 0D 0C 0B 0A"),
			CATALOGUE_CASE(RemoveAbilityMessage, "RemoveAbility", (6u, 0x0A0B0C0Du), "06 00 00 00 0D 0C 0B 0A"),
			CATALOGUE_CASE(ResetAbilitiesMessage, "ResetAbilities", (std::vector<uint32>{1u, 0x0A0B0C0Du}), "02 00 01 00 00 00 0D 0C 0B 0A"),
			CATALOGUE_CASE(SetAbilityTargetMessage, "SetAbilityTarget", (7u, 0u), "07 00 00 00 00 00 00 00"),
			CATALOGUE_CASE(SetAbilityTimerMessage, "SetAbilityTimer", (7u, 0x0A0B0C0Du, 1.0f), "07 00 00 00 0D 0C 0B 0A 3F 80 00 00"),
			CATALOGUE_CASE(SetAutoAttackMessage, "SetAutoAttack", (7u, true), "07 00 00 00 01"),

			// Combat.
			CATALOGUE_CASE(ApplyHealthDamageMessage, "ApplyHealthDamage", (3u, static_cast<uint16>(0x3C00), 4u, true), "03 00 00 00 00 3C 04 00 00 00 01"),
			CATALOGUE_CASE(ApplyHealthHealMessage, "ApplyHealthHeal", (3u, 12.5f), "03 00 00 00 41 48 00 00"),
			CATALOGUE_CASE(ApplyManaDamageMessage, "ApplyManaDamage", (3u, 2.0f, 4u, false), "03 00 00 00 40 00 00 00 04 00 00 00 00"),
			CATALOGUE_CASE(ApplyManaHealMessage, "ApplyManaHeal", (3u, 0.5f), "03 00 00 00 3F 00 00 00"),
			CATALOGUE_CASE(DodgeMessage, "Dodge", (0x80000001u), "01 00 00 80"),
			CATALOGUE_CASE(MissMessage, "Miss", (2u), "02 00 00 00"),
			CATALOGUE_CASE(ComboMessage, "Combo", (5u, "x3", 0x12345678u), "05 00 00 00 02 00 'x3' 78 56 34 12"),
			CATALOGUE_CASE(TargetAcquiredMessage, "TargetAcquired", (6u), "06 00 00 00 00 00 00 00"),
			CATALOGUE_CASE(SetInvulnerableMessage, "SetInvulnerable", (6u, true), "06 00 00 00 01 00 00 00 00"),
			CATALOGUE_CASE(RespecMessage, "Respec", (8u), "08 00 00 00"),

			// Object state, effects, barks, AI and animation-state modifiers.
			CATALOGUE_CASE(SetTeamMessage, "SetTeam", (9u, CrcString("Red")), "09 00 00 00 03 00 'Red'"),
			CATALOGUE_CASE(SetCharacterOptionMessage, "SetCharacterOption", (9u, 0x01020304u, 5u), "09 00 00 00 04 03 02 01 05 00 00 00"),
			// Packed in ascending key order, whatever order the map was built in.
			CATALOGUE_CASE(SetAvatarPageCustomizationMessage, "SetAvatarPageCustomization", (9u, SetAvatarPageCustomizationMessage::Customization{{7u, 1u}, {2u, 5u}}), "09 00 00 00 02 00 02 00 00 00 05 00 00 00 07 00 00 00 01 00 00 00"),
			CATALOGUE_CASE(TutorialAdvanceToNextStageMessage, "TutorialAdvanceToNextStage", (0x0A0B0C0Du, 0x11223344u, 1u), "0D 0C 0B 0A 44 33 22 11 01 00 00 00"),
			CATALOGUE_CASE(TutorialEventOccurredMessage, "TutorialEventOccurred", (0x80000001u), "01 00 00 80"),
			CATALOGUE_CASE(PlayClientEffectEventMessage, "PlayClientEffectEventEvent", (5, -1, 0x12345678), "05 00 00 00 FF FF FF FF 78 56 34 12"),
			CATALOGUE_CASE(PlayClientEffectMessage, "PlayClientEffectObject", (5, 0, 0x0A0B0C0D), "05 00 00 00 00 00 00 00 0D 0C 0B 0A"),
			CATALOGUE_CASE(BarkMessage, "Bark", (0xDEADBEEFu), "EF BE AD DE"),
			CATALOGUE_CASE(BarkClosedMessage, "BarkClosed", (), "00 00 00 00"),
			// Conversations and use keep "Message" in their wire names; responses are a 16-bit count of int32.
			CATALOGUE_CASE(ConversationStartMessage, "ConversationStartMessage", (0x0A0B0C0Du), "0D 0C 0B 0A"),
			CATALOGUE_CASE(ConversationNpcRequestMessage, "ConversationNpcRequestMessage", (5u, -2, std::vector<int32>{1, -1}), "05 00 00 00 FE FF FF FF 02 00 01 00 00 00 FF FF FF FF"),
			CATALOGUE_CASE(ConversationPlayerResponseMessage, "ConversationPlayerResponseMessage", (5u, -2), "05 00 00 00 FE FF FF FF"),
			CATALOGUE_CASE(ConversationEndMessage, "ConversationEndMessage", (5u), "05 00 00 00"),
			// The requester's id as it is stored, then the object's network id.
			CATALOGUE_CASE(UseObjectRequestMessage, "UseObjectRequestMessage", (idB(), 20u), ID_B "14 00 00 00"),
			CATALOGUE_CASE(UseObjectBeginMessage, "UseObjectBeginMessage", (9u, 20u, 0x0A0B0C0Du, 1), "09 00 00 00 14 00 00 00 0D 0C 0B 0A 01 00 00 00"),
			CATALOGUE_CASE(UseObjectCompleteMessage, "UseObjectCompleteMessage", (9u, 20u, 0x0A0B0C0Du, -1), "09 00 00 00 14 00 00 00 0D 0C 0B 0A FF FF FF FF"),
			CATALOGUE_CASE(AiEngagedMessage, "AiEngaged", (7, true), "07 00 00 00 01"),
			// No drawables: the id and a count of 0, six bytes (drawables: DebugAiBehaviorMessageTest).
			CATALOGUE_CASE(DebugAiBehaviorMessage, "DebugAiBehavior", (7, DebugAiBehaviorMessage::Drawables()), "07 00 00 00 00 00"),
			CATALOGUE_CASE(UpdateAiLevelMessage, "UpdateAiLevel", (7, 3u, 12.5f), "07 00 00 00 03 00 00 00 41 48 00 00"),
			CATALOGUE_CASE(AddAnimationStateModifierMessage, "AddAnimationStateModifier", (7, 0x01020304), "07 00 00 00 04 03 02 01"),
			CATALOGUE_CASE(RemoveAnimationStateModifierMessage, "RemoveAnimationStateModifier", (7, -2), "07 00 00 00 FE FF FF FF"),

			// Motion: ground points as two floats, the override's facing point as two half floats
			// (1.0 is 3C00, -2.0 C000), the debug transform as its position and packed rotation.
			CATALOGUE_CASE(MotionOverrideMessage, "MotionOverride", (5u, Vector2d(2.5f, -3.0f), Vector2d(1.0f, -2.0f)), "05 00 00 00 40 20 00 00 C0 40 00 00 00 3C 00 C0"),
			CATALOGUE_CASE(FreezeMessage, "Freeze", (5u, Vector2d(1.0f, 2.0f), Vector2d(-1.0f, 0.5f), Vector(0.0f, 0.0f, 4.0f)),
				"05 00 00 00 3F 80 00 00 40 00 00 00 BF 80 00 00 3F 00 00 00 00 00 00 00 00 00 00 00 40 80 00 00"),
			CATALOGUE_CASE(SetSpeedMultiplierMessage, "SetSpeedMultiplier", (5u, 1.5f), "05 00 00 00 3F C0 00 00"),
			CATALOGUE_CASE(AddExternalVelocityMessage, "AddExternalVelocity", (5u, Vector(1.0f, 0.0f, -1.0f), Vector(0.0f, 1.0f, 0.0f)),
				"05 00 00 00 3F 80 00 00 00 00 00 00 BF 80 00 00 00 00 00 00 3F 80 00 00 00 00 00 00"),
			CATALOGUE_CASE(DebugMotionMessage, "DebugMotion", (5u, Transform(Vector(1.0f, 2.0f, 3.0f)), DebugMotionMessage::Path{Vector2d(1.0f, 2.0f)}),
				"05 00 00 00 3F 80 00 00 40 00 00 00 40 40 00 00 03 00 00 00 01 00 00 00 3F 80 00 00 40 00 00 00"),

			// A player's state. Floats go most significant byte first.
			CATALOGUE_CASE(AddKillMessage, "AddKill", (3u), "03 00 00 00"),
			CATALOGUE_CASE(AddDeathMessage, "AddDeath", (4u), "04 00 00 00"),
			CATALOGUE_CASE(CtfAddDeathMessage, "CtfAddDeath", (0x01020304u), "04 03 02 01"),
			CATALOGUE_CASE(CtfAddGoalMessage, "CtfAddGoal", (5u), "05 00 00 00"),
			CATALOGUE_CASE(CtfAddKillMessage, "CtfAddKill", (6u), "06 00 00 00"),
			CATALOGUE_CASE(DmAddDeathMessage, "DmAddDeath", (7u), "07 00 00 00"),
			CATALOGUE_CASE(DmAddKillMessage, "DmAddKill", (0x80000000u), "00 00 00 80"),
			CATALOGUE_CASE(SetCurrentHealthMessage, "SetCurrentHealth", (3u, 12.5f), "03 00 00 00 41 48 00 00"),
			CATALOGUE_CASE(SetCurrentManaMessage, "SetCurrentMana", (3u, 0.5f, true), "03 00 00 00 3F 00 00 00 01"),
			// The class keeps "Message" in its wire name.
			CATALOGUE_CASE(SetKillContinuityMessage, "SetKillContinuityMessage", (2.0f), "40 00 00 00"),
			CATALOGUE_CASE(GrantExperienceMessage, "GrantExperience", (9u, 1.0f), "09 00 00 00 3F 80 00 00"),
			CATALOGUE_CASE(AdjustCashMessage, "AdjustCash", (9u, -10, true), "09 00 00 00 F6 FF FF FF 01"),
			CATALOGUE_CASE(AdjustHealthPotionsMessage, "AdjustHealthPotions", (9u, -1), "09 00 00 00 FF FF FF FF"),
			CATALOGUE_CASE(AdjustManaPotionsMessage, "AdjustManaPotions", (9u, 3), "09 00 00 00 03 00 00 00"),
			CATALOGUE_CASE(AdjustInventorySlotsMessage, "AdjustInventorySlots", (9u, 10), "09 00 00 00 0A 00 00 00"),
			CATALOGUE_CASE(AdjustAuctionSlotsInUseMessage, "AdjustAuctionSlotsInUse", (9u, 1), "09 00 00 00 01 00 00 00"),
			CATALOGUE_CASE(AdjustAuctionSlotsTotalMessage, "AdjustAuctionSlotsTotal", (9u, 256), "09 00 00 00 00 01 00 00"),
			// 60 seconds after the injected clock's time, as a signed 64-bit count.
			CATALOGUE_CASE(UpdateActionPointsMessage, "UpdateActionPoints", (5, Timestamp(InjectedClock::cms_defaultSecondsSinceEpoch + 60)), "05 00 00 00 3C 00 00 00 00 00 00 00"),
			CATALOGUE_CASE(AddAchievementsMessage, "AddAchievements", (9u, std::vector<uint32>{1u, 0x0A0B0C0Du}), "09 00 00 00 02 00 01 00 00 00 0D 0C 0B 0A"),
			CATALOGUE_CASE(AddAchievementPointsMessage, "AddAchievementPoints", (9u, 25), "09 00 00 00 19 00 00 00"),
			CATALOGUE_CASE(AddTitlesMessage, "AddTitles", (9u, std::vector<uint32>{}), "09 00 00 00 00 00"),
			CATALOGUE_CASE(CharacterFlagGrantMessage, "CharacterFlagGrant", (9u, 0xDEADBEEFu), "09 00 00 00 EF BE AD DE"),
			CATALOGUE_CASE(CharacterFlagRevokeMessage, "CharacterFlagRevoke", (9u, 2u), "09 00 00 00 02 00 00 00"),
			// The player's requests: an emote by group and place, the title shown, two potions of two zero words.
			CATALOGUE_CASE(EmoteMessage, "Emote", (1u, 0x0A0B0C0Du), "01 00 00 00 0D 0C 0B 0A"),
			CATALOGUE_CASE(SetTitleDisplayCharacterOptionMessage, "SetTitleDisplayCharacterOption", (0x11223344u), "44 33 22 11"),
			CATALOGUE_CASE(UseHealthPotionMessage, "UseHealthPotion", (), "00 00 00 00 00 00 00 00"),
			CATALOGUE_CASE(UseManaPotionMessage, "UseManaPotion", (), "00 00 00 00 00 00 00 00"),

			// Skills: "skill/fire.skl" is 6A2DA31F; an empty name is CRC 0 and clears the slot.
			CATALOGUE_CASE(RespecSkillPointsMessage, "RespecSkillPoints", (false), "00"),
			CATALOGUE_CASE(SkillRankChangedMessage, "SkillRankChanged", (CrcString("skill/fire.skl"), static_cast<uint8>(255)), "1F A3 2D 6A FF"),
			CATALOGUE_CASE(SetSkillSlotMessage, "SetSkillSlot", (7u, 2, CrcString()), "07 00 00 00 02 00 00 00 00 00 00 00"),
			CATALOGUE_CASE(SpendSkillPointMessage, "SpendSkillPoint", (7u, CrcString("skill/fire.skl")), "07 00 00 00 1F A3 2D 6A"),

			// Attributes: strength, dexterity, intelligence.
			CATALOGUE_CASE(RespecAttributePointsMessage, "RespecAttributePoints", (9u, true, 1, 2, 3), "09 00 00 00 01 01 00 00 00 02 00 00 00 03 00 00 00"),
			CATALOGUE_CASE(SpendAttributePointMessage, "SpendAttributePoint", (7u, 2), "07 00 00 00 02 00 00 00"),
			CATALOGUE_CASE(SaveAttributeBuildMessage, "SaveAttributeBuild", (1, 4, 5, 6), "01 00 00 00 04 00 00 00 05 00 00 00 06 00 00 00"),
			CATALOGUE_CASE(SetAttributeBuildNameMessage, "SetAttributeBuildName", (1, std::string()), "01 00 00 00 00 00"),

			// Account and zone login.
			CATALOGUE_CASE(ZoneServiceLoginMessage, "ZoneServiceLogin", (7, "iid:7", idA(), idB()), "07 00 00 00 05 00 'iid:7'" ID_A ID_B),
			CATALOGUE_CASE(LoginSuccessMessage, "LoginSuccess", (true, false), "01 00"),
			CATALOGUE_CASE(ZoneLoginFailureMessage, "ZoneLoginFailure", (0xDEADBEEFu, std::vector<ParameterPair>{ParameterPair{"name", "Bo"}}),
				"EF BE AD DE 01 00 04 00 'name' 02 00 'Bo'"),
			CATALOGUE_CASE(AccountDataMessage, "AccountData", (1000, 250, true, static_cast<int16>(3), static_cast<int16>(40), 12345, static_cast<int16>(5), static_cast<int16>(-6), Timestamp(1700000000u), std::vector<uint32>{1u, 2u},
					std::vector<AccountReferralEntry>{AccountReferralEntry{AccountReferral{"Bo", 1u, "a@b.c"}, 77}}),
				"E8 03 00 00 FA 00 00 00 01 03 00 28 00 39 30 00 00 05 00 FA FF" TIME_1700000000
				"02 00 01 00 00 00 02 00 00 00 01 00 01 00 00 00" SCRAMBLED_EMAIL SCRAMBLED_BO "4D 00 00 00"),
			CATALOGUE_CASE(AddAccountFlagsMessage, "AddAccountFlags", (std::vector<uint32>{3u}), "01 00 03 00 00 00"),
			CATALOGUE_CASE(RemoveAccountFlagsMessage, "RemoveAccountFlags", (std::vector<uint32>{3u, 4u}), "02 00 03 00 00 00 04 00 00 00"),
			CATALOGUE_CASE(AccountFirstEventMessage, "AccountFirstEvent", (0x01020304u), "04 03 02 01 00 00 00 00"),
			CATALOGUE_CASE(AccountVerifiedClientRequestMessage, "AccountVerifiedClientRequest", (), "00 00 00 00 00 00 00 00"),
			CATALOGUE_CASE(ZoneAccountModifyRequestMessage, "ZoneAccountModifyRequest", ("a@b.c", "pw", true), "05 00 'a@b.c' 02 00 'pw' 01"),
			CATALOGUE_CASE(ZoneAccountModifyResponseMessage, "ZoneAccountModifyResponse", (0u, std::vector<ParameterPair>{}), "00 00 00 00 00 00"),
			CATALOGUE_CASE(ZoneAccountRegisterRequestMessage, "ZoneAccountRegisterRequest_0001", (static_cast<int8>(2), "id", "sv", "Al", "Bo", "pw", false),
				"02 02 00 'id' 02 00 'sv' 02 00 'Al' 02 00 'Bo' 02 00 'pw' 00"),
			CATALOGUE_CASE(ZoneAccountRegisterResponseMessage, "ZoneAccountRegisterResponse", (0u, std::vector<ParameterPair>{ParameterPair{"a", "b"}}, static_cast<int8>(1)),
				"00 00 00 00 01 00 01 00 'a' 01 00 'b' 01"),
			CATALOGUE_CASE(ZoneReferralAddRequestMessage, "ZoneReferralAddRequest", (AccountReferral{"Bo", 0u, "a@b.c"}), "00 00 00 00" SCRAMBLED_EMAIL SCRAMBLED_BO),
			// An empty name still carries its seed and a zero length.
			CATALOGUE_CASE(ZoneReferralCancelRequestMessage, "ZoneReferralCancelRequest", (AccountReferral{"", 2u, "a@b.c"}), "02 00 00 00" SCRAMBLED_EMAIL SCRAMBLED_EMPTY),
			CATALOGUE_CASE(AdProviderMessage, "AdProvider", (std::vector<AdvertisingIdentifier>{AdvertisingIdentifier{0x11111111u, "xyz"}}), "01 00 11 11 11 11 03 00 'xyz'"),
			CATALOGUE_CASE(IncrementGameEventMessage, "IncrementGameEvent", (0xA1B2C3D4u), "D4 C3 B2 A1"),

			// Characters.
			// "object/defaultobject.obt" (C3746DD8) is a template of the test kit.
			CATALOGUE_CASE(CharacterListMessage, "CharacterList", (-2, idA(), std::vector<CharacterListEntry>{CharacterListEntry(idB(), CrcString("object/defaultobject.obt"), "Zed", 12, 0xFFFFFFFFu)}),
				"FE FF FF FF" ID_A "01 00 00 00" ID_B "D8 6D 74 C3 03 00 'Zed' 0C 00 00 00 FF FF FF FF"),
			CATALOGUE_CASE(CharacterCreateFailureMessage, "CharacterCreateFailure", (5u, std::vector<ParameterPair>{}), "05 00 00 00 00 00"),
			CATALOGUE_CASE(CharacterNameRequestMessage, "CharacterNameRequest", (), "00 00 00 00 00 00 00 00"),
			CATALOGUE_CASE(CharacterNameResponseMessage, "CharacterNameResponse", ("Kai"), "03 00 'Kai'"),
			CATALOGUE_CASE(CreateCharacterMessage, "CreateCharacter", (2, MessageMap{{CrcString("hair"), 3}}, "Kai"), "02 00 00 00 01 00 04 00 'hair' 03 00 00 00 03 00 'Kai'"),
			// "hair" (972E9B0A) goes before "face" (DBEABA4C).
			CATALOGUE_CASE(CustomizeCharacterMessage, "CustomizeCharacter", (idA(), MessageMap{{CrcString("face"), 1}, {CrcString("hair"), 0}}),
				ID_A "02 00 04 00 'hair' 00 00 00 00 04 00 'face' 01 00 00 00"),
			CATALOGUE_CASE(CustomizeCharacterResponseMessage, "CustomizeCharacterResponse", (0u, std::vector<ParameterPair>{}), "00 00 00 00 00 00"),
			CATALOGUE_CASE(DeleteCharacterMessage, "DeleteCharacter", (idA()), ID_A),
			CATALOGUE_CASE(RenameCharacterMessage, "RenameCharacter", (idA(), "Neo"), ID_A "03 00 'Neo'"),
			CATALOGUE_CASE(RenameCharacterResponseMessage, "RenameCharacterResponse", (7u, std::vector<ParameterPair>{ParameterPair{"n", "v"}}), "07 00 00 00 01 00 01 00 'n' 01 00 'v'"),
			CATALOGUE_CASE(SelectCharacterMessage, "SelectCharacter", (idB()), ID_B),
			CATALOGUE_CASE(SetCharacterNameMessage, "SetCharacterName", (10u, "Kai", "The Bold"), "0A 00 00 00 03 00 'Kai' 08 00 'The Bold'"),

			// Chat.
			CATALOGUE_CASE(ChatFromClientMessage, "ChatFromClient", ("hi"), "02 00 'hi'"),
			CATALOGUE_CASE(ChatFromServerMessage, "ChatFromServer", (10u, "Kai", PackedArgb(0xFF102030u), "yo"), "0A 00 00 00 03 00 'Kai' 30 20 10 FF 02 00 'yo'"),
			CATALOGUE_CASE(TellMessage, "Tell", ("Kai", PackedArgb(0x80FFFFFFu), "psst"), "03 00 'Kai' FF FF FF 80 04 00 'psst'"),
			CATALOGUE_CASE(ChatMutedMessage, "ChatMuted", (30.0f), "41 F0 00 00"),
			CATALOGUE_CASE(ServerWarningMessage, "ServerWarning", ("careful"), "07 00 'careful'"),
			CATALOGUE_CASE(SystemMessageMessage, "SystemMessage", ("Saved", static_cast<int8>(2)), "05 00 'Saved' 02"),

			// Friends, ignore list and invitations.
			CATALOGUE_CASE(AddFriendMessage, "AddFriend", ("Ann"), "03 00 'Ann'"),
			CATALOGUE_CASE(FriendListBeginMessage, "FriendListBegin", (), ""),
			CATALOGUE_CASE(FriendListSegmentMessage, "FriendList", (std::vector<FriendInfo>{FriendInfo{idA(), "Ann", 2, 30, false}, FriendInfo{idB(), "Bo", 0, 1, true}}),
				"02 00" ID_A "03 00 'Ann' 02 1E 00" ID_B "02 00 'Bo' 00 01 01"),
			CATALOGUE_CASE(FriendListEndMessage, "FriendListEnd", (), ""),
			CATALOGUE_CASE(FriendListAddMessage, "FriendListAdd", (FriendInfo{idB(), "Bo", 1, 2, true}), ID_B "02 00 'Bo' 01 02 01"),
			CATALOGUE_CASE(FriendStatusMessage, "FriendStatus", (0x01020304u, true, GameInstanceInfo(0x0A, 0x0B, idA(), true, 7, false)),
				"04 03 02 01 01 0A 00 00 00 0B 00 00 00" ID_A "01 07 00"),
			CATALOGUE_CASE(InviteFriendMessage, "InviteFriend", (idA()), ID_A),
			CATALOGUE_CASE(RemoveFriendMessage, "RemoveFriend", (idB()), ID_B),
			CATALOGUE_CASE(AddToIgnoreListMessage, "AddToIgnoreList", ("Troll"), "05 00 'Troll'"),
			CATALOGUE_CASE(AddToIgnoreListResponseMessage, "AddToIgnoreListResponse", ("Troll"), "05 00 'Troll'"),
			CATALOGUE_CASE(IgnoreListMessage, "IgnoreList", (std::vector<std::string>{"A", "Bc"}), "02 00 01 00 'A' 02 00 'Bc'"),
			CATALOGUE_CASE(RemoveFromIgnoreListMessage, "RemoveFromIgnoreList", ("Troll"), "05 00 'Troll'"),
			CATALOGUE_CASE(GameInvitationMessage, "GameInvitation", (idA(), 0x55667788u), ID_A "88 77 66 55"),

			// The guild roster. Without a rank table only "no rank" (FFFFFFFF) reads back as itself;
			// the class byte goes before the level byte.
			CATALOGUE_CASE(GuildRosterBeginMessage, "GuildRosterBegin", (idA()), ID_A),
			CATALOGUE_CASE(GuildRosterSegmentMessage, "GuildRosterSegment",
				(idA(), std::vector<GuildMember>{GuildMember(idB(), "Ann", 2, 30, -1, true, GameInstanceInfo()), GuildMember(idA(), "Bo", 1, 255, -1, false, GameInstanceInfo(0x0A, 0, idB(), true, 7, false))}),
				ID_A "02 00" ID_B "03 00 'Ann' 02 1E FF FF FF FF 01 00 00 00 00 00 00 00 00" ZERO_ID "00 00 01"
				ID_A "02 00 'Bo' 01 FF FF FF FF FF 00 0A 00 00 00 00 00 00 00" ID_B "01 07 00"),
			CATALOGUE_CASE(GuildRosterEndMessage, "GuildRosterEnd", (idB()), ID_B),
			CATALOGUE_CASE(GuildRosterClearMessage, "GuildRosterClear", (idA()), ID_A),
			CATALOGUE_CASE(GuildMemberStatusMessage, "GuildMemberStatus", (idA(), GuildMember(idB(), "Ann", 3, 4, -1, true, GameInstanceInfo()), static_cast<int8>(-1)),
				ID_A ID_B "03 00 'Ann' 03 04 FF FF FF FF 01 00 00 00 00 00 00 00 00" ZERO_ID "00 00 01 FF"),
			// A player's guild; the rank as the roster's.
			CATALOGUE_CASE(GuildAddInviteMessage, "GuildAddInvite", ("Owls"), "04 00 'Owls'"),
			CATALOGUE_CASE(GuildNameMessage, "GuildName", (0x01020304u, "Owls", -1), "04 03 02 01 04 00 'Owls' FF FF FF FF"),
			CATALOGUE_CASE(GuildSetRankMessage, "GuildSetRank", (0x01020304u, -1), "04 03 02 01 FF FF FF FF"),

			// Dungeons and the lobby. "Crypt" is 972ABEE3 and "Main" BB711C75.
			CATALOGUE_CASE(EnterCheckpointMessage, "EnterDungeon", (0x01020304u), "04 03 02 01"),
			CATALOGUE_CASE(EnterTowneMessage, "EnterTowne", (CrcString("towne")), "05 00 'towne'"),
			CATALOGUE_CASE(ContinueToFollowupDungeonMessage, "ContinueToFollowupDungeon", (false), "00 00 00 00 00"),
			CATALOGUE_CASE(HostDungeonMessage, "HostDungeon", (CrcString("Crypt"), "pw"), "E3 BE 2A 97 02 00 'pw'"),
			CATALOGUE_CASE(PreHostDungeonMessage, "PreHostDungeon", (), "00 00 00 00"),
			CATALOGUE_CASE(GetJoinableDungeonsMessage, "GetJoinableDungeons", (JoinableDungeonsFilter("", 0, 1000, "Main", 2, true)),
				"00 00 00 00 00 00 E8 03 00 00 04 00 'Main' 02 00 00 00 01"),
			CATALOGUE_CASE(JoinableDungeonsMessage, "GetJoinableDungeons", (std::vector<JoinableDungeon>{JoinableDungeon("Game", GameInstanceInfo(1, 2, idB(), false, 3, true), 4u, 0.75f, 5u, 6)}),
				"01 00 04 00 'Game' 01 00 00 00 02 00 00 00" ID_B "00 03 01 04 00 00 00 3F 40 00 00 05 00 00 00 06 00 00 00"),
			CATALOGUE_CASE(JoinDungeonMessage, "JoinDungeon", ("join", idA(), "pw"), "04 00 'join'" ID_A "02 00 'pw'"),
			CATALOGUE_CASE(QuickJoinArenaMessage, "QuickJoinArena", (4), "04 00 00 00 00 00 00 00"),
			CATALOGUE_CASE(QuickJoinSpecificDungeonMessage, "QuickJoinSpecificDungeon", (CrcString("Main"), CrcString("Crypt")), "75 1C 71 BB E3 BE 2A 97"),
			CATALOGUE_CASE(GameJoinResponseMessage, "GameJoinResponse", (0u, std::vector<ParameterPair>{}), "00 00 00 00 00 00"),
			CATALOGUE_CASE(LeaveDungeonMessage, "LeaveDungeon", (), "00 00 00 00 00 00 00 00"),
			// Ids in the order asked, duplicates kept; verdicts by ascending id, each a reason and its pairs.
			CATALOGUE_CASE(DungeonAccessDataRequestMessage, "DungeonAccessDataRequest", (std::vector<uint32>{9u, 7u, 9u}), "03 00 09 00 00 00 07 00 00 00 09 00 00 00"),
			CATALOGUE_CASE(DungeonAccessDataResponseMessage, "DungeonAccessDataResponse",
				(DungeonAccessDataResponseMessage::AccessData{{9u, DungeonAccessData()}, {3u, DungeonAccessData{0x0A0B0C0Du, {ParameterPair{"%L", "12"}}}}}),
				"02 00 03 00 00 00 0D 0C 0B 0A 01 00 02 00 '%L' 02 00 '12' 09 00 00 00 00 00 00 00 00 00"),
			CATALOGUE_CASE(DungeonCategoryProgressMessage, "DungeonCategoryProgress", (0x972ABEE3u, -3), "E3 BE 2A 97 FD FF FF FF"),
			// Missions: the timer started 30 seconds before the injected clock's time, sent as the
			// seconds since then; the navigation's one field is always 0.
			CATALOGUE_CASE(MissionProgressMessage, "MissionProgress", (0x0A0B0C0Du, 2, 4, 1, Timestamp(InjectedClock::cms_defaultSecondsSinceEpoch - 30), 0x11223344u),
				"0D 0C 0B 0A 02 00 00 00 04 00 00 00 01 00 00 00 1E 00 00 00 00 00 00 00 44 33 22 11"),
			CATALOGUE_CASE(DungeonMissionNavigationMessage, "DungeonMissionNavigation", (), "00 00 00 00"),
			// The requests: the mission's CRC, the choice and the single-player flag.
			CATALOGUE_CASE(ActivateMissionMessage, "ActivateMission", (0x0A0B0C0Du, -2, true), "0D 0C 0B 0A FE FF FF FF 01"),
			CATALOGUE_CASE(BuyOffMissionIterationMessage, "BuyOffMissionIteration", (0x0A0B0C0Du), "0D 0C 0B 0A"),
			CATALOGUE_CASE(BuyOffMissionTimerMessage, "BuyOffMissionTimer", (0x01020304u), "04 03 02 01"),
			CATALOGUE_CASE(CompleteMissionIterationMessage, "CompleteMissionIteration", (0xFFFFFFFFu), "FF FF FF FF"),
			// Goals: the sequence's id, then the goal's.
			CATALOGUE_CASE(GoalCompletedMessage, "GoalCompleted", (GoalId{1u, 0x0A0B0C0Du}), "01 00 00 00 0D 0C 0B 0A"),
			CATALOGUE_CASE(GoalSelectedMessage, "GoalSelected", (GoalId{2u, 3u}), "02 00 00 00 03 00 00 00"),
			// A notification: text, the icon's CRC, the sound's (0 for none).
			CATALOGUE_CASE(GameNotificationMessage, "GameNotification", ("Gate open", 0x0A0B0C0Du, 0u), "09 00 'Gate open' 0D 0C 0B 0A 00 00 00 00"),
			// Quests: completed counts by ascending id, each 16 bits.
			CATALOGUE_CASE(CompletedQuestsResponseMessage, "CompletedQuestsResponse", (9u, CompletedQuestsResponseMessage::CompletedQuests{{5u, 3}, {2u, 0xFFFF}}),
				"09 00 00 00 02 00 02 00 00 00 FF FF 05 00 00 00 03 00"),
			CATALOGUE_CASE(QuestAvailabilityMessage, "QuestAvailability", (std::vector<uint32>{1u, 0x0A0B0C0Du}, 7u), "02 00 01 00 00 00 0D 0C 0B 0A 07 00 00 00"),
			CATALOGUE_CASE(QuestOfferMessage, "QuestOffer", (10u, 0x0A0B0C0Du, 0x11223344u, CrcString("Ann")), "0A 00 00 00 0D 0C 0B 0A 44 33 22 11 03 00 'Ann'"),
			CATALOGUE_CASE(QuestGrantMessage, "QuestGrant", (10u, 9u, 5u), "0A 00 00 00 09 00 00 00 05 00 00 00"),
			CATALOGUE_CASE(QuestAdvanceMessage, "QuestAdvance", (9u, 5u), "09 00 00 00 05 00 00 00"),
			CATALOGUE_CASE(QuestCompletionOfferMessage, "QuestCompletionOffer", (5u, 6u, CrcString("Bo")), "05 00 00 00 06 00 00 00 02 00 'Bo'"),
			CATALOGUE_CASE(QuestCompleteMessage, "QuestComplete", (0u, 9u, 5u, 7u), "00 00 00 00 09 00 00 00 05 00 00 00 07 00 00 00"),
			CATALOGUE_CASE(QuestAbandonMessage, "QuestAbandon", (9u, 5u), "09 00 00 00 05 00 00 00"),
			// Daily rewards: a bool, a 32-bit count or cash, and the next time in 64 bits.
			CATALOGUE_CASE(DailyRewardDataMessage, "DailyRewardDataMessage", (true, 6u, Timestamp(1700000000u)), "01 06 00 00 00" TIME_1700000000),
			CATALOGUE_CASE(DailyRewardGrantedMessage, "DailyRewardGrantedMessage", (true, 250u), "01 FA 00 00 00"),
			CATALOGUE_CASE(GlobalMetricsRequestMessage, "GlobalMetricsRequest", (), "00 00 00 00 00 00 00 00"),
			CATALOGUE_CASE(GlobalMetricsResponseMessage, "GlobalMetricsResponse", (12, 3456), "0C 00 00 00 80 0D 00 00"),
			// Leaderboards: a request for all classes, and an answer of two rows.
			CATALOGUE_CASE(LeaderboardRequestMessage, "LeaderboardRequest", (0x0A0B0C0Du, 0u), "0D 0C 0B 0A 00 00 00 00"),
			CATALOGUE_CASE(LeaderboardResponseMessage, "LeaderboardResponse",
				(0x0A0B0C0Du, 0x11223344u, std::vector<LeaderboardEntry>{LeaderboardEntry{"Ann", "1200"}, LeaderboardEntry{"Bo", ""}}),
				"0D 0C 0B 0A 44 33 22 11 02 00 03 00 'Ann' 04 00 '1200' 02 00 'Bo' 00 00"),

			// Auctions.
			CATALOGUE_CASE(AuctionCreateRequestMessage, "AuctionCreateRequest", (idA(), 500, 86400), ID_A "F4 01 00 00 80 51 01 00"),
			CATALOGUE_CASE(AuctionCancelRequestMessage, "AuctionCancelRequest", (idA()), ID_A),
			CATALOGUE_CASE(AuctionRetrieveRequestMessage, "AuctionRetrieveRequest", (idB()), ID_B),
			CATALOGUE_CASE(AuctionPurchaseRequestMessage, "AuctionPurchaseRequest", (idB(), 500), ID_B "F4 01 00 00"),
			CATALOGUE_CASE(AuctionSearchRequestMessage, "AuctionSearchRequest", (true, 3u, 0u, "", -1, 100000, 0, 20, 1u),
				"01 03 00 00 00 00 00 00 00 00 00 FF FF FF FF A0 86 01 00 00 00 00 00 14 00 00 00 01 00 00 00"),
			CATALOGUE_CASE(AuctionSearchResponseMessage, "AuctionSearchResponse", (20, 45, std::vector<AuctionSearchResult>{AuctionSearchResult{idA(), 0x0A0B0C0Du, 500, "Ann", 3600}}),
				"14 00 00 00 2D 00 00 00 01 00" ID_A "0D 0C 0B 0A F4 01 00 00 03 00 'Ann' 10 0E 00 00"),
			CATALOGUE_CASE(AuctionPendingListRequestMessage, "AuctionPendingListRequest", (), "00 00 00 00 00 00 00 00"),
			CATALOGUE_CASE(AuctionPendingListResponseMessage, "AuctionPendingListResponse", (std::vector<PendingAuction>{PendingAuction{idA(), 1u, 2, 3}}),
				"01 00" ID_A "01 00 00 00 02 00 00 00 03 00 00 00"),
			CATALOGUE_CASE(AuctionCompleteListRequestMessage, "AuctionCompleteListRequest", (), "00 00 00 00 00 00 00 00"),
			CATALOGUE_CASE(AuctionCompleteListResponseMessage, "AuctionCompleteListResponse", (std::vector<CompletedAuction>{CompletedAuction{idB(), 1u, 2, "Bo"}}),
				"01 00" ID_B "01 00 00 00 02 00 00 00 02 00 'Bo'"),
			CATALOGUE_CASE(AuctionStatisticsRequestMessage, "AuctionStatisticsRequest", (0x0A0B0C0Du), "0D 0C 0B 0A"),
			CATALOGUE_CASE(AuctionStatisticsResponseMessage, "AuctionStatisticsResponse", (0x0A0B0C0Du, 1, 2, 3, 4, 5, 6, 7),
				"0D 0C 0B 0A 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 05 00 00 00 06 00 00 00 07 00 00 00"),

			// The stash. Taking 5 gold out is FB FF FF FF.
			CATALOGUE_CASE(AddItemToStashMessage, "AddItemToStash", (idA(), 0u), ID_A "00 00 00 00"),
			CATALOGUE_CASE(RemoveItemFromStashMessage, "RemoveItemFromStash", (idA()), ID_A),
			CATALOGUE_CASE(StashContentsMessage, "StashContents", (std::vector<StashItem>{StashItem{idA(), 0x11u}, StashItem{idB(), 0x22u}}),
				"02 00" ID_A "11 00 00 00" ID_B "22 00 00 00"),
			CATALOGUE_CASE(StashGoldMessage, "StashGold", (-5), "FB FF FF FF"),
			CATALOGUE_CASE(StashHealthPotionsMessage, "StashHealthPotions", (3), "03 00 00 00"),
			CATALOGUE_CASE(StashManaPotionsMessage, "StashManaPotions", (-1), "FF FF FF FF"),

			// Items, loadouts, trades and crafting. Network ids and CRCs are unsigned, the source,
			// the loadout index and the amounts signed; a give answer and a trade request end in
			// a reserved zero word.
			CATALOGUE_CASE(ItemCreateMessage, "ItemCreate", (0x01020304u, idA(), 0x0A0B0C0Du, 1, "Bo"), "04 03 02 01" ID_A "0D 0C 0B 0A 01 00 00 00 02 00 'Bo'"),
			CATALOGUE_CASE(ItemDestroyMessage, "ItemDestroy", (7u, idB(), true), "07 00 00 00" ID_B "01"),
			CATALOGUE_CASE(ItemEquipMessage, "ItemEquip", (7u, idA(), 0xFFFFFFFEu), "07 00 00 00" ID_A "FE FF FF FF"),
			CATALOGUE_CASE(ItemUnequipMessage, "ItemUnequip", (7u, idA(), false), "07 00 00 00" ID_A "00"),
			CATALOGUE_CASE(ItemGiveResponseMessage, "ItemTradeResponse", (true), "01 00 00 00 00"),
			CATALOGUE_CASE(ItemPurchaseConfirmationWindowMessage, "ItemPurchaseConfirmationWindow", (0x0A0B0C0Du, 0x11223344u, true), "0D 0C 0B 0A 44 33 22 11 01"),
			CATALOGUE_CASE(ItemPurchaseResponseMessage, "ItemPurchaseResponse", (false), "00"),
			CATALOGUE_CASE(LoadoutNameMessage, "LoadoutName", (-1, "PvP"), "FF FF FF FF 03 00 'PvP'"),
			// The requests: a give travels as "ItemTradeRequest", a loadout index is followed by a
			// reserved zero word, and the short platinum request is 30 bytes.
			CATALOGUE_CASE(ItemDestroyRequestMessage, "ItemDestroyRequest", (0x01020304u, idA()), "04 03 02 01" ID_A),
			CATALOGUE_CASE(ItemEquipRequestMessage, "ItemEquipRequest", (idA()), ID_A),
			CATALOGUE_CASE(ItemGiveRequestMessage, "ItemTradeRequest", (0xFFFFFFFEu, idB()), "FE FF FF FF" ID_B),
			CATALOGUE_CASE(ItemPurchaseRequestMessage, "ItemPurchaseRequest", (CrcString("item/sword.itm"), CrcString("vendor/smith.vnd")),
				"FC FD F3 FF DF 37 5E E9"),
			CATALOGUE_CASE(ItemRecoverRequestMessage, "ItemRecoverRequest", (idB()), ID_B),
			CATALOGUE_CASE(ItemUnequipRequestMessage, "ItemUnequipRequest", (idA()), ID_A),
			CATALOGUE_CASE(LoadoutLoadMessage, "LoadoutLoad", (-2), "FE FF FF FF 00 00 00 00"),
			CATALOGUE_CASE(LoadoutSaveMessage, "LoadoutSave", (3), "03 00 00 00 00 00 00 00"),
			CATALOGUE_CASE(PlatinumItemPurchaseRequestMessage, "PlatinumItemPurchaseRequest", (CrcString("item/sword.itm"), CrcString("vendor/smith.vnd")),
				"FC FD F3 FF DF 37 5E E9 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"),
			CATALOGUE_CASE(TradeRequestMessage, "TradeRequest", (9u), "09 00 00 00 00 00 00 00"),
			// An offer: the item ids with their count, the template CRCs with theirs, gold, potions;
			// an empty one is 16 bytes.
			CATALOGUE_CASE(TradeReconfirmMessage, "TradeReconfirm", (9u, tradeOffer(), TradeOffer()),
				"09 00 00 00 02 00" ID_A ID_B "02 00 0D 0C 0B 0A 00 00 00 00 64 00 00 00 FE FF FF FF 03 00 00 00"
				"00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"),
			CATALOGUE_CASE(CraftingCombineRequestMessage, "CraftingCombineRequest", (0x0A0B0C0Du, 0x80000001u), "0D 0C 0B 0A 01 00 00 80"),
			CATALOGUE_CASE(CraftingPurchaseSchematicRequestMessage, "CraftingPurchaseSchematicRequest", (1u, 2u), "01 00 00 00 02 00 00 00"),
			CATALOGUE_CASE(CraftingCombineResponseMessage, "CraftingCombineResponse", (1u, 0x80000000u, true), "01 00 00 00 00 00 00 80 01"),

			// Store, windows and local notifications.
			CATALOGUE_CASE(DealOfTheDayRequestMessage, "DealOfTheDayRequest", (), "00 00 00 00 00 00 00 00"),
			CATALOGUE_CASE(DealOfTheDayResponseMessage, "DealOfTheDayResponse", (Timestamp(1700000000u), 0x0A0B0C0Du, 99), TIME_1700000000 "0D 0C 0B 0A 63 00 00 00"),
			CATALOGUE_CASE(PlatinumLogDataRequestMessage, "PlatinumLogDataRequest", (0, 10), "00 00 00 00 0A 00 00 00"),
			CATALOGUE_CASE(PlatinumLogDataResponseMessage, "PlatinumLogDataResponse", (std::vector<PurchaseLogEntry>{PurchaseLogEntry{7u, "Gems", -100}}, 1),
				"01 00 07 00 00 00 04 00 'Gems' 9C FF FF FF 01 00 00 00"),
			CATALOGUE_CASE(ShowPlatinumPurchaseWindowMessage, "ShowPlatinumPurchaseWindow", (), "00 00 00 00 00 00 00 00"),
			CATALOGUE_CASE(ShowPlatinumVendorWindowMessage, "ShowPlatinumVendorWindow", (CrcString("a"), CrcString("bb")), "01 00 'a' 02 00 'bb'"),
			CATALOGUE_CASE(ShowStatusWindowMessage, "ShowStatusWindow", ("t1", "t2", 0u, 5u), "02 00 't1' 02 00 't2' 00 00 00 00 05 00 00 00"),
			CATALOGUE_CASE(ScheduleLocalNotificationMessage, "ScheduleLocalNotification", (3u, "Come back", TimeSpan(3600)),
				"03 00 00 00 09 00 'Come back' 10 0E 00 00 00 00 00 00"),
			CATALOGUE_CASE(InAppPurchasePrecheckRequestMessage, "InAppPurchasePrecheckRequest", ("gems"), "04 00 'gems'"),
			CATALOGUE_CASE(InAppPurchasePrecheckResponseMessage, "InAppPurchasePrecheckResponse", (idA(), "ok"), ID_A "02 00 'ok'"),
			CATALOGUE_CASE(InAppPurchaseRequestMessage, "InAppPurchaseRequest", (PurchaseRecord{0x0A0B0C0Du, "t1", "gems", "rc", ""}),
				"0D 0C 0B 0A 02 00 't1' 04 00 'gems' 02 00 'rc' 00 00"),
			CATALOGUE_CASE(InAppPurchaseResponseMessage, "InAppPurchaseResponse", (0x0A0B0C0Du, "t1", true), "0D 0C 0B 0A 02 00 't1' 01"),

			// File transfer.
			CATALOGUE_CASE(FileRequestMessage, "FileRequest", (CrcString("misc/a.txt")), "0A 00 'misc/a.txt'"),
			CATALOGUE_CASE(FileResponseMessage, "FileResponse", (CrcString("misc/a.txt"), 70000), "0A 00 'misc/a.txt' 70 11 01 00"),
			CATALOGUE_CASE(FilePartRequestMessage, "FilePartRequest", (), "00 00 00 00 00 00 00 00"),
			CATALOGUE_CASE(FilePartMessage, "FilePart", (CrcString("misc/a.txt"), 0, std::vector<uint8>{1, 2, 3}), "0A 00 'misc/a.txt' 00 00 00 00 03 00 01 02 03"),
		};
		// A reference to the function-local static, valid until the process ends.
		return cases;
	}

	// The classes whose built instances must report isEncrypted() as true; every other row must
	// report false. Entries must match CatalogueCase::className exactly, because the test compares
	// the number of matching rows with this set's size.
	std::set<std::string> const cms_encryptedClasses =
	{
		"ZoneServiceLoginMessage",
		"ZoneAccountModifyRequestMessage",
		"ZoneAccountRegisterRequestMessage",
		"ZoneReferralAddRequestMessage",
		"ZoneReferralCancelRequestMessage"
	};

	// gtest creates a new fixture for each test. SetUp installs the engine and reseeds the
	// generator, the clock member lives for the whole test body, and TearDown runs afterwards, so
	// every build and read call in a test runs inside that window.
	class MessageCatalogueTest : public ::testing::Test
	{
	protected:
		// Runs before each test body and before any row is built or read in it.
		void SetUp() override
		{
			// The character list finds its object templates among the kit's files.
			SetupSharedEngine::Data data;
			// Only this flag is changed; every other field of Data keeps its default.
			data.installObjectSystems = false;
			m_data.installEngine(data);
			// The seed is reset in every SetUp, so each test starts from the value that every
			// scrambled string carries in its first four bytes. The AccountData and referral rows
			// depend on it: with a different seed their scrambled fields would not match the
			// hand-written bytes.
			Random::setSeed(cms_scrambleSeed);
		}

		// gtest calls this after every test body, including one cut short by a failed ASSERT, so
		// the exit chain runs once for each SetUp.
		void TearDown() override
		{
			// Runs the process's exit chain from CallChain.h. It is the counterpart of the
			// installEngine call in SetUp.
			ExitChain::run();
		}

		// Owns the data kit whose installEngine SetUp calls. As a member, it lives exactly as long
		// as one test.
		TestDataKit m_data;

		// The action points' and the mission timer's times are read and packed against it.
		InjectedClock m_clock;
	};
}

using namespace MessageCatalogueTestNamespace;

// ======================================================================

TEST_F(MessageCatalogueTest, everyClassPacksToItsHandWrittenBytesAndReadsThemBack)
{
	// Every check in the loop is an EXPECT, so a mismatch in one row is reported and the loop
	// moves on to the next row rather than stopping.
	for (CatalogueCase const & row : getCases())
	{
		// Adds the class name to every failure reported in this iteration, so a failing row can be
		// identified among 246.
		SCOPED_TRACE(row.className);
		// The single expected value for both directions: what building must pack to and what
		// reading starts from.
		std::string const expected = MessageTestBytes::parse(row.bytes);

		std::unique_ptr<MessageBase> const built = row.build();
		// Both sides are turned into hex text, so a mismatch prints as readable byte pairs and can
		// be compared with the row string.
		EXPECT_EQ(MessageTestBytes::hex(MessageTestBytes::pack(*built)), MessageTestBytes::hex(expected));

		// Reads the hand-written bytes, not what build packed. A class whose packing is wrong is
		// therefore still checked against the layout written in the table.
		MessageReader reader(row.className, expected.data(), expected.size());
		// The reading constructor runs even if the reader fails partway, so the checks below look
		// at the reader's state rather than relying on the object.
		std::unique_ptr<MessageBase> const read = row.read(reader);
		// A layout that asks for more bytes than the payload has, or that the reader rejects
		// otherwise, shows up here.
		EXPECT_FALSE(reader.hasFailed());
		// Every byte must be consumed. A reader that stops early, for example before a trailing
		// reserved zero word or a flag byte, leaves a remainder and fails this check.
		EXPECT_EQ(reader.getBytesRemaining(), 0u);
		// Repacking what was read must give the same bytes, so every field survives the round
		// trip. This includes edge values such as a charge level of FF read as -1, a CRC of 0 and
		// a rank of FFFFFFFF.
		EXPECT_EQ(MessageTestBytes::hex(MessageTestBytes::pack(*read)), MessageTestBytes::hex(expected));
		// Reading and building must produce the same message type. This matters where two classes
		// share a wire name, as the joinable dungeon pair does.
		EXPECT_EQ(read->getType(), built->getType());
	}
}

// For each row, four ids must agree: the test helper's id for the wire name, the library CRC of
// the same text, the class's static id, and a built instance's virtual id.
TEST_F(MessageCatalogueTest, typeIdsAreTheCrcOfTheWireNames)
{
	for (CatalogueCase const & row : getCases())
	{
		SCOPED_TRACE(row.className);
		// The expected id comes from the listed wire name alone. The class name plays no part, so
		// a renamed class keeps its id only if its wire name is unchanged.
		uint32 const expected = wireTypeId(row.wireName);
		// The library CRC of the same text must equal the helper's result, so both compute the
		// same function over every listed wire name.
		EXPECT_EQ(Crc::calculate(row.wireName), expected);
		// The static id, which the catalogue's entry for the class must also report (checked in
		// theTableCoversTheWholeCatalogue).
		EXPECT_EQ(row.staticType(), expected);
		// The virtual getType of a new instance, so each override returns the same value as the
		// static id.
		EXPECT_EQ(row.build()->getType(), expected);
	}
	// The search request and its answer share one wire name, and so one id.
	EXPECT_EQ(GetJoinableDungeonsMessage::getStaticType(), JoinableDungeonsMessage::getStaticType());
	// EnterCheckpointMessage is listed with the wire name "EnterDungeon". Its id must differ from
	// the CRC of a name built from its class, which shows the id follows the listed text.
	EXPECT_NE(EnterCheckpointMessage::getStaticType(), wireTypeId("EnterCheckpoint"));
}

// A class counts as encrypted only by membership in cms_encryptedClasses; every other row must
// report false from isEncrypted().
TEST_F(MessageCatalogueTest, exactlyTheFiveAccountRequestsAreEncrypted)
{
	// Counts the rows whose class appears in the set.
	size_t encrypted = 0;
	for (CatalogueCase const & row : getCases())
	{
		SCOPED_TRACE(row.className);
		// Membership is decided by exact name. A misspelled entry in the set matches no row and
		// lowers the count checked at the end.
		bool const expected = cms_encryptedClasses.count(row.className) != 0;
		// Builds a new instance for each row, since isEncrypted is asked of an object and not of
		// the class.
		EXPECT_EQ(row.build()->isEncrypted(), expected);
		encrypted += expected ? 1 : 0;
	}
	// Duplicate rows are ruled out by theTableCoversTheWholeCatalogue, so a total below the set's
	// size means some name in the set has no row.
	EXPECT_EQ(encrypted, cms_encryptedClasses.size());
}

// Checks the table against the catalogue both ways: no class appears twice, each catalogue entry
// has a row with the same wire name and id, and no row names a class missing from the catalogue.
TEST_F(MessageCatalogueTest, theTableCoversTheWholeCatalogue)
{
	// Names seen so far in the table, used both to catch duplicates and for the final comparison.
	std::set<std::string> tested;
	for (CatalogueCase const & row : getCases())
		EXPECT_TRUE(tested.insert(row.className).second) << row.className << " twice";

	// The catalogue's class names, collected to compare with the table's.
	std::set<std::string> catalogued;
	// getEntries() is walked by index up to getNumberOfEntries().
	for (size_t i = 0; i < MessageCatalogue::getNumberOfEntries(); ++i)
	{
		MessageCatalogue::Entry const & entry = MessageCatalogue::getEntries()[i];
		catalogued.insert(entry.className);
		bool found = false;
		// A linear search over all rows for each entry, about 246 × 246 = 60516 name comparisons.
		for (CatalogueCase const & row : getCases())
			if (entry.className == std::string(row.className))
			{
				// An entry that matches more than one row would be compared against each of them,
				// but duplicate rows already failed above.
				found = true;
				// STREQ compares the text. Both sides are char pointers, so EXPECT_EQ would
				// compare addresses.
				EXPECT_STREQ(entry.wireName, row.wireName);
				// The catalogue entry's id must equal the class's static id, which the previous
				// test ties to the CRC of the wire name.
				EXPECT_EQ(entry.getType(), row.staticType());
			}
		// A class added to the catalogue without a table row fails here by name.
		EXPECT_TRUE(found) << entry.className << " has no hand-written bytes";
	}
	// Equal sets also catch a row for a class the catalogue does not hold, which the loop over
	// entries cannot see.
	EXPECT_EQ(catalogued, tested);
	// Fixes the count, so removing a class from both the catalogue and the table still fails.
	EXPECT_EQ(tested.size(), 246u);
}

// Reads each class through its catalogue entry's read function instead of the row's constructor
// lambda, so the catalogue's link from entry to class is exercised with real bytes.
TEST_F(MessageCatalogueTest, theCatalogueReadsEachClassFromItsBytes)
{
	for (size_t i = 0; i < MessageCatalogue::getNumberOfEntries(); ++i)
	{
		MessageCatalogue::Entry const & entry = MessageCatalogue::getEntries()[i];
		// Finds the row with the entry's class name. An entry without a row is skipped here,
		// because the previous test already reports it.
		for (CatalogueCase const & row : getCases())
			if (entry.className == std::string(row.className))
			{
				SCOPED_TRACE(row.className);
				// The same hand-written payload the constructor test reads.
				std::string const bytes = MessageTestBytes::parse(row.bytes);
				MessageReader reader(row.className, bytes.data(), bytes.size());
				// Any class's constructor could be behind this entry. A mix-up between entries
				// usually shows up as different repacked bytes, or as a null result.
				std::unique_ptr<MessageBase> const read = entry.read(reader);
				// A null result stops the whole test, and entries after it are not checked in this
				// run.
				ASSERT_TRUE(read);
				// Compares the raw bytes directly. The first test already gives a hex view of the
				// same layouts.
				EXPECT_EQ(MessageTestBytes::pack(*read), bytes);
			}
	}
}

// Writes one framed message per class into the directory named by QM_WRITE_CATALOGUE_CORPUS,
// the seed corpus of the catalogue's fuzz target. Run by hand when the table changes.
TEST_F(MessageCatalogueTest, writeFuzzCorpus)
{
	// Null when the variable is not set, which is the normal case in automatic runs.
	char const * const directory = getenv("QM_WRITE_CATALOGUE_CORPUS");
	// Skipping reports the test as skipped rather than passed, and no file is touched.
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_CATALOGUE_CORPUS not set";
	for (CatalogueCase const & row : getCases())
	{
		std::string const payload = MessageTestBytes::parse(row.bytes);
		// The feeder's seed prefix goes first. It is followed by the payload framed by
		// encodeWireFrame with the row's static type id, so each file holds one framed message.
		std::string const frame = FuzzFrameFeeder::getSeedPrefix() + encodeWireFrame(row.staticType(), payload);
		// One file per class, named after it. Rerunning overwrites the same files, and a class
		// that leaves the table leaves its old file behind.
		std::string const path = std::string(directory) + "/" + row.className;
		// Binary mode, so the bytes are written unchanged even on platforms that translate line
		// endings in text mode.
		FILE * const file = fopen(path.c_str(), "wb");
		// Stops at the first path that cannot be opened; files written before it remain.
		ASSERT_TRUE(file) << path;
		// Writes the whole frame in one call, size bytes of one byte each.
		fwrite(frame.data(), 1, frame.size(), file);
		// Closed before the next row, so only one file is open at a time.
		fclose(file);
	}
}
