/*
 * Reads, writes, checks and edits one ability definition, whose values all live in a single Fields
 * struct. load reads an "_ABT" form holding one version form ("0020" to "0040"). The version
 * decides which DATA fields exist and which sub-forms or chunks follow, and older layouts are
 * converted into the current fields. save always writes the version 40 layout in the same order
 * that load expects for 40. encodeData and decodeData map the same fields to an editor DataEncoder
 * under the labels below. validate only warns. Charge accessors count levels from 1 for templates
 * and effects, but from 0 for times and client effects.
 */
#include "shared/ability/AbilityTemplate.h"

#include "shared/ability/AbilityActivationStrategyTemplate.h"
#include "shared/ability/AbilityActivationStrategyTemplateFactory.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/ability/AbilityTemplateList.h"
#include "shared/ability/AbilityTimerTable.h"
#include "shared/ability/abilityAction/AbilityActionFactory.h"
#include "shared/ability/activation/ProjectileAbilityActivationStrategyTemplate.h"
#include "shared/ability/activation/WaitAbilityActivationStrategyTemplate.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/player/CharacterFlagTable.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/statistic/StatisticData.h"
#include "shared/player/statistic/StatisticEvents.h"

#include "shared/clientEffect/ClientEffectEventTable.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/core/StringUtilities.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/FileResourceExistsValidator.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/objectAction/ObjectActionFactory.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace AbilityTemplateNamespace
{
	// The position in each array is the numeric value that names convert to and from, and index 0
	// is the invalid entry. Files store these names, so moving an entry changes which value an
	// existing file's text maps to.
	char const * const cs_interruptTypeNames[] = {"AIT_invalid", "AIT_damage", "AIT_movement", "AIT_abilityCast", "AIT_explicit"};
	char const * const cs_interruptStageNames[] = {"AIS_invalid", "AIS_activation", "AIS_charge"};

	template <size_t Count>
	char const * getInterruptName(char const * const (&names)[Count], int32 const value)
	{
		// Zero, negative and too-large values all return names[0]. For example, 7 on the type
		// array returns "AIT_invalid".
		return value > 0 && static_cast<size_t>(value) < Count ? names[value] : names[0];
	}

	template <size_t Count>
	int32 findInterruptName(char const * const (&names)[Count], char const * const name)
	{
		// The match ignores case, so "ait_DAMAGE" gives 1. A null name or a name not in the array
		// gives 0, the invalid value.
		for (size_t value = 0; value < Count; ++value)
			if (name && StringUtilities::compareNoCase(names[value], name) == 0)
				return static_cast<int32>(value);
		return 0;
	}

	Tag const cms_abtTag = makeTag("_ABT");
	Tag const cms_abtDataTag = makeTag("DATA");
	Tag const cms_abtManaCostTag = makeTag("MCST");
	Tag const cms_abtHealthCostTag = makeTag("HCST");
	Tag const cms_abtChargeTag = makeTag("CHRG");
	Tag const cms_abtActivationTag = makeTag("ACTV");
	Tag const cms_abtInterruptTag = makeTag("ABIT");
	Tag const cms_abtTimerTag = makeTag("ATIM");
	Tag const cms_abtActionTag = makeTag("ABAC");
	Tag const cms_abtCasterEffectTag = makeTag("CAET");
	Tag const cms_abtTargetEffectTag = makeTag("TAET");
	Tag const cms_abtPrerequisiteTag = makeTag("AOBP");
	Tag const cms_abtCasterInterruptActionTag = makeTag("CIOA");
	Tag const cms_abtTargetInterruptActionTag = makeTag("TIOA");

	int const cms_abtOldestVersion = 20;
	int const cms_abtNewestVersion = 40;

	// "0020" to "0040" as 20 to 40; anything else as -1.
	int abtVersion(Tag const tag)
	{
		// Builds each candidate tag's text from the number, so 37 becomes "0037", and compares it
		// with the tag. Only 20 through 40 are recognized.
		for (int version = cms_abtOldestVersion; version <= cms_abtNewestVersion; ++version)
		{
			char const text[5] = {'0', '0', static_cast<char>('0' + version / 10), static_cast<char>('0' + version % 10), '\0'};
			if (tag == makeTag(text))
				return version;
		}
		return -1;
	}

	// The labels of the written file and of the editor.
	char const * const cms_abtNameLabel = "Name";
	char const * const cms_abtManaCostLabel = "Mana Cost";
	char const * const cms_abtHealthCostLabel = "Health Cost";
	char const * const cms_abtIgnorableLabel = "Ignorable";
	char const * const cms_abtChargeLevelsLabel = "Charge Levels";
	char const * const cms_abtChargeTemplateLabel = "Ability Template";
	char const * const cms_abtChargeTimeLabel = "Time";
	char const * const cms_abtChargeClientEffectLabel = "ClientEffectObjectTemplate";
	char const * const cms_abtChargeInterruptEventLabel = "Interrupt ClientEffectEvent";
	// This one label is shared by the effect entries of both effect lists and by each charge
	// level's effect template, in the file and in the editor.
	char const * const cms_abtEffectTemplateLabel = "AbilityEffectTemplate";
	char const * const cms_abtActivationStrategyLabel = "Activation Strategy";
	char const * const cms_abtRechargeTimersLabel = "recharge timers";
	char const * const cms_abtTimerLabel = "timer";
	char const * const cms_abtDurationLabel = "duration";
	char const * const cms_abtIconLabel = "Icon";
	char const * const cms_abtDescriptionLabel = "Description";
	char const * const cms_abtTargetEnemyLabel = "Target Enemy";
	char const * const cms_abtTargetFriendlyLabel = "Target Friendly";
	char const * const cms_abtTargetNpcLabel = "Target Npc";
	char const * const cms_abtTargetMultiLabel = "Target Multi";
	char const * const cms_abtCanMissLabel = "Can Miss";
	char const * const cms_abtCanBeDodgedLabel = "Can Be Dodged";
	char const * const cms_abtAutoAttackLabel = "Auto Attack When Cast";
	char const * const cms_abtTargetMinimumLabel = "Target Minimum";
	char const * const cms_abtTargetMaximumLabel = "Target Maximum";
	char const * const cms_abtTargetRangeLabel = "Target Range";
	char const * const cms_abtConeWidthLabel = "Target Cone Width (Degrees)";
	char const * const cms_abtAoeRangeLabel = "Target Area Of Effect Range";
	char const * const cms_abtAoeEventLabel = "Target Area Of Effect ClientEffectEvent";
	char const * const cms_abtBeamWidthLabel = "Beam Width";
	char const * const cms_abtAutoMoveRangeLabel = "AutoMove Range";
	char const * const cms_abtCastWhileMovingLabel = "Allow Cast While Moving";
	char const * const cms_abtCasterPrerequisiteLabel = "Caster Prerequisite";
	char const * const cms_abtTargetPrerequisiteLabel = "Target Prerequisite";
	char const * const cms_abtCharacterFlagLabel = "Character Flag When Ability Castable";
	char const * const cms_abtCasterStartEventLabel = "Caster Start Activation ClientEffectEvent";
	char const * const cms_abtCasterEndEventLabel = "Caster End Activation ClientEffectEvent";
	char const * const cms_abtTargetEventLabel = "Target ClientEffectEvent";
	char const * const cms_abtInterruptibleByLabel = "Interruptible By";
	char const * const cms_abtInterruptTypeLabel = "Interrupt Type";
	char const * const cms_abtInterruptStageLabel = "Interrupt Stage";
	char const * const cms_abtInterruptChanceLabel = "Interrupt Chance";
	char const * const cms_abtAbilityActionLabel = "AbilityAction";
	char const * const cms_abtCasterInterruptActionsLabel = "Caster Interrupt ObjectActions";
	char const * const cms_abtTargetInterruptActionsLabel = "Target Interrupt ObjectActions";
	char const * const cms_abtCasterEffectsLabel = "Caster AbilityEffectTemplates";
	char const * const cms_abtTargetEffectsLabel = "Target AbilityEffectTemplates";
	char const * const cms_abtChanceLabel = "Chance";

	// The duration the editor proposes for a new recharge timer.
	float const cms_abtNewTimerDuration = 10.0f;

	template <typename Resource>
	CrcString abtNameOf(std::shared_ptr<Resource const> const & resource)
	{
		// A null resource gives an empty name, so an unset reference is written and shown as an
		// empty file name.
		return resource ? resource->getName() : CrcString();
	}

	std::shared_ptr<ObjectTemplate const> abtFetchClientEffectObjectTemplate(CrcString const & name)
	{
		// Only a client fetches the template. Elsewhere, or for an empty name, the charge level
		// keeps null, and abtNameOf later gives an empty name for it.
		return Os::isClient() && !name.isEmpty() ? ObjectTemplateList::fetch(name) : nullptr;
	}

	std::shared_ptr<AbilityEffectTemplate const> abtFetchEffectTemplateIfNamed(CrcString const & name)
	{
		// An empty name gives null without a lookup. abtReadEffectTemplates and
		// abtDecodeEffectTemplates, by contrast, fetch every name they read, even an empty one.
		return name.isEmpty() ? nullptr : AbilityEffectTemplateList::fetch(name);
	}

	void abtReadEffectTemplates(DataFileReadInterface & reader, Tag const tag, std::vector<AbilityTemplate::EffectTemplateChance> & effects)
	{
		// The chunk is a run of (name, float chance) pairs read until its end, so an empty chunk
		// adds nothing. Entries are appended, so the caller clears the list first, as load does.
		reader.enterChunk(tag);
		while (!reader.isAtEndOfChunk())
		{
			CrcString name;
			reader.readString(name);
			AbilityTemplate::EffectTemplateChance effect;
			effect.effectTemplate = AbilityEffectTemplateList::fetch(name);
			effect.chance = reader.readFloat();
			effects.push_back(std::move(effect));
		}
		reader.exitChunk();
	}

	void abtWriteEffectTemplates(DataFileWriteInterface & writer, Tag const tag, std::vector<AbilityTemplate::EffectTemplateChance> const & effects)
	{
		// The chunk is written even for an empty list, because load enters both effect chunks
		// without the optional flag.
		writer.insertChunk(tag);
		for (AbilityTemplate::EffectTemplateChance const & effect : effects)
		{
			writer.writeString(abtNameOf(effect.effectTemplate), cms_abtEffectTemplateLabel);
			writer.writeFloat(effect.chance, cms_abtChanceLabel);
		}
		writer.exitChunk();
	}

	void abtReadPrerequisites(DataFileReadInterface & reader, ObjectPrerequisite::List & prerequisites)
	{
		// The form is entered as required. The factory reads entries until the form ends, and any
		// entry it returns as null is dropped.
		reader.enterForm(cms_abtPrerequisiteTag);
		while (!reader.isAtEndOfForm())
			if (std::shared_ptr<ObjectPrerequisite const> const prerequisite = ObjectPrerequisiteFactory::create(reader))
				prerequisites.push_back(prerequisite);
		reader.exitForm();
	}

	void abtWritePrerequisites(DataFileWriteInterface & writer, ObjectPrerequisite::List const & prerequisites)
	{
		// Written even when empty: for version 35 and later, load enters both prerequisite forms
		// as required. Null prerequisites are skipped.
		writer.insertForm(cms_abtPrerequisiteTag);
		for (std::shared_ptr<ObjectPrerequisite const> const & prerequisite : prerequisites)
			if (prerequisite)
				prerequisite->write(writer);
		writer.exitForm();
	}

	void abtReadInterruptActions(DataFileReadInterface & reader, Tag const tag, ObjectAction::List & actions)
	{
		// The optional enter lets files without the form load with an empty list. This pairs with
		// the writer, which leaves the form out for an empty list.
		if (!reader.enterForm(tag, true))
			return;
		ObjectActionFactory::readObjectActions(actions, reader);
		reader.exitForm();
	}

	void abtWriteInterruptActions(DataFileWriteInterface & writer, Tag const tag, ObjectAction::List const & actions)
	{
		// An empty list writes nothing at all, and load's optional enter then reads it back as
		// empty.
		if (actions.empty())
			return;
		writer.insertForm(tag);
		ObjectActionFactory::writeObjectActions(actions, writer);
		writer.exitForm();
	}

	std::vector<CrcString> abtWithEmptyFirst(std::vector<CrcString> const & names)
	{
		// The editor's event choices get an empty first choice meaning none. For example, events
		// {A, B} become {"", A, B}.
		std::vector<CrcString> choices(1, CrcString());
		choices.insert(choices.end(), names.begin(), names.end());
		return choices;
	}

	template <size_t N>
	std::vector<CrcString> abtNameChoices(char const * const (&names)[N])
	{
		// Keeps every name, including the invalid one at index 0, so a stored invalid value can
		// still be shown as a choice.
		return std::vector<CrcString>(std::begin(names), std::end(names));
	}

	float abtSumDamage(AbilityAction::List const & actions, float (AbilityAction::*const damage)(StatisticData const &, int) const, StatisticData const & statistics, int const level)
	{
		// Takes a pointer to a member so the same loop serves minimum and maximum damage. Null
		// actions add nothing, and an empty list sums to 0.
		float sum = 0.0f;
		for (std::shared_ptr<AbilityAction const> const & action : actions)
			if (action)
				sum += ((*action).*damage)(statistics, level);
		return sum;
	}

	void abtAddEffectStatistics(std::vector<AbilityTemplate::EffectTemplateChance> const & effects, StatisticData & total)
	{
		// Each effect's statistic modifications are added once, whatever its chance. Null effect
		// templates are skipped.
		for (AbilityTemplate::EffectTemplateChance const & effect : effects)
			if (effect.effectTemplate)
				total.add(effect.effectTemplate->getStatisticModifications());
	}

	void abtEncodeEffectTemplates(DataEncoder & encoder, char const * const label, std::vector<AbilityTemplate::EffectTemplateChance> const & effects)
	{
		// This element, with an empty file name, is the blank row the list offers for a new entry.
		// The real entries follow, one element each.
		DataEncoder elementTemplate;
		elementTemplate.setFileName(cms_abtEffectTemplateLabel, "Select AbilityEffectTemplate", "abilityeffect", CrcString(), true);
		std::vector<DataEncoder> elements(effects.size());
		for (size_t index = 0; index < effects.size(); ++index)
		{
			elements[index].setFileName(cms_abtEffectTemplateLabel, "Select AbilityEffectTemplate", "abilityeffect", abtNameOf(effects[index].effectTemplate), false);
			elements[index].setFloat(cms_abtChanceLabel, effects[index].chance);
		}
		encoder.setList(label, elementTemplate, elements);
	}

	void abtDecodeEffectTemplates(DataEncoder const & encoder, char const * const label, std::vector<AbilityTemplate::EffectTemplateChance> & effects)
	{
		// The list is cleared and then rebuilt from the encoder. An element without a chance keeps
		// EffectTemplateChance's own default for it.
		effects.clear();
		std::vector<DataEncoder> elements;
		encoder.getList(label, elements);
		for (DataEncoder const & element : elements)
		{
			CrcString name;
			element.getFileName(cms_abtEffectTemplateLabel, name);
			AbilityTemplate::EffectTemplateChance effect;
			effect.effectTemplate = AbilityEffectTemplateList::fetch(name);
			element.getFloat(cms_abtChanceLabel, effect.chance);
			effects.push_back(std::move(effect));
		}
	}
}

