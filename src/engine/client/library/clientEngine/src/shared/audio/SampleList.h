#ifndef INCLUDED_SampleList_H
#define INCLUDED_SampleList_H

#include <memory>

class CrcString;
class Sample;

// Hands out samples by file name, one object per name while anybody holds it; a missing file
// gives "sample/defaultsample.ogg" with the list's warning.
class SampleList
{
public:
	static char const * const cms_defaultFileName;

	// After the audio facade; the ExitChain removes the list under "SampleList".
	static void install();
	static bool isInstalled();
	// Fatal "not installed" before install.
	static std::shared_ptr<Sample const> fetch(CrcString const & fileName);
	// Every sample held loads again from the back end installed now; nothing before install.
	static void reloadAll();

private:
	static void remove();
};

#endif
