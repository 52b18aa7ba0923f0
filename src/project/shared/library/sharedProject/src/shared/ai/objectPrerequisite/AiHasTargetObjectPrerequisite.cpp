/*
 * Implements the has-target prerequisite, which evaluates for real. isSatisfied asks
 * GetTargetQuery for the character's target and, unless the comparison is CT_false, compares
 * squared distance with squared range. write always produces version "0002", while load accepts
 * three versions and turns older ones into a comparison type and range. The editor shows the range
 * only with a comparison, and validate warns when a comparison comes with a range not above zero.
 */
#include "shared/ai/objectPrerequisite/AiHasTargetObjectPrerequisite.h"

#include "shared/ai/GetTargetQuery.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/object/Object.h"

namespace AiHasTargetObjectPrerequisiteNamespace
{
	// The three accepted chunk versions; only the last is written.
	Tag const cs_hasTargetVersion0 = makeTag("0000");
	Tag const cs_hasTargetVersion1 = makeTag("0001");
	Tag const cs_hasTargetVersion2 = makeTag("0002");
	char const * const cs_operatorKey = "Range Comparison Operator";
	char const * const cs_rangeKey = "Range";
}

using namespace AiHasTargetObjectPrerequisiteNamespace;

Tag const AiHasTargetObjectPrerequisite::cms_tag = makeTag("HTOP");
char const * const AiHasTargetObjectPrerequisite::cms_name = "AiHasTargetObjectPrerequisite";

// Defaults match a version "0000" file: no range test, range 0.
AiHasTargetObjectPrerequisite::AiHasTargetObjectPrerequisite() :
	m_rangeComparisonType(CT_false),
	m_range(0.0f)
{
}

int32 AiHasTargetObjectPrerequisite::getRangeComparisonType() const { return m_rangeComparisonType; }
float AiHasTargetObjectPrerequisite::getRange() const { return m_range; }

bool AiHasTargetObjectPrerequisite::isSatisfied(Object const & object) const
{
	std::shared_ptr<Object> const target = GetTargetQuery::ask(asked(object));
	// No target always fails, whatever the comparison.
	if (!target)
		return false;
	// CT_false means any target passes, whatever the distance.
	if (m_rangeComparisonType == CT_false)
		return true;
	// Squaring keeps the order of non-negative values: range 3 and distance 2 compare 4 with 9, so
	// "less" holds. A negative range squares to a positive one, so -3 acts as 3.
	float const distanceSquared = object.getPosition_w().magnitudeBetweenSquared(target->getPosition_w());
	float const rangeSquared = m_range * m_range;
	switch (m_rangeComparisonType)
	{
	case CT_equal: return distanceSquared == rangeSquared;
	case CT_notEqual: return distanceSquared != rangeSquared;
	case CT_less: return distanceSquared < rangeSquared;
	case CT_lessEqual: return distanceSquared <= rangeSquared;
	case CT_greater: return distanceSquared > rangeSquared;
	case CT_greaterEqual: return distanceSquared >= rangeSquared;
	// Any other type, unknown ones included, fails.
	default: return false;
	}
}

std::string AiHasTargetObjectPrerequisite::describe() const
{
	return cms_name;
}

void AiHasTargetObjectPrerequisite::encodeData(DataEncoder & encoder, void *) const
{
	encoder.setStringSelection(cs_operatorKey, getComparisonSymbols(), getComparisonSymbol(m_rangeComparisonType));
	// The range field is offered only with a comparison.
	if (m_rangeComparisonType != CT_false)
		encoder.setFloat(cs_rangeKey, m_range);
}

void AiHasTargetObjectPrerequisite::decodeData(DataEncoder const & encoder, void *)
{
	CrcString symbol;
	// No selection means CT_false.
	m_rangeComparisonType = encoder.getStringSelection(cs_operatorKey, symbol) ? getComparisonTypeFromSymbol(symbol) : CT_false;
	// The range is seeded with 1 for a comparison and 0 otherwise, so a missing "Range" field
	// gives 1, not the previous value.
	m_range = m_rangeComparisonType != CT_false ? 1.0f : 0.0f;
	if (m_rangeComparisonType != CT_false)
		encoder.getFloat(cs_rangeKey, m_range);
}

void AiHasTargetObjectPrerequisite::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	// No version form: the chunk itself carries the version tag, and the range is written even for
	// CT_false.
	writer.insertChunk(cs_hasTargetVersion2);
	writer.writeString(getComparisonName(m_rangeComparisonType), cs_operatorKey);
	writer.writeFloat(m_range, cs_rangeKey);
	writer.exitChunk();
	writer.exitForm();
}

void AiHasTargetObjectPrerequisite::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	if (version != cs_hasTargetVersion0 && version != cs_hasTargetVersion1 && version != cs_hasTargetVersion2)
		DataFileUtilities::reportUnknownVersionTag(reader);
	// The chunk is entered by whatever tag is current, after any unknown one has been reported.
	reader.enterChunk(version);
	// Version "0001" held only a range: 5 becomes less-than-5, while 0 or a negative value becomes
	// CT_false.
	if (version == cs_hasTargetVersion1)
	{
		m_range = reader.readFloat();
		m_rangeComparisonType = m_range > 0.0f ? CT_less : CT_false;
	}
	else if (version == cs_hasTargetVersion2)
	{
		std::string word;
		reader.readString(word);
		m_rangeComparisonType = getComparisonType(word, reader.getFileName());
		m_range = reader.readFloat();
	}
	reader.exitChunk();
	reader.exitForm();
}

void AiHasTargetObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	// Written as !(m_range > 0) so a NaN range warns too; for example, "less" with range 0 warns,
	// while CT_false with any range is silent.
	WARNING(m_rangeComparisonType != CT_false && !(m_range > 0.0f), ("%s: AiHasTargetObjectPrerequisite has non-positive Range (%f)", ownerName.getString(), static_cast<double>(m_range)));
}