using namespace AbilityTemplateNamespace;

char const * getAbilityInterruptTypeName(AbilityInterruptType const type)
{
	return getInterruptName(cs_interruptTypeNames, type);
}

char const * getAbilityInterruptStageName(AbilityInterruptStage const stage)
{
	return getInterruptName(cs_interruptStageNames, stage);
}

// Text written by save comes back through here, ignoring case. Unknown text becomes value 0, which
// validate warns about.
AbilityInterruptType findAbilityInterruptType(char const * const name)
{
	return static_cast<AbilityInterruptType>(findInterruptName(cs_interruptTypeNames, name));
}

AbilityInterruptStage findAbilityInterruptStage(char const * const name)
{
	return static_cast<AbilityInterruptStage>(findInterruptName(cs_interruptStageNames, name));
}

// ======================================================================

char const * const AbilityTemplate::cms_damageReportName = "View Damage by Level";

// When the file cannot be opened, the template keeps its default-constructed fields and nothing is
// loaded.
AbilityTemplate::AbilityTemplate(CrcString const & fileName) :
	FileResource(fileName),
	m_fields()
{
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(fileName, false, true);
	if (reader)
		load(*reader);
}

AbilityTemplate::AbilityTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	FileResource(fileName),
	m_fields()
{
	load(reader);
}

