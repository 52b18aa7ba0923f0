#ifndef INCLUDED_AnswerText_H
#define INCLUDED_AnswerText_H

#include "shared/core/Types.h"

#include <string>

class CrcString;

// What an accessor answers as text, so that one table of a test can compare answers of every
// type: switches as "true" and "false", floats to nine digits.
namespace AnswerText
{
	std::string text(bool value);
	std::string text(int32 value);
	std::string text(float value);
	std::string text(std::string const & value);
	std::string text(char const * value);
	// The text; flagged when its CRC is not the text's.
	std::string text(CrcString const & value);
}

#endif
