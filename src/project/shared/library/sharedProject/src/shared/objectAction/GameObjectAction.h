#ifndef INCLUDED_GameObjectAction_H
#define INCLUDED_GameObjectAction_H

#include "shared/core/CallChain.h"
#include "shared/data/Tag.h"
#include "shared/objectAction/ObjectActionFactory.h"

#include <memory>

class DataFileReadInterface;

// The game library's action kinds carry data that the zone server acts on: the client reads,
// writes, edits, describes and validates them. Each kind is a class of its own, derived
// through this template from the base of its form's shape (one multiplier, one name, no
// data), with its tag and class name as the constants cms_tag and cms_name. The template
// gives every kind the same static operations: install registers the kind with the
// ObjectActionFactory under its tag and name and puts remove on the ExitChain under the
// name; defaultCreate makes an instance with its defaults (the editor's), create one read
// from the form at the reader's position (the data's), whose half-read instance is freed
// when reading throws.
//
//   class AddArmorMultiplierObjectAction : public GameObjectAction<AddArmorMultiplierObjectAction, MultiplierObjectAction>
template <class Kind, class Shape>
class GameObjectAction : public Shape
{
public:
	// A kind passes its defaults to the shape's constructor.
	using Shape::Shape;

	static void install()
	{
		ObjectActionFactory::registerObjectAction(Kind::cms_tag, Kind::cms_name, &Kind::defaultCreate, &Kind::create);
		ExitChain::add(&Kind::remove, Kind::cms_name);
	}

	static void remove()
	{
		ObjectActionFactory::unregisterObjectAction(Kind::cms_tag);
	}

	static std::shared_ptr<ObjectAction> defaultCreate()
	{
		return std::make_shared<Kind>();
	}

	static std::shared_ptr<ObjectAction> create(DataFileReadInterface & reader)
	{
		std::shared_ptr<Kind> const action = std::make_shared<Kind>();
		action->load(reader);
		return action;
	}

	Tag getTag() const override
	{
		return Kind::cms_tag;
	}

	char const * getName() const override
	{
		return Kind::cms_name;
	}
};

#endif