AbilityTemplate::~AbilityTemplate() = default;

// When the file cannot be opened, the current fields stay as they are.
void AbilityTemplate::reload()
{
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getFileName(), false, true);
	if (reader)
		load(*reader);
}

void AbilityTemplate::load(DataFileReadInterface & reader)
{
	// Scalars the version lacks keep their values; the lists start empty.
	Fields fields = m_fields;
	fields.chargeLevels.clear();
	fields.rechargeTimers.clear();
	fields.abilityActions.clear();
	fields.casterEffectTemplates.clear();
	fields.targetEffectTemplates.clear();
	fields.interrupts.clear();
	fields.casterPrerequisites.clear();
	fields.targetPrerequisites.clear();
	fields.casterInterruptObjectActions.clear();
	fields.targetInterruptObjectActions.clear();

	// The outer form is entered, and then the tag of the single version form inside it is read to
	// choose the layout.
	reader.enterForm(cms_abtTag);
	Tag const versionTag = reader.getCurrentTag();
	int const version = abtVersion(versionTag);
	// If reporting returns, reading goes on with -1. That value passes every "version <= N" test
	// and no "version >= N" test, so it takes the oldest layout.
	if (version < 0)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(versionTag);

	// DATA, with what each older version lacks or holds besides.
	float activationTime = 0.0f;
	bool projectileStationary = false;
	CrcString projectileName;
	std::vector<CrcString> hardpoints;
	CrcString chargeTemplateName;
	float chargeTime = 0.0f;
	CrcString chargeInterruptEvent;

	reader.enterChunk(cms_abtDataTag);
	reader.readString(fields.displayName);
	// Up to version 35 the costs are constant floats in DATA. From 36 on they are formulas in
	// their own forms. The health cost only exists from 23, so versions 20 to 22 keep the health
	// cost that was already in m_fields.
	if (version <= 35)
	{
		fields.manaCost.setConstant(reader.readFloat());
		if (version >= 23)
			fields.healthCost.setConstant(reader.readFloat());
	}
	fields.ignorable = reader.readBool();
	// Versions 24 to 30 kept one charge in DATA. Its client effect name is read only to move past
	// it. The interrupt event was added in 25.
	if (version >= 24 && version <= 30)
	{
		chargeTime = reader.readFloat();
		reader.readString(chargeTemplateName);
		CrcString ignoredClientEffect;
		reader.readString(ignoredClientEffect);
		if (version >= 25)
			reader.readString(chargeInterruptEvent);
	}
	if (version <= 29)
		activationTime = reader.readFloat();
	reader.readString(fields.icon);
	if (version >= 22)
		reader.readString(fields.description);
	fields.targetEnemy = reader.readBool();
	fields.targetFriendly = reader.readBool();
	if (version >= 29)
		fields.targetNpc = reader.readBool();
	fields.targetMulti = reader.readBool();
	fields.canMiss = reader.readBool();
	fields.canBeDodged = reader.readBool();
	if (version >= 22)
		fields.autoAttackWhenCast = reader.readBool();
	if (version >= 40)
		fields.targetMinimum = reader.readInt32();
	fields.targetMaximum = reader.readInt32();
	fields.targetRange = reader.readFloat();
	if (version >= 26)
		fields.targetConeWidth = reader.readFloat();
	fields.targetAreaOfEffectRange = reader.readFloat();
	reader.readString(fields.targetAreaOfEffectClientEffectEvent);
	if (version >= 27)
		fields.beamWidth = reader.readFloat();
	fields.autoMoveRange = reader.readFloat();
	fields.allowCastWhileMoving = reader.readBool();
	// Versions 37 and 38 hold one extra bool at this point. It is read and discarded so that the
	// fields after it line up.
	if (version == 37 || version == 38)
		static_cast<void>(reader.readBool());
	reader.readString(fields.casterStartActivationClientEffectEvent);
	if (version >= 33)
		reader.readString(fields.casterEndActivationClientEffectEvent);
	reader.readString(fields.targetClientEffectEvent);
	if (version >= 32)
		reader.readString(fields.characterFlagWhenCastable);
	// In versions up to 29, the rest of DATA is the projectile's stationary flag and its name,
	// followed by hardpoint names up to the end of the chunk. Empty hardpoint names are skipped.
	if (version <= 29)
	{
		projectileStationary = reader.readBool();
		reader.readString(projectileName);
		while (!reader.isAtEndOfChunk())
		{
			CrcString hardpoint;
			reader.readString(hardpoint);
			if (!hardpoint.isEmpty())
				hardpoints.push_back(hardpoint);
		}
	}
	reader.exitChunk();

	if (version <= 29)
	{
		// Old files get a projectile strategy when they name an existing projectile template, and
		// a wait strategy otherwise, using the old activation time.
		std::shared_ptr<ObjectTemplate const> const projectile = projectileName.isEmpty() ? nullptr : ObjectTemplateList::fetch(projectileName);
		if (projectile)
		{
			// A zero activation time would give an infinite or undefined speed.
			float speed = fields.targetRange / activationTime;
			if (!std::isfinite(speed))
				speed = 0.0f;
			// The speed covers the range in the activation time. For example, range 30 over 1.5 s
			// gives speed 20, while time 0 gives infinity or NaN and so 0.
			fields.activationStrategyTemplate = std::make_shared<ProjectileAbilityActivationStrategyTemplate const>(projectileStationary, projectile, hardpoints, speed);
		}
		else
			fields.activationStrategyTemplate = std::make_shared<WaitAbilityActivationStrategyTemplate const>(activationTime);
	}
	// The old single charge becomes charge level 1, but only if it named a template. Its time and
	// interrupt event carry over, and it gets no client effect.
	if (version >= 24 && version <= 30 && !chargeTemplateName.isEmpty())
	{
		ChargeLevel level;
		level.abilityTemplate = AbilityTemplateList::fetch(chargeTemplateName);
		level.time = chargeTime;
		level.interruptClientEffectEvent = chargeInterruptEvent;
		fields.chargeLevels.push_back(std::move(level));
	}

	// The formula forms are required from version 36, and they replace any constant costs set
	// above.
	if (version >= 36)
	{
		reader.enterForm(cms_abtManaCostTag);
		fields.manaCost.load(reader);
		reader.exitForm();
		reader.enterForm(cms_abtHealthCostTag);
		fields.healthCost.load(reader);
		reader.exitForm();
	}

	// Each CHRG entry holds a template name, a time, a client effect name, an interrupt event, and
	// from version 38 an effect template name. The client effect name is always read but used only
	// from version 34, so versions 31 to 33 skip it.
	if (version >= 31 && reader.enterChunk(cms_abtChargeTag, true))
	{
		while (!reader.isAtEndOfChunk())
		{
			ChargeLevel level;
			CrcString name;
			reader.readString(name);
			level.abilityTemplate = AbilityTemplateList::fetch(name);
			level.time = reader.readFloat();
			reader.readString(name);
			if (version >= 34)
				level.clientEffectObjectTemplate = abtFetchClientEffectObjectTemplate(name);
			reader.readString(level.interruptClientEffectEvent);
			if (version >= 38)
			{
				reader.readString(name);
				level.abilityEffectTemplate = abtFetchEffectTemplateIfNamed(name);
			}
			fields.chargeLevels.push_back(std::move(level));
		}
		reader.exitChunk();
	}

	// Version 30 and later files without an ACTV form keep the strategy already held in the copied
	// fields, because only versions up to 29 set one above.
	if (version >= 30 && reader.enterForm(cms_abtActivationTag, true))
	{
		fields.activationStrategyTemplate = AbilityActivationStrategyTemplateFactory::createFromFile(reader);
		reader.exitForm();
	}

	// ABIT is optional. Before version 25 each entry is only a type name, with stage activation
	// and chance 1 assumed.
	if (reader.enterChunk(cms_abtInterruptTag, true))
	{
		while (!reader.isAtEndOfChunk())
		{
			Interrupt interrupt;
			std::string name;
			reader.readString(name);
			interrupt.type = findAbilityInterruptType(name.c_str());
			if (version >= 25)
			{
				reader.readString(name);
				interrupt.stage = findAbilityInterruptStage(name.c_str());
				interrupt.chance = reader.readFloat();
			}
			else
			{
				interrupt.stage = AIS_activation;
				interrupt.chance = 1.0f;
			}
			fields.interrupts.push_back(interrupt);
		}
		reader.exitChunk();
	}

	// ATIM is optional and holds (timer name, duration) pairs up to the end of the chunk.
	if (reader.enterChunk(cms_abtTimerTag, true))
	{
		while (!reader.isAtEndOfChunk())
		{
			RechargeTimer timer;
			reader.readString(timer.name);
			timer.duration = reader.readFloat();
			fields.rechargeTimers.push_back(timer);
		}
		reader.exitChunk();
	}

	// ABAC is required in every version. Actions the factory returns as null are dropped.
	reader.enterForm(cms_abtActionTag);
	while (!reader.isAtEndOfForm())
		if (std::shared_ptr<AbilityAction const> const action = AbilityActionFactory::create(reader))
			fields.abilityActions.push_back(action);
	reader.exitForm();

	abtReadEffectTemplates(reader, cms_abtCasterEffectTag, fields.casterEffectTemplates);
	abtReadEffectTemplates(reader, cms_abtTargetEffectTag, fields.targetEffectTemplates);

	// From version 35 there are two required AOBP forms, caster first. Versions 28 to 34 may hold
	// one, found by peeking at the next tag, and it is taken as the target prerequisites. Earlier
	// files have none.
	if (version >= 35)
	{
		abtReadPrerequisites(reader, fields.casterPrerequisites);
		abtReadPrerequisites(reader, fields.targetPrerequisites);
	}
	else if (version >= 28 && reader.getCurrentTag() == cms_abtPrerequisiteTag)
		abtReadPrerequisites(reader, fields.targetPrerequisites);

	// From version 21 the caster and then the target interrupt action forms follow, and each may
	// be absent.
	if (version >= 21)
	{
		abtReadInterruptActions(reader, cms_abtCasterInterruptActionTag, fields.casterInterruptObjectActions);
		abtReadInterruptActions(reader, cms_abtTargetInterruptActionTag, fields.targetInterruptObjectActions);
	}
	// These two exits close the version form and then "_ABT", in the reverse of the order they
	// were entered.
	reader.exitForm();
	reader.exitForm();

	// Only this step changes the template. Every field is replaced at once from the fully read
	// copy.
	m_fields = std::move(fields);
}

