// The main of the test programs of the client libraries: besides the engine, the user
// interface's states, which live for the whole process, start empty for each test.
#include "shared/data/DataFileReadInterface.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "testSupport/EmptyUiStateSet.h"
#include "testSupport/TestMain.h"

namespace ClientTestMainNamespace
{
	void resetClientState()
	{
		// Loading an empty set replaces every state and calls no listener.
		UiStateRegistry::load(*openEmptyUiStateSet());
	}
}

int main(int argc, char ** argv)
{
	return TestMain::run(argc, argv, &ClientTestMainNamespace::resetClientState);
}
