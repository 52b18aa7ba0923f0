// Writes the fuzz targets' seeds of the zone handlers' messages, from the test zone server's
// frames, when QM_WRITE_ZONE_HANDLER_CORPUS names the fuzz directory.
#include "clientTestSupport/TestZoneServer.h"

#include "testSupport/BaselinesBuilder.h"
#include "testSupport/FuzzFrameFeeder.h"
#include "testSupport/PlayerBaselines.h"
#include "starterDataKit/SampleKitFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

// Runs only when QM_WRITE_ZONE_HANDLER_CORPUS is set and is skipped otherwise, so ordinary test
// runs write nothing. Each seed goes to "<directory>/<Target>_corpus/<name>", where the first part
// names the fuzz target: ServerByteStream, SessionMessagesFuzz, AuctionAnswersFuzz or
// LobbyJoinAnswersFuzz. The bytes come from the test zone server's frames, so each seed starts
// from messages the handlers read and then adds edge cases.
TEST(ZoneHandlerCorpus, writeFuzzCorpora)
{
	char const * const directory = std::getenv("QM_WRITE_ZONE_HANDLER_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_ZONE_HANDLER_CORPUS not set";
	// std::ofstream does not create the "_corpus" subdirectories, and a failed open is not
	// reported here, so a seed whose subdirectory is missing is silently not written. Binary mode
	// keeps bytes such as '\0' and '\x7f' unchanged. The default truncation replaces an existing
	// file of the same name, and the temporary stream is flushed and closed at the end of the
	// statement.
	auto write = [&](std::string const & name, std::string const & bytes) {
		std::ofstream(std::string(directory) + "/" + name, std::ios::binary) << bytes;
	};
	// Encodes frames into one byte stream the way the test zone server sends them. Several seeds
	// append a prefix of a later encoding, so the stream ends partway through a frame.
	auto stream = [](std::vector<ZoneFrame> const & frames) { return TestZoneServer::encode(frames); };

	using namespace ZoneFrames;
	// Template CRCs reused through the seeds. Ids 9 and 10 are the objects most seeds create from
	// them, and id 77 is never created anywhere below, so frames naming it exercise the
	// unknown-object paths.
	uint32_t const avatar = wireTypeId("object/avatar.obt");
	uint32_t const creature = wireTypeId("object/creature.obt");
	// One 32-bit word as a property's baseline. Two of them, value(11) + value(12), form the
	// creature's plain baselines.
	auto value = [](uint32_t const number) { return WireBuilder().u32(number).bytes(); };
	// Player baselines in the fenced form, one word per property. Most zone seeds below create
	// object 9 from them.
	std::string const fencedPlayer = BaselinesBuilder(true).property("PlayerProperty", value(7)).property("MotionProperty", value(8)).property("IntendedForPlayerProperty", value(9)).bytes();
	// Created with no baselines at all. Only the first 20 bytes of its encoding are used, at the
	// end of the create-and-destroy seed.
	ZoneFrame const cutShortCreate = createObject(11, creature, 0.0f, 0.0f, 0.0f, 3, std::string());
	// Shared by the zone stream and the session seed, so both targets start from the same notices.
	// They include a warning made of markup and control bytes, system messages of kinds -1 to 3,
	// notification times at both ends of int64, UI states that are negative, zero or have an empty
	// name, and zoneCompleted sent twice in a row.
	std::vector<ZoneFrame> const notices = {serverWarning("rebooting soon"), serverWarning("\x01{#ff0000}%s%n\x7f"), systemMessage("kind 0", 0), systemMessage("kind 1", 1), systemMessage("kind 2", 2),
		systemMessage("kind 3", 3), systemMessage("kind -1", -1), serverTrackedEvent(wireTypeId("first_kill"), 99), scheduleLocalNotification(5, "first", 60),
		scheduleLocalNotification(5, "", INT64_MIN), scheduleLocalNotification(6, "far", INT64_MAX), setUiState("quest_panel", -1), setUiState("quest_panel", 3),
		setUiState("quest_panel", 0), setUiState("", 2), zoneCompleted(), zoneCompleted()};

	// The whole connection: the first byte picks it (0 the login server's, 2 a zone's).
	std::string const zone(1, '\x02');
	// After the encoded frames, a CharacterList frame built by encodeWireFrame from raw words is
	// appended, outside the characterList helper. The second login success passes false for both
	// flags where the first passed true.
	write("ServerByteStream_corpus/zone-login-success-and-characters", zone + stream({loginSuccess(true, true),
		characterList(7, makeId(0x20), {{makeId(0x30), avatar, "Ann", 12, 5}, {makeId(0x40), 0x12345678u, "Bob", 1, 0}}), loginSuccess(false, false)})
		+ encodeWireFrame(wireTypeId("CharacterList"), WireBuilder().u32(0).raw(makeId(0)).u32(0xFFFFFFFFu).bytes()));
	// The second frame is a ConnectToZoneService whose whole payload is a two-byte 0xFFFF, a count
	// past the bytes. The last failure carries a code and a two-byte 40 with nothing after it.
	write("ServerByteStream_corpus/zone-addresses-and-login-failures", zone + stream({connectToZoneService({{0x0A010203u, 4050}, {cg_loopbackIpv4, 80}}),
		ZoneFrame{"ConnectToZoneService", WireBuilder().u16(0xFFFF).bytes()}, zoneLoginFailure(wireTypeId("zone_full"), {{"name", "Ann"}, {"level", "12"}}),
		ZoneFrame{"ZoneLoginFailure", WireBuilder().u32(12345).u16(40).bytes()}}));
	// A first byte of 0 selects the login server's connection. The second message repeats one
	// address and uses the top port, 65535.
	write("ServerByteStream_corpus/auth-zone-addresses", std::string(1, '\0') + stream({connectToZoneService({{0x0A010203u, 4050}}), connectToZoneService({{0xC0A80001u, 65535}, {0xC0A80001u, 65535}})}));
	// Two setups, the second with zero CRCs and empty lists. Completion is sent three times in
	// all, twice in a row at the end.
	write("ServerByteStream_corpus/zone-setup-status-and-completion", zone + stream({zoneSetup(wireTypeId("dungeon/crypt.dng"), 9, makeId(0x40), true, 0, {3, 1}, wireTypeId("mission/none.mis"), false),
		zoneStatus(25, {{"Red", 3}, {"Blue", -1}}, {{4, 1, "Ann", "Red"}}), zoneCompleted(), zoneSetup(0, 9, makeId(0x41), false, 7, {}, 0, true), zoneCompleted(), zoneCompleted()}));
	// The appended first 20 bytes of another encoding end the seed inside a create frame. Object
	// 10 gets a template CRC for which no file was written, 0xFFFFFFFF where the other creates
	// pass 3, and three stray baseline bytes. The second destroy names an object that was never
	// created.
	write("ServerByteStream_corpus/zone-create-and-destroy", zone + stream({createObject(9, avatar, 1.0f, 2.0f, 3.0f, 3, fencedPlayer),
		createObject(10, 0xDEADBEEFu, 0.0f, 0.0f, 0.0f, 0xFFFFFFFFu, "\x01\x02\x03"), destroyObject(9, 0), destroyObject(77, 1)})
		+ stream({cutShortCreate}).substr(0, 20));
	// The road's world: the kit's sample character as the player and its sample prop in front.
	write("ServerByteStream_corpus/zone-player-and-sample-prop", zone + stream({zoneSetup(0, 41, makeId(0x30), false, 0, {}, 0, false),
		createObject(41, wireTypeId(SampleKitFiles::cms_playerObjectTemplateName), 0.0f, 0.0f, 0.0f, 3, std::string()),
		createObject(42, wireTypeId(SampleKitFiles::cms_propObjectTemplateName), 1.5f, 0.0f, 4.0f, 3, std::string()), destroyObject(42, 0)}));
	// The same notices as the session seed further down.
	write("ServerByteStream_corpus/zone-notices-and-ui-states", zone + stream(notices));
	// Fights, scores, progress, achievements and flags, about the player, others and nobody.
	uint32_t const fire = wireTypeId("skill/fire.skl");
	// Damage, heals and mana changes for the player, the creature and the missing object 77, with
	// extreme floats such as 12345678, -1, 1e30 and a negative heal, followed by each score
	// counter. The appended 16 bytes end the stream partway through another damage frame.
	write("ServerByteStream_corpus/zone-combat-and-scores", zone + stream({createObject(9, avatar, 0.0f, 0.0f, 0.0f, 3, fencedPlayer),
		createObject(10, creature, 0.0f, 0.0f, 0.0f, 3, value(11) + value(12)), applyHealthDamage(9, 0x64D3, 10, true), applyHealthDamage(10, 0x7C00, 77, false),
		applyManaDamage(9, 12345678.0f, 10, true), applyManaDamage(77, 1.0f, 9, false), objectFloat("ApplyHealthHeal", 9, 50.0f), objectFloat("ApplyManaHeal", 10, -5.0f),
		objectFloat("SetCurrentHealth", 9, -1.0f), setCurrentMana(9, 1e30f, true), objectId("Miss", 9), objectId("Dodge", 10), combo(9, "x3", 0x12345678u), combo(10, "", 0),
		objectId("AddKill", 9), objectId("AddDeath", 10), objectId("CtfAddDeath", 9), objectId("CtfAddGoal", 9), objectId("CtfAddKill", 10), objectId("DmAddDeath", 10),
		objectId("DmAddKill", 77), setKillContinuity(2.5f)}) + stream({applyHealthDamage(9, 1, 2, true)}).substr(0, 16));
	// Experience, cash, potions, slots, action points and respecs at the edges of their types.
	// These include INT32_MIN cash, 0xFFFFFFFF potions, action point times of INT64_MAX and
	// INT64_MIN, build index -1, a build name with a control byte, and skill rank 255. They also
	// include skill ids 0 and 12345 (a number not made from any name) and an auction slot change
	// for object 77.
	write("ServerByteStream_corpus/zone-progression", zone + stream({createObject(9, avatar, 0.0f, 0.0f, 0.0f, 3, fencedPlayer), objectFloat("GrantExperience", 9, 0.0f),
		objectFloat("GrantExperience", 9, 1e9f), adjustCash(9, 25, true), adjustCash(9, INT32_MIN, true), objectValue("AdjustHealthPotions", 9, 0xFFFFFFFFu),
		objectValue("AdjustManaPotions", 9, 2), objectValue("AdjustInventorySlots", 9, 5), objectValue("AdjustAuctionSlotsInUse", 9, 1), objectValue("AdjustAuctionSlotsTotal", 77, 1),
		updateActionPoints(3, 60), updateActionPoints(1, INT64_MAX), updateActionPoints(0, INT64_MIN), objectId("Respec", 9), respecAttributePoints(9, true, 1, 2, 3),
		respecSkillPoints(true), objectValue("SpendAttributePoint", 9, 2), saveAttributeBuild(-1, 4, 5, 6), setAttributeBuildName(1, "Tank\x01"), skillRankChanged(fire, 255),
		skillRankChanged(12345, 1), setSkillSlot(9, 2, fire), setSkillSlot(9, 1, 0), setSkillSlot(9, 3, 12345)}));
	// Account and zone flags are sent before the player exists. Achievements arrive as an empty
	// list and as a three-entry list, and the same character flag is granted and then revoked. The
	// last two frames are hand-built with counts past their bytes.
	write("ServerByteStream_corpus/zone-achievements-and-flags", zone + stream({accountFlags("AddAccountFlags", {5, 2}), zoneFlag("AddZoneFlag", 4),
		createObject(9, avatar, 0.0f, 0.0f, 0.0f, 3, fencedPlayer), objectIds("AddAchievements", 9, {}), objectIds("AddAchievements", 9, {1, 2, 3}), objectValue("AddAchievementPoints", 9, 25),
		objectIds("AddTitles", 9, {3, 1}), objectValue("CharacterFlagGrant", 9, 7), objectValue("CharacterFlagRevoke", 9, 7), accountFlags("RemoveAccountFlags", {5}),
		zoneFlag("RemoveZoneFlag", 4), ZoneFrame{"AddAchievements", WireBuilder().u32(9).u16(0xFFFF).bytes()}, ZoneFrame{"AddAccountFlags", WireBuilder().u16(40).bytes()}}));

	// Object state, effects, barks, AI and motion, about known and unknown objects, with cut
	// short, oversized and unreadable entries.
	std::string const line = WireBuilder().raw("LINE").u32(0xFF00FF00u).f32(0.0f).f32(0.0f).f32(0.0f).f32(1.0f).f32(0.0f).f32(0.0f).u8(1).bytes();
	// Team changes for the player and for object 77 with an empty team, flags with extreme words,
	// and client effects on the player, on 77 and from an unnamed CRC. Barks use a named CRC and
	// 0, and animation modifiers are added and removed. The appended first 14 bytes of another
	// SetTeam frame end the stream inside it.
	write("ServerByteStream_corpus/zone-object-state-and-presentation", zone + stream({createObject(9, avatar, 0.0f, 0.0f, 0.0f, 3, fencedPlayer), setTeam(9, "Red"), setTeam(77, ""),
		objectFlag("SetBusy", 9, 1, 0xFFFFFFFFu), objectFlag("SetInvulnerable", 9, 2, 0), objectValue("TargetAcquired", 9, 0), playClientEffect("PlayClientEffectEventEvent", 9, 77, wireTypeId("_level")),
		playClientEffect("PlayClientEffectObject", 9, 9, wireTypeId("clienteffect/spark.cef")), playClientEffect("PlayClientEffectObject", 77, 0, 0x12345678u), cutscene("cutscene/intro.cut"),
		bark(wireTypeId("bark/hello.brk")), bark(0), objectValue("AddAnimationStateModifier", 9, wireTypeId("nomove")), objectValue("RemoveAnimationStateModifier", 9, 0xFFFFFFFFu)})
		+ stream({setTeam(9, "Blue")}).substr(0, 14));
	// Only creature 10 is created here, so motion for 77 and 9 reaches unknown objects. The AI
	// debug entries come as two LINE blocks under 2, none under 0, and a line, an unreadable
	// "XXXX" block and a line under 3. The last entry is a single line under 0xFFFF. The
	// hand-built MotionComplex and DebugMotion frames carry counts past their bytes.
	write("ServerByteStream_corpus/zone-motion-and-ai", zone + stream({createObject(10, creature, 0.0f, 0.0f, 0.0f, 3, value(11) + value(12)),
		motion("MotionSimple", 10, 2.5f, -3.0f, 0x3C00, 0xC000), motion("MotionOverride", 77, 1.0f, 1.0f, 0x7C00, 0x0001), motionComplex(10, {{1.0f, 2.0f}, {3.0f, 4.0f}}, 0, 0),
		motionComplex(9, {}, 0x7E00, 0xFC00), ZoneFrame{"MotionComplex", WireBuilder().u32(10).u16(0xFFFF).bytes()}, moveTo(10, 11, "hp_seat", 1.0f, 2.0f, 3.0f, 3, 1.5f, 7, 8, 2.0f),
		freeze(10, 1.0f, 2.0f, 3.0f, 4.0f, 0.0f, -1.0f, 0.5f), objectFloat("SetSpeedMultiplier", 10, 1.5f), addExternalVelocity(10, 1.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f),
		debugMotion(10, 1.0f, 2.0f, 3.0f, 3, {{5.0f, 6.0f}}), ZoneFrame{"DebugMotion", WireBuilder().u32(10).f32(0.0f).f32(0.0f).f32(0.0f).u32(3).u32(0xFFFFFFFFu).bytes()},
		aiEngaged(10, 2), updateAiLevel(10, 4, 250.0f), debugAiBehavior(10, 2, line + line), debugAiBehavior(10, 0, std::string()),
		debugAiBehavior(10, 3, line + WireBuilder().raw("XXXX").u32(5).bytes() + line), debugAiBehavior(10, 0xFFFF, line)}));
	// Quests, missions, goals, campaigns, dungeon access, conversations and use, about known and
	// unknown objects, with counts past the bytes, out-of-range spans and a frame cut short.
	write("ServerByteStream_corpus/zone-quests-goals-and-use", zone + stream({createObject(9, avatar, 0.0f, 0.0f, 0.0f, 3, fencedPlayer),
		createObject(10, creature, 0.0f, 0.0f, 0.0f, 3, value(11) + value(12)), questAvailability({5, 6}, 7), questAvailability({}, 0),
		ZoneFrame{"QuestAvailability", WireBuilder().u16(0xFFFF).u32(1).bytes()}, questOffer(10, 5, 17, "Ann\x01"), questOffer(77, 6, 0, ""), questCompletionOffer(5, 17, "Bo"),
		questGrant(10, 9, 5), questGrant(77, 9, 6), questGrant(10, 77, 6), objectValue("QuestAdvance", 9, 5), objectValue("QuestAbandon", 9, 6), questComplete(10, 9, 5, 0),
		completedQuestsResponse(9, {{5, 65535}, {5, 1}}), ZoneFrame{"CompletedQuestsResponse", WireBuilder().u32(9).u16(0xFFFF).bytes()},
		missionProgress(wireTypeId("mission/first.mis"), 1, 7, 1, INT64_MIN, 0), missionProgress(0x12345678u, 0, 4, 0, INT64_MAX, 0), objectId("DungeonMissionNavigation", 0xFFFFFFFFu),
		objectValue("GoalCompleted", 1, 1), objectValue("GoalSelected", 1, 2), objectValue("DungeonCategoryProgress", 0x12345678u, 5),
		dungeonAccessDataResponse({{1, 0, {}}, {2, wireTypeId("locked"), {{"%LEVEL%", "12"}}}}), dungeonAccessDataResponse({}), ZoneFrame{"DungeonAccessDataResponse", WireBuilder().u16(0xFFFF).bytes()},
		objectId("ConversationEndMessage", 10), conversationNpcRequest(10, 3, {1, -1}), ZoneFrame{"ConversationNpcRequestMessage", WireBuilder().u32(10).u32(1).u16(0xFFFF).bytes()},
		useObject("UseObjectBeginMessage", 9, 10, creature, 0), useObject("UseObjectBeginMessage", 9, 77, avatar, -1), useObject("UseObjectCompleteMessage", 9, 10, 0x12345678u, 2)})
		+ stream({questGrant(10, 9, 5)}).substr(0, 14));
	// Chat, tells, mutes, the friend lists and the ignore list, with players' markup and format
	// characters, counts past the bytes and a frame cut short.
	std::string const friendEntry = WireBuilder().raw(makeId(1)).str("Zed").u8(1).u8(7).u8(0).bytes();
	// A fixed block reused by friend status, joinable games and guild members.
	std::string const somewhere = WireBuilder().u32(5).u32(6).raw(makeId(0x40)).u8(1).u8(200).u8(0).bytes();
	// Chat from the player and from missing 77 with empty fields, and a tell whose sender has a
	// control byte and whose text holds "%d". A mute is given once as a float and once as a raw
	// word. The friend list runs through begin, entries with a count past the bytes, and end, then
	// the same entry is added, updated and removed. The ignore list has an empty name and an
	// overstated count, and the seed ends inside a Tell after 12 bytes.
	write("ServerByteStream_corpus/zone-chat-friends-and-ignore", zone + stream({createObject(9, avatar, 0.0f, 0.0f, 0.0f, 3, fencedPlayer),
		ZoneFrame{"ChatFromServer", WireBuilder().u32(9).str("Ann").u32(0xFF112233u).str("{#ff0000}%s%n badword").bytes()},
		ZoneFrame{"ChatFromServer", WireBuilder().u32(77).str("").u32(0).str("").bytes()}, ZoneFrame{"Tell", WireBuilder().str("Bo\x01").u32(0).str("hi %d").bytes()},
		ZoneFrame{"ChatMuted", WireBuilder().f32(30.0f).bytes()}, ZoneFrame{"ChatMuted", WireBuilder().u32(0x7FC00000u).bytes()}, ZoneFrame{"FriendListBegin", ""},
		ZoneFrame{"FriendList", WireBuilder().u16(1).raw(friendEntry).bytes()}, ZoneFrame{"FriendList", WireBuilder().u16(0).bytes()},
		ZoneFrame{"FriendList", WireBuilder().u16(0xFFFF).raw(friendEntry).bytes()}, ZoneFrame{"FriendListEnd", ""}, ZoneFrame{"FriendListAdd", friendEntry},
		ZoneFrame{"FriendStatus", WireBuilder().u32(wireTypeId("Zed")).u8(1).raw(somewhere).bytes()}, ZoneFrame{"RemoveFriend", makeId(1)},
		ZoneFrame{"IgnoreList", WireBuilder().u16(2).str("Cy").str("").bytes()}, ZoneFrame{"IgnoreList", WireBuilder().u16(0xFFFF).bytes()},
		ZoneFrame{"AddToIgnoreListResponse", WireBuilder().str("Di").bytes()}})
		+ stream({ZoneFrame{"Tell", WireBuilder().str("Bo").u32(0).str("cut").bytes()}}).substr(0, 12));
	// Game invitations, join answers, joinable games, leaderboards and metrics, with counts past
	// the bytes.
	std::string const game = WireBuilder().str("Ann's {#ff0000}game").raw(somewhere).u32(3).u32(0x7F800000u).u32(9).u32(0xFFFFFFFFu).bytes();
	// Invitations to a named dungeon and to CRC 0, a join refusal with one substitution, and one
	// with a count past the bytes. Joinable lists hold two identical games and one overstated
	// entry. The leaderboard cells hold markup and format characters, and the metrics carry a
	// 0xFFFFFFFF word.
	write("ServerByteStream_corpus/zone-lobby-leaderboards-and-metrics", zone + stream({createObject(9, avatar, 0.0f, 0.0f, 0.0f, 3, fencedPlayer),
		ZoneFrame{"GameInvitation", WireBuilder().raw(makeId(0x40)).u32(wireTypeId("dungeon/crypt.dng")).bytes()}, ZoneFrame{"GameInvitation", WireBuilder().raw(makeId(0x41)).u32(0).bytes()},
		ZoneFrame{"GameJoinResponse", WireBuilder().u32(wireTypeId("game_full")).u16(1).str("%NAME%").str("Ann").bytes()}, ZoneFrame{"GameJoinResponse", WireBuilder().u32(0).u16(0xFFFF).bytes()},
		ZoneFrame{"GetJoinableDungeons", WireBuilder().u16(2).raw(game).raw(game).bytes()}, ZoneFrame{"GetJoinableDungeons", WireBuilder().u16(0xFFFF).raw(game).bytes()},
		ZoneFrame{"LeaderboardResponse", WireBuilder().u32(1).u32(0).u16(2).str("Ann").str("1200").str("{#}").str("%s").bytes()},
		ZoneFrame{"LeaderboardResponse", WireBuilder().u32(1).u32(0).u16(0xFFFF).bytes()}, ZoneFrame{"GlobalMetricsResponse", WireBuilder().u32(12).u32(0xFFFFFFFFu).bytes()}}));
	// Guild invitations, names and ranks of known and unknown objects, and a roster with ranks
	// past the table, another guild's roster and counts past the bytes.
	std::string const member = WireBuilder().raw(makeId(0x41)).str("Ann").u8(3).u8(250).u32(7).u8(1).raw(somewhere).bytes();
	// The character list comes first and carries makeId(0x30), the id most roster frames use,
	// while the 0x31 frames belong to the other guild. Segments overstate their counts, and the
	// member status frames each carry a trailing byte (0xFF, then 5). The roster runs through
	// begin, segments, end, status and clear, and the seed ends inside a GuildName frame after 13
	// bytes.
	write("ServerByteStream_corpus/zone-guilds", zone + stream({characterList(1, makeId(0x30), {}), createObject(9, avatar, 0.0f, 0.0f, 0.0f, 3, fencedPlayer),
		ZoneFrame{"GuildAddInvite", WireBuilder().str("Owls{#}").bytes()}, ZoneFrame{"GuildName", WireBuilder().u32(9).str("Owls").u32(0xFFFFFFFFu).bytes()},
		ZoneFrame{"GuildName", WireBuilder().u32(77).str("Bats").u32(2).bytes()}, ZoneFrame{"GuildSetRank", WireBuilder().u32(9).u32(0x80000000u).bytes()},
		ZoneFrame{"GuildRosterBegin", makeId(0x30)}, ZoneFrame{"GuildRosterSegment", makeId(0x30) + WireBuilder().u16(2).raw(member).raw(member).bytes()},
		ZoneFrame{"GuildRosterSegment", makeId(0x31) + WireBuilder().u16(0).bytes()}, ZoneFrame{"GuildRosterSegment", makeId(0x30) + WireBuilder().u16(0xFFFF).raw(member).bytes()},
		ZoneFrame{"GuildRosterEnd", makeId(0x30)}, ZoneFrame{"GuildMemberStatus", makeId(0x31) + member + std::string(1, '\xFF')},
		ZoneFrame{"GuildMemberStatus", makeId(0x30) + member + std::string(1, '\x05')}, ZoneFrame{"GuildRosterClear", makeId(0x30)}})
		+ stream({ZoneFrame{"GuildName", WireBuilder().u32(9).str("cut").u32(1).bytes()}}).substr(0, 13));
	// Abilities and their effects, about known and unknown objects and files, with counts past the bytes.
	uint32_t const bolt = wireTypeId("ability/bolt.abt");
	// Builds a frame of an object id followed by one CRC word, the layout of the single-CRC
	// ability frames below.
	uint32_t const burn = wireTypeId("abilityeffect/burn.aet");
	auto objectCrc = [](char const * const wireName, uint32_t const id, uint32_t const crc) { return ZoneFrame{wireName, WireBuilder().u32(id).u32(crc).bytes()}; };
	// Creature 10 activates the bolt with a 0xFF flag byte, and the player targets missing 77. The
	// seed adds the death effect, removes an effect from 77, and uses unnamed CRCs for removal,
	// expiry and PerformAbility. Persisted effects and resets come once with a matching count and
	// once with 0xFFFF. SetAbilityTarget carries object 10 in the CRC word, and the seed ends
	// inside an AddAbility frame after 14 bytes.
	write("ServerByteStream_corpus/zone-abilities", zone + stream({createObject(9, avatar, 0.0f, 0.0f, 0.0f, 3, fencedPlayer),
		createObject(10, creature, 1.0f, 0.0f, 1.0f, 3, value(11) + value(12)),
		ZoneFrame{"ActivateAbility", WireBuilder().u32(10).u32(bolt).u8(0xFF).u32(9).f32(1.0f).f32(2.0f).f32(3.0f).bytes()},
		ZoneFrame{"ActivateAbility", WireBuilder().u32(9).u32(bolt).u8(1).u32(77).f32(0.0f).f32(0.0f).f32(0.0f).bytes()},
		objectCrc("AddAbilityEffect", 10, wireTypeId("abilityeffect/system/death.aet")), objectCrc("AddAbilityEffect", 10, burn), objectCrc("RemoveAbilityEffect", 77, burn),
		objectCrc("AddAbility", 10, bolt), objectCrc("RemoveAbility", 10, 0x12345678u), objectCrc("ChargeAbility", 9, bolt), objectCrc("CancelChargeAbility", 9, bolt),
		objectCrc("PersistentAbilityEffectExpired", 9, 0x12345678u), ZoneFrame{"AddPersistedAbilityEffects", WireBuilder().u32(9).u16(1).u32(burn).f32(5.0f).bytes()},
		ZoneFrame{"AddPersistedAbilityEffects", WireBuilder().u32(9).u16(0xFFFF).u32(burn).bytes()}, ZoneFrame{"CastAbilityConfirm", WireBuilder().u32(bolt).bytes()},
		ZoneFrame{"PerformAbility", WireBuilder().u32(10).u32(9).u32(bolt).bytes()}, ZoneFrame{"PerformAbility", WireBuilder().u32(10).u32(9).u32(0x12345678u).bytes()},
		ZoneFrame{"ResetAbilities", WireBuilder().u16(2).u32(bolt).u32(5).bytes()}, ZoneFrame{"ResetAbilities", WireBuilder().u16(0xFFFF).bytes()},
		objectCrc("SetAbilityTarget", 9, 10), ZoneFrame{"SetAbilityTimer", WireBuilder().u32(9).u32(bolt).f32(0.0f).bytes()}, ZoneFrame{"SetAutoAttack", WireBuilder().u32(9).u8(2).bytes()}})
		+ stream({objectCrc("AddAbility", 10, bolt)}).substr(0, 14));
	// Items, loadouts, the stash, trades, auctions, crafting and the store, about known and
	// unknown objects and templates, with counts past the bytes and a frame cut short.
	uint32_t const sword = wireTypeId("item/sword.itm");
	// One trade entry, reused by TradeModify, TradeConfirm and twice by TradeReconfirm.
	std::string const offer = WireBuilder().u16(1).raw(makeId(0x51)).u16(2).u32(sword).u32(0).u32(25).u32(0xFFFFFFFFu).u32(0).bytes();
	// Writes the owner id, the id made from itemId, then the rest of the payload unchanged.
	auto item = [&](char const * const wireName, uint32_t const id, unsigned char const itemId, std::string const & rest) {
		return ZoneFrame{wireName, WireBuilder().u32(id).raw(makeId(itemId)).raw(rest).bytes()};
	};
	// Item frames for the player and missing 77, with markup in a name, unnamed CRCs and an
	// all-zero 16-byte stash item id. Trades run from request to cancel with one overstated
	// modify. The store frames near the end follow StoreHandlersTest's cases, plus a deal
	// timestamp with its top bit set and a vendor CRC for which no file was written. The seed ends
	// inside an ItemCreate frame after 20 bytes.
	write("ServerByteStream_corpus/zone-items-stash-trade-and-store", zone + stream({createObject(9, avatar, 0.0f, 0.0f, 0.0f, 3, fencedPlayer),
		item("ItemCreate", 9, 1, WireBuilder().u32(sword).u32(1).str("Bo{#}%s").bytes()), item("ItemCreate", 77, 2, WireBuilder().u32(sword).u32(0xFFFFFFFFu).str("").bytes()),
		item("ItemEquip", 9, 1, WireBuilder().u32(sword).bytes()), item("ItemEquip", 9, 3, WireBuilder().u32(0x12345678u).bytes()),
		item("ItemUnequip", 9, 1, WireBuilder().u8(1).bytes()), item("ItemDestroy", 9, 1, WireBuilder().u8(1).bytes()), item("ItemDestroy", 77, 1, WireBuilder().u8(0).bytes()),
		ZoneFrame{"ItemTradeResponse", WireBuilder().u8(2).u32(5).bytes()}, ZoneFrame{"ItemPurchaseResponse", WireBuilder().u8(1).bytes()},
		ZoneFrame{"ItemPurchaseConfirmationWindow", WireBuilder().u32(sword).u32(wireTypeId("vendor/smith.vnd")).u8(1).bytes()},
		ZoneFrame{"LoadoutName", WireBuilder().u32(0x80000000u).str("x").bytes()}, ZoneFrame{"LoadoutName", WireBuilder().u32(1).str("PvP\x01").bytes()},
		ZoneFrame{"StashContents", WireBuilder().u16(2).raw(makeId(4)).u32(sword).raw(makeId(5)).u32(0x12345678u).bytes()}, ZoneFrame{"StashContents", WireBuilder().u16(0xFFFF).raw(makeId(4)).bytes()},
		ZoneFrame{"AddItemToStash", WireBuilder().raw(std::string(16, '\0')).u32(sword).bytes()}, ZoneFrame{"AddItemToStash", WireBuilder().raw(makeId(6)).u32(0x12345678u).bytes()},
		ZoneFrame{"RemoveItemFromStash", makeId(4)}, ZoneFrame{"TradeRequest", WireBuilder().u32(10).u32(0).bytes()}, ZoneFrame{"TradeBegin", WireBuilder().u32(10).u32(0).bytes()},
		ZoneFrame{"TradeModify", WireBuilder().u32(10).raw(offer).bytes()}, ZoneFrame{"TradeConfirm", WireBuilder().u32(10).u8(1).raw(offer).bytes()},
		ZoneFrame{"TradeReconfirm", WireBuilder().u32(10).raw(offer).raw(offer).bytes()}, ZoneFrame{"TradeModify", WireBuilder().u32(10).u16(0xFFFF).bytes()},
		ZoneFrame{"TradeCancel", WireBuilder().u32(10).u32(0).bytes()}, ZoneFrame{"AuctionSearchResponse", WireBuilder().u32(0).u32(1).u16(0xFFFF).bytes()},
		ZoneFrame{"AuctionPendingListResponse", WireBuilder().u16(0).bytes()}, ZoneFrame{"AuctionCompleteListResponse", WireBuilder().u16(0).bytes()},
		ZoneFrame{"AuctionStatisticsResponse", WireBuilder().u32(sword).u32(1).u32(2).u32(3).u32(4).u32(5).u32(6).u32(7).bytes()},
		ZoneFrame{"CraftingCombineResponse", WireBuilder().u32(1).u32(2).u8(1).bytes()},
		ZoneFrame{"DealOfTheDayResponse", WireBuilder().u64(0x8000000000000000u).u32(0x12345678u).u32(3).bytes()},
		ZoneFrame{"PlatinumLogDataResponse", WireBuilder().u16(1).u32(1).str("%n{#}").u32(5).u32(1).bytes()}, ZoneFrame{"ShowPlatinumPurchaseWindow", WireBuilder().u32(0).u32(0).bytes()},
		ZoneFrame{"ShowPlatinumVendorWindow", WireBuilder().str("vendor/none").str("caves").bytes()}, ZoneFrame{"ShowStatusWindow", WireBuilder().str("inventory").str("").u32(0).u32(0).bytes()},
		ZoneFrame{"ShowStatusWindow", WireBuilder().str("inspect").str("").u32(0x12345678u).u32(10).bytes()},
		ZoneFrame{"InAppPurchasePrecheckResponse", WireBuilder().raw(makeId(0x61)).str("ok").bytes()},
		ZoneFrame{"InAppPurchaseResponse", WireBuilder().u32(wireTypeId("apple")).str("t1").u8(1).bytes()}})
		+ stream({item("ItemCreate", 9, 7, WireBuilder().u32(sword).u32(0).str("cut").bytes())}).substr(0, 20));
	// Frames as the connection splits them, fired at a live session model.
	std::string const prefix = FuzzFrameFeeder::getSeedPrefix();
	// Each session seed starts with FuzzFrameFeeder's prefix. Following the seed's name, the
	// player is created with fenced baselines after the first login success, and creature 10 with
	// plain ones after the second. Creature 11 gets a fenced AiProperty baseline, and both
	// destroys name created objects.
	write("SessionMessagesFuzz_corpus/login-success-fenced-then-plain-creates", prefix + stream({loginSuccess(true, true), zoneSetup(0, 9, makeId(0x40), true, 0, {}, 0, false),
		createObject(9, avatar, 1.0f, 2.0f, 3.0f, 3, BaselinesBuilder(true).property("PlayerProperty", PlayerBaselines().bytes()).property("MotionProperty", value(8)).property("IntendedForPlayerProperty", value(9)).bytes()), loginSuccess(false, false), createObject(10, creature, 0.0f, 0.0f, 0.0f, 3, value(11) + value(12)),
		createObject(11, creature, 0.0f, 0.0f, 0.0f, 3, BaselinesBuilder(true).property("AiProperty", value(1)).bytes()), destroyObject(10, 0), destroyObject(9, 1)}));
	// Player characters from their baselines, plain and fenced, one cut short, and a creature.
	uint32_t const hero = wireTypeId("object/hero.obt");
	// A player block with level 0xFFFFFFFF and one auto_advancement option set to 0, sent fenced
	// as hero 21.
	PlayerBaselines heroBlock;
	heroBlock.level = 0xFFFFFFFFu;
	heroBlock.options = {{wireTypeId("auto_advancement"), 0}};
	// Hero 20 is created before any login success, 21 fenced after the first, and 22 plain after
	// the second with its baselines cut to 40 bytes.
	write("SessionMessagesFuzz_corpus/player-characters-plain-and-fenced", prefix + stream({createObject(20, hero, 0.0f, 0.0f, 0.0f, 3, PlayerBaselines().bytes()),
		loginSuccess(true, true), createObject(21, hero, 0.0f, 0.0f, 0.0f, 3, BaselinesBuilder(true).property("PlayerProperty", heroBlock.bytes()).bytes()),
		loginSuccess(false, false), createObject(22, hero, 0.0f, 0.0f, 0.0f, 3, PlayerBaselines().bytes().substr(0, 40)),
		createObject(23, creature, 0.0f, 0.0f, 0.0f, 3, value(11) + value(12)), destroyObject(20, 1), destroyObject(21, 0)}));
	// A walker with the client's motion property, sent to a creature's hardpoint (which it lacks),
	// to the message's transform, with the server's values that are not numbers, cancelled,
	// and given its debug motion, whole and cut short.
	float const nan = std::numeric_limits<float>::quiet_NaN();
	// NaN and infinity go into the positions, speeds and times of the moveTo and debug motion
	// frames below.
	float const infinity = std::numeric_limits<float>::infinity();
	uint32_t const walker = wireTypeId("object/walker.obt");
	// Walker 12 has a two-float baseline, and creature 10 stands 4 units along z. The walker is
	// sent to the creature's "hp_seat", to world transforms with NaN and infinity, with zero and
	// negative times, and to missing 77. Debug motion holds a NaN point, names 77, and comes
	// hand-built with a count past its bytes. The seed ends inside a moveTo frame after 30 bytes.
	write("SessionMessagesFuzz_corpus/move-to-and-debug-motion", prefix + stream({createObject(12, walker, 0.0f, 0.0f, 0.0f, 3, WireBuilder().f32(1.0f).f32(1.0f).bytes()),
		createObject(10, creature, 0.0f, 0.0f, 4.0f, 3, value(11) + value(12)), moveTo(12, 10, "hp_seat", 0.0f, 0.0f, 3.0f, 3, 1.5f, 7, 8, 0.5f),
		motion("MotionSimple", 12, 2.0f, 2.0f, 0x3C00, 0x3C00), moveTo(12, 0, "hp_world", 1.0f, 0.0f, 2.0f, 0xFFFFFFFFu, nan, 7, 0, infinity),
		moveTo(12, 0, "hp_world", nan, 0.0f, infinity, 3, 1.0f, 0, 0, nan), moveTo(12, 10, "hp_seat", 1.0f, 0.0f, 1.0f, 3, infinity, 0, 0, 0.25f),
		moveTo(12, 10, "hp_seat", 1.0f, 0.0f, 1.0f, 3, 0.0f, 0, 0, -1.0f), moveTo(12, 77, "", 0.0f, 0.0f, 0.0f, 3, -2.0f, 1, 2, 3.0f),
		debugMotion(12, 1.0f, 2.0f, 3.0f, 3, {{5.0f, 6.0f}, {nan, 1.0f}}), debugMotion(77, 0.0f, 0.0f, 0.0f, 3, {}),
		ZoneFrame{"DebugMotion", WireBuilder().u32(12).f32(0.0f).f32(0.0f).f32(0.0f).u32(3).u32(0xFFFFFFFFu).bytes()}, destroyObject(12, 1)})
		+ stream({moveTo(12, 10, "hp_seat", 0.0f, 0.0f, 3.0f, 3, 1.0f, 7, 8, 0.0f)}).substr(0, 30));
	// A login failure with one substitution and one with a count past its bytes. An address list
	// claims 3 entries and has none, and the seed ends with a one-character list.
	write("SessionMessagesFuzz_corpus/zone-login-outcomes-and-addresses", prefix + stream({zoneLoginFailure(wireTypeId("zone_full"), {{"name", "Ann"}}),
		ZoneFrame{"ZoneLoginFailure", WireBuilder().u32(0).u16(0xFFFF).bytes()}, connectToZoneService({{0x0A010203u, 4050}}), ZoneFrame{"ConnectToZoneService", WireBuilder().u16(3).bytes()},
		characterList(2, makeId(1), {{makeId(2), avatar, "Cy", 3, 4}})}));
	// The same notices as the zone stream's notices seed.
	write("SessionMessagesFuzz_corpus/server-notices-and-ui-states", prefix + stream(notices));
	// Answers about the account and its characters, about known and unknown objects, with
	// counts past the bytes.
	auto result = [](uint32_t const code, std::string const & tail) { return WireBuilder().u32(code).u16(1).str("NAME").str("Ann").raw(tail).bytes(); };
	// Answers built by result carry a code, one NAME=Ann substitution and an optional tail.
	// Renames and options go to player 9 and, with short payloads, to missing 77. Avatar
	// customization comes with three entries and with 0xFFFF. One register response has an extra
	// trailing byte, and the seed ends by deleting the character just listed.
	write("SessionMessagesFuzz_corpus/account-and-character-answers", prefix + stream({createObject(9, avatar, 0.0f, 0.0f, 0.0f, 3, fencedPlayer),
		ZoneFrame{"CharacterCreateFailure", result(wireTypeId("name_taken"), "")}, ZoneFrame{"CharacterNameResponse", WireBuilder().str("Borin").bytes()},
		ZoneFrame{"CustomizeCharacterResponse", result(0, "")}, ZoneFrame{"RenameCharacterResponse", result(12345, "")},
		ZoneFrame{"SetCharacterName", WireBuilder().u32(9).str("Newname").str("Oldname").bytes()}, ZoneFrame{"SetCharacterName", WireBuilder().u32(77).str("A").bytes()},
		ZoneFrame{"SetCharacterOption", WireBuilder().u32(9).u32(1).u32(2).bytes()}, ZoneFrame{"SetCharacterOption", WireBuilder().u32(77).bytes()},
		ZoneFrame{"SetAvatarPageCustomization", WireBuilder().u32(9).u16(3).u32(5).u32(1).u32(2).u32(7).u32(5).u32(3).bytes()},
		ZoneFrame{"SetAvatarPageCustomization", WireBuilder().u32(9).u16(0xFFFF).u32(1).bytes()},
		ZoneFrame{"ZoneAccountModifyResponse", result(0, "")}, ZoneFrame{"ZoneAccountRegisterResponse", result(0, std::string(1, '\x02'))},
		ZoneFrame{"ZoneAccountRegisterResponse", result(7, "")}, characterList(2, makeId(1), {{makeId(2), avatar, "Cy", 3, 4}}), ZoneFrame{"DeleteCharacter", makeId(2)}}));
	// The kit's sample bark, whose glow plays on the nearer of two sample props, unknown and
	// default barks, and the uses of the sample usable prop by the player and by nobody, in
	// and out of its one condition, then the props gone while their effects play.
	uint32_t const prop = wireTypeId(SampleKitFiles::cms_propObjectTemplateName);
	// Object 1 is the player, with sample props 30 and 31 at different distances, usable 40 and
	// the NPC 41. Uses by 1 pass condition values 0, -1 and 1, while uses by missing 77, of
	// missing 77, of an unnamed template and of the plain prop test the refusals. Props 31 and 40
	// are then destroyed before the sample bark plays again.
	uint32_t const usable = wireTypeId(SampleKitFiles::cms_usableObjectTemplateName);
	write("SessionMessagesFuzz_corpus/barks-and-uses", prefix + stream({createObject(1, wireTypeId("object/plain.obt"), 0.0f, 0.0f, 0.0f, 3, std::string()),
		createObject(30, prop, 0.0f, 0.0f, 8.0f, 3, std::string()), createObject(31, prop, 0.0f, 0.0f, 3.0f, 3, std::string()),
		createObject(40, usable, 2.0f, 0.0f, 2.0f, 3, std::string()), createObject(41, wireTypeId(SampleKitFiles::cms_npcObjectTemplateName), -2.0f, 0.0f, 2.0f, 3, std::string()),
		bark(wireTypeId(SampleKitFiles::cms_barkName)), bark(0xDEADBEEFu), bark(wireTypeId("bark/default.brk")), bark(wireTypeId(SampleKitFiles::cms_barkName)),
		useObject("UseObjectBeginMessage", 1, 40, usable, 0), useObject("UseObjectBeginMessage", 1, 40, usable, -1), useObject("UseObjectBeginMessage", 1, 40, usable, 1),
		useObject("UseObjectBeginMessage", 77, 40, usable, 0), useObject("UseObjectCompleteMessage", 1, 40, usable, 0), useObject("UseObjectCompleteMessage", 1, 77, usable, 0),
		useObject("UseObjectCompleteMessage", 1, 40, 0x12345678u, 0), useObject("UseObjectBeginMessage", 1, 40, prop, 0), destroyObject(31, 0), destroyObject(40, 1),
		bark(wireTypeId(SampleKitFiles::cms_barkName))}));
	// The auction's answers to a status screen, with typed level and price texts between them
	// (any other frame's payload is typed; its length picks the field).
	uint32_t const fuzzSword = wireTypeId("item/fuzz_sword.itm");
	// One listing: id, fuzzSword's CRC, price, seller and seconds. The seeds below pass seconds
	// from 0 up to 0xFFFFFFFF.
	auto listing = [&](uint8_t const id, uint32_t const price, char const * const seller, uint32_t const seconds) {
		return WireBuilder().raw(makeId(id)).u32(fuzzSword).u32(price).str(seller).u32(seconds).bytes();
	};
	// A page of five listings with a matching count, then statistics. Next comes a page whose
	// first two words sit just under INT32_MAX, one starting with 0x80000000 and no entries, and a
	// count past its bytes.
	write("AuctionAnswersFuzz_corpus/search-pages-and-statistics", prefix + stream({ZoneFrame{"AuctionSearchResponse", WireBuilder().u32(1).u32(25).u16(5).bytes() + listing(1, 100, "Ann", 61) + listing(2, 200, "Bo", 7200) + listing(3, 300, "Cy", 0) + listing(4, 400, "Di", 0xFFFFFFFFu) + listing(5, 500, "Ed", 172800)},
		ZoneFrame{"AuctionStatisticsResponse", WireBuilder().u32(fuzzSword).u32(1).u32(2).u32(3).u32(4).u32(5).u32(6).u32(7).bytes()},
		ZoneFrame{"AuctionSearchResponse", WireBuilder().u32(0x7FFFFFFEu).u32(0x7FFFFFFFu).u16(3).bytes() + listing(6, 1, "", 1) + listing(7, 2, "x", 2) + listing(8, 3, "y", 3)},
		ZoneFrame{"AuctionSearchResponse", WireBuilder().u32(0x80000000u).u32(0).u16(0).bytes()}, ZoneFrame{"AuctionSearchResponse", WireBuilder().u32(1).u32(1).u16(0xFFFF).bytes()}}));
	// Three pending sales, one with an all-zero id, and two completed ones, one with a markup
	// seller. The TypedText payloads differ in length and content: digits, digits mixed with
	// letters, a negative, zero and eleven digits. Per the comment above, each payload's length
	// selects the field it fills.
	write("AuctionAnswersFuzz_corpus/sales-lists-and-typed-texts", prefix + stream({ZoneFrame{"AuctionPendingListResponse", WireBuilder().u16(3).raw(makeId(9)).u32(fuzzSword).u32(10).u32(0xFFFFFFFFu).raw(makeId(10)).u32(0).u32(20).u32(61).raw(makeId(0)).u32(fuzzSword).u32(30).u32(5).bytes()},
		ZoneFrame{"AuctionCompleteListResponse", WireBuilder().u16(2).raw(makeId(11)).u32(fuzzSword).u32(70).str("Ada").raw(makeId(12)).u32(1).u32(80).str("{#ff0000}%s").bytes()},
		ZoneFrame{"TypedText", "150"}, ZoneFrame{"TypedText", "12ab"}, ZoneFrame{"TypedText", "99999"}, ZoneFrame{"TypedText", "-5"}, ZoneFrame{"TypedText", "0"},
		ZoneFrame{"TypedText", "99999999999"}, ZoneFrame{"AuctionPendingListResponse", WireBuilder().u16(0).bytes()}}));

	// The join window's answers: the first byte picks the window's state (list requested, idle,
	// join sent, connecting), then each message is a kind byte (0 the list, 1 the join answer,
	// 2 the address list), a two-byte length and the payload.
	auto answers = [](uint8_t const state, std::vector<std::pair<uint8_t, ZoneFrame>> const & messages) {
		// The state byte comes first, then each message as its kind byte, a two-byte payload
		// length and the payload. For example, state 1 with one kind 0 message of 10 bytes gives 1
		// + 1 + 2 + 10 = 14 bytes.
		std::string bytes(1, static_cast<char>(state));
		for (auto const & [kind, frame] : messages)
			bytes += WireBuilder().u8(kind).u16(static_cast<uint16_t>(frame.payload.size())).bytes() + frame.payload;
		return bytes;
	};
	// Fills a JoinableGame directly, with population 3 and completion 0.5 fixed, so the entries
	// differ only in the fields passed.
	auto joinable = [](std::string const & name, char const * const dungeon, uint8_t const level, uint8_t const id, bool const password, uint32_t const region) {
		JoinableGame entry;
		entry.name = name;
		entry.dungeonId = wireTypeId(dungeon);
		entry.instanceId = makeId(id);
		entry.hasPassword = password;
		entry.level = level;
		entry.population = 3;
		entry.completionRatio = 0.5f;
		entry.region = region;
		return entry;
	};
	// Names "ann", "Ann" and "An" differ only by case and length. One game names an unknown
	// dungeon path, two share the crypt at level 5 with and without a password, and "harbour" is
	// in another region. One has an empty name at level 255, and a markup name is passwordless at
	// level 0.
	ZoneFrame const games = joinableDungeons({joinable("ann", "dungeon/barrow", 20, 0x41, false, 0), joinable("Ann", "dungeon/crypt", 5, 0x42, true, 0), joinable("An", "no/such/dungeon", 20, 0x43, false, 0),
		joinable("bob", "dungeon/crypt", 5, 0x44, false, 0), joinable("harbour", "town/harbour", 1, 0x45, false, wireTypeId("region/north")), joinable("", "dungeon/crypt", 255, 0x46, false, 0),
		joinable("{#ff0000}%s", "dungeon/barrow", 0, 0x47, true, 0)});
	// A refusal with code 1 and one substitution, and an address list of two entries, reused in
	// every state below.
	ZoneFrame const refused = gameJoinResponse(1, {{"name", "Ann"}});
	ZoneFrame const elsewhere = connectToZoneService({{cg_loopbackIpv4, 1}, {0x0A010203u, 4050}});
	// Writes two seeds for each window state from 0 to 3, eight files in all, so every kind of
	// answer arrives in every state.
	for (uint8_t state = 0; state < 4; ++state)
	{
		std::string const name = "LobbyJoinAnswersFuzz_corpus/state-" + std::to_string(state);
		// Lists, an empty list and the list again, then the refusal.
		write(name + "-list-then-refused", answers(state, {{0, games}, {0, joinableDungeons({})}, {0, games}, {1, refused}}));
		// A switch to other addresses, a join accepted with code 0 and no substitutions, then a
		// list after joining.
		write(name + "-switch-then-joined", answers(state, {{0, games}, {2, elsewhere}, {1, gameJoinResponse(0, {})}, {0, games}}));
	}
	// In state 1 (idle): a list claiming 0xFFFF games with none after it, a list cut to 40 bytes,
	// an overstated address count, a join answer claiming 40 substitutions with nothing after, and
	// an empty address list.
	write("LobbyJoinAnswersFuzz_corpus/cut-short-and-oversized", answers(1, {{0, ZoneFrame{"GetJoinableDungeons", WireBuilder().u16(0xFFFF).bytes()}},
		{0, ZoneFrame{"GetJoinableDungeons", games.payload.substr(0, 40)}}, {2, ZoneFrame{"ConnectToZoneService", WireBuilder().u16(0xFFFF).u32(1).bytes()}},
		{1, ZoneFrame{"GameJoinResponse", WireBuilder().u32(0xFFFFFFFFu).u16(40).bytes()}}, {2, connectToZoneService({})}}));
}
