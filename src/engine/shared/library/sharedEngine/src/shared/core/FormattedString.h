#ifndef INCLUDED_FormattedString_H
#define INCLUDED_FormattedString_H

#include <cstdarg>
#include <cstdio>

// printf-style formatting into an N-byte buffer that the caller owns, so that short labels
// and numbers are formatted without touching the heap. The formatter is given a limit of
// N - 1 bytes, terminator included: FormattedString<8> keeps at most six characters. Longer
// results are cut, never written past the buffer.
//
//   char label[8];
//   FormattedString<8>::sprintf(label, "%d", index);
template <int N>
class FormattedString
{
public:
	static_assert(N >= 2, "FormattedString needs room for the terminator");

	static char * sprintf(char (&buffer)[N], char const * format, ...) __attribute__((format(printf, 2, 3)))
	{
		va_list arguments;
		va_start(arguments, format);
		int const written = vsnprintf(buffer, N - 1, format, arguments);
		va_end(arguments);
		// A format error leaves the buffer empty rather than undefined.
		if (written < 0)
			buffer[0] = '\0';
		return buffer;
	}
};

#endif
