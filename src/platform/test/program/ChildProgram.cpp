/*
 * ChildProgram::run starts the program named by the first argument with a changed environment and
 * collects its standard output and error through two pipes. It enforces a time limit by killing
 * the child, and reports the exit status or signal, the wall time and the CPU time. When the
 * parent runs as root, the child can drop to an unprivileged user and group. Output is read with
 * poll until both pipes close or a grace period after the deadline passes, and only then is the
 * child reaped.
 */
#include "ChildProgram.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char ** environ;

namespace ChildProgramNamespace
{
	// This id is used as both the user id and the group id when privileges are dropped.
	uid_t const cms_unprivilegedId = 65534;

	// Copies the current environment except the variables named in changes, then appends each
	// change that has a value, in map order. A change without a value removes the variable. For
	// example, {LANG: "C"} replaces any existing LANG with LANG=C, and {HOME: nullopt} drops HOME.
	std::vector<std::string> makeEnvironment(std::map<std::string, std::optional<std::string>> const & changes)
	{
		std::vector<std::string> variables;
		for (char ** entry = environ; *entry; ++entry)
		{
			std::string const variable = *entry;
			if (changes.find(variable.substr(0, variable.find('='))) == changes.end())
				variables.push_back(variable);
		}
		for (auto const & [name, value] : changes)
			if (value)
				variables.push_back(name + "=" + *value);
		return variables;
	}

	// The pointers point into each string's buffer and end with a null. texts must stay alive and
	// unresized for as long as the pointers are used.
	std::vector<char *> makePointers(std::vector<std::string> & texts)
	{
		std::vector<char *> pointers;
		for (std::string & text : texts)
			pointers.push_back(text.data());
		pointers.push_back(nullptr);
		return pointers;
	}
}

using namespace ChildProgramNamespace;

ChildProgram::Result ChildProgram::run() const
{
	Result result;
	// Everything the child needs is made before the fork: it only redirects and executes.
	std::vector<std::string> argumentTexts = arguments;
	std::vector<std::string> environmentTexts = makeEnvironment(environment);
	std::vector<char *> const argv = makePointers(argumentTexts);
	std::vector<char *> const envp = makePointers(environmentTexts);
	// The drop is attempted only when the effective user id is 0. Otherwise the request has no
	// effect.
	bool const dropPrivileges = unprivileged && geteuid() == 0;

	int output[2];
	int error[2];
	// O_CLOEXEC closes the original pipe ends in the executed program. The dup2 copies onto
	// standard output and error do not carry the flag, so they survive execve.
	if (pipe2(output, O_CLOEXEC) != 0 || pipe2(error, O_CLOEXEC) != 0)
	{
		result.error = std::string("pipe2: ") + strerror(errno);
		return result;
	}

	std::chrono::steady_clock::time_point const start = std::chrono::steady_clock::now();
	pid_t const child = fork();
	if (child == 0)
	{
		dup2(output[1], STDOUT_FILENO);
		dup2(error[1], STDERR_FILENO);
		// The statuses 126 and 127 tell a failed privilege drop apart from a failed execve.
		if (dropPrivileges && (setgroups(0, nullptr) != 0 || setgid(cms_unprivilegedId) != 0 || setuid(cms_unprivilegedId) != 0))
			_exit(126);
		execve(argv[0], argv.data(), envp.data());
		_exit(127);
	}
	// The parent closes its write ends, so its reads see end of file once the child, and anything
	// that inherited the pipes, has closed them.
	close(output[1]);
	close(error[1]);

	// timeLimitSeconds is measured in seconds from start. For example, 1.5 puts the deadline 1500
	// ms after start.
	std::chrono::steady_clock::time_point const deadline = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(timeLimitSeconds));
	pollfd descriptors[2] = {{output[0], POLLIN, 0}, {error[0], POLLIN, 0}};
	std::string * const texts[2] = {&result.output, &result.error};
	int open = 2;
	// What the child started may hold the pipes after the child is killed: it gets a moment.
	std::chrono::steady_clock::time_point const lastDeadline = deadline + std::chrono::seconds(2);
	while (open > 0)
	{
		std::chrono::steady_clock::time_point const now = std::chrono::steady_clock::now();
		// The child is killed once. After that the loop waits up to two more seconds for the pipes
		// to close.
		if (!result.timedOut && now >= deadline)
		{
			result.timedOut = true;
			kill(child, SIGKILL);
		}
		if (now >= lastDeadline)
			break;
		std::chrono::steady_clock::time_point const until = result.timedOut ? lastDeadline : deadline;
		// One millisecond is added because the cast truncates. For example, 0.4 ms left would give
		// a timeout of 0, and the added millisecond makes it 1.
		int const waitMilliseconds = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count()) + 1;
		// A poll failure other than an interruption ends the reading.
		if (poll(descriptors, 2, waitMilliseconds) < 0 && errno != EINTR)
			break;
		for (int i = 0; i < 2; ++i)
		{
			// A closed pipe has fd -1, which poll ignores, and it is skipped here as well.
			if (descriptors[i].fd < 0 || descriptors[i].revents == 0)
				continue;
			char buffer[4096];
			ssize_t const count = read(descriptors[i].fd, buffer, sizeof(buffer));
			if (count > 0)
				texts[i]->append(buffer, static_cast<size_t>(count));
			else if (count == 0 || errno != EINTR)
			{
				close(descriptors[i].fd);
				descriptors[i].fd = -1;
				--open;
			}
		}
	}
	for (pollfd const & descriptor : descriptors)
		if (descriptor.fd >= 0)
			close(descriptor.fd);

	int status = 0;
	rusage usage = {};
	// wait4 is retried after an interruption. It blocks until the child ends, and it fills in the
	// resource usage used for the CPU time.
	while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR)
	{
	}
	result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
	// User and system time are added, whole seconds plus microseconds divided by a million. For
	// example, 1 s 500000 µs plus 0 s 250000 µs gives 1.75.
	result.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1.0e6;
	// A child killed at the deadline reports SIGKILL as its signal, and timedOut is also set.
	if (WIFEXITED(status))
		result.status = WEXITSTATUS(status);
	else if (WIFSIGNALED(status))
	{
		result.signal = WTERMSIG(status);
		result.coreDumped = WCOREDUMP(status);
	}
	return result;
}
