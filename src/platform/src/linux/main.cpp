#include "linux/ClientApplication.h"

#include <cstdlib>

// Ends the process with the status that ClientApplication::run returns.
int main(int argc, char ** argv)
{
	exit(ClientApplication::run(argc, argv));
}
