#ifndef INCLUDED_AnimationStateHierarchy_H
#define INCLUDED_AnimationStateHierarchy_H

#include "shared/skeletalAnimation/AnimationStateHierarchyTemplate.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/event/Event.h"

#include <memory>

class AnimationStateHierarchyAppearance;
class LogicalAnimationTable;
class Object;
class Vector;

// The running state machine of one skeletal appearance: each frame it takes a movement
// direction (from the owner's velocity or from the control flags), follows the first satisfied
// transition of the current state, picks a mood from the owner's animation-state modifiers,
// plays fidgets at random and one-shots for animation events. What it chooses the appearance
// plays, as logical animation table entries.
//
// "InputResponseTypeSetEvent" (int) on the owner object sets the input response type: 1 takes
// the direction from "GetMovementVelocityQuery", anything else (2 at first) from the control
// flags.
class AnimationStateHierarchy
{
public:
	// Puts an object's hierarchy back into its initial state: the skeletal appearance installs
	// it; nothing until then.
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void resetToDefault(Object & object) = 0;
	};

	static void install(Implementation * implementation);
	// Through the installed implementation; nothing without one.
	static void resetToDefault(Object & object);

	static EventType<int> const & getInputResponseTypeSetEvent();

	// Warns about events whose entry has no animation; subscribes to the owner object.
	AnimationStateHierarchy(std::shared_ptr<AnimationStateHierarchyTemplate const> const & hierarchyTemplate, AnimationStateHierarchyAppearance & appearance);
	virtual ~AnimationStateHierarchy();
	AnimationStateHierarchy(AnimationStateHierarchy const &) = delete;
	AnimationStateHierarchy & operator=(AnimationStateHierarchy const &) = delete;

	void setInputResponseType(int inputResponseType);
	// Back to the template's initial state, when it names one.
	void reset();
	// Nothing when the current state already has the name; an unknown name leaves no state.
	void setState(CrcString const & stateName, std::shared_ptr<AnimationStateHierarchyTemplate::Transition const> const & transition);
	void alter(float elapsedTime);
	// Plays the current state's one-shot of the event, and restarts the fidget timer.
	void handleAnimationEvent(CrcString const & eventName);

	std::shared_ptr<AnimationStateHierarchyTemplate::State const> const & getCurrentState() const;
	int getDirection() const;
	CrcString const & getMood() const;
	CrcString const & getPreviousMood() const;
	float getFidgetTimer() const;
	int getInputResponseType() const;

private:
	void updateDirectionFromVelocity(Vector const & velocity);
	void updateDirectionFromControlFlags(uint32 controlFlags);
	void setDirection(int direction);
	void checkTransitions();
	void updateMood();
	void setMood(CrcString const & mood);
	void playCurrentState();
	void updateFidget(float elapsedTime);
	void playOneShot(CrcString const & logicalAnimationName);

	// What every alter reads comes first, to share cache lines.
	AnimationStateHierarchyAppearance & m_appearance;
	Object * const m_owner;
	std::shared_ptr<AnimationStateHierarchyTemplate::State const> m_currentState;
	int m_inputResponseType;
	int m_direction;
	float m_fidgetTimer;
	float m_movementThreshold;
	// The name of the current state (or the default mood) that m_mood was last found equal to;
	// null once the mood or the state changes otherwise. Spares comparing texts every frame.
	CrcString const * m_moodSource;
	// Where the owner's modifier answerer was found last, for the guards and the moods.
	RememberedAnswerer m_modifierAnswerer;
	CrcString m_mood;
	CrcString m_previousMood;
	std::shared_ptr<LogicalAnimationTable const> const m_logicalAnimationTable;
	std::shared_ptr<AnimationStateHierarchyTemplate const> const m_template;
	std::shared_ptr<AnimationStateHierarchyTemplate::Transition const> m_pendingTransition;
};

#endif