// Always writes the version 40 layout, whatever version was read. Costs are not written to DATA
// but to MCST and HCST, and the field order must match what load reads for version 40.
void AbilityTemplate::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_abtTag);
	writer.insertForm(makeTag("0040"));
	writer.insertChunk(cms_abtDataTag);
	writer.writeString(m_fields.displayName, cms_abtNameLabel);
	writer.writeBool(m_fields.ignorable, cms_abtIgnorableLabel);
	writer.writeString(m_fields.icon, cms_abtIconLabel);
	writer.writeString(m_fields.description, cms_abtDescriptionLabel);
	writer.writeBool(m_fields.targetEnemy, cms_abtTargetEnemyLabel);
	writer.writeBool(m_fields.targetFriendly, cms_abtTargetFriendlyLabel);
	writer.writeBool(m_fields.targetNpc, cms_abtTargetNpcLabel);
	writer.writeBool(m_fields.targetMulti, cms_abtTargetMultiLabel);
	writer.writeBool(m_fields.canMiss, cms_abtCanMissLabel);
	writer.writeBool(m_fields.canBeDodged, cms_abtCanBeDodgedLabel);
	writer.writeBool(m_fields.autoAttackWhenCast, cms_abtAutoAttackLabel);
	writer.writeInt32(m_fields.targetMinimum, cms_abtTargetMinimumLabel);
	writer.writeInt32(m_fields.targetMaximum, cms_abtTargetMaximumLabel);
	writer.writeFloat(m_fields.targetRange, cms_abtTargetRangeLabel);
	writer.writeFloat(m_fields.targetConeWidth, cms_abtConeWidthLabel);
	writer.writeFloat(m_fields.targetAreaOfEffectRange, cms_abtAoeRangeLabel);
	writer.writeString(m_fields.targetAreaOfEffectClientEffectEvent, cms_abtAoeEventLabel);
	writer.writeFloat(m_fields.beamWidth, cms_abtBeamWidthLabel);
	writer.writeFloat(m_fields.autoMoveRange, cms_abtAutoMoveRangeLabel);
	writer.writeBool(m_fields.allowCastWhileMoving, cms_abtCastWhileMovingLabel);
	writer.writeString(m_fields.casterStartActivationClientEffectEvent, cms_abtCasterStartEventLabel);
	writer.writeString(m_fields.casterEndActivationClientEffectEvent, cms_abtCasterEndEventLabel);
	writer.writeString(m_fields.targetClientEffectEvent, cms_abtTargetEventLabel);
	writer.writeString(m_fields.characterFlagWhenCastable, cms_abtCharacterFlagLabel);
	writer.exitChunk();

	writer.insertForm(cms_abtManaCostTag);
	m_fields.manaCost.write(writer);
	writer.exitForm();
	writer.insertForm(cms_abtHealthCostTag);
	m_fields.healthCost.write(writer);
	writer.exitForm();

	// CHRG, ACTV, ABIT and ATIM are written only when they hold something, and load treats each of
	// them as optional.
	if (!m_fields.chargeLevels.empty())
	{
		writer.insertChunk(cms_abtChargeTag);
		for (ChargeLevel const & level : m_fields.chargeLevels)
		{
			writer.writeString(abtNameOf(level.abilityTemplate), cms_abtChargeTemplateLabel);
			writer.writeFloat(level.time, cms_abtChargeTimeLabel);
			writer.writeString(abtNameOf(level.clientEffectObjectTemplate), cms_abtChargeClientEffectLabel);
			writer.writeString(level.interruptClientEffectEvent, cms_abtChargeInterruptEventLabel);
			// All five charge fields are written, the layout load expects from version 38 on.
			writer.writeString(abtNameOf(level.abilityEffectTemplate), cms_abtEffectTemplateLabel);
		}
		writer.exitChunk();
	}

	if (m_fields.activationStrategyTemplate)
	{
		writer.insertForm(cms_abtActivationTag);
		m_fields.activationStrategyTemplate->write(writer);
		writer.exitForm();
	}

	if (!m_fields.interrupts.empty())
	{
		writer.insertChunk(cms_abtInterruptTag);
		for (Interrupt const & interrupt : m_fields.interrupts)
		{
			writer.writeString(getAbilityInterruptTypeName(interrupt.type), cms_abtInterruptTypeLabel);
			writer.writeString(getAbilityInterruptStageName(interrupt.stage), cms_abtInterruptStageLabel);
			writer.writeFloat(interrupt.chance, cms_abtInterruptChanceLabel);
		}
		writer.exitChunk();
	}

	if (!m_fields.rechargeTimers.empty())
	{
		writer.insertChunk(cms_abtTimerTag);
		for (RechargeTimer const & timer : m_fields.rechargeTimers)
		{
			writer.writeString(timer.name, cms_abtTimerLabel);
			writer.writeFloat(timer.duration, cms_abtDurationLabel);
		}
		writer.exitChunk();
	}

	// ABAC is written even when empty, because load always requires it. Null actions are skipped.
	writer.insertForm(cms_abtActionTag);
	for (std::shared_ptr<AbilityAction const> const & action : m_fields.abilityActions)
		if (action)
			action->write(writer);
	writer.exitForm();

	// These lists follow the fixed order load expects: caster effects, target effects, caster and
	// target prerequisites, then caster and target interrupt actions.
	abtWriteEffectTemplates(writer, cms_abtCasterEffectTag, m_fields.casterEffectTemplates);
	abtWriteEffectTemplates(writer, cms_abtTargetEffectTag, m_fields.targetEffectTemplates);
	abtWritePrerequisites(writer, m_fields.casterPrerequisites);
	abtWritePrerequisites(writer, m_fields.targetPrerequisites);
	abtWriteInterruptActions(writer, cms_abtCasterInterruptActionTag, m_fields.casterInterruptObjectActions);
	abtWriteInterruptActions(writer, cms_abtTargetInterruptActionTag, m_fields.targetInterruptObjectActions);
	writer.exitForm();
	writer.exitForm();
}

