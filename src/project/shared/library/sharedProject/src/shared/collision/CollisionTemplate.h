#ifndef INCLUDED_CollisionTemplate_H
#define INCLUDED_CollisionTemplate_H

#include <memory>
#include <vector>

class Collision;
class DataFileReadInterface;
class DataFileWriteInterface;
class Object;

// The holder through which a dungeon template keeps its zone collision, stored as form "COLT"
// > form "0000" > the collision's form "COLL". The held collision is shared by every later
// entry of the zone: whoever cuts walls into it (gates) takes a copy (cloneCollision).
class CollisionTemplate
{
public:
	// Reads the form "COLT" at the reader's position; a version other than "0000" is the
	// data-file layer's fatal report. An empty "0000" holds no collision.
	static std::shared_ptr<CollisionTemplate> load(DataFileReadInterface & reader);
	// The collision of the objects (added to the world by the caller).
	static std::shared_ptr<CollisionTemplate> generate(std::vector<std::shared_ptr<Object>> const & objects);

	explicit CollisionTemplate(std::shared_ptr<Collision> const & collision);

	// Form "COLT" > form "0000" > the collision, when one is held and fits the file.
	void write(DataFileWriteInterface & writer) const;
	// The held collision's own validation.
	void validate() const;
	// Empty when none is held.
	std::shared_ptr<Collision> const & getCollision() const;
	// A copy of the held collision with a tree of its own; empty when none is held.
	std::shared_ptr<Collision> cloneCollision() const;

private:
	std::shared_ptr<Collision> m_collision;
};

#endif
