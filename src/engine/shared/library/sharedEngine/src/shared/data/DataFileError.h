#ifndef INCLUDED_DataFileError_H
#define INCLUDED_DataFileError_H

class DataFileReadInterface;

// Raises the exceptions of the data-file readers with printf-style texts, cut at 8190
// characters like every other report.
class DataFileError
{
public:
	[[noreturn]] static void throwFormatError(char const * format, ...) __attribute__((format(printf, 1, 2)));
	[[noreturn]] static void throwIoError(char const * format, ...) __attribute__((format(printf, 1, 2)));
};

// Readers of kinds that hold kinds of their own family (composite extents, nested object
// actions and prerequisites, combo ability actions) recurse once per level of nesting in the
// file, so a file could nest them until the stack runs out. Each level opens one scope on its
// family's counter, and a level past the family's maximum is refused as malformed data.
class DataFileReadDepthScope
{
public:
	// Raises FormatErrorException "%s: [%s] %s nested deeper than %d levels, path=[%s]" (the
	// reading class, the file, what nests, the maximum, the place) when the counter is at the
	// maximum already.
	DataFileReadDepthScope(int & depth, int maximumDepth, char const * readerName, char const * nestedThings, DataFileReadInterface & reader);
	~DataFileReadDepthScope();
	DataFileReadDepthScope(DataFileReadDepthScope const &) = delete;
	DataFileReadDepthScope & operator=(DataFileReadDepthScope const &) = delete;

private:
	int & m_depth;
};

#endif
