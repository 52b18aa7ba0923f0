/*
 * Times two things, each beside a hand-written reference: how the session model takes in a guild
 * roster from wire bytes, and how the guild helper answers one frame of roster labels. Setup
 * encodes a begin payload and ten 50-member segment payloads. The refresh decodes them into
 * messages and fires them on the session; its reference decodes the same bytes into PlainMember
 * records and sorts after each segment. PageSetup first calls getSetup so the rank table is
 * installed, then pages a status window's guild helper to row 20. plainRosterPage must add up to
 * the same total as the helper's frame.
 */
#include "BenchmarkEngine.h"
#include "LabelFrameBenchmarkKit.h"
#include "WorldViewBenchmarkKit.h"
#include "../test/game/SessionTestKit.h"

#include "shared/core/GameSettings.h"
#include "shared/utility/AssetLoader.h"
#include "shared/player/PlayerProperty.h"
#include "shared/ui/GuildUiHelper.h"
#include "shared/player/CharacterCreationTable.h"
#include "shared/window/StatusWindow.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/event/EventContext.h"
#include "shared/guild/GuildRank.h"
#include "shared/guild/GuildRosterMessages.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/player/CharacterListEntry.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/math/Transform.h"

#include "clientTestSupport/GameSettingsFile.h"
#include "clientTestSupport/GraphicsInstalls.h"
#include "testSupport/PlayerBaselines.h"
#include "testSupport/WireBytes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace GuildRosterBenchmarkNamespace
{
	// Split into 10 segments of 50, matching the reference's expectation of 500 records.
	int const cs_memberCount = 500;
	int const cs_segmentCount = 10;
	// Sent as the guild id at the head of every payload, and also used as the selected character,
	// so the roster events name that character.
	UniqueId const cs_guildId("{00000000-0000-0000-0000-0000000000aa}");

	// Leader, member and officer: persistence order and sort order differ.
	char const * const cs_ranks =
		"name\tpersistence\tsort\tpromote\tdemote\ttransfer\tinvite\tkick\tc8\tc9\tc10\tc11\n"
		"leader\t0\t0\t1\t1\t1\t1\t1\t0\t0\t0\t0\n"
		"member\t1\t2\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
		"officer\t2\t1\t1\t1\t0\t0\t1\t0\t0\t0\t0\n";
	// The sort key of each persistence key, for the reference.
	int32 const cs_sortKeys[] = {0, 2, 1};

	// The id's raw bytes, cms_size of them, which is how a UniqueId goes on the wire here; the
	// reference reads it back with reader >> guildId.
	std::string idBytes(UniqueId const & id)
	{
		return std::string(reinterpret_cast<char const *>(id.getBytes()), UniqueId::cms_size);
	}

	// The engine with the rank table loaded, a session model whose selected character is the
	// roster's guild id, and the server's payloads: a begin, 10 segments of 50 members (about
	// half online, every rank and no rank, names out of order) and an end; made once.
	class Setup
	{
	public:
		Setup()
		{
			// Written into the data kit before the ranks are installed.
			BenchmarkEngine::get().data.writeFile(GuildRank::cms_fileName, cs_ranks);
			ProjectInitializeChain::install();
			GuildRank::install();
			// Runs only the chain's last entry, after both installs.
			ProjectInitializeChain::runEntry(ProjectInitializeChain::getNumberOfEntries() - 1);
			session = std::make_shared<LocalEventContext>();
			model = std::make_shared<SessionTestKitNamespace::TestDynamicData>(session);
			// Makes cs_guildId the selected character, under the name "Ann".
			ReceivedCharacterListEvent::get().fire(*session, 1u, cs_guildId, {CharacterListEntry(cs_guildId, CrcString(), "Ann", 1, 0)});

			// The begin and end payloads are just the guild id.
			guildPayload = idBytes(cs_guildId);
			int const perSegment = cs_memberCount / cs_segmentCount;
			// Instance block, read back by the reference as dungeon id (u32 0), mission id (u32
			// 0), instance id (16 zero bytes), password (0), instance level (0) and open to all
			// (1): 27 bytes in all.
			std::string const instance = WireBuilder().u32(0).u32(0).raw(std::string(16, '\0')).u8(0).u8(0).u8(1).bytes();
			for (int segment = 0; segment < cs_segmentCount; ++segment)
			{
				WireBuilder builder;
				// Each segment is the guild id followed by a 16-bit member count of 50.
				builder.raw(guildPayload).u16(static_cast<uint16_t>(perSegment));
				for (int i = segment * perSegment; i < (segment + 1) * perSegment; ++i)
				{
					char name[32];
					// 337 is coprime with 500, so all 500 names are distinct and out of order: i =
					// 1 gives Member337.
					snprintf(name, sizeof(name), "Member%03d", (i * 337) % cs_memberCount);
					char id[40];
					snprintf(id, sizeof(id), "00000000-0000-0000-0000-%012d", i + 1);
					// Every fourth member (i % 4 == 3) has no rank, sent as 0xFFFFFFFF; the rest
					// have persistence key i % 3, so i = 4 is a member and i = 5 an officer.
					uint32 const rank = i % 4 == 3 ? 0xFFFFFFFFu : static_cast<uint32>(i % 3);
					// Field order: id, name, class, level, rank, online flag, instance. Even i are
					// online, so half of the members are.
					builder.raw(idBytes(UniqueId(id))).str(name).u8(static_cast<uint8_t>(i % 3)).u8(static_cast<uint8_t>(i % 60)).u32(rank).u8(i % 2 == 0 ? 1 : 0).raw(instance);
				}
				segments.push_back(builder.bytes());
			}
		}

		std::shared_ptr<LocalEventContext> session;
		std::shared_ptr<SessionTestKitNamespace::TestDynamicData> model;
		std::string guildPayload;
		std::vector<std::string> segments;
	};

	Setup & getSetup()
	{
		static Setup setup;
		return setup;
	}

	// Mirrors the wire fields in their order, plus sortKey, which stays -1 for members without a
	// rank.
	struct PlainMember
	{
		UniqueId id;
		std::string name;
		int8 characterClass = 0;
		int8 level = 0;
		int32 sortKey = -1;
		bool online = false;
		int32 dungeonId = 0;
		int32 missionId = 0;
		UniqueId instanceId;
		bool hasPassword = false;
		int8 instanceLevel = 0;
		bool openToAll = true;
	};
}

