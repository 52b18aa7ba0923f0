/*
 * Implements the counter-comparison prerequisite: a counter name, a comparison type and an integer
 * target. Files store the comparison by its name, while the editor and describe use its symbol. So
 * write and load convert through getComparisonName and ObjectPrerequisite::getComparisonType, and
 * the encoders through getComparisonSymbol and getComparisonTypeFromSymbol. The counter's choices
 * and validation both find the owning graph from the context pointer via AiBehaviorGraphQueries.
 * isSatisfied answers false here.
 */
#include "shared/ai/objectPrerequisite/AiCounterValueObjectPrerequisite.h"

#include "shared/ai/AiBehaviorGraphQueries.h"
#include "shared/core/ChunkForm.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"

namespace AiCounterValueObjectPrerequisiteNamespace
{
	Tag const cs_counterValueVersion = makeTag("0000");
	char const * const cs_counterValueNameKey = "counterName";
	char const * const cs_comparisonTypeKey = "comparisonType";
	char const * const cs_targetValueKey = "targetValue";
}

using namespace AiCounterValueObjectPrerequisiteNamespace;

Tag const AiCounterValueObjectPrerequisite::cms_tag = makeTag("ACOP");
char const * const AiCounterValueObjectPrerequisite::cms_name = "AiCounterValueObjectPrerequisite";

// With nothing loaded or decoded, the test reads as: unnamed counter less than 1.
AiCounterValueObjectPrerequisite::AiCounterValueObjectPrerequisite() :
	m_counterName(),
	m_comparisonType(CT_less),
	m_targetValue(1)
{
}

CrcString const & AiCounterValueObjectPrerequisite::getCounterName() const { return m_counterName; }
int32 AiCounterValueObjectPrerequisite::getComparisonType() const { return m_comparisonType; }
int32 AiCounterValueObjectPrerequisite::getTargetValue() const { return m_targetValue; }

bool AiCounterValueObjectPrerequisite::isSatisfied(Object const &) const
{
	// Always false: no counter is read here.
	return false;
}

std::string AiCounterValueObjectPrerequisite::describe() const
{
	return std::string(cms_name) + " " + m_counterName.getStdString() + " " + getComparisonSymbol(m_comparisonType).getStdString() + " " + std::to_string(m_targetValue);
}

void AiCounterValueObjectPrerequisite::encodeData(DataEncoder & encoder, void * const context) const
{
	FileResource const * const owner = AiBehaviorGraphQueries::getOwner(context);
	// The owner found from the context supplies the counter choices, with the current name
	// selected.
	AiBehaviorGraphQueries::encodeNameField(encoder, cs_counterValueNameKey, owner, AiBehaviorGraphQueries::getCounters(owner), m_counterName);
	// The editor shows symbols, not the names stored in files.
	encoder.setStringSelection(cs_comparisonTypeKey, getComparisonSymbols(), getComparisonSymbol(m_comparisonType));
	encoder.setInteger(cs_targetValueKey, m_targetValue);
}

void AiCounterValueObjectPrerequisite::decodeData(DataEncoder const & encoder, void *)
{
	// The name is always read into m_counterName; the comparison and target are assigned only when
	// their getters succeed, so a missing field keeps its old value.
	encoder.getString(cs_counterValueNameKey, m_counterName);
	CrcString symbol;
	if (encoder.getStringSelection(cs_comparisonTypeKey, symbol))
		m_comparisonType = getComparisonTypeFromSymbol(symbol);
	// Seeded with the current target and copied back only on success, so a failed read leaves
	// m_targetValue as it was.
	int targetValue = m_targetValue;
	if (encoder.getInteger(cs_targetValueKey, targetValue))
		m_targetValue = targetValue;
}

void AiCounterValueObjectPrerequisite::write(DataFileWriteInterface & writer) const
{
	ChunkForm::insert(writer, cms_tag, cs_counterValueVersion);
	writer.writeString(m_counterName, cs_counterValueNameKey);
	// The order is fixed: name, comparison name, then target, and load reads them in the same
	// order.
	writer.writeString(getComparisonName(m_comparisonType), cs_comparisonTypeKey);
	writer.writeInt32(m_targetValue, cs_targetValueKey);
	ChunkForm::exit(writer);
}

void AiCounterValueObjectPrerequisite::load(DataFileReadInterface & reader)
{
	ChunkForm::enter(reader, cms_tag, cs_counterValueVersion);
	reader.readString(m_counterName);
	std::string word;
	reader.readString(word);
	// The file name goes along so an unknown comparison word can be reported against its file.
	m_comparisonType = ObjectPrerequisite::getComparisonType(word, reader.getFileName());
	m_targetValue = reader.readInt32();
	ChunkForm::exit(reader);
}

void AiCounterValueObjectPrerequisite::validate(CrcString const & ownerName, void * const context) const
{
	// An unknown counter only warns; the prerequisite keeps the name.
	WARNING(!AiBehaviorGraphQueries::hasCounter(AiBehaviorGraphQueries::getOwner(context), m_counterName), ("%s contains AiCounterValueObjectPrerequisite for counter [%s], which does not exist in this context", ownerName.getString(), m_counterName.getString()));
}
