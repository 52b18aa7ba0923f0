/*
 * Drives one object's appearance through its state template. alter checks the transitions out of
 * the current state against the owner's root object, and when the chosen state shows a different
 * appearance template, changeState replaces the child appearance. addToWorld picks the starting
 * state the same way but never calls onTransition. removeFromWorld drops the child but keeps
 * m_currentState, so the next addToWorld resumes from that state. A template without states gives
 * no child, and alter does nothing.
 */
#include "shared/appearance/StateAppearance.h"

#include "shared/animation/CheckAnimationStateModifierObjectPrerequisite.h"
#include "shared/object/Object.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"

StateAppearance::StateAppearance(Object * const owner, std::shared_ptr<StateAppearanceTemplate const> const & stateTemplate) :
	ForwardingAppearance(owner, stateTemplate),
	m_currentState(0),
	m_stateTemplate(stateTemplate.get()),
	m_modifierAnswerer()
{
}

StateAppearance::~StateAppearance() = default;

EventType<> const & StateAppearance::getAppearanceModifiedEvent()
{
	static EventType<> const event("AppearanceModifiedEvent");
	return event;
}

// Inlined into alter, which runs for every state appearance every frame.
[[gnu::always_inline]] inline int32 StateAppearance::selectState(bool const callHook)
{
	// Prerequisites test the top-most ancestor. An object without a parent is its own root:
	// the shared pointer to a root is taken only for a child object, off the per-frame path.
	Object * const owner = getOwner();
	// Only child objects pay for the root lookup; the noinline selectStateOfRoot keeps the shared
	// pointer off this inlined path.
	if (owner && owner->isChildObject()) [[unlikely]]
		return selectStateOfRoot(*owner, callHook);
	return selectStateOf(owner, callHook);
}

[[gnu::always_inline]] inline int32 StateAppearance::selectStateOf(Object const * const tested, bool const callHook)
{
	int32 const currentState = m_currentState;
	for (StateAppearanceTemplate::Outgoing const & outgoing : m_stateTemplate->getTransitionsFrom(currentState))
	{
		// Transitions are mostly guarded by an animation-state modifier check, tested inline;
		// any other prerequisite through its virtual call.
		if (outgoing.modifierCheck)
		{
			// With no object to test, guarded transitions are skipped, but transitions without a
			// prerequisite are still taken.
			if (!tested || !outgoing.modifierCheck->test(*tested, m_modifierAnswerer))
				continue;
		}
		else if (outgoing.prerequisite && (!tested || !outgoing.prerequisite->isSatisfied(*tested)))
			continue;
		// addToWorld passes false, so choosing the starting state never calls onTransition.
		if (callHook)
			onTransition(*outgoing.transition);
		// At most one step per call: with transitions 0 to 1 and 1 to 2 both holding, one alter
		// ends in 1 and the next in 2.
		return outgoing.transition->destinationState;
	}
	return currentState;
}

int32 StateAppearance::selectStateOfRoot(Object & owner, bool const callHook)
{
	std::shared_ptr<Object> const root = owner.getRootParent();
	// When the owner has no root, the owner itself is tested instead of nothing.
	return selectStateOf(root ? root.get() : &owner, callHook);
}

void StateAppearance::addToWorld()
{
	Appearance::addToWorld();
	StateAppearanceTemplate::States const & states = m_stateTemplate->getStates();
	if (states.empty())
		return;

	// The starting state may already be one transition past the stored state, and no event or
	// extent notice is sent because the child is built fresh.
	m_currentState = selectState(false);
	std::shared_ptr<AppearanceTemplate const> const & appearanceTemplate = states[static_cast<size_t>(m_currentState)].appearanceTemplate;
	if (appearanceTemplate)
	{
		m_child = appearanceTemplate->createAppearance(getOwner());
		if (m_child)
			m_child->addToWorld();
	}
}

void StateAppearance::removeFromWorld()
{
	Appearance::removeFromWorld();
	if (m_child)
		m_child->removeFromWorld();
	m_child.reset();
}

float StateAppearance::alter(float const elapsedSeconds)
{
	if (m_stateTemplate->getStates().empty())
		return 0.0f;

	int32 const previous = m_currentState;
	int32 const next = selectState(true);
	if (next != previous) [[unlikely]]
		changeState(next);

	// The child is altered after any switch, so a newly created child gets this frame's elapsed
	// time.
	if (Appearance * const current = m_child.get())
		static_cast<void>(current->alter(elapsedSeconds));
	return 0.0f;
}

void StateAppearance::changeState(int32 const next)
{
	m_currentState = next;
	std::shared_ptr<AppearanceTemplate const> const & nextTemplate = m_stateTemplate->getStates()[static_cast<size_t>(next)].appearanceTemplate;
	std::shared_ptr<AppearanceTemplate const> const currentTemplate = m_child ? m_child->getAppearanceTemplate() : std::shared_ptr<AppearanceTemplate const>();
	// Two states showing the same template pointer keep the existing child: only the index changes
	// and no event fires.
	if (currentTemplate == nextTemplate)
		return;

	if (m_child)
		m_child->removeFromWorld();
	Object * const owner = getOwner();
	if (nextTemplate)
	{
		m_child = nextTemplate->createAppearance(owner);
		if (m_child)
			m_child->addToWorld();
		// The event fires only when there is a new template, not on a switch to a state that shows
		// nothing; the extent notice below goes out in both cases.
		if (owner)
			getAppearanceModifiedEvent().fire(*owner);
	}
	else
		m_child.reset();
	if (owner)
		owner->notifyExtentChanged();
}

SkeletalAppearance * StateAppearance::asSkeletalAppearance()
{
	return m_child ? m_child->asSkeletalAppearance() : nullptr;
}

int32 StateAppearance::getCurrentState() const
{
	return m_currentState;
}

std::shared_ptr<Appearance> const & StateAppearance::getCurrentAppearance() const
{
	return m_child;
}

StateAppearanceTemplate const & StateAppearance::getStateTemplate() const
{
	return *m_stateTemplate;
}

void StateAppearance::onTransition(StateAppearanceTemplate::Transition const &)
{
}
