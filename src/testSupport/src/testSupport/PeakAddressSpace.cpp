/*
 * Forks, runs the work in the child, and sends the child's VmPeak growth back through a pipe as
 * one int64_t. The parent reaps the child and keeps the value only when the child exited with
 * status 0.
 */
#include "testSupport/PeakAddressSpace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace PeakAddressSpaceNamespace
{
	// "VmPeak:" of /proc/self/status in bytes, or -1.
	int64_t readPeak()
	{
		FILE * const status = fopen("/proc/self/status", "r");
		if (!status)
			return -1;
		int64_t peak = -1;
		char line[256];
		while (fgets(line, sizeof(line), status))
			if (strncmp(line, "VmPeak:", 7) == 0)
				peak = static_cast<int64_t>(strtoll(line + 7, nullptr, 10)) * 1024;
		fclose(status);
		return peak;
	}
}

int64_t measurePeakAddressSpaceGrowth(std::function<void()> const & work)
{
	int descriptors[2];
	if (pipe(descriptors) != 0)
		return -1;
	// Flushes stdio before forking, so buffered output is not written out by both parent and
	// child.
	fflush(nullptr);
	pid_t const child = fork();
	if (child < 0)
	{
		close(descriptors[0]);
		close(descriptors[1]);
		return -1;
	}
	if (child == 0)
	{
		close(descriptors[0]);
		int64_t growth = -1;
		int64_t const before = PeakAddressSpaceNamespace::readPeak();
		try
		{
			work();
			int64_t const after = PeakAddressSpaceNamespace::readPeak();
			if (before >= 0 && after >= 0)
				growth = after - before;
		}
		catch (...)
		{
		}
		ssize_t const written = write(descriptors[1], &growth, sizeof(growth));
		// _exit skips the exit handlers and the stdio flushes the child inherited from the parent.
		_exit(written == static_cast<ssize_t>(sizeof(growth)) ? 0 : 1);
	}
	close(descriptors[1]);
	int64_t growth = -1;
	if (read(descriptors[0], &growth, sizeof(growth)) != static_cast<ssize_t>(sizeof(growth)))
		growth = -1;
	close(descriptors[0]);
	int status = 0;
	waitpid(child, &status, 0);
	// Work that threw still exits with 0 after sending -1, so the result is -1 that way too.
	return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? growth : -1;
}