namespace GuildRosterBenchmarkNamespace
{
	using namespace LabelFrameBenchmarkKit;

	// A roster of its own for the page, separate from the 500-member payloads.
	int const cs_pageMembers = 100;
	int32 const cs_pageRows = 10;
	// The roster's third page, rows 20 to 29.
	int32 const cs_pageFirstRow = 20;
	// The player object's id, used both to create the object and to look it up through the model.
	uint32 const cs_pagePlayerId = 31;
	char const * const cs_pagePlayerTemplate = "object/bench_guild_officer.obt";
	// An officer, by the rank table's persistence keys.
	int32 const cs_officer = 2;

	// The kit's guild page over a roster of 100 (every rank and none, three classes, half of
	// them online, the player's own character among them) on a status screen whose player is
	// an officer: the guild helper and the twelve row labels of each of the third page's rows.
	class PageSetup
	{
	public:
		PageSetup()
		{
			// Makes sure the shared set-up exists first, because the rank table and GuildRank are
			// installed there and the rank labels depend on them.
			getSetup();
			installWorldViewForBenchmarks();
			TestDataKit & data = BenchmarkEngine::get().data;
			// Shaders are installed only if an earlier set-up has not already installed them.
			if (!ShaderTemplateList::isInstalled())
				GraphicsInstalls::installShaders(nullptr);
			BenchmarkEngine::get().installImageLists();
			BenchmarkEngine::get().installPageParts();
			SessionTestKitNamespace::loadCharacterCreationTable(data, {"object/warrior.obt", "object/mage.obt", "object/rogue.obt"}, {{"Warrior", ""}, {"Mage", ""}, {"Rogue", ""}});
			// The player's template file has to exist before CreateObjectEvent names it.
			data.writeFile(cs_pagePlayerTemplate, SessionTestKitNamespace::playerObjectTemplateFile({}));
			std::vector<int32_t> integers(19, 0);
			// Sets the roster page size to 10 rows.
			integers[GameSettings::DI_guildRosterPageSize - 2] = cs_pageRows;
			std::string const bytes = GameSettingsFile::make(0, true, {"menu", "guild"}, 0, {}, integers);
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			settings = std::make_shared<GameSettings>(*reader, loader);

			session = std::make_shared<LocalEventContext>();
			model = std::make_shared<SessionTestKitNamespace::TestDynamicData>(session);
			model->setPlayerId(cs_pagePlayerId);
			std::string const baselines = PlayerBaselines().bytes();
			MessageReader baselineReader("bench", baselines.data(), baselines.size());
			// Creates the player from the baselines; the model's getPlayer finds it through
			// cs_pagePlayerId.
			CreateObjectEvent::fire(*session, cs_pagePlayerId, CrcString(cs_pagePlayerTemplate), Transform(), baselineReader);
			player = model->getPlayer();
			PlayerProperty * const property = player ? PlayerProperty::find(*player) : nullptr;
			// Fails the set-up if the player or its property is missing, because the page needs
			// the player's guild rank.
			if (!property)
				throw std::logic_error("no player");
			property->setGuildName("Wardens");
			// The officer's rank decides which of the promote, demote, kick and transfer flags can
			// be true.
			property->setGuildRank(cs_officer);

			UniqueId const character("{00000000-0000-0000-0000-0000000000bb}");
			// Makes character bb the selected character; the roster events below are keyed by it.
			ReceivedCharacterListEvent::get().fire(*session, 1u, character, {CharacterListEntry(character, CrcString(), "Ann", 1, 0)});
			std::vector<GuildMember> members;
			for (int i = 0; i < cs_pageMembers; ++i)
			{
				char name[32];
				// 37 is coprime with 100, so all 100 names are distinct and shuffled: i = 3 gives
				// Member011.
				snprintf(name, sizeof(name), "Member%03d", (i * 37) % cs_pageMembers);
				int32 const rank = i % 4 == 3 ? GuildRank::cms_noRank : i % 3;
				// Member 47 is the player's own character, so OnlineNotCurrentPlayer can tell it
				// apart. Because 47 is odd, this member is offline.
				UniqueId const id = i == 47 ? character : UniqueId::create();
				// Class i % 3, level 1 to 60, online for even i.
				members.emplace_back(id, name, static_cast<uint8>(i % 3), static_cast<uint8>(1 + i % 60), rank, i % 2 == 0, GameInstanceInfo());
			}
			GuildRosterBeginEvent::get().fire(*session, character);
			// All 100 members arrive in a single segment between the begin and end events.
			GuildRosterSegmentEvent::get().fire(*session, character, members);
			GuildRosterEndEvent::get().fire(*session, character);

			BenchmarkEngine::get().installCaptionedIconTables();
			window = new StatusWindow(settings, model, nullptr, std::string(), "guild", std::string(), CrcString());
			for (std::shared_ptr<UiParameterInterfaceHelper> const & found : window->getHelpers())
				if (GuildUiHelper * const guild = dynamic_cast<GuildUiHelper *>(found.get()))
					helper = guild;
			if (!helper)
				throw std::logic_error("the status screen has no guild helper");
			// 20 / 10 = 2 page-downs, so the first visible row is roster index 20.
			for (int32 page = 0; page < cs_pageFirstRow / cs_pageRows; ++page)
				helper->processUiEvent(CrcString("guild|RosterPageDown"), 1.0f);

			for (int32 row = 0; row < cs_pageRows; ++row)
			{
				std::string const index = std::to_string(row);
				// Eight boolean labels, then the level and three strings below: 12 labels per row,
				// 120 in all.
				for (char const * const flag : {"Exists_", "IsSelected_", "Online_", "OnlineNotCurrentPlayer_", "CanBePromoted_", "CanBeDemoted_", "CanBeKicked_", "CanTransferLeadershipTo_"})
					labels.push_back({CrcString(std::string("guild|rosterMember") + flag + index), K_boolean});
				labels.push_back({CrcString("guild|rosterMemberLevel_" + index), K_integer});
				for (char const * const text : {"Name_", "Rank_", "Class_"})
					labels.push_back({CrcString(std::string("guild|rosterMember") + text + index), K_string});
			}
		}

