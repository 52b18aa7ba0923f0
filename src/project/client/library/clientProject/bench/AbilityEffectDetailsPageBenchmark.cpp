// One frame of the kit's lasting-effects page over a player with twenty persistent effects, each
// mirrored by an item template: the
// helper's rebuild from the player's effects, then the page's label requests (the count, the
// paging marks and four rows of name, remaining time, availability and removal mark). Beside it
// the reference by plain means: ask the player's effects, format the same twenty remaining
// times, and look the same labels' answers up in a hash map keyed by their CRCs.
#include "BenchmarkEngine.h"
#include "ItemWorldBenchmarkKit.h"
#include "LabelFrameBenchmarkKit.h"
#include "WorldViewBenchmarkKit.h"

#include "shared/core/GameSettings.h"
#include "shared/ui/AbilityEffectDetailsUiHelper.h"

#include "shared/ability/AbilityEffect.h"
#include "shared/ability/AbilityEffectInterface.h"
#include "shared/ability/AbilityEffectTemplateList.h"

#include "shared/core/Os.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/event/EventContext.h"
#include "shared/math/Transform.h"
#include "shared/utility/AssetLoader.h"

#include "clientTestSupport/GameSettingsFile.h"
#include "testSupport/AbilityEffectFile.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/ItemTemplateFile.h"
#include "testSupport/PlayerBaselines.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace AbilityEffectDetailsPageBenchmarkNamespace
{
	using namespace LabelFrameBenchmarkKit;

	// Twenty effects at four rows a page make five pages of rows.
	int const cs_effects = 20;
	int const cs_rows = 4;
	uint32 const cs_bearerId = 23;
	char const * const cs_bearerTemplate = "object/bench_effect_bearer.obt";

	// An empty host: it adds nothing to UiParameterInterface.
	struct Host : UiParameterInterface
	{
	};

	// The player's ability effect property, as far as the page asks it.
	struct HeldEffects
	{
		std::vector<std::shared_ptr<AbilityEffect>> effects;
		// Appends rather than replaces, and always reports success. Both the helper and the
		// reference therefore get the same shared effect objects, in the order they were pushed.
		bool answer(std::vector<std::shared_ptr<AbilityEffect>> & out)
		{
			out.insert(out.end(), effects.begin(), effects.end());
			return true;
		}
	};

	class Setup
	{
	public:
		Setup()
		{
			installItemWorldForBenchmarks();
			BenchmarkEngine::get().installImageLists();
			TestDataKit & data = BenchmarkEngine::get().data;
			data.writeFile(cs_bearerTemplate, SessionTestKitNamespace::playerObjectTemplateFile({}));
			DataFileBuilder icon;
			// The four forms and the one LABE chunk are each closed by one of the five end()
			// calls, in reverse order of opening.
			icon.form("ICON").form("0000").form("IMAG").form("0009").chunk("LABE").str("lasting").end().end().end().end().end();
			data.writeFile("icon/bench_lasting.icn", icon.toIff());
			for (int i = 0; i < cs_effects; ++i)
			{
				AbilityEffectFile file;
				file.duration = 100000.0f;
				file.persistType = "PT_persistCountDownAlways";
				file.icon = "icon/bench_lasting.icn";
				data.writeFile(effectFile(i), file.tree().toIff());
				// The item template whose path mirrors the effect's: its name and description.
				ItemTemplateFile item;
				item.name = "Lasting " + std::to_string(i);
				item.description = "Lasts a while";
				data.writeFile("item/abilityeffect/bench_lasting_" + std::to_string(i) + ".itm", item.tree().toIff());
			}
			session = std::make_shared<LocalEventContext>();
			model = std::make_shared<SessionTestKitNamespace::TestDynamicData>(session);
			model->setPlayerId(cs_bearerId);
			std::string const baselines = PlayerBaselines().bytes();
			MessageReader reader("bench", baselines.data(), baselines.size());
			// The object is created with the same id that setPlayerId was given above, and the
			// next line takes it from the model as the player.
			CreateObjectEvent::fire(*session, cs_bearerId, CrcString(cs_bearerTemplate), Transform(), reader);
			player = model->getPlayer();
			for (int i = 0; i < cs_effects; ++i)
			{
				// The template is fetched by the same path that was written above, so effectFile
				// must keep producing identical names in both loops.
				held.effects.push_back(std::make_shared<AbilityEffect>(AbilityEffectTemplateList::fetch(CrcString(effectFile(i))), 0));
				// The remaining times fall by 3607 seconds per effect. For i = 0, 90061 is 86400 +
				// 3600 + 60 + 1, which formats as "1 day 1 hour 1 minute 1 second ". For i = 19,
				// 21528 formats as "5 hours 58 minutes 48 seconds ".
				held.effects.back()->setRemainingTime(static_cast<float>(90061 - 3607 * i));
			}
			// From here on, every GetAbilityEffectsQuery for this player is answered by held. This
			// includes the helper's rebuild and the reference's ask.
			GetAbilityEffectsQuery::get().subscribe(*player, &held, &HeldEffects::answer);

			// All eighteen integer settings are zero except the ability effect page size, which is
			// set to cs_rows.
			std::vector<int32_t> integers(18, 0);
			integers[GameSettings::DI_abilityEffectPageSize - 2] = cs_rows;
			std::string const bytes = GameSettingsFile::make(0, true, {"menu"}, 0, {}, integers);
			std::shared_ptr<DataFileReadInterface> const settingsReader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			settings = std::make_shared<GameSettings>(*settingsReader, loader);
			helper = std::make_unique<AbilityEffectDetailsUiHelper>(host, settings, model);
			helper->activate(CrcString(AbilityEffectDetailsUiHelper::cms_pageName), nullptr, nullptr, host);
			// One page-down event is sent before any measuring, so the frames ask about the page
			// the helper is on after it.
			helper->processUiEvent(CrcString("status|AbilityEffectDetailsPageDown"), 1.0f);

			// The count label is added first. The frame lambda below relies on it being
			// labels.front(). In all, five page labels plus four per row make twenty-one labels.
			add("status|abilityEffectDetailsCount", K_integer);
			add("status|abilityEffectDetailsCanPageUp", K_boolean);
			add("status|abilityEffectDetailsCanPageDown", K_boolean);
			add("status|abilityEffectDetailsPageCurrent", K_integer);
			add("status|abilityEffectDetailsPageTotal", K_integer);
			for (int row = 0; row < cs_rows; ++row)
			{
				std::string const index = std::to_string(row);
				add("status|abilityEffectDetailsItemAvailable_" + index, K_boolean);
				add("status|abilityEffectDetailsItemName_" + index, K_string);
				add("status|abilityEffectDetailsItemDuration_" + index, K_string);
				add("status|abilityEffectDetailsItemDescription_" + index, K_string);
			}
		}

		// The item path written in the constructor repeats this base name under item/ with .itm.
		// Keep the two in step.
		static std::string effectFile(int const index)
		{
			return "abilityeffect/bench_lasting_" + std::to_string(index) + ".aet";
		}

		void add(std::string const & text, Kind const kind)
		{
			labels.push_back({CrcString(text), kind});
		}

		Host host;
		AssetLoader loader;
		std::shared_ptr<GameSettings> settings;
		std::shared_ptr<LocalEventContext> session;
		std::shared_ptr<SessionTestKitNamespace::TestDynamicData> model;
		std::shared_ptr<Object> player;
		HeldEffects held;
		std::unique_ptr<AbilityEffectDetailsUiHelper> helper;
		std::vector<Label> labels;
	};

	Setup & getSetup()
	{
		// A function-local static, built on first use by either benchmark and then shared by both.
		static Setup s_setup;
		return s_setup;
	}
}

