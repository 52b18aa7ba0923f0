/*
 * Loads, checks, saves and edits one ability effect definition, and applies it to a carrier object
 * and removes it again. load reads the "_AET" form of versions 10 to 17 into a local Fields value,
 * filling only what that version holds, then moves it into place and, on the client only, fetches
 * the client effect object template. save always writes version 17, so a file that is loaded and
 * saved again comes back with every field. encodeData and decodeData carry the same fields through
 * the editor under the labels the written file uses. createAbilityEffect makes the live effect,
 * and applyToObject and removeFromObject run the statistic events, the actions and the interface
 * notifications for it.
 */
#include "shared/ability/AbilityEffectTemplate.h"

#include "shared/ability/AbilityEffect.h"
#include "shared/ability/AbilityEffectCategoryTable.h"
#include "shared/ability/AbilityEffectInterface.h"
#include "shared/ability/abilityAction/AbilityActionFactory.h"
#include "shared/core/VersionTag.h"
#include "shared/objectAction/BarkObjectAction.h"
#include "shared/player/statistic/StatisticEvents.h"
#include "shared/powerup/PowerupTable.h"
#include "shared/validation/ElixirValidator.h"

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

#include <cmath>

namespace AbilityEffectTemplateNamespace
{
	// The outer form, the data chunk, then six action forms. load and save walk the forms in this
	// order: object actions for add, remove and per tick, then ability actions in the same three
	// kinds.
	Tag const cms_aetEffectTag = makeTag("_AET");
	Tag const cms_aetEffectDataTag = makeTag("DATA");
	Tag const cms_aetAddObjectActionsTag = makeTag("AOAV");
	Tag const cms_aetRemoveObjectActionsTag = makeTag("ROAV");
	Tag const cms_aetPerTickObjectActionsTag = makeTag("POAV");
	Tag const cms_aetAddAbilityActionsTag = makeTag("AAAV");
	Tag const cms_aetRemoveAbilityActionsTag = makeTag("RAAV");
	Tag const cms_aetPerTickAbilityActionsTag = makeTag("PAAV");

	// "0010" to "0017" as 10 to 17; anything else as -1.
	int aetEffectVersion(Tag const tag)
	{
		return VersionTag::getNumber(tag, 10, 17);
	}

	// A stored type is the index of its name in these tables, so the order of each table fixes
	// those numbers. Entry 0 is the invalid one that unknown names and out-of-range numbers fall
	// back to.
	char const * const cs_aetStackTypeNames[] = {"ST_invalid", "ST_addAlways", "ST_ignoreIfExistsByName", "ST_ignoreIfExistsByCategory", "ST_replaceIfExistsByName",
		"ST_replaceIfExistsByCategory"};
	char const * const cs_aetPersistTypeNames[] = {"PT_invalid", "PT_noPersist", "PT_persistCountDownAlways", "PT_persistCountDownPVEOnly"};

	template <size_t N>
	int32 aetLookUpName(char const * const (&names)[N], std::string const & name)
	{
		// A case-insensitive linear search where the first match wins and no match gives 0.
		// Example: "st_replaceifexistsbyname" gives 4, and "" gives 0.
		for (size_t index = 0; index < N; ++index)
			if (StringUtilities::compareNoCase(name.c_str(), names[index]) == 0)
				return static_cast<int32>(index);
		return 0;
	}

	template <size_t N>
	std::vector<CrcString> aetNameChoices(char const * const (&names)[N])
	{
		// The editor's choice list holds every name in the table, the invalid one included.
		return std::vector<CrcString>(std::begin(names), std::end(names));
	}

