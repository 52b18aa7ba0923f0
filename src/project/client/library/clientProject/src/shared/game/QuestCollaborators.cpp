/*
 * Keeps the one installed usable-template implementation in a namespace-scope pointer and forwards
 * completeUse to it after checking the condition index.
 */
#include "shared/game/QuestCollaborators.h"

#include "shared/usable/UsablePropertyTemplate.h"

namespace QuestCollaboratorsNamespace
{
	ClientUsablePropertyTemplate::Implementation * ms_usable = nullptr;
}

using namespace QuestCollaboratorsNamespace;

// ======================================================================

ClientUsablePropertyTemplate::Implementation::~Implementation() = default;

void ClientUsablePropertyTemplate::install(Implementation * const implementation) { ms_usable = implementation; }

void ClientUsablePropertyTemplate::completeUse(UsablePropertyTemplate const & usable, std::shared_ptr<Object> const & user, std::shared_ptr<Object> const & usableObject, int32 const conditionIndex)
{
	// The >= 0 test runs before the cast so -1 cannot become a huge size_t; with three conditions,
	// 0 to 2 are forwarded and 3 or -1 are dropped.
	if (ms_usable && conditionIndex >= 0 && static_cast<size_t>(conditionIndex) < usable.getConditions().size())
		ms_usable->completeUse(usable, user, usableObject, conditionIndex);
}
