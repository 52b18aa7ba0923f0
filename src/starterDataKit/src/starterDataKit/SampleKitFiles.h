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
// (no unarmed ability, the kit's default advancement table, no kill messages) and the default
// motion template, so that the player walks the paths it is given, followed by a statistic
// property template holding the base statistics below.
//
// The prop: an ".apt" redirect to a composite of two mesh boxes, a blue one and a yellow one
// beside it, and the object template naming the redirect and a client-effect event template
// whose "_onCreate" plays the glow attached to the prop: a client effect, not looping, of a
// colour multiplier that tints the prop for its first seconds and an appearance of sparks,
// a particle effect of one emitter of sprites of a small texture in a colour found nowhere
// else in the world (its own texture and shader), born in a sphere above the prop and rising
// slowly out of a cone, fading as they age.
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
	char const * const cms_propAppearanceName = "appearance/sample_prop.apt";
	char const * const cms_propCompositeName = "appearance/sample_prop_composite.apt";
	char const * const cms_propObjectTemplateName = "object/sample_prop.obt";
	char const * const cms_propEventTemplateName = "property/clienteffectevent/sample_prop.cep";
	char const * const cms_glowEffectName = "clienteffect/sample_glow.cef";
	char const * const cms_sparksAppearanceName = "appearance/sample_sparks.prt";
	char const * const cms_sparksShaderName = "shader/sample_spark.sht";
	char const * const cms_sparksTextureName = "texture/sample_spark.dds";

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
	// The idle's shoulder rotation, quaternion x, y, z, w: a quarter turn about z, +x to +y.
	float const cms_idleShoulderRotation[4] = {0.0f, 0.0f, 0.70710678f, 0.70710678f};

	// In each child's own space, centred on its origin.
	Box const cms_propBlueBox{{-0.4f, -0.4f, -0.4f}, {0.4f, 0.4f, 0.4f}, 0xff0000ffu};
	Box const cms_propYellowBox{{-0.4f, -0.4f, -0.4f}, {0.4f, 0.4f, 0.4f}, 0xffffff00u};
	// Where the composite puts each child (no rotation): side by side, standing on the ground.
	float const cms_propBluePosition[3] = {-0.5f, 0.4f, 0.0f};
	float const cms_propYellowPosition[3] = {0.5f, 0.4f, 0.0f};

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

	// An idle of the same two keyframes with the given shoulder rotation (quaternion x, y, z, w).
	std::string makeCharacterIdle(float const (&shoulderRotation)[4]);

	// Every file above, the meshes and geometry of the prop's boxes too.
	std::vector<StarterDataKit::File> const & getFiles();
}

#endif
