#ifndef INCLUDED_StateAppearance_H
#define INCLUDED_StateAppearance_H

#include "shared/appearance/ForwardingAppearance.h"
#include "shared/appearance/StateAppearanceTemplate.h"
#include "shared/event/Event.h"

#include <memory>
#include <vector>

// The appearance of a state template: it shows the current state's appearance as its child
// and, while in the world, takes at most one transition out of the current state per alter
// (the first in file order whose prerequisite holds for the owner's root object). A switch
// to another appearance fires "AppearanceModifiedEvent" on the owner (when there is a new
// child) and tells the owner its extent changed. Everything else is the child's answer (the
// base's forwarding), skeletal access included. Leaving the world drops the child but keeps
// the state.
//
// Aligned to cache lines, what every alter reads of it in two neighbouring ones: a thousand
// state appearances altered a frame touch only lines of their own.
class alignas(64) StateAppearance : public ForwardingAppearance
{
public:
	static EventType<> const & getAppearanceModifiedEvent();

	StateAppearance(Object * owner, std::shared_ptr<StateAppearanceTemplate const> const & stateTemplate);
	~StateAppearance() override;

	SkeletalAppearance * asSkeletalAppearance() override;
	void addToWorld() override;
	void removeFromWorld() override;
	// Always 0: the transitions are evaluated every frame.
	float alter(float elapsedSeconds) override;

	int32 getCurrentState() const;
	std::shared_ptr<Appearance> const & getCurrentAppearance() const;
	StateAppearanceTemplate const & getStateTemplate() const;

protected:
	// Called by alter when it takes a transition, before the child changes.
	virtual void onTransition(StateAppearanceTemplate::Transition const & transition);

private:
	// The destination of the first transition out of the current state that holds, or the
	// current state.
	int32 selectState(bool callHook);
	int32 selectStateOf(Object const * tested, bool callHook);
	[[gnu::noinline]] int32 selectStateOfRoot(Object & owner, bool callHook);
	// Takes the state alter chose and shows its appearance, when that is another one.
	[[gnu::noinline]] void changeState(int32 next);

	// Read by every alter with the base's child: kept together next to the base's members.
	// The base's template pointer keeps the state template alive.
	int32 m_currentState;
	StateAppearanceTemplate const * const m_stateTemplate;
	// Where the tested object's modifier answerer was found last frame.
	RememberedAnswerer m_modifierAnswerer;
};

#endif
