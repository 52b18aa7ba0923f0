// One frame of the kit friends page's labels as the friend helper answers them: eight rows of
// ten labels each (whether listed, selected, online, in another game, joinable, behind a
// password; the name, level, class and its icon) on the fourth page of 200 friends, a quarter
// of them online in games. Beside it the reference: the same answers looked up in a hash map
// keyed by the labels' CRCs.
#include "LabelFrameBenchmarkKit.h"
#include "WorldViewBenchmarkKit.h"

#include "shared/core/GameInstanceInfo.h"
#include "shared/core/GameSettings.h"
#include "shared/game/SocialManagerFriendsViews.h"
#include "shared/ui/FriendUiHelper.h"
#include "shared/utility/AssetLoader.h"

#include "shared/core/Crc.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/event/EventContext.h"

#include "clientTestSupport/GameSettingsFile.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace FriendPageLabelsBenchmarkNamespace
{
	using namespace LabelFrameBenchmarkKit;

	int const cs_friends = 200;
	int32 const cs_rows = 8;

	class Setup
	{
	public:
		Setup()
		{
			installWorldViewForBenchmarks();
			BenchmarkEngine::get().installImageLists();
			BenchmarkEngine::get().installPageParts();
			SessionTestKitNamespace::loadCharacterCreationTable(BenchmarkEngine::get().data, {"object/warrior.obt", "object/mage.obt", "object/rogue.obt"}, {{"Warrior", ""}, {"Mage", ""}, {"Rogue", ""}});
			// Friend pages of eight, as the kit's, with paging on.
			std::vector<int32_t> integers(18, 0);
			integers[GameSettings::DI_friendPageSize - 2] = cs_rows;
			std::string const bytes = GameSettingsFile::make(0, true, {"menu", "friends"}, 0, {}, integers);
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			settings = std::make_shared<GameSettings>(*reader, loader);
			session = std::make_shared<LocalEventContext>();
			model = std::make_shared<SessionTestKitNamespace::TestDynamicData>(session);

			std::vector<FriendInfo> entries;
			for (int i = 0; i < cs_friends; ++i)
			{
				uint8 bytesOfId[UniqueId::cms_size] = {};
				std::memcpy(bytesOfId, &i, sizeof(i));
				bytesOfId[15] = 1;
				entries.push_back(FriendInfo{UniqueId::fromBytes(bytesOfId), "Friend" + std::to_string(1000 + i), static_cast<uint8>(i % 3), static_cast<uint8>(i % 60), false});
			}
			SocialManagerFriendListBeginResponseEvent::get().fire(*session);
			SocialManagerFriendListSegmentResponseEvent::get().fire(*session, entries);
			SocialManagerFriendListEndResponseEvent::get().fire(*session);
			for (int i = 0; i < cs_friends; i += 4)
			{
				uint8 instance[UniqueId::cms_size] = {};
				instance[0] = static_cast<uint8>(i + 1);
				GameInstanceInfo const game(static_cast<int32>(Crc::calculate("dungeon/bench.dgn")), 0, UniqueId::fromBytes(instance), i % 8 == 0, 0, true);
				SocialManagerFriendStatusResponseEvent::get().fire(*session, Crc::calculate(entries[static_cast<size_t>(i)].name.c_str()), true, game);
			}
			view = std::make_shared<SocialManager::AllFriendsView>(*model->getSocialManager());
			helper = std::make_unique<FriendUiHelper>(settings, model, view, &subject, &textEntryOpen, &caption, FriendUiHelper::WhisperEntry(), FriendUiHelper::JoinGame());
			// The fourth page: rows 24 to 31, past the online friends' first pages.
			for (int page = 0; page < 3; ++page)
				helper->processUiEvent(CrcString("friend|FriendPageDown"), 1.0f);

			for (int32 row = 0; row < cs_rows; ++row)
			{
				std::string const index = std::to_string(row);
				add("friend|friendAvailable_" + index, K_boolean);
				add("friend|friendIsSelected_" + index, K_boolean);
				add("friend|friendOnline_" + index, K_boolean);
				add("friend|friendOnlineInValidInstance_" + index, K_boolean);
				add("friend|friendJoinable_" + index, K_boolean);
				add("friend|gameHasPassword_" + index, K_boolean);
				add("friend|friendName_" + index, K_string);
				add("friend|friendLevel_" + index, K_integer);
				add("friend|friendClass_" + index, K_string);
				add("friend|friendIcon_" + index, K_image);
			}
		}

		void add(std::string const & text, Kind const kind)
		{
			labels.push_back({CrcString(text), kind});
		}

		bool textEntryOpen = false;
		std::string caption;
		std::shared_ptr<Object> subject;
		AssetLoader loader;
		std::shared_ptr<GameSettings> settings;
		std::shared_ptr<LocalEventContext> session;
		std::shared_ptr<SessionTestKitNamespace::TestDynamicData> model;
		std::shared_ptr<SocialManager::FriendsView> view;
		std::unique_ptr<FriendUiHelper> helper;
		std::vector<Label> labels;
	};

	// Kept until the process ends: its settings' pages and its session must not be taken
	// down after the engine that the other benchmarks' set-ups remove at exit.
	Setup & getSetup()
	{
		static Setup & s_setup = *new Setup;
		return s_setup;
	}

	auto asker(Setup & setup)
	{
		return [&setup](Label const & label) { return askHelper(*setup.helper, label); };
	}
}

using namespace FriendPageLabelsBenchmarkNamespace;

static void BM_FriendHelperLabelsOfOneFrame(benchmark::State & state)
{
	Setup & setup = getSetup();
	measureFrames(state, setup.labels, asker(setup));
}
BENCHMARK(BM_FriendHelperLabelsOfOneFrame);

// Reference: the same answers looked up by the labels' CRCs.
static void BM_ReferenceCrcHashMapFriendLabelsOfOneFrame(benchmark::State & state)
{
	Setup & setup = getSetup();
	measureReferenceFrames(state, setup.labels, asker(setup));
}
BENCHMARK(BM_ReferenceCrcHashMapFriendLabelsOfOneFrame);