		AssetLoader loader;
		std::shared_ptr<GameSettings> settings;
		std::shared_ptr<LocalEventContext> session;
		std::shared_ptr<SessionTestKitNamespace::TestDynamicData> model;
		std::shared_ptr<Object> player;
		// Owned by the window manager.
		StatusWindow * window = nullptr;
		GuildUiHelper * helper = nullptr;
		std::vector<Label> labels;
	};

	// Kept until the process ends, as the other label benchmarks' set-ups.
	PageSetup & getPageSetup()
	{
		static PageSetup & s_setup = *new PageSetup;
		return s_setup;
	}

	// The same twelve answers of each row read straight from the session's roster vector: the
	// player's rank and the selection read once, each row's member by its index.
	size_t plainRosterPage(PageSetup const & setup)
	{
		// This is the roster after the session model has sorted it, so row indices match the
		// helper's.
		std::vector<GuildMember> const & roster = setup.model->getGuildRoster();
		int32 const playerRank = PlayerProperty::find(*setup.player)->getGuildRank();
		UniqueId const & self = setup.model->getSelectedCharacterId();
		// The set-up never selects a row, so -1 never matches an index and IsSelected adds
		// nothing.
		int32 const selected = -1;
		// Clamped to 0 so that a negative count cannot turn into a huge size_t.
		size_t const classes = static_cast<size_t>(std::max(0, CharacterCreationTable::getNumberOfEntries()));
		// Stands in for rows past the roster's end; with 100 members, rows 20 to 29 all exist.
		static GuildMember const s_nobody;
		size_t total = 0;
		for (int32 row = 0; row < cs_pageRows; ++row)
		{
			size_t const index = static_cast<size_t>(cs_pageFirstRow + row);
			bool const exists = index < roster.size();
			GuildMember const & member = exists ? roster[index] : s_nobody;
			int32 const rank = member.getRank();
			// Each boolean adds 1 when true, the level adds its value, and each string adds its
			// length; this is the same sum the helper's frame is expected to give.
			total += exists;
			total += static_cast<int32>(index) == selected;
			total += member.isOnline();
			total += member.isOnline() && member.getId() != self;
			total += GuildRank::canPromote(playerRank, rank);
			total += GuildRank::canDemote(playerRank, rank);
			total += GuildRank::canKick(playerRank, rank);
			total += GuildRank::canTransferLeadershipTo(playerRank, rank);
			total += member.getLevel();
			total += member.getName().size();
			total += GuildRank::getName(rank).size();
			// Unranked members add no class name, and the class index is clamped to the last table
			// entry.
			if (rank != GuildRank::cms_noRank && classes > 0)
				total += CharacterCreationTable::getEntry(static_cast<int32>(std::min<size_t>(member.getClass(), classes - 1))).className.getStdString().size();
		}
		return total;
	}
}

