/*
 * Describes which objects a targeting action may pick. It holds a set of allowed target types (one
 * bit per name, in getTargetTypeNames order), a range, a maximum number of targets, how to reduce
 * the candidates to that maximum, a targetable-only flag and object prerequisites. load reads
 * three file versions, and write always writes the newest. Version 0000 stores an old single type
 * code, which convertOldTargetType turns into a type set, a strategy and possibly an
 * object-template prerequisite. encodeData and decodeData carry the same fields to and from an
 * editor encoder under fixed labels.
 */
#include "shared/target/TargetSpecification.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/FormattedString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"
#include "shared/objectPrerequisite/ObjectTemplateObjectPrerequisite.h"

#include <algorithm>

namespace TargetSpecificationNamespace
{
	// The layout is a form with this tag, then a version form holding a DATA chunk; versions 0001
	// and 0002 follow the chunk with the prerequisites.
	Tag const cms_targetSpecificationTag = makeTag("TGST");
	Tag const cms_targetSpecificationVersion0000 = makeTag("0000");
	Tag const cms_targetSpecificationVersion0001 = makeTag("0001");
	Tag const cms_targetSpecificationVersion0002 = makeTag("0002");
	Tag const cms_targetSpecificationDataTag = makeTag("DATA");

	// Labels shared by encodeData and decodeData; a value is found again only under the same
	// label.
	char const * const cms_allowedTargetTypesLabel = "allowed target types";
	char const * const cms_targetTypeLabel = "type";
	char const * const cms_rangeLabel = "range";
	char const * const cms_prerequisiteLabel = "prerequisite";
	char const * const cms_maximumTargetsLabel = "maximum targets";
	char const * const cms_targetReductionStrategyLabel = "target reduction strategy";
	char const * const cms_targetableOnlyLabel = "targetable only";

	// The old target-type codes that name an object template.
	uint32 const cms_closestOfTemplate = 0;
	// Only codes 0 and 1 carry a template name in version 0000 data.
	uint32 const cms_randomOfTemplate = 1;
	uint32 const cms_closestPlayers = 2;
	uint32 const cms_randomPlayers = 3;

	// Position matters: encodeData and decodeData treat index 1 as random and index 0 as closest.
	std::vector<CrcString> const & getTargetReductionStrategyNames()
	{
		static std::vector<CrcString> const names{CrcString("closest"), CrcString("random")};
		return names;
	}

	// The names of the set bits, lowest first.
	std::vector<CrcString> getNamesOfTypes(uint32 const allowedTargetTypes)
	{
		// Bit i maps to name i. For example, bits 2 and 3 give "critter" and "npc"; bits past the
		// last name are ignored.
		std::vector<CrcString> const & typeNames = TargetSpecification::getTargetTypeNames();
		std::vector<CrcString> names;
		for (size_t bit = 0; bit < typeNames.size(); ++bit)
			if (allowedTargetTypes & (1u << bit))
				names.push_back(typeNames[bit]);
		return names;
	}

	// Below "player" only "self" can be set: one target, so neither the most targets nor the
	// strategy is kept.
	bool countsTargets(uint32 const allowedTargetTypes)
	{
		// The test compares numbers, not bits, so load, write and encodeData all take the same
		// branch for the same set.
		return allowedTargetTypes >= TargetSpecification::TT_player;
	}
}

using namespace TargetSpecificationNamespace;

// A name's position is its bit number in m_allowedTargetTypes, so reordering this list changes the
// meaning of saved sets.
std::vector<CrcString> const & TargetSpecification::getTargetTypeNames()
{
	static std::vector<CrcString> const names{CrcString("self"), CrcString("player"), CrcString("critter"), CrcString("npc"), CrcString("playerEnemy"), CrcString("playerFriendly")};
	return names;
}

// Defaults stay in effect for any field a read or decode does not supply.
TargetSpecification::TargetSpecification() :
	m_allowedTargetTypes(TT_critter),
	m_prerequisites(),
	m_range(10.0f),
	m_maxTargets(1),
	m_targetReductionStrategy(TRS_closest),
	m_targetableOnly(false)
{
}

TargetSpecification::TargetSpecification(DataFileReadInterface & reader) :
	TargetSpecification()
{
	load(reader);
}

// The old code sets the types and the strategy, and codes 0 and 1 also add a prerequisite for the
// template.
TargetSpecification::TargetSpecification(uint32 const oldTargetType, int32 const maxTargets, CrcString const & objectTemplateName, float const range) :
	TargetSpecification()
{
	m_maxTargets = maxTargets;
	m_range = range;
	convertOldTargetType(oldTargetType, objectTemplateName);
}

uint32 TargetSpecification::getAllowedTargetTypes() const
{
	return m_allowedTargetTypes;
}

ObjectPrerequisite::List const & TargetSpecification::getPrerequisites() const
{
	return m_prerequisites;
}