	// The labels of the written file and of the editor.
	char const * const cms_aetCategoryLabel = "Category";
	char const * const cms_aetDurationLabel = "Duration";
	char const * const cms_aetTickDurationLabel = "TickDuration";
	char const * const cms_aetDamageUntilCancelLabel = "Damage Until Cancel (-1 = never)";
	char const * const cms_aetStackTypeLabel = "StackType";
	char const * const cms_aetVisibleLabel = "Display Hud Icon";
	char const * const cms_aetServerOnlyLabel = "Server Only";
	char const * const cms_aetPersistTypeLabel = "PersistType";
	char const * const cms_aetUseTargetAsCasterLabel = "Use Target As Caster";
	char const * const cms_aetIconLabel = "Icon";
	char const * const cms_aetClientEffectLabel = "ClientEffectObjectTemplate";
	char const * const cms_aetArmorMultiplierLabel = "ArmorMultiplier";
	char const * const cms_aetDamageMultiplierLabel = "DamageMultiplier";
	char const * const cms_aetExperienceMultiplierLabel = "ExperienceMultiplier";
	char const * const cms_aetLootRerollChanceLabel = "LootRerollChance";
	char const * const cms_aetSpeedMultiplierLabel = "SpeedMultiplier";
	char const * const cms_aetStatisticModificationsLabel = "Statistic Modifications";
	char const * const cms_aetAddObjectActionLabel = "Add ObjectAction";
	char const * const cms_aetRemoveObjectActionLabel = "Remove ObjectAction";
	char const * const cms_aetPerTickObjectActionLabel = "Per Tick ObjectAction";
	char const * const cms_aetAddAbilityActionLabel = "Add AbilityAction";
	char const * const cms_aetRemoveAbilityActionLabel = "Remove AbilityAction";
	char const * const cms_aetPerTickAbilityActionLabel = "Per Tick AbilityAction";

	// Reads actions until the form ends. The factory works out each action's kind from the data,
	// and a null result is dropped, so the list can hold fewer entries than the form.
	void aetReadObjectActionForm(DataFileReadInterface & reader, Tag const tag, ObjectAction::List & actions)
	{
		reader.enterForm(tag);
		while (!reader.isAtEndOfForm())
		{
			std::shared_ptr<ObjectAction const> const action = ObjectActionFactory::create(reader);
			if (action)
				actions.push_back(action);
		}
		reader.exitForm();
	}

	void aetReadAbilityActionForm(DataFileReadInterface & reader, Tag const tag, AbilityAction::List & actions)
	{
		reader.enterForm(tag);
		while (!reader.isAtEndOfForm())
		{
			std::shared_ptr<AbilityAction const> const action = AbilityActionFactory::create(reader);
			if (action)
				actions.push_back(action);
		}
		reader.exitForm();
	}

	template <typename List>
	void aetWriteActionForm(DataFileWriteInterface & writer, Tag const tag, List const & actions)
	{
		// Null entries are skipped, so a written form holds only actions that exist, which matches
		// what the readers keep.
		writer.insertForm(tag);
		for (auto const & action : actions)
			if (action)
				action->write(writer);
		writer.exitForm();
	}

	// A negative value or not a number.
	bool aetIsNegativeMultiplier(float const value)
	{
		// The negated comparison makes NaN count too, because every comparison with NaN is false.
		// Example: -0.5 and NaN give true, while 0 and 2 give false.
		return !(value >= 0.0f);
	}
}

using namespace AbilityEffectTemplateNamespace;

int32 AbilityEffectTemplate::getStackTypeByName(std::string const & name)
{
	return aetLookUpName(cs_aetStackTypeNames, name);
}

int32 AbilityEffectTemplate::getPersistTypeByName(std::string const & name)
{
	return aetLookUpName(cs_aetPersistTypeNames, name);
}

char const * AbilityEffectTemplate::getStackTypeName(int32 const stackType)
{
	// Any number outside the table, negative ones included, maps to entry 0, so save and the
	// editor never index past the table. Example: 7 gives "ST_invalid".
	return stackType >= 0 && stackType < static_cast<int32>(std::size(cs_aetStackTypeNames)) ? cs_aetStackTypeNames[stackType] : cs_aetStackTypeNames[0];
}

char const * AbilityEffectTemplate::getPersistTypeName(int32 const persistType)
{
	return persistType >= 0 && persistType < static_cast<int32>(std::size(cs_aetPersistTypeNames)) ? cs_aetPersistTypeNames[persistType] : cs_aetPersistTypeNames[0];
}

