/*
 * Builds the sample content's data files: a two-bone character drawn as coloured boxes, with its
 * idle animation and templates; the player's object template, abilities and skills; a prop of two
 * boxes with a glowing spark effect; an NPC with quests, conversation and barks; a usable prop;
 * quest markers; and the tap-to-move marker. Each maker hands a lambda to
 * StarterDataKit::makeDataFile that writes nested forms and chunks, and each insert must be
 * matched by an exit in reverse order. Box corners and cms_boxIndices are shared by the skinned
 * and static box writers. writeTrack and writeModifierBase build every client-effect track.
 * getFiles and getCreatureFiles pair each file name with its maker.
 */
#include "starterDataKit/SampleKitFiles.h"

#include "starterDataKit/AudioKitFiles.h"
#include "starterDataKit/ClientEffectKitFiles.h"
#include "starterDataKit/ClientGameKitFiles.h"
#include "starterDataKit/ClientPropertyKitFiles.h"
#include "starterDataKit/ImageKitFiles.h"
#include "starterDataKit/QuestKitFiles.h"
#include "starterDataKit/ShaderKitFiles.h"
#include "starterDataKit/TextureKitFiles.h"

#include "shared/appearance/HardpointMap.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"
#include "shared/data/Tag.h"

#include <algorithm>
#include <functional>
#include <string>
#include <cmath>

namespace SampleKitFilesNamespace
{
	using SampleKitFiles::Box;

	// Shader for the character's skinned boxes. The prop's static boxes use cms_propShader.
	char const * const cms_colorShader = "shader/e_3d_color_z.sht";
	// The prop's boxes show the glow's tint.
	char const * const cms_propShader = ShaderKitFiles::cms_tintedColorShaderName;
	// These mesh and geometry names are local to this file: only the composites and meshes below
	// refer to them, and getFiles registers them.
	char const * const cms_propBlueMeshName = "appearance/sample_prop_blue.msh";
	char const * const cms_propYellowMeshName = "appearance/sample_prop_yellow.msh";
	char const * const cms_propBlueGeometryName = "geometry/sample_prop_blue.geo";
	char const * const cms_propYellowGeometryName = "geometry/sample_prop_yellow.geo";

	// The corner of a box whose bits 0, 1 and 2 pick the maximum x, y and z.
	void corner(Box const & box, int const index, float (&position)[3])
	{
		// Example: index 5 (binary 101) takes x and z from max and y from min. Index 0 is the min
		// corner and index 7 the max corner.
		for (int axis = 0; axis < 3; ++axis)
			position[axis] = (index >> axis) & 1 ? box.max[axis] : box.min[axis];
	}

	// Two triangles per face over the corners above. The colour shader draws both sides.
	uint16 const cms_boxIndices[36] = {
		0, 2, 3, 0, 3, 1, // -z
		4, 5, 7, 4, 7, 6, // +z
		0, 4, 6, 0, 6, 2, // -x
		1, 3, 7, 1, 7, 5, // +x
		0, 1, 5, 0, 5, 4, // -y
		2, 6, 7, 2, 7, 3, // +y
	};

	// Writes three floats in x, y, z order, a layout shared by vertices, extents and composite
	// children.
	void writePosition(DataFileWriteInterface & writer, float const (&position)[3])
	{
		writer.writeFloat(position[0], "x");
		writer.writeFloat(position[1], "y");
		writer.writeFloat(position[2], "z");
	}

	// Writes the quaternion in x, y, z, w order, so the identity is {0, 0, 0, 1}.
	void writeQuaternion(DataFileWriteInterface & writer, float const (&rotation)[4])
	{
		writer.writeFloat(rotation[0], "qx");
		writer.writeFloat(rotation[1], "qy");
		writer.writeFloat(rotation[2], "qz");
		writer.writeFloat(rotation[3], "qw");
	}

	// The vertex format of positions and colours: flags 0x1 and 0x20 of the nine, no sets.
	void writePositionColorFormat(DataFileWriteInterface & writer)
	{
		// Each of the nine bytes is one flag, in bit order. Index 0 gives 0x1 and index 5 gives
		// 0x20; the bytes are written without field names.
		writer.insertForm(makeTag("VBF "));
		writer.insertChunk(makeTag("0001"));
		for (int flag = 0; flag < 9; ++flag)
			writer.writeInt8(flag == 0 || flag == 5 ? 1 : 0, nullptr);
		writer.writeInt8(0, "numberOfSets");
		writer.exitChunk();
		writer.exitForm();
	}

	// A sphere around the points of the boxes, as centre and radius.
	void boundingSphere(std::vector<float> const & points, float (&centre)[3], float & radius)
	{
		// Seeds the bounds from the first point. Requires at least one point and a size that is a
		// multiple of 3.
		float low[3] = {points[0], points[1], points[2]};
		float high[3] = {points[0], points[1], points[2]};
		for (size_t i = 0; i < points.size(); i += 3)
			for (size_t axis = 0; axis < 3; ++axis)
			{
				low[axis] = std::min(low[axis], points[i + axis]);
				high[axis] = std::max(high[axis], points[i + axis]);
			}
		float squared = 0.0f;
		for (int axis = 0; axis < 3; ++axis)
		{
			// Takes the midpoint of the axis-aligned bounds, not the smallest enclosing sphere.
			centre[axis] = (low[axis] + high[axis]) * 0.5f;
			squared += (high[axis] - low[axis]) * (high[axis] - low[axis]);
		}
		// Half the bounds' diagonal. Example: min (0, 0, 0) and max (2, 2, 1) give centre (1, 1,
		// 0.5) and radius sqrt(4 + 4 + 1) / 2 = 1.5.
		radius = std::sqrt(squared) * 0.5f;
	}

	// ----------------------------------------------------------------------
	// The character.

