/*
 * Starts the desktop's URL opener as a child process for each URL that passes UrlRules and the
 * allowed setting, and keeps the children's pids so they can be reaped. open first reaps ended
 * children, then checks the URL, then the setting, then spawns with SpawnSettings built fresh for
 * each call. waitForOpeners blocks on every child and clears the list. reapEndedOpeners drops
 * those that ended or cannot be waited on.
 */
#include "linux/UrlOpener.h"

#include "shared/UrlRules.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char ** environ;

namespace UrlOpenerNamespace
{
	// A mail's recipient and text are someone's personal data: its link is never logged.
	std::string loggedUrl(std::string const & url)
	{
		return UrlRules::getScheme(url) == "mailto" ? std::string("a mail (its recipient and text are not logged)") : StringUtilities::makePrintable(url);
	}

	// Everything a started program must not inherit from the game: its sockets and files,
	// ignored signals (SIGPIPE) and blocked ones.
	class SpawnSettings
	{
	public:
		SpawnSettings()
		{
			posix_spawn_file_actions_init(&m_actions);
			// Descriptor 0 is reopened onto /dev/null so the child never reads the game's input,
			// and closefrom then drops every descriptor from 3 upward.
			posix_spawn_file_actions_addopen(&m_actions, 0, "/dev/null", O_RDONLY, 0);
			posix_spawn_file_actions_addclosefrom_np(&m_actions, 3);

			posix_spawnattr_init(&m_attributes);
			sigset_t all;
			sigfillset(&all);
			sigset_t none;
			sigemptyset(&none);
			// Every signal is reset to its default action and the mask is emptied in the child, so
			// handlers and blocks set in the game do not carry over.
			posix_spawnattr_setsigdefault(&m_attributes, &all);
			posix_spawnattr_setsigmask(&m_attributes, &none);
			posix_spawnattr_setflags(&m_attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
		}

		~SpawnSettings()
		{
			posix_spawnattr_destroy(&m_attributes);
			posix_spawn_file_actions_destroy(&m_actions);
		}

		SpawnSettings(SpawnSettings const &) = delete;
		SpawnSettings & operator=(SpawnSettings const &) = delete;

		posix_spawn_file_actions_t const * getActions() const { return &m_actions; }
		posix_spawnattr_t const * getAttributes() const { return &m_attributes; }

	private:
		posix_spawn_file_actions_t m_actions;
		posix_spawnattr_t m_attributes;
	};
}

using namespace UrlOpenerNamespace;

char const * const UrlOpener::cms_program = "xdg-open";

UrlOpener::UrlOpener() :
	m_allowed(false),
	m_openers()
{
}

UrlOpener::~UrlOpener()
{
	reapEndedOpeners();
}

void UrlOpener::setAllowed(bool const allowed)
{
	m_allowed = allowed;
}

bool UrlOpener::isAllowed() const
{
	return m_allowed;
}

bool UrlOpener::open(std::string const & url)
{
	reapEndedOpeners();

	std::string reason;
	if (!UrlRules::isOpenable(url, reason))
	{
		WARNING(true, ("UrlOpener: refused to open %s: %s", loggedUrl(url).c_str(), reason.c_str()));
		return false;
	}
	if (!m_allowed)
	{
		REPORT_INFORMATION(("UrlOpener: opening URLs is off; not opened: %s", loggedUrl(url).c_str()));
		return false;
	}

	SpawnSettings const settings;
	std::string program = cms_program;
	std::string argument = url;
	// posix_spawnp takes non-const char pointers, so the program name and URL are copied into
	// local strings whose buffers outlive the call.
	char * const arguments[] = {program.data(), argument.data(), nullptr};
	pid_t opener = 0;
	int const error = posix_spawnp(&opener, cms_program, settings.getActions(), settings.getAttributes(), arguments, environ);
	if (error != 0)
	{
		WARNING(true, ("UrlOpener: cannot start %s: %s", cms_program, strerror(error)));
		return false;
	}
	REPORT_INFORMATION(("UrlOpener: opening %s", loggedUrl(url).c_str()));
	m_openers.push_back(opener);
	return true;
}

void UrlOpener::waitForOpeners()
{
	for (pid_t const opener : m_openers)
		while (waitpid(opener, nullptr, 0) < 0 && errno == EINTR)
		{
		}
	m_openers.clear();
}

void UrlOpener::reapEndedOpeners()
{
	// waitpid with WNOHANG returns 0 for a child still running, its pid when it has ended and -1
	// on error, so ended pids and pids that cannot be waited on are both dropped.
	std::erase_if(m_openers, [](pid_t const opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
}
