#ifndef INCLUDED_UrlOpener_H
#define INCLUDED_UrlOpener_H

#include <string>
#include <sys/types.h>
#include <vector>

// The desktop's opener of URLs, web pages and mails.
//
// Implemented: a URL that has passed UrlRules' gate is handed to "xdg-open" as its one
// argument, started with posix_spawnp (found on PATH, no shell), its input from /dev/null,
// none of the program's other descriptors, and signals as a new program has them; only when
// the setting allows it, off by default. Otherwise, and for every refusal, a log line.
// Not available: the phone's in-app web view and mail composer (pages and mails open in the
// desktop's own programs), and an answer from the opened program.
class UrlOpener
{
public:
	static char const * const cms_program;

	UrlOpener();
	// Openers still running are left to run; those that ended are reaped.
	~UrlOpener();
	UrlOpener(UrlOpener const &) = delete;
	UrlOpener & operator=(UrlOpener const &) = delete;

	void setAllowed(bool allowed);
	bool isAllowed() const;

	// Opens a URL that passes the gate when allowed; false when it is refused, not allowed
	// or the opener cannot be started.
	bool open(std::string const & url);

	// Waits until every opener started has ended (for tests).
	void waitForOpeners();

private:
	void reapEndedOpeners();

	bool m_allowed;
	std::vector<pid_t> m_openers;
};

#endif
