#ifndef INCLUDED_DataFileError_H
#define INCLUDED_DataFileError_H

// Raises the exceptions of the data-file readers with printf-style texts, cut at 8190
// characters like every other report.
class DataFileError
{
public:
	[[noreturn]] static void throwFormatError(char const * format, ...) __attribute__((format(printf, 1, 2)));
	[[noreturn]] static void throwIoError(char const * format, ...) __attribute__((format(printf, 1, 2)));
};

#endif
