#ifndef INCLUDED_RecordingHierarchyAppearance_H
#define INCLUDED_RecordingHierarchyAppearance_H

#include "shared/appearance/AnimationStateInterface.h"
#include "shared/skeletalAnimation/AnimationStateHierarchyAppearance.h"

#include "shared/core/CrcString.h"

#include <memory>
#include <string>
#include <vector>

// Stands for a skeletal appearance under an animation state hierarchy and records what the
// hierarchy plays, one line each: "state s", "transition t then s", "once o", where a name is
// the stem of the entry's animation file ("walk" for "animation/walk.ans"), or "none" for an
// entry without an animation. Its control flags are the tests' to set.
class RecordingHierarchyAppearance : public AnimationStateHierarchyAppearance
{
public:
	static std::string getPlayedName(LogicalAnimationTable::Entry const & entry);

	RecordingHierarchyAppearance(std::shared_ptr<LogicalAnimationTable const> const & table, Object * owner);

	std::shared_ptr<LogicalAnimationTable const> const & getLogicalAnimationTable() const override;
	AnimationStateInterface const & getAnimationStateInterface() const override;
	Object * getOwnerObject() const override;
	// "appearance/recording.sat".
	CrcString const & getAppearanceTemplateName() const override;
	void playStateAnimation(LogicalAnimationTable::Entry const & stateEntry) override;
	void playStateTransition(LogicalAnimationTable::Entry const & stateEntry, LogicalAnimationTable::Entry const & transitionEntry) override;
	void playOneShotAnimation(LogicalAnimationTable::Entry const & entry) override;

	// The plays so far, cleared.
	std::vector<std::string> take();

	AnimationStateInterface stateInterface;

private:
	std::shared_ptr<LogicalAnimationTable const> m_table;
	Object * m_owner;
	CrcString m_templateName;
	std::vector<std::string> m_plays;
};

#endif
