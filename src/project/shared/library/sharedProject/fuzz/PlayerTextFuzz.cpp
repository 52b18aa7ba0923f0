// Player text through the content filter and the name rules. The input up to its first NUL is
// the filter's table, the rest the text. Censoring keeps the text's length and every byte
// but the letters it stars; a normalised name has the house style, and normalising it again
// changes nothing.
#include "shared/player/ContentFilter.h"
#include "shared/player/PlayerProperty.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/Exception.h"

#include "testSupport/FuzzDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace PlayerTextFuzzNamespace
{
	void check(bool const condition, char const * const what)
	{
		if (!condition)
		{
			fprintf(stderr, "%s\n", what);
			abort();
		}
	}

	// These test ASCII letters only and do not depend on locale, unlike std::isupper.
	bool isUpper(char const c) { return c >= 'A' && c <= 'Z'; }
	bool isLower(char const c) { return c >= 'a' && c <= 'z'; }

	// Runs once per process; the filter's table itself is reloaded per input in
	// LLVMFuzzerTestOneInput.
	bool install()
	{
		FuzzDataKit::get();
		ProjectInitializeChain::install();
		ContentFilter::install();
		return true;
	}

	// Every changed byte must be a '*' in place of an ASCII letter: "abc" becoming "a*c" passes,
	// "a1c" becoming "a*c" aborts. If anything was starred, the filter must not call the original
	// text clean.
	void checkCensor(std::string const & text)
	{
		std::string censored = text;
		ContentFilter::censor(censored);
		check(censored.size() == text.size(), "censoring changed the length");
		bool starred = false;
		for (size_t i = 0; i < text.size(); ++i)
			if (censored[i] != text[i])
			{
				check(censored[i] == '*' && (isUpper(text[i]) || isLower(text[i])), "censoring changed what is not a letter");
				starred = true;
			}
		check(!starred || !ContentFilter::isClean(text), "a clean text was starred");
	}

	// The normalised form may be empty; otherwise it is a capital followed by lower-case letters,
	// with at most one hyphen. A valid input must be 3 to 13 characters and already normalised;
	// the validity of the normalised form is only exercised.
	void checkName(std::string const & text)
	{
		std::string name = text;
		PlayerProperty::normalizeName(name);
		check(name.empty() || isUpper(name[0]), "a normalised name does not start with a capital");
		size_t const hyphens = static_cast<size_t>(std::count(name.begin(), name.end(), '-'));
		check(hyphens <= 1, "a normalised name holds two hyphens");
		if (hyphens == 1)
			check(name.find('-') >= 4, "a hyphen before the fourth letter");
		for (size_t i = 1; i < name.size(); ++i)
			check(isLower(name[i]) || name[i] == '-', "a normalised name holds more than lower-case letters");
		std::string again = name;
		PlayerProperty::normalizeName(again);
		check(again == name, "normalising twice changed the name");

		bool const valid = PlayerProperty::isValidName(text);
		if (valid)
			check(text.size() >= 3 && text.size() <= 13 && name == text, "a valid name is not in the house style");
		static_cast<void>(PlayerProperty::isValidName(name));
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace PlayerTextFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size > 256 * 1024)
		return 0;

	std::string const input(reinterpret_cast<char const *>(data), size);
	// With no NUL, the whole input becomes the table and the text is empty. With "ab\0cd", the
	// table is "ab" and the text is "cd".
	size_t const split = input.find('\0');
	std::string const table = input.substr(0, split);
	std::string const text = split == std::string::npos ? std::string() : input.substr(split + 1);

	TestDataKit & kit = FuzzDataKit::get();
	kit.writeFile(ContentFilter::cms_fileName, table);
	try
	{
		// Reruns the first project chain entry against the file just written. A table that fails
		// to load is swallowed, and the text checks run on whatever the filter holds afterwards.
		ProjectInitializeChain::runEntry(0);
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	checkCensor(text);
	checkName(text);
	return 0;
}
