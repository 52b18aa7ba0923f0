#include "shared/window/targeting/TargetingAction.h"

// Defined out of line, so that deleting a policy through a TargetingAction pointer runs the
// derived destructor.
TargetingAction::~TargetingAction() = default;