AbilityEffectTemplate::AbilityEffectTemplate(CrcString const & fileName) :
	FileResource(fileName),
	m_fields()
{
	// If the file cannot be opened, every field stays at its default and nothing is reported here.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(fileName, false, true);
	if (reader)
		load(*reader);
}

AbilityEffectTemplate::AbilityEffectTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	FileResource(fileName),
	m_fields()
{
	load(reader);
}

AbilityEffectTemplate::~AbilityEffectTemplate() = default;

void AbilityEffectTemplate::reload()
{
	// If the file no longer opens, the fields loaded earlier stay as they are.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getFileName(), false, true);
	if (reader)
		load(*reader);
}

void AbilityEffectTemplate::load(DataFileReadInterface & reader)
{
	// Enters the outer form, then peeks at the version form's tag before entering it, so the
	// version decides which values follow.
	reader.enterForm(cms_aetEffectTag);
	Tag const versionTag = reader.getCurrentTag();
	int const version = aetEffectVersion(versionTag);
	// If the report returns, version -1 fails every ">=" check below, so the data is read in the
	// version 10 layout.
	if (version < 0)
		DataFileUtilities::reportUnknownVersionTag(reader);

	// The values a version lacks keep their defaults.
	Fields fields;
	reader.enterForm(versionTag);
	reader.enterChunk(cms_aetEffectDataTag);
	reader.readString(fields.category);
	fields.duration = reader.readFloat();
	if (version >= 11)
		fields.tickDuration = reader.readFloat();
	if (version >= 13)
		fields.damageUntilCancel = reader.readFloat();
	std::string typeName;
	reader.readString(typeName);
	// An unknown stack type name becomes entry 0, the invalid type, which validate warns about.
	fields.stackType = getStackTypeByName(typeName);
	fields.visible = reader.readBool();
	if (version >= 17)
		fields.serverOnly = reader.readBool();
	// Before version 16 persistence was one bool: true reads as counting down in PVE only, and
	// false as no persistence. From version 16 on, the type's name is stored.
	if (version >= 16)
	{
		reader.readString(typeName);
		fields.persistType = getPersistTypeByName(typeName);
	}
	else
		fields.persistType = reader.readBool() ? PT_persistCountDownPVEOnly : PT_noPersist;
	if (version >= 14)
		fields.useTargetAsCaster = reader.readBool();
	reader.readString(fields.icon);
	reader.readString(fields.clientEffectObjectTemplateName);
	if (version >= 15)
	{
		fields.armorMultiplier = reader.readFloat();
		fields.damageMultiplier = reader.readFloat();
		fields.experienceMultiplier = reader.readFloat();
		fields.lootRerollChance = reader.readFloat();
		fields.speedMultiplier = reader.readFloat();
	}
	reader.exitChunk();

	// The statistic modifications come after the data chunk, followed by the action forms.
	// Versions below 11 lack the per-tick object actions, and versions below 12 lack all three
	// ability action forms, which then stay empty.
	fields.statisticModifications.load(reader);
	aetReadObjectActionForm(reader, cms_aetAddObjectActionsTag, fields.addObjectActions);
	aetReadObjectActionForm(reader, cms_aetRemoveObjectActionsTag, fields.removeObjectActions);
	if (version >= 11)
		aetReadObjectActionForm(reader, cms_aetPerTickObjectActionsTag, fields.perTickObjectActions);
	if (version >= 12)
	{
		aetReadAbilityActionForm(reader, cms_aetAddAbilityActionsTag, fields.addAbilityActions);
		aetReadAbilityActionForm(reader, cms_aetRemoveAbilityActionsTag, fields.removeAbilityActions);
		aetReadAbilityActionForm(reader, cms_aetPerTickAbilityActionsTag, fields.perTickAbilityActions);
	}
	// Leaves the version form, then the outer form.
	reader.exitForm();
	reader.exitForm();

	// The old fields are replaced in one move, and only after the whole form has been read.
	m_fields = std::move(fields);
	// This call must follow the move because it reads the name from m_fields and writes the result
	// into it.
	fetchClientEffectObjectTemplate();
}