using namespace GuildRosterBenchmarkNamespace;

// A full roster refresh of 500 members: the messages read from their bytes and handed to the
// session model, which sorts after each segment.
static void BM_GuildRosterFullRefresh(benchmark::State & state)
{
	Setup & setup = getSetup();
	for (auto _ : state)
	{
		{
			MessageReader reader("GuildRosterBegin", setup.guildPayload.data(), setup.guildPayload.size());
			// Each message is decoded from the bytes inside the loop, so decoding is part of the
			// time.
			GuildRosterBeginEvent::get().fire(*setup.session, GuildRosterBeginMessage(reader).getGuildId());
		}
		for (std::string const & payload : setup.segments)
		{
			MessageReader reader("GuildRosterSegment", payload.data(), payload.size());
			GuildRosterSegmentMessage const message(reader);
			GuildRosterSegmentEvent::get().fire(*setup.session, message.getGuildId(), message.getMembers());
		}
		{
			MessageReader reader("GuildRosterEnd", setup.guildPayload.data(), setup.guildPayload.size());
			GuildRosterEndEvent::get().fire(*setup.session, GuildRosterEndMessage(reader).getGuildId());
		}
		benchmark::DoNotOptimize(setup.model->getGuildRoster().data());
	}
	// If the begin did not restart the roster each iteration, or a segment were lost, the roster
	// would not hold exactly 500 and the run is marked failed.
	if (setup.model->getGuildRoster().size() != static_cast<size_t>(cs_memberCount))
		state.SkipWithError("the roster is not whole");
	state.SetItemsProcessed(state.iterations() * cs_memberCount);
}
BENCHMARK(BM_GuildRosterFullRefresh)->Unit(benchmark::kMicrosecond);

