#ifndef INCLUDED_SampleKitFiles_H
#define INCLUDED_SampleKitFiles_H

#include "starterDataKit/SharedGameKitFiles.h"
#include "starterDataKit/StarterDataKit.h"

#include <vector>

// The kit's sample character and prop, which the player object and the test zone's prop show.
//
// The character: a skeleton of two bones, "root" at the origin and "shoulder" at the top of
// the body's right side, whose bind pose holds the arm straight out along +x; a skeletal mesh
// binding a red box (the body) to the root and a green box (the arm, running from the shoulder
// along the bone's +x) to the shoulder; an idle animation whose two keyframes both turn the
// shoulder a quarter turn about z, raising the arm straight up; a logical animation table and
// a hierarchy of one state whose idle loop plays it; the skeletal appearance template and its
// ".apt" redirect, which the player object template names with the player property template
// (the unarmed ability below, the kit's default advancement table, no kill messages), the
// default motion template, so that the player walks the paths it is given, and the ability
// property template of its two abilities, followed by a statistic property template holding
// the base statistics below.
//
// The prop: an ".apt" redirect to a composite of two mesh boxes, a blue one and a yellow one
// beside it, and the object template naming the redirect and a client-effect event template
// whose "_onCreate" plays the glow attached to the prop: a client effect, not looping, of a
// colour multiplier that tints the prop for its first seconds and an appearance of sparks,
// a particle effect of one emitter of sprites of a small texture in a colour found nowhere
// else in the world (its own texture and shader), born in a sphere above the prop and rising
// slowly out of a cone, fading as they age; and a death effect: removed as dead, the prop lies
// a second, then sinks into the ground.
//
// The quests' pieces: the player object template names the quester's template ("QSTP") after
// its other names; the quest giver "object/sample_npc.obt" stands on the character's
// appearance with a quest giver's template ("QPRP") that offers and completes
// "quest/default.qst"; the three quest markers and the guide arrow are object templates of
// composites of the prop's boxes: a marker's box floats above its origin, over a character
// standing there (in progress blue, available yellow, ready yellow under blue), and the arrow's
// yellow box lies on the ground ahead of its origin along +z, so that it shows the way the
// arrow points.
//
// Every number a test needs to know where the boxes are is here.
namespace SampleKitFiles
{
	char const * const cms_characterSkeletonName = "skeleton/sample_character.skt";
	char const * const cms_characterMeshName = "skeletalmesh/sample_character.skm";
	char const * const cms_characterIdleName = "animation/sample_character_idle.ans";
	char const * const cms_characterTableName = "logicalanimationtable/sample_character.lat";
	char const * const cms_characterHierarchyName = "animationstatehierarchy/sample_character.ash";
	char const * const cms_characterTemplateName = "appearance/sample_character.sat";
	char const * const cms_characterAppearanceName = "appearance/sample_character.apt";
	char const * const cms_playerPropertyTemplateName = "property/player.prp";
	char const * const cms_playerObjectTemplateName = "object/player.obt";
	// The sample player's skill, mission progress and goal property templates (no data).
	char const * const cms_playerSkillTemplateName = "property/skill/player.skp";
	char const * const cms_playerMissionProgressTemplateName = "property/missionprogress/player.mpp";
	char const * const cms_playerGoalTemplateName = "property/goal/player.glp";
	// The sample player's ability effect property template: no effects of its own, so that the
	// zone's effects have somewhere to go.
	char const * const cms_playerAbilityEffectTemplateName = "property/abilityeffect/player.aep";
	// The new character's two abilities: its unarmed melee attack (the primary button's) and
	// the static button's ("hudAbilityName"), each a short wait with one damage action; the
	// ability property template that grants both.
	char const * const cms_unarmedAbilityName = "ability/unarmed.abt";
	char const * const cms_powerAbilityName = "ability/power.abt";
	char const * const cms_playerAbilityTemplateName = "property/ability/player.abp";
	// The skills a server may grant the new character: an active one of two ranks (the power
	// ability at levels 1 and 3) and a passive one of one rank that asks rank 1 of it.
	char const * const cms_activeSkillName = "skill/sample_strike.skl";
	char const * const cms_passiveSkillName = "skill/sample_focus.skl";
	// A targetable creature with health for the tutorial dungeon: the prop's boxes, an AI
	// property template that names it (so that its name and health bar stand over it whether
	// or not it is targeted or hit; its baselines carry level, health, maximum health and the
	// invulnerable flag) and the default target box.
	char const * const cms_trainingDummyTemplateName = "object/training_dummy.obt";
	char const * const cms_trainingDummyAiTemplateName = "property/ai/training_dummy.aip";
	char const * const cms_trainingDummyDisplayName = "Training Dummy";
	char const * const cms_propAppearanceName = "appearance/sample_prop.apt";
	char const * const cms_propCompositeName = "appearance/sample_prop_composite.apt";
	char const * const cms_propObjectTemplateName = "object/sample_prop.obt";
	char const * const cms_propEventTemplateName = "property/clienteffectevent/sample_prop.cep";
	char const * const cms_propDeathEffectName = "property/deatheffect/sample.dfx";
	char const * const cms_glowEffectName = "clienteffect/sample_glow.cef";
	char const * const cms_sparksAppearanceName = "appearance/sample_sparks.prt";
	char const * const cms_sparksShaderName = "shader/sample_spark.sht";
	char const * const cms_sparksTextureName = "texture/sample_spark.dds";
	char const * const cms_questerPropertyTemplateName = "property/quester.prp";
	char const * const cms_npcObjectTemplateName = "object/sample_npc.obt";
	char const * const cms_npcQuestsTemplateName = "property/questprovider/sample_npc.prp";
	// The giver's conversation: its name, the default icon, the line 1 with the responses 1
	// "Farewell." and 2 "Tell me more.", enter and leave events, and the focus hardpoint at the
	// skeleton's head.
	char const * const cms_npcConversationName = "property/conversation/sample_npc.cnv";
	char const * const cms_npcName = "Sample Elder";
	char const * const cms_npcLine = "Well met, traveller.";
	// The giver also barks: its bark property template names it and floats its name over it
	// ("BRKP" "0002", no portrait, no events), and the sample bark plays the glow on the
	// nearest sample prop before its two lines show on the bark pop-up's page.
	char const * const cms_npcBarkPropertyName = "property/bark/sample_npc.prp";
	char const * const cms_barkName = "bark/sample.brk";
	char const * const cms_barkFirstLine = "Mind the glowing boxes.";
	char const * const cms_barkSecondLine = "They light up when touched.";
	float const cms_npcBarkHeight = 2.4f;
	// A usable prop: the prop's appearance with a usable template ("USAP" "0008") named
	// "Sample Lever" over it at its height, of one condition of the category "use" whose begin
	// and completion both play the glow attached to the prop.
	char const * const cms_usableObjectTemplateName = "object/sample_usable.obt";
	char const * const cms_usablePropertyName = "property/usable/sample_usable.prp";
	char const * const cms_usableName = "Sample Lever";
	float const cms_usableHeight = 1.2f;
	char const * const cms_questInProgressMarkerName = "object/quest_marker_in_progress.obt";
	char const * const cms_questAvailableMarkerName = "object/quest_marker_available.obt";
	char const * const cms_questReadyMarkerName = "object/quest_marker_ready.obt";
	char const * const cms_questGuideArrowName = "object/quest_guide_arrow.obt";
	char const * const cms_questInProgressMarkerAppearanceName = "appearance/quest_marker_in_progress.apt";
	char const * const cms_questAvailableMarkerAppearanceName = "appearance/quest_marker_available.apt";
	char const * const cms_questReadyMarkerAppearanceName = "appearance/quest_marker_ready.apt";
	char const * const cms_questGuideArrowAppearanceName = "appearance/quest_guide_arrow.apt";

