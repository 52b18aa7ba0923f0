#ifndef INCLUDED_ClientEffectsInWorld_H
#define INCLUDED_ClientEffectsInWorld_H

#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/world/World.h"

#include <memory>
#include <vector>

// The client effects in a session's world, list by list in each list's order.
namespace ClientEffectsInWorld
{
	// The session model fills lists 0 to 7 at most.
	int const cms_numberOfLists = 8;

	inline std::vector<std::shared_ptr<ClientEffectObject>> collect(World const & world)
	{
		std::vector<std::shared_ptr<ClientEffectObject>> found;
		for (int list = 0; list < cms_numberOfLists; ++list)
			for (int index = 0; index < world.getNumberOfObjects(list); ++index)
				if (std::shared_ptr<ClientEffectObject> const effect = std::dynamic_pointer_cast<ClientEffectObject>(std::const_pointer_cast<Object>(world.getObject(index, list))))
					found.push_back(effect);
		return found;
	}
}

#endif