void AbilityEffectTemplate::fetchClientEffectObjectTemplate()
{
	// Cleared first, so a reload that drops the name, or any load on the server, leaves no old
	// template behind. Only the client fetches one.
	m_fields.clientEffectObjectTemplate.reset();
	if (Os::isClient() && !m_fields.clientEffectObjectTemplateName.isEmpty())
		m_fields.clientEffectObjectTemplate = ObjectTemplateList::fetch(m_fields.clientEffectObjectTemplateName);
}

void AbilityEffectTemplate::validate() const
{
	// Every check below only warns and leaves the fields unchanged. The file name is what each
	// warning and validator refers to.
	CrcString const & name = getName();
	char const * const text = name.getString();
	WARNING(m_fields.stackType == ST_invalid, ("StackType is ST_invalid"));
	// A visible effect needs an icon file that exists, and a hidden effect should name no icon.
	if (m_fields.visible)
		FileResourceExistsValidator::validate(m_fields.icon, name);
	else
		WARNING(!m_fields.icon.isEmpty(), ("%s: ability effect not visible, but specifies icon %s", text, m_fields.icon.getString()));

	// Each action in the three object action lists validates itself. A bark action is also flagged
	// when the stack type is ST_addAlways.
	for (ObjectAction::List const * const list : {&m_fields.addObjectActions, &m_fields.removeObjectActions, &m_fields.perTickObjectActions})
		for (std::shared_ptr<ObjectAction const> const & action : *list)
		{
			action->validate(name, nullptr);
			WARNING(m_fields.stackType == ST_addAlways && std::string(action->getName()) == BarkObjectAction::cms_name, ("%s: stack type ST_addAlways but has %s", text, BarkObjectAction::cms_name));
		}
	for (AbilityAction::List const * const list : {&m_fields.addAbilityActions, &m_fields.removeAbilityActions, &m_fields.perTickAbilityActions})
		for (std::shared_ptr<AbilityAction const> const & action : *list)
			action->validate(name);

	AbilityEffectCategoryTable::validate(m_fields.category, name);
	// The flag category is reserved for effects that the powerup table knows as powerup effects.
	WARNING(m_fields.category == CrcString("flag") && !PowerupTable::isPowerupAbilityEffect(name),
		("%s: The 'flag' ability effect category must only be used by the red and blue flag .aet files.  CTF will break (and the server will crash) if the character can have multiple ability effects of the flag category.", text));
	if (!m_fields.clientEffectObjectTemplateName.isEmpty())
		FileResourceExistsValidator::validate(m_fields.clientEffectObjectTemplateName, name);
	// A persisting effect needs a positive duration, and the negated comparison also catches NaN.
	WARNING(isPersistent() && !(m_fields.duration > 0.0f), ("%s: ability effect set to persist, but has no duration.", text));

	// With per-tick actions, a tick longer than a non-negative duration is flagged, so a negative
	// duration is exempt. Without per-tick actions, any positive tick duration is flagged.
	// Example: duration 5 with tick 6 warns, but duration -1 with tick 6 does not.
	if (!m_fields.perTickObjectActions.empty() || !m_fields.perTickAbilityActions.empty())
		WARNING(m_fields.duration >= 0.0f && m_fields.tickDuration > m_fields.duration, ("%s: ability effect has tick duration greater than duration.", text));
	else
		WARNING(m_fields.tickDuration > 0.0f, ("%s: ability effect has no per tick actions but has tick duration greater than 0.", text));

	WARNING(aetIsNegativeMultiplier(m_fields.armorMultiplier), ("%s: armorMultiplier < 0", text));
	WARNING(aetIsNegativeMultiplier(m_fields.damageMultiplier), ("%s: damageMultiplier < 0", text));
	WARNING(aetIsNegativeMultiplier(m_fields.experienceMultiplier), ("%s: experienceMultiplier < 0", text));
	WARNING(aetIsNegativeMultiplier(m_fields.lootRerollChance), ("%s: lootRerollChance < 0", text));
	WARNING(aetIsNegativeMultiplier(m_fields.speedMultiplier), ("%s: speedMultiplier < 0", text));

	// The elixir validator checks the add and remove object actions together.
	ElixirValidator::validate(name, m_fields.addObjectActions, m_fields.removeObjectActions);

	// Server-only effects are left out of the baselines, and these checks warn when such an effect
	// changes statistics or is visible.
	if (m_fields.serverOnly)
	{
		WARNING(!m_fields.statisticModifications.isZero(), ("%s: server only but modifies statistics", text));
		WARNING(m_fields.visible, ("%s: server only but visible", text));
	}
}

