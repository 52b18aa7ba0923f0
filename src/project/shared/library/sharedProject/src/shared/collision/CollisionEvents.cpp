/*
 * Each event and query lives in a function-local static, built on first use and shared by every
 * caller; the wrappers only pass their arguments through.
 */
#include "shared/collision/CollisionEvents.h"

#include "shared/collision/Collision.h"

EventType<std::shared_ptr<Collision> const &> const & SetCollisionEvent::get()
{
	static EventType<std::shared_ptr<Collision> const &> const event("SetCollisionEvent");
	return event;
}

void SetCollisionEvent::fire(EventContextOwner & object, std::shared_ptr<Collision> const & collision)
{
	get().fire(object, collision);
}

QueryType<std::shared_ptr<Collision const>> const & GetCollisionQuery::get()
{
	static QueryType<std::shared_ptr<Collision const>> const query("GetCollisionQuery");
	return query;
}

std::shared_ptr<Collision const> GetCollisionQuery::ask(EventContextOwner & owner)
{
	// nullptr is the answer given when no handler replies.
	return get().ask(owner, nullptr);
}

QueryType<float> const & GetCollisionRadiusQuery::get()
{
	static QueryType<float> const query("GetCollisionRadiusQuery");
	return query;
}

float GetCollisionRadiusQuery::query(EventContextOwner & object, float const defaultAnswer)
{
	// defaultAnswer comes back when no handler replies.
	return get().ask(object, defaultAnswer);
}
