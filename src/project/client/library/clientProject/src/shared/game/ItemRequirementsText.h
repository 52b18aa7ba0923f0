#ifndef INCLUDED_ItemRequirementsText_H
#define INCLUDED_ItemRequirementsText_H

#include <memory>
#include <string>

class ItemTemplate;
class Object;

// An item template's requirements for an object, in the client game configuration's met and
// unmet colours.
class ItemRequirementsText
{
public:
	// Empty when either is missing. Returned by value: a caller that keeps one item's text
	// while asking for another's keeps its own text.
	static std::string get(std::shared_ptr<ItemTemplate const> const & itemTemplate, std::shared_ptr<Object> const & object);
};

#endif
