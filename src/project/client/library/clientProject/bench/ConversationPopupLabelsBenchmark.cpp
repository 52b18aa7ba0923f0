// One frame of the kit conversation page's label requests on the quest-complete page: every
// control's visibility flag, text and number, as the page asks them, answered by the pop-up
// over a quest of two choice items, one always item and gold, a choice selected. Beside it the
// reference: the same labels' answers looked up in a hash map keyed by their CRCs.
#include "ItemWorldBenchmarkKit.h"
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
#include <unordered_map>
#include <vector>

namespace ConversationPopupLabelsBenchmarkNamespace
{
	char const * const cs_questName = "quest/bench_reward.qst";

	// The kit page's labels: 'b' a flag, 's' a text, 'i' a number.
	struct Label
	{
		char kind;
		CrcString label;
	};

	// An answer of any kind.
	struct Answer
	{
		std::string const * text = nullptr;
		int32 number = 0;
		bool flag = false;
	};

	std::vector<Label> makeLabels()
	{
		std::vector<Label> labels;
		auto const add = [&labels](char const kind, std::string const & label) { labels.push_back({kind, CrcString(label)}); };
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

	Answer ask(ConversationPopupWindow & window, Label const & label)
	{
		Answer answer;
		if (label.kind == 's')
			answer.text = &window.getString(label.label);
		else if (label.kind == 'i')
			answer.number = window.getInteger(label.label);
		else
			answer.flag = window.getBoolean(label.label);
		return answer;
	}

	// What a frame's answers add up to: the texts' lengths, the numbers and the flags set.
	size_t tally(Answer const & answer)
	{
		return answer.text ? answer.text->size() : static_cast<size_t>(answer.number) + (answer.flag ? 1 : 0);
	}

	size_t expectedTotal()
	{
		Setup & setup = getSetup();
		size_t total = 0;
		for (Label const & label : setup.labels)
			total += tally(ask(*setup.window, label));
		return total;
	}
}

using namespace ConversationPopupLabelsBenchmarkNamespace;

static void BM_ConversationPopupLabelsOfOneFrame(benchmark::State & state)
{
	Setup & setup = getSetup();
	size_t const expected = expectedTotal();
	size_t total = 0;
	for (auto _ : state)
	{
		Os::incrementFrameNumber();
		total = 0;
		for (Label const & label : setup.labels)
			total += tally(ask(*setup.window, label));
		benchmark::DoNotOptimize(total);
	}
	if (total != expected || expected == 0)
		state.SkipWithError("the pop-up answered otherwise");
	state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(setup.labels.size()));
}
BENCHMARK(BM_ConversationPopupLabelsOfOneFrame);

// Reference: the same answers looked up by the labels' CRCs.
static void BM_ReferenceCrcHashMapConversationLabelsOfOneFrame(benchmark::State & state)
{
	Setup & setup = getSetup();
	size_t const expected = expectedTotal();
	std::unordered_map<uint32, Answer> answers;
	for (Label const & label : setup.labels)
		answers[label.label.getCrc()] = ask(*setup.window, label);
	size_t total = 0;
	for (auto _ : state)
	{
		Os::incrementFrameNumber();
		total = 0;
		for (Label const & label : setup.labels)
		{
			auto const found = answers.find(label.label.getCrc());
			total += found != answers.end() ? tally(found->second) : 0;
		}
		benchmark::DoNotOptimize(total);
	}
	if (total != expected)
		state.SkipWithError("the map answered otherwise");
	state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(setup.labels.size()));
}
BENCHMARK(BM_ReferenceCrcHashMapConversationLabelsOfOneFrame);