// Only reports problems through warnings and the table validators. It never changes the template.
void AbilityTemplate::validate() const
{
	CrcString const & name = getName();
	char const * const text = name.getString();

	for (size_t index = 0; index < m_fields.rechargeTimers.size(); ++index)
	{
		RechargeTimer const & timer = m_fields.rechargeTimers[index];
		AbilityTimerTable::validateTimer(timer.name, name);
		// The unique timer needs a positive duration. A duration of 0, a negative one or NaN
		// warns.
		WARNING(timer.name == AbilityTimerTable::getUniqueTimerName() && !(timer.duration > 0.0f), ("%s has unique ability timer with no duration", text));
		// Each timer is compared only with the timers before it, so a name used three times warns
		// twice.
		bool const repeated = std::any_of(m_fields.rechargeTimers.begin(), m_fields.rechargeTimers.begin() + static_cast<std::ptrdiff_t>(index),
			[&timer](RechargeTimer const & earlier) { return earlier.name == timer.name; });
		WARNING(repeated, ("%s has more than one recharge timer named [%s]", text, timer.name.getString()));
	}

	if (m_fields.activationStrategyTemplate)
		m_fields.activationStrategyTemplate->validate(*this);
	else
		WARNING(true, ("%s does not have an Activation Strategy", text));

	// The accepted range is above 0 up to 360. A width of 360 passes, while 0, NaN and 400 warn.
	WARNING(!(m_fields.targetConeWidth > 0.0f) || m_fields.targetConeWidth > 360.0f,
		("%s has invalid %s [%f], should be more than 0 and at most 360.", text, cms_abtConeWidthLabel, static_cast<double>(m_fields.targetConeWidth)));
	// Only a range of exactly 0 together with a named event warns.
	WARNING(m_fields.targetAreaOfEffectRange == 0.0f && !m_fields.targetAreaOfEffectClientEffectEvent.isEmpty(),
		("%s has zero target aoe range, but target aoe client effect event is specified (%s)", text, m_fields.targetAreaOfEffectClientEffectEvent.getString()));
	if (!m_fields.icon.isEmpty())
		FileResourceExistsValidator::validate(m_fields.icon, name);

	for (std::shared_ptr<AbilityAction const> const & action : m_fields.abilityActions)
		AbilityAction::callValidate(action, name);
	for (ObjectPrerequisite::List const * const list : {&m_fields.casterPrerequisites, &m_fields.targetPrerequisites})
		for (std::shared_ptr<ObjectPrerequisite const> const & prerequisite : *list)
			if (prerequisite)
				prerequisite->validate(name, nullptr);

	bool activationInterruptible = false;
	bool chargeInterruptible = false;
	// Duplicates are keyed by the (type, stage) pair. Damage at activation plus damage at charge
	// passes, but a second damage-at-charge entry warns.
	std::set<std::pair<int32, int32>> seen;
	for (Interrupt const & interrupt : m_fields.interrupts)
	{
		WARNING(interrupt.type < AIT_damage || interrupt.type > AIT_explicit, ("Interruptible by invalid type."));
		WARNING(interrupt.stage < AIS_activation || interrupt.stage > AIS_charge, ("Interruptible at invalid stage."));
		WARNING(!seen.insert(std::make_pair(interrupt.type, interrupt.stage)).second,
			("%s has multiple entries for interrupt type %s on stage %s", text, getAbilityInterruptTypeName(interrupt.type), getAbilityInterruptStageName(interrupt.stage)));
		// The accepted chance is above 0 up to 1. A chance of 1 passes, while 0, NaN and 1.5 warn.
		WARNING(!(interrupt.chance > 0.0f) || interrupt.chance > 1.0f, ("%s: Interrupt chance must be more than 0 and at most 1", text));
		// An entry counts toward its stage even when its type is invalid.
		activationInterruptible = activationInterruptible || interrupt.stage == AIS_activation;
		chargeInterruptible = chargeInterruptible || interrupt.stage == AIS_charge;
	}

	if (!activationInterruptible)
	{
		WARNING(!m_fields.casterInterruptObjectActions.empty(), ("%s, ability activation is not interruptible but has caster interrupt object actions", text));
		WARNING(!m_fields.targetInterruptObjectActions.empty(), ("%s, ability activation is not interruptible but has target interrupt object actions", text));
	}
	WARNING(chargeInterruptible && m_fields.chargeLevels.empty(), ("%s has an interruptible charge, but does not specify any Charge Levels", text));

	// Messages number charge levels from 0, by their index, although getChargeLevelAbilityTemplate
	// counts them from 1.
	for (size_t index = 0; index < m_fields.chargeLevels.size(); ++index)
	{
		ChargeLevel const & level = m_fields.chargeLevels[index];
		int const number = static_cast<int>(index);
		if (level.abilityTemplate)
		{
			char const * const levelName = level.abilityTemplate->getName().getString();
			WARNING(level.abilityTemplate->getNumberOfChargeLevels() > 0,
				("%s: Ability Template %s in charge level %d has charge levels of its own, which will be ignored", text, levelName, number));
			WARNING(!level.abilityTemplate->getRechargeTimers().empty(),
				("%s: Ability Template %s in charge level %d has recharge timers, which will be ignored. Only the base ability template's recharge timers are used", text, levelName, number));
		}
		else
			WARNING(true, ("%s: Charge level %d has no Ability Template", text, number));
		WARNING(!(level.time > 0.0f), ("%s: Charge level %d has a non-positive Charge Time", text, number));
		WARNING(!chargeInterruptible && !level.interruptClientEffectEvent.isEmpty(),
			("%s: Charge level %d specifies an Interrupt ClientEffectEvent, but its charge is not interruptible", text, number));
		// Called for every level, including levels whose interrupt event is empty.
		ClientEffectEventTable::validateEvent(level.interruptClientEffectEvent, name);
	}

	CharacterFlagTable::verifyFlag(name, m_fields.characterFlagWhenCastable);
}

