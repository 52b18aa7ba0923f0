/*
 * Reads, writes, checks and edits a move-to-hardpoint behaviour: a hardpoint name and a success
 * range. load accepts either version and reads the range only from "0001"; write always emits
 * "0001". The name is edited as free text rather than chosen from the owning graph, and validate
 * checks only the range.
 */
#include "shared/ai/behavior/MoveToHardpointAiBehaviorTemplate.h"

#include "shared/ai/behavior/AiBehaviorForm.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"

namespace MoveToHardpointAiBehaviorTemplateNamespace
{
	Tag const cs_hardpointVersion0 = makeTag("0000");
	Tag const cs_hardpointVersion1 = makeTag("0001");

	char const * const cs_hardpointNameName = "Hardpoint Name";
	char const * const cs_successRangeName = "Success Range";
}

using namespace MoveToHardpointAiBehaviorTemplateNamespace;

Tag const MoveToHardpointAiBehaviorTemplate::cms_tag = makeTag("MTHP");
char const * const MoveToHardpointAiBehaviorTemplate::cms_name = "MoveToHardpointAiBehaviorTemplate";

// The range starts at 0.1, which passes validate; "0000" data has no range and keeps it.
MoveToHardpointAiBehaviorTemplate::MoveToHardpointAiBehaviorTemplate() :
	m_hardpointName(),
	m_successRange(0.1f)
{
}

CrcString const & MoveToHardpointAiBehaviorTemplate::getHardpointName() const { return m_hardpointName; }
float MoveToHardpointAiBehaviorTemplate::getSuccessRange() const { return m_successRange; }

void MoveToHardpointAiBehaviorTemplate::load(DataFileReadInterface & reader)
{
	Tag const version = AiBehaviorForm::enter(reader, cms_tag, cs_hardpointVersion0, cs_hardpointVersion1);
	reader.readString(m_hardpointName);
	// Only "0001" carries the range.
	if (version == cs_hardpointVersion1)
		m_successRange = reader.readFloat();
	AiBehaviorForm::exit(reader);
}

void MoveToHardpointAiBehaviorTemplate::write(DataFileWriteInterface & writer) const
{
	// Always the newest version, name then range.
	AiBehaviorForm::insert(writer, cms_tag, cs_hardpointVersion1);
	writer.writeString(m_hardpointName, cs_hardpointNameName);
	writer.writeFloat(m_successRange, cs_successRangeName);
	AiBehaviorForm::exit(writer);
}

void MoveToHardpointAiBehaviorTemplate::validate(CrcString const & ownerName, std::shared_ptr<FileResource const> const &) const
{
	// Example: 0, -1 or NaN warns, 0.1 passes; the hardpoint name is never checked.
	WARNING(!(m_successRange > 0.0f), ("%s: MoveToHardpoint behavior Success Range must be greater than 0", ownerName.getString()));
}

void MoveToHardpointAiBehaviorTemplate::encodeData(DataEncoder & encoder, std::shared_ptr<FileResource const> const &) const
{
	// Plain text, with no list from the owning graph.
	encoder.setString(cs_hardpointNameName, m_hardpointName);
	encoder.setFloat(cs_successRangeName, m_successRange);
}

void MoveToHardpointAiBehaviorTemplate::decodeData(DataEncoder const & encoder)
{
	encoder.getString(cs_hardpointNameName, m_hardpointName);
	encoder.getFloat(cs_successRangeName, m_successRange);
}