	std::string makeCharacterSkeleton()
	{
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("SKEL"));
			// Skeleton version "0003". The master node is 0, the root.
			writer.insertForm(makeTag("0003"));
			writer.insertChunk(makeTag("DATA"));
			writer.writeInt8(0, "masterNode");
			writer.exitChunk();
			writer.insertForm(makeTag("BNES"));
			// Both bones start unrotated. Only the shoulder is offset, to cms_shoulderPosition.
			float const identity[4] = {0.0f, 0.0f, 0.0f, 1.0f};
			float const origin[3] = {0.0f, 0.0f, 0.0f};
			writer.insertChunk(makeTag("BONE"));
			writer.writeString("root", "name");
			// Parent, child and sibling are indices into this BNES list, and -1 means none. Root 0
			// has child 1, and the shoulder has parent 0.
			writer.writeInt32(-1, "parent");
			writer.writeInt32(1, "firstChild");
			writer.writeInt32(-1, "nextSibling");
			writePosition(writer, origin);
			writeQuaternion(writer, identity);
			writer.exitChunk();
			writer.insertChunk(makeTag("BONE"));
			writer.writeString(SampleKitFiles::cms_shoulderBoneName, "name");
			writer.writeInt32(0, "parent");
			writer.writeInt32(-1, "firstChild");
			writer.writeInt32(-1, "nextSibling");
			writePosition(writer, SampleKitFiles::cms_shoulderPosition);
			writeQuaternion(writer, identity);
			writer.exitChunk();
			writer.exitForm();
			// An empty LODS form: the skeleton has no detail levels.
			writer.insertForm(makeTag("LODS"));
			writer.exitForm();
			// The render extent: a sphere around the body and the arm, raised or held out.
			std::vector<float> points;
			// The body box's eight corners, given in root space at the origin.
			for (int i = 0; i < 8; ++i)
			{
				float position[3];
				corner(SampleKitFiles::cms_bodyBox, i, position);
				points.insert(points.end(), position, position + 3);
			}
			float const * const shoulder = SampleKitFiles::cms_shoulderPosition;
			// The arm box's max x is used as its reach from the shoulder.
			float const reach = SampleKitFiles::cms_armBox.max[0];
			// Two extra points. The first bounds the arm tip pushed out along +x and up along +y;
			// the second bounds the tip hanging below the shoulder.
			for (float const point : {shoulder[0] + reach, shoulder[1] + reach, shoulder[2], shoulder[0], shoulder[1] - reach, shoulder[2]})
				points.push_back(point);
			float centre[3];
			float radius = 0.0f;
			boundingSphere(points, centre, radius);
			writer.insertForm(makeTag("EXTE"));
			writer.insertForm(makeTag("SPHE"));
			writer.insertChunk(makeTag("0000"));
			writePosition(writer, centre);
			writer.writeFloat(radius, "radius");
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
			// Where the head's wearables go, above the body.
			HardpointMap hardpoints;
			float const * const head = SampleKitFiles::cms_headHardpointPosition;
			// A shared hardpoint at the head position, with translation only.
			hardpoints.addHardpoint(HardpointMap::T_shared, CrcString(SampleKitFiles::cms_headHardpointName), Transform(Vector(head[0], head[1], head[2])));
			writer.insertForm(makeTag("HPMA"));
			// HardpointMap writes its own contents inside the HPMA form.
			hardpoints.write(writer);
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
		});
	}

	// One primitive of a box bound to one mesh bone. A mesh file holds object-space positions
	// (loading moves them into the bone's space), so the box, given in its bone's space, is
	// written moved by the bone's bind position.
	void writeSkeletalBox(DataFileWriteInterface & writer, Box const & box, int8 const meshBone, float const (&bindPosition)[3])
	{
		writer.insertForm(makeTag("PRIM"));
		// Primitive version "0003": shader, vertex format, vertices and indices.
		writer.insertForm(makeTag("0003"));
		writer.insertChunk(makeTag("SHDR"));
		writer.writeString(cms_colorShader, "shader");
		writer.exitChunk();
		writePositionColorFormat(writer);
		writer.insertChunk(makeTag("VRTX"));
		// Eight vertices, one per corner, each with its position, the box's colour and its bone
		// index.
		writer.writeInt32(8, "count");
		for (int i = 0; i < 8; ++i)
		{
			float position[3];
			corner(box, i, position);
			for (int axis = 0; axis < 3; ++axis)
				position[axis] += bindPosition[axis];
			writePosition(writer, position);
			writer.writeUint32(box.color, "color");
			writer.writeInt8(meshBone, "bone");
		}
		writer.exitChunk();
		writer.insertChunk(makeTag("INDX"));
		// 36 = 6 faces x 2 triangles x 3 indices, all from cms_boxIndices.
		writer.writeInt32(36, "count");
		for (uint16 const index : cms_boxIndices)
			writer.writeUint16(index, "index");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	}

	std::string makeCharacterMesh()
	{
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("SMSH"));
			writer.insertForm(makeTag("0006"));
			writer.insertChunk(makeTag("BMAP"));
			writer.writeString(SampleKitFiles::cms_characterSkeletonName, "skeleton");
			// The mesh's bone indices follow this list's order: 0 is root and 1 is the shoulder.
			// The meshBone values passed below depend on it.
			writer.writeInt8(2, "count");
			writer.writeString("root", "bone0");
			writer.writeString(SampleKitFiles::cms_shoulderBoneName, "bone1");
			writer.exitChunk();
			float const rootPosition[3] = {0.0f, 0.0f, 0.0f};
			// The body box belongs to bone 0, whose bind position is the origin, so its corners
			// stay as given.
			writeSkeletalBox(writer, SampleKitFiles::cms_bodyBox, 0, rootPosition);
			// The arm box belongs to bone 1 and is moved by the shoulder's bind position.
			writeSkeletalBox(writer, SampleKitFiles::cms_armBox, 1, SampleKitFiles::cms_shoulderPosition);
			writer.exitForm();
			writer.exitForm();
		});
	}

	std::string makeCharacterIdle()
	{
		// The registered idle holds the shoulder at cms_idleShoulderRotation. The public overload
		// takes any rotation.
		return SampleKitFiles::makeCharacterIdle(SampleKitFiles::cms_idleShoulderRotation);
	}

	std::string makeCharacterTable()
	{
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			// LAT > "0004" > DATA: one ANIM chunk that maps the idle's logical name to its
			// animation file, then an ASH chunk that names the state hierarchy.
			writer.insertForm(makeTag("LAT "));
			writer.insertForm(makeTag("0004"));
			writer.insertForm(makeTag("DATA"));
			writer.insertChunk(makeTag("ANIM"));
			writer.writeString(SampleKitFiles::cms_idleAnimationName, "logicalName");
			writer.writeString(SampleKitFiles::cms_characterIdleName, "animationTemplate");
			// Zero blend time, not additive and not rotation-only, with no bone mask, and the
			// shadow blob shown.
			writer.writeFloat(0.0f, "blendTime");
			writer.writeInt8(0, "additive");
			writer.writeInt8(0, "rotationOnly");
			writer.writeString("", "boneMask");
			writer.writeInt16(0, "priority");
			writer.writeInt8(0, "movement");
			writer.writeInt8(1, "showShadowBlob");
			writer.exitChunk();
			writer.insertChunk(makeTag("ASH "));
			writer.writeString(SampleKitFiles::cms_characterHierarchyName, "animationStateHierarchy");
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
		});
	}

	// One state, the initial one, whose default mood loops the idle; no transitions, events
	// or fidgets.
	std::string makeCharacterHierarchy()
	{
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("ASH "));
			writer.insertForm(makeTag("0000"));
			writer.insertChunk(makeTag("DATA"));
			// Movement threshold 0.1 for the whole hierarchy.
			writer.writeFloat(0.1f, "movementThreshold");
			writer.exitChunk();
			writer.insertForm(makeTag("STAT"));
			writer.insertForm(makeTag("0001"));
			writer.insertChunk(makeTag("DATA"));
			writer.writeString(SampleKitFiles::cms_idleStateName, "stateName");
			// The state sits at (0, 0).
			writer.writeFloat(0.0f, "positionX");
			writer.writeFloat(0.0f, "positionY");
			writer.exitChunk();
			writer.insertForm(makeTag("LOOP"));
			writer.insertChunk(makeTag("IDLE"));
			writer.writeString("default", "moodName");
			writer.writeString(SampleKitFiles::cms_idleAnimationName, "logicalAnimationName");
			writer.exitChunk();
			writer.exitForm();
			writer.insertForm(makeTag("FIDG"));
			writer.insertChunk(makeTag("DATA"));
			// Zero time and zero chance per second, so the state never fidgets.
			writer.writeFloat(0.0f, "mininumTimeBeforeFidget");
			writer.writeFloat(0.0f, "percentChanceFidgetPerSecond");
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
		});
	}

	std::string makeCharacterTemplate()
	{
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			// Ties the skeleton, the mesh and the animation table together by their file names.
			writer.insertForm(makeTag("SAT "));
			writer.insertForm(makeTag("0000"));
			writer.insertChunk(makeTag("SKT "));
			writer.writeString(SampleKitFiles::cms_characterSkeletonName, "skeletonTemplate");
			writer.exitChunk();
			writer.insertChunk(makeTag("SMSH"));
			writer.writeString(SampleKitFiles::cms_characterMeshName, "highDetailMesh");
			writer.exitChunk();
			writer.insertChunk(makeTag("LAT "));
			writer.writeString(SampleKitFiles::cms_characterTableName, "logicalAnimationTable");
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
		});
	}

	std::string makeRedirect(char const * const target)
	{
		return StarterDataKit::makeDataFile([target](DataFileWriteInterface & writer) {
			// A one-string file that points to another file by name. The character's and prop's
			// appearance names resolve through it.
			writer.insertForm(makeTag("REDI"));
			writer.insertChunk(makeTag("0001"));
			writer.writeString(target, "target");
			writer.exitChunk();
			writer.exitForm();
		});
	}

	// The character's appearance name redirects to the SAT template.
	std::string makeCharacterAppearance() { return makeRedirect(SampleKitFiles::cms_characterTemplateName); }

	// The sample player's base statistics, an embedded "STAT" template (version "0001").
	void writePlayerStatistics(DataFileWriteInterface & writer)
	{
		writer.insertForm(makeTag("STAT"));
		writer.insertForm(makeTag("0001"));
		writer.insertForm(makeTag("STAT"));
		writer.insertChunk(makeTag("0002"));
		// One name and float pair per statistic, up to cms_numberOfPlayerStatistics, with no count
		// before the pairs.
		for (int i = 0; i < SampleKitFiles::cms_numberOfPlayerStatistics; ++i)
		{
			writer.writeString(SampleKitFiles::cms_playerStatistics[i].name, "Statistic");
			writer.writeFloat(SampleKitFiles::cms_playerStatistics[i].value, nullptr);
		}
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
	}

	// A sound property template ("SNDP") embedded in an object template's property list.
	void writeSoundProperty(DataFileWriteInterface & writer, char const * const soundTemplate)
	{
		writer.insertForm(makeTag("SNDP"));
		writer.insertForm(makeTag("0000"));
		writer.insertChunk(makeTag("SNDT"));
		writer.writeString(soundTemplate, "soundTemplate");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	}

	// An object template of an appearance and the property templates named by file, in order,
	// then, when asked, the player's base statistics and an embedded sound property.
	std::string makeObjectTemplate(char const * const appearance, std::vector<char const *> const & propertyTemplates = {}, bool const statistics = false, char const * const sound = nullptr)
	{
		// The PROP form is written only for a non-empty list, and statistics and sound go inside
		// it. A caller that wants either must pass at least one property template name.
		return StarterDataKit::makeDataFile([appearance, &propertyTemplates, statistics, sound](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("OBJT"));
			writer.insertForm(makeTag("0003"));
			writer.insertChunk(makeTag("APPR"));
			writer.writeInt8(0, "clientOnlyAppearanceTemplate");
			writer.writeString(appearance, "appearanceTemplate");
			writer.exitChunk();
			if (!propertyTemplates.empty())
			{
				writer.insertForm(makeTag("PROP"));
				// Each property template gets its own NAME form with one DATA chunk, in the
				// caller's order.
				for (char const * const propertyTemplate : propertyTemplates)
				{
					writer.insertForm(makeTag("NAME"));
					writer.insertChunk(makeTag("DATA"));
					writer.writeString(propertyTemplate, "propertyTemplate");
					writer.exitChunk();
					writer.exitForm();
				}
				if (statistics)
					writePlayerStatistics(writer);
				if (sound)
					writeSoundProperty(writer, sound);
				writer.exitForm();
			}
			writer.exitForm();
			writer.exitForm();
		});
	}

	std::string makeUnarmedAbility()
	{
		return SharedGameKitFiles::makeAbilityTemplate(SharedGameKitFiles::AbilityValues{"Punch", true, 2.5f, 0.5f, 5.0f});
	}

	std::string makePowerAbility()
	{
		return SharedGameKitFiles::makeAbilityTemplate(SharedGameKitFiles::AbilityValues{"Power Strike", true, 8.0f, 0.75f, 15.0f});
	}

	// Form "ABTP", chunk "0001": the ability template names to the chunk's end.
	std::string makePlayerAbilityTemplate()
	{
		// Two ability names in one chunk: the unarmed ability first, then the power ability.
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("ABTP"));
			writer.insertChunk(makeTag("0001"));
			writer.writeString(SampleKitFiles::cms_unarmedAbilityName, "abilityTemplate");
			writer.writeString(SampleKitFiles::cms_powerAbilityName, "abilityTemplate");
			writer.exitChunk();
			writer.exitForm();
		});
	}

	// Version "0002": the unarmed ability's and the advancement table's names, then no kill
	// messages.
	std::string makePlayerPropertyTemplate()
	{
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("PLAY"));
			writer.insertForm(makeTag("0002"));
			writer.insertChunk(makeTag("DATA"));
			// Matches the first ability in the player's ability template.
			writer.writeString(SampleKitFiles::cms_unarmedAbilityName, "unarmedAbility");
			writer.writeString(SharedGameKitFiles::cms_advancementTableName, "advancementTable");
			writer.exitChunk();
			// An empty KILL chunk: no kill messages.
			writer.insertChunk(makeTag("KILL"));
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
		});
	}

	// The character's appearance and, by name, the player property template, the default
	// motion template, the abilities, the default inventory template, the name tag and the
	// blob shadow, the skill, mission progress and goal templates, the quester's template and
	// the ability effect template, then the base statistics. Baselines come for the player, the
	// motion, the abilities, the inventory, the skills, the mission progress, the goals, the
	// quester and the effects, then the statistics.
	std::string makePlayerObjectTemplate()
	{
		// True asks for the base statistics inside PROP. No sound is given.
		return makeObjectTemplate(SampleKitFiles::cms_characterAppearanceName, {SampleKitFiles::cms_playerPropertyTemplateName, SharedGameKitFiles::cms_motionTemplateName, SampleKitFiles::cms_playerAbilityTemplateName,
			SharedGameKitFiles::cms_inventoryTemplateName, ClientPropertyKitFiles::cms_samplePlayerNameTemplateName, ClientPropertyKitFiles::cms_sampleShadowBlobTemplateName,
			SampleKitFiles::cms_playerSkillTemplateName, SampleKitFiles::cms_playerMissionProgressTemplateName, SampleKitFiles::cms_playerGoalTemplateName,
			SampleKitFiles::cms_questerPropertyTemplateName, SampleKitFiles::cms_playerAbilityEffectTemplateName}, true);
	}

	// The prop's boxes as a creature: its named AI property template, then the target box.
	std::string makeTrainingDummyTemplate()
	{
		// The dummy uses the prop's appearance, not the character's.
		return makeObjectTemplate(SampleKitFiles::cms_propAppearanceName, {SampleKitFiles::cms_trainingDummyAiTemplateName, ClientPropertyKitFiles::cms_defaultTargetTemplateName});
	}

	std::string makeTrainingDummyAiTemplate()
	{
		return SharedGameKitFiles::makeNamedAiPropertyTemplate(SampleKitFiles::cms_trainingDummyDisplayName);
	}

	std::string makeSampleCreatureTemplate()
	{
		// The sample creature reuses the character's appearance with its own AI template.
		return makeObjectTemplate(SampleKitFiles::cms_characterAppearanceName, {SampleKitFiles::cms_sampleCreatureAiTemplateName, ClientPropertyKitFiles::cms_defaultTargetTemplateName});
	}

	std::string makeSampleCreatureAiTemplate()
	{
		return SharedGameKitFiles::makeNamedAiPropertyTemplate(SampleKitFiles::cms_sampleCreatureDisplayName);
	}

	// A template kind without data: its form and an empty chunk "0000".
	std::string makeEmptyPropertyTemplate(char const (&tag)[5])
	{
		// The array type allows only a four-letter tag plus its terminator.
		return StarterDataKit::makeDataFile([&tag](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag(tag));
			writer.insertChunk(makeTag("0000"));
			writer.exitChunk();
			writer.exitForm();
		});
	}

	std::string makePlayerSkillTemplate() { return makeEmptyPropertyTemplate("SKIL"); }

	// A skill's ".skl" file: {description, ability, required level} per rank.
	struct SkillRank
	{
		char const * description;
		char const * ability;
		int32 requiredLevel;
	};

	std::string makeSkill(char const * const name, char const * const requiredSkill, int32 const requiredRank, std::vector<SkillRank> const & ranks)
	{
		// Captures by copy, including the ranks vector, so nothing depends on the caller's
		// temporaries.
		return StarterDataKit::makeDataFile([=](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("_SKL"));
			writer.insertForm(makeTag("0007"));
			writer.insertChunk(makeTag("DATA"));
			writer.writeString(name, "Name");
			writer.writeString("", "Icon");
			writer.writeString(requiredSkill, "Required Skill");
			// A required rank of 0 with an empty required skill, as in makeActiveSkill, names no
			// prerequisite.
			writer.writeInt32(requiredRank, "Required Skill Rank");
			writer.writeString("", "Required Character Flag");
			writer.writeString("", "Required Character Flag Description");
			writer.writeString("Passive", "Passive Description");
			writer.exitChunk();
			writer.insertChunk(makeTag("RANK"));
			for (SkillRank const & rank : ranks)
			{
				writer.writeString(rank.description, "rank description");
				writer.writeString(rank.ability, "rank abt");
				writer.writeString("", "rank passive aet");
				writer.writeInt32(rank.requiredLevel, "required character level");
			}
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
		});
	}

	std::string makeActiveSkill()
	{
		// Two ranks of the same power ability, at character levels 1 and 3.
		return makeSkill("Strike", "", 0, {{"A strong blow", SampleKitFiles::cms_powerAbilityName, 1}, {"A stronger blow", SampleKitFiles::cms_powerAbilityName, 3}});
	}

	std::string makePassiveSkill()
	{
		// Needs rank 1 of the active skill. Its one rank, at level 2, grants no ability.
		return makeSkill("Focus", SampleKitFiles::cms_activeSkillName, 1, {{"Steady hands", "", 2}});
	}
	std::string makePlayerMissionProgressTemplate() { return makeEmptyPropertyTemplate("MISP"); }
	std::string makePlayerGoalTemplate() { return makeEmptyPropertyTemplate("GOLP"); }

	std::string makePlayerAbilityEffectTemplate() { return makeEmptyPropertyTemplate("AETP"); }

	// ----------------------------------------------------------------------
	// The prop.

	std::string makeBoxGeometry(Box const & box)
	{
		return StarterDataKit::makeDataFile([&box](DataFileWriteInterface & writer) {
			// GEOM > "0000" > PRIM > "0001": shader, format, vertices, indices and a BOX chunk.
			// The four exits at the end close these forms.
			writer.insertForm(makeTag("GEOM"));
			writer.insertForm(makeTag("0000"));
			writer.insertForm(makeTag("PRIM"));
			writer.insertForm(makeTag("0001"));
			writer.insertChunk(makeTag("SHDR"));
			writer.writeString(cms_propShader, "shader");
			writer.exitChunk();
			writePositionColorFormat(writer);
			writer.insertChunk(makeTag("VRTX"));
			writer.writeInt32(8, "count");
			// Unlike writeSkeletalBox, the vertices carry no bone byte and are not offset: the box
			// is written in its own space.
			for (int i = 0; i < 8; ++i)
			{
				float position[3];
				corner(box, i, position);
				writePosition(writer, position);
				writer.writeUint32(box.color, "color");
			}
			writer.exitChunk();
			writer.insertChunk(makeTag("INDX"));
			writer.writeInt32(36, "count");
			for (uint16 const index : cms_boxIndices)
				writer.writeUint16(index, "index");
			writer.exitChunk();
			// The box's min and max, as given.
			writer.insertChunk(makeTag("BOX "));
			writePosition(writer, box.min);
			writePosition(writer, box.max);
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
		});
	}

	// The shared appearance form: no source, the render extent given, no collision or
	// occlusion extent.
	void writeAppearanceForm(DataFileWriteInterface & writer, Box const * const box)
	{
		writer.insertForm(makeTag("APPR"));
		// Appearance version "0000". It holds four parts in order: source, render extent, and then
		// two more extents.
		writer.insertForm(makeTag("0000"));
		writer.insertChunk(makeTag("SRC "));
		writer.writeString("", "source");
		writer.exitChunk();
		// Null gives a NULL extent, which is what composites pass.
		if (box)
		{
			// Both corners are enough for boundingSphere. Example: min (-1, 0, -1) and max (1, 2,
			// 1) give centre (0, 1, 0) and radius sqrt(12) / 2, about 1.73.
			std::vector<float> const points{box->min[0], box->min[1], box->min[2], box->max[0], box->max[1], box->max[2]};
			float centre[3];
			float radius = 0.0f;
			boundingSphere(points, centre, radius);
			writer.insertForm(makeTag("BOXE"));
			writer.insertChunk(makeTag("0000"));
			writePosition(writer, box->min);
			writePosition(writer, box->max);
			writePosition(writer, centre);
			writer.writeFloat(radius, "radius");
			writer.exitChunk();
			writer.exitForm();
		}
		else
		{
			writer.insertForm(makeTag("NULL"));
			writer.exitForm();
		}
		// The collision and occlusion extents are both NULL.
		for (int i = 0; i < 2; ++i)
		{
			writer.insertForm(makeTag("NULL"));
			writer.exitForm();
		}
		writer.exitForm();
		writer.exitForm();
	}

	std::string makeBoxMesh(Box const & box, char const * const geometry)
	{
		return StarterDataKit::makeDataFile([&box, geometry](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("MESH"));
			writer.insertForm(makeTag("0001"));
			// The mesh's extent comes from the same box as its geometry.
			writeAppearanceForm(writer, &box);
			writer.insertChunk(makeTag("GEOM"));
			writer.writeString(geometry, "geometry");
			writer.exitChunk();
			writer.insertForm(makeTag("PRIM"));
			writer.insertChunk(makeTag("0000"));
			// The same shader name fills both fields.
			writer.writeString(cms_propShader, "primitive");
			writer.writeString(cms_propShader, "shader");
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
		});
	}

	std::string makePropBlueGeometry() { return makeBoxGeometry(SampleKitFiles::cms_propBlueBox); }
	std::string makePropYellowGeometry() { return makeBoxGeometry(SampleKitFiles::cms_propYellowBox); }
	std::string makePropBlueMesh() { return makeBoxMesh(SampleKitFiles::cms_propBlueBox, cms_propBlueGeometryName); }
	std::string makePropYellowMesh() { return makeBoxMesh(SampleKitFiles::cms_propYellowBox, cms_propYellowGeometryName); }

	// Version "0002": each child's position, then its axes i, j and k (unrotated).
	// A composite's child: a mesh placed (without rotation) in the composite's space.
	struct CompositeChild
	{
		char const * mesh;
		// A reference to an array, so the child only refers to it. Every caller passes a
		// SampleKitFiles constant, which outlives the write.
		float const (&position)[3];
	};

	std::string makeComposite(std::vector<CompositeChild> const & children)
	{
		return StarterDataKit::makeDataFile([&children](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("CMPA"));
			writer.insertForm(makeTag("0002"));
			// No render extent for the composite itself.
			writeAppearanceForm(writer, nullptr);
			// Identity axes: every child keeps its mesh's orientation.
			float const axes[3][3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
			for (CompositeChild const & child : children)
			{
				// One APPR chunk per child: mesh name, position, then the axes i, j and k.
				writer.insertChunk(makeTag("APPR"));
				writer.writeString(child.mesh, "appearance");
				writePosition(writer, child.position);
				for (auto const & axis : axes)
					writePosition(writer, axis);
				writer.exitChunk();
			}
			writer.exitForm();
			writer.exitForm();
		});
	}

	std::string makePropComposite()
	{
		// The two meshes are placed at their own positions in the composite's space.
		return makeComposite({{cms_propBlueMeshName, SampleKitFiles::cms_propBluePosition}, {cms_propYellowMeshName, SampleKitFiles::cms_propYellowPosition}});
	}

	std::string makePropAppearance() { return makeRedirect(SampleKitFiles::cms_propCompositeName); }
	// The target template makes the prop one a tap can pick; it hums.
	std::string makePropObjectTemplate() { return makeObjectTemplate(SampleKitFiles::cms_propAppearanceName, {SampleKitFiles::cms_propEventTemplateName, ClientPropertyKitFiles::cms_sampleShadowBlobTemplateName, SampleKitFiles::cms_propDeathEffectName}, false, AudioKitFiles::cms_propHumSoundName); }

	// One entry: weight 1, the delay, sinking, no effect template.
	std::string makePropDeathEffect()
	{
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			// One DFXP chunk holds a single entry. Weight 1 is the whole weight, so the entry is
			// always picked.
			writer.insertForm(makeTag("DFXP"));
			writer.insertChunk(makeTag("0000"));
			writer.writeFloat(1.0f, "weight");
			writer.writeFloat(SampleKitFiles::cms_propDeathDelay, "delay");
			writer.writeBool(true, "sink");
			writer.writeString("", "objectTemplate");
			writer.exitChunk();
			writer.exitForm();
		});
	}

	// ----------------------------------------------------------------------
	// The quests' pieces.

	// The quester's template carries no data.
	std::string makeQuesterPropertyTemplate()
	{
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			// A bare form with no version or chunk inside.
			writer.insertForm(makeTag("QSTP"));
			writer.exitForm();
		});
	}

	// Version "0002": the default quest offered and completed, with no character flag.
	std::string makeNpcQuestsTemplate()
	{
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("QPRP"));
			writer.insertForm(makeTag("0002"));
			writer.insertChunk(makeTag("OFFR"));
			// The same quest is offered and completed by this NPC.
			writer.writeString(QuestKitFiles::cms_defaultQuestName, "offeredQuest");
			writer.exitChunk();
			writer.insertChunk(makeTag("CMPL"));
			writer.writeString(QuestKitFiles::cms_defaultQuestName, "completedQuest");
			writer.writeString("", "characterFlag");
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
		});
	}

	// Version "0008". The kit's client-effect event table names only "hit", "levelUp" and
	// "_onCreate": the enter and leave events are two of them, the lines play none.
	std::string makeNpcConversation()
	{
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("CVNP"));
			writer.insertForm(makeTag("0008"));
			writer.insertChunk(makeTag("DATA"));
			writer.writeInt32(0, "integerValue");
			writer.writeString(ImageKitFiles::cms_defaultIconName, "icon");
			// Both events come from the names the comment above lists.
			writer.writeString("levelUp", "enterEvent");
			writer.writeString("hit", "leaveEvent");
			// The quest markers rise by this height and already float over the head.
			writer.writeFloat(0.0f, "overheadHeight");
			writer.writeString(SampleKitFiles::cms_headHardpointName, "focusHardpoint");
			writer.exitChunk();
			writer.insertChunk(makeTag("NAME"));
			writer.writeString(SampleKitFiles::cms_npcName, "name");
			writer.exitChunk();
			// Each line is DITM > "0003" > DATA with an id, its text and two empty events.
			auto const writeLine = [&writer](int32 const id, char const * const text) {
				writer.insertForm(makeTag("DITM"));
				writer.insertForm(makeTag("0003"));
				writer.insertChunk(makeTag("DATA"));
				writer.writeInt32(id, "id");
				writer.writeString(text, "text");
				writer.writeString("", "npcEvent");
				writer.writeString("", "playerEvent");
				writer.exitChunk();
				writer.exitForm();
				writer.exitForm();
			};
			// The NPC's one line. The player's responses follow in PRSP, and their ids start again
			// at 1 there.
			writer.insertForm(makeTag("NPCR"));
			writeLine(1, SampleKitFiles::cms_npcLine);
			writer.exitForm();
			writer.insertForm(makeTag("PRSP"));
			writeLine(1, "Farewell.");
			writeLine(2, "Tell me more.");
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
		});
	}

	std::string makeNpcObjectTemplate()
	{
		// The character's appearance, plus quests, conversation, barks and the target template, so
		// the NPC can be picked.
		return makeObjectTemplate(SampleKitFiles::cms_characterAppearanceName,
			{SampleKitFiles::cms_npcQuestsTemplateName, SampleKitFiles::cms_npcConversationName, SampleKitFiles::cms_npcBarkPropertyName, ClientPropertyKitFiles::cms_defaultTargetTemplateName});
	}

	// ----------------------------------------------------------------------
	// Barks and the usable prop.

	std::string makeNpcBarkProperty()
	{
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("BRKP"));
			writer.insertForm(makeTag("0002"));
			writer.insertChunk(makeTag("DATA"));
			// No portrait or client-effect events. Only the height, name and bark list vary.
			writer.writeString("", "portraitAtlas");
			writer.writeString("", "portraitIconId");
			writer.writeString("", "clientEffectEvent1");
			writer.writeString("", "clientEffectEvent2");
			writer.writeFloat(SampleKitFiles::cms_npcBarkHeight, "overheadHeight");
			writer.exitChunk();
			writer.insertChunk(makeTag("NAME"));
			writer.writeString(SampleKitFiles::cms_npcName, "name");
			writer.exitChunk();
			writer.insertChunk(makeTag("BARK"));
			// One bark, named by file. Its text lives in the bark file written by makeSampleBark.
			writer.writeString(SampleKitFiles::cms_barkName, "bark");
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
		});
	}

	std::string makeSampleBark()
	{
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("BRKT"));
			writer.insertForm(makeTag("0002"));
			writer.insertChunk(makeTag("DATA"));
			// The glow plays on objects of the prop's object template.
			writer.writeString(SampleKitFiles::cms_glowEffectName, "Client Effect");
			writer.writeString(SampleKitFiles::cms_propObjectTemplateName, "Client Effect Target Object Template");
			writer.writeString(ClientGameKitFiles::cms_barkPopUpPageName, "UI Page");
			writer.writeString(ImageKitFiles::cms_defaultIconName, "Portrait");
			writer.exitChunk();
			writer.insertChunk(makeTag("NAME"));
			writer.writeString(SampleKitFiles::cms_npcName, "name");
			writer.exitChunk();
			writer.insertChunk(makeTag("BRKV"));
			// Two bark lines in one chunk, with no count.
			writer.writeString(SampleKitFiles::cms_barkFirstLine, "bark");
			writer.writeString(SampleKitFiles::cms_barkSecondLine, "bark");
			writer.exitChunk();
			// An empty COAO form.
			writer.insertForm(makeTag("COAO"));
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
		});
	}

	// The glow attached to the used prop, at the beginning and the completion.
	std::string makeUsableProperty()
	{
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("USAP"));
			writer.insertForm(makeTag("0008"));
			writer.insertChunk(makeTag("DATA"));
			writer.writeString(SampleKitFiles::cms_usableName, "displayName");
			writer.writeString("", "useAbility");
			// Usable within 10 units and offered from 60, and offered whenever in reach.
			writer.writeFloat(10.0f, "useDistance");
			writer.writeFloat(60.0f, "approachDistance");
			writer.writeFloat(SampleKitFiles::cms_usableHeight, "overheadHeight");
			writer.writeInt8(1, "offerWhenInReach");
			writer.exitChunk();
			writer.insertForm(makeTag("UCDA"));
			writer.insertChunk(makeTag("DATA"));
			writer.writeString("use", "category");
			writer.exitChunk();
			// The same chunk is written under both tags, so the glow plays at both moments,
			// attached to the target.
			for (Tag const tag : {makeTag("SBED"), makeTag("SCED")})
			{
				writer.insertChunk(tag);
				writer.writeString(SampleKitFiles::cms_glowEffectName, "effectTemplate");
				writer.writeInt8(1, "attachToTarget");
				writer.writeString("", "hardpoint");
				writer.exitChunk();
			}
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
		});
	}

	std::string makeUsableObjectTemplate() { return makeObjectTemplate(SampleKitFiles::cms_propAppearanceName, {SampleKitFiles::cms_usablePropertyName, ClientPropertyKitFiles::cms_defaultTargetTemplateName}); }

	// Each marker is a composite of one or two prop meshes at a marker position.
	std::string makeQuestInProgressMarkerAppearance() { return makeComposite({{cms_propBlueMeshName, SampleKitFiles::cms_questMarkerPosition}}); }
	std::string makeQuestAvailableMarkerAppearance() { return makeComposite({{cms_propYellowMeshName, SampleKitFiles::cms_questMarkerPosition}}); }
	std::string makeQuestReadyMarkerAppearance()
	{
		// The ready marker stacks yellow at the marker position and blue at the upper position.
		return makeComposite({{cms_propYellowMeshName, SampleKitFiles::cms_questMarkerPosition}, {cms_propBlueMeshName, SampleKitFiles::cms_questReadyMarkerUpperPosition}});
	}
	std::string makeQuestGuideArrowAppearance() { return makeComposite({{cms_propYellowMeshName, SampleKitFiles::cms_questGuideArrowPosition}}); }
	// No property list is passed, so the marker templates carry no PROP form.
	std::string makeQuestInProgressMarker() { return makeObjectTemplate(SampleKitFiles::cms_questInProgressMarkerAppearanceName); }
	std::string makeQuestAvailableMarker() { return makeObjectTemplate(SampleKitFiles::cms_questAvailableMarkerAppearanceName); }
	std::string makeQuestReadyMarker() { return makeObjectTemplate(SampleKitFiles::cms_questReadyMarkerAppearanceName); }
	std::string makeQuestGuideArrow() { return makeObjectTemplate(SampleKitFiles::cms_questGuideArrowAppearanceName); }

	// ----------------------------------------------------------------------
	// The prop's glow.

	// "_onCreate" plays the glow attached to the prop, always.
	std::string makePropEventTemplate()
	{
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			// CEFP > "0003" > CEFP: one event form with its DATA chunk and one EFFE entry.
			writer.insertForm(makeTag("CEFP"));
			writer.insertForm(makeTag("0003"));
			writer.insertForm(makeTag("CEFP"));
			writer.insertChunk(makeTag("DATA"));
			writer.writeString("_onCreate", "eventName");
			writer.writeBool(false, "playOneAtRandom");
			writer.exitChunk();
			writer.insertChunk(makeTag("EFFE"));
			writer.writeString(SampleKitFiles::cms_glowEffectName, "clientEffectTemplate");
			writer.writeBool(true, "attachToObject");
			writer.writeString("", "hardpointName");
			// Chance 1.0 with one entry.
			writer.writeFloat(1.0f, "chance");
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
		});
	}

	// The common form of tracks and modifiers: FORM "SETO" > CHUNK "0001".
	void writeTrackObject(DataFileWriteInterface & writer, char const * const name)
	{
		writer.insertForm(makeTag("SETO"));
		// Every track and modifier name is written with an empty callback, zero justification and
		// fixed colours.
		writer.insertChunk(makeTag("0001"));
		writer.writeString(name, "name");
		writer.writeString("", "callback");
		writer.writeInt32(0, "justification");
		writer.writeUint32(0xffffffffu, "trackColor");
		writer.writeUint32(0xff000000u, "trackTextColor");
		writer.exitChunk();
		writer.exitForm();
	}

	// FORM "SFXM" > FORM "0001": the track object, not single shot, for every player.
	void writeModifierBase(DataFileWriteInterface & writer, char const * const name)
	{
		writer.insertForm(makeTag("SFXM"));
		// SFXM > "0001" holds the track object, an EDGE form and an LCAL form.
		writer.insertForm(makeTag("0001"));
		writeTrackObject(writer, name);
		writer.insertForm(makeTag("EDGE"));
		writer.insertChunk(makeTag("0000"));
		writer.writeBool(false, "singleShot");
		writer.exitChunk();
		writer.exitForm();
		writer.insertForm(makeTag("LCAL"));
		writer.insertChunk(makeTag("0000"));
		writer.writeBool(false, "localPlayer");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
	}

	// A track: its kind's class name, FORM "STMP" with one modifier over the glow's window,
	// wrapped in the kind's own form and followed by its own blocks.
	void writeTrack(DataFileWriteInterface & writer, char const * const kind, char const * const kindForm, char const * const modifierKind, std::function<void(DataFileWriteInterface &)> const & modifier, std::function<void(DataFileWriteInterface &)> const & own,
		float const start = SampleKitFiles::cms_glowStart, float const end = SampleKitFiles::cms_glowEnd)
	{
		// Nesting: DATA holds an SFXC form with the class name, then SFXO > "0000" > the kind's
		// form > "0000" > STMP > "0000" > track object, TRCK > "0000" > SEMT > "0000" > MODC and
		// MODO.
		writer.insertForm(makeTag("DATA"));
		writer.insertForm(makeTag("SFXC"));
		writer.insertChunk(makeTag("0000"));
		writer.writeString(kind, "className");
		writer.exitChunk();
		writer.exitForm();
		writer.insertForm(makeTag("SFXO"));
		writer.insertForm(makeTag("0000"));
		writer.insertForm(tagFromText(kindForm));
		writer.insertForm(makeTag("0000"));
		writer.insertForm(makeTag("STMP"));
		writer.insertForm(makeTag("0000"));
		writeTrackObject(writer, kind);
		writer.insertForm(makeTag("TRCK"));
		writer.insertForm(makeTag("0000"));
		writer.insertForm(makeTag("SEMT"));
		writer.insertForm(makeTag("0000"));
		writer.insertForm(makeTag("MODC"));
		writer.insertChunk(makeTag("0000"));
		// The count is 1, and exactly one MODO form follows. A second modifier would need both the
		// count and another form.
		writer.writeUint32(1, "count");
		writer.exitChunk();
		writer.exitForm();
		writer.insertForm(makeTag("MODO"));
		writer.insertForm(makeTag("0000"));
		writer.insertForm(makeTag("CLSS"));
		writer.insertChunk(makeTag("0000"));
		writer.writeString(modifierKind, "className");
		writer.writeFloat(start, "start");
		writer.writeFloat(end, "end");
		writer.exitChunk();
		// The modifier callback writes inside CLSS, right after the class name and window chunk.
		modifier(writer);
		// Nine exits close CLSS, MODO's "0000", MODO, SEMT's "0000", SEMT, TRCK's "0000", TRCK,
		// STMP's "0000" and STMP.
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
		// The kind's own blocks go inside its "0000" form, after STMP. The five exits after it
		// close that form, the kind's form, SFXO's "0000", SFXO and DATA.
		own(writer);
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
	}

	// An appearance track playing the named appearance over the window.
	void writeAppearanceTrack(DataFileWriteInterface & writer, char const * const appearance, float const start, float const end)
	{
		// Each appearance track uses a modifier named "follow".
		writeTrack(
			writer, "AppearanceSubEffectTemplate", "SETA", "AppearanceSubEffectModifier", [](DataFileWriteInterface & w) { writeModifierBase(w, "follow"); },
			[appearance](DataFileWriteInterface & w) {
				w.insertForm(makeTag("CLNT"));
				w.insertChunk(makeTag("0000"));
				w.writeBool(true, "clientOnly");
				w.writeString(appearance, "templateFileName");
				w.writeString("", "hardpoint");
				w.exitChunk();
				w.exitForm();
			},
			start, end);
	}

	// Version "0004": an empty object part, not looping, then the sparks' appearance and the
	// colour multiplier, each over the window.
	std::string makeGlowEffect()
	{
		// The two tracks are written in the order they play in the effect file: sparks, then tint.
		return ClientEffectKitFiles::makeClientEffect("", [](DataFileWriteInterface & writer) {
			writeAppearanceTrack(writer, SampleKitFiles::cms_sparksAppearanceName, SampleKitFiles::cms_glowStart, SampleKitFiles::cms_glowEnd);
			writeTrack(
				writer, "ColorMultiplierSubEffectTemplate", "SETC", "ColorMultiplierSubEffectModifier",
				[](DataFileWriteInterface & w) {
					w.insertForm(makeTag("SFMC"));
					w.insertForm(makeTag("0000"));
					writeModifierBase(w, "tint");
					// The colour's bytes times 1, its alpha replaced by the multiplier's.
					float const (&m)[4] = SampleKitFiles::cms_glowMultiplier;
					// m[1], m[2] and m[3] must lie in [0, 1], or a shifted value spills into the
					// next byte. Example: {0.5, 1.0, 0.5, 0.0} gives red 255, green lround(127.5)
					// = 128 and blue 0, so the colour is 0xffff8000, with alpha 0.5.
					uint32 const color = 0xff000000u | (static_cast<uint32>(std::lround(m[1] * 255.0f)) << 16) | (static_cast<uint32>(std::lround(m[2] * 255.0f)) << 8) | static_cast<uint32>(std::lround(m[3] * 255.0f));
					w.insertChunk(makeTag("DATA"));
					// Start and end get the same values, so the tint stays constant over the
					// window.
					for (char const * const end : {"start", "end"})
					{
						w.writeUint32(color, (std::string(end) + "Color").c_str());
						w.writeFloat(1.0f, (std::string(end) + "Intensity").c_str());
						w.writeFloat(m[0], (std::string(end) + "Alpha").c_str());
					}
					w.exitChunk();
					w.exitForm();
					w.exitForm();
				},
				[](DataFileWriteInterface &) {});
		});
	}

	void writeVector(DataFileWriteInterface & writer, float const x, float const y, float const z, std::string const & name)
	{
		// Forwards to DataFileUtilities::writeVector, passing the name as a C string.
		DataFileUtilities::writeVector(writer, Vector(x, y, z), name.c_str());
	}

	// FORM "PMOD" > FORM "0000" around a modifier kind's form.
	void writeParticleModifier(DataFileWriteInterface & writer, std::function<void(DataFileWriteInterface &)> const & kind)
	{
		// The same PMOD > "0000" wrapper goes around each of the four modifier kinds below.
		writer.insertForm(makeTag("PMOD"));
		writer.insertForm(makeTag("0000"));
		kind(writer);
		writer.exitForm();
		writer.exitForm();
	}

	// A burst of sparks in the object's space: how long the emitter runs, the sphere they are
	// born in, their speed up out of the cone, their lifetime, size and birth rate, their shader.
	struct Sparkles
	{
		// emitting is both the effect's and the emitter's lifetime. lifetime is each spark's own.
		float emitting;
		float center[3];
		float radius;
		float speed;
		float coneAngle;
		float lifetime;
		float size;
		float rate;
		char const * shader;
	};

	// Version "0004" of the effect, one emitter ("0014") of sprites in the object's space: born
	// in the sphere (PSPM), sent up out of the cone (DCPM) at their speed, moved by their
	// velocity (PPPM) and faded from opaque to clear over their life (ACPM).
	std::string makeSparkles(Sparkles const & sparkles)
	{
		return StarterDataKit::makeDataFile([&sparkles](DataFileWriteInterface & writer) {
			float const emitting = sparkles.emitting;
			writer.insertForm(makeTag("PART"));
			writer.insertForm(makeTag("0004"));
			writer.insertChunk(makeTag("DATA"));
			writer.writeFloat(0.0f, "startTime");
			writer.writeFloat(0.0f, "loopDelay");
			// The same value is written as the emitter's lifetime below, so the effect and its one
			// emitter end together.
			writer.writeFloat(emitting, "lifetime");
			writer.writeFloat(0.0f, "rampUpTime");
			writer.writeInt32(1, "maximumNumberOfLoops");
			writer.writeFloat(1.0f, "sizeScale");
			writer.writeFloat(1.0f, "speedScale");
			writer.writeString("", "referenceAppearanceName");
			writer.writeString("", "referenceHardpointName");
			writeVector(writer, 0.0f, 0.0f, 0.0f, "referenceLocation");
			writer.writeString("", "targetAppearanceName");
			writeVector(writer, 0.0f, 0.0f, 0.0f, "targetLocation");
			writer.writeInt32(1, "numberOfEmitters");
			writer.exitChunk();

			writer.insertForm(makeTag("EMIT"));
			writer.insertForm(makeTag("0014"));
			writer.insertChunk(makeTag("DATA"));
			writer.writeString("sparks", "emitterName");
			writer.writeFloat(0.0f, "startTime");
			writer.writeFloat(0.0f, "loopDelay");
			writer.writeFloat(emitting, "lifetime");
			writer.writeFloat(-1.0f, "minimumEmitDistance");
			writer.writeFloat(sparkles.rate, "generationRate");
			writer.writeInt32(1, "maximumNumberOfLoops");
			// Twice the steady-state count, truncated. Example: rate 60 and lifetime 0.5 give 60.
			writer.writeInt32(static_cast<int32>(sparkles.rate * sparkles.lifetime * 2.0f), "maximumNumberOfParticles");
			writer.writeBool(false, "oneShot");
			writer.writeInt8(1, "particleSpace");
			writer.writeBool(true, "initialVelocityInLocalSpace");
			writer.writeBool(false, "multiplyAlphaByNormal");
			writer.writeFloat(0.25881904f, "alphaNormalCutoff");
			writer.writeBool(false, "multiplyColorByNormal");
			writer.writeFloat(0.25881904f, "colorNormalCutoff");
			writer.writeBool(false, "tileTrailUvs");
			writer.writeBool(false, "particlesOutliveEmitter");
			writeVector(writer, 0.0f, 0.0f, 0.0f, "position");
			writer.writeFloat(1.0f, "orientation.w");
			writer.writeFloat(0.0f, "orientation.x");
			writer.writeFloat(0.0f, "orientation.y");
			writer.writeFloat(0.0f, "orientation.z");
			writer.writeInt32(1, "particleType");
			writer.writeInt32(1, "particleOrientation");
			writer.writeInt32(1, "particleOriginLocation");
			writer.writeString("none", "hardpointName");
			writer.writeString(sparkles.shader, "shaderTemplate");
			writer.writeString("", "objectTemplate");
			writer.writeString("", "collisionTemplate");
			writeVector(writer, 0.0f, 0.0f, 0.0f, "bp.position");
			// Velocity is straight up at the spark's speed. The DCPM modifier then tilts it within
			// the cone.
			writeVector(writer, 0.0f, sparkles.speed, 0.0f, "bp.velocity");
			writeVector(writer, 0.0f, 0.0f, 0.0f, "bp.acceleration");
			// Sparks are the same size on every axis.
			writeVector(writer, sparkles.size, sparkles.size, sparkles.size, "bp.size");
			writer.writeFloat(sparkles.lifetime, "bp.lifetime");
			// Death criteria, then the nine particle and five emitter lists: two random
			// initializers, one elapsed-time and one particle-age modifier.
			int32 const counts[15] = {0, 2, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
			// The counts add up to four, and four PMOD forms follow in this order: two
			// initializers, PPPM, then ACPM.
			for (int32 const count : counts)
				writer.writeInt32(count, nullptr);
			writer.writeString("", "image atlas");
			writer.writeString("", "image id");
			writer.exitChunk();

			writeParticleModifier(writer, [&sparkles](DataFileWriteInterface & w) {
				w.insertForm(makeTag("PSPM"));
				w.insertForm(makeTag("0000"));
				w.insertForm(makeTag("SHAP"));
				w.insertForm(makeTag("0000"));
				w.insertForm(makeTag("SPSH"));
				w.insertChunk(makeTag("0000"));
				// Sparks are born anywhere inside the full sphere, with inner radius 0, around the
				// centre.
				writeVector(w, sparkles.center[0], sparkles.center[1], sparkles.center[2], "center");
				w.writeFloat(0.0f, "innerRadius");
				w.writeFloat(sparkles.radius, "outerRadius");
				w.exitChunk();
				w.exitForm();
				w.exitForm();
				w.exitForm();
				w.exitForm();
				w.exitForm();
			});
			writeParticleModifier(writer, [&sparkles](DataFileWriteInterface & w) {
				w.insertForm(makeTag("DCPM"));
				w.insertChunk(makeTag("0001"));
				// The cone opens around +y, from phi 0 up to the cone angle.
				writeVector(w, 0.0f, 1.0f, 0.0f, "direction");
				w.writeFloat(0.0f, "minPhi");
				w.writeFloat(sparkles.coneAngle, "maxPhi");
				w.writeBool(false, "phiFromParam");
				w.writeFloat(0.0f, "phiSnapSteps");
				w.writeBool(false, "thetaFromParam");
				w.writeBool(false, "thetaFromEmitter");
				w.writeFloat(0.0f, "thetaSnapSteps");
				w.writeFloat(1.0f, "paramFactor");
				w.exitChunk();
				w.exitForm();
			});
			writeParticleModifier(writer, [](DataFileWriteInterface & w) {
				// A bare form with no version or data.
				w.insertForm(makeTag("PPPM"));
				w.exitForm();
			});
			writeParticleModifier(writer, [](DataFileWriteInterface & w) {
				w.insertForm(makeTag("ACPM"));
				w.insertForm(makeTag("0000"));
				w.insertForm(makeTag("PLCF"));
				w.insertChunk(makeTag("0001"));
				w.writeBool(false, "smooth");
				w.writeBool(false, "wrap");
				for (float const bound : {0.0f, 1.0f, 0.0f, 1.0f})
					w.writeFloat(bound, nullptr);
				w.writeInt32(2, "count");
				// Two points, (0, 1) and (1, 0), for the fade described above.
				for (float const value : {0.0f, 1.0f, 1.0f, 0.0f})
					w.writeFloat(value, nullptr);
				w.exitChunk();
				w.exitForm();
				w.exitForm();
				w.exitForm();
			});
			// Four exits close EMIT's "0014", EMIT, PART's "0004" and PART.
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
		});
	}

	// The prop's sparks: the emitter runs for two thirds of the glow's window, so the last
	// sparks die as it ends.
	std::string makeSparks()
	{
		using namespace SampleKitFiles;
		// Example: a glow ending at 3 with sparks that live 1 gives an emitter that runs for 2, so
		// a spark born at 2 dies at 3.
		return makeSparkles({cms_glowEnd - cms_sparksLifetime, {cms_sparksCenter[0], cms_sparksCenter[1], cms_sparksCenter[2]}, cms_sparksRadius, cms_sparksSpeed, cms_sparksConeAngle, cms_sparksLifetime, cms_sparksSize, cms_sparksGenerationRate, cms_sparksShaderName});
	}

	// The tap-to-move marker: a quick puff of sparks of its own colour low over the ground
	// where the player tapped.
	std::string makeTapMarker()
	{
		using namespace SampleKitFiles;
		// Sparks rise at 0.3 within a cone of 0.3, are 0.1 in size and are born at 60 per unit
		// time, 0.05 above the ground.
		return makeSparkles({cms_tapMarkerEmitting, {0.0f, 0.05f, 0.0f}, cms_tapMarkerRadius, 0.3f, 0.3f, cms_tapMarkerLifetime, 0.1f, 60.0f, cms_tapMarkerShaderName});
	}

	// The marker's sparks over their window.
	std::string makeTapMarkerEffect()
	{
		using namespace SampleKitFiles;
		return ClientEffectKitFiles::makeClientEffect("", [](DataFileWriteInterface & writer) {
			// The window runs from 0 to emitting plus lifetime, so it lasts until the last spark
			// born has died.
			writeAppearanceTrack(writer, cms_tapMarkerAppearanceName, 0.0f, cms_tapMarkerEmitting + cms_tapMarkerLifetime);
		});
	}

	// The world view's effect holds the marker as a nested effect of an object track, which
	// is loaded when a tap first plays it: the world view's construction loads no appearance.
	std::string makeTapMoveEffect()
	{
		using namespace SampleKitFiles;
		// Wraps the tap marker effect in an object track named "place", over the same window as
		// the marker's sparks.
		return ClientEffectKitFiles::makeClientEffect("", [](DataFileWriteInterface & writer) {
			writeTrack(
				writer, "ObjectSubEffectTemplate", "OSET", "ObjectSubEffectModifier", [](DataFileWriteInterface & w) { writeModifierBase(w, "place"); },
				[](DataFileWriteInterface & w) {
					// The object kind's own block is a DATA chunk that names the nested effect
					// file and an empty hardpoint.
					w.insertChunk(makeTag("DATA"));
					w.writeString(cms_tapMarkerEffectName, "templateFileName");
					w.writeString("", "hardpoint");
					w.exitChunk();
				},
				0.0f, cms_tapMarkerEmitting + cms_tapMarkerLifetime);
		});
	}

	// The default effect, its "MAIN" texture the spark's.
	std::string makeSparksShader()
	{
		// The sparks' shader and texture are linked only by this texture name.
		return ShaderKitFiles::makeShaderTemplate(ShaderKitFiles::cms_defaultEffectName, SampleKitFiles::cms_sparksTextureName);
	}

	// 2 x 2 of one colour (the file's bytes are R, G, B, A).
	std::string makeFlatTexture(unsigned int const argb)
	{
		TextureKitFiles::DdsFile file;
		file.width = 2;
		file.height = 2;
		// Swaps red and blue so the little-endian bytes run R, G, B, A. Example: 0xff204060
		// becomes 0xff604020, whose bytes are 20 40 60 ff.
		uint32_t const rgba = ((argb >> 16) & 0xffu) | (argb & 0xff00u) | ((argb & 0xffu) << 16) | (argb & 0xff000000u);
		// Four texels for the 2 x 2 size above.
		for (int i = 0; i < 4; ++i)
			TextureKitFiles::appendLittleEndian32(file.data, rgba);
		return file.write();
	}

	std::string makeSparksTexture()
	{
		return makeFlatTexture(SampleKitFiles::cms_sparksColor);
	}

	std::string makeTapMarkerShader()
	{
		return ShaderKitFiles::makeShaderTemplate(ShaderKitFiles::cms_defaultEffectName, SampleKitFiles::cms_tapMarkerTextureName);
	}

	std::string makeTapMarkerTexture()
	{
		return makeFlatTexture(SampleKitFiles::cms_tapMarkerColor);
	}
}

