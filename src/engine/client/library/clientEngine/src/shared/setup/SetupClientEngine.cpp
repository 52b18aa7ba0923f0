#include "shared/setup/SetupClientEngine.h"

#include "shared/core/ClientAlterTaskManager.h"
#include "shared/core/ClientEngineMainLoop.h"

#include "shared/core/CallChain.h"
#include "shared/memory/MemoryTracker.h"

// The order is binding where a later area fetches resources or looks up factories of an
// earlier one, and the ExitChain removes the areas in the reverse order. Each area that
// arrives takes its place in this list:
//   the task manager; the client engine's configuration (before any area that reads it);
//   the renderer chosen by "renderer" and the graphics facade; the audio back end chosen by
//   "audio" and its facade; graphics; audio; the main loop; icons, atlases and validators;
//   the user interface; cutscenes; animation, appearances and world drawing; client display
//   properties; client effects; particles.
void SetupClientEngine::install(Data const & data)
{
	MemoryTracker::ScopedSystem const memorySystem(MemoryTracker::registerSystem("SetupClientEngine"));

	// First on the chain, so it runs after every other client-engine remove.
	ExitChain::add(remove, "SetupClientEngine");

	ClientAlterTaskManager::install(data.useTaskThreads);

	ClientEngineMainLoop::install();

	// Last on the chain, so the audio back end stops before the other removes.
	ExitChain::add(audioTerminate, "SetupClientEngine::audioTerminate");
}

// Deletes the renderer and the audio back end once they are chosen here; none is yet.
void SetupClientEngine::remove()
{
}

// Asks the installed audio back end to terminate; there is none yet.
void SetupClientEngine::audioTerminate()
{
}
