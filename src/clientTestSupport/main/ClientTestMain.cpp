// The main of the test programs of the client libraries: Mesa set up for the tests before
// anything makes a display; besides the engine, the user interface's states, which live for
// the whole process, start empty for each test.
#include "shared/data/DataFileReadInterface.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "testSupport/EmptyUiStateSet.h"
#include "clientTestSupport/SurfacelessGl.h"
#include "testSupport/DataFileBuilder.h"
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
	SurfacelessGl::configureMesa();
	return TestMain::run(argc, argv, &ClientTestMainNamespace::resetClientState);
}
