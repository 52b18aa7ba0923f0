/*
 * Turns each request to play an animation into one text line in m_plays, naming the entry by its
 * file's stem, and hands the lines over through take, which empties the list. The other overrides
 * return what the constructor received, or the fixed template name.
 */
#include "clientTestSupport/RecordingHierarchyAppearance.h"

#include "shared/skeletalAnimation/SkeletalAnimationTemplate.h"

std::string RecordingHierarchyAppearance::getPlayedName(LogicalAnimationTable::Entry const & entry)
{
	if (!entry.animationTemplate)
		return "none";
	std::string name = entry.animationTemplate->getFileName().getStdString();
	// rfind at position 0 only tests the start, so this is a prefix check. 10 is the length of
	// "animation/". For example, "animation/walk.ans" becomes "walk.ans" here and "walk" after the
	// next step.
	if (name.rfind("animation/", 0) == 0)
		name = name.substr(10);
	// The size check keeps a name that is exactly ".ans" as it is, so the result is never emptied.
	if (name.size() > 4 && name.compare(name.size() - 4, 4, ".ans") == 0)
		name.resize(name.size() - 4);
	return name;
}

RecordingHierarchyAppearance::RecordingHierarchyAppearance(std::shared_ptr<LogicalAnimationTable const> const & table, Object * const owner) :
	stateInterface(),
	m_table(table),
	m_owner(owner),
	m_templateName("appearance/recording.sat"),
	m_plays()
{
}

std::shared_ptr<LogicalAnimationTable const> const & RecordingHierarchyAppearance::getLogicalAnimationTable() const
{
	return m_table;
}

AnimationStateInterface const & RecordingHierarchyAppearance::getAnimationStateInterface() const
{
	return stateInterface;
}

Object * RecordingHierarchyAppearance::getOwnerObject() const
{
	return m_owner;
}

CrcString const & RecordingHierarchyAppearance::getAppearanceTemplateName() const
{
	return m_templateName;
}

void RecordingHierarchyAppearance::playStateAnimation(LogicalAnimationTable::Entry const & stateEntry)
{
	m_plays.push_back("state " + getPlayedName(stateEntry));
}

void RecordingHierarchyAppearance::playStateTransition(LogicalAnimationTable::Entry const & stateEntry, LogicalAnimationTable::Entry const & transitionEntry)
{
	// The transition comes first, then the state it leads to.
	m_plays.push_back("transition " + getPlayedName(transitionEntry) + " then " + getPlayedName(stateEntry));
}

void RecordingHierarchyAppearance::playOneShotAnimation(LogicalAnimationTable::Entry const & entry)
{
	m_plays.push_back("once " + getPlayedName(entry));
}

std::vector<std::string> RecordingHierarchyAppearance::take()
{
	std::vector<std::string> result;
	// The swap leaves m_plays empty, so each take returns only the plays since the previous one.
	result.swap(m_plays);
	return result;
}