void AbilityEffectTemplate::save(DataFileWriteInterface & writer) const
{
	// Always writes the newest layout, version 17, with each field in the order load reads it at
	// that version. A file of any older version is therefore written in the newest layout when
	// saved.
	writer.insertForm(cms_aetEffectTag);
	writer.insertForm(makeTag("0017"));
	writer.insertChunk(cms_aetEffectDataTag);
	writer.writeString(m_fields.category, cms_aetCategoryLabel);
	writer.writeFloat(m_fields.duration, cms_aetDurationLabel);
	writer.writeFloat(m_fields.tickDuration, cms_aetTickDurationLabel);
	writer.writeFloat(m_fields.damageUntilCancel, cms_aetDamageUntilCancelLabel);
	// Types are written by name, not by number, and a number outside its table is written as the
	// invalid name.
	writer.writeString(getStackTypeName(m_fields.stackType), cms_aetStackTypeLabel);
	writer.writeBool(m_fields.visible, cms_aetVisibleLabel);
	writer.writeBool(m_fields.serverOnly, cms_aetServerOnlyLabel);
	writer.writeString(getPersistTypeName(m_fields.persistType), cms_aetPersistTypeLabel);
	writer.writeBool(m_fields.useTargetAsCaster, cms_aetUseTargetAsCasterLabel);
	writer.writeString(m_fields.icon, cms_aetIconLabel);
	writer.writeString(m_fields.clientEffectObjectTemplateName, cms_aetClientEffectLabel);
	writer.writeFloat(m_fields.armorMultiplier, cms_aetArmorMultiplierLabel);
	writer.writeFloat(m_fields.damageMultiplier, cms_aetDamageMultiplierLabel);
	writer.writeFloat(m_fields.experienceMultiplier, cms_aetExperienceMultiplierLabel);
	writer.writeFloat(m_fields.lootRerollChance, cms_aetLootRerollChanceLabel);
	writer.writeFloat(m_fields.speedMultiplier, cms_aetSpeedMultiplierLabel);
	writer.exitChunk();
	// The statistic modifications and the six action forms follow in the order load expects, and
	// each form is written even when it is empty.
	m_fields.statisticModifications.write(writer);
	aetWriteActionForm(writer, cms_aetAddObjectActionsTag, m_fields.addObjectActions);
	aetWriteActionForm(writer, cms_aetRemoveObjectActionsTag, m_fields.removeObjectActions);
	aetWriteActionForm(writer, cms_aetPerTickObjectActionsTag, m_fields.perTickObjectActions);
	aetWriteActionForm(writer, cms_aetAddAbilityActionsTag, m_fields.addAbilityActions);
	aetWriteActionForm(writer, cms_aetRemoveAbilityActionsTag, m_fields.removeAbilityActions);
	aetWriteActionForm(writer, cms_aetPerTickAbilityActionsTag, m_fields.perTickAbilityActions);
	writer.exitForm();
	writer.exitForm();
}

