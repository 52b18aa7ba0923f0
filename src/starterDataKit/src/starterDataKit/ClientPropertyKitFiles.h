#ifndef INCLUDED_ClientPropertyKitFiles_H
#define INCLUDED_ClientPropertyKitFiles_H

#include <cstdint>
#include <string>

// The client display properties' files of the starter data kit: the overhead-text table,
// which shows every kind of text the zone handlers fire, each in a colour of its own, and the
// overhead-text template's default file, at the template's defaults, and the client-effect
// event template's default file, which lists no event, and the target template's default
// file, a box from (-1, -1, -1) to (1, 1, 1).
namespace ClientPropertyKitFiles
{
	char const * const cms_overheadTextTableName = "system/overheadtext_table.xml";
	char const * const cms_defaultOverheadTextTemplateName = "property/overheadtext/default.otp";
	char const * const cms_defaultClientEffectEventTemplateName = "property/clienteffectevent/default.cep";
	char const * const cms_defaultTargetTemplateName = "property/target/default.trp";
	// The sample player's name tag: the default text style, an indicator of 4 pixels, the
	// anchor 2 above the character, no images.
	char const * const cms_samplePlayerNameTemplateName = "property/playername/player.pnp";
	// The blob shadow of the sample player and prop: half a unit each way.
	char const * const cms_sampleShadowBlobTemplateName = "property/shadowblob/sample.sbl";

	struct OverheadTextKind
	{
		char const * name;
		// 0xAARRGGBB.
		uint32_t color;
	};

	// In the table's order.
	OverheadTextKind const cms_overheadTextKinds[] = {
		{"_hitHealth", 0xffff4040u},
		{"_criticalHitHealth", 0xffff8000u},
		{"_subtractedHealth", 0xffff4040u},
		{"_addedHealth", 0xff40ff40u},
		{"_hitMana", 0xff4080ffu},
		{"_criticalHitMana", 0xff80c0ffu},
		{"_addedMana", 0xff40c0ffu},
		{"_addedCash", 0xffffd700u},
		{"_xp", 0xffc080ffu},
		{"_miss", 0xffc0c0c0u},
		{"_dodge", 0xffc0c0c0u},
		{"_combo", 0xffffff40u},
	};

	std::string makeOverheadTextTable();
	std::string makeDefaultOverheadTextTemplate();
	std::string makeDefaultClientEffectEventTemplate();
	std::string makeDefaultTargetTemplate();
	std::string makeSamplePlayerNameTemplate();
	std::string makeSampleShadowBlobTemplate();
}

#endif
