#ifndef INCLUDED_ChildProgram_H
#define INCLUDED_ChildProgram_H

#include <map>
#include <optional>
#include <string>
#include <vector>

// A program run as a person runs it: a process of its own with this process's environment
// changed as asked, its standard output and error read whole, ended by SIGKILL when it
// outlives its time limit.
struct ChildProgram
{
	std::vector<std::string> arguments;
	// A value sets the variable, none removes it.
	std::map<std::string, std::optional<std::string>> environment;
	// Past this the child is killed: it hangs. Its own time is in cpuSeconds, which a busy
	// machine does not stretch as it stretches the wall-clock time.
	double timeLimitSeconds = 30.0;
	// Root runs it as the unprivileged user 65534 (for what root may do regardless of modes).
	bool unprivileged = false;

	struct Result
	{
		// The exit status; -1 when a signal ended it.
		int status = -1;
		int signal = 0;
		bool coreDumped = false;
		bool timedOut = false;
		double seconds = 0.0;
		// User and system time of the child and of what it waited for.
		double cpuSeconds = 0.0;
		std::string output;
		std::string error;
	};

	Result run() const;
};

#endif
