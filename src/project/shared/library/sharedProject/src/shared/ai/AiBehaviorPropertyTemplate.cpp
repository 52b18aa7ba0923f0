/*
 * Loads an AI behaviour property template from its AIBP form and derives the values that depend on
 * its graph. Three constructors meet in a private one that sets the defaults: the file-name-only
 * one takes the leash effect from SharedGameConfig, and the reader one starts with none and then
 * loads. load resets the fetched references and reads the versioned chunk field by field. It then
 * fetches the graph's allowed abilities and takes the largest of their ranges as the primary
 * ability range. reload runs the same load again through PropertyTemplateKind.
 */
#include "shared/ai/AiBehaviorPropertyTemplate.h"

#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/AbilityTemplateList.h"
#include "shared/ai/AiBehaviorGraphTemplate.h"
#include "shared/ai/AiBehaviorGraphTemplateList.h"
#include "shared/ai/AiPropertyTemplate.h"
#include "shared/attribute/AttributeTableList.h"
#include "shared/core/PropertyTemplateKind.h"
#include "shared/core/SharedGameConfig.h"

#include "shared/core/ErrorReporter.h"
#include "shared/object/ObjectTemplate.h"

char const * const AiBehaviorPropertyTemplateNamespace::ms_className = "AiBehaviorPropertyTemplate";

namespace AiBehaviorPropertyTemplateNamespace
{
	// These are the defaults for the four data values. A file older than version 3 overwrites only
	// the first three, so the fourth value and the data flag keep their earlier values: 1 and
	// false on a first load.
	float const cs_aiBehaviorInitialDataValues[] = {5.0f, 5.0f, 0.0f, 1.0f};

	CrcString readAiBehaviorName(DataFileReadInterface & reader)
	{
		CrcString name;
		reader.readString(name);
		return name;
	}

	std::shared_ptr<AbilityEffectTemplate const> fetchAiBehaviorEffect(CrcString const & name)
	{
		// An empty name means no effect and gives null without a lookup.
		return name.isEmpty() ? nullptr : AbilityEffectTemplateList::fetch(name);
	}
}

using namespace AiBehaviorPropertyTemplateNamespace;

AiBehaviorPropertyTemplate::AiBehaviorPropertyTemplate(CrcString const & fileName) :
	AiBehaviorPropertyTemplate(fileName, fetchAiBehaviorEffect(SharedGameConfig::getLeashAbilityEffect()))
{
}

AiBehaviorPropertyTemplate::AiBehaviorPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	AiBehaviorPropertyTemplate(fileName, std::shared_ptr<AbilityEffectTemplate const>())
{
	load(reader);
}

AiBehaviorPropertyTemplate::AiBehaviorPropertyTemplate(CrcString const & fileName, std::shared_ptr<AbilityEffectTemplate const> const & leashAbilityEffect) :
	PropertyTemplateTemplate(fileName),
	m_behaviorGraph(),
	m_dataValues{cs_aiBehaviorInitialDataValues[0], cs_aiBehaviorInitialDataValues[1], cs_aiBehaviorInitialDataValues[2], cs_aiBehaviorInitialDataValues[3]},
	m_dataFlag(false),
	m_sendEngagedState(false),
	m_attributeTable(),
	m_deathAbility(),
	m_abilityEffect(),
	m_leashAbilityEffect(leashAbilityEffect),
	m_displayName(),
	m_overheadUiHeight(0.0f),
	m_primaryAbilityRange(1.0f),
	m_graphAbilities()
{
}

AiBehaviorPropertyTemplate::~AiBehaviorPropertyTemplate() = default;

void AiBehaviorPropertyTemplate::reload()
{
	PropertyTemplateKind::reload(getName(), [this](DataFileReadInterface & reader) { load(reader); });
}

Tag AiBehaviorPropertyTemplate::getBasePropertyTag() const
{
	return AiPropertyTemplate::cms_baseTag;
}

void AiBehaviorPropertyTemplate::validateForObjectTemplate(ObjectTemplate const & objectTemplate) const
{
	PropertyTemplate::validateForObjectTemplate(objectTemplate);
	WARNING(objectTemplate.getPropertyTemplate(AiPropertyTemplate::cms_tag) != nullptr,
		("%s has both an AiPropertyTemplate and an AiBehaviorPropertyTemplate", objectTemplate.getName().getString()));
	AiPropertyTemplate::warnAboutAbility(getName().getString(), "death", m_deathAbility.get());
	WARNING(!m_behaviorGraph, ("%s has no ai behavior graph", getName().getString()));
}

std::shared_ptr<AiBehaviorGraphTemplate const> const & AiBehaviorPropertyTemplate::getBehaviorGraph() const
{
	return m_behaviorGraph;
}

float AiBehaviorPropertyTemplate::getDataValue(int const index) const
{
	// The index is 1-based; any other index, such as 0 or 5, answers 0.
	return index >= 1 && index <= 4 ? m_dataValues[index - 1] : 0.0f;
}

