/*
 * Drives one appearance's looping animation from a template of states. Each alter picks a
 * direction: from the owner's velocity when the input-response type is 1, and from the
 * appearance's control flags otherwise. It then takes the first transition whose prerequisites the
 * owner meets, picks a mood from the owner's modifiers and may play a fidget. Any change of state,
 * direction or mood goes through playCurrentState, which resolves the loop, transition and
 * mood-transition animations in the logical animation table and hands them to the appearance.
 * install sets the shared implementation that resetToDefault uses.
 */
#include "shared/skeletalAnimation/AnimationStateHierarchy.h"

#include "shared/appearance/AnimationStateInterface.h"
#include "shared/skeletalAnimation/AnimationStateHierarchyAppearance.h"
#include "shared/skeletalAnimation/LogicalAnimationTable.h"

#include "shared/animation/CheckAnimationStateModifierObjectPrerequisite.h"
#include "shared/animation/HasAnimationStateModifierQuery.h"
#include "shared/core/ErrorReporter.h"
#include "shared/math/Vector.h"
#include "shared/object/Object.h"
#include "shared/objectPrerequisite/ObjectLinearVelocityObjectPrerequisite.h"
#include "shared/random/Random.h"

#include <cmath>

namespace AnimationStateHierarchyNamespace
{
	typedef AnimationStateHierarchyTemplate Template;

	// The control flags' bits.
	uint32 const cms_forward = 0x01;
	uint32 const cms_backward = 0x02;
	uint32 const cms_left = 0x04;
	uint32 const cms_right = 0x08;
	uint32 const cms_up = 0x10;
	uint32 const cms_down = 0x20;

	// Only 1 selects the velocity path in alter; 2, the start value, and any other number use the
	// control flags.
	int const cms_velocityInputResponse = 1;
	int const cms_initialInputResponse = 2;

	// Only stored by install; resetToDefault does nothing while it is null.
	AnimationStateHierarchy::Implementation * ms_implementation = nullptr;
}

using namespace AnimationStateHierarchyNamespace;

AnimationStateHierarchy::Implementation::~Implementation() = default;

void AnimationStateHierarchy::install(Implementation * const implementation)
{
	ms_implementation = implementation;
}

void AnimationStateHierarchy::resetToDefault(Object & object)
{
	if (ms_implementation)
		ms_implementation->resetToDefault(object);
}

EventType<int> const & AnimationStateHierarchy::getInputResponseTypeSetEvent()
{
	static EventType<int> const event("InputResponseTypeSetEvent");
	return event;
}

// No state is set here, so alter does nothing until reset or setState finds one; the destructor
// undoes the subscription to the owner with the same pointer and method.
AnimationStateHierarchy::AnimationStateHierarchy(std::shared_ptr<AnimationStateHierarchyTemplate const> const & hierarchyTemplate, AnimationStateHierarchyAppearance & appearance) :
	m_appearance(appearance),
	m_owner(appearance.getOwnerObject()),
	m_currentState(),
	m_inputResponseType(cms_initialInputResponse),
	m_direction(Template::D_forward),
	m_fidgetTimer(0.0f),
	m_movementThreshold(hierarchyTemplate->getMovementThreshold()),
	m_moodSource(nullptr),
	m_modifierAnswerer(),
	m_mood(Template::getDefaultMood()),
	m_previousMood(Template::getDefaultMood()),
	m_logicalAnimationTable(appearance.getLogicalAnimationTable()),
	m_template(hierarchyTemplate),
	m_pendingTransition()
{
	if (m_logicalAnimationTable)
	{
		// Only warns about event animation names the table lacks; playOneShot later treats them as
		// fatal.
		for (auto const & state : m_template->getStates())
			for (auto const & event : state.second->events)
				WARNING(!m_logicalAnimationTable->find(event.second)->animationTemplate, ("Appearance [%s] used ASH [%s] which referenced logicalAnimationName [%s], but LAT [%s] does not define [%s]", appearance.getAppearanceTemplateName().getString(), m_template->getName().getString(), event.second.getString(), m_logicalAnimationTable->getName().getString(), event.second.getString()));
	}
	if (m_owner)
		getInputResponseTypeSetEvent().subscribe(*m_owner, this, &AnimationStateHierarchy::setInputResponseType);
}

