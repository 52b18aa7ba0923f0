/*
 * Reads and holds an "AI_P" template. install binds the tag with both create functions and a
 * default file, and puts remove on the exit chain. Every constructor first resets the fields to
 * defaults through clear; the reading constructor then runs load, which checks the version, reads
 * the DATA chunk through readData, then appends each conditional action. reload clears and reads
 * again. Data values are stored as read and handed out by one-based index. The three abilities are
 * fetched by name and stay empty when their name is empty.
 */
#include "shared/ai/AiPropertyTemplate.h"

#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/AbilityTemplateList.h"
#include "shared/attribute/AttributeTableList.h"
#include "shared/core/PropertyTemplateKind.h"

#include "shared/core/ErrorReporter.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/objectAction/ObjectActionFactory.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

#include <algorithm>

char const * const AiPropertyTemplateNamespace::ms_className = "AiPropertyTemplate";

namespace AiPropertyTemplateNamespace
{
	char const * const cs_defaultFileName = "property/ai/default.aip";
	// The older layout, read alongside cms_version; readData handles the two ways it differs.
	Tag const cs_oldVersion = makeTag("0008");
	Tag const cs_data = makeTag("DATA");
	Tag const cs_conditionalActions = makeTag("CAV ");
	Tag const cs_condition = makeTag("COND");
	Tag const cs_conditionVersion = makeTag("0000");
	Tag const cs_prerequisites = makeTag("OBPR");
	Tag const cs_actions = makeTag("OBAC");
	// Twelve defaults, one per slot of cms_dataValueCount, which clear copies into m_dataValues.
	float const cs_aiInitialDataValues[] = {0.0f, 5.0f, 3.0f, 5.0f, 5.0f, 1.0f, 1.0f, 0.0f, 0.9f, 1.0f, 0.1f, 1.0f};

	std::shared_ptr<AbilityTemplate const> fetchAiAbility(DataFileReadInterface & reader)
	{
		CrcString name;
		reader.readString(name);
		// An empty name gives null without asking the list; any other name gives whatever the list
		// returns for it.
		return name.isEmpty() ? nullptr : AbilityTemplateList::fetch(name);
	}

	// Appends each form's result until the form ends; an unbound tag's empty result is dropped
	// with a warning, so no holder of the list meets a null entry.
	template <typename Entry, typename Create>
	void readConditionEntries(DataFileReadInterface & reader, Tag const formTag, char const * const kind, std::vector<std::shared_ptr<Entry const>> & entries, Create const & create)
	{
		reader.enterForm(formTag, false);
		while (!reader.isAtEndOfForm())
		{
			std::shared_ptr<Entry const> entry = create(reader);
			if (entry)
				entries.push_back(std::move(entry));
			else
				WARNING(true, ("%s: a conditional action's %s of an unknown kind is dropped", reader.getFileName().getString(), kind));
		}
		reader.exitForm();
	}
}

using namespace AiPropertyTemplateNamespace;

void AiPropertyTemplate::install()
{
	// The casts pick the overload of create that matches each binding slot.
	PropertyTemplateList::assignExternalPropertyTemplateBinding(cms_tag, AiPropertyTemplateNamespace::ms_className, static_cast<PropertyTemplateList::DefaultCreateFunction>(&AiPropertyTemplate::create),
		static_cast<PropertyTemplateList::CreateFunction>(&AiPropertyTemplate::create), CrcString(cs_defaultFileName), false);
	ExitChain::add(&AiPropertyTemplate::remove, AiPropertyTemplateNamespace::ms_className);
}

void AiPropertyTemplate::remove()
{
	PropertyTemplateList::removeBinding(cms_tag);
}

char const * AiPropertyTemplate::getDefaultFileName()
{
	return cs_defaultFileName;
}

std::shared_ptr<PropertyTemplate> AiPropertyTemplate::create()
{
	// A template with no file name and only the defaults that clear sets.
	return std::make_shared<AiPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> AiPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<AiPropertyTemplate>(fileName, reader);
}