	// The sample player's base statistics, by their names in data files.
	struct BaseStatistic
	{
		char const * name;
		float value;
	};

	int const cms_numberOfPlayerStatistics = 4;
	BaseStatistic const cms_playerStatistics[cms_numberOfPlayerStatistics] = {{"health", 100.0f}, {"healthRegeneration", 2.0f}, {"mana", 50.0f}, {"manaRegeneration", 1.0f}};

	// The hierarchy's one state and the table's one entry.
	char const * const cms_idleStateName = "idle";
	char const * const cms_idleAnimationName = "idle";
	char const * const cms_shoulderBoneName = "shoulder";

	struct Box
	{
		float min[3];
		float max[3];
		// ARGB.
		unsigned int color;
	};

	// In the root's space: the body.
	Box const cms_bodyBox{{-0.4f, 0.0f, -0.25f}, {0.4f, 1.6f, 0.25f}, 0xffff0000u};
	// The shoulder bone's bind position in the root's space (its bind rotation is the identity).
	float const cms_shoulderPosition[3] = {0.4f, 1.4f, 0.0f};
	// In the shoulder bone's space: the arm, along +x.
	Box const cms_armBox{{0.0f, -0.12f, -0.12f}, {1.0f, 0.12f, 0.12f}, 0xff00ff00u};
	// The skeleton's hardpoint of the head's wearables, on top of the body and a little to the
	// left, so that a head as wide as the body stays clear of the raised arm.
	char const * const cms_headHardpointName = "head";
	float const cms_headHardpointPosition[3] = {-0.15f, 2.0f, 0.0f};
	// The idle's shoulder rotation, quaternion x, y, z, w: a quarter turn about z, +x to +y.
	float const cms_idleShoulderRotation[4] = {0.0f, 0.0f, 0.70710678f, 0.70710678f};