AnimationStateHierarchy::~AnimationStateHierarchy()
{
	if (m_owner)
		getInputResponseTypeSetEvent().unsubscribe(*m_owner, this, &AnimationStateHierarchy::setInputResponseType);
}

void AnimationStateHierarchy::setInputResponseType(int const inputResponseType)
{
	m_inputResponseType = inputResponseType;
}

void AnimationStateHierarchy::reset()
{
	if (!m_template->getInitialStateName().isEmpty())
		setState(m_template->getInitialStateName(), Template::getEmptyTransition());
}

void AnimationStateHierarchy::setState(CrcString const & stateName, std::shared_ptr<AnimationStateHierarchyTemplate::Transition const> const & transition)
{
	// Re-entering the current state is ignored, so its animation is not restarted.
	if (m_currentState && m_currentState->name == stateName)
		return;
	// Null for a name the template lacks, which stops alter until another state is set.
	m_currentState = m_template->findState(stateName);
	// Forces the next updateMood to call setMood even if the owner's mood is unchanged.
	m_moodSource = nullptr;
	m_pendingTransition = transition;
	playCurrentState();
}

void AnimationStateHierarchy::alter(float const elapsedTime)
{
	if (!m_currentState)
		return;
	if (m_inputResponseType == cms_velocityInputResponse)
	{
		Vector const still(0.0f, 0.0f, 0.0f);
		updateDirectionFromVelocity(m_owner ? ObjectLinearVelocityObjectPrerequisite::getMovementVelocityQuery().ask(*m_owner, still) : still);
	}
	else
		updateDirectionFromControlFlags(m_appearance.getAnimationStateInterface().getControlFlags());
	// A transition replaces the state before the mood and fidget steps read it.
	checkTransitions();
	updateMood();
	updateFidget(elapsedTime);
}

void AnimationStateHierarchy::updateDirectionFromVelocity(Vector const & velocity)
{
	float const speed = velocity.magnitude();
	// The threshold comes from the file: a standing character or a velocity that is no number
	// keeps its direction even with a threshold of 0, rather than dividing by its speed.
	if (speed < m_movementThreshold || !(speed > 0.0f) || !std::isfinite(speed))
		return;
	// With under eight loop names only forward is used; eight give the ground directions, and
	// exactly ten add up and down.
	Template::Names const & names = m_currentState->getLoopAnimations(m_mood);
	int direction = Template::D_forward;
	if (names.size() >= 8)
	{
		bool const right = velocity.x >= 0.0f;
		// For (3, 0, 4) speed is 5 and forward 0.8, so D_forward; for (4, 0, -3) forward is -0.6
		// and x is positive, so D_backwardRight; an x of 0 counts as right.
		float const forward = velocity.z / speed;
		if (forward > 0.75f)
			direction = Template::D_forward;
		else if (forward > 0.25f)
			direction = right ? Template::D_forwardRight : Template::D_forwardLeft;
		else if (forward > -0.25f)
			direction = right ? Template::D_right : Template::D_left;
		else if (forward > -0.85f)
			direction = right ? Template::D_backwardRight : Template::D_backwardLeft;
		else
			direction = Template::D_backward;
		if (names.size() == 10)
		{
			// For (0, 3, 4) up is 0.6, so D_up overrides the ground direction.
			float const up = velocity.y / speed;
			if (up >= 0.5f)
				direction = Template::D_up;
			else if (up <= -0.5f)
				direction = Template::D_down;
		}
	}
	setDirection(direction);
}

void AnimationStateHierarchy::updateDirectionFromControlFlags(uint32 const controlFlags)
{
	// No keys held keeps the last direction.
	if (controlFlags == 0)
		return;
	int direction = Template::D_forward;
	// The priority is up, down, forward, backward, left, right, with left beating right: 0x0D
	// gives D_forwardLeft, and other bits alone give D_forward.
	if (controlFlags & cms_up)
		direction = Template::D_up;
	else if (controlFlags & cms_down)
		direction = Template::D_down;
	else if (controlFlags & cms_forward)
		direction = (controlFlags & cms_left) ? Template::D_forwardLeft : (controlFlags & cms_right) ? Template::D_forwardRight : Template::D_forward;
	else if (controlFlags & cms_backward)
		direction = (controlFlags & cms_left) ? Template::D_backwardLeft : (controlFlags & cms_right) ? Template::D_backwardRight : Template::D_backward;
	else if (controlFlags & cms_left)
		direction = Template::D_left;
	else if (controlFlags & cms_right)
		direction = Template::D_right;
	setDirection(direction);
}