AiPropertyTemplate::AiPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_dataValues(),
	m_attributeTable(),
	m_primaryAttackAbility(),
	m_secondaryAttackAbility(),
	m_deathAbility(),
	m_displayName(),
	m_overheadUiHeight(2.0f),
	m_conditionalActions()
{
	// clear sets every field, including all twelve data values, so this is the single place
	// defaults come from, and reload uses the same path.
	clear();
}

// Delegating puts the defaults in place before load, so any field a version lacks keeps its
// default.
AiPropertyTemplate::AiPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	AiPropertyTemplate(fileName)
{
	load(reader);
}

AiPropertyTemplate::~AiPropertyTemplate() = default;

void AiPropertyTemplate::reload()
{
	PropertyTemplateKind::reload(getName(), [this](DataFileReadInterface & reader) {
		// Clearing inside the reload resets height, abilities and actions. An "0008" file
		// therefore gets 2.0 back, and load's appended actions do not add to the old ones.
		clear();
		load(reader);
	});
}

Tag AiPropertyTemplate::getBasePropertyTag() const
{
	return cms_baseTag;
}

std::shared_ptr<Property> AiPropertyTemplate::createProperty(Object &) const
{
	// An empty pointer.
	return std::shared_ptr<Property>();
}

void AiPropertyTemplate::validateForObjectTemplate(ObjectTemplate const & objectTemplate) const
{
	// The base checks run first; then each of the three abilities is checked, and warnAboutAbility
	// skips any that are empty.
	PropertyTemplate::validateForObjectTemplate(objectTemplate);
	warnAboutAbility(getName().getString(), "primary attack", m_primaryAttackAbility.get());
	warnAboutAbility(getName().getString(), "secondary attack", m_secondaryAttackAbility.get());
	warnAboutAbility(getName().getString(), "death", m_deathAbility.get());
}

void AiPropertyTemplate::warnAboutAbility(char const * const templateName, char const * const role, AbilityTemplate const * const ability)
{
	if (!ability)
		return;
	WARNING(ability->getAutoMoveRange() != 0.0f, ("%s has %s ability %s which has an automove range", templateName, role, ability->getName().getString()));
	WARNING(ability->getAutoAttackWhenCast(), ("%s has %s ability %s which has auto attack enabled", templateName, role, ability->getName().getString()));
}

float AiPropertyTemplate::getDataValue(int const index) const
{
	// One-based: index 1 gives m_dataValues[0] and 12 gives m_dataValues[11], while 0, negative
	// indices and 13 or more give 0.0f.
	return index >= 1 && index <= cms_dataValueCount ? m_dataValues[index - 1] : 0.0f;
}

std::shared_ptr<AttributeTable const> const & AiPropertyTemplate::getAttributeTable() const
{
	return m_attributeTable;
}

std::shared_ptr<AbilityTemplate const> const & AiPropertyTemplate::getPrimaryAttackAbility() const
{
	return m_primaryAttackAbility;
}

std::shared_ptr<AbilityTemplate const> const & AiPropertyTemplate::getSecondaryAttackAbility() const
{
	return m_secondaryAttackAbility;
}

std::shared_ptr<AbilityTemplate const> const & AiPropertyTemplate::getDeathAbility() const
{
	return m_deathAbility;
}

std::string const & AiPropertyTemplate::getDisplayName() const
{
	return m_displayName;
}

float AiPropertyTemplate::getOverheadUiHeight() const
{
	return m_overheadUiHeight;
}

AiPropertyTemplate::ConditionalActions const & AiPropertyTemplate::getConditionalActions() const
{
	return m_conditionalActions;
}

void AiPropertyTemplate::clear()
{
	std::copy(std::begin(cs_aiInitialDataValues), std::end(cs_aiInitialDataValues), m_dataValues);
	m_attributeTable.reset();
	m_primaryAttackAbility.reset();
	m_secondaryAttackAbility.reset();
	m_deathAbility.reset();
	m_displayName.clear();
	m_overheadUiHeight = 2.0f;
	m_conditionalActions.clear();
}

void AiPropertyTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag, false);
	// The version tag is read before its form is entered, so the same tag can be entered next and
	// compared with "0008".
	Tag const version = reader.getCurrentTag();
	if (version != cms_version && version != cs_oldVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(version, false);
	// readData is told whether the file has the old layout.
	readData(reader, version == cs_oldVersion);
	reader.enterForm(cs_conditionalActions, false);
	// Each "COND" form is read until "CAV " ends; actions are appended, so the list must already
	// be empty.
	while (!reader.isAtEndOfForm())
		m_conditionalActions.push_back(readConditionalAction(reader));
	// These three exits close "CAV ", the version form and "AI_P", in the reverse of the order
	// they were entered.
	reader.exitForm();
	reader.exitForm();
	reader.exitForm();
}

void AiPropertyTemplate::readData(DataFileReadInterface & reader, bool const oldVersion)
{
	reader.enterChunk(cs_data, false);
	// The file's twelve floats are spread out: slots 0-7 come first, then the attribute table
	// name, slots 8-9, the primary ability, slots 10-11, the secondary and the death ability.
	// Reads must keep this order.
	for (int i = 0; i < 8; ++i)
		m_dataValues[i] = reader.readFloat();
	CrcString attributeTable;
	reader.readString(attributeTable);
	m_attributeTable = AttributeTableList::fetch(attributeTable);
	m_dataValues[8] = reader.readFloat();
	m_dataValues[9] = reader.readFloat();
	// Only a non-empty name replaces the member; an empty one leaves the value clear gave it
	// (empty).
	if (std::shared_ptr<AbilityTemplate const> ability = fetchAiAbility(reader))
		m_primaryAttackAbility = std::move(ability);
	m_dataValues[10] = reader.readFloat();
	m_dataValues[11] = reader.readFloat();
	if (std::shared_ptr<AbilityTemplate const> ability = fetchAiAbility(reader))
		m_secondaryAttackAbility = std::move(ability);
	if (std::shared_ptr<AbilityTemplate const> ability = fetchAiAbility(reader))
		m_deathAbility = std::move(ability);
	// "0008" carries a behaviour graph name that is read only to keep the position in the chunk;
	// it warns when the name is not empty.
	if (oldVersion)
	{
		CrcString graph;
		reader.readString(graph);
		WARNING(!graph.isEmpty(), ("%s: Using an AiBehaviorGraph from within an AiPropertyTemplate is deprecated and will not work.", getName().getString()));
	}
	reader.readString(m_displayName);
	// "0008" has no height, so m_overheadUiHeight keeps the 2.0 that clear set.
	if (!oldVersion)
		m_overheadUiHeight = reader.readFloat();
	reader.exitChunk();
}

std::shared_ptr<AiPropertyTemplate::ConditionalAction const> AiPropertyTemplate::readConditionalAction(DataFileReadInterface & reader) const
{
	// Mutable while it is filled, and returned as const.
	std::shared_ptr<ConditionalAction> const action = std::make_shared<ConditionalAction>();
	reader.enterForm(cs_condition, false);
	reader.enterForm(cs_conditionVersion, false);
	reader.enterChunk(cs_data, false);
	reader.readString(action->conditionName);
	// The value from the file replaces the member's default of 1.0.
	action->conditionValue = reader.readFloat();
	reader.exitChunk();
	// The prerequisites form comes before the actions form inside the version form, and they must
	// be read in that order.
	readConditionEntries(reader, cs_prerequisites, "prerequisite", action->prerequisites, [](DataFileReadInterface & from) { return ObjectPrerequisiteFactory::create(from); });
	readConditionEntries(reader, cs_actions, "action", action->actions, [](DataFileReadInterface & from) { return ObjectActionFactory::create(from); });
	// Closes the version form, then "COND".
	reader.exitForm();
	reader.exitForm();
	return action;
}
