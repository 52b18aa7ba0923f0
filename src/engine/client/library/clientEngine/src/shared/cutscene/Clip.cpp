/*
 * Holds the common part of every cutscene clip: the shared fields, the child list and the form
 * "CLIP" that each kind's read and write pass through. Children are made by ClipFactory while the
 * form is read and are linked back to their parent through setParents, so the time queries can
 * climb the parent chain to get absolute times.
 */
#include "shared/cutscene/Clip.h"

#include "shared/cutscene/ClipFactory.h"

#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

namespace ClipNamespace
{
	Tag const cms_clipTag = makeTag("CLIP");
	Tag const cms_clipVersion0000 = makeTag("0000");
	Tag const cms_clipDataTag = makeTag("DATA");
}

using namespace ClipNamespace;

Clip::Clip(char const * const name) :
	m_name(name),
	m_startTime(0.0f),
	m_duration(1.0f),
	m_fadeInTime(0.0f),
	m_fadeOutTime(0.0f),
	m_parent(),
	m_children()
{
}

Clip::~Clip() = default;

void Clip::translate(int, int)
{
}

// ----------------------------------------------------------------------
// The form "CLIP"

void Clip::writeClip(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_clipTag);
	writer.insertForm(cms_clipVersion0000);
	writer.insertChunk(cms_clipDataTag);
	writer.writeString(m_name, "Name");
	writer.writeFloat(m_startTime, "Start Time");
	writer.writeFloat(m_duration, "Duration");
	writer.writeFloat(m_fadeInTime, "Fade In Time");
	writer.writeFloat(m_fadeOutTime, "Fade Out Time");
	writer.exitChunk();
	for (std::shared_ptr<Clip> const & child : m_children)
		child->write(writer);
	writer.exitForm();
	writer.exitForm();
}

// The reader must stand at the form "CLIP"; the DATA chunk comes first and every form after it up
// to the end of the version form is a child clip.
void Clip::readClip(DataFileReadInterface & reader)
{
	reader.enterForm(cms_clipTag);
	if (reader.getCurrentTag() != cms_clipVersion0000)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_clipVersion0000);
	reader.enterChunk(cms_clipDataTag);
	reader.readString(m_name);
	m_startTime = reader.readFloat();
	m_duration = reader.readFloat();
	m_fadeInTime = reader.readFloat();
	m_fadeOutTime = reader.readFloat();
	reader.exitChunk();
	// A second read of the same clip replaces its children instead of adding to them.
	m_children.clear();
	while (!reader.isAtEndOfForm())
		m_children.push_back(ClipFactory::create(reader));
	reader.exitForm();
	reader.exitForm();
}

// ----------------------------------------------------------------------

std::string const & Clip::getName() const
{
	return m_name;
}

float Clip::getStartTime() const
{
	return m_startTime;
}

float Clip::getDuration() const
{
	return m_duration;
}

float Clip::getFadeInTime() const
{
	return m_fadeInTime;
}

float Clip::getFadeOutTime() const
{
	return m_fadeOutTime;
}

Clip::Clips const & Clip::getChildren() const
{
	return m_children;
}

float Clip::getAbsoluteStartTime() const
{
	// Recursive up the chain; a parent that has been released counts as a start of 0, so a
	// detached child measures from its own start time alone.
	std::shared_ptr<Clip const> const parent = m_parent.lock();
	return parent ? m_startTime + parent->getAbsoluteStartTime() : m_startTime;
}

float Clip::getEndTime() const
{
	float endTime = getAbsoluteStartTime() + m_duration;
	// Children report absolute end times, so a child that starts late or runs long can push the
	// end past this clip's own duration.
	for (std::shared_ptr<Clip> const & child : m_children)
	{
		float const childEnd = child->getEndTime();
		if (childEnd > endTime)
			endTime = childEnd;
	}
	return endTime;
}

float Clip::getFadeAlpha(float const time) const
{
	float const start = getAbsoluteStartTime();
	float const end = start + m_duration;
	if (time < start || time > end)
		return 1.0f;
	// With start 2, duration 4 and a fade-in of 1, time 2.5 gives (2.5 - 2) / 1 = 0.5.
	if (m_fadeInTime > 0.0f && time < start + m_fadeInTime)
		return (time - start) / m_fadeInTime;
	// With start 2, duration 4 (end 6) and a fade-out of 2, time 5 gives (6 - 2 - 5) / 2 + 1 =
	// 0.5, falling to 0 at the end.
	if (m_fadeOutTime > 0.0f && time > end - m_fadeOutTime)
		return (end - m_fadeOutTime - time) / m_fadeOutTime + 1.0f;
	return 1.0f;
}

void Clip::setParents()
{
	for (std::shared_ptr<Clip> const & child : m_children)
	{
		// weak_from_this gives an empty pointer unless this clip is already owned by a shared
		// pointer, so the tree must be built from shared pointers before this runs.
		child->m_parent = weak_from_this();
		child->setParents();
	}
}

bool Clip::isActiveAt(float const time) const
{
	float const start = getAbsoluteStartTime();
	return time >= start && time <= start + m_duration;
}

std::string Clip::getValidationContext(CrcString const & cutsceneName) const
{
	return cutsceneName.getStdString() + "|" + m_name;
}
