#ifndef INCLUDED_QuestCollaborators_H
#define INCLUDED_QuestCollaborators_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <memory>
#include <string>
#include <vector>

class Object;
class UsablePropertyTemplate;

// What the use handlers hand to the client's usable templates of the game's later parts,
// reduced to the calls the handlers make. It does nothing until the part that owns it
// installs its implementation; tests install fakes. An installed implementation is not owned.

// The client's usable property template, as far as the completion of a use needs it: it plays
// the condition's completion effects on the user and on the used object.
class ClientUsablePropertyTemplate
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		// Only for a condition of the template; an empty object gets no effect.
		virtual void completeUse(UsablePropertyTemplate const & usable, std::shared_ptr<Object> const & user, std::shared_ptr<Object> const & usableObject, int32 conditionIndex) = 0;
	};

	static void install(Implementation * implementation);

	// Nothing for an index outside the template's conditions.
	static void completeUse(UsablePropertyTemplate const & usable, std::shared_ptr<Object> const & user, std::shared_ptr<Object> const & usableObject, int32 conditionIndex);
};

#endif