void AnimationStateHierarchy::setDirection(int const direction)
{
	if (direction == m_direction)
		return;
	m_direction = direction;
	playCurrentState();
}

inline void AnimationStateHierarchy::checkTransitions()
{
	// Without an owner no transition is ever taken.
	if (!m_owner)
		return;
	// The template keeps the state alive when a transition replaces the current one.
	Template::State const & state = *m_currentState;
	for (std::shared_ptr<Template::Transition const> const & transition : state.transitions)
	{
		// A transition without prerequisites never fires on its own.
		if (!transition || transition->prerequisites.empty())
			continue;
		bool satisfied = true;
		// Null prerequisites are skipped; all the others must hold.
		for (std::shared_ptr<ObjectPrerequisite const> const & prerequisite : transition->prerequisites)
			if (prerequisite && !CheckAnimationStateModifierObjectPrerequisite::isSatisfied(*prerequisite, *m_owner, m_modifierAnswerer))
			{
				satisfied = false;
				break;
			}
		// The first satisfied transition in list order wins.
		if (satisfied)
		{
			setState(transition->destinationStateName, transition);
			return;
		}
	}
}

inline void AnimationStateHierarchy::updateMood()
{
	if (!m_currentState)
		return;
	// Taken once: every hierarchy asks every frame.
	static CrcString const & defaultMood = Template::getDefaultMood();
	static QueryType<bool, uint32> const & hasModifier = HasAnimationStateModifierQuery::get();
	// The first loop-animation mood the owner has a modifier for wins; with none, or no owner, the
	// mood is the default.
	CrcString const * mood = &defaultMood;
	if (m_owner)
	{
		// Every mood of the state is asked every frame, of whoever answers when it is asked.
		for (auto const & entry : m_currentState->loopAnimations)
			if (hasModifier.ask(m_owner->getEventContext(), m_modifierAnswerer, false, entry.first.getCrc()))
			{
				mood = &entry.first;
				break;
			}
	}
	// Compared by address: setMood runs only when the chosen key changes, and it skips the replay
	// if the value is unchanged.
	if (mood != m_moodSource)
		setMood(*mood);
}

void AnimationStateHierarchy::setMood(CrcString const & mood)
{
	if (mood == m_mood)
	{
		m_moodSource = &mood;
		return;
	}
	// The old mood lets playCurrentState look up a mood transition.
	m_previousMood = m_mood;
	m_mood = mood;
	m_moodSource = &mood;
	playCurrentState();
}

void AnimationStateHierarchy::playCurrentState()
{
	// Without a state or table nothing plays, but the timer and pending transition are still
	// cleared.
	if (m_currentState && m_logicalAnimationTable)
	{
		LogicalAnimationTable const & table = *m_logicalAnimationTable;
		LogicalAnimationTable::Entry const * transitionEntry = &LogicalAnimationTable::getDefaultEntry();
		if (m_pendingTransition)
		{
			// The first entry of the current mood, else the last "default" one.
			std::pair<CrcString, CrcString> const * found = nullptr;
			std::pair<CrcString, CrcString> const * fallback = nullptr;
			for (auto const & moodEntry : m_pendingTransition->moodEntries)
			{
				if (moodEntry.first.getCrc() == m_mood.getCrc())
				{
					found = &moodEntry;
					break;
				}
				// The last default-mood entry is the fallback; a current-mood match still wins
				// wherever it sits.
				if (moodEntry.first.getCrc() == Template::getDefaultMood().getCrc())
					fallback = &moodEntry;
			}
			if (!found)
				found = fallback;
			if (found)
				transitionEntry = table.find(found->second);
		}

		// A transition that plays its own animation drops both moods to the default and clears the
		// source, so the next updateMood reapplies the owner's mood through setMood.
		if (!LogicalAnimationTable::playsDefaultAnimation(*transitionEntry))
		{
			m_previousMood = Template::getDefaultMood();
			m_mood = Template::getDefaultMood();
			m_moodSource = nullptr;
		}
		else if (m_previousMood != m_mood)
		{
			// Otherwise a mood change plays the state's mood transition, if any, and the previous
			// mood catches up.
			if (std::shared_ptr<Template::MoodTransition const> const moodTransition = m_currentState->findMoodTransition(m_previousMood, m_mood))
				transitionEntry = table.find(moodTransition->transitionAnimationName);
			m_previousMood = m_mood;
		}

		LogicalAnimationTable::Entry const & stateEntry = *table.find(Template::getLoopAnimationName(*m_currentState, m_direction, m_mood));
		if (!LogicalAnimationTable::playsDefaultAnimation(*transitionEntry))
			m_appearance.playStateTransition(stateEntry, *transitionEntry);
		else
			m_appearance.playStateAnimation(stateEntry);
	}
	// Every replay restarts the fidget wait and uses the pending transition at most once.
	m_fidgetTimer = 0.0f;
	m_pendingTransition.reset();
}

