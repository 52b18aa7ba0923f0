#ifndef INCLUDED_CollisionTemplate_H
#define INCLUDED_CollisionTemplate_H

#include <memory>
#include <vector>

class Collision;
class DataFileReadInterface;
class DataFileWriteInterface;
class Object;

// The holder through which a dungeon template keeps its zone collision, stored as form "COLT"
// > form "0000" > the collision's own form. Until the collision's reader and generator are
// installed here (Implementation), a loaded template skips the collision's form and holds no
// collision, and generate makes none.
class CollisionTemplate
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		// The reader stands inside "0000" at the collision's form; reads it.
		virtual std::shared_ptr<Collision> read(DataFileReadInterface & reader) = 0;
		// The collision of the objects (added to the world by the caller).
		virtual std::shared_ptr<Collision> generate(std::vector<std::shared_ptr<Object>> const & objects) = 0;
	};

	// Not owned; null takes it out again.
	static void install(Implementation * implementation);

	// Reads the form "COLT" at the reader's position; a version other than "0000" goes to the
	// version report.
	static std::shared_ptr<CollisionTemplate> load(DataFileReadInterface & reader);
	// Empty while no generator is installed.
	static std::shared_ptr<CollisionTemplate> generate(std::vector<std::shared_ptr<Object>> const & objects);

	explicit CollisionTemplate(std::shared_ptr<Collision> const & collision);

	// Form "COLT" > form "0000" > the collision, when one is held.
	void write(DataFileWriteInterface & writer) const;
	// Empty when none is held.
	std::shared_ptr<Collision> const & getCollision() const;

private:
	std::shared_ptr<Collision> m_collision;
};

#endif
