#ifndef INCLUDED_TestEngine_H
#define INCLUDED_TestEngine_H

#include "shared/setup/SetupSharedEngine.h"

#include <string>

// The engine as the tests of one system install it when they need no data kit: without the
// object systems (whose lists want their default files) and with the configuration text
// given. For a kit of data files, TestDataKit::installEngine.
class TestEngine
{
public:
	// SetupSharedEngine::install with the data given, the text as its configuration and the
	// object systems left out.
	static void installWithoutObjectSystems(std::string const & configurationText = std::string(), SetupSharedEngine::Data data = SetupSharedEngine::Data());
};

#endif
