/*
 * Implements the combo action: reading its two versions, writing always in 0004, its editor form,
 * its amounts and its validation. The reader path enters COMB and checks the version tag.
 * readVersion then reads the DATA chunk, the RAEC categories and the ABAC forms, and for a nested
 * combo AbilityActionFactory::create comes back into this constructor. The target effect template
 * is held as a fetched template, fetched by name when read or decoded and written back by its
 * name. perform does nothing here.
 */
#include "shared/ability/abilityAction/ComboAbilityAction.h"

#include "shared/ability/AbilityEffectCategoryTable.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/ability/abilityAction/AbilityActionFactory.h"

#include "shared/clientEffect/ClientEffectEventTable.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

namespace ComboAbilityActionNamespace
{
	Tag const cs_comboVersion0003 = makeTag("0003");
	Tag const cs_comboVersion0004 = makeTag("0004");
	Tag const cs_comboDataTag = makeTag("DATA");
	Tag const cs_comboRemoveCategoriesTag = makeTag("RAEC");
	Tag const cs_comboActionsTag = makeTag("ABAC");

	char const * const cs_comboNameLabel = "Name";
	char const * const cs_comboChanceLabel = "Chance";
	char const * const cs_comboConditionalCategoryLabel = "Conditional AbilityEffectCategory";
	char const * const cs_comboNegateConditionalLabel = "Negate Conditional";
	char const * const cs_comboOnCasterLabel = "Combo On Caster";
	char const * const cs_comboRemoveCategoriesLabel = "Remove AbilityEffectCategories";
	char const * const cs_comboRemoveCategoryLabel = "Remove AbilityEffectCategory";
	char const * const cs_comboTargetClientEffectEventLabel = "Target ClientEffectEvent";
	char const * const cs_comboTargetAbilityEffectTemplateLabel = "Target AbilityEffectTemplate";
	char const * const cs_comboActionsLabel = "AbilityAction";

	std::shared_ptr<AbilityEffectTemplate const> fetchComboEffectTemplate(CrcString const & name)
	{
		// An empty name gives null without asking AbilityEffectTemplateList.
		return name.isEmpty() ? nullptr : AbilityEffectTemplateList::fetch(name);
	}
}

using namespace ComboAbilityActionNamespace;

Tag const ComboAbilityAction::cms_tag = makeTag("COMB");
char const * const ComboAbilityAction::cms_className = "ComboAbilityAction";

void ComboAbilityAction::install()
{
	AbilityActionFactory::installKind<ComboAbilityAction>();
}

ComboAbilityAction::ComboAbilityAction() = default;

ComboAbilityAction::ComboAbilityAction(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	// Both known versions go through readVersion, which differs between them only in one field.
	if (version != cs_comboVersion0003 && version != cs_comboVersion0004)
		DataFileUtilities::reportUnknownVersionTag(reader);
	readVersion(reader, version);
	reader.exitForm();
}

void ComboAbilityAction::readVersion(DataFileReadInterface & reader, Tag const version)
{
	reader.enterForm(version);

	reader.enterChunk(cs_comboDataTag);
	reader.readString(m_name);
	m_chance = reader.readFloat();
	reader.readString(m_conditionalCategory);
	m_negateConditional = reader.readBool();
	// A 0003 form leaves m_comboOnCaster at its default, false.
	if (version == cs_comboVersion0004)
		m_comboOnCaster = reader.readBool();
	reader.readString(m_targetClientEffectEvent);
	CrcString templateName;
	reader.readString(templateName);
	// The template is fetched while loading; an empty name leaves none.
	m_targetAbilityEffectTemplate = fetchComboEffectTemplate(templateName);
	reader.exitChunk();

	reader.enterChunk(cs_comboRemoveCategoriesTag);
	// Reads strings until the chunk ends, each one into a new last element; an empty chunk leaves
	// the list empty.
	while (!reader.isAtEndOfChunk())
		reader.readString(m_removeCategories.emplace_back());
	reader.exitChunk();

	reader.enterForm(cs_comboActionsTag);
	// Each nested form is read through the factory until the ABAC form ends, so its depth limit
	// also covers combos inside combos.
	while (!reader.isAtEndOfForm())
		m_actions.push_back(AbilityActionFactory::create(reader));
	reader.exitForm();

	reader.exitForm();
}

Tag ComboAbilityAction::getTag() const
{
	return cms_tag;
}

char const * ComboAbilityAction::getName() const
{
	return cms_className;
}

void ComboAbilityAction::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	// The newest version is always written, so a loaded 0003 combo is saved as 0004 with its
	// comboOnCaster value.
	writer.insertForm(cs_comboVersion0004);

	writer.insertChunk(cs_comboDataTag);
	writer.writeString(m_name, cs_comboNameLabel);
	writer.writeFloat(m_chance, cs_comboChanceLabel);
	writer.writeString(m_conditionalCategory, cs_comboConditionalCategoryLabel);
	writer.writeBool(m_negateConditional, cs_comboNegateConditionalLabel);
	writer.writeBool(m_comboOnCaster, cs_comboOnCasterLabel);
	writer.writeString(m_targetClientEffectEvent, cs_comboTargetClientEffectEventLabel);
	// A missing template is written as an empty name, which reads back as none.
	writer.writeString(m_targetAbilityEffectTemplate ? m_targetAbilityEffectTemplate->getName() : CrcString::empty, cs_comboTargetAbilityEffectTemplateLabel);
	writer.exitChunk();

	writer.insertChunk(cs_comboRemoveCategoriesTag);
	for (CrcString const & category : m_removeCategories)
		writer.writeString(category, cs_comboRemoveCategoryLabel);
	writer.exitChunk();

	writer.insertForm(cs_comboActionsTag);
	for (std::shared_ptr<AbilityAction const> const & action : m_actions)
		if (action)
			action->write(writer);
	writer.exitForm();

	// The first exit closes the version form and the second closes COMB; ABAC and both chunks are
	// already closed.
	writer.exitForm();
	writer.exitForm();
}