float TargetSpecification::getRange() const
{
	return m_range;
}

int32 TargetSpecification::getMaxTargets() const
{
	return m_maxTargets;
}

int32 TargetSpecification::getTargetReductionStrategy() const
{
	return m_targetReductionStrategy;
}

bool TargetSpecification::isTargetableOnly() const
{
	return m_targetableOnly;
}

void TargetSpecification::setAllowedTargetTypes(uint32 const allowedTargetTypes)
{
	m_allowedTargetTypes = allowedTargetTypes;
}

void TargetSpecification::setPrerequisites(ObjectPrerequisite::List const & prerequisites)
{
	m_prerequisites = prerequisites;
}

void TargetSpecification::setRange(float const range)
{
	m_range = range;
}

void TargetSpecification::setMaxTargets(int32 const maxTargets)
{
	m_maxTargets = maxTargets;
}

void TargetSpecification::setTargetReductionStrategy(int32 const targetReductionStrategy)
{
	m_targetReductionStrategy = targetReductionStrategy;
}

void TargetSpecification::setTargetableOnly(bool const targetableOnly)
{
	m_targetableOnly = targetableOnly;
}

void TargetSpecification::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_targetSpecificationTag);
	// Cleared first so that loading twice does not append a second set of prerequisites.
	m_prerequisites.clear();

	// Peeks at the tag of the next form to choose a branch before entering it.
	Tag const version = reader.getCurrentTag();
	if (version == cms_targetSpecificationVersion0000)
	{
		reader.enterForm(cms_targetSpecificationVersion0000);
		reader.enterChunk(cms_targetSpecificationDataTag);
		uint32 const oldTargetType = reader.readUint32();
		m_maxTargets = reader.readInt32();
		m_range = reader.readFloat();
		CrcString objectTemplateName;
		if (oldTargetType == cms_closestOfTemplate || oldTargetType == cms_randomOfTemplate)
			reader.readString(objectTemplateName);
		convertOldTargetType(oldTargetType, objectTemplateName);
		reader.exitChunk();
		reader.exitForm();
	}
	else if (version == cms_targetSpecificationVersion0001 || version == cms_targetSpecificationVersion0002)
	{
		reader.enterForm(version);
		reader.enterChunk(cms_targetSpecificationDataTag);
		m_allowedTargetTypes = reader.readUint32();
		m_range = reader.readFloat();
		// Reads must mirror write exactly. The maximum is stored only when targets are counted,
		// and the strategy only when the maximum is at least 1; otherwise the maximum becomes 1
		// and the strategy keeps its value.
		if (countsTargets(m_allowedTargetTypes))
		{
			m_maxTargets = reader.readInt32();
			if (m_maxTargets >= 1)
				m_targetReductionStrategy = reader.readInt32();
		}
		else
			m_maxTargets = 1;
		// Only version 0002 stores the flag; older data keeps the current value.
		if (version == cms_targetSpecificationVersion0002)
			m_targetableOnly = reader.readInt8() != 0;
		reader.exitChunk();
		ObjectPrerequisiteFactory::readObjectPrerequisites(m_prerequisites, reader);
		reader.exitForm();
	}
	else
		DataFileUtilities::reportUnknownVersionTag(reader);

	// An unknown version leaves every field unchanged except the cleared prerequisites, and the
	// outer form is still closed.
	reader.exitForm();
}

// Codes 2 and 3 allow players only; any other code allows critters and NPCs. Codes 1 and 3 pick at
// random. For example, code 1 with a template gives critter and npc, random, and one added
// prerequisite. Prerequisites are appended, not replaced.
void TargetSpecification::convertOldTargetType(uint32 const oldTargetType, CrcString const & objectTemplateName)
{
	bool const players = oldTargetType == cms_closestPlayers || oldTargetType == cms_randomPlayers;
	m_allowedTargetTypes = players ? static_cast<uint32>(TT_player) : static_cast<uint32>(TT_critter | TT_npc);
	bool const random = oldTargetType == cms_randomOfTemplate || oldTargetType == cms_randomPlayers;
	m_targetReductionStrategy = random ? TRS_random : TRS_closest;
	if (oldTargetType != cms_closestOfTemplate && oldTargetType != cms_randomOfTemplate)
		return;

	// The template's name is handed to the prerequisite as the editor would hand it.
	std::shared_ptr<ObjectPrerequisite> const prerequisite = ObjectPrerequisiteFactory::createByTag(ObjectTemplateObjectPrerequisite::cms_tag);
	// An editor encoder carries the template name into the new prerequisite.
	DataEncoder encoder;
	encoder.setFileName(".obt", "choose object template", "object", objectTemplateName, false);
	prerequisite->decodeData(encoder, nullptr);
	m_prerequisites.push_back(prerequisite);
}

