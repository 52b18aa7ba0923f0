/*
 * Implements the placeholder kept for a prerequisite whose tag has no registered kind. It holds
 * only that tag and the file it came from, fails every evaluation with a warning, and writes back
 * an empty form of the same tag. holdsUnknownKind answers true, so callers can tell it apart from
 * real kinds.
 */
#include "shared/objectPrerequisite/UnknownObjectPrerequisite.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileWriteInterface.h"

// Both values are kept only for the warnings and for write.
UnknownObjectPrerequisite::UnknownObjectPrerequisite(Tag const tag, CrcString const & fileName) :
	ObjectPrerequisite(),
	m_tag(tag),
	m_fileName(fileName)
{
}

Tag UnknownObjectPrerequisite::getTag() const
{
	return m_tag;
}

bool UnknownObjectPrerequisite::isSatisfied(Object const &) const
{
	WARNING(true, ("UnknownObjectPrerequisite: object prerequisite of unknown kind %s from %s is not satisfied", TagString(m_tag).c_str(), m_fileName.getString()));
	return false;
}

std::string UnknownObjectPrerequisite::describe() const
{
	return std::string("unknown kind ") + TagString(m_tag).c_str();
}

char const * UnknownObjectPrerequisite::getName() const
{
	return "UnknownObjectPrerequisite";
}

// There is no data to expose or restore, so both encodeData and decodeData leave the encoder
// untouched.
void UnknownObjectPrerequisite::encodeData(DataEncoder &, void *) const
{
}

void UnknownObjectPrerequisite::decodeData(DataEncoder const &, void *)
{
}

void UnknownObjectPrerequisite::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(m_tag);
	writer.exitForm();
}

void UnknownObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	// Warns at validation as well, naming the owner, so bad data is reported even if the
	// prerequisite is never evaluated.
	WARNING(true, ("%s: object prerequisite of unknown kind %s from %s is never satisfied", ownerName.getString(), TagString(m_tag).c_str(), m_fileName.getString()));
}

bool UnknownObjectPrerequisite::holdsUnknownKind() const
{
	return true;
}
