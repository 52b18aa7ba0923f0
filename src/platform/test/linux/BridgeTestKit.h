#ifndef INCLUDED_BridgeTestKit_H
#define INCLUDED_BridgeTestKit_H

#include "testSupport/TemporaryDirectory.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

// A stand-in "xdg-open" first on PATH while it lives: each time it is started it records
// its arguments, so a test sees exactly what would have been opened.
//
//   StandInOpener opener;
//   ... the bridge opens a URL, then UrlOpener::waitForOpeners ...
//   EXPECT_EQ(opener.getCalls(), (StandInOpener::Calls{{"https://example.com/"}}));
class StandInOpener
{
public:
	typedef std::vector<std::vector<std::string>> Calls;

	StandInOpener()
	{
		char const * const path = getenv("PATH");
		m_previousPath = path ? path : "";
		m_record = m_directory / "calls.txt";
		std::string const program = m_directory.writeFile("bin/xdg-open",
			"#!/bin/sh\n"
			"{ printf 'call %d\\n' \"$#\"; for argument in \"$@\"; do printf '%s\\n' \"$argument\"; done; } >> '" + m_record + "'\n");
		chmod(program.c_str(), 0700);
		setenv("PATH", (m_directory / "bin:" + m_previousPath).c_str(), 1);
	}

	~StandInOpener()
	{
		setenv("PATH", m_previousPath.c_str(), 1);
	}

	StandInOpener(StandInOpener const &) = delete;
	StandInOpener & operator=(StandInOpener const &) = delete;

	// The arguments of each start, in order.
	Calls getCalls() const
	{
		Calls calls;
		std::istringstream lines(readWholeFile(m_record));
		std::string line;
		while (std::getline(lines, line))
		{
			if (line.compare(0, 5, "call ") != 0)
				return Calls{{"unexpected line: " + line}};
			calls.emplace_back();
			for (int count = std::stoi(line.substr(5)); count > 0 && std::getline(lines, line); --count)
				calls.back().push_back(line);
		}
		return calls;
	}

private:
	TemporaryDirectory m_directory;
	std::string m_record;
	std::string m_previousPath;
};

#endif
