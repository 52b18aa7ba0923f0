/*
 * Fills a multimap from template kind names to the modifier kind names they allow, using a fixed
 * row table at install. Lookups are answered by scanning the entries under the template kind's
 * name.
 */
#include "shared/clientEffect/SubEffectCompatibilityTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"

#include <map>

namespace SubEffectCompatibilityTableNamespace
{
	char const * const cms_activateModifier = "ActivateSubEffectModifier";

	struct TemplateRow
	{
		char const * templateTypeName;
		// Six slots fit the camera row, which is the longest. Shorter rows leave their remaining
		// slots null, and a seventh name would not compile.
		char const * modifierTypeNames[6];
	};

	// The activate modifier joins every row.
	TemplateRow const cms_compatibilityRows[] = {
		{"AppearanceSubEffectTemplate", {"AppearanceSubEffectModifier"}},
		{"AnimationEventSubEffectTemplate", {"AnimationEventSubEffectModifier"}},
		{"AnimationStateModifierSubEffectTemplate", {"AnimationStateModifierSubEffectModifier"}},
		{"CameraSubEffectTemplate", {"CameraCutsceneSubEffectModifier", "CameraDisableHudSubEffectModifier", "CameraFovSubEffectModifier", "CameraFlashSubEffectModifier", "CameraShakeSubEffectModifier", "CameraTransformSubEffectModifier"}},
		{"GameEventSubEffectTemplate", {"GameEventSubEffectModifier"}},
		{"HighlightSubEffectTemplate", {"HighlightSubEffectModifier"}},
		{"HideEquipmentSlotSubEffectTemplate", {"HideEquipmentSlotSubEffectModifier"}},
		{"ColorMultiplierSubEffectTemplate", {"ColorMultiplierSubEffectModifier"}},
		{"LightSubEffectTemplate", {"LightSubEffectModifier"}},
		{"ObjectSubEffectTemplate", {"ObjectSubEffectModifier"}},
		{"SoundSubEffectTemplate", {"SoundSubEffectModifier"}},
	};

	std::multimap<CrcString, CrcString> ms_compatibility;
}

using namespace SubEffectCompatibilityTableNamespace;

void SubEffectCompatibilityTable::install()
{
	for (TemplateRow const & row : cms_compatibilityRows)
	{
		CrcString const templateTypeName(row.templateTypeName);
		// Skips the null slots that aggregate initialization leaves after a row's last name.
		for (char const * const modifierTypeName : row.modifierTypeNames)
			if (modifierTypeName)
				ms_compatibility.emplace(templateTypeName, CrcString(modifierTypeName));
		// Adds one activate entry per row. Calling install twice would double every entry, but
		// isAllowed would still give the same answers.
		ms_compatibility.emplace(templateTypeName, CrcString(cms_activateModifier));
	}
	ExitChain::add(remove, "SubEffectCompatibilityTable");
}

void SubEffectCompatibilityTable::remove()
{
	ms_compatibility.clear();
}

bool SubEffectCompatibilityTable::isAllowed(CrcString const & templateTypeName, CrcString const & modifierTypeName)
{
	auto const range = ms_compatibility.equal_range(templateTypeName);
	// A template kind with no row gives an empty range and so false, and any lookup after remove
	// also gives false.
	for (auto entry = range.first; entry != range.second; ++entry)
		if (entry->second == modifierTypeName)
			return true;
	return false;
}
