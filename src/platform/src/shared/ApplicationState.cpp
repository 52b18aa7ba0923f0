/*
 * Keeps the application's state in one process-wide value that starts active and is read and set
 * through static calls.
 */
#include "shared/ApplicationState.h"

namespace ApplicationStateNamespace
{
	ApplicationState::State ms_state = ApplicationState::S_active;
}

ApplicationState::State ApplicationState::get()
{
	return ApplicationStateNamespace::ms_state;
}

void ApplicationState::set(State const state)
{
	ApplicationStateNamespace::ms_state = state;
}
