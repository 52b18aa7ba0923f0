/*
 * Implements the behaviour-status prerequisite, whose data is a list of status names. The editor
 * is offered every known status after the first, and decoding replaces the list with the selection
 * minus repeats. write stores each name as a string in one "DATA" chunk, and load reads strings
 * until that chunk ends. isSatisfied answers false here, and validate warns when the list is
 * empty.
 */
#include "shared/ai/objectPrerequisite/AiBehaviorStatusObjectPrerequisite.h"

#include "shared/ai/behavior/AiBehaviorStatus.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

#include <algorithm>

namespace AiBehaviorStatusObjectPrerequisiteNamespace
{
	Tag const cs_statusVersion = makeTag("0000");
	Tag const cs_statusDataTag = makeTag("DATA");
	// The list key is used only by the editor; the element key is also the key of each written
	// string.
	char const * const cs_statusesKey = "Allowed Statuses";
	char const * const cs_statusKey = "Status";
}

using namespace AiBehaviorStatusObjectPrerequisiteNamespace;

Tag const AiBehaviorStatusObjectPrerequisite::cms_tag = makeTag("BSOP");
char const * const AiBehaviorStatusObjectPrerequisite::cms_name = "AiBehaviorStatusObjectPrerequisite";

std::vector<CrcString> const & AiBehaviorStatusObjectPrerequisite::getAllowedStatuses() const
{
	return m_allowedStatuses;
}

bool AiBehaviorStatusObjectPrerequisite::isSatisfied(Object const &) const
{
	// Always false: no status is looked up here.
	return false;
}

std::string AiBehaviorStatusObjectPrerequisite::describe() const
{
	std::string text = cms_name;
	// For statuses A and B this gives the class name followed by " A B"; an empty list gives the
	// class name alone.
	for (CrcString const & status : m_allowedStatuses)
		text += " " + status.getStdString();
	return text;
}

void AiBehaviorStatusObjectPrerequisite::encodeData(DataEncoder & encoder, void *) const
{
	std::vector<CrcString> const & names = AiBehaviorStatus::getNames();
	// Every status but "Invalid".
	std::vector<CrcString> const choices(names.empty() ? names.end() : names.begin() + 1, names.end());
	encoder.setStringSelectionList(cs_statusesKey, cs_statusKey, choices, m_allowedStatuses);
}

void AiBehaviorStatusObjectPrerequisite::decodeData(DataEncoder const & encoder, void *)
{
	std::vector<CrcString> selected;
	// When the encoder has no such list, the current statuses stay untouched.
	if (!encoder.getStringSelectionList(cs_statusesKey, cs_statusKey, selected))
		return;
	// Otherwise the list is rebuilt in first-seen order: a selection A, B, A becomes A, B.
	m_allowedStatuses.clear();
	for (CrcString const & status : selected)
		if (std::find(m_allowedStatuses.begin(), m_allowedStatuses.end(), status) == m_allowedStatuses.end())
			m_allowedStatuses.push_back(status);
}

void AiBehaviorStatusObjectPrerequisite::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writer.insertForm(cs_statusVersion);
	writer.insertChunk(cs_statusDataTag);
	// No count is written; the number of names is implied by the chunk's length.
	for (CrcString const & status : m_allowedStatuses)
		writer.writeString(status, cs_statusKey);
	writer.exitChunk();
	writer.exitForm();
	writer.exitForm();
}

void AiBehaviorStatusObjectPrerequisite::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	if (reader.getCurrentTag() != cs_statusVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cs_statusVersion);
	reader.enterChunk(cs_statusDataTag);
	// Strings are read until the chunk is used up, so an empty chunk yields no statuses; names are
	// appended to whatever the list already holds.
	while (!reader.isAtEndOfChunk())
	{
		CrcString status;
		reader.readString(status);
		m_allowedStatuses.push_back(status);
	}
	reader.exitChunk();
	reader.exitForm();
	reader.exitForm();
}

void AiBehaviorStatusObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	// An empty list warns but is kept as it is.
	WARNING(m_allowedStatuses.empty(), ("%s contains AiBehaviorStatusObjectPrerequisite with no allowed statuses", ownerName.getString()));
}