void TargetSpecification::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_targetSpecificationTag);
	// Always writes version 0002, with its fields in the order load's 0001/0002 branch reads them
	// back.
	writer.insertForm(cms_targetSpecificationVersion0002);
	writer.insertChunk(cms_targetSpecificationDataTag);
	writer.writeUint32(m_allowedTargetTypes, "allowed target types");
	writer.writeFloat(m_range, "range");
	if (countsTargets(m_allowedTargetTypes))
	{
		writer.writeInt32(m_maxTargets, "max targets");
		if (m_maxTargets >= 1)
			writer.writeInt32(m_targetReductionStrategy, "target reduction strategy");
	}
	writer.writeBool(m_targetableOnly, "targetable only");
	writer.exitChunk();
	ObjectPrerequisiteFactory::writeObjectPrerequisites(m_prerequisites, writer);
	writer.exitForm();
	writer.exitForm();
}

void TargetSpecification::encodeData(DataEncoder & encoder) const
{
	encoder.setStringSelectionList(cms_allowedTargetTypesLabel, cms_targetTypeLabel, getTargetTypeNames(), getNamesOfTypes(m_allowedTargetTypes));

	// Range is passed only when targets are counted.
	if (countsTargets(m_allowedTargetTypes))
		encoder.setFloat(cms_rangeLabel, m_range);
	ObjectPrerequisiteFactory::encodeObjectPrerequisites(cms_prerequisiteLabel, m_prerequisites, encoder, nullptr);
	if (countsTargets(m_allowedTargetTypes))
	{
		encoder.setInteger(cms_maximumTargetsLabel, m_maxTargets);
		if (m_maxTargets >= 1)
		{
			std::vector<CrcString> const & strategyNames = getTargetReductionStrategyNames();
			// Any strategy value other than TRS_random shows as "closest".
			encoder.setStringSelection(cms_targetReductionStrategyLabel, strategyNames, strategyNames[m_targetReductionStrategy == TRS_random ? 1 : 0]);
		}
	}
	encoder.setBoolean(cms_targetableOnlyLabel, m_targetableOnly);
}

void TargetSpecification::decodeData(DataEncoder const & encoder)
{
	std::vector<CrcString> allowed;
	encoder.getStringSelectionList(cms_allowedTargetTypesLabel, cms_targetTypeLabel, allowed);
	std::vector<CrcString> const & typeNames = getTargetTypeNames();
	m_allowedTargetTypes = 0;
	// Names rebuild the bit set; names not in the list are dropped.
	for (size_t bit = 0; bit < typeNames.size(); ++bit)
		if (std::find(allowed.begin(), allowed.end(), typeNames[bit]) != allowed.end())
			m_allowedTargetTypes |= 1u << bit;

	encoder.getFloat(cms_rangeLabel, m_range);
	ObjectPrerequisiteFactory::decodeObjectPrerequisites(cms_prerequisiteLabel, m_prerequisites, encoder, nullptr);
	// Only "self" forces one target. An empty set, or an encoder without the maximum, keeps the
	// current value.
	if (m_allowedTargetTypes == TT_self)
		m_maxTargets = 1;
	else if (m_allowedTargetTypes != 0)
	{
		int maxTargets = m_maxTargets;
		if (encoder.getInteger(cms_maximumTargetsLabel, maxTargets))
			m_maxTargets = maxTargets;
	}

	CrcString strategy;
	// Without a selection the strategy stays as it was; any name but "random" means closest.
	if (encoder.getStringSelection(cms_targetReductionStrategyLabel, strategy))
		m_targetReductionStrategy = strategy == getTargetReductionStrategyNames()[1] ? TRS_random : TRS_closest;
	encoder.getBoolean(cms_targetableOnlyLabel, m_targetableOnly);
}

std::string TargetSpecification::describe() const
{
	std::string types;
	for (CrcString const & name : getNamesOfTypes(m_allowedTargetTypes))
		types += (types.empty() ? "" : "|") + name.getStdString();

	char buffer[256];
	// For example, critter and npc with 3 targets and range 10 give "tt=critter|npc mt=3 r=10".
	return FormattedString<256>::sprintf(buffer, "tt=%s mt=%d r=%g%s%s", types.c_str(), m_maxTargets, static_cast<double>(m_range), m_prerequisites.empty() ? "" : " (with prereqs)", m_targetableOnly ? " (targetable only)" : "");
}

void TargetSpecification::validate(CrcString const & ownerName) const
{
	WARNING(m_allowedTargetTypes == 0, ("%s target specification: no allowed target types", ownerName.getString()));
	// Each prerequisite is checked under the owner's name, so warnings point at the owner.
	for (std::shared_ptr<ObjectPrerequisite const> const & prerequisite : m_prerequisites)
		ObjectPrerequisite::callValidate(prerequisite, ownerName, nullptr);
}
