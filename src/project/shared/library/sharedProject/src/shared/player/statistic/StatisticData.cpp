/*
 * Holds a fixed array of float statistics with a cached display text, and moves them between data
 * files, the editor's encoder and network messages. Loading from a file or a message refreshes the
 * text through updateText, but setStatistic and decodeData leave it as it was. Zero marks an
 * unused statistic: file writes, the text and the requirement list all skip it.
 */
#include "shared/player/statistic/StatisticData.h"

#include "shared/player/statistic/StatisticTable.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace StatisticDataNamespace
{
	Tag const cms_statisticDataTag = makeTag("STAT");
	Tag const cms_statisticDataVersion = makeTag("0002");
	// Each float on the wire.
	size_t const cms_wireValueSize = 4;

	StatisticData makeInvalid()
	{
		// Every statistic is set to -1, so the invalid value differs from ms_zero in every entry.
		StatisticData data;
		for (int index = 0; index < StatisticData::cms_numberOfStatistics; ++index)
			data.setStatistic(index, -1.0f);
		return data;
	}

	// Toward zero; values beyond an int's range give its nearest end and NaN 0, where the
	// plain conversion would be undefined.
	int truncateToInt(float const value)
	{
		double const wide = value;
		// e.g. 3e10f gives the int maximum, -2.7f gives -2 and NaN gives 0.
		if (std::isnan(wide))
			return 0;
		if (wide >= static_cast<double>(std::numeric_limits<int>::max()))
			return std::numeric_limits<int>::max();
		if (wide <= static_cast<double>(std::numeric_limits<int>::min()))
			return std::numeric_limits<int>::min();
		return static_cast<int>(wide);
	}
}

using namespace StatisticDataNamespace;

StatisticData const StatisticData::ms_zero;
StatisticData const StatisticData::ms_invalid = makeInvalid();

StatisticData::StatisticData() = default;

StatisticData::StatisticData(float const strength, float const dexterity, float const intelligence)
{
	m_values[cms_strength] = strength;
	m_values[cms_dexterity] = dexterity;
	m_values[cms_intelligence] = intelligence;
}

void StatisticData::setStatistic(int const index, float const value)
{
	FATAL(index < 0 || index >= cms_numberOfStatistics, ("StatisticData::setStatistic: statistic %d out of range [0..%d)", index, cms_numberOfStatistics));
	m_values[index] = value;
}

bool StatisticData::isSatisfiedBy(StatisticData const & statistics) const
{
	// The negated comparison makes a NaN in either value fail; only the indexes from cms_strength
	// through cms_intelligence are compared.
	for (int index = cms_strength; index <= cms_intelligence; ++index)
		if (!(statistics.m_values[index] >= m_values[index]))
			return false;
	return true;
}

std::string const & StatisticData::getText() const
{
	return m_text;
}

void StatisticData::updateText()
{
	m_text.clear();
	for (int index = 0; index < cms_numberOfStatistics; ++index)
	{
		// e.g. strength 10 and intelligence 5.5 with dexterity 0 give the two numbers "10" and
		// "5", each followed by its display name, with % after a percentage statistic's number.
		if (m_values[index] == 0.0f)
			continue;
		if (!m_text.empty())
			m_text += ", ";
		m_text += std::to_string(truncateToInt(m_values[index]));
		if (StatisticTable::isPercentage(index))
			m_text += '%';
		m_text += ' ';
		m_text += StatisticTable::getDisplayName(index);
	}
}

void StatisticData::formatRequirements(std::string & out, StatisticData const & statistics, std::string const & metColour, std::string const & unmetColour) const
{
	// 0 unmet, 1 met, -1 before the first statistic written.
	int lastChoice = -1;
	for (int index = 0; index < cms_numberOfStatistics; ++index)
	{
		float const requirement = m_values[index];
		if (requirement == 0.0f)
			continue;
		int const choice = statistics.m_values[index] >= requirement ? 1 : 0;
		out += "{#}, ";
		// The colour is written only when met-ness differs from the previous written entry; e.g.
		// met, met, unmet emits the met colour before the first entry and the unmet colour before
		// the third.
		if (choice != lastChoice)
			out += choice ? metColour : unmetColour;
		lastChoice = choice;
		// Any float fits: at most 39 digits and a sign.
		char number[64];
		// "%.0f" rounds, unlike the truncation in updateText, so 2.6 shows here as 3 and in the
		// text as 2.
		snprintf(number, sizeof(number), "%.0f", static_cast<double>(requirement));
		out += number;
		if (StatisticTable::isPercentage(index))
			out += '%';
		out += ' ';
		out += StatisticTable::getBaseDisplayNamePrefix();
		out += StatisticTable::getDisplayName(index);
	}
}

void StatisticData::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_statisticDataTag);
	if (reader.getCurrentTag() != cms_statisticDataVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(cms_statisticDataVersion);
	std::string name;
	while (!reader.isAtEndOfChunk())
	{
		reader.readString(name);
		float const value = reader.readFloat();
		// Statistics the file does not name keep whatever values this object already held; the
		// table gets the file name for its reports.
		m_values[StatisticTable::getStatisticIndex(name, reader.getFileName())] = value;
	}
	reader.exitChunk();
	reader.exitForm();
	updateText();
}

void StatisticData::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_statisticDataTag);
	writer.insertChunk(cms_statisticDataVersion);
	for (int index = 0; index < cms_numberOfStatistics; ++index)
		if (m_values[index] != 0.0f)
		{
			writer.writeString(StatisticTable::getName(index), "Statistic");
			writer.writeFloat(m_values[index], nullptr);
		}
	writer.exitChunk();
	writer.exitForm();
}

void StatisticData::encodeData(DataEncoder & encoder) const
{
	for (int index = 0; index < cms_numberOfStatistics; ++index)
		encoder.setFloat(StatisticTable::getName(index), m_values[index]);
}

void StatisticData::decodeData(DataEncoder const & encoder)
{
	for (int index = 0; index < cms_numberOfStatistics; ++index)
		encoder.getFloat(StatisticTable::getName(index), m_values[index]);
}

void StatisticData::pack(MessageWriter & writer) const
{
	writer << static_cast<uint16>(cms_numberOfStatistics);
	for (float const value : m_values)
		writer << value;
}

void StatisticData::unpack(MessageReader & reader)
{
	uint16 const count = reader.readCount16(cms_wireValueSize);
	// On a failed count read, the values and the text stay as they were.
	if (reader.hasFailed())
		return;
	float values[cms_numberOfStatistics] = {};
	for (uint16 i = 0; i < count; ++i)
	{
		float value = 0.0f;
		reader >> value;
		// Values beyond the known statistics are still read so the reader ends past them, and
		// statistics the message lacks become 0.
		if (i < cms_numberOfStatistics)
			values[i] = value;
	}
	for (int index = 0; index < cms_numberOfStatistics; ++index)
		m_values[index] = values[index];
	updateText();
}