using namespace AbilityEffectDetailsPageBenchmarkNamespace;

static void BM_AbilityEffectDetailsPageOfOneFrame(benchmark::State & state)
{
	Setup & setup = getSetup();
	AbilityEffectDetailsUiHelper & helper = *setup.helper;
	// The first label is found by comparing addresses. That holds only while measureFrames hands
	// out the elements of setup.labels itself, not a copy.
	measureFrames(state, setup.labels, [&helper](Label const & label) {
		// The frame's rebuild comes with its first label.
		if (&label == &getSetup().labels.front())
			helper.alter(0.0f);
		return askHelper(helper, label);
	});
}
BENCHMARK(BM_AbilityEffectDetailsPageOfOneFrame);

// Reference: the effects asked, twenty texts formatted, the answers looked up by CRC.
static void BM_ReferencePlainEffectsAndCrcHashMapOfOneFrame(benchmark::State & state)
{
	Setup & setup = getSetup();
	Object & player = *setup.player;
	// Built once before timing, from the helper's own answers. Each frame then only looks answers
	// up and does no helper work.
	std::unordered_map<uint32, Answer> answers;
	for (Label const & label : setup.labels)
		answers[label.label.getCrc()] = askHelper(*setup.helper, label);
	std::vector<std::string> texts(cs_effects);
	size_t total = 0;
	for (auto _ : state)
	{
		Os::incrementFrameNumber();
		std::vector<std::shared_ptr<AbilityEffect>> effects;
		// A fresh vector each frame, since HeldEffects::answer appends to whatever it is given.
		GetAbilityEffectsQuery::ask(player, effects, false);
		// Bounded by both sizes, so more than twenty effects never index past texts.
		for (size_t i = 0; i < effects.size() && i < texts.size(); ++i)
		{
			// The float is truncated to whole seconds before the day, hour and minute parts are
			// taken off.
			int32 s = static_cast<int32>(effects[i]->getRemainingTime());
			std::string & text = texts[i];
			text.clear();
			if (s >= 86400)
				text += std::to_string(s / 86400) + (s / 86400 == 1 ? " day " : " days "), s %= 86400;
			if (s >= 3600)
				text += std::to_string(s / 3600) + (s / 3600 == 1 ? " hour " : " hours "), s %= 3600;
			if (s >= 60)
				text += std::to_string(s / 60) + (s / 60 == 1 ? " minute " : " minutes "), s %= 60;
			// The seconds part is always written, even when it is zero, and every part ends with a
			// space.
			text += std::to_string(s) + (s == 1 ? " second " : " seconds ");
		}
		// Starting the total from the last text's length ties the formatting work into the value
		// kept by DoNotOptimize.
		total = texts.back().size();
		for (Label const & label : setup.labels)
		{
			auto const found = answers.find(label.label.getCrc());
			// A label missing from the map adds zero.
			total += found != answers.end() ? tally(found->second) : 0;
		}
		benchmark::DoNotOptimize(total);
	}
	// One item is counted per label per frame.
	state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(setup.labels.size()));
}
BENCHMARK(BM_ReferencePlainEffectsAndCrcHashMapOfOneFrame);