void ComboAbilityAction::decodeData(DataEncoder const & encoder)
{
	encoder.getString(cs_comboNameLabel, m_name);
	encoder.getFloat(cs_comboChanceLabel, m_chance);
	encoder.getStringSelection(cs_comboConditionalCategoryLabel, m_conditionalCategory);
	encoder.getBoolean(cs_comboNegateConditionalLabel, m_negateConditional);
	encoder.getBoolean(cs_comboOnCasterLabel, m_comboOnCaster);
	encoder.getStringSelectionList(cs_comboRemoveCategoriesLabel, cs_comboRemoveCategoryLabel, m_removeCategories);
	encoder.getStringSelection(cs_comboTargetClientEffectEventLabel, m_targetClientEffectEvent);
	// Without a file name, or with an empty one, the combo adds no effect.
	CrcString templateName;
	encoder.getFileName(cs_comboTargetAbilityEffectTemplateLabel, templateName);
	m_targetAbilityEffectTemplate = fetchComboEffectTemplate(templateName);
	// The nested list is replaced only if the encoder holds the list under "AbilityAction(s)".
	AbilityActionFactory::decodeAbilityActions(cs_comboActionsLabel, m_actions, encoder);
}

void ComboAbilityAction::encodeData(DataEncoder & encoder) const
{
	std::vector<CrcString> const & categories = AbilityEffectCategoryTable::getCategories();
	// The event choices begin with an empty entry so that no event can be chosen; a table of 3
	// events gives 4 choices.
	std::vector<CrcString> events(1, CrcString::empty);
	events.insert(events.end(), ClientEffectEventTable::getEvents().begin(), ClientEffectEventTable::getEvents().end());

	encoder.setString(cs_comboNameLabel, m_name);
	encoder.setFloat(cs_comboChanceLabel, m_chance);
	// The category choices come from the table as they are, with no empty entry added.
	encoder.setStringSelection(cs_comboConditionalCategoryLabel, categories, m_conditionalCategory);
	encoder.setBoolean(cs_comboNegateConditionalLabel, m_negateConditional);
	encoder.setBoolean(cs_comboOnCasterLabel, m_comboOnCaster);
	encoder.setStringSelectionList(cs_comboRemoveCategoriesLabel, cs_comboRemoveCategoryLabel, categories, m_removeCategories);
	encoder.setStringSelection(cs_comboTargetClientEffectEventLabel, events, m_targetClientEffectEvent);
	encoder.setFileName(cs_comboTargetAbilityEffectTemplateLabel, "Select AbilityEffectTemplate", "abilityeffect", m_targetAbilityEffectTemplate ? m_targetAbilityEffectTemplate->getName() : CrcString::empty, false);
	AbilityActionFactory::encodeAbilityActions(cs_comboActionsLabel, m_actions, encoder);
}

// Does nothing in this library.
void ComboAbilityAction::perform(Object &, Object &) const
{
}

float ComboAbilityAction::getMinimumDamage(StatisticData const & statistics, int const level) const
{
	return sumNestedAmounts(&AbilityAction::getMinimumDamage, statistics, level);
}

float ComboAbilityAction::getMaximumDamage(StatisticData const & statistics, int const level) const
{
	return sumNestedAmounts(&AbilityAction::getMaximumDamage, statistics, level);
}

float ComboAbilityAction::sumNestedAmounts(Amount const amount, StatisticData const & statistics, int const level) const
{
	// Only a negated condition gives the combo an amount.
	float sum = 0.0f;
	// For example, a negated condition with nested minimums 10 and 5 gives 15; without negation
	// the result is 0 whatever the nested actions hold.
	if (m_negateConditional)
		for (std::shared_ptr<AbilityAction const> const & action : m_actions)
			if (action)
				sum += (action.get()->*amount)(statistics, level);
	return sum;
}

void ComboAbilityAction::validate(CrcString const & ownerName) const
{
	// A chance that is not a number is out of range too.
	WARNING(!(m_chance >= 0.0f && m_chance <= 1.0f), ("%s ComboAbilityAction %s has a chance %f out of range", ownerName.getString(), m_name.c_str(), static_cast<double>(m_chance)));
	WARNING(m_conditionalCategory.isEmpty(), ("%s ComboAbilityAction %s has missing ability effect category", ownerName.getString(), m_name.c_str()));
	// An empty category warns above and is still passed to the table's check.
	AbilityEffectCategoryTable::validate(m_conditionalCategory, ownerName);
	for (CrcString const & category : m_removeCategories)
		AbilityEffectCategoryTable::validate(category, ownerName);
	ClientEffectEventTable::validateEvent(m_targetClientEffectEvent, ownerName);
	for (std::shared_ptr<AbilityAction const> const & action : m_actions)
		callValidate(action, ownerName);
}
