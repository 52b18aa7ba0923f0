/*
 * Reads, writes, checks and edits a chase behaviour's time and its three distances. Its version
 * tag names a chunk directly inside the kind's form, so load and write open that chunk and close
 * both levels themselves rather than through the shared form helper's exit. load accepts either
 * version and reads the minimum only from "0001"; write always emits "0001" with all four values.
 * Neither validate nor encodeData uses the owning graph.
 */
#include "shared/ai/behavior/ChaseAiBehaviorTemplate.h"

#include "shared/ai/behavior/AiBehaviorForm.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"

namespace ChaseAiBehaviorTemplateNamespace
{
	Tag const cs_chaseVersion0 = makeTag("0000");
	Tag const cs_chaseVersion1 = makeTag("0001");

	char const * const cs_chaseTimeName = "chaseTime";
	char const * const cs_minimumName = "chaseCloseDistanceMinimum";
	char const * const cs_maximumName = "chaseCloseDistanceMaximum";
	char const * const cs_separationName = "separationDistance";
}

using namespace ChaseAiBehaviorTemplateNamespace;

Tag const ChaseAiBehaviorTemplate::cms_tag = makeTag("CHAS");
char const * const ChaseAiBehaviorTemplate::cms_name = "ChaseAiBehaviorTemplate";

// Defaults of time 1, minimum 0, maximum 1 and separation 0 pass every check in validate.
ChaseAiBehaviorTemplate::ChaseAiBehaviorTemplate() :
	m_chaseTime(1.0f),
	m_chaseCloseDistanceMinimum(0.0f),
	m_chaseCloseDistanceMaximum(1.0f),
	m_separationDistance(0.0f)
{
}

float ChaseAiBehaviorTemplate::getChaseTime() const { return m_chaseTime; }
float ChaseAiBehaviorTemplate::getChaseCloseDistanceMinimum() const { return m_chaseCloseDistanceMinimum; }
float ChaseAiBehaviorTemplate::getChaseCloseDistanceMaximum() const { return m_chaseCloseDistanceMaximum; }
float ChaseAiBehaviorTemplate::getSeparationDistance() const { return m_separationDistance; }

void ChaseAiBehaviorTemplate::load(DataFileReadInterface & reader)
{
	// Only one exitForm follows, so the reader is left inside the kind's form, and the returned
	// version is the tag of the chunk entered next.
	Tag const version = AiBehaviorForm::enterVersion(reader, cms_tag, cs_chaseVersion0, cs_chaseVersion1);
	reader.enterChunk(version);
	m_chaseTime = reader.readFloat();
	// Data in "0000" has no minimum, so it keeps its prior value, 0 after construction; the reads
	// around it are in the same order in both versions.
	if (version == cs_chaseVersion1)
		m_chaseCloseDistanceMinimum = reader.readFloat();
	m_chaseCloseDistanceMaximum = reader.readFloat();
	m_separationDistance = reader.readFloat();
	// The chunk is closed before the form, matching the order they were entered.
	reader.exitChunk();
	reader.exitForm();
}

void ChaseAiBehaviorTemplate::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	// Always the newest chunk with all four values, in the order load reads for "0001".
	writer.insertChunk(cs_chaseVersion1);
	writer.writeFloat(m_chaseTime, cs_chaseTimeName);
	writer.writeFloat(m_chaseCloseDistanceMinimum, cs_minimumName);
	writer.writeFloat(m_chaseCloseDistanceMaximum, cs_maximumName);
	writer.writeFloat(m_separationDistance, cs_separationName);
	writer.exitChunk();
	writer.exitForm();
}

void ChaseAiBehaviorTemplate::validate(CrcString const & ownerName, std::shared_ptr<FileResource const> const &) const
{
	char const * const name = ownerName.getString();
	// Written so that NaN fails every bound; the texts keep their two spaces.
	WARNING(!(m_chaseTime >= 0.0f), ("ChaseAiBehaviorTemplate::validate(%s):  chaseTime must be zero or greater", name));
	WARNING(!(m_chaseCloseDistanceMinimum >= 0.0f), ("ChaseAiBehaviorTemplate::validate(%s):  chaseCloseDistanceMinimum should be non-negative", name));
	// Example: minimum 2 and maximum 1 warns, equal values pass; a NaN on either side skips this
	// check but fails the bound check on that value.
	WARNING(m_chaseCloseDistanceMinimum > m_chaseCloseDistanceMaximum, ("ChaseAiBehaviorTemplate::validate(%s):  chaseCloseDistanceMinimum should be less than chaseCloseDistanceMaximum", name));
	// Zero is not enough here, unlike the minimum and separation, which accept zero.
	WARNING(!(m_chaseCloseDistanceMaximum > 0.0f), ("ChaseAiBehaviorTemplate::validate(%s):  chaseCloseDistanceMaximum should be greater than zero", name));
	WARNING(!(m_separationDistance >= 0.0f), ("ChaseAiBehaviorTemplate::validate(%s):  separationDistance should be zero or greater", name));
}

void ChaseAiBehaviorTemplate::encodeData(DataEncoder & encoder, std::shared_ptr<FileResource const> const &) const
{
	// Editor field names match the labels written to the file.
	encoder.setFloat(cs_chaseTimeName, m_chaseTime);
	encoder.setFloat(cs_minimumName, m_chaseCloseDistanceMinimum);
	encoder.setFloat(cs_maximumName, m_chaseCloseDistanceMaximum);
	encoder.setFloat(cs_separationName, m_separationDistance);
}

void ChaseAiBehaviorTemplate::decodeData(DataEncoder const & encoder)
{
	// Read back by the same names encodeData set.
	encoder.getFloat(cs_chaseTimeName, m_chaseTime);
	encoder.getFloat(cs_minimumName, m_chaseCloseDistanceMinimum);
	encoder.getFloat(cs_maximumName, m_chaseCloseDistanceMaximum);
	encoder.getFloat(cs_separationName, m_separationDistance);
}
