/*
 * Keeps the old target-based effect data and converts it on writing. load reads the deprecated
 * "0001" chunk: the effect and the type, then the most targets and the range only for non-self
 * types, and the object template only for types 1 and 2. write splits the same way, emitting the
 * bare effect action for self and a targeted wrapper otherwise. decodeData and encodeData show the
 * same fields in the editor, and validate checks that referenced files exist.
 */
#include "shared/objectAction/ClosestOfTemplateObjectAction.h"

#include "shared/core/ChunkForm.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/FormattedString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/file/FileSystem.h"

#include <string>
#include <vector>

namespace ClosestOfTemplateObjectActionNamespace
{
	Tag const cms_closestVersion = makeTag("0001");
	Tag const cms_targetedTag = makeTag("TOAC");
	Tag const cms_oldTargetedVersion = makeTag("0000");
	Tag const cms_dataTag = makeTag("DATA");
	Tag const cms_effectVersion = makeTag("0000");
	Tag const cms_actionListTag = makeTag("ACTL");

	// Indexed by target type, the value held in m_targetType; five names make the valid types 0 to
	// 4.
	char const * const cs_targetTypeNames[] = {"self", "closest of template", "random of template", "closest players", "random players"};
	int32 const cs_numberOfTargetTypes = static_cast<int32>(sizeof(cs_targetTypeNames) / sizeof(cs_targetTypeNames[0]));

	char const * const cs_targetTypeLabel = "target type";
	char const * const cs_maxTargetsLabel = "maximum targets";
	char const * const cs_rangeLabel = "range";
	char const * const cs_objectTemplateLabel = "obt of target";

	// Only types 1 and 2 carry an object template; load, write and the editor all gate the
	// template on this.
	bool isTargetTypeOfTemplate(int32 const targetType)
	{
		return targetType == 1 || targetType == 2;
	}

	// An empty name counts as missing.
	bool fileExists(CrcString const & name)
	{
		return !name.isEmpty() && FileSystem::exists(name, true);
	}
}

using namespace ClosestOfTemplateObjectActionNamespace;

char const * ClosestOfTemplateObjectAction::getTargetTypeName(int32 const targetType)
{
	// A type such as 7 or -1 gets "unknown" instead of indexing past the array.
	return targetType >= 0 && targetType < cs_numberOfTargetTypes ? cs_targetTypeNames[targetType] : "unknown";
}

ClosestOfTemplateObjectAction::ClosestOfTemplateObjectAction() :
	ObjectAction(),
	m_abilityEffectTemplateName(),
	m_targetType(1),
	m_maxTargets(1),
	m_objectTemplateName(),
	m_range(10.0f)
{
}

CrcString const & ClosestOfTemplateObjectAction::getAbilityEffectTemplateName() const
{
	return m_abilityEffectTemplateName;
}

int32 ClosestOfTemplateObjectAction::getTargetType() const
{
	return m_targetType;
}

int32 ClosestOfTemplateObjectAction::getMaxTargets() const
{
	return m_maxTargets;
}

CrcString const & ClosestOfTemplateObjectAction::getObjectTemplateName() const
{
	return m_objectTemplateName;
}

float ClosestOfTemplateObjectAction::getRange() const
{
	return m_range;
}

void ClosestOfTemplateObjectAction::perform(Object &) const
{
}

void ClosestOfTemplateObjectAction::write(DataFileWriteInterface & writer) const
{
	// Self has no targeting, so only the kind's plain effect chunk with the effect name is
	// written.
	if (m_targetType == cms_targetTypeSelf)
	{
		ChunkForm::insert(writer, getEffectActionTag(), cms_effectVersion);
		writer.writeString(m_abilityEffectTemplateName, "AbilityEffectTemplate");
		ChunkForm::exit(writer);
		return;
	}

	writer.insertForm(cms_targetedTag);
	writer.insertForm(cms_oldTargetedVersion);
	writer.insertChunk(cms_dataTag);
	// The wrapper numbers types without self, so type 1 "closest of template" is written as 0 and
	// type 4 as 3.
	writer.writeInt32(m_targetType - 1, "target type");
	writer.writeInt32(m_maxTargets, "max targets");
	writer.writeFloat(m_range, "range");
	if (isTargetTypeOfTemplate(m_targetType))
		writer.writeString(m_objectTemplateName, "obt");
	writer.exitChunk();
	// The effect action goes in an action list after the data chunk; the three exits close the
	// list, the version form and the wrapper.
	writer.insertForm(cms_actionListTag);
	ChunkForm::insert(writer, getEffectActionTag(), cms_effectVersion);
	writer.writeString(m_abilityEffectTemplateName, "aet");
	ChunkForm::exit(writer);
	writer.exitForm();
	writer.exitForm();
	writer.exitForm();
}