bool AiBehaviorPropertyTemplate::getDataFlag() const
{
	return m_dataFlag;
}

bool AiBehaviorPropertyTemplate::getSendEngagedState() const
{
	return m_sendEngagedState;
}

std::shared_ptr<AttributeTable const> const & AiBehaviorPropertyTemplate::getAttributeTable() const
{
	return m_attributeTable;
}

std::shared_ptr<AbilityTemplate const> const & AiBehaviorPropertyTemplate::getDeathAbility() const
{
	return m_deathAbility;
}

std::shared_ptr<AbilityEffectTemplate const> const & AiBehaviorPropertyTemplate::getAbilityEffect() const
{
	return m_abilityEffect;
}

std::shared_ptr<AbilityEffectTemplate const> const & AiBehaviorPropertyTemplate::getLeashAbilityEffect() const
{
	return m_leashAbilityEffect;
}

std::string const & AiBehaviorPropertyTemplate::getDisplayName() const
{
	return m_displayName;
}

float AiBehaviorPropertyTemplate::getOverheadUiHeight() const
{
	return m_overheadUiHeight;
}

float AiBehaviorPropertyTemplate::getPrimaryAbilityRange() const
{
	return m_primaryAbilityRange;
}

AiBehaviorGraphQueries::Names const & AiBehaviorPropertyTemplate::getGraphAllowedAbilities() const
{
	// A static empty list lets the method return a reference even when there is no graph.
	static AiBehaviorGraphQueries::Names const s_none;
	return m_behaviorGraph ? m_behaviorGraph->getAllowedAbilities() : s_none;
}

std::vector<std::shared_ptr<AbilityTemplate const>> const & AiBehaviorPropertyTemplate::getGraphAbilities() const
{
	return m_graphAbilities;
}

void AiBehaviorPropertyTemplate::load(DataFileReadInterface & reader)
{
	// Clears the fetched references and the ability list so that nothing from an earlier load
	// survives where this read sets nothing: an older version skips the ability effect, and an
	// empty name skips the death ability.
	m_graphAbilities.clear();
	m_deathAbility.reset();
	m_abilityEffect.reset();
	m_leashAbilityEffect.reset();

	reader.enterForm(cms_tag, false);
	Tag const version = reader.getCurrentTag();
	// Maps the version tag to 0 through 4. An unknown tag is reported, and with -1 only the fields
	// common to every version are read.
	int const number = version == makeTag("0000") ? 0 : version == makeTag("0001") ? 1 : version == makeTag("0002") ? 2 : version == makeTag("0003") ? 3 : version == makeTag("0004") ? 4 : -1;
	if (number < 0)
		DataFileUtilities::reportUnknownVersionTag(reader);
	// The chunk inside the form carries the version tag itself, so the same tag is entered again
	// as a chunk.
	reader.enterChunk(version, false);
	// The name goes straight to the graph list, which hands back its default graph for a missing
	// file.
	m_behaviorGraph = AiBehaviorGraphTemplateList::fetch(readAiBehaviorName(reader));
	for (int i = 0; i < 3; ++i)
		m_dataValues[i] = reader.readFloat();
	if (number >= 3)
	{
		m_dataValues[3] = reader.readFloat();
		m_dataFlag = reader.readInt8() != 0;
	}
	if (number >= 4)
		m_sendEngagedState = reader.readInt8() != 0;
	m_attributeTable = AttributeTableList::fetch(readAiBehaviorName(reader));
	CrcString const deathAbility = readAiBehaviorName(reader);
	if (!deathAbility.isEmpty())
		m_deathAbility = AbilityTemplateList::fetch(deathAbility);
	if (number >= 2)
		m_abilityEffect = fetchAiBehaviorEffect(readAiBehaviorName(reader));
	// Every version stores a leash effect name, so the one from SharedGameConfig is replaced on
	// each load; an empty name leaves it null.
	m_leashAbilityEffect = fetchAiBehaviorEffect(readAiBehaviorName(reader));
	reader.readString(m_displayName);
	if (number >= 1)
		m_overheadUiHeight = reader.readFloat();
	reader.exitChunk();
	reader.exitForm();

	// This step relies on m_behaviorGraph having just been read. It fetches one template per name
	// in name order, so getGraphAbilities lines up with getGraphAllowedAbilities.
	AiBehaviorGraphQueries::Names const & names = getGraphAllowedAbilities();
	m_graphAbilities.reserve(names.size());
	for (CrcString const & name : names)
		m_graphAbilities.push_back(AbilityTemplateList::fetch(name));
	// Example: graph abilities with ranges 2 and 5 plus one null template give 5; a graph with no
	// abilities gives 0, while no graph gives 1.
	if (!m_behaviorGraph)
		m_primaryAbilityRange = 1.0f;
	else
	{
		m_primaryAbilityRange = 0.0f;
		for (std::shared_ptr<AbilityTemplate const> const & ability : m_graphAbilities)
			if (ability && ability->getRange() > m_primaryAbilityRange)
				m_primaryAbilityRange = ability->getRange();
	}
}
