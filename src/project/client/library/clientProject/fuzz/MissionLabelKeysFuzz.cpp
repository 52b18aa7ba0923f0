// Reads any bytes as the tail of a mission label with a choice or loot key (the first byte
// picks the family, the rest is the key: colons, signs, "current", long digit runs) and asks
// it twice of a mission helper without a player. Nothing may crash; every answer is the
// default of nothing selected; a malformed key warns at most once for the label.
#include "shared/ui/MissionUiHelper.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/time/TimeSpan.h"
#include "shared/userInterface/UiImage.h"

#include "testSupport/CountingErrorHandler.h"
#include "testSupport/TestDataKit.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace MissionLabelKeysFuzzNamespace
{
	enum Kind
	{
		K_boolean,
		K_integer,
		K_string,
		K_image,
		K_interval,
		K_command
	};

	struct Family
	{
		char const * prefix;
		Kind kind;
	};

	Family const cs_families[] = {
		{"mission|selectedMissionHasIterationItemReward_", K_boolean},
		{"mission|selectedMissionHasTimer_", K_boolean},
		{"mission|selectedMissionIterationChoiceIndexMatch_", K_boolean},
		{"mission|selectedMissionLootItemExists_", K_boolean},
		{"mission|selectedMissionLootItemsExistForRarity_", K_boolean},
		{"mission|selectedMissionLootItemOwned_", K_boolean},
		{"mission|selectedMissionIterationItemRewardIcon_", K_image},
		{"mission|selectedMissionLootItemIcon_", K_image},
		{"mission|selectedMissionCashReward_", K_integer},
		{"mission|selectedMissionExperienceReward_", K_integer},
		{"mission|selectedMissionLootItemCount_", K_integer},
		{"mission|selectedMissionLootItemIndex_", K_integer},
		{"mission|selectedMissionCooldownTime_", K_interval},
		{"mission|selectedMissionIterationChoiceName_", K_string},
		{"mission|selectedMissionIterationItemRewardName_", K_string},
		{"mission|selectedMissionLootItemName_", K_string},
		{"mission|selectedMissionLootItemChance_", K_string},
		{"mission|selectedMissionLootRarityChance_", K_string},
		{"mission|missionName_", K_string},
		{"mission|missionIdle_", K_boolean},
		{"mission|SelectedMissionActivate_", K_command},
		{"mission|SelectedMissionLootItemSelect_", K_command},
	};

	bool install()
	{
		static TestDataKit kit;
		kit.installEngine();
		return true;
	}

	// The answer, as text; the default of nothing selected is fixed per kind.
	std::string ask(MissionUiHelper & helper, Kind const kind, CrcString const & label)
	{
		switch (kind)
		{
		case K_boolean:
		{
			bool out = false;
			if (!helper.getBoolean(label, out))
				std::abort();
			return out ? "true" : "false";
		}
		case K_integer:
		{
			int32 out = 0;
			if (!helper.getInteger(label, out))
				std::abort();
			return std::to_string(out);
		}
		case K_string:
		{
			std::string const * out = nullptr;
			if (!helper.getString(label, out) || !out)
				std::abort();
			return *out;
		}
		case K_image:
		{
			std::shared_ptr<UiImage const> out;
			if (!helper.getImage(label, out) || out)
				std::abort();
			return std::string();
		}
		case K_interval:
		{
			TimeSpan out;
			if (!helper.getInterval(label, out))
				std::abort();
			return std::to_string(out.getTotalSeconds());
		}
		case K_command:
			if (!helper.processUiEvent(label, 1.0f))
				std::abort();
			return std::string();
		}
		return std::string();
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace MissionLabelKeysFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size == 0 || size > 4096)
		return 0;

	Family const & family = cs_families[data[0] % (sizeof(cs_families) / sizeof(cs_families[0]))];
	std::string const tail(reinterpret_cast<char const *>(data + 1), size - 1);
	// A label's text ends at its first NUL.
	CrcString const label((std::string(family.prefix) + tail).c_str());
	MissionUiHelper helper(nullptr, nullptr, nullptr);
	ScopedCountingErrorHandler errors;
	std::string const first = ask(helper, family.kind, label);
	int const warnings = errors.warnings;
	std::string const second = ask(helper, family.kind, label);
	if (warnings > 1 || errors.warnings != warnings || first != second)
		std::abort();
	// Nothing is selected: the choice of nothing answers its defaults, -1 for no loot index.
	std::string const prefix = family.prefix;
	bool const mayBeTrue = prefix == "mission|missionIdle_" || prefix == "mission|selectedMissionIterationChoiceIndexMatch_";
	bool const defaults = family.kind == K_boolean ? first == "false" || (first == "true" && mayBeTrue)
		: family.kind == K_integer ? first == "0" || first == "-1"
		: family.kind == K_interval ? first == "0"
		: family.kind == K_string ? first.empty() || first == "0.0%"
		: true;
	if (!defaults)
		std::abort();
	return 0;
}