// Each list is sent as a blank template element plus one element per entry, which lets the editor
// add rows. Every event selection offers the same choices, with "none" first.
void AbilityTemplate::encodeData(DataEncoder & encoder) const
{
	std::vector<CrcString> const events = abtWithEmptyFirst(ClientEffectEventTable::getEvents());

	encoder.setString(cms_abtNameLabel, m_fields.displayName);
	encoder.setBoolean(cms_abtIgnorableLabel, m_fields.ignorable);
	DataEncoder manaCost;
	m_fields.manaCost.encodeData(manaCost);
	encoder.setSubEncoder(cms_abtManaCostLabel, manaCost);
	DataEncoder healthCost;
	m_fields.healthCost.encodeData(healthCost);
	encoder.setSubEncoder(cms_abtHealthCostLabel, healthCost);

	{
		DataEncoder elementTemplate;
		elementTemplate.setFileName(cms_abtChargeTemplateLabel, "Select AbilityTemplate", "ability", CrcString(), true);
		std::vector<DataEncoder> elements(m_fields.chargeLevels.size());
		for (size_t index = 0; index < elements.size(); ++index)
		{
			ChargeLevel const & level = m_fields.chargeLevels[index];
			DataEncoder & element = elements[index];
			element.setFileName(cms_abtChargeTemplateLabel, "Select AbilityTemplate", "ability", abtNameOf(level.abilityTemplate), false);
			element.setFloat(cms_abtChargeTimeLabel, level.time);
			element.setFileName(cms_abtChargeClientEffectLabel, "Select ClientEffectObjectTemplate", "clienteffect", abtNameOf(level.clientEffectObjectTemplate), false);
			element.setStringSelection(cms_abtChargeInterruptEventLabel, events, level.interruptClientEffectEvent);
			element.setFileName(cms_abtEffectTemplateLabel, "Select AbilityEffectTemplate", "abilityeffect", abtNameOf(level.abilityEffectTemplate), false);
		}
		encoder.setList(cms_abtChargeLevelsLabel, elementTemplate, elements);
	}

	AbilityActivationStrategyTemplateFactory::encodeData(cms_abtActivationStrategyLabel, m_fields.activationStrategyTemplate, encoder);

	{
		std::vector<CrcString> const & timerNames = AbilityTimerTable::getTimerNames();
		DataEncoder elementTemplate;
		// The timer choices come straight from the timer table, without the empty first choice the
		// events get.
		elementTemplate.setStringSelection(cms_abtTimerLabel, timerNames, CrcString());
		std::vector<DataEncoder> elements(m_fields.rechargeTimers.size());
		for (size_t index = 0; index < elements.size(); ++index)
		{
			elements[index].setStringSelection(cms_abtTimerLabel, timerNames, m_fields.rechargeTimers[index].name);
			elements[index].setFloat(cms_abtDurationLabel, m_fields.rechargeTimers[index].duration);
		}
		encoder.setList(cms_abtRechargeTimersLabel, elementTemplate, elements);
	}

	encoder.setFileName(cms_abtIconLabel, "Select Icon", "icon", m_fields.icon, false);
	encoder.setString(cms_abtDescriptionLabel, m_fields.description);
	encoder.setBoolean(cms_abtTargetEnemyLabel, m_fields.targetEnemy);
	encoder.setBoolean(cms_abtTargetFriendlyLabel, m_fields.targetFriendly);
	encoder.setBoolean(cms_abtTargetNpcLabel, m_fields.targetNpc);
	encoder.setBoolean(cms_abtTargetMultiLabel, m_fields.targetMulti);
	encoder.setBoolean(cms_abtCanMissLabel, m_fields.canMiss);
	encoder.setBoolean(cms_abtCanBeDodgedLabel, m_fields.canBeDodged);
	encoder.setBoolean(cms_abtAutoAttackLabel, m_fields.autoAttackWhenCast);
	encoder.setInteger(cms_abtTargetMinimumLabel, m_fields.targetMinimum);
	encoder.setInteger(cms_abtTargetMaximumLabel, m_fields.targetMaximum);
	encoder.setFloat(cms_abtTargetRangeLabel, m_fields.targetRange);
	encoder.setFloat(cms_abtConeWidthLabel, m_fields.targetConeWidth);
	encoder.setFloat(cms_abtAoeRangeLabel, m_fields.targetAreaOfEffectRange);
	encoder.setStringSelection(cms_abtAoeEventLabel, events, m_fields.targetAreaOfEffectClientEffectEvent);
	encoder.setFloat(cms_abtBeamWidthLabel, m_fields.beamWidth);
	encoder.setFloat(cms_abtAutoMoveRangeLabel, m_fields.autoMoveRange);
	encoder.setBoolean(cms_abtCastWhileMovingLabel, m_fields.allowCastWhileMoving);
	ObjectPrerequisiteFactory::encodeObjectPrerequisites(cms_abtCasterPrerequisiteLabel, m_fields.casterPrerequisites, encoder, nullptr);
	ObjectPrerequisiteFactory::encodeObjectPrerequisites(cms_abtTargetPrerequisiteLabel, m_fields.targetPrerequisites, encoder, nullptr);
	encoder.setStringSelection(cms_abtCharacterFlagLabel, CharacterFlagTable::getFlagNamesWithNone(), m_fields.characterFlagWhenCastable);
	encoder.setStringSelection(cms_abtCasterStartEventLabel, events, m_fields.casterStartActivationClientEffectEvent);
	encoder.setStringSelection(cms_abtCasterEndEventLabel, events, m_fields.casterEndActivationClientEffectEvent);
	encoder.setStringSelection(cms_abtTargetEventLabel, events, m_fields.targetClientEffectEvent);

	{
		// The choices are the raw enum names, in index order, including the invalid ones.
		std::vector<CrcString> const types = abtNameChoices(cs_interruptTypeNames);
		std::vector<CrcString> const stages = abtNameChoices(cs_interruptStageNames);
		DataEncoder elementTemplate;
		elementTemplate.setStringSelection(cms_abtInterruptTypeLabel, types, CrcString());
		std::vector<DataEncoder> elements(m_fields.interrupts.size());
		for (size_t index = 0; index < elements.size(); ++index)
		{
			Interrupt const & interrupt = m_fields.interrupts[index];
			elements[index].setStringSelection(cms_abtInterruptTypeLabel, types, CrcString(getAbilityInterruptTypeName(interrupt.type)));
			elements[index].setStringSelection(cms_abtInterruptStageLabel, stages, CrcString(getAbilityInterruptStageName(interrupt.stage)));
			elements[index].setFloat(cms_abtInterruptChanceLabel, interrupt.chance);
		}
		encoder.setList(cms_abtInterruptibleByLabel, elementTemplate, elements);
	}

	AbilityActionFactory::encodeAbilityActions(cms_abtAbilityActionLabel, m_fields.abilityActions, encoder);
	ObjectActionFactory::encodeObjectActions(cms_abtCasterInterruptActionsLabel, m_fields.casterInterruptObjectActions, encoder, nullptr);
	ObjectActionFactory::encodeObjectActions(cms_abtTargetInterruptActionsLabel, m_fields.targetInterruptObjectActions, encoder, nullptr);
	abtEncodeEffectTemplates(encoder, cms_abtCasterEffectsLabel, m_fields.casterEffectTemplates);
	abtEncodeEffectTemplates(encoder, cms_abtTargetEffectsLabel, m_fields.targetEffectTemplates);
}

