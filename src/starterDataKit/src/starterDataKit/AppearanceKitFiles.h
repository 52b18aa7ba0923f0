#ifndef INCLUDED_AppearanceKitFiles_H
#define INCLUDED_AppearanceKitFiles_H

#include <string>

// The appearance tables of the starter data kit: a few named tint colours, the default theme,
// which customizes nothing, a few animation-state modifier names and a few client-effect
// event names.
namespace AppearanceKitFiles
{
	char const * const cms_colorTableName = "system/color_table.xml";
	char const * const cms_defaultThemeName = "theme/default.thm";
	char const * const cms_animationStateModifierTableName = "system/animationstatemodifier_table.xml";
	char const * const cms_clientEffectEventTableName = "system/clienteffect_event_table.xml";

	std::string makeColorTable();
	std::string makeDefaultTheme();
	std::string makeAnimationStateModifierTable();
	std::string makeClientEffectEventTable();
}

#endif