using namespace SampleKitFilesNamespace;

// Two keyframes, frames 0 and 30, each holding the shoulder at its bind position, turned by the
// rotation. Keys are bone transforms in the parent bone's space.
std::string SampleKitFiles::makeCharacterIdle(float const (&shoulderRotation)[4])
{
	return StarterDataKit::makeDataFile([&shoulderRotation](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("KANI"));
		writer.insertForm(makeTag("0006"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeString(cms_characterSkeletonName, "skeleton");
		// Two bones, listed by index and name in the same order as the mesh's bone map.
		writer.writeInt16(2, "boneCount");
		writer.writeInt16(0, "boneIndex");
		writer.writeString("root", "boneName");
		writer.writeInt16(1, "boneIndex");
		writer.writeString(cms_shoulderBoneName, "boneName");
		writer.writeInt8(0, "masterNode");
		writer.exitChunk();
		// Both frames hold the same key, so the shoulder stays still across the loop.
		for (int16 const frame : {0, 30})
		{
			writer.insertChunk(makeTag("KFRM"));
			writer.writeInt16(frame, "frame");
			// A full key of the shoulder.
			writer.writeInt8(0, "type");
			// Only bone 1, the shoulder, is keyed. The root gets no key.
			writer.writeInt16(1, "bone");
			writePosition(writer, cms_shoulderPosition);
			writeQuaternion(writer, shoulderRotation);
			writer.exitChunk();
		}
		writer.exitForm();
		writer.exitForm();
	});
}

std::vector<StarterDataKit::File> const & SampleKitFiles::getFiles()
{
	// Built on the first call as a function-local static. Every file a sample template names by
	// file must appear here or in another kit list.
	static std::vector<StarterDataKit::File> const files{
		{cms_characterSkeletonName, &makeCharacterSkeleton},
		{cms_characterMeshName, &makeCharacterMesh},
		{cms_characterIdleName, &SampleKitFilesNamespace::makeCharacterIdle},
		{cms_characterHierarchyName, &makeCharacterHierarchy},
		{cms_characterTableName, &makeCharacterTable},
		{cms_characterTemplateName, &makeCharacterTemplate},
		{cms_characterAppearanceName, &makeCharacterAppearance},
		{cms_playerPropertyTemplateName, &makePlayerPropertyTemplate},
		{cms_playerObjectTemplateName, &makePlayerObjectTemplate},
		{cms_playerSkillTemplateName, &makePlayerSkillTemplate},
		{cms_playerMissionProgressTemplateName, &makePlayerMissionProgressTemplate},
		{cms_playerGoalTemplateName, &makePlayerGoalTemplate},
		{cms_playerAbilityEffectTemplateName, &makePlayerAbilityEffectTemplate},
		{cms_unarmedAbilityName, &makeUnarmedAbility},
		{cms_powerAbilityName, &makePowerAbility},
		{cms_playerAbilityTemplateName, &makePlayerAbilityTemplate},
		{cms_activeSkillName, &makeActiveSkill},
		{cms_passiveSkillName, &makePassiveSkill},
		{cms_trainingDummyAiTemplateName, &makeTrainingDummyAiTemplate},
		{cms_trainingDummyTemplateName, &makeTrainingDummyTemplate},
		{cms_propBlueGeometryName, &makePropBlueGeometry},
		{cms_propYellowGeometryName, &makePropYellowGeometry},
		{cms_propBlueMeshName, &makePropBlueMesh},
		{cms_propYellowMeshName, &makePropYellowMesh},
		{cms_propCompositeName, &makePropComposite},
		{cms_propAppearanceName, &makePropAppearance},
		{cms_propObjectTemplateName, &makePropObjectTemplate},
		{cms_propEventTemplateName, &makePropEventTemplate},
		{cms_propDeathEffectName, &makePropDeathEffect},
		{cms_glowEffectName, &makeGlowEffect},
		{cms_sparksAppearanceName, &makeSparks},
		{cms_sparksShaderName, &makeSparksShader},
		{cms_sparksTextureName, &makeSparksTexture},
		{cms_tapMoveEffectName, &makeTapMoveEffect},
		{cms_tapMarkerEffectName, &makeTapMarkerEffect},
		{cms_tapMarkerAppearanceName, &makeTapMarker},
		{cms_tapMarkerShaderName, &makeTapMarkerShader},
		{cms_tapMarkerTextureName, &makeTapMarkerTexture},
		{cms_questerPropertyTemplateName, &makeQuesterPropertyTemplate},
		{cms_npcQuestsTemplateName, &makeNpcQuestsTemplate},
		{cms_npcConversationName, &makeNpcConversation},
		{cms_npcObjectTemplateName, &makeNpcObjectTemplate},
		{cms_npcBarkPropertyName, &makeNpcBarkProperty},
		{cms_barkName, &makeSampleBark},
		{cms_usablePropertyName, &makeUsableProperty},
		{cms_usableObjectTemplateName, &makeUsableObjectTemplate},
		{cms_questInProgressMarkerAppearanceName, &makeQuestInProgressMarkerAppearance},
		{cms_questAvailableMarkerAppearanceName, &makeQuestAvailableMarkerAppearance},
		{cms_questReadyMarkerAppearanceName, &makeQuestReadyMarkerAppearance},
		{cms_questGuideArrowAppearanceName, &makeQuestGuideArrowAppearance},
		{cms_questInProgressMarkerName, &makeQuestInProgressMarker},
		{cms_questAvailableMarkerName, &makeQuestAvailableMarker},
		{cms_questReadyMarkerName, &makeQuestReadyMarker},
		{cms_questGuideArrowName, &makeQuestGuideArrow},
	};
	return files;
}

std::vector<StarterDataKit::File> const & SampleKitFiles::getCreatureFiles()
{
	// The sample creature's two files are kept in their own list, apart from getFiles.
	static std::vector<StarterDataKit::File> const files{
		{cms_sampleCreatureAiTemplateName, &makeSampleCreatureAiTemplate},
		{cms_sampleCreatureTemplateName, &makeSampleCreatureTemplate},
	};
	return files;
}