void AbilityEffectTemplate::encodeData(DataEncoder & encoder) const
{
	// The category choices are an empty entry, meaning no category, followed by every category in
	// the table.
	std::vector<CrcString> categories(1, CrcString());
	std::vector<CrcString> const & tableCategories = AbilityEffectCategoryTable::getCategories();
	categories.insert(categories.end(), tableCategories.begin(), tableCategories.end());
	encoder.setStringSelection(cms_aetCategoryLabel, categories, m_fields.category);
	encoder.setFloat(cms_aetDurationLabel, m_fields.duration);
	encoder.setFloat(cms_aetTickDurationLabel, m_fields.tickDuration);
	encoder.setFloat(cms_aetDamageUntilCancelLabel, m_fields.damageUntilCancel);
	// The current type is offered by its name, taken from the same tables that load and save use.
	encoder.setStringSelection(cms_aetStackTypeLabel, aetNameChoices(cs_aetStackTypeNames), CrcString(getStackTypeName(m_fields.stackType)));
	encoder.setBoolean(cms_aetVisibleLabel, m_fields.visible);
	encoder.setBoolean(cms_aetServerOnlyLabel, m_fields.serverOnly);
	encoder.setStringSelection(cms_aetPersistTypeLabel, aetNameChoices(cs_aetPersistTypeNames), CrcString(getPersistTypeName(m_fields.persistType)));
	encoder.setBoolean(cms_aetUseTargetAsCasterLabel, m_fields.useTargetAsCaster);
	encoder.setFileName(cms_aetIconLabel, "Select Icon", "icon", m_fields.icon, false);
	encoder.setFileName(cms_aetClientEffectLabel, "Select ClientEffectObjectTemplate", "clienteffect", m_fields.clientEffectObjectTemplateName, false);
	encoder.setFloat(cms_aetArmorMultiplierLabel, m_fields.armorMultiplier);
	encoder.setFloat(cms_aetDamageMultiplierLabel, m_fields.damageMultiplier);
	encoder.setFloat(cms_aetExperienceMultiplierLabel, m_fields.experienceMultiplier);
	encoder.setFloat(cms_aetLootRerollChanceLabel, m_fields.lootRerollChance);
	encoder.setFloat(cms_aetSpeedMultiplierLabel, m_fields.speedMultiplier);
	// Statistics get an encoder of their own, which is set as a sub-encoder under its label.
	DataEncoder statistics;
	m_fields.statisticModifications.encodeData(statistics);
	encoder.setSubEncoder(cms_aetStatisticModificationsLabel, statistics);
	ObjectActionFactory::encodeObjectActions(cms_aetAddObjectActionLabel, m_fields.addObjectActions, encoder, nullptr);
	ObjectActionFactory::encodeObjectActions(cms_aetRemoveObjectActionLabel, m_fields.removeObjectActions, encoder, nullptr);
	ObjectActionFactory::encodeObjectActions(cms_aetPerTickObjectActionLabel, m_fields.perTickObjectActions, encoder, nullptr);
	AbilityActionFactory::encodeAbilityActions(cms_aetAddAbilityActionLabel, m_fields.addAbilityActions, encoder);
	AbilityActionFactory::encodeAbilityActions(cms_aetRemoveAbilityActionLabel, m_fields.removeAbilityActions, encoder);
	AbilityActionFactory::encodeAbilityActions(cms_aetPerTickAbilityActionLabel, m_fields.perTickAbilityActions, encoder);
}

