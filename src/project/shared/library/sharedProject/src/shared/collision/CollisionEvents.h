#ifndef INCLUDED_CollisionEvents_H
#define INCLUDED_CollisionEvents_H

#include "shared/event/Event.h"

#include <memory>

class Collision;

// The zone's collision and a mover's radius, as the objects of a zone hear and ask them.

// Fired on each object the session model creates, with the zone's collision (empty when the
// zone has none); not const, since the walls a gate puts up cut it.
struct SetCollisionEvent
{
	static EventType<std::shared_ptr<Collision> const &> const & get();
	static void fire(EventContextOwner & object, std::shared_ptr<Collision> const & collision);
};

// Asked on an object of the world; the session model answers with the zone's collision.
struct GetCollisionQuery
{
	static QueryType<std::shared_ptr<Collision const>> const & get();
	// Empty when nobody answers.
	static std::shared_ptr<Collision const> ask(EventContextOwner & owner);
};

// Asked on a mover; its motion property answers.
struct GetCollisionRadiusQuery
{
	static QueryType<float> const & get();
	static float query(EventContextOwner & object, float defaultAnswer);
};

#endif
