// One frame of the kit conversation page's label requests on the quest-complete page: every
// control's visibility flag, text and number, as the page asks them, answered by the pop-up
// over a quest of two choice items, one always item and gold, a choice selected. Beside it the
// reference: the same labels' answers looked up in a hash map keyed by their CRCs.
#include "ItemWorldBenchmarkKit.h"
#include "LabelFrameBenchmarkKit.h"
#include "WorldViewBenchmarkKit.h"
#include "../test/quest/QuestTestKit.h"

#include "shared/window/ConversationPopupWindow.h"

#include "shared/inventory/ItemTemplateList.h"
#include "shared/quest/QuestTemplateList.h"

#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/event/EventContext.h"

#include "testSupport/ItemTemplateFile.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace ConversationPopupLabelsBenchmarkNamespace
{
	char const * const cs_questName = "quest/bench_reward.qst";

	using namespace LabelFrameBenchmarkKit;

	std::vector<Label> makeLabels()
	{
		std::vector<Label> labels;
		auto const add = [&labels](char const kind, std::string const & label) { labels.push_back({CrcString(label), kind == 's' ? K_string : kind == 'i' ? K_integer : K_boolean}); };
		add('s', "conversationPopup|name_0");
		add('b', "conversationPopup|isConvoPage");
		add('s', "conversationPopup|request");
		for (int count = 1; count <= 3; ++count)
			for (int index = 0; index < count; ++index)
			{
				add('b', "conversationPopup|hasResponses_" + std::to_string(count));
				add('s', "conversationPopup|response_" + std::to_string(index));
			}
		add('b', "conversationPopup|canShowQuest");
		add('b', "conversationPopup|isConvoPage");
		add('s', "conversationPopup|questName");
		add('b', "conversationPopup|isQuestGrantPage");
		add('s', "conversationPopup|questGrantText");
		add('b', "conversationPopup|isQuestCompletePage");
		add('s', "conversationPopup|questCompleteText");
		for (int index = 0; index < 2; ++index)
		{
			add('b', "conversationPopup|rewardChoiceExists_" + std::to_string(index));
			add('s', "conversationPopup|rewardChoiceName_" + std::to_string(index));
		}
		add('b', "conversationPopup|rewardAlwaysExists_0");
		add('s', "conversationPopup|rewardAlwaysName_0");
		add('b', "conversationPopup|rewardHasGold");
		add('i', "conversationPopup|rewardGoldAmount");
		add('b', "conversationPopup|rewardItemSelected");
		add('s', "conversationPopup|rewardSelectedItemName");
		add('b', "conversationPopup|isQuestGrantPage");
		add('b', "conversationPopup|isQuestCompletePage");
		return labels;
	}

	// A session without a player and the pop-up on the quest's complete page, the second
	// choice item selected.
	class Setup
	{
	public:
		Setup()
		{
			installWorldViewForBenchmarks();
			TestDataKit & data = BenchmarkEngine::get().data;
			for (char const * const item : {"item/bench_sword.itm", "item/bench_axe.itm", "item/bench_ring.itm"})
			{
				ItemTemplateFile file;
				file.name = std::string("Reward ") + item;
				data.writeFile(item, file.tree().toIff());
			}
			QuestTestKit::QuestFile quest;
			quest.name = "Reward";
			quest.rewardGold = 50;
			quest.rewardChoiceItems = {"item/bench_sword.itm", "item/bench_axe.itm"};
			quest.rewardAlwaysItems = {"item/bench_ring.itm"};
			data.writeFile(cs_questName, QuestTestKit::makeQuest(quest));
			installItemWorldForBenchmarks();
			BenchmarkEngine::get().installQuestTemplates();
			session = std::make_shared<LocalEventContext>();
			model = std::make_shared<SessionTestKitNamespace::TestDynamicData>(session);
			window = std::make_unique<ConversationPopupWindow>(nullptr, model, &closeRequested);
			window->showQuestCompletion(CrcString(cs_questName).getCrc(), 0, CrcString("Elder"));
			window->processUiEvent(CrcString("conversationPopup|rewardChoiceSelected_1"), 1.0f);
			labels = makeLabels();
		}

		std::shared_ptr<LocalEventContext> session;
		std::shared_ptr<SessionTestKitNamespace::TestDynamicData> model;
		bool closeRequested = false;
		std::unique_ptr<ConversationPopupWindow> window;
		std::vector<Label> labels;
	};

	Setup & getSetup()
	{
		static Setup s_setup;
		return s_setup;
	}

	// The page's answerer, asked one label.
	auto asker(Setup & setup)
	{
		return [&setup](Label const & label) { return askHost(*setup.window, label); };
	}
}

using namespace ConversationPopupLabelsBenchmarkNamespace;

static void BM_ConversationPopupLabelsOfOneFrame(benchmark::State & state)
{
	Setup & setup = getSetup();
	measureFrames(state, setup.labels, asker(setup));
}
BENCHMARK(BM_ConversationPopupLabelsOfOneFrame);

// Reference: the same answers looked up by the labels' CRCs.
static void BM_ReferenceCrcHashMapConversationLabelsOfOneFrame(benchmark::State & state)
{
	Setup & setup = getSetup();
	measureReferenceFrames(state, setup.labels, asker(setup));
}
BENCHMARK(BM_ReferenceCrcHashMapConversationLabelsOfOneFrame);