void AbilityEffectTemplate::decodeData(DataEncoder const & encoder)
{
	// Each value is fetched from the editor under the same label encodeData set it with.
	encoder.getStringSelection(cms_aetCategoryLabel, m_fields.category);
	encoder.getFloat(cms_aetDurationLabel, m_fields.duration);
	encoder.getFloat(cms_aetTickDurationLabel, m_fields.tickDuration);
	encoder.getFloat(cms_aetDamageUntilCancelLabel, m_fields.damageUntilCancel);
	std::string typeName;
	// The type changes only when the editor holds a selection. Its name goes through the same
	// case-insensitive lookup as load, so an unknown name becomes the invalid type.
	if (encoder.getStringSelection(cms_aetStackTypeLabel, typeName))
		m_fields.stackType = getStackTypeByName(typeName);
	encoder.getBoolean(cms_aetVisibleLabel, m_fields.visible);
	encoder.getBoolean(cms_aetServerOnlyLabel, m_fields.serverOnly);
	if (encoder.getStringSelection(cms_aetPersistTypeLabel, typeName))
		m_fields.persistType = getPersistTypeByName(typeName);
	encoder.getBoolean(cms_aetUseTargetAsCasterLabel, m_fields.useTargetAsCaster);
	encoder.getFileName(cms_aetIconLabel, m_fields.icon);
	encoder.getFileName(cms_aetClientEffectLabel, m_fields.clientEffectObjectTemplateName);
	encoder.getFloat(cms_aetArmorMultiplierLabel, m_fields.armorMultiplier);
	encoder.getFloat(cms_aetDamageMultiplierLabel, m_fields.damageMultiplier);
	encoder.getFloat(cms_aetExperienceMultiplierLabel, m_fields.experienceMultiplier);
	encoder.getFloat(cms_aetLootRerollChanceLabel, m_fields.lootRerollChance);
	encoder.getFloat(cms_aetSpeedMultiplierLabel, m_fields.speedMultiplier);
	DataEncoder statistics;
	// Statistic modifications are decoded only when their sub-encoder is present.
	if (encoder.getSubEncoder(cms_aetStatisticModificationsLabel, statistics))
		m_fields.statisticModifications.decodeData(statistics);
	ObjectActionFactory::decodeObjectActions(cms_aetAddObjectActionLabel, m_fields.addObjectActions, encoder, nullptr);
	ObjectActionFactory::decodeObjectActions(cms_aetRemoveObjectActionLabel, m_fields.removeObjectActions, encoder, nullptr);
	ObjectActionFactory::decodeObjectActions(cms_aetPerTickObjectActionLabel, m_fields.perTickObjectActions, encoder, nullptr);
	AbilityActionFactory::decodeAbilityActions(cms_aetAddAbilityActionLabel, m_fields.addAbilityActions, encoder);
	AbilityActionFactory::decodeAbilityActions(cms_aetRemoveAbilityActionLabel, m_fields.removeAbilityActions, encoder);
	AbilityActionFactory::decodeAbilityActions(cms_aetPerTickAbilityActionLabel, m_fields.perTickAbilityActions, encoder);
}

CrcString const & AbilityEffectTemplate::getCategory() const { return m_fields.category; }
float AbilityEffectTemplate::getDuration() const { return m_fields.duration; }
float AbilityEffectTemplate::getTickDuration() const { return m_fields.tickDuration; }
float AbilityEffectTemplate::getDamageUntilCancel() const { return m_fields.damageUntilCancel; }
int32 AbilityEffectTemplate::getStackType() const { return m_fields.stackType; }
bool AbilityEffectTemplate::isVisible() const { return m_fields.visible; }
bool AbilityEffectTemplate::isServerOnly() const { return m_fields.serverOnly; }
int32 AbilityEffectTemplate::getPersistType() const { return m_fields.persistType; }

bool AbilityEffectTemplate::isPersistent() const
{
	// Only the two count-down persist types count as persistent; the invalid type and no-persist
	// do not.
	return m_fields.persistType == PT_persistCountDownAlways || m_fields.persistType == PT_persistCountDownPVEOnly;
}

bool AbilityEffectTemplate::shouldCountDown(bool const inPveZone) const
{
	// Only the PVE-only type depends on the zone. Example: a PVE-only effect gives true in a PVE
	// zone and false elsewhere, while count-down-always and no-persist effects give true in both.
	return inPveZone || m_fields.persistType != PT_persistCountDownPVEOnly;
}