// Each list is cleared and rebuilt from the encoder's elements, in order. The costs are decoded
// only when their sub-encoders are present.
void AbilityTemplate::decodeData(DataEncoder const & encoder)
{
	encoder.getString(cms_abtNameLabel, m_fields.displayName);
	encoder.getBoolean(cms_abtIgnorableLabel, m_fields.ignorable);
	DataEncoder formula;
	if (encoder.getSubEncoder(cms_abtManaCostLabel, formula))
		m_fields.manaCost.decodeData(formula);
	if (encoder.getSubEncoder(cms_abtHealthCostLabel, formula))
		m_fields.healthCost.decodeData(formula);

	m_fields.chargeLevels.clear();
	std::vector<DataEncoder> elements;
	encoder.getList(cms_abtChargeLevelsLabel, elements);
	for (DataEncoder const & element : elements)
	{
		ChargeLevel level;
		CrcString name;
		element.getFileName(cms_abtChargeTemplateLabel, name);
		level.abilityTemplate = AbilityTemplateList::fetch(name);
		element.getFloat(cms_abtChargeTimeLabel, level.time);
		// Reset before each lookup, so that if the next lookup leaves it unset, the previous file
		// name is not fetched again.
		name = CrcString();
		element.getFileName(cms_abtChargeClientEffectLabel, name);
		level.clientEffectObjectTemplate = abtFetchClientEffectObjectTemplate(name);
		element.getStringSelection(cms_abtChargeInterruptEventLabel, level.interruptClientEffectEvent);
		name = CrcString();
		element.getFileName(cms_abtEffectTemplateLabel, name);
		level.abilityEffectTemplate = abtFetchEffectTemplateIfNamed(name);
		m_fields.chargeLevels.push_back(std::move(level));
	}

	AbilityActivationStrategyTemplateFactory::decodeData(cms_abtActivationStrategyLabel, m_fields.activationStrategyTemplate, encoder);

	m_fields.rechargeTimers.clear();
	elements.clear();
	encoder.getList(cms_abtRechargeTimersLabel, elements);
	for (DataEncoder const & element : elements)
	{
		RechargeTimer timer;
		// Set beforehand so that a new row without a duration gets 10.
		timer.duration = cms_abtNewTimerDuration;
		element.getStringSelection(cms_abtTimerLabel, timer.name);
		element.getFloat(cms_abtDurationLabel, timer.duration);
		m_fields.rechargeTimers.push_back(timer);
	}

	encoder.getFileName(cms_abtIconLabel, m_fields.icon);
	encoder.getString(cms_abtDescriptionLabel, m_fields.description);
	encoder.getBoolean(cms_abtTargetEnemyLabel, m_fields.targetEnemy);
	encoder.getBoolean(cms_abtTargetFriendlyLabel, m_fields.targetFriendly);
	encoder.getBoolean(cms_abtTargetNpcLabel, m_fields.targetNpc);
	encoder.getBoolean(cms_abtTargetMultiLabel, m_fields.targetMulti);
	encoder.getBoolean(cms_abtCanMissLabel, m_fields.canMiss);
	encoder.getBoolean(cms_abtCanBeDodgedLabel, m_fields.canBeDodged);
	encoder.getBoolean(cms_abtAutoAttackLabel, m_fields.autoAttackWhenCast);
	// Read through an int and assigned only when found, so a missing label keeps the current
	// count.
	int count = m_fields.targetMinimum;
	if (encoder.getInteger(cms_abtTargetMinimumLabel, count))
		m_fields.targetMinimum = count;
	count = m_fields.targetMaximum;
	if (encoder.getInteger(cms_abtTargetMaximumLabel, count))
		m_fields.targetMaximum = count;
	encoder.getFloat(cms_abtTargetRangeLabel, m_fields.targetRange);
	encoder.getFloat(cms_abtConeWidthLabel, m_fields.targetConeWidth);
	encoder.getFloat(cms_abtAoeRangeLabel, m_fields.targetAreaOfEffectRange);
	encoder.getStringSelection(cms_abtAoeEventLabel, m_fields.targetAreaOfEffectClientEffectEvent);
	encoder.getFloat(cms_abtBeamWidthLabel, m_fields.beamWidth);
	encoder.getFloat(cms_abtAutoMoveRangeLabel, m_fields.autoMoveRange);
	encoder.getBoolean(cms_abtCastWhileMovingLabel, m_fields.allowCastWhileMoving);
	ObjectPrerequisiteFactory::decodeObjectPrerequisites(cms_abtCasterPrerequisiteLabel, m_fields.casterPrerequisites, encoder, nullptr);
	ObjectPrerequisiteFactory::decodeObjectPrerequisites(cms_abtTargetPrerequisiteLabel, m_fields.targetPrerequisites, encoder, nullptr);
	encoder.getStringSelection(cms_abtCharacterFlagLabel, m_fields.characterFlagWhenCastable);
	encoder.getStringSelection(cms_abtCasterStartEventLabel, m_fields.casterStartActivationClientEffectEvent);
	encoder.getStringSelection(cms_abtCasterEndEventLabel, m_fields.casterEndActivationClientEffectEvent);
	encoder.getStringSelection(cms_abtTargetEventLabel, m_fields.targetClientEffectEvent);

	m_fields.interrupts.clear();
	elements.clear();
	encoder.getList(cms_abtInterruptibleByLabel, elements);
	for (DataEncoder const & element : elements)
	{
		// A missing selection leaves the value from Interrupt's own initializers. The name is
		// cleared between the two lookups so the type text cannot be read as the stage.
		Interrupt interrupt;
		std::string name;
		if (element.getStringSelection(cms_abtInterruptTypeLabel, name))
			interrupt.type = findAbilityInterruptType(name.c_str());
		name.clear();
		if (element.getStringSelection(cms_abtInterruptStageLabel, name))
			interrupt.stage = findAbilityInterruptStage(name.c_str());
		element.getFloat(cms_abtInterruptChanceLabel, interrupt.chance);
		m_fields.interrupts.push_back(interrupt);
	}

	AbilityActionFactory::decodeAbilityActions(cms_abtAbilityActionLabel, m_fields.abilityActions, encoder);
	ObjectActionFactory::decodeObjectActions(cms_abtCasterInterruptActionsLabel, m_fields.casterInterruptObjectActions, encoder, nullptr);
	ObjectActionFactory::decodeObjectActions(cms_abtTargetInterruptActionsLabel, m_fields.targetInterruptObjectActions, encoder, nullptr);
	abtDecodeEffectTemplates(encoder, cms_abtCasterEffectsLabel, m_fields.casterEffectTemplates);
	abtDecodeEffectTemplates(encoder, cms_abtTargetEffectsLabel, m_fields.targetEffectTemplates);
}

void AbilityTemplate::getDebugReportNames(DebugReportNames & names) const
{
	names.emplace_back(CrcString(cms_damageReportName), false);
}

// Any other report name is ignored. For each level from 1 to the maximum level, strength,
// dexterity and intelligence are all set to 7 + (level - 1) * pointsPerLevel; at 3 points per
// level, level 1 gets 7 and level 4 gets 16. The summed minimum and maximum action damage are then
// printed tab-separated.
void AbilityTemplate::debugReport(CrcString const & reportName)
{
	if (reportName != CrcString(cms_damageReportName))
		return;
	REPORT_INFORMATION(("level\tminimumDamage\tmaximumDamage"));
	int64 const pointsPerLevel = SharedGameConfig::getAttributePointsPerLevel();
	int32 const levelCap = SharedGameConfig::getMaximumLevel();
	for (int32 level = 1; level <= levelCap; ++level)
	{
		// In 64 bits: no configured cap and points per level overflow it.
		float const value = static_cast<float>(7 + (static_cast<int64>(level) - 1) * pointsPerLevel);
		StatisticData statistics;
		statistics.setStatistic(StatisticData::cms_strength, value);
		statistics.setStatistic(StatisticData::cms_dexterity, value);
		statistics.setStatistic(StatisticData::cms_intelligence, value);
		REPORT_INFORMATION(("%d\t%g\t%g", level, static_cast<double>(getMinimumDamage(statistics, level)), static_cast<double>(getMaximumDamage(statistics, level))));
	}
}