void ClosestOfTemplateObjectAction::load(DataFileReadInterface & reader)
{
	ChunkForm::enter(reader, getTag(), cms_closestVersion);
	reader.readString(m_abilityEffectTemplateName);
	m_targetType = reader.readInt32();
	// For self, the remaining fields keep their prior values, which are 1, 10 and empty on a fresh
	// object.
	if (m_targetType != cms_targetTypeSelf)
	{
		m_maxTargets = reader.readInt32();
		m_range = reader.readFloat();
		if (isTargetTypeOfTemplate(m_targetType))
			reader.readString(m_objectTemplateName);
	}
	ChunkForm::exit(reader);
}

void ClosestOfTemplateObjectAction::decodeData(DataEncoder const & encoder, void *)
{
	std::string const verb = getEffectVerb();
	encoder.getFileName("aet to " + verb, m_abilityEffectTemplateName);
	std::string typeName;
	// A selection that matches no name leaves m_targetType unchanged.
	if (encoder.getStringSelection(cs_targetTypeLabel, typeName))
		for (int32 i = 0; i < cs_numberOfTargetTypes; ++i)
			if (typeName == cs_targetTypeNames[i])
				m_targetType = i;
	// Copied only when present, so an absent key keeps m_maxTargets.
	int maxTargets = 0;
	if (encoder.getInteger(cs_maxTargetsLabel, maxTargets))
		m_maxTargets = maxTargets;
	encoder.getFloat(cs_rangeLabel, m_range);
	encoder.getFileName(cs_objectTemplateLabel, m_objectTemplateName);
}

void ClosestOfTemplateObjectAction::encodeData(DataEncoder & encoder, void *) const
{
	std::string const verb = getEffectVerb();
	encoder.setFileName("aet to " + verb, ("Select .aet to " + verb).c_str(), "abilityeffect", m_abilityEffectTemplateName, false);
	std::vector<CrcString> choices;
	for (char const * const name : cs_targetTypeNames)
		choices.push_back(CrcString(name));
	// A type outside the names selects nothing.
	bool const named = m_targetType >= 0 && m_targetType < cs_numberOfTargetTypes;
	encoder.setStringSelection(cs_targetTypeLabel, choices, named ? choices[static_cast<size_t>(m_targetType)] : CrcString());
	if (m_targetType == cms_targetTypeSelf)
		return;
	encoder.setInteger(cs_maxTargetsLabel, m_maxTargets);
	encoder.setFloat(cs_rangeLabel, m_range);
	if (isTargetTypeOfTemplate(m_targetType))
		encoder.setFileName(cs_objectTemplateLabel, "Select .obt of target", "object/spawned", m_objectTemplateName, false);
}

std::string ClosestOfTemplateObjectAction::describe() const
{
	char buffer[1024];
	// Targeting fields print even for self; with type 1, most targets 2 and range 7.5, the middle
	// reads "tt=closest of template mt=2 r=7.5".
	return FormattedString<1024>::sprintf(buffer, "%s %s tt=%s mt=%d r=%g obt=%s", getName(), m_abilityEffectTemplateName.getString(), getTargetTypeName(m_targetType),
		m_maxTargets, static_cast<double>(m_range), m_objectTemplateName.getString());
}

void ClosestOfTemplateObjectAction::validate(CrcString const & ownerName, void *) const
{
	// An empty effect name counts as missing and warns; the object template is checked only when
	// set.
	WARNING(!fileExists(m_abilityEffectTemplateName), ("%s references missing aet %s", ownerName.getString(), m_abilityEffectTemplateName.getString()));
	WARNING(!m_objectTemplateName.isEmpty() && !fileExists(m_objectTemplateName), ("%s references missing obt %s", ownerName.getString(), m_objectTemplateName.getString()));
	// Fires every time, so each owner is reported until its file is loaded and saved in the new
	// layout.
	WARNING(true, ("%s using deprecated action, load/save to convert", ownerName.getString()));
}
