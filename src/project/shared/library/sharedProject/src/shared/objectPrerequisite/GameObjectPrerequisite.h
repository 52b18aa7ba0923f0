#ifndef INCLUDED_GameObjectPrerequisite_H
#define INCLUDED_GameObjectPrerequisite_H

#include "shared/core/CallChain.h"
#include "shared/data/Tag.h"
#include "shared/object/Object.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

#include <memory>

class DataFileReadInterface;

// The game library's prerequisite kinds are conditions on one object, as a rule the player's
// character, asked of the queries its properties answer. Each kind is a class of its own,
// derived through this template from the base of its form's shape (a comparison, a name, no
// data), with its tag and class name as the constants cms_tag and cms_name. The template
// gives every kind the same static operations: install registers the kind with the
// ObjectPrerequisiteFactory under its tag and name and puts remove on the ExitChain under the
// name; defaultCreate makes an instance with its defaults (the editor's), create one read
// from the form at the reader's position (the data's), whose half-read instance is freed
// when reading throws.
//
//   class KillsObjectPrerequisite : public GameObjectPrerequisite<KillsObjectPrerequisite, CounterObjectPrerequisite>
template <class Kind, class Shape>
class GameObjectPrerequisite : public Shape
{
public:
	// A kind passes its defaults to the shape's constructor.
	using Shape::Shape;

	static void install()
	{
		ObjectPrerequisiteFactory::registerObjectPrerequisite(Kind::cms_tag, Kind::cms_name, &Kind::defaultCreate, &Kind::create);
		ExitChain::add(&Kind::remove, Kind::cms_name);
	}

	static void remove()
	{
		ObjectPrerequisiteFactory::unregisterObjectPrerequisite(Kind::cms_tag);
	}

	static std::shared_ptr<ObjectPrerequisite> defaultCreate()
	{
		return std::make_shared<Kind>();
	}

	static std::shared_ptr<ObjectPrerequisite> create(DataFileReadInterface & reader)
	{
		std::shared_ptr<Kind> const prerequisite = std::make_shared<Kind>();
		prerequisite->load(reader);
		return prerequisite;
	}

	char const * getName() const override
	{
		return Kind::cms_name;
	}

protected:
	Tag getTag() const override
	{
		return Kind::cms_tag;
	}

	// Queries are asked on the object's own event context; asking changes nothing of it.
	static Object & asked(Object const & object)
	{
		return const_cast<Object &>(object);
	}
};

#endif