// These return references into m_fields. A later load, reload or decodeData replaces the values
// they refer to.
CrcString const & AbilityTemplate::getDisplayName() const { return m_fields.displayName; }
CrcString const & AbilityTemplate::getIcon() const { return m_fields.icon; }
std::string const & AbilityTemplate::getDescription() const { return m_fields.description; }
bool AbilityTemplate::isIgnorable() const { return m_fields.ignorable; }
bool AbilityTemplate::getTargetEnemy() const { return m_fields.targetEnemy; }
bool AbilityTemplate::getTargetFriendly() const { return m_fields.targetFriendly; }
bool AbilityTemplate::getTargetNpc() const { return m_fields.targetNpc; }
bool AbilityTemplate::getTargetMulti() const { return m_fields.targetMulti; }
bool AbilityTemplate::getCanMiss() const { return m_fields.canMiss; }
bool AbilityTemplate::getCanBeDodged() const { return m_fields.canBeDodged; }
bool AbilityTemplate::getAutoAttackWhenCast() const { return m_fields.autoAttackWhenCast; }
int32 AbilityTemplate::getTargetMinimum() const { return m_fields.targetMinimum; }
int32 AbilityTemplate::getTargetMaximum() const { return m_fields.targetMaximum; }
float AbilityTemplate::getRange() const { return m_fields.targetRange; }
float AbilityTemplate::getTargetConeWidth() const { return m_fields.targetConeWidth; }
float AbilityTemplate::getTargetAreaOfEffectRange() const { return m_fields.targetAreaOfEffectRange; }
CrcString const & AbilityTemplate::getTargetAreaOfEffectClientEffectEvent() const { return m_fields.targetAreaOfEffectClientEffectEvent; }
float AbilityTemplate::getBeamWidth() const { return m_fields.beamWidth; }
float AbilityTemplate::getAutoMoveRange() const { return m_fields.autoMoveRange; }
bool AbilityTemplate::getAllowCastWhileMoving() const { return m_fields.allowCastWhileMoving; }
CrcString const & AbilityTemplate::getCharacterFlagWhenCastable() const { return m_fields.characterFlagWhenCastable; }
CrcString const & AbilityTemplate::getCasterStartActivationClientEffectEvent() const { return m_fields.casterStartActivationClientEffectEvent; }
CrcString const & AbilityTemplate::getCasterEndActivationClientEffectEvent() const { return m_fields.casterEndActivationClientEffectEvent; }
CrcString const & AbilityTemplate::getTargetClientEffectEvent() const { return m_fields.targetClientEffectEvent; }
StatisticFormula const & AbilityTemplate::getManaCostFormula() const { return m_fields.manaCost; }
StatisticFormula const & AbilityTemplate::getHealthCostFormula() const { return m_fields.healthCost; }
std::shared_ptr<AbilityActivationStrategyTemplate const> const & AbilityTemplate::getActivationStrategyTemplate() const { return m_fields.activationStrategyTemplate; }
std::vector<AbilityTemplate::ChargeLevel> const & AbilityTemplate::getChargeLevels() const { return m_fields.chargeLevels; }
std::vector<AbilityTemplate::Interrupt> const & AbilityTemplate::getInterrupts() const { return m_fields.interrupts; }
AbilityAction::List const & AbilityTemplate::getAbilityActions() const { return m_fields.abilityActions; }
std::vector<AbilityTemplate::EffectTemplateChance> const & AbilityTemplate::getCasterEffectTemplates() const { return m_fields.casterEffectTemplates; }
std::vector<AbilityTemplate::EffectTemplateChance> const & AbilityTemplate::getTargetEffectTemplates() const { return m_fields.targetEffectTemplates; }
ObjectPrerequisite::List const & AbilityTemplate::getCasterPrerequisites() const { return m_fields.casterPrerequisites; }
ObjectPrerequisite::List const & AbilityTemplate::getTargetPrerequisites() const { return m_fields.targetPrerequisites; }
ObjectAction::List const & AbilityTemplate::getCasterInterruptObjectActions() const { return m_fields.casterInterruptObjectActions; }
ObjectAction::List const & AbilityTemplate::getTargetInterruptObjectActions() const { return m_fields.targetInterruptObjectActions; }

// Evaluates the formula with the caster's total statistics and the caster's level from
// GetLevelQuery, converted to int.
float AbilityTemplate::getCost(StatisticFormula const & formula, Object & caster) const
{
	StatisticData const & statistics = GetTotalStatisticDataQuery::ask(caster);
	return formula.evaluate(statistics, static_cast<int>(GetLevelQuery::query(caster, 0)));
}

float AbilityTemplate::getManaCost(Object & caster) const
{
	return getCost(m_fields.manaCost, caster);
}

float AbilityTemplate::getHealthCost(Object & caster) const
{
	return getCost(m_fields.healthCost, caster);
}

float AbilityTemplate::getMinimumDamage(StatisticData const & statistics, int const level) const
{
	return abtSumDamage(m_fields.abilityActions, &AbilityAction::getMinimumDamage, statistics, level);
}

float AbilityTemplate::getMaximumDamage(StatisticData const & statistics, int const level) const
{
	return abtSumDamage(m_fields.abilityActions, &AbilityAction::getMaximumDamage, statistics, level);
}

// The cooldown is the longest timer, not their sum: timers of 5 and 12 give 12. No timers, or only
// non-positive ones, give 0.
float AbilityTemplate::getCooldown() const
{
	float cooldown = 0.0f;
	for (RechargeTimer const & timer : m_fields.rechargeTimers)
		cooldown = std::max(cooldown, timer.duration);
	return cooldown;
}

// Levels count from 1: with two levels, 1 reads index 0 and 2 reads index 1, while 3 or -1 warn
// and return null. Level 0 warns and returns this template itself, which needs a shared_ptr owner.
std::shared_ptr<AbilityTemplate const> AbilityTemplate::getChargeLevelAbilityTemplate(int const chargeLevel) const
{
	if (chargeLevel == 0)
	{
		WARNING(true, ("%s: Tried to get AbilityTemplate for charge level 0 - this is just the base AbilityTemplate", getName().getString()));
		return std::static_pointer_cast<AbilityTemplate const>(shared_from_this());
	}
	if (chargeLevel < 0 || chargeLevel > getNumberOfChargeLevels())
	{
		WARNING(true, ("%s: Tried to get AbilityTemplate for non-existent charge level %d", getName().getString(), chargeLevel));
		return {};
	}
	return m_fields.chargeLevels[static_cast<size_t>(chargeLevel - 1)].abilityTemplate;
}

// The range check comes first, so -1 warns while level 0 returns null without a warning. Levels 1
// and up read index level - 1.
std::shared_ptr<AbilityEffectTemplate const> AbilityTemplate::getChargeLevelAbilityEffectTemplate(int const chargeLevel) const
{
	if (chargeLevel < 0 || chargeLevel > getNumberOfChargeLevels())
	{
		WARNING(true, ("%s: Tried to get ability effect template for non-existent charge level %d", getName().getString(), chargeLevel));
		return {};
	}
	if (chargeLevel == 0)
		return {};
	return m_fields.chargeLevels[static_cast<size_t>(chargeLevel - 1)].abilityEffectTemplate;
}

// Unlike the template accessors, chargeLevel is an index from 0. With two levels, 0 and 1 are
// valid, and 2 warns and returns 0.
float AbilityTemplate::getChargeTime(int const chargeLevel) const
{
	if (chargeLevel < 0 || chargeLevel >= getNumberOfChargeLevels())
	{
		WARNING(true, ("%s: Tried to get charge time for non-existent charge level %d", getName().getString(), chargeLevel));
		return 0.0f;
	}
	return m_fields.chargeLevels[static_cast<size_t>(chargeLevel)].time;
}

// Also counts from 0. Outside a client it warns but still returns the stored value, which load and
// decodeData leave null there.
std::shared_ptr<ObjectTemplate const> AbilityTemplate::getChargeClientEffectObjectTemplate(int const chargeLevel) const
{
	if (chargeLevel < 0 || chargeLevel >= getNumberOfChargeLevels())
	{
		WARNING(true, ("%s: Tried to get client effect object template for non-existent charge level %d", getName().getString(), chargeLevel));
		return {};
	}
	WARNING(!Os::isClient(), ("Tried to get ability template's charge client effect object template from a non-client application"));
	return m_fields.chargeLevels[static_cast<size_t>(chargeLevel)].clientEffectObjectTemplate;
}

// The first matching entry wins, so for duplicates that validate warns about, later entries never
// count. No match gives 0.
float AbilityTemplate::getInterruptChance(AbilityInterruptType const type, AbilityInterruptStage const stage) const
{
	for (Interrupt const & interrupt : m_fields.interrupts)
		if (interrupt.type == type && interrupt.stage == stage)
			return interrupt.chance;
	return 0.0f;
}

void AbilityTemplate::addCasterEffectStatistics(StatisticData & total) const
{
	abtAddEffectStatistics(m_fields.casterEffectTemplates, total);
}

void AbilityTemplate::addTargetEffectStatistics(StatisticData & total) const
{
	abtAddEffectStatistics(m_fields.targetEffectTemplates, total);
}
