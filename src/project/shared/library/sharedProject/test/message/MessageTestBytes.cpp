/*
 * Converts between hand-written payload text and raw bytes for the message tests. parse reads
 * blanks, quoted text and hex pairs in one pass, using digit for each hex character. hex prints
 * bytes back as upper-case pairs so that mismatches are readable. pack captures whatever a message
 * writes into a BufferedMessageWriter.
 */
#include "MessageTestBytes.h"

#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/MessageBase.h"

#include <cstdio>
#include <stdexcept>

namespace MessageTestBytesNamespace
{
	int digit(char const c)
	{
		if (c >= '0' && c <= '9')
			return c - '0';
		if (c >= 'A' && c <= 'F')
			return c - 'A' + 10;
		if (c >= 'a' && c <= 'f')
			return c - 'a' + 10;
		throw std::invalid_argument(std::string("not a hexadecimal digit: ") + c);
	}
}

using namespace MessageTestBytesNamespace;

std::string MessageTestBytes::parse(char const * text)
{
	std::string bytes;
	while (*text)
	{
		if (*text == ' ')
		{
			++text;
			continue;
		}
		if (*text == '\'')
		{
			++text;
			while (*text && *text != '\'')
				bytes.push_back(*text++);
			if (*text != '\'')
				throw std::invalid_argument("unterminated text");
			++text;
			continue;
		}
		// A lone trailing digit, as in "0A 1", has no partner, so it is rejected rather than read
		// past the terminator.
		if (!text[1])
			throw std::invalid_argument("odd number of hexadecimal digits");
		bytes.push_back(static_cast<char>(digit(text[0]) * 16 + digit(text[1])));
		text += 2;
	}
	return bytes;
}

std::string MessageTestBytes::hex(std::string const & bytes)
{
	std::string text;
	char buffer[4];
	for (unsigned char const byte : bytes)
	{
		// The buffer holds a blank, two digits and the terminator; only bytes after the first get
		// the leading blank.
		snprintf(buffer, sizeof(buffer), text.empty() ? "%02X" : " %02X", byte);
		text += buffer;
	}
	return text;
}

std::string MessageTestBytes::pack(MessageBase const & message)
{
	BufferedMessageWriter writer;
	message.pack(writer);
	return std::string(reinterpret_cast<char const *>(writer.getData()), writer.getSize());
}
