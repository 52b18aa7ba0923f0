/*
 * Saves the current working directory and enters the given one; the destructor goes back to the
 * saved directory.
 */
#include "testSupport/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

ScopedWorkingDirectory::ScopedWorkingDirectory(std::string const & path) :
	m_previous()
{
	char * const previous = getcwd(nullptr, 0);
	if (!previous)
		throw std::runtime_error("getcwd failed");
	m_previous = previous;
	// With a null buffer and size zero, getcwd allocates the string itself, so it is freed once it
	// has been copied.
	free(previous);
	if (chdir(path.c_str()) != 0)
		throw std::runtime_error("cannot enter " + path);
}

ScopedWorkingDirectory::~ScopedWorkingDirectory()
{
	// A destructor cannot throw safely, so a failed return is a test failure instead.
	if (chdir(m_previous.c_str()) != 0)
		ADD_FAILURE() << "cannot return to " << m_previous;
}
