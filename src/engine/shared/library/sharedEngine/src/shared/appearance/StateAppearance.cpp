#include "shared/appearance/StateAppearance.h"

#include "shared/animation/CheckAnimationStateModifierObjectPrerequisite.h"
#include "shared/object/Object.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"

StateAppearance::StateAppearance(Object * const owner, std::shared_ptr<StateAppearanceTemplate const> const & stateTemplate) :
	Appearance(owner, stateTemplate),
	m_currentState(0),
	m_stateTemplate(stateTemplate.get()),
	m_currentAppearance(),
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
			if (!tested || !outgoing.modifierCheck->test(*tested, m_modifierAnswerer))
				continue;
		}
		else if (outgoing.prerequisite && (!tested || !outgoing.prerequisite->isSatisfied(*tested)))
			continue;
		if (callHook)
			onTransition(*outgoing.transition);
		return outgoing.transition->destinationState;
	}
	return currentState;
}

int32 StateAppearance::selectStateOfRoot(Object & owner, bool const callHook)
{
	std::shared_ptr<Object> const root = owner.getRootParent();
	return selectStateOf(root ? root.get() : &owner, callHook);
}

void StateAppearance::addToWorld()
{
	Appearance::addToWorld();
	StateAppearanceTemplate::States const & states = m_stateTemplate->getStates();
	if (states.empty())
		return;

	m_currentState = selectState(false);
	std::shared_ptr<AppearanceTemplate const> const & appearanceTemplate = states[static_cast<size_t>(m_currentState)].appearanceTemplate;
	if (appearanceTemplate)
	{
		m_currentAppearance = appearanceTemplate->createAppearance(getOwner());
		if (m_currentAppearance)
			m_currentAppearance->addToWorld();
	}
}

void StateAppearance::removeFromWorld()
{
	Appearance::removeFromWorld();
	if (m_currentAppearance)
		m_currentAppearance->removeFromWorld();
	m_currentAppearance.reset();
}

float StateAppearance::alter(float const elapsedSeconds)
{
	if (m_stateTemplate->getStates().empty())
		return 0.0f;

	int32 const previous = m_currentState;
	int32 const next = selectState(true);
	if (next != previous) [[unlikely]]
		changeState(next);

	if (Appearance * const current = m_currentAppearance.get())
		static_cast<void>(current->alter(elapsedSeconds));
	return 0.0f;
}

void StateAppearance::changeState(int32 const next)
{
	m_currentState = next;
	std::shared_ptr<AppearanceTemplate const> const & nextTemplate = m_stateTemplate->getStates()[static_cast<size_t>(next)].appearanceTemplate;
	std::shared_ptr<AppearanceTemplate const> const currentTemplate = m_currentAppearance ? m_currentAppearance->getAppearanceTemplate() : std::shared_ptr<AppearanceTemplate const>();
	if (currentTemplate == nextTemplate)
		return;

	if (m_currentAppearance)
		m_currentAppearance->removeFromWorld();
	Object * const owner = getOwner();
	if (nextTemplate)
	{
		m_currentAppearance = nextTemplate->createAppearance(owner);
		if (m_currentAppearance)
			m_currentAppearance->addToWorld();
		if (owner)
			getAppearanceModifiedEvent().fire(*owner);
	}
	else
		m_currentAppearance.reset();
	if (owner)
		owner->notifyExtentChanged();
}

SkeletalAppearance * StateAppearance::asSkeletalAppearance()
{
	return m_currentAppearance ? m_currentAppearance->asSkeletalAppearance() : nullptr;
}

std::shared_ptr<Extent const> StateAppearance::getRenderExtent() const
{
	return m_currentAppearance ? m_currentAppearance->getRenderExtent() : std::shared_ptr<Extent const>();
}

std::shared_ptr<Extent const> StateAppearance::getCollisionExtent() const
{
	return m_currentAppearance ? m_currentAppearance->getCollisionExtent() : std::shared_ptr<Extent const>();
}

std::shared_ptr<Extent const> StateAppearance::getOcclusionExtent() const
{
	return m_currentAppearance ? m_currentAppearance->getOcclusionExtent() : std::shared_ptr<Extent const>();
}

bool StateAppearance::findHardpoint(CrcString const & name, Transform & hardpointTransform, bool & dynamic) const
{
	return m_currentAppearance && m_currentAppearance->findHardpoint(name, hardpointTransform, dynamic);
}

void StateAppearance::getHardpointNames(std::vector<CrcString> & names) const
{
	if (m_currentAppearance)
		m_currentAppearance->getHardpointNames(names);
}

bool StateAppearance::collide(Vector const & start, Vector const & end) const
{
	return m_currentAppearance && m_currentAppearance->collide(start, end);
}

bool StateAppearance::collide(Vector const & start, Vector const & end, Vector & hitPoint) const
{
	return m_currentAppearance && m_currentAppearance->collide(start, end, hitPoint);
}

bool StateAppearance::collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal) const
{
	return m_currentAppearance && m_currentAppearance->collide(start, end, hitPoint, normal);
}

bool StateAppearance::collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal, std::shared_ptr<ShaderPrimitive> & hitPrimitive) const
{
	return m_currentAppearance && m_currentAppearance->collide(start, end, hitPoint, normal, hitPrimitive);
}

void StateAppearance::fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool const includeAllDetailLevels) const
{
	if (m_currentAppearance)
		m_currentAppearance->addShaderPrimitives(primitives, includeAllDetailLevels);
}

void StateAppearance::updateShaderPrimitives(CameraView const & view, Transform const & transform_o2w)
{
	if (m_currentAppearance)
		m_currentAppearance->updateShaderPrimitives(view, transform_o2w);
}

int32 StateAppearance::getCurrentState() const
{
	return m_currentState;
}

std::shared_ptr<Appearance> const & StateAppearance::getCurrentAppearance() const
{
	return m_currentAppearance;
}

StateAppearanceTemplate const & StateAppearance::getStateTemplate() const
{
	return *m_stateTemplate;
}

void StateAppearance::onTransition(StateAppearanceTemplate::Transition const &)
{
}
