/*
 * Times how the session's social manager rebuilds its friend lists from the server's paged
 * responses, and compares it with a plain build-and-sort of the same entries. One lazily built
 * Setup holds three things: the engine's class table, a session event context with a test model
 * listening on it, and the 500 entries split into 10 segments. The refresh fires a begin, each
 * segment and an end on the session in that order, then reads the manager's friends back. The
 * reference turns each entry into a record itself, puts pending entries into a requests list and
 * sorts both lists.
 */
#include "BenchmarkEngine.h"
#include "../test/game/SessionTestKit.h"

#include "shared/event/EventContext.h"
#include "shared/player/CharacterCreationTable.h"
#include "shared/game/SocialManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace FriendListBenchmarkNamespace
{
	int const cs_friendCount = 500;
	int const cs_segmentCount = 10;

	// The engine, a session model of its own and the server's 500 entries in 10 segments,
	// made once; about a third of the names sort before their neighbours.
	class Setup
	{
	public:
		Setup()
		{
			BenchmarkEngine::get();
			// Three class templates, so every class index the entries use (i % 3, from 0 to 2) has
			// an entry; the reference's getEntry call depends on that.
			SessionTestKitNamespace::loadCharacterCreationTable(BenchmarkEngine::get().data, {"object/warrior.obt", "object/mage.obt", "object/rogue.obt"});
			session = std::make_shared<LocalEventContext>();
			model = std::make_shared<SessionTestKitNamespace::TestDynamicData>(session);
			// 50 entries per segment: a new segment starts whenever i is a multiple of 50.
			int const perSegment = cs_friendCount / cs_segmentCount;
			for (int i = 0; i < cs_friendCount; ++i)
			{
				char name[32];
				// 337 and 500 share no factor, so (i * 337) % 500 reaches each number from 0 to
				// 499 exactly once and every name is unique: i = 0, 1, 2 give Friend000, Friend337
				// and Friend174.
				snprintf(name, sizeof(name), "Friend%03d", (i * 337) % cs_friendCount);
				char id[40];
				// The ids run from ...-000000000001 to ...-000000000500, zero-padded to twelve
				// digits, so each entry has its own id.
				snprintf(id, sizeof(id), "00000000-0000-0000-0000-%012d", i + 1);
				if (i % perSegment == 0)
					segments.emplace_back();
				// Class i % 3, level i % 60, and pending on every 25th entry, so 20 of the 500
				// entries are pending, two in each segment.
				segments.back().push_back(FriendInfo{UniqueId(id), name, static_cast<uint8>(i % 3), static_cast<uint8>(i % 60), i % 25 == 0});
			}
		}

		std::shared_ptr<LocalEventContext> session;
		std::shared_ptr<SessionTestKitNamespace::TestDynamicData> model;
		std::vector<std::vector<FriendInfo>> segments;
	};

	Setup & getSetup()
	{
		// Built on the first call, which comes before either timing loop starts, so the set-up is
		// never timed.
		static Setup setup;
		return setup;
	}
}

using namespace FriendListBenchmarkNamespace;

// A full refresh of 500 friends: a begin, 10 segments and an end, through the session's events.
static void BM_SocialManagerFullFriendListRefresh(benchmark::State & state)
{
	Setup & setup = getSetup();
	for (auto _ : state)
	{
		// The events go out in the server's order: one begin, each segment, then one end.
		SocialManagerFriendListBeginResponseEvent::get().fire(*setup.session);
		for (std::vector<FriendInfo> const & segment : setup.segments)
			SocialManagerFriendListSegmentResponseEvent::get().fire(*setup.session, segment);
		SocialManagerFriendListEndResponseEvent::get().fire(*setup.session);
		// Reading the manager's friends keeps the refresh's result live, so the optimiser cannot
		// drop the work.
		benchmark::DoNotOptimize(setup.model->getSocialManager()->getFriends().data());
	}
	// Counts 500 entries per iteration, so the reported rate is friends per second.
	state.SetItemsProcessed(state.iterations() * cs_friendCount);
}
BENCHMARK(BM_SocialManagerFullFriendListRefresh)->Unit(benchmark::kMicrosecond);

// The reference: the same records built from the same entries into two vectors and sorted
// online first, then by name.
static void BM_ReferenceBuildAndSortFriendRecords(benchmark::State & state)
{
	Setup & setup = getSetup();
	for (auto _ : state)
	{
		SocialManager::FriendList friends;
		SocialManager::FriendList requests;
		for (std::vector<FriendInfo> const & segment : setup.segments)
			for (FriendInfo const & entry : segment)
			{
				SocialManager::FriendData record;
				record.id = entry.id;
				record.name = CrcString(entry.name);
				// The class index picks one of the three loaded templates, and the template's CRC
				// is the record's class id.
				record.classId = CharacterCreationTable::getEntry(entry.classIndex).objectTemplate.getCrc();
				record.level = entry.level;
				(entry.pending ? requests : friends).push_back(std::move(record));
			}
		// When exactly one of the two is online, that one goes first; otherwise the names are
		// compared with strcmp, so Friend037 comes before Friend337.
		auto const before = [](SocialManager::FriendData const & lhs, SocialManager::FriendData const & rhs)
		{
			return lhs.online != rhs.online ? lhs.online : strcmp(lhs.name.getString(), rhs.name.getString()) < 0;
		};
		// The two lists are sorted separately, so pending requests never mix with friends.
		std::sort(friends.begin(), friends.end(), before);
		std::sort(requests.begin(), requests.end(), before);
		benchmark::DoNotOptimize(friends.data());
		benchmark::DoNotOptimize(requests.data());
	}
	state.SetItemsProcessed(state.iterations() * cs_friendCount);
}
BENCHMARK(BM_ReferenceBuildAndSortFriendRecords)->Unit(benchmark::kMicrosecond);