	// In each child's own space, centred on its origin.
	Box const cms_propBlueBox{{-0.4f, -0.4f, -0.4f}, {0.4f, 0.4f, 0.4f}, 0xff0000ffu};
	Box const cms_propYellowBox{{-0.4f, -0.4f, -0.4f}, {0.4f, 0.4f, 0.4f}, 0xffffff00u};
	// Where the composite puts each child (no rotation): side by side, standing on the ground.
	float const cms_propBluePosition[3] = {-0.5f, 0.4f, 0.0f};
	float const cms_propYellowPosition[3] = {0.5f, 0.4f, 0.0f};

	// The prop's one death: it lies this many seconds, then sinks.
	float const cms_propDeathDelay = 1.0f;

	// The glow: the colour multiplier (a, r, g, b) held over its window of seconds, and the
	// sparks' track over the same window.
	float const cms_glowMultiplier[4] = {1.0f, 1.0f, 0.5f, 0.5f};
	float const cms_glowStart = 0.0f;
	float const cms_glowEnd = 3.0f;
	// The sparks, in the prop's space: the sphere they are born in (centre, radius), their
	// speed (world units a second, within the cone's half-angle of straight up), lifetime in
	// seconds, size, and the texture's opaque colour (ARGB).
	float const cms_sparksCenter[3] = {0.0f, 1.3f, 0.0f};
	float const cms_sparksRadius = 0.25f;
	float const cms_sparksSpeed = 0.4f;
	float const cms_sparksConeAngle = 0.5f;
	float const cms_sparksLifetime = 1.0f;
	float const cms_sparksSize = 0.12f;
	float const cms_sparksGenerationRate = 40.0f;
	unsigned int const cms_sparksColor = 0xffff00ffu;
	// Where the player taps the ground to walk, the world view plays this effect, which plays
	// the marker: sparks of a colour of their own, born in a small sphere just over the ground,
	// for a moment.
	char const * const cms_tapMoveEffectName = "clienteffect/system/tap_move.cef";
	char const * const cms_tapMarkerEffectName = "clienteffect/tap_marker.cef";
	char const * const cms_tapMarkerAppearanceName = "appearance/tap_marker.prt";
	char const * const cms_tapMarkerShaderName = "shader/tap_marker.sht";
	char const * const cms_tapMarkerTextureName = "texture/tap_marker.dds";
	unsigned int const cms_tapMarkerColor = 0xff00ffffu;
	float const cms_tapMarkerRadius = 0.3f;
	float const cms_tapMarkerEmitting = 0.25f;
	float const cms_tapMarkerLifetime = 0.5f;

	// In each quest object's own space (no rotation): the marker's box (blue for in progress,
	// yellow for available and ready), the ready marker's blue box above it, and the arrow's
	// yellow box, resting on the ground ahead.
	float const cms_questMarkerPosition[3] = {0.0f, 2.2f, 0.0f};
	float const cms_questReadyMarkerUpperPosition[3] = {0.0f, 3.0f, 0.0f};
	float const cms_questGuideArrowPosition[3] = {0.0f, 0.4f, 1.2f};

	// An idle of the same two keyframes with the given shoulder rotation (quaternion x, y, z, w).
	std::string makeCharacterIdle(float const (&shoulderRotation)[4]);

	// Every file above, the meshes and geometry of the prop's boxes too.
	// A named creature on the sample character: the AI property template naming it "Sample
	// Creature", and the default target box.
	char const * const cms_sampleCreatureTemplateName = "object/sample_creature.obt";
	char const * const cms_sampleCreatureAiTemplateName = "property/ai/sample_creature.aip";
	char const * const cms_sampleCreatureDisplayName = "Sample Creature";

	std::vector<StarterDataKit::File> const & getFiles();
	std::vector<StarterDataKit::File> const & getCreatureFiles();
}

#endif