inline void AnimationStateHierarchy::updateFidget(float const elapsedTime)
{
	m_fidgetTimer += elapsedTime;
	// A transition may have led to a state the template lacks.
	if (!m_currentState)
		return;
	Template::State const & state = *m_currentState;
	float const minimumTime = state.minimumTimeBeforeFidget;
	// A minimum of 0 or less disables fidgets for the state.
	if (!(m_fidgetTimer > 0.0f && minimumTime > 0.0f && m_fidgetTimer > minimumTime))
		return;
	// At fidgetChancePerSecond 10 and 3 s past the minimum, the draw must be at least 70; from 10
	// s past, any draw fires.
	if (Random::random(0.0f, 100.0f) + state.fidgetChancePerSecond * (m_fidgetTimer - minimumTime) < 100.0f)
		return;
	// Reset before the count check, so a state without fidgets still restarts its wait.
	m_fidgetTimer = 0.0f;
	Template::Names const & moodFidgets = state.getMoodFidgets(m_mood);
	size_t const count = state.stateFidgets.size() + moodFidgets.size();
	if (count == 0)
		return;
	// State fidgets come first: with 2 state and 3 mood fidgets, index 3 plays moodFidgets[1].
	size_t const index = static_cast<size_t>(Random::random(0, static_cast<int>(count) - 1));
	playOneShot(index < state.stateFidgets.size() ? state.stateFidgets[index] : moodFidgets[index - state.stateFidgets.size()]);
}

void AnimationStateHierarchy::handleAnimationEvent(CrcString const & eventName)
{
	if (!m_currentState)
		return;
	if (m_currentState->handlesEvent(eventName))
		playOneShot(m_currentState->getEventAnimation(eventName));
	// Any event, handled or not, restarts the fidget wait.
	m_fidgetTimer = 0.0f;
}

void AnimationStateHierarchy::playOneShot(CrcString const & logicalAnimationName)
{
	if (!m_logicalAnimationTable)
		return;
	LogicalAnimationTable::Entry const & entry = *m_logicalAnimationTable->find(logicalAnimationName);
	// Fatal for an unmapped name, unlike the constructor's warning.
	FATAL(!entry.animationTemplate, ("missing logical animation mapping [%s]", logicalAnimationName.getString()));
	m_appearance.playOneShotAnimation(entry);
}

// Null until a state is set, or after a transition to a state the template lacks.
std::shared_ptr<AnimationStateHierarchyTemplate::State const> const & AnimationStateHierarchy::getCurrentState() const
{
	return m_currentState;
}

int AnimationStateHierarchy::getDirection() const
{
	return m_direction;
}

CrcString const & AnimationStateHierarchy::getMood() const
{
	return m_mood;
}

CrcString const & AnimationStateHierarchy::getPreviousMood() const
{
	return m_previousMood;
}

float AnimationStateHierarchy::getFidgetTimer() const
{
	return m_fidgetTimer;
}

int AnimationStateHierarchy::getInputResponseType() const
{
	return m_inputResponseType;
}
