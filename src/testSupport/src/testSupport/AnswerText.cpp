/*
 * Turns each accessor answer into one comparable string. Floats print with %.9g, enough
 * significant digits that different floats never print alike. CrcString answers are checked
 * against a freshly calculated CRC.
 */
#include "testSupport/AnswerText.h"

#include "shared/core/Crc.h"
#include "shared/core/CrcString.h"

#include <cstdio>

namespace AnswerText
{
	std::string text(bool const value) { return value ? "true" : "false"; }
	std::string text(int32 const value) { return std::to_string(value); }
	std::string text(std::string const & value) { return value; }
	std::string text(char const * const value) { return value; }

	std::string text(float const value)
	{
		char buffer[32];
		snprintf(buffer, sizeof(buffer), "%.9g", value);
		return buffer;
	}

	std::string text(CrcString const & value)
	{
		// A matching CRC adds nothing. Any mismatch appends the flag, so a test table shows it
		// beside the text.
		return value.getStdString() + (value.getCrc() == Crc::calculate(value.getString()) ? "" : " (wrong CRC)");
	}
}
