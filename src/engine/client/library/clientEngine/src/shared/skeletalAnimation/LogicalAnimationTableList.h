#ifndef INCLUDED_LogicalAnimationTableList_H
#define INCLUDED_LogicalAnimationTableList_H

#include <memory>

class CrcString;
class LogicalAnimationTable;

// Fetches logical animation tables (".lat") by file name, cached; a missing file gives the
// default, "logicalanimationtable/defaultlat.lat", with the list's warning. The default file
// must exist. Fatal "not installed" before install.
class LogicalAnimationTableList
{
public:
	static char const * const cms_defaultFileName;

	// The exit chain removes the list under its name.
	static void install();
	static std::shared_ptr<LogicalAnimationTable const> fetch(CrcString const & fileName);

private:
	static void remove();
};

#endif
