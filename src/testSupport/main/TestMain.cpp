// The main of the test programs of the shared libraries.
#include "testSupport/TestMain.h"

int main(int argc, char ** argv)
{
	return TestMain::run(argc, argv);
}