// The reference: the same bytes decoded into plain records with the rank's sort key looked up
// once, and the same ten sorts (online first, then sort key, then name).
static void BM_ReferenceDecodeAndSortRosterRecords(benchmark::State & state)
{
	Setup & setup = getSetup();
	for (auto _ : state)
	{
		std::vector<PlainMember> roster;
		for (std::string const & payload : setup.segments)
		{
			MessageReader reader("GuildRosterSegment", payload.data(), payload.size());
			UniqueId guildId;
			reader >> guildId;
			// Reads the 16-bit member count that each segment carries.
			uint16 const count = reader.readCount16(52);
			for (uint16 i = 0; i < count; ++i)
			{
				PlainMember member;
				uint32 rank = 0;
				reader >> member.id >> member.name >> member.characterClass >> member.level >> rank >> member.online;
				reader >> member.dungeonId >> member.missionId >> member.instanceId >> member.hasPassword >> member.instanceLevel >> member.openToAll;
				// Persistence key to sort key through cs_sortKeys; 0xFFFFFFFF and any other value
				// of 3 or more become -1.
				member.sortKey = rank < 3 ? cs_sortKeys[rank] : -1;
				roster.push_back(std::move(member));
			}
			// Sorted after each segment over the whole growing roster, as the model does, giving
			// ten sorts.
			std::sort(roster.begin(), roster.end(), [](PlainMember const & a, PlainMember const & b) {
				// Online members first; then lower sort key, so unranked (-1) comes before leader
				// (0); then name.
				if (a.online != b.online)
					return a.online;
				if (a.sortKey != b.sortKey)
					return a.sortKey < b.sortKey;
				return a.name < b.name;
			});
		}
		benchmark::DoNotOptimize(roster.data());
	}
	state.SetItemsProcessed(state.iterations() * cs_memberCount);
}
BENCHMARK(BM_ReferenceDecodeAndSortRosterRecords)->Unit(benchmark::kMicrosecond);

// One frame of the guild page's roster rows through the guild helper: ten rows of twelve labels.
static void BM_GuildRosterPageLabelsOfOneFrame(benchmark::State & state)
{
	PageSetup & setup = getPageSetup();
	measureFrames(state, setup.labels, [&setup](Label const & label) { return askHelper(*setup.helper, label); });
}
BENCHMARK(BM_GuildRosterPageLabelsOfOneFrame);

// The reference: the same answers read straight from the roster vector.
static void BM_ReferencePlainRosterPageReadsOfOneFrame(benchmark::State & state)
{
	PageSetup & setup = getPageSetup();
	// The helper's total, worked out once outside the timing loop, to check the plain reads
	// against.
	size_t const expected = frameOf(setup.labels, [&setup](Label const & label) { return askHelper(*setup.helper, label); });
	size_t total = 0;
	for (auto _ : state)
	{
		// Each iteration counts as a new frame.
		Os::incrementFrameNumber();
		total = plainRosterPage(setup);
		benchmark::DoNotOptimize(total);
	}
	// A zero expected total would mean the helper answered nothing, so the match would prove
	// nothing; that case is failed too.
	if (total != expected || expected == 0)
		state.SkipWithError("the plain reads disagree with the helper's answers");
	// Counts the 120 labels per iteration.
	state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(setup.labels.size()));
}
BENCHMARK(BM_ReferencePlainRosterPageReadsOfOneFrame);
