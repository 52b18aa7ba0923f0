#include "BenchmarkEngine.h"
#include "../test/game/SessionTestKit.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/event/EventContext.h"
#include "shared/guild/GuildRank.h"
#include "shared/guild/GuildRosterMessages.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/player/CharacterListEntry.h"

#include "testSupport/WireBytes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace GuildRosterBenchmarkNamespace
{
	int const cs_memberCount = 500;
	int const cs_segmentCount = 10;
	UniqueId const cs_guildId("{00000000-0000-0000-0000-0000000000aa}");

	// Leader, member and officer: persistence order and sort order differ.
	char const * const cs_ranks =
		"name\tpersistence\tsort\tpromote\tdemote\ttransfer\tinvite\tkick\tc8\tc9\tc10\tc11\n"
		"leader\t0\t0\t1\t1\t1\t1\t1\t0\t0\t0\t0\n"
		"member\t1\t2\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
		"officer\t2\t1\t1\t1\t0\t0\t1\t0\t0\t0\t0\n";
	// The sort key of each persistence key, for the reference.
	int32 const cs_sortKeys[] = {0, 2, 1};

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
			BenchmarkEngine::get().data.writeFile(GuildRank::cms_fileName, cs_ranks);
			ProjectInitializeChain::install();
			GuildRank::install();
			ProjectInitializeChain::runEntry(ProjectInitializeChain::getNumberOfEntries() - 1);
			session = std::make_shared<LocalEventContext>();
			model = std::make_shared<SessionTestKitNamespace::TestDynamicData>(session);
			ReceivedCharacterListEvent::get().fire(*session, 1u, cs_guildId, {CharacterListEntry(cs_guildId, CrcString(), "Ann", 1, 0)});

			guildPayload = idBytes(cs_guildId);
			int const perSegment = cs_memberCount / cs_segmentCount;
			std::string const instance = WireBuilder().u32(0).u32(0).raw(std::string(16, '\0')).u8(0).u8(0).u8(1).bytes();
			for (int segment = 0; segment < cs_segmentCount; ++segment)
			{
				WireBuilder builder;
				builder.raw(guildPayload).u16(static_cast<uint16_t>(perSegment));
				for (int i = segment * perSegment; i < (segment + 1) * perSegment; ++i)
				{
					char name[32];
					snprintf(name, sizeof(name), "Member%03d", (i * 337) % cs_memberCount);
					char id[40];
					snprintf(id, sizeof(id), "00000000-0000-0000-0000-%012d", i + 1);
					uint32 const rank = i % 4 == 3 ? 0xFFFFFFFFu : static_cast<uint32>(i % 3);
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
			uint16 const count = reader.readCount16(52);
			for (uint16 i = 0; i < count; ++i)
			{
				PlainMember member;
				uint32 rank = 0;
				reader >> member.id >> member.name >> member.characterClass >> member.level >> rank >> member.online;
				reader >> member.dungeonId >> member.missionId >> member.instanceId >> member.hasPassword >> member.instanceLevel >> member.openToAll;
				member.sortKey = rank < 3 ? cs_sortKeys[rank] : -1;
				roster.push_back(std::move(member));
			}
			std::sort(roster.begin(), roster.end(), [](PlainMember const & a, PlainMember const & b) {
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
