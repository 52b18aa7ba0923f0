/*
 * Holds and moves the values shared by the actions that switch spawners: target type, maximum
 * count, range and the spawner's object template file. load and write go through ChunkForm with
 * the subclass's tag and version "0000", in the fixed order type, count, range, file. encodeData
 * and decodeData carry the same values to and from an editor form, and validate checks that the
 * file exists. perform is empty.
 */
#include "shared/spawning/objectAction/SpawnerObjectAction.h"

#include "shared/core/ChunkForm.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/FormattedString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/file/FileSystem.h"

#include <string>
#include <vector>

namespace SpawnerObjectActionNamespace
{
	Tag const cs_spawnerActionVersion = makeTag("0000");

	char const * const cs_targetTypeLabel = "target type";
	char const * const cs_maxTargetsLabel = "maximum targets";
	char const * const cs_rangeLabel = "range";
	char const * const cs_obtLabel = "obt of target";

	// By target type.
	char const * const cs_targetTypeNames[] = {"closest", "random"};

	// Built once on first use; each name's index equals its TargetType value.
	std::vector<CrcString> const & getTargetTypeChoices()
	{
		static std::vector<CrcString> const s_choices(std::begin(cs_targetTypeNames), std::end(cs_targetTypeNames));
		return s_choices;
	}
}

using namespace SpawnerObjectActionNamespace;

// Defaults are the closest spawner, a maximum of 0, a range of 10 and no file.
SpawnerObjectAction::SpawnerObjectAction() :
	ObjectAction(),
	m_targetType(TT_closest),
	m_maxTargets(0),
	m_obt(),
	m_range(10.0f)
{
}

int32 SpawnerObjectAction::getTargetType() const
{
	return m_targetType;
}

int32 SpawnerObjectAction::getMaxTargets() const
{
	return m_maxTargets;
}

CrcString const & SpawnerObjectAction::getObt() const
{
	return m_obt;
}

float SpawnerObjectAction::getRange() const
{
	return m_range;
}

void SpawnerObjectAction::perform(Object &) const
{
}

void SpawnerObjectAction::write(DataFileWriteInterface & writer) const
{
	// Uses the subclass's tag with version "0000", and load reads the fields back in this same
	// order.
	ChunkForm::insert(writer, getTag(), cs_spawnerActionVersion);
	writer.writeInt32(m_targetType, "target type");
	writer.writeInt32(m_maxTargets, "max targets");
	writer.writeFloat(m_range, "range");
	writer.writeString(m_obt, "obt");
	ChunkForm::exit(writer);
}

void SpawnerObjectAction::load(DataFileReadInterface & reader)
{
	ChunkForm::enter(reader, getTag(), cs_spawnerActionVersion);
	m_targetType = reader.readInt32();
	m_maxTargets = reader.readInt32();
	m_range = reader.readFloat();
	reader.readString(m_obt);
	ChunkForm::exit(reader);
}

void SpawnerObjectAction::encodeData(DataEncoder & encoder, void *) const
{
	std::vector<CrcString> const & choices = getTargetTypeChoices();
	// A type read from a file may have no name: then nothing is selected.
	bool const named = m_targetType >= 0 && static_cast<size_t>(m_targetType) < choices.size();
	// For example, type 1 selects "random", while -1 or 5 selects nothing.
	encoder.setStringSelection(cs_targetTypeLabel, choices, named ? choices[static_cast<size_t>(m_targetType)] : CrcString::empty);
	encoder.setInteger(cs_maxTargetsLabel, m_maxTargets);
	encoder.setFloat(cs_rangeLabel, m_range);
	encoder.setFileName(cs_obtLabel, "Select .obt of target", "object/spawner", m_obt, false);
}

void SpawnerObjectAction::decodeData(DataEncoder const & encoder, void *)
{
	std::string targetType;
	if (encoder.getStringSelection(cs_targetTypeLabel, targetType))
	{
		std::vector<CrcString> const & choices = getTargetTypeChoices();
		// Each name is compared with case sensitivity, so "Random" matches neither and leaves the
		// type unchanged.
		for (size_t index = 0; index < choices.size(); ++index)
			if (targetType == choices[index].getStdString())
				m_targetType = static_cast<int32>(index);
	}
	// The value is read into a local and copied only when the label is found, so a missing label
	// keeps m_maxTargets.
	int maxTargets = 0;
	if (encoder.getInteger(cs_maxTargetsLabel, maxTargets))
		m_maxTargets = maxTargets;
	encoder.getFloat(cs_rangeLabel, m_range);
	encoder.getFileName(cs_obtLabel, m_obt);
}

std::string SpawnerObjectAction::describe() const
{
	char buffer[1024];
	return FormattedString<1024>::sprintf(buffer, "%s obt=%s", getName(), m_obt.getString());
}

void SpawnerObjectAction::validate(CrcString const & ownerName, void *) const
{
	// An empty obt warns without consulting the file system, because the isEmpty test comes first
	// and short-circuits the check.
	WARNING(m_obt.isEmpty() || !FileSystem::exists(m_obt, true), ("%s references missing obt %s", ownerName.getString(), m_obt.getString()));
}