bool AbilityEffectTemplate::getUseTargetAsCaster() const { return m_fields.useTargetAsCaster; }
CrcString const & AbilityEffectTemplate::getIcon() const { return m_fields.icon; }
CrcString const & AbilityEffectTemplate::getClientEffectObjectTemplateName() const { return m_fields.clientEffectObjectTemplateName; }
std::shared_ptr<ObjectTemplate const> const & AbilityEffectTemplate::getClientEffectObjectTemplate() const { return m_fields.clientEffectObjectTemplate; }
float AbilityEffectTemplate::getArmorMultiplier() const { return m_fields.armorMultiplier; }
float AbilityEffectTemplate::getDamageMultiplier() const { return m_fields.damageMultiplier; }
float AbilityEffectTemplate::getExperienceMultiplier() const { return m_fields.experienceMultiplier; }
float AbilityEffectTemplate::getLootRerollChance() const { return m_fields.lootRerollChance; }
float AbilityEffectTemplate::getSpeedMultiplier() const { return m_fields.speedMultiplier; }
StatisticData const & AbilityEffectTemplate::getStatisticModifications() const { return m_fields.statisticModifications; }
ObjectAction::List const & AbilityEffectTemplate::getAddObjectActions() const { return m_fields.addObjectActions; }
ObjectAction::List const & AbilityEffectTemplate::getRemoveObjectActions() const { return m_fields.removeObjectActions; }
ObjectAction::List const & AbilityEffectTemplate::getPerTickObjectActions() const { return m_fields.perTickObjectActions; }
AbilityAction::List const & AbilityEffectTemplate::getAddAbilityActions() const { return m_fields.addAbilityActions; }
AbilityAction::List const & AbilityEffectTemplate::getRemoveAbilityActions() const { return m_fields.removeAbilityActions; }
AbilityAction::List const & AbilityEffectTemplate::getPerTickAbilityActions() const { return m_fields.perTickAbilityActions; }

std::shared_ptr<AbilityEffect> AbilityEffectTemplate::createAbilityEffect(uint32 const casterId) const
{
	// shared_from_this needs this template to be held by a shared_ptr already. The new effect is
	// given a shared pointer to the template and the caster's id only.
	return std::make_shared<AbilityEffect>(std::static_pointer_cast<AbilityEffectTemplate const>(shared_from_this()), casterId);
}

void AbilityEffectTemplate::applyToObject(Object & carrier, AbilityEffect & effect, std::shared_ptr<Object> const & caster, bool const fromBaselines) const
{
	// The statistic event fires even for effects restored from baselines. Only the add actions are
	// skipped for those, so restored effects change statistics but run no add actions.
	AddEffectStatisticDataEvent::fire(carrier, m_fields.statisticModifications);
	if (!fromBaselines)
	{
		// The actions run inside a ScopedCaster for this caster, which may be null. Object actions
		// run even when there is no caster.
		AbilityEffectInterface::ScopedCaster const scope(caster);
		for (std::shared_ptr<ObjectAction const> const & action : m_fields.addObjectActions)
			action->perform(carrier);
		// Ability actions need the caster object itself, so they run only when it exists and is in
		// the world.
		if (caster && caster->isInWorld())
			for (std::shared_ptr<AbilityAction const> const & action : m_fields.addAbilityActions)
				action->perform(*caster, carrier);
	}
	// The added notification comes last, after all actions, and it is also sent for effects
	// restored from baselines.
	AbilityEffectInterface::onAbilityEffectAdded(carrier, effect);
}

void AbilityEffectTemplate::removeFromObject(Object & carrier, AbilityEffect & effect, std::shared_ptr<Object> const & caster) const
{
	// Removal has no baseline case. The statistic event and the remove object actions always run,
	// the remove ability actions run when the caster is in the world, and the removed notification
	// comes last.
	RemoveEffectStatisticDataEvent::fire(carrier, m_fields.statisticModifications);
	AbilityEffectInterface::ScopedCaster const scope(caster);
	for (std::shared_ptr<ObjectAction const> const & action : m_fields.removeObjectActions)
		action->perform(carrier);
	if (caster && caster->isInWorld())
		for (std::shared_ptr<AbilityAction const> const & action : m_fields.removeAbilityActions)
			action->perform(*caster, carrier);
	AbilityEffectInterface::onAbilityEffectRemoved(carrier, effect);
}
