// One frame of the kit skill page's labels as the status screen's skill helper answers them:
// four rows (whether ranked or selected, the rank and the icon) and the selected skill's name,
// four texts, availability and the points, over a player of two skills like the kit's (the active
// one at rank 1, the passive one unlearned, the active one selected). Beside it the
// reference: the same answers looked up in a hash map keyed by the labels' CRCs.
#include "LabelFrameBenchmarkKit.h"
#include "WorldViewBenchmarkKit.h"

#include "shared/ui/SkillUiHelper.h"
#include "shared/window/StatusWindow.h"

#include "shared/player/skill/SkillEvents.h"
#include "shared/player/skill/SkillList.h"

#include "shared/core/CrcString.h"
#include "shared/event/EventContext.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/math/Transform.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "testSupport/AbilityTemplateFile.h"
#include "testSupport/PlayerBaselines.h"
#include "testSupport/SkillFile.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace SkillPageLabelsBenchmarkNamespace
{
	using namespace LabelFrameBenchmarkKit;

	uint32 const cs_playerId = 23;
	char const * const cs_playerTemplate = "object/bench_skilled.obt";
	// Skills like the kit's: an active one of two ranks, a passive one
	// that requires it.
	char const * const cs_abilityName = "ability/bench_strike.abt";
	char const * const cs_activeSkillName = "skill/bench_strike.skl";
	char const * const cs_passiveSkillName = "skill/bench_focus.skl";

	// What the player's skill property would answer: the two skills, the active one at
	// rank 1, two unspent points.
	struct SkillAnswers
	{
		GetSkillsQuery::Skills skills;
		std::map<uint32, int32> ranks;

		GetSkillsQuery::Skills const * answerSkills() { return &skills; }
		int32 answerRank(CrcString const & name)
		{
			auto const found = ranks.find(name.getCrc());
			return found != ranks.end() ? found->second : 0;
		}
		int32 answerPoints() { return 2; }
		int32 answerSpent() { return 1; }
		bool answerUnlocked(CrcString const & name) { return answerRank(name) > 0; }
	};

	class Setup
	{
	public:
		Setup()
		{
			installWorldViewForBenchmarks();
			TestDataKit & data = BenchmarkEngine::get().data;
			AbilityTemplateFile ability;
			ability.name = "Strike";
			ability.description = "Hits hard";
			data.writeFile(cs_abilityName, ability.tree().toIff());
			SkillFile active;
			active.name = "Strike";
			active.ranks = {{"A strong blow", cs_abilityName, "", 1}, {"A stronger blow", cs_abilityName, "", 3}};
			data.writeFile(cs_activeSkillName, active.tree().toIff());
			SkillFile passive = SkillFile::passive("Focus");
			passive.requiredSkill = cs_activeSkillName;
			passive.requiredSkillRank = 1;
			data.writeFile(cs_passiveSkillName, passive.tree().toIff());
			data.writeFile(cs_playerTemplate, SessionTestKitNamespace::playerObjectTemplateFile({}));
			if (!ShaderTemplateList::isInstalled())
				GraphicsInstalls::installShaders(nullptr);
			BenchmarkEngine::get().installImageLists();
			BenchmarkEngine::get().installCaptionedIconTables();
			session = std::make_shared<LocalEventContext>();
			model = std::make_shared<SessionTestKitNamespace::TestDynamicData>(session);
			model->setPlayerId(cs_playerId);
			std::string const baselines = PlayerBaselines().bytes();
			MessageReader reader("bench", baselines.data(), baselines.size());
			CreateObjectEvent::fire(*session, cs_playerId, CrcString(cs_playerTemplate), Transform(), reader);
			player = model->getPlayer();
			if (!player)
				throw std::logic_error("no player");
			for (char const * const name : {cs_activeSkillName, cs_passiveSkillName})
				answers.skills.push_back(SkillList::fetch(CrcString(name)));
			answers.ranks[CrcString(cs_activeSkillName).getCrc()] = 1;
			GetSkillsQuery::get().subscribe(*player, &answers, &SkillAnswers::answerSkills);
			GetSkillRankQuery::get().subscribe(*player, &answers, &SkillAnswers::answerRank);
			GetNumberOfSkillPointsQuery::get().subscribe(*player, &answers, &SkillAnswers::answerPoints);
			GetSpentSkillPointsQuery::get().subscribe(*player, &answers, &SkillAnswers::answerSpent);
			IsSkillUnlockedQuery::get().subscribe(*player, &answers, &SkillAnswers::answerUnlocked);

			window = new StatusWindow(nullptr, model, nullptr, std::string(), "skills", std::string(), CrcString());
			helper = &skillHelperOf(*window);
			helper->processUiEvent(CrcString("status|SelectSkill_0"), 1.0f);

			add("status|skillPoints", K_integer);
			add("status|selectedSkillName", K_string);
			add("status|selectedSkillCurrentRankDescription", K_string);
			add("status|selectedSkillNextRankDescription", K_string);
			add("status|selectedSkillCurrentRankAbilityDescription", K_string);
			add("status|selectedSkillNextRankAbilityDescription", K_string);
			add("status|selectedSkillNextRankAvailable", K_boolean);
			add("status|hasUnspentSkillPoints", K_boolean);
			add("status|respecSkillPointsAvailable", K_boolean);
			for (int row = 0; row < 4; ++row)
			{
				std::string const index = std::to_string(row);
				add("status|skillSelected_" + index, K_boolean);
				add("status|skillRanked_" + index, K_boolean);
				add("status|skillRank_" + index, K_integer);
				add("status|skillIcon_" + index, K_image);
			}
		}

		static SkillUiHelper & skillHelperOf(UiParameterInterface & host)
		{
			for (std::shared_ptr<UiParameterInterfaceHelper> const & found : host.getHelpers())
				if (SkillUiHelper * const skill = dynamic_cast<SkillUiHelper *>(found.get()))
					return *skill;
			throw std::logic_error("the status screen has no skill helper");
		}

		void add(std::string const & text, Kind const kind)
		{
			labels.push_back({CrcString(text), kind});
		}

		std::shared_ptr<LocalEventContext> session;
		std::shared_ptr<SessionTestKitNamespace::TestDynamicData> model;
		std::shared_ptr<Object> player;
		SkillAnswers answers;
		// Owned by the window manager.
		StatusWindow * window = nullptr;
		SkillUiHelper * helper = nullptr;
		std::vector<Label> labels;
	};

	Setup & getSetup()
	{
		static Setup s_setup;
		return s_setup;
	}

	auto asker(Setup & setup)
	{
		return [&setup](Label const & label) { return askHelper(*setup.helper, label); };
	}
}

using namespace SkillPageLabelsBenchmarkNamespace;

static void BM_SkillHelperLabelsOfOneFrame(benchmark::State & state)
{
	Setup & setup = getSetup();
	measureFrames(state, setup.labels, asker(setup));
}
BENCHMARK(BM_SkillHelperLabelsOfOneFrame);

// Reference: the same answers looked up by the labels' CRCs.
static void BM_ReferenceCrcHashMapSkillLabelsOfOneFrame(benchmark::State & state)
{
	Setup & setup = getSetup();
	measureReferenceFrames(state, setup.labels, asker(setup));
}
BENCHMARK(BM_ReferenceCrcHashMapSkillLabelsOfOneFrame);
