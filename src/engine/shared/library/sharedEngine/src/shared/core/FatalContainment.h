#ifndef INCLUDED_FatalContainment_H
#define INCLUDED_FatalContainment_H

#include "shared/core/ErrorHandler.h"

#include <exception>
#include <string>

// Some readers of outside input end the program on bad data (the XML reader's tag check, the
// baselines' fences), as their formats' rules say. A caller that can go on without the input
// (a damaged settings file, an object a server described badly) reads inside a containment:
// while one lives, a fatal report throws Contained to that caller instead of reaching the
// installed handler. Warnings and information pass on unchanged.
class FatalContainment : private ErrorHandler
{
public:
	class Contained : public std::exception
	{
	public:
		explicit Contained(std::string text) : m_text(std::move(text)) {}
		char const * what() const noexcept override { return m_text.c_str(); }

	private:
		std::string m_text;
	};

	FatalContainment();
	~FatalContainment() override;
	FatalContainment(FatalContainment const &) = delete;
	FatalContainment & operator=(FatalContainment const &) = delete;

private:
	void information(char const * label, char const * text) override;
	void warning(char const * label, char const * text) override;
	[[noreturn]] void fatal(char const * label, char const * text) override;

	ErrorHandler * const m_previous;
};

#endif
